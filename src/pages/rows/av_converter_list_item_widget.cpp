#include "pages/rows/av_converter_list_item_widget.h"

#include "ui_job_row_form.h"

#include "base/config.h"
#include "common/utils_file.h"
#include "common/utils_format.h"
#include "dialogs/audio_trimmer_page.h"
#include "dialogs/output_format_dialog.h"
#include "dialogs/video_cut_dialog.h"
#include "interfaces/window_services.h"
#include "media/av_converter_post_job_action.h"
#include "media/conversion_arguments.h"
#include "media/ffmpeg_job.h"
#include "media/post_job_action.h"
#include "network/ganalytics.h"
#include "pages/rows/av_converter_list_widget.h"
#include "pages/rows/av_converter_list_widget_item.h"
#include "pages/rows/job_row_parts.h"
#include "pages/rows/row_audio_settings.h"
#include "pages/rows/row_info_columns.h"

#include <QEvent>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>

namespace {

const char kChangedStyle[] = "color: #7419E3;";
const char kVideoIcon[] = ":/image/center.list.video.png";
const char kAudioIcon[] = ":/image/audio_tool/music.png";

void send_event(const char *name)
{
    GAnalytics::instance()->sendEvent(QLatin1String(name));
}

} // namespace

AVConverterListItemWidget::AVConverterListItemWidget(WindowServices &services, QWidget *parent)
    : JobRowWidget(parent, OnRowForm())
    , ui(rowForm())
    , m_services(services)
{
    setObjectName(QStringLiteral("AVConverterListItemWidget"));
    set_job_row_icons({{ui->btnOutputFormat, ":/image/center.list.outputformat.png"}});
    m_audio = new RowAudioSettings(ui->btnAudio, this);

    connect(ui->btnConvert, &QPushButton::clicked, this,
            &AVConverterListItemWidget::onBtnConvertClicked);
    connect(ui->btnCancelConvert, &QPushButton::clicked, this,
            &AVConverterListItemWidget::onBtnCancelConvertClicked);
    connect(ui->btnRemoveItem, &QPushButton::clicked, this,
            &AVConverterListItemWidget::onBtnRemoveItemClicked);
    connect(ui->btnVideoCut, &QPushButton::clicked, this,
            &AVConverterListItemWidget::onBtnCutClicked);
    connect(ui->btnOutputFormat, &QPushButton::clicked, this,
            &AVConverterListItemWidget::onBtnOutputFormatClicked);
    connect(ui->btnPlayVideo, &QPushButton::clicked, this,
            &AVConverterListItemWidget::onBtnPlayVideoClicked);
    connect(ui->btnAudio, &QPushButton::clicked, m_audio, &RowAudioSettings::popupMenu);
    connect(ui->contactSupportTeam, &StdLabel::sClicked, this,
            &AVConverterListItemWidget::onContactSupportTeamClicked);
    connect(m_audio, &RowAudioSettings::sApplyToAll, this,
            &AVConverterListItemWidget::sApplyAllAudioCodec);
}

AVConverterListItemWidget::~AVConverterListItemWidget()
{
    // The shared dialogs outlive the row: neither may keep writing into it or its record.
    if (m_openedCutDialog && m_openedCutDialog->getEditingItem() == item)
        m_openedCutDialog->setEditingItem(nullptr);
    if (m_openedFormatDialog && m_openedFormatDialog->itemToApplyOutput() == this)
        m_openedFormatDialog->setItemToApplyOutput(nullptr);
    m_audio->setItem(nullptr);
}

void AVConverterListItemWidget::setItem(AVConverterListWidgetItem *item)
{
    this->item = item;
    m_audio->setItem(item);

    const QString newName = item->getNewFileName();
    setFileBaseName(newName.isEmpty() ? QFileInfo(item->getFileName()).completeBaseName()
                                      : newName);
    ui->thumbnail->setPixmap(item->getThumbnail());
    ui->lblFileSize->setText(format_size_string(QFileInfo(item->getFileName()).size(), false));
    ui->duration->setText(seconds_to_hhmmss(item->getDurationSeconds()));
    ui->lblResolution->setText(item->hasVideo() ? item->getResolutionText()
                                                : item->getAudioBitRateStr());
    ui->lblFormat->setText(QFileInfo(item->getFileName()).suffix().toUpper());
    ui->label_2->setScaledContents(true);
    ui->label_3->setScaledContents(true);
    ui->label_2->setPixmap(QPixmap(QLatin1String(item->hasVideo() ? kVideoIcon : kAudioIcon)));
    m_audio->showSourceAudio();

    AVCutInfo cutInfo = item->getVideoCutInfo();
    cutInfo.sourceWidth = item->getVideoWidth();
    cutInfo.sourceHeight = item->getVideoHeight();
    item->setVideoCutInfo(cutInfo);
    showOutput();
}

void AVConverterListItemWidget::showOutput()
{
    if (!item)
        return;
    const AVOutputFormat format = item->getOutputFormat();
    showOutputChanged(m_outputChanged);
    ui->lblOutputFormat->setText(format.suffix.toUpper());
    ui->label_3->setPixmap(QPixmap(QLatin1String(format.mediaType == 1 ? kVideoIcon : kAudioIcon)));

    const AVCutInfo cut = item->getVideoCutInfo();
    QString resolution;
    if (format.mediaType == 1 && item->hasVideo()) {
        // An unset size keeps the source's, or the crop's.
        if (format.videoFormat.width > 0 && format.videoFormat.height > 0)
            resolution = format.getResolution();
        else
            resolution = cut.cropWidth > 0 ? cut.resolution() : item->getResolutionText();
    } else {
        resolution = item->getAudioBitRateStr();
    }
    ui->lblOutputResolution->setText(resolution);
    ui->outputDuration->setText(seconds_to_hhmmss((outputDurationMs(*item) + 500) / 1000));
}

void AVConverterListItemWidget::setOutputFormat(const AVOutputFormat &format)
{
    if (!item || jobState == AbstractJob::Waiting || jobState == AbstractJob::Running
        || jobState == AbstractJob::Finished || jobState == AbstractJob::Failed)
        return;
    m_audio->formatChanged(format);
    item->setOutputFormat(format);
    item->adjustOutputFormatFor4K();
    m_outputChanged = true;
    showOutput();
}

void AVConverterListItemWidget::setVideoCutTip(const QString &tip)
{
    ui->btnVideoCut->setToolTip(tip);
}

void AVConverterListItemWidget::setAudioOutFmt(const QString &codec, const QString &sampleRate,
                                               const QString &channel, bool differsFromSource)
{
    if (jobState != AbstractJob::New && jobState != AbstractJob::Stopped)
        return;
    m_audio->applyListChoice(codec, sampleRate, channel, differsFromSource);
}

qint64 AVConverterListItemWidget::outputDurationMs(const AVConverterListWidgetItem &item)
{
    const qint64 whole = qint64(item.getMediaInfo().meta.duration * 1000.0);
    const AVCutInfo cut = item.getVideoCutInfo();
    const AVCutInfo::AudioCropOptions &audio = cut.audioCropOptions;
    if (audio.edited && audio.trim && audio.trimEnd > audio.trimStart) {
        const double speed = audio.speedChanged && audio.speed > 0 ? audio.speed : 1.0;
        return qint64((audio.trimEnd - audio.trimStart) * 1000.0 / speed);
    }
    const qint64 start = hhmmss_to_miniseconds(cut.startTime);
    const qint64 end = cut.endTime.isEmpty() ? whole : hhmmss_to_miniseconds(cut.endTime);
    return end > start ? end - start : whole;
}

void AVConverterListItemWidget::onBtnConvertClicked()
{
    if (!item || isJobDone())
        return;
    send_event("Converterting");
    const AVOutputFormat format = item->getOutputFormat();
    const bool ringtone = format.suffix.compare(QLatin1String("m4r"), Qt::CaseInsensitive) == 0;
    const bool fast = Config::instance()->isUltrafastConversionEnabled() && item->canFastConvert();

    auto *job = new FfmpegJob;
    replaceJob(job);
    const QString tempPath = conversion_temp_path(*job, format.suffix);
    job->setObjectName(tempPath);
    set_conversion_arguments(job, item->getFileName(), tempPath, format, item->getVideoCutInfo(),
                             fast);
    send_audio_quality_event(format);
    job->setDurationMS(outputDurationMs(*item));
    job->setPostJobAction(new AVConverterPostJobAction(tempPath, item->record(),
                                                       ringtone ? QStringLiteral("m4r") : QString(),
                                                       false, item->getThumbnail()));
    job->setPostJobFailedAction(new ConvertPostJobFailedAction(tempPath));
    queueJob(job);
}

void AVConverterListItemWidget::onBtnCancelConvertClicked()
{
    if (isJobDone())
        return;
    send_event("Convert_cancel");
    stopJob();
}

void AVConverterListItemWidget::onBtnRemoveItemClicked()
{
    removeJob();
    send_event("Convert_cancel");
    emit sRemoveItem(this);
}

void AVConverterListItemWidget::onBtnCutClicked()
{
    if (!item)
        return;
    if (!item->hasVideo() && item->hasAudio()) {
        if (!m_audioTrimmer) {
            m_audioTrimmer = new AudioTrimmerPage(item->getFileName(), this);
            connect(m_audioTrimmer, &AudioTrimmerPage::videoCutInfoChanged, this,
                    &AVConverterListItemWidget::onAudioCutInfoChanged);
        }
        m_audioTrimmer->setEditingItem(item);
        m_audioTrimmer->setVideoCutInfo(item->getVideoCutInfo());
        m_audioTrimmer->exec();
        return;
    }
    VideoCutDialog *dialog = m_services.videoCutDialog();
    m_openedCutDialog = dialog;
    connect(dialog, &VideoCutDialog::videoCutInfoChanged, this,
            &AVConverterListItemWidget::onVideoCutInfoChanged, Qt::UniqueConnection);
    dialog->initData();
    dialog->setEditingItem(item);
    dialog->setEditingMedia(item->getMediaInfo(), item->getConvertType());
    dialog->showWidgetGifOutputSize(false);
    dialog->playVideoFile(item->getFileName());
    dialog->setVideoCutInfo(item->getVideoCutInfo());
    dialog->exec();
}

void AVConverterListItemWidget::onAudioCutInfoChanged(const AVCutInfo &info)
{
    if (!item)
        return;
    item->setVideoCutInfo(info);
    const AVCutInfo::AudioCropOptions &audio = info.audioCropOptions;
    const qint64 kept = (outputDurationMs(*item) + 500) / 1000;
    ui->outputDuration->setText(seconds_to_hhmmss(kept));
    const bool changed = audio.edited && kept != item->getDurationSeconds();
    ui->outputDuration->setStyleSheet(QLatin1String(changed ? kChangedStyle : ""));
}

void AVConverterListItemWidget::onVideoCutInfoChanged(const AVCutInfo &info)
{
    // The dialog serves every row.
    if (!item || !m_openedCutDialog || m_openedCutDialog->getEditingItem() != item)
        return;
    item->setVideoCutInfo(info);
    showOutput();
    const bool changed = outputDurationMs(*item) / 1000 != item->getDurationSeconds();
    ui->outputDuration->setStyleSheet(QLatin1String(changed ? kChangedStyle : ""));
}

void AVConverterListItemWidget::onBtnOutputFormatClicked()
{
    OutputFormatDialog *dialog = m_services.outputFormatDialog();
    QPoint point = ui->btnOutputFormat->mapToGlobal(QPoint(0, 0));
    point.rx() -= dialog->width() / 2;
    point.ry() += ui->btnOutputFormat->height() + 8;
    dialog->move(point);
    dialog->setItemToApplyOutput(this);
    m_openedFormatDialog = dialog;
    dialog->show();
}

void AVConverterListItemWidget::onBtnPlayVideoClicked()
{
    const QFileInfo source(item ? item->getFileName() : QString());
    if (source.exists())
        open_file(source.absoluteFilePath());
}

void AVConverterListItemWidget::onContactSupportTeamClicked()
{
    showSupportMessage(tr("Failed to convert. Please contact us via email"));
}

void AVConverterListItemWidget::onRenamed(const QString &name)
{
    if (item)
        item->setNewFileName(name);
}

void AVConverterListItemWidget::updateUI()
{
    ui->btnAudio->setEnabled(jobState == AbstractJob::New || jobState == AbstractJob::Stopped);
    showJobStateControls(tr("Waiting"));
}

void AVConverterListItemWidget::onRecordedLater()
{
    if (mayLeaveList())
        emit sItemFinished(this);
}

void AVConverterListItemWidget::onJobStateTaken(AbstractJob::JobState state)
{
    if (state == AbstractJob::Finished) {
        send_event("Converter_success");
        if (mayLeaveList())
            emit sItemFinished(this);
    } else if (state == AbstractJob::Failed) {
        send_event("Converter_failed");
    }
}

void AVConverterListItemWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        updateUI();
        return;
    }
    QWidget::changeEvent(event);
}

void AVConverterListItemWidget::resizeEvent(QResizeEvent *event)
{
    JobRowWidget::resizeEvent(event);
    if (item)
        setFileBaseName(getFileBaseName());
}

void AVConverterListItemWidget::onFilingReported(const FilingOutcome &outcome)
{
    if (item)
        item->record().storeFilingOutcome(outcome);
}
