#pragma once

#include "common/image_output_format.h"
#include "media/abstract_job.h"
#include "pages/common/job_row_parts.h"

#include <QString>
#include <QStringList>
#include <QWidget>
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
// and follows it through the manager's signals. GUI thread only.
class ImageConverterListItemWidget : public QWidget, public IImageOutputFormatChangable
{
    Q_OBJECT

public:
    // Follows the page-wide choices of the format dialog that `services` share.
    ImageConverterListItemWidget(int jobId, WindowServices &services, QWidget *parent = nullptr);
    // Deletes the form only; whoever removes the row removes its job.
    ~ImageConverterListItemWidget() override;

    // Binds the row's record (not owned) and shows it; called before anything that reads it.
    void setItem(ImageConverterListWidgetItem *item);
    ImageConverterListWidgetItem *item() const { return m_item; }

    // The name shown for the output, elided to the label.
    void setFileBaseName(const QString &name);
    QString getFileBaseName() const { return m_fileBaseName; }
    int getJobId() const { return m_jobId; }
    // The last job state the row took over.
    AbstractJob::JobState jobState() const { return AbstractJob::JobState(m_jobState); }
    // What the failure line says since the job last failed (empty texts otherwise).
    const JobRowFailure &failure() const { return m_failure; }

    // Shows the area of the job state.
    void updateUI();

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
    void onBtnRenameClicked();
    void onRenameOutputFile();
    void onBtnPlayClicked();
    void onOpenOutputFile();
    void onContactSupportTeamClicked();
    void onOutputFormatSelected(int index);
    void onBtnOutputFormatClicked();
    void onProgressUpdated(int jobId, double progress);
    void onJobStateChanged(int jobId, AbstractJob::JobState state);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    const std::unique_ptr<Ui::ImageConverterListItemWidget> ui;
    WindowServices &m_services;
    ImageConverterListWidgetItem *m_item = nullptr;
    QString m_fileBaseName;
    QWidget *m_progressFill;
    int m_jobState = AbstractJob::New;
    const int m_jobId;
    // What the failure line says since the job last failed.
    JobRowFailure m_failure;
};
