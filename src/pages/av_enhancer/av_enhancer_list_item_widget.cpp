#include "pages/av_enhancer/av_enhancer_list_item_widget.h"

#include "pages/rows/row_info_columns.h"
#include "pages/rows/ui_job_row_form.h"

#include "base/config.h"
#include "common/utils_file.h"
#include "common/utils_format.h"
#include "dialogs/audio_setting_dlg.h"
#include "dialogs/message_dialog.h"
#include "enhancer/enhancer_mode.h"
#include "media/job_manager.h"
#include "network/ganalytics.h"
#include "pages/av_enhancer/audio_enhancer_setting.h"
#include "pages/av_enhancer/av_enhancer_list_widget_item.h"
#include "pages/rows/job_row_parts.h"
#include "pages/rows/row_audio_settings.h"

#include <QDebug>
#include <QEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPointer>
#include <QResizeEvent>
#include <QStyle>
#include <QTimer>

#include <utility>

namespace {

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

// The failure line as it reads on the row, word-wrapped at `width`: at most four lines (what the
// row's height holds), the closing ">" kept with the word before it; what does not fit is elided
// at the end of the last.
QString failure_line_text(const QString &text, const QFont &font, int width)
{
    constexpr int kMostLines = 4;
    const QString mark = QStringLiteral(" >");
    const bool marked = text.endsWith(mark);
    const QString body = marked ? text.left(text.size() - mark.size()) : text;
    const QString close = marked ? QString(QChar::Nbsp) + QLatin1Char('>') : QString();
    const QFontMetrics metrics(font);
    const QStringList words = (body + close).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList lines;
    for (const QString &word : words) {
        if (!lines.isEmpty()
            && metrics.horizontalAdvance(lines.last() + QLatin1Char(' ') + word) <= width)
            lines.last() += QLatin1Char(' ') + word;
        else
            lines << word;
    }
    if (lines.size() <= kMostLines)
        return lines.join(QLatin1Char(' '));
    // The last line that fits takes the rest, elided before the mark.
    QString rest = lines.mid(kMostLines - 1).join(QLatin1Char(' '));
    if (marked)
        rest.chop(close.size());
    lines = lines.mid(0, kMostLines - 1);
    lines << metrics.elidedText(rest, Qt::ElideRight, width - metrics.horizontalAdvance(close))
                 + close;
    return lines.join(QLatin1Char('\n'));
}

} // namespace

AVEnhancerListItemWidget::AVEnhancerListItemWidget(QWidget *parent)
    : JobRowWidget(parent, OnRowForm(), FormBuild::InView)
    , m_run(std::make_unique<EnhanceRun>())
{
    setObjectName(QStringLiteral("AVEnhancerListItemWidget"));
    m_audio = new RowAudioSettings(nullptr, this);
    // The export reads the enhanced WAV: the row shows, and the export keeps, the added file's
    // audio in the output codec.
    m_audio->setFollowsOutput(true);
    connect(m_audio, &RowAudioSettings::sApplyToAll, this,
            &AVEnhancerListItemWidget::sApplyAllAudioCodec);
    connect(m_run.get(), &EnhanceRun::sCommitConverter, this,
            &AVEnhancerListItemWidget::onCommitConverter);
    connect(m_run.get(), &EnhanceRun::sUpdateAllSetting, this,
            &AVEnhancerListItemWidget::sUpdateAllSetting);
    connect(m_run.get(), &EnhanceRun::sStageChanged, this,
            &AVEnhancerListItemWidget::onRunStageChanged);
    connect(m_run.get(), &EnhanceRun::sJobStateChanged, this,
            &AVEnhancerListItemWidget::onRunJobStateChanged);
    if (!formFollowsView())
        buildForm();
}

void AVEnhancerListItemWidget::onFormBuilt()
{
    ui = rowForm();
    // Finished rows show Open where failed rows show their line.
    ui->widget_failed->setObjectName(QStringLiteral("widget_finished"));
    m_btnOpen = new QPushButton(ui->widget_failed);
    m_btnOpen->setObjectName(QStringLiteral("btnOpen"));
    m_btnOpen->setMinimumSize(106, 32);
    m_btnOpen->setMaximumHeight(32);
    m_btnOpen->setCursor(Qt::PointingHandCursor);
    ui->verticalLayout_failed->insertSpacerItem(
        0, new QSpacerItem(20, 8, QSizePolicy::Minimum, QSizePolicy::Expanding));
    ui->verticalLayout_failed->insertWidget(1, m_btnOpen);
    ui->verticalLayout_failed->insertSpacerItem(
        2, new QSpacerItem(20, 8, QSizePolicy::Minimum, QSizePolicy::Expanding));
    ui->btnOutputFormat->setFixedSize(20, 20);
    ui->btnOutputFormat->setIconSize(QSize(20, 20));
    set_job_row_icons({{ui->btnOutputFormat, ":/image/audio_enhancer/Setting_line@2x.png"}});
    showOwnTexts();

    for (QWidget *hidden :
         {static_cast<QWidget *>(ui->contactSupportTeam), static_cast<QWidget *>(ui->btnVideoCut)})
        hidden->hide();
    ui->widget_right->setFixedWidth(106);
    // The two grids fix their sizes when activated; the row itself is left to its parent.
    ui->fileInfo->activate();
    ui->outputFileInfo->activate();
    m_fullWidth = layout()->minimumSize().width();

    m_audio->setButton(ui->btnAudio);
    connect(ui->btnAudio, &QPushButton::clicked, m_audio, &RowAudioSettings::popupMenu);
    connect(ui->btnConvert, &QPushButton::clicked, this,
            &AVEnhancerListItemWidget::onBtnConvertClicked);
    connect(ui->btnPlayVideo, &QPushButton::clicked, this,
            &AVEnhancerListItemWidget::onBtnPlayVideoClicked);
    connect(ui->btnRemoveItem, &QPushButton::clicked, this,
            &AVEnhancerListItemWidget::onBtnRemoveItemClicked);
    connect(ui->btnCancelConvert, &QPushButton::clicked, this,
            &AVEnhancerListItemWidget::onBtnCancelConvertClicked);
    connect(m_btnOpen, &QPushButton::clicked, this, &AVEnhancerListItemWidget::onOpenOutputFile);
    connect(ui->btnOutputFormat, &QPushButton::clicked, this,
            &AVEnhancerListItemWidget::onBtnOutputFormatClicked);
    connect(ui->contactSupportTeam, &StdLabel::sClicked, this,
            &AVEnhancerListItemWidget::onContactSupportTeamClicked);
    showRecord();
}

void AVEnhancerListItemWidget::onFormReleased()
{
    m_audio->setButton(nullptr);
    m_btnOpen = nullptr;
    ui = nullptr;
}

AVEnhancerListItemWidget::~AVEnhancerListItemWidget()
{
    // Nothing of the work reaches the row while it goes: the dialog first (it views the run),
    // then the run.
    disconnect(JobManager::instance(), nullptr, this, nullptr);
    // Every dialog, also those closed and only waiting to be deleted (a quit ends the event loop
    // before it deletes them).
    m_enhancerSetting = nullptr;
    qDeleteAll(findChildren<AudioEnhancerSetting *>(QString(), Qt::FindDirectChildrenOnly));
    detachFromRecord();
}

void AVEnhancerListItemWidget::detachFromRecord()
{
    disconnect(m_run.get(), nullptr, this, nullptr);
    m_run->cancel();
    m_finishWhenClosed = false;
    if (m_enhancerSetting) {
        m_enhancerSetting->close();
        releaseEnhancerSetting();
    }
    m_item = nullptr;
    m_run->setRecord(nullptr);
    m_audio->setItem(nullptr);
}

bool AVEnhancerListItemWidget::isRunning() const
{
    return m_run->isWorking();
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
    m_run->setInput(enhancer_input(item->record()));
    m_run->setRecord(&item->record());
    item->adjustOutputFormatFor4K();

    const QFileInfo added(item->getFileName());
    m_sourceSize = added.size();
    setFileBaseName(item->getNewFileName().isEmpty() ? added.completeBaseName()
                                                     : item->getNewFileName());
    AVCutInfo cut = item->getVideoCutInfo();
    cut.sourceWidth = item->getVideoWidth();
    cut.sourceHeight = item->getVideoHeight();
    item->setVideoCutInfo(cut);

    m_audio->setItem(item);
    m_audio->showSourceAudio();
    showRecord();
}

void AVEnhancerListItemWidget::showRecord()
{
    if (!ui || !m_item)
        return;
    const QString duration = seconds_to_hhmmss(m_item->getDurationSeconds());
    ui->duration->setText(duration);
    ui->outputDuration->setText(duration);
    ui->lblFileSize->setText(format_size_string(m_sourceSize, false));
    ui->lblFormat->setText(QFileInfo(m_item->getFileName()).suffix().toUpper());
    ui->thumbnail->setPixmap(m_item->getThumbnail());
    ui->lblResolution->setText(m_item->getResolutionText());

    ui->label_2->setScaledContents(true);
    ui->label_3->setScaledContents(true);
    const FFProbe::MediaInfo info = m_item->getMediaInfo();
    ui->label_2->setPixmap(QPixmap(
        QLatin1String(info.audio.hasAudio && !info.video.hasVideo ? kMusicIcon : kVideoIcon)));
    showOutput();
}

void AVEnhancerListItemWidget::showOutput()
{
    if (!ui || !m_item)
        return;
    const AVOutputFormat &format = m_item->getOutputFormat();
    const QString resolution = format.getResolution();
    if (m_outputFormatSet) {
        ui->lblOutputFormat->setText(format.suffix.toUpper());
        ui->lblOutputResolution->setText(resolution.isEmpty() ? ui->lblResolution->text()
                                                              : resolution);
    } else {
        ui->lblOutputResolution->setText(resolution);
    }
    fitColumns();
    ui->label_3->setPixmap(QPixmap(QLatin1String(format.mediaType == 1 ? kVideoIcon : kMusicIcon)));
}

void AVEnhancerListItemWidget::fitColumns()
{
    if (!ui)
        return;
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
    if (!getFileBaseName().isEmpty())
        setFileBaseName(getFileBaseName());
}

void AVEnhancerListItemWidget::showOwnTexts()
{
    m_btnOpen->setText(tr("Open"));
    ui->btnOutputFormat->setToolTip(tr("Enhance Settings"));
    ui->btnConvert->setText(tr("Enhance"));
}

void AVEnhancerListItemWidget::resizeEvent(QResizeEvent *event)
{
    JobRowWidget::resizeEvent(event);
    fitColumns();
}

void AVEnhancerListItemWidget::updateUI()
{
    // Showing a part of the row under the pointer may bring an enter back into the row: the
    // update in hand then shows the state, once more when it changed meanwhile.
    if (m_updating) {
        m_updateAgain = true;
        return;
    }
    m_updating = true;
    do {
        m_updateAgain = false;
        showState();
    } while (std::exchange(m_updateAgain, false));
    m_updating = false;
}

void AVEnhancerListItemWidget::showState()
{
    // Before its export job the row's work shows as waiting.
    AbstractJob::JobState shown = m_run->jobState();
    if (m_run->stage() == EnhanceRun::Stage::Denoising
        || m_run->stage() == EnhanceRun::Stage::Levelling)
        shown = AbstractJob::Waiting;
    // A failed row is started again with its own Enhance, shown with the settings while the
    // pointer is over the row: the failure line then takes one line (whole in its tool tip), as
    // the row's height has no room for both at rest.
    const bool retry = shown == AbstractJob::Failed && m_pointerOver;
    showJobStateControls(shown, tr("Waiting"), retry);
    if (!ui)
        return;
    const bool editable = shown == AbstractJob::New || shown == AbstractJob::Stopped;
    ui->btnAudio->setEnabled(editable);
    m_btnOpen->setEnabled(true);
    m_btnOpen->setVisible(shown == AbstractJob::Finished);
    ui->widget_failed->setVisible(shown == AbstractJob::Finished || shown == AbstractJob::Failed);
    // Why, in the user's words: what a step of the run said, else what the job's end said.
    const JobRowFailure said = shownFailure(shown);
    const QString failure =
        said.line.isEmpty() ? tr("Failed to convert. Please contact us >") : said.line;
    StdLabel *line = ui->contactSupportTeam;
    line->setTextFormat(Qt::PlainText);
    line->setWordWrap(!retry);
    const int width = ui->widget_right->width();
    line->setText(retry ? format_elide_text(failure, line->font(), width)
                        : failure_line_text(failure, line->font(), width));
    QString tip = said.detail.isEmpty() ? failure : said.detail;
    if (retry && !said.detail.isEmpty() && !said.line.isEmpty())
        tip = said.detail;
    line->setToolTip(plain_tool_tip(tip));
}

JobRowFailure AVEnhancerListItemWidget::shownFailure(AbstractJob::JobState shown) const
{
    if (shown == AbstractJob::Failed && !m_run->failureReason().isEmpty())
        return {m_run->failureLine(), m_run->failureReason()};
    return shown == AbstractJob::Failed || shown == AbstractJob::Finished ? failure()
                                                                          : JobRowFailure();
}

void AVEnhancerListItemWidget::enterEvent(QEvent *event)
{
    JobRowWidget::enterEvent(event);
    // Only a change of the pointer's place changes the look (an enter may come again while the
    // row shows a part under the pointer).
    if (std::exchange(m_pointerOver, true))
        return;
    if (jobState == AbstractJob::Failed)
        updateUI();
}

void AVEnhancerListItemWidget::leaveEvent(QEvent *event)
{
    JobRowWidget::leaveEvent(event);
    if (!std::exchange(m_pointerOver, false))
        return;
    if (jobState == AbstractJob::Failed)
        updateUI();
}

void AVEnhancerListItemWidget::onRunStageChanged(EnhanceRun::Stage stage)
{
    if (stage == EnhanceRun::Stage::Failed && m_run->failure() != EnhanceRun::Failure::Export)
        qWarning().noquote() << "[enhancer row] no enhanced file to export for"
                             << (m_item ? m_item->getFileName() : QString());
    updateUI();
    noteRunning();
}

void AVEnhancerListItemWidget::onJobStateChanged(int jobId, AbstractJob::JobState jobState)
{
    m_run->onExportJobStateChanged(jobId, jobState);
}

void AVEnhancerListItemWidget::onRunJobStateChanged(AbstractJob::JobState state)
{
    // The row follows the progress of the run's export job.
    setJobId(m_run->exportJobId());
    JobRowWidget::onJobStateChanged(jobId, state);
    noteRunning();
}

void AVEnhancerListItemWidget::onBtnConvertClicked()
{
    // A working row is not started twice (Export All reaches every row); a finished one is done.
    if (!m_item || m_run->isWorking() || jobState == AbstractJob::Finished)
        return;
    m_run->startEnhancer(false);
}

void AVEnhancerListItemWidget::onCommitConverter(QString path)
{
    if (!m_item || jobState == AbstractJob::Stopped)
        return;
    exportResult(path);
}

void AVEnhancerListItemWidget::doConverter()
{
    if (m_item)
        exportResult(m_item->getSourceFileName());
}

void AVEnhancerListItemWidget::exportResult(const QString &source)
{
    if (jobState == AbstractJob::Finished)
        return;
    send_event("Converterting");
    const EnhancerExportChoice choice = exportChoice();
    send_audio_quality_event(choice.format);
    m_run->startExport(source, choice);
}

EnhancerExportChoice AVEnhancerListItemWidget::exportChoice() const
{
    EnhancerExportChoice choice;
    choice.format = m_audio->exportFormat();
    choice.cut = m_item->getVideoCutInfo();
    choice.fast = Config::instance()->isUltrafastConversionEnabled() && m_item->canFastConvert();
    choice.durationMs = m_item->getDurationSeconds() * 1000;
    choice.thumbnail = m_item->getThumbnail();
    return choice;
}

void AVEnhancerListItemWidget::onJobStateTaken(AbstractJob::JobState state)
{
    noteRunning();
    // The ends of the export job; a denoise run or loudness step that failed was no export.
    if (state != AbstractJob::Finished
        && (state != AbstractJob::Failed || m_run->failure() != EnhanceRun::Failure::Export))
        return;
    send_event(state == AbstractJob::Finished ? "Converter_success" : "Converter_failed");
    const qint64 elapsed = jobElapsedMs();
    if (elapsed >= 0) {
        GAnalytics::instance()->sendEvent(
            job_duration_bucket_event(QStringLiteral("Converter_count"), elapsed));
        const qint64 size = m_item ? QFileInfo(m_item->getFileName()).size() : 0;
        GAnalytics::instance()->sendEvent(
            file_size_bucket_event(QStringLiteral("converter_file_duration"), size));
    }
    if (state == AbstractJob::Finished)
        leaveListWhenDone();
}

void AVEnhancerListItemWidget::onRecordedLater()
{
    leaveListWhenDone();
}

void AVEnhancerListItemWidget::leaveListWhenDone()
{
    // A row with something to say stays. An open dialog stays; the row leaves the list once it
    // is closed.
    if (!mayLeaveList())
        return;
    if (m_enhancerSetting || m_opening)
        m_finishWhenClosed = true;
    else
        emit sItemFinished(this);
}

void AVEnhancerListItemWidget::onBtnCancelConvertClicked()
{
    if (!m_run->isWorking() && isJobDone())
        return;
    // Every stage at once: the decoding job, the denoise thread, the loudness step, the export.
    // The run shows itself stopped, then new.
    m_run->cancel();
    JobManager::instance()->startNewJob();
    if (m_enhancerSetting) {
        m_enhancerSetting->close();
        releaseEnhancerSetting();
    }
}

void AVEnhancerListItemWidget::onBtnRemoveItemClicked()
{
    detachFromRecord();
    removeJob();
    send_event("Convert_cancel");
    emit sRemoveItem(this);
}

void AVEnhancerListItemWidget::initEnhancerSetting()
{
    if (m_enhancerSetting)
        return;
    m_enhancerSetting = new AudioEnhancerSetting(m_run.get(), this);
}

void AVEnhancerListItemWidget::releaseEnhancerSetting()
{
    if (!m_enhancerSetting)
        return;
    m_enhancerSetting->deleteLater();
    m_enhancerSetting = nullptr;
    if (std::exchange(m_finishWhenClosed, false) && jobState == AbstractJob::Finished)
        emit sItemFinished(this);
}

void AVEnhancerListItemWidget::updateSetting()
{
    if (m_enhancerSetting)
        m_enhancerSetting->updateSetting(false);
    else
        m_run->reloadStoredSetting();
}

void AVEnhancerListItemWidget::onBtnOutputFormatClicked()
{
    if (!m_item || m_opening)
        return;
    initEnhancerSetting();
    m_enhancerSetting->updateSetting(true);
    m_opening = true;
    QTimer::singleShot(100, this, [this] {
        m_opening = false;
        QPointer<AudioEnhancerSetting> dialog = m_enhancerSetting;
        if (!dialog || !m_item) {
            releaseEnhancerSetting();
            return;
        }
        dialog->exec();
        // Closed: the view goes, the work stays with the run.
        if (dialog && dialog == m_enhancerSetting)
            releaseEnhancerSetting();
    });
}

void AVEnhancerListItemWidget::onBtnPlayVideoClicked()
{
    if (m_item && QFileInfo::exists(m_item->getFileName()))
        onBtnOutputFormatClicked();
}

void AVEnhancerListItemWidget::onRenamed(const QString &name)
{
    if (m_item)
        m_item->setNewFileName(name);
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
        job_row_failure_text(shownFailure(jobState).detail,
                             tr("Failed to convert. Please contact us via email")),
        window());
}

// ---- output format and audio ----------------------------------------------------------------

void AVEnhancerListItemWidget::setOutputFormat(const AVOutputFormat &format)
{
    if (!m_item)
        return;
    if (const AbstractJob *job = JobManager::instance()->getJob(jobId)) {
        const AbstractJob::JobState state = job->getJobState();
        if (state == AbstractJob::Waiting || state == AbstractJob::Running
            || state == AbstractJob::Finished || state == AbstractJob::Failed)
            return;
    }
    m_audio->formatChanged(format);
    m_item->setOutputFormat(format);
    m_item->adjustOutputFormatFor4K();

    m_outputFormatSet = true;
    showOutputChanged(true);
    showOutput();
}

void AVEnhancerListItemWidget::updateAudioOutFmt(AVOutputFormat &format, QString codec,
                                                 QString sampleRate, QString channels,
                                                 bool differsFromSource)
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
    if (jobState != AbstractJob::New && jobState != AbstractJob::Stopped)
        return;
    m_audio->applyListChoice(codec, sampleRate, channel, differsFromSource);
}

// ---- events ---------------------------------------------------------------------------------

void AVEnhancerListItemWidget::changeEvent(QEvent *event)
{
    if (event->type() != QEvent::LanguageChange) {
        QWidget::changeEvent(event);
        return;
    }
    if (!ui)
        return;
    ui->retranslateUi(this);
    showOwnTexts();
    updateUI();
    if (!m_item)
        return;
    ui->lblResolution->setText(m_item->getResolutionText());
    ui->lblOutputResolution->setText(m_item->getOutputFormat().getResolution());
    // The form puts back its placeholder; the row's audio choice stays on the button.
    m_audio->showText(m_audio->text(), m_audio->toolTip());
    fitColumns();
}

void AVEnhancerListItemWidget::onFilingReported(const FilingOutcome &outcome)
{
    if (m_item)
        m_item->record().storeFilingOutcome(outcome);
}
