#pragma once

#include "media/av_cut_info.h"
#include "pages/rows/av_converter_list_row.h"
#include "pages/rows/job_row_widget.h"

#include <QString>
#include <memory>

class AVConverterListWidgetItem;
class Ui_VideoToGifFileListItem;
class WindowServices;

// The end of a GIF range from `start` to `end` ("hh:mm:ss.zzz", empty for none), at most 10 s after
// the start. An empty end, or one not after the start, becomes start + 10 s, so a range is never
// empty, backward or open.
QString limit_duration(const QString &start, const QString &end);

// One row of the video-to-GIF list: the source video beside the GIF it becomes (at most 10 s, its
// size in pixels), with renaming, playing the source, the cut dialog for range, crop and GIF size,
// and starting, cancelling and removing its one GIF job. Works on a row record that the list owns.
class VideoToGifListItemWidget : public JobRowWidget, public IAVConverterListRow
{
    Q_OBJECT

public:
    // Shows the record and gives it the default GIF size: 240 wide, the source's aspect. The cut
    // dialog is the one `services` share.
    VideoToGifListItemWidget(AVConverterListWidgetItem *item, WindowServices &services,
                             QWidget *parent = nullptr);
    ~VideoToGifListItemWidget() override;

    Kind rowKind() const override { return Kind::Gif; }
    int getJobId() const override { return JobRowWidget::getJobId(); }

    // Stores the record (capping a 4K output size) and shows it. Not owned.
    void setItem(AVConverterListWidgetItem *item);
    AVConverterListWidgetItem *getItem() const { return item; }
    void updateUI() override;

signals:
    void removeClicked(VideoToGifListItemWidget *row);
    // Once the GIF is filed, as the last thing the row does: the page may delete the row.
    void finished(VideoToGifListItemWidget *row);
    void cancelConvert();

public slots:
    void onBtnConvertClicked() override;
    void onBtnCancelConvertClicked() override;
    void onBtnRemoveItemClicked() override;
    void onBtnCutClicked() override;
    void onVideoCutInfoChanged(AVCutInfo trimInfo);
    void onBtnPlayVideoClicked();
    void onContactSupportTeamClicked();

protected:
    void changeEvent(QEvent *event) override;
    void onJobStateTaken(AbstractJob::JobState state) override;
    void onFilingReported(const FilingOutcome &outcome) override;
    void onRenamed(const QString &name) override;

private:
    const std::unique_ptr<Ui_VideoToGifFileListItem> ui;
    WindowServices &m_services;
    AVConverterListWidgetItem *item = nullptr;
};
