#include "pages/video_to_gif/video_to_gif_list_item_widget.h"

#include "ui_video_to_gif_list_item_widget.h"

#include "base/storage_path.h"
#include "common/utils_file.h"
#include "common/utils_format.h"
#include "dialogs/video_cut_dialog.h"
#include "interfaces/window_services.h"
#include "media/av_converter_post_job_action.h"
#include "media/ffmpeg_command.h"
#include "media/ffmpeg_job.h"
#include "media/post_job_action.h"
#include "network/ganalytics.h"
#include "pages/rows/av_converter_list_widget_item.h"
#include "pages/rows/job_row_parts.h"
#include "widgets/style_sheets.h"

#include <QEvent>
#include <QFileInfo>
#include <QUrl>

namespace {

const qint64 kMaxGifMs = 10000;
const int kDefaultGifWidth = 240;
const char kAccentStyle[] = "color: #7419E3;";

QString size_text(const QSize &size)
{
    return QStringLiteral("%1*%2").arg(size.width()).arg(size.height());
}

} // namespace

QString limit_duration(const QString &start, const QString &end)
{
    const qint64 startMs = hhmmss_to_miniseconds(start);
    qint64 endMs = hhmmss_to_miniseconds(end);
    // ffmpeg refuses an empty or backward range, and an open one would run to the source's end.
    if (end.trimmed().isEmpty() || endMs <= startMs || endMs - startMs > kMaxGifMs)
        endMs = startMs + kMaxGifMs;
    return milliseconds_to_hhmmsszzz(endMs);
}

VideoToGifListItemWidget::VideoToGifListItemWidget(AVConverterListWidgetItem *item,
                                                   WindowServices &services, QWidget *parent)
    : JobRowWidget(parent)
    , ui(new Ui_VideoToGifFileListItem)
    , m_services(services)
{
    ui->setupUi(this);
    set_job_row_button_icons(ui->btnPlayVideo, ui->btnRename, ui->btnRemoveItem,
                             ui->btnCancelConvert);
    set_job_row_icons({{ui->btnVideoCut, ":/image/center.list.cut.png"}});

    ui->widget_converting->hide();
    ui->widget_finished->hide();
    ui->iconFinished->hide();
    ui->btnRemoveItem->setStyleSheet(toolbutton_stylesheet());
    ui->btnConvert->setCheckable(true);
    ui->btnConvert->setChecked(false);
    fillFollowsProgress = true;

    RowControls controls;
    controls.thumbnail = ui->thumbnail;
    controls.progressText = ui->progressText;
    controls.fileName = ui->fileName;
    controls.lineEditRename = ui->lineEditRename;
    controls.btnRename = ui->btnRename;
    controls.hoverWidgets = {ui->btnPlayVideo, ui->btnRemoveItem};
    setRowControls(controls);

    connect(ui->btnConvert, &QPushButton::clicked, this,
            &VideoToGifListItemWidget::onBtnConvertClicked);
    connect(ui->btnPlayVideo, &QPushButton::clicked, this,
            &VideoToGifListItemWidget::onBtnPlayVideoClicked);
    connect(ui->btnRemoveItem, &QPushButton::clicked, this,
            &VideoToGifListItemWidget::onBtnRemoveItemClicked);
    connect(ui->btnCancelConvert, &QPushButton::clicked, this,
            &VideoToGifListItemWidget::onBtnCancelConvertClicked);
    connect(ui->btnVideoCut, &QPushButton::clicked, this,
            &VideoToGifListItemWidget::onBtnCutClicked);
    connect(ui->contactSupportTeam, &StdLabel::sClicked, this,
            &VideoToGifListItemWidget::onContactSupportTeamClicked);

    ui->btnConvert->setText(tr("Convert to GIF"));
    setItem(item);
    connect(m_services.videoCutDialog(), &VideoCutDialog::videoCutInfoChanged, this,
            &VideoToGifListItemWidget::onVideoCutInfoChanged);

    const int w = item->getVideoWidth();
    const int h = item->getVideoHeight();
    if (h > 0 && w > 0) {
        AVCutInfo info = item->getVideoCutInfo();
        info.gifSize = QSize(kDefaultGifWidth, int(h * (double(kDefaultGifWidth) / w)));
        item->setVideoCutInfo(info);
        setItem(item);
    }
}

VideoToGifListItemWidget::~VideoToGifListItemWidget() { }

void VideoToGifListItemWidget::setItem(AVConverterListWidgetItem *item)
{
    this->item = item;
    item->adjustOutputFormatFor4K();

    const qint64 seconds = item->getDurationSeconds();
    ui->duration->setText(seconds_to_hhmmss(seconds));
    ui->outputDuration->setText(seconds_to_hhmmss(qMin<qint64>(seconds, kMaxGifMs / 1000)));
    ui->lblFileSize->setText(format_size_string(QFileInfo(item->getFileName()).size(), false));

    const QFileInfo source(item->getFileName());
    const QString newName = item->getNewFileName();
    setFileBaseName(newName.isEmpty() ? source.completeBaseName() : newName);
    ui->lblFormat->setText(source.suffix().toUpper());
    ui->thumbnail->setPixmap(item->getThumbnail());

    AVCutInfo info = item->getVideoCutInfo();
    info.sourceWidth = item->getVideoWidth();
    info.sourceHeight = item->getVideoHeight();
    item->setVideoCutInfo(info);

    ui->lblResolution->setText(item->getResolutionText());
    ui->lblOutputResolution->setText(size_text(info.gifSize));
}

void VideoToGifListItemWidget::onBtnCutClicked()
{
    VideoCutDialog *dialog = m_services.videoCutDialog();
    dialog->initData();
    dialog->setModal(true);
    dialog->playVideoFile(item->getFileName());
    dialog->setEditingItem(item);
    dialog->setEditingMedia(item->getMediaInfo(), item->getConvertType());
    dialog->setVideoCutInfo(item->getVideoCutInfo());
    dialog->showWidgetGifOutputSize(true);
    dialog->show();
}

void VideoToGifListItemWidget::onVideoCutInfoChanged(AVCutInfo trimInfo)
{
    if (m_services.videoCutDialog()->getEditingItem() != item)
        return;
    trimInfo.endTime = limit_duration(trimInfo.startTime, trimInfo.endTime);
    item->setVideoCutInfo(trimInfo);
    item->adjustOutputFormatFor4K();

    ui->btnConvert->show();
    ui->outputDuration->setStyleSheet(kAccentStyle);
    ui->outputDuration->setText(trimInfo.durationText());
    ui->lblOutputResolution->setStyleSheet(kAccentStyle);
    ui->lblOutputResolution->setText(size_text(trimInfo.gifSize));
}

void VideoToGifListItemWidget::onBtnConvertClicked()
{
    ui->btnConvert->setChecked(false);
    if (isJobDone())
        return;

    auto *job = new FfmpegJob;
    job->setFakeProgress();
    replaceJob(job);
    const QString tempPath =
        StoragePath::defaultTempPath() + job->getTempFileName() + QStringLiteral(".gif");
    job->setObjectName(tempPath);
    job->setPostJobAction(new AVConverterPostJobAction(
        tempPath, item->record(), QStringLiteral("gif"), false, item->getThumbnail()));
    job->setPostJobFailedAction(new ConvertPostJobFailedAction(tempPath));
    job->setArguments(
        FFmpegCommand::videoToGif(item->getFileName(), tempPath, item->getVideoCutInfo()));
    queueJob(job);
}

void VideoToGifListItemWidget::onBtnCancelConvertClicked()
{
    if (isJobDone())
        return;
    stopJob();
    emit cancelConvert();
}

void VideoToGifListItemWidget::onBtnRemoveItemClicked()
{
    removeJob();
    emit removeClicked(this);
}

void VideoToGifListItemWidget::onBtnPlayVideoClicked()
{
    const QFileInfo source(item->getFileName());
    if (source.exists())
        open_file(source.absoluteFilePath());
}

void VideoToGifListItemWidget::onContactSupportTeamClicked()
{
    showSupportMessage(tr("Failed to convert. Please contact us via email"));
}

void VideoToGifListItemWidget::onRenamed(const QString &name)
{
    item->setNewFileName(name);
}

void VideoToGifListItemWidget::updateUI()
{
    ui->btnRename->show();
    ui->iconFinished->hide();

    const bool idle = jobState == AbstractJob::New || jobState == AbstractJob::Stopped;
    const bool queued = jobState == AbstractJob::Waiting || jobState == AbstractJob::Running;
    if (jobState == AbstractJob::Running) {
        progressBackground.setGeometry(0, 0, 0, 0);
        progressBackground.show();
    } else {
        progressBackground.hide();
    }
    ui->btnRename->setVisible(idle);
    ui->widget_convert->setVisible(idle);
    ui->widget_converting->setVisible(queued);
    ui->widget_finished->setVisible(jobState == AbstractJob::Failed);
    ui->iconFinished->setVisible(jobState == AbstractJob::Finished);

    if (jobState == AbstractJob::Waiting)
        ui->progressText->setText(tr("Waiting"));
    else if (jobState != AbstractJob::Running)
        onProgressUpdated(jobId, 0);
}

void VideoToGifListItemWidget::onJobStateTaken(AbstractJob::JobState state)
{
    if (state != AbstractJob::Finished)
        return;
    GAnalytics::instance()->sendEvent(QStringLiteral("G_export_files"));
    // Last: the page removes the row when it hears of it.
    if (mayLeaveList())
        emit finished(this);
}

void VideoToGifListItemWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        show_job_row_failure(ui->contactSupportTeam, failure());
        return;
    }
    QWidget::changeEvent(event);
}

void VideoToGifListItemWidget::onFilingReported(const FilingOutcome &outcome)
{
    if (item)
        item->record().storeFilingOutcome(outcome);
}
