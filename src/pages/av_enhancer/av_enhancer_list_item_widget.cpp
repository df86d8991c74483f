#include "pages/av_enhancer/av_enhancer_list_item_widget.h"

#include "ui_av_enhancer_list_item_widget.h"

#include "common/utils.h"
#include "config.h"
#include "dialogs/audio_setting_dlg.h"
#include "dialogs/message_dialog.h"
#include "media/ffmpeg_command.h"
#include "media/ffmpeg_job.h"
#include "media/job_manager.h"
#include "media/post_job_action.h"
#include "network/ganalytics.h"
#include "pages/av_enhancer/audio_enhancer_setting.h"
#include "pages/av_enhancer/av_enhancer_list_widget_item.h"
#include "pages/av_enhancer/av_enhancer_post_job_action.h"
#include "pages/common/job_row_parts.h"
#include "pages/common/row_audio_settings.h"
#include "storage_path.h"

#include <QDebug>
#include <QEvent>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPointer>
#include <QResizeEvent>
#include <QTimer>

#include <utility>

namespace {

const char kChangedOutputStyle[] = "color: #7419E3;";
const char kVideoIcon[] = ":/image/center.list.video.png";
const char kMusicIcon[] = ":/image/audio_tool/music.png";
// Room for an entry's text in the audio menu, which is at most 175 px wide.
constexpr int kMenuTextWidth = 135;
// Widths of the name and of the value columns when the row has room, and the least the name takes.
constexpr int kNameWidth = 185;
constexpr int kNameLeastWidth = 110;
constexpr int kValueWidth = 80;

void send_event(const char *name)
{
    GAnalytics::instance()->sendEvent(QLatin1String(name));
}

} // namespace

AVEnhancerListItemWidget::AVEnhancerListItemWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::AVEnhancerListItemWidget)
{
    // Made before the form, so that it lies behind every widget of it.
    m_progressFill = new QWidget(this);
    m_progressFill->setObjectName(QStringLiteral("progressFill"));
    m_progressFill->setStyleSheet(QStringLiteral("background-color: #F2E5FF"));
    m_progressFill->hide();
    ui->setupUi(this);

    for (QWidget *hidden : {static_cast<QWidget *>(ui->lineEditRename), static_cast<QWidget *>(ui->btnPlayVideo),
                            ui->widget_converting, ui->widget_finished, static_cast<QWidget *>(ui->iconFinished),
                            static_cast<QWidget *>(ui->btnRemoveItem), static_cast<QWidget *>(ui->contactSupportTeam),
                            static_cast<QWidget *>(ui->btnVideoCut)})
        hidden->hide();
    ui->btnRemoveItem->setStyleSheet(toolbutton_stylesheet());
    // The columns stay where they are while renaming is not offered.
    QSizePolicy renamePolicy = ui->btnRename->sizePolicy();
    renamePolicy.setRetainSizeWhenHidden(true);
    ui->btnRename->setSizePolicy(renamePolicy);
    ui->widget_right->setFixedWidth(106);
    // The two grids fix their sizes when activated; the row itself is left to its parent.
    ui->fileInfo->activate();
    ui->outputFileInfo->activate();
    m_fullWidth = layout()->minimumSize().width();

    m_audio = new RowAudioSettings(ui->btnAudio, this);
    connect(ui->btnAudio, &QPushButton::clicked, m_audio, &RowAudioSettings::popupMenu);
    connect(m_audio, &RowAudioSettings::sApplyToAll, this, &AVEnhancerListItemWidget::sApplyAllAudioCodec);
    connect(ui->btnConvert, &QPushButton::clicked, this, &AVEnhancerListItemWidget::onBtnConvertClicked);
    connect(ui->btnPlayVideo, &QPushButton::clicked, this, &AVEnhancerListItemWidget::onBtnPlayVideoClicked);
    connect(ui->btnRename, &QPushButton::clicked, this, &AVEnhancerListItemWidget::onBtnRenameClicked);
    connect(ui->lineEditRename, &QLineEdit::editingFinished, this, &AVEnhancerListItemWidget::onRenameOutputFile);
    connect(ui->btnRemoveItem, &QPushButton::clicked, this, &AVEnhancerListItemWidget::onBtnRemoveItemClicked);
    connect(ui->btnCancelConvert, &QPushButton::clicked, this, &AVEnhancerListItemWidget::onBtnCancelConvertClicked);
    connect(ui->btnOpen, &QPushButton::clicked, this, &AVEnhancerListItemWidget::onOpenOutputFile);
    connect(ui->btnOutputFormat, &QPushButton::clicked, this, &AVEnhancerListItemWidget::onBtnOutputFormatClicked);
    connect(ui->contactSupportTeam, &StdLabel::sClicked, this, &AVEnhancerListItemWidget::onContactSupportTeamClicked);
    connectJobManager();
    ui->btnRename->installEventFilter(this);
}

AVEnhancerListItemWidget::~AVEnhancerListItemWidget()
{
    detachFromRecord();
    if (m_jobId >= 0)
        JobManager::instance()->removeAndDeleteJob(m_jobId);
    delete ui;
}

void AVEnhancerListItemWidget::connectJobManager()
{
    JobManager *manager = JobManager::instance();
    connect(manager, &JobManager::jobProgressUpdated, this, &AVEnhancerListItemWidget::onProgressUpdated);
    connect(manager, &JobManager::jobStateChanged, this, &AVEnhancerListItemWidget::onJobStateChanged);
}

void AVEnhancerListItemWidget::detachFromRecord()
{
    disconnect(JobManager::instance(), nullptr, this, nullptr);
    if (m_enhancerSetting) {
        disconnect(m_enhancerSetting, nullptr, this, nullptr);
        m_enhancerSetting->setEditingItem(nullptr);
    }
    m_item = nullptr;
    m_audio->setItem(nullptr);
    m_enhancing = false;
}

bool AVEnhancerListItemWidget::isRunning() const
{
    return m_enhancing || m_jobState == AbstractJob::Waiting || m_jobState == AbstractJob::Running;
}

void AVEnhancerListItemWidget::noteRunning()
{
    const bool running = isRunning();
    if (running == m_wasRunning)
        return;
    m_wasRunning = running;
    emit sRunningChanged(this, running);
}

void AVEnhancerListItemWidget::setItem(AVEnhancerListWidgetItem *item)
{
    m_item = item;
    if (!item)
        return;
    item->adjustOutputFormatFor4K();

    const QString duration = seconds_to_hhmmss(item->getDurationSeconds());
    ui->duration->setText(duration);
    ui->outputDuration->setText(duration);
    const QFileInfo added(item->getFileName());
    ui->lblFileSize->setText(format_size_string(added.size(), false));
    setFileBaseName(item->getNewFileName().isEmpty() ? added.completeBaseName() : item->getNewFileName());
    ui->lblFormat->setText(added.suffix().toUpper());
    ui->thumbnail->setPixmap(item->getThumbnail());

    AVCutInfo cut = item->getVideoCutInfo();
    cut.sourceWidth = item->getVideoWidth();
    cut.sourceHeight = item->getVideoHeight();
    item->setVideoCutInfo(cut);

    ui->lblResolution->setText(item->getResolutionText());
    ui->lblOutputResolution->setText(item->getOutputFormat().getResolution());
    m_audio->setItem(item);
    m_audio->showSourceAudio();

    ui->label_2->setScaledContents(true);
    ui->label_3->setScaledContents(true);
    const FFProbe::MediaInfo info = item->getMediaInfo();
    ui->label_2->setPixmap(QPixmap(QLatin1String(info.audio.hasAudio && !info.video.hasVideo ? kMusicIcon : kVideoIcon)));
    ui->label_3->setPixmap(QPixmap(QLatin1String(item->getOutputFormat().mediaType == 1 ? kVideoIcon : kMusicIcon)));

    initEnhancerSetting();
    fitColumns();
}

void AVEnhancerListItemWidget::fitColumns()
{
    int missing = qMax(0, m_fullWidth - width());
    const int nameWidth = kNameWidth - qMin(missing, kNameWidth - kNameLeastWidth);
    missing -= kNameWidth - nameWidth;
    ui->fileName->setFixedWidth(nameWidth);
    ui->lineEditRename->setFixedWidth(nameWidth);

    // Each value column keeps room for its texts; the rest of its width can go.
    const QList<QList<QLabel *>> columns = {{ui->lblFormat, ui->lblResolution},
                                            {ui->duration, ui->lblFileSize},
                                            {ui->lblOutputFormat, ui->lblOutputResolution}};
    QList<int> widths;
    QList<int> spare;
    for (const QList<QLabel *> &column : columns) {
        int needed = 0;
        for (QLabel *label : column)
            needed = qMax(needed, label->fontMetrics().horizontalAdvance(label->text()) + 2);
        widths << kValueWidth;
        spare << qMax(0, kValueWidth - needed);
    }
    // An even share first, then whatever some column can still give.
    const int share = (missing + columns.size() - 1) / columns.size();
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < columns.size() && missing > 0; ++i) {
            const int cut = qMin(qMin(spare[i], missing), pass == 0 ? share : missing);
            widths[i] -= cut;
            spare[i] -= cut;
            missing -= cut;
        }
    }
    for (int i = 0; i < columns.size(); ++i) {
        for (QLabel *label : columns[i]) {
            // The form gives the duration a smaller maximum than minimum: only its minimum counts.
            if (label == ui->duration)
                label->setMinimumWidth(widths[i]);
            else
                label->setFixedWidth(widths[i]);
        }
    }
    if (!m_fileBaseName.isEmpty())
        ui->fileName->setText(format_elide_text(m_fileBaseName, ui->fileName->font(), nameWidth));
}

void AVEnhancerListItemWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitColumns();
}

void AVEnhancerListItemWidget::setFileBaseName(const QString &name)
{
    m_fileBaseName = name;
    ui->fileName->setText(format_elide_text(name, ui->fileName->font(), ui->fileName->width()));
    ui->fileName->setToolTip(name);
}

void AVEnhancerListItemWidget::updateUI()
{
    ui->contactSupportTeam->hide();
    ui->btnRename->show();
    ui->btnOpen->setEnabled(true);
    ui->iconFinished->hide();

    switch (m_jobState) {
    case AbstractJob::Waiting:
        m_progressFill->hide();
        ui->progressText->setText(tr("Waiting"));
        break;
    case AbstractJob::Running:
        m_progressFill->setGeometry(0, 0, 0, 0);
        m_progressFill->show();
        break;
    default:
        m_progressFill->hide();
        onProgressUpdated(m_jobId, 0);
        break;
    }

    const bool editable = m_jobState == AbstractJob::New || m_jobState == AbstractJob::Stopped;
    const bool busy = m_jobState == AbstractJob::Waiting || m_jobState == AbstractJob::Running;
    const bool ended = m_jobState == AbstractJob::Finished || m_jobState == AbstractJob::Failed;
    ui->btnRename->setVisible(editable);
    ui->btnAudio->setEnabled(editable);
    ui->widget_convert->setVisible(editable);
    ui->widget_converting->setVisible(busy);
    ui->widget_finished->setVisible(ended);
    if (m_jobState == AbstractJob::Finished) {
        ui->iconFinished->show();
    } else if (m_jobState == AbstractJob::Failed) {
        ui->btnOpen->hide();
        ui->contactSupportTeam->show();
    }
    // A finished row whose output was not recorded says so on the same line.
    if (ended && (m_jobState == AbstractJob::Failed || !m_failure.line.isEmpty())) {
        ui->contactSupportTeam->show();
        show_job_row_failure(ui->contactSupportTeam, m_failure);
    }
}

void AVEnhancerListItemWidget::onBtnConvertClicked()
{
    // A started row is not started twice (Export All reaches every row).
    if (!m_item || isRunning())
        return;
    m_jobState = AbstractJob::New;
    m_progressFill->hide();
    ui->progressText->setText(tr("Waiting"));
    ui->btnRename->hide();
    ui->btnAudio->setEnabled(false);
    ui->widget_converting->show();
    ui->widget_convert->hide();
    ui->widget_finished->hide();
    m_enhancing = true;
    if (m_enhancerSetting)
        m_enhancerSetting->startEnhancer(false);
    noteRunning();
}

void AVEnhancerListItemWidget::onCommitConverter(QString path)
{
    if (!m_item || m_jobState == AbstractJob::Stopped)
        return;
    m_enhancing = false;
    m_item->setSourceFileName(path);
    doConverter();
    noteRunning();
}

void AVEnhancerListItemWidget::onExportRunFailed()
{
    if (!m_item || m_jobState == AbstractJob::Stopped)
        return;
    qWarning().noquote() << "[enhancer row] no enhanced file to export for" << m_item->getFileName();
    m_enhancing = false;
    m_jobState = AbstractJob::Failed;
    m_failure = {tr("The sound could not be enhanced >"), tr("The sound could not be enhanced.")};
    updateUI();
    noteRunning();
}

void AVEnhancerListItemWidget::doConverter()
{
    if (!m_item || m_jobState == AbstractJob::Finished || m_jobState == AbstractJob::Failed)
        return;
    send_event("Converterting");
    const AVCutInfo cut = m_item->getVideoCutInfo();
    const AVOutputFormat format = m_item->getOutputFormat();

    JobManager *manager = JobManager::instance();
    // The previous job's stop report must not reach the row as its own.
    const int previous = std::exchange(m_jobId, -1);
    if (previous >= 0)
        manager->removeAndDeleteJob(previous);
    auto *job = new FfmpegJob;
    manager->addJob(job);
    m_jobId = job->getJobId();
    job->setDurationMS(m_item->getDurationSeconds() * 1000);

    const bool fast = Config::instance()->isUltrafastConversionEnabled() && m_item->canFastConvert();
    const bool ringtone = format.suffix.compare(QLatin1String("m4r"), Qt::CaseInsensitive) == 0;
    const QString output = conversion_temp_path(*job, format.suffix);
    job->setPostJobAction(new AVEnhancerPostJobAction(output, m_item, ringtone ? QStringLiteral("m4r") : QString(), false));
    set_conversion_arguments(job, m_item->getSourceFileName(), output, format, cut, fast);
    job->setObjectName(output);
    job->setPostJobFailedAction(new ConvertPostJobFailedAction(output));
    job->waitToStart();
    updateUI();
    manager->startNewJob();
}

void AVEnhancerListItemWidget::onProgressUpdated(int jobId, double progress)
{
    if (jobId != m_jobId)
        return;
    ui->progressText->setText(job_row_progress_text(progress));
    if (progress > 0)
        m_progressFill->setGeometry(job_row_progress_geometry(size(), ui->thumbnail->geometry(), progress));
    update();
}

void AVEnhancerListItemWidget::onJobStateChanged(int jobId, AbstractJob::JobState jobState)
{
    if (jobId != m_jobId || int(jobState) == m_jobState)
        return;
    m_jobState = jobState;
    const AbstractJob *ended = JobManager::instance()->getJob(jobId);
    m_failure = ended ? job_row_failure(*ended) : JobRowFailure();
    updateUI();
    noteRunning();
    if (jobState != AbstractJob::Finished && jobState != AbstractJob::Failed)
        return;
    send_event(jobState == AbstractJob::Finished ? "Converter_success" : "Converter_failed");
    if (AbstractJob *job = JobManager::instance()->getJob(jobId)) {
        GAnalytics::instance()->sendEvent(job_duration_bucket_event(QStringLiteral("Converter_count"), job->time().elapsed()));
        const qint64 size = m_item ? QFileInfo(m_item->getFileName()).size() : 0;
        GAnalytics::instance()->sendEvent(file_size_bucket_event(QStringLiteral("converter_file_duration"), size));
    }
    if (jobState == AbstractJob::Finished && m_failure.line.isEmpty())
        emit sItemFinished(this);
}

void AVEnhancerListItemWidget::onBtnCancelConvertClicked()
{
    if (m_jobState == AbstractJob::Finished || m_jobState == AbstractJob::Failed)
        return;
    m_jobState = AbstractJob::Stopped;
    m_enhancing = false;
    updateUI();
    JobManager *manager = JobManager::instance();
    if (m_jobId >= 0)
        manager->removeAndDeleteJob(m_jobId);
    manager->startNewJob();
    // A denoise run still going belongs to the discarded dialog; its result reaches nobody.
    dropEnhancerSetting();
    if (m_item)
        initEnhancerSetting();
    noteRunning();
}

void AVEnhancerListItemWidget::onBtnRemoveItemClicked()
{
    const int jobId = m_jobId;
    detachFromRecord();
    JobManager *manager = JobManager::instance();
    if (jobId >= 0)
        manager->removeAndDeleteJob(jobId);
    manager->startNewJob();
    send_event("Convert_cancel");
    emit sRemoveItem(this);
}

void AVEnhancerListItemWidget::initEnhancerSetting()
{
    if (!m_enhancerSetting) {
        m_jobState = AbstractJob::New;
        m_enhancerSetting = new AudioEnhancerSetting(m_item->getFileName(), this);
        connect(m_enhancerSetting, &AudioEnhancerSetting::sCommitConverter, this,
                &AVEnhancerListItemWidget::onCommitConverter);
        connect(m_enhancerSetting, &AudioEnhancerSetting::sUpdateAllSetting, this,
                &AVEnhancerListItemWidget::sUpdateAllSetting);
        connect(m_enhancerSetting, &AudioEnhancerSetting::sExportFailed, this,
                &AVEnhancerListItemWidget::onExportRunFailed);
    }
    m_enhancerSetting->setEditingItem(m_item);
}

void AVEnhancerListItemWidget::dropEnhancerSetting()
{
    if (!m_enhancerSetting)
        return;
    disconnect(m_enhancerSetting, nullptr, this, nullptr);
    m_enhancerSetting->setEditingItem(nullptr);
    m_enhancerSetting->deleteLater();
    m_enhancerSetting = nullptr;
}

void AVEnhancerListItemWidget::updateSetting()
{
    if (m_enhancerSetting)
        m_enhancerSetting->updateSetting(false);
}

void AVEnhancerListItemWidget::onBtnOutputFormatClicked()
{
    if (!m_enhancerSetting || !m_item)
        return;
    m_enhancerSetting->updateSetting(true);
    QTimer::singleShot(100, this, [this] {
        if (m_enhancerSetting && m_item)
            m_enhancerSetting->exec();
    });
}

void AVEnhancerListItemWidget::onBtnPlayVideoClicked()
{
    if (m_item && QFileInfo::exists(m_item->getFileName()))
        onBtnOutputFormatClicked();
}

void AVEnhancerListItemWidget::onBtnRenameClicked()
{
    begin_job_row_rename(ui->fileName, ui->lineEditRename, getFileBaseName());
}

void AVEnhancerListItemWidget::onRenameOutputFile()
{
    const QString name = end_job_row_rename(ui->fileName, ui->lineEditRename);
    if (name.isNull() || !m_item)
        return;
    m_item->setNewFileName(name);
    setFileBaseName(name);
}

void AVEnhancerListItemWidget::onOpenOutputFile()
{
    const QString output = m_item ? m_item->getOutputFileName() : QString();
    if (!output.isEmpty() && QFileInfo::exists(output))
        open_file_folder_and_select_file(output);
    else
        MessageDialog::information(tr("File does not exist"), window());
}

void AVEnhancerListItemWidget::onContactSupportTeamClicked()
{
    show_job_row_support_message(
        job_row_failure_text(m_failure.detail, tr("Failed to convert. Please contact us via email")),
        window());
}

// ---- output format and audio ----------------------------------------------------------------

void AVEnhancerListItemWidget::setOutputFormat(const AVOutputFormat &format)
{
    if (!m_item)
        return;
    if (const AbstractJob *job = JobManager::instance()->getJob(m_jobId)) {
        const AbstractJob::JobState state = job->getJobState();
        if (state == AbstractJob::Waiting || state == AbstractJob::Running || state == AbstractJob::Finished
            || state == AbstractJob::Failed)
            return;
    }
    m_audio->formatChanged(format);
    m_item->setOutputFormat(format);
    m_item->adjustOutputFormatFor4K();

    ui->lblOutputFormat->setStyleSheet(QLatin1String(kChangedOutputStyle));
    ui->lblOutputResolution->setStyleSheet(QLatin1String(kChangedOutputStyle));
    ui->lblOutputFormat->setText(format.suffix.toUpper());
    const QString resolution = m_item->getOutputFormat().getResolution();
    ui->lblOutputResolution->setText(resolution.isEmpty() ? ui->lblResolution->text() : resolution);
    fitColumns();
    ui->label_3->setPixmap(QPixmap(QLatin1String(format.mediaType == 1 ? kVideoIcon : kMusicIcon)));
}

void AVEnhancerListItemWidget::updateAudioOutFmt(AVOutputFormat &format, QString codec, QString sampleRate,
                                                 QString channels, bool differsFromSource)
{
    if (!m_item)
        return;
    m_item->setOutputFormat(format);
    m_audio->applyChoice(codec, sampleRate, channels, differsFromSource);
    format = m_item->getOutputFormat();
}

void AVEnhancerListItemWidget::setAudioOutFmt(QString codec, QString sampleRate, QString channel,
                                              bool differsFromSource)
{
    if (m_jobState != AbstractJob::New && m_jobState != AbstractJob::Stopped)
        return;
    m_audio->applyListChoice(codec, sampleRate, channel, differsFromSource);
}

// ---- events ---------------------------------------------------------------------------------

bool AVEnhancerListItemWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->btnRename) {
        if (event->type() == QEvent::Enter)
            ui->btnRename->setIcon(QIcon(QStringLiteral(":/image/rename.hover@2x.png")));
        else if (event->type() == QEvent::Leave)
            ui->btnRename->setIcon(QIcon(QStringLiteral(":/image/rename@2x.png")));
    }
    return QWidget::eventFilter(watched, event);
}

void AVEnhancerListItemWidget::enterEvent(QEvent *event)
{
    ui->btnPlayVideo->show();
    ui->btnRemoveItem->show();
    QWidget::enterEvent(event);
}

void AVEnhancerListItemWidget::leaveEvent(QEvent *event)
{
    ui->btnPlayVideo->hide();
    ui->btnRemoveItem->hide();
    QWidget::leaveEvent(event);
}

void AVEnhancerListItemWidget::changeEvent(QEvent *event)
{
    if (event->type() != QEvent::LanguageChange) {
        QWidget::changeEvent(event);
        return;
    }
    ui->retranslateUi(this);
    show_job_row_failure(ui->contactSupportTeam, m_failure);
    if (!m_item)
        return;
    ui->lblResolution->setText(m_item->getResolutionText());
    ui->lblOutputResolution->setText(m_item->getOutputFormat().getResolution());
    // The form puts back its placeholder; the row's audio choice stays on the button.
    m_audio->showText(m_audio->text(), m_audio->toolTip());
    fitColumns();
}
