#pragma once

#include "common/image_output_format.h"
#include "media/abstract_job.h"
#include "pages/rows/job_row_widget.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace Ui {
class ImageConverterListItemWidget;
}

class ImageConverterListWidgetItem;
class WindowServices;

// The visible row of one image on the image converter page: thumbnail, name, source type and
// size, the chosen output type and size, and by the state of its conversion job either the output
// drop-down with Convert, the progress with Cancel, or the finished area (the failure line after a
// failed conversion). The row refers to its ImageConvertJob, owned by JobManager, only by its id
// and follows it through the manager's signals; the job is the row's for the row's whole life,
// stopped and queued again in place. GUI thread only.
class ImageConverterListItemWidget : public JobRowWidget, public IImageOutputFormatChangable
{
    Q_OBJECT

public:
    // Follows the page-wide choices of the format dialog that `services` share.
    ImageConverterListItemWidget(int jobId, WindowServices &services, QWidget *parent = nullptr);
    ~ImageConverterListItemWidget() override;

    // Binds the row's record (not owned) and shows it; called before anything that reads it.
    void setItem(ImageConverterListWidgetItem *item);
    ImageConverterListWidgetItem *item() const { return m_item; }

    // Shows the area of the job state.
    void updateUI() override;

    // Taken over unless the job is waiting, running or finished.
    void setImageOutputFormat(const ImageOutputFormat &format) override;

    // The arguments of the image tool that convert the record's image to `outputPath`.
    static QStringList conversionArguments(const ImageConverterListWidgetItem &item,
                                           const QString &outputPath);

signals:
    void sRemoveItem(ImageConverterListItemWidget *self);
    void sItemFinished(ImageConverterListItemWidget *self);

public slots:
    // Queues the conversion, unless the job is waiting, running, finished or failed.
    void onBtnConvertClicked(bool checked = false);
    void onBtnCancelConvertClicked();
    void onBtnRemoveItemClicked();
    void onBtnPlayClicked();
    void onOpenOutputFile();
    void onContactSupportTeamClicked();
    void onOutputFormatSelected(int index);
    void onBtnOutputFormatClicked();

protected:
    void changeEvent(QEvent *event) override;
    void onJobStateTaken(AbstractJob::JobState state) override;
    void onFilingReported(const FilingOutcome &outcome) override;
    void onRecordedLater() override;
    void onRenamed(const QString &name) override;

private:
    const std::unique_ptr<Ui::ImageConverterListItemWidget> ui;
    WindowServices &m_services;
    ImageConverterListWidgetItem *m_item = nullptr;
};
