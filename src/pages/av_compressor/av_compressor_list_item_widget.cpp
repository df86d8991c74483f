#include "pages/av_compressor/av_compressor_list_item_widget.h"

#include "ui_av_compressor_list_item_widget.h"

#include "base/storage_path.h"
#include "common/utils_file.h"
#include "common/utils_format.h"
#include "media/av_converter_post_job_action.h"
#include "media/ffmpeg_command.h"
#include "media/ffmpeg_job.h"
#include "media/file_filter.h"
#include "media/job_manager.h"
#include "network/ganalytics.h"
#include "pages/rows/av_converter_list_widget_item.h"
#include "pages/rows/job_row_parts.h"

#include <QEvent>
#include <QFileInfo>
#include <QUrl>

namespace {

const char kVideoIcon[] = ":/image/center.list.video.png";
const char kAudioIcon[] = ":/image/audio_tool/music.png";

qint64 source_size(const AVConverterListWidgetItem *item)
{
    return QFileInfo(item->getFileName()).size();
}

QString source_suffix(const AVConverterListWidgetItem *item)
{
    return QFileInfo(item->getFileName()).suffix();
}

// Both suffixes are video suffixes, or both audio suffixes.
bool same_media_kind(const QString &a, const QString &b)
{
    const QString x = a.toLower();
    const QString y = b.toLower();
    const QStringList video = FileFilter::videoSuffixList();
    const QStringList audio = FileFilter::audioSuffixList();
    return (video.contains(x) && video.contains(y)) || (audio.contains(x) && audio.contains(y));
}

} // namespace

AVCompressorListItemWidget::AVCompressorListItemWidget(QWidget *parent)
    : JobRowWidget(parent)
    , ui(new Ui::AVCompressorListItemWidget)
{
    ui->setupUi(this);
    set_job_row_button_icons(ui->btnPlayVideo, ui->btnRename, ui->btnRemoveItem,
                             ui->btnCancelConvert);
    set_job_row_icons({{ui->btnSettings, ":/image/center.list.outputformat.png"}});

    ui->widget_converting->hide();
    ui->widget_failed->hide();
    ui->iconFinished->hide();
    ui->contactSupportTeam->hide();
    // At least the 106 px of the action column, and room for the settings and Compress buttons.
    ui->widget_right->setFixedWidth(qMax(106, ui->widget_convert->sizeHint().width()));
    ui->btnConvert->setCheckable(true);
    ui->btnConvert->setChecked(false);

    setRowForm(ui.get());

    connect(ui->btnConvert, &QPushButton::clicked, this,
            &AVCompressorListItemWidget::onBtnConvertClicked);
    connect(ui->btnPlayVideo, &QPushButton::clicked, this,
            &AVCompressorListItemWidget::onBtnPlayVideoClicked);
    connect(ui->btnRemoveItem, &QPushButton::clicked, this,
            &AVCompressorListItemWidget::onBtnRemoveItemClicked);
    connect(ui->btnCancelConvert, &QPushButton::clicked, this,
            &AVCompressorListItemWidget::onBtnCancelConvertClicked);
    connect(ui->btnSettings, &QPushButton::clicked, this,
            &AVCompressorListItemWidget::onBtnCompressSettingsClicked);
    connect(ui->contactSupportTeam, &StdLabel::sClicked, this,
            &AVCompressorListItemWidget::onContactSupportTeamClicked);
}

AVCompressorListItemWidget::~AVCompressorListItemWidget() { }

void AVCompressorListItemWidget::setItem(AVConverterListWidgetItem *item)
{
    this->item = item;
    item->adjustOutputFormatFor4K();

    const QString duration = seconds_to_hhmmss(item->getDurationSeconds());
    ui->duration->setText(duration);
    ui->lblOutputDuration->setText(duration);

    const qint64 size = source_size(item);
    ui->lblFileSize->setText(format_size_string(size, false));
    ui->lblOutputFileSize->setText(format_size_string(qint64(size * 0.35), false) + "-"
                                   + format_size_string(qint64(size * 0.7), false));

    const QString newName = item->getNewFileName();
    setFileBaseName(newName.isEmpty() ? QFileInfo(item->getFileName()).completeBaseName()
                                      : newName);

    const QString suffix = source_suffix(item).toUpper();
    ui->lblFormat->setText(suffix);
    ui->lblOutputFormat->setText(suffix);
    ui->thumbnail->setPixmap(item->getThumbnail());

    AVCutInfo cutInfo = item->getVideoCutInfo();
    cutInfo.sourceWidth = item->getVideoWidth();
    cutInfo.sourceHeight = item->getVideoHeight();
    item->setVideoCutInfo(cutInfo);

    if (item->getVideoWidth() <= 0) {
        ui->lblResolution->setText(item->getAudioBitRateStr());
        ui->lblOutputResolution->setText(item->getAudioBitRateStr());
    } else {
        ui->lblResolution->setText(item->getResolutionText());
        ui->lblOutputResolution->setText(item->getOutputResolutionText());
    }

    compressSetting.videoBitrate = item->getVideoBitRate();
    compressSetting.audioBitrate = item->getAudioBitRate();

    ui->label_7->setScaledContents(true);
    ui->label_3->setScaledContents(true);
    const FFProbe::MediaInfo info = item->getMediaInfo();
    const bool audioOnly = info.audio.hasAudio && !info.video.hasVideo;
    ui->label_7->setPixmap(QPixmap(audioOnly ? kAudioIcon : kVideoIcon));
    ui->label_3->setPixmap(
        QPixmap(item->getOutputFormat().mediaType == 0 ? kAudioIcon : kVideoIcon));
}

void AVCompressorListItemWidget::setCompressSetting(const CompressSetting &setting)
{
    compressSetting = setting;
    compressSetting.videoBitrate = item->getVideoBitRate();
    compressSetting.audioBitrate = item->getAudioBitRate();
    updateOutputFileSize();

    AVOutputFormat format = item->getOutputFormat();
    const QString sourceSuffix = source_suffix(item);
    if (setting.suffix.toUpper() == sourceSuffix.toUpper())
        ui->lblOutputFormat->setText(setting.suffix.toUpper());
    if (setting.suffix.isEmpty()) {
        format.suffix = sourceSuffix.toUpper();
        ui->lblOutputFormat->setText(format.suffix);
        item->setOutputFormat(format);
    } else if (same_media_kind(sourceSuffix, setting.suffix)) {
        format.suffix = setting.suffix;
        item->setOutputFormat(format);
        ui->lblOutputFormat->setText(setting.suffix.toUpper());
    }

    if (!item->hasVideo())
        ui->lblOutputResolution->setText(AVConverterListWidgetItem::audioBitToStr(
            int(item->getAudioBitRate() * compressSetting.ratio)));
}

void AVCompressorListItemWidget::updateOutputFileSize()
{
    const qint64 estimate = qint64(source_size(item) * compressSetting.ratio);
    ui->lblOutputFileSize->setText(format_size_string(estimate, false));
}

void AVCompressorListItemWidget::onBtnConvertClicked()
{
    ui->btnConvert->setChecked(false);
    if (isJobDone())
        return;
    GAnalytics::instance()->sendEvent("Compressing");

    const QString target = item->getOutputFormat().suffix.toLower();
    AVOutputFormat format = item->getOutputFormat();
    const QSize size = target == QLatin1String("3gp")
                           ? AVConverterListWidgetItem::getOutputFormatFor3GP()
                           : QSize(item->getVideoWidth(), item->getVideoHeight());
    format.videoFormat.width = size.width();
    format.videoFormat.height = size.height();
    item->setOutputFormat(format);
    setItem(item);
    setCompressSetting(compressSetting);

    auto *job = new FfmpegJob;
    replaceJob(job);
    const bool ringtone = target == QLatin1String("m4r");
    const QString tempPath = StoragePath::defaultTempPath() + job->getTempFileName() + "."
                             + (ringtone ? QStringLiteral("m4a") : target);
    job->setDurationMS(item->getDurationSeconds() * 1000);
    job->setObjectName(tempPath);
    job->setArguments(FFmpegCommand::convertVideo(item->getFileName(), tempPath,
                                                  item->getOutputFormat(), item->getVideoCutInfo(),
                                                  &compressSetting));
    send_audio_quality_event(item->getOutputFormat());
    job->setPostJobAction(new AVConverterPostJobAction(tempPath, item->record(),
                                                       ringtone ? QStringLiteral("m4r") : QString(),
                                                       false, item->getThumbnail()));
    job->setPostJobFailedAction(new ConvertPostJobFailedAction(tempPath));
    queueJob(job);
}

void AVCompressorListItemWidget::onBtnCancelConvertClicked()
{
    if (isJobDone())
        return;
    GAnalytics::instance()->sendEvent("Compress_cancel");
    stopJob();
}

void AVCompressorListItemWidget::onBtnRemoveItemClicked()
{
    removeJob();
    GAnalytics::instance()->sendEvent("Compress_cancel");
    emit sRemoveItem(this);
}

void AVCompressorListItemWidget::onBtnCompressSettingsClicked()
{
    AVCompressorItemSettingsDialog dialog(window());
    dialog.initItem(item);
    dialog.setCompressSetting(compressSetting);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const CompressSetting setting = dialog.getCompressSetting();
    if (dialog.isApplyToList())
        emit sListCompressSettingChanged(setting);
    else
        setCompressSetting(setting);
}

void AVCompressorListItemWidget::onContactSupportTeamClicked()
{
    showSupportMessage(tr("Failed to compress. Please contact us via email"));
}

void AVCompressorListItemWidget::onBtnPlayVideoClicked()
{
    const QFileInfo source(item->getFileName());
    if (source.exists())
        open_file(source.absoluteFilePath());
}

void AVCompressorListItemWidget::onRenamed(const QString &name)
{
    item->setNewFileName(name);
}

void AVCompressorListItemWidget::updateUI()
{
    showJobStateControls(tr("Waiting"));
}

void AVCompressorListItemWidget::onJobStateTaken(AbstractJob::JobState state)
{
    if (state == AbstractJob::Finished) {
        GAnalytics::instance()->sendEvent("Compress_success");
        sendEndEvents();
        if (mayLeaveList())
            emit sItemFinished(this);
    } else if (state == AbstractJob::Failed) {
        GAnalytics::instance()->sendEvent("Compress_failed");
        sendEndEvents();
    }
}

void AVCompressorListItemWidget::sendEndEvents()
{
    const qint64 elapsed = jobElapsedMs();
    if (elapsed >= 0)
        GAnalytics::instance()->sendEvent(timeEventName(elapsed));
    GAnalytics::instance()->sendEvent(sizeEventName(source_size(item)));
}

QString AVCompressorListItemWidget::timeEventName(qint64 elapsedMs)
{
    return job_duration_bucket_event(QStringLiteral("Compressor_count"), elapsedMs);
}

QString AVCompressorListItemWidget::sizeEventName(qint64 bytes)
{
    return file_size_bucket_event(QStringLiteral("compressor_file_duration"), bytes);
}

void AVCompressorListItemWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        show_job_row_failure(ui->contactSupportTeam, failure());
        return;
    }
    QWidget::changeEvent(event);
}

void AVCompressorListItemWidget::onFilingReported(const FilingOutcome &outcome)
{
    if (item)
        item->record().storeFilingOutcome(outcome);
}
