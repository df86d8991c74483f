#include "enhancer/enhance_run.h"

#include "base/config.h"
#include "base/storage_path.h"
#include "enhancer/av_enhancer_post_job_action.h"
#include "enhancer/denoise_unit.h"
#include "enhancer/export_unit.h"
#include "enhancer/loudness_unit.h"
#include "enhancer/wav_file.h"
#include "media/conversion_arguments.h"
#include "media/ffmpeg_job.h"
#include "media/job_manager.h"
#include "media/media_row_record.h"
#include "media/post_job_action.h"
#include "network/ganalytics.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

namespace {

const char kWavSuffix[] = ".out.wav";
const char kLoudnorSuffix[] = "_loudnor.wav";

void remove_stem_files(const QString &stem)
{
    QFile::remove(stem + QLatin1String(kWavSuffix));
    QFile::remove(stem + QLatin1String(kLoudnorSuffix));
}

} // namespace

EnhanceRun::EnhanceRun(const EnhancerInput &input, QObject *parent)
    : QObject(parent)
    , m_input(input)
    , m_export(new ExportUnit(this))
{
    connect(m_export, &ExportUnit::sStateChanged, this, &EnhanceRun::onExportJobState);
    // Quitting with Yes to the quit question ends the work with the jobs.
    connect(JobManager::instance(), &JobManager::sCleanup, this, [this] {
        if (isWorking())
            cancel();
    });
}

EnhanceRun::~EnhanceRun()
{
    JobManager::instance()->releaseWork(this);
    endEverything();
}

void EnhanceRun::readSettingOnce() const
{
    if (m_settingRead)
        return;
    m_settingRead = true;
    bool music = false;
    bool autoVolume = false;
    Config::instance()->getEnhancerSetting(music, autoVolume);
    m_mode = music ? Music : Voice;
    m_autoVolume = autoVolume;
}

int EnhanceRun::mode() const
{
    readSettingOnce();
    return m_mode;
}

void EnhanceRun::setMode(int mode)
{
    readSettingOnce();
    m_mode = mode == Music ? Music : Voice;
}

bool EnhanceRun::autoVolume() const
{
    readSettingOnce();
    return m_autoVolume;
}

void EnhanceRun::setAutoVolume(bool on)
{
    readSettingOnce();
    m_autoVolume = on;
}

void EnhanceRun::offerStoredSetting(bool music, bool autoVolume)
{
    if (m_settingRead)
        return;
    m_settingRead = true;
    m_mode = music ? Music : Voice;
    m_autoVolume = autoVolume;
}

void EnhanceRun::reloadStoredSetting()
{
    m_applyToAll = false;
    // Read when next asked for: a list of rows reloads at once without a read per row.
    m_settingRead = false;
}

QString EnhanceRun::stem(int mode) const
{
    return mode == Music ? m_musicStem : m_voiceStem;
}

void EnhanceRun::loudnorInAndOutPath(QString &in, QString &out) const
{
    const QString current = stem(mode());
    in = current + QLatin1String(kWavSuffix);
    out = current + QLatin1String(kLoudnorSuffix);
}

bool EnhanceRun::hasResult(const QString &stem) const
{
    return !stem.isEmpty() && !m_failedStems.contains(stem);
}

bool EnhanceRun::runPending(const QString &stem) const
{
    for (const Run &run : m_runs) {
        if (run.stem == stem)
            return true;
    }
    return false;
}

AbstractJob::JobState EnhanceRun::jobState() const
{
    switch (m_stage) {
    case Stage::Idle:
        return m_export->state() == AbstractJob::Stopped ? AbstractJob::Stopped : AbstractJob::New;
    case Stage::Denoising:
    case Stage::Levelling:
        return AbstractJob::New;
    case Stage::Exporting:
        return m_export->state() == AbstractJob::New ? AbstractJob::Waiting : m_export->state();
    case Stage::Finished:
        return AbstractJob::Finished;
    case Stage::Failed:
        return AbstractJob::Failed;
    }
    return AbstractJob::New;
}

void EnhanceRun::tellJobState()
{
    const AbstractJob::JobState state = jobState();
    if (state == m_toldState && m_export->jobId() == m_toldJobId)
        return;
    m_toldState = state;
    m_toldJobId = m_export->jobId();
    emit sJobStateChanged(state);
}

bool EnhanceRun::isWorking() const
{
    return m_stage == Stage::Denoising || m_stage == Stage::Levelling
           || m_stage == Stage::Exporting;
}

QString EnhanceRun::newStem(int mode) const
{
    return StoragePath::defaultTempPath() + (mode == Music ? ".music_" : ".voice_")
           + QUuid::createUuid().toString(QUuid::WithoutBraces) + ".pcm";
}

void EnhanceRun::setStage(Stage stage)
{
    if (m_stage == stage)
        return;
    m_stage = stage;
    // The quit question counts the row's work in every stage, also between its jobs.
    if (isWorking())
        JobManager::instance()->holdWork(this);
    else
        JobManager::instance()->releaseWork(this);
    tellJobState();
    emit sStageChanged(stage);
}

void EnhanceRun::fail(Failure failure)
{
    m_failure = failure;
    setStage(Stage::Failed);
}

QString EnhanceRun::startEnhancer(bool interactive)
{
    readSettingOnce();
    m_interactive = interactive;
    const int runMode = m_mode;
    const QString runStem = newStem(runMode);
    const QString wav = runStem + QLatin1String(kWavSuffix);
    if (runMode == Music) {
        GAnalytics::instance()->sendEvent(QStringLiteral("Enhancer_music"));
        m_musicStem = runStem;
    } else {
        GAnalytics::instance()->sendEvent(QStringLiteral("Enhancer_voice"));
        m_voiceStem = runStem;
    }
    auto *unit = new DenoiseUnit(runMode, wav, m_input, interactive, this);
    m_stems.insert(runStem);
    const int runId = m_nextRunId++;
    Run run;
    run.mode = runMode;
    run.stem = runStem;
    run.forExport = !interactive;
    run.autoVolume = m_autoVolume;
    run.unit = unit;
    m_runs.insert(runId, run);
    if (!interactive) {
        // This run's result is exported instead of whatever an earlier export was doing.
        m_latestExportRun = runId;
        m_streamingRun = 0;
        m_export->clear();
        m_exportStem.clear();
        m_failure = Failure::None;
        m_failureReason = EnhancerFailure();
    }
    connect(unit, &DenoiseUnit::sRunState, this,
            [this, runId](int state) { onSpeedxpState(runId, state); });
    connect(unit, &DenoiseUnit::sWavStarted, this,
            [this, runId](qint64 bytes) { onWavStarted(runId, bytes); });
    unit->queue();
    dropRunsWithoutDuty();
    sweepStems();
    if (!interactive)
        setStage(Stage::Denoising);
    return runStem;
}

void EnhanceRun::onSpeedxpState(int runId, int state)
{
    const auto it = m_runs.find(runId);
    if (it == m_runs.end())
        return;
    const Run run = *it;
    const bool streaming = runId == m_streamingRun;
    const bool commitDuty = run.forExport && runId == m_latestExportRun;
    const bool displayDuty = run.stem == stem(run.mode);
    if (!commitDuty && !displayDuty && !streaming) {
        qDebug().noquote() << "[enhancer] ignoring the outcome of a replaced run" << run.stem;
        m_runs.erase(it);
        sweepStems();
        return;
    }
    if (state != 1) {
        m_runs.erase(it);
        m_failedStems.insert(run.stem);
        if (commitDuty || streaming) {
            m_latestExportRun = 0;
            if (streaming) {
                // The export read a WAV that will never be whole.
                m_streamingRun = 0;
                m_export->clear();
                m_exportStem.clear();
            }
            m_failureReason = run.unit ? run.unit->failure() : EnhancerFailure();
            fail(Failure::Denoise);
        }
        if (displayDuty)
            emit sRunEnded(run.mode, run.stem, false);
        emit sEnhancerFinish(false);
        sweepStems();
        return;
    }
    if (streaming) {
        // Its export has been reading it all along.
        m_streamingRun = 0;
        m_runs.erase(it);
        if (displayDuty)
            emit sRunEnded(run.mode, run.stem, true);
        sweepStems();
        return;
    }
    if (run.autoVolume) {
        // The run ends with its own loudness step.
        startLoudnessStep(run.stem, runId);
        if (commitDuty)
            setStage(Stage::Levelling);
        return;
    }
    m_runs.erase(it);
    onDisplayOrSaveFile(runId, run);
}

void EnhanceRun::onWavStarted(int runId, qint64 bytes)
{
    const auto it = m_runs.constFind(runId);
    if (it == m_runs.cend() || !it->forExport || it->autoVolume || runId != m_latestExportRun)
        return;
    const Run run = *it;
    m_latestExportRun = 0;
    m_streamingRun = runId;
    m_streamingWav = run.stem + QLatin1String(kWavSuffix);
    m_streamingBytes = bytes;
    commit(run.stem, m_streamingWav, run.mode, false);
    // Nobody took it for export: nothing reads it while it grows.
    if (m_stage != Stage::Exporting)
        m_streamingRun = 0;
}

void EnhanceRun::onDisplayOrSaveFile(int runId, const Run &run)
{
    if (run.stem == stem(run.mode))
        emit sRunEnded(run.mode, run.stem, true);
    // An export started from the handlers of the report replaced this one.
    if (run.forExport && runId == m_latestExportRun) {
        m_latestExportRun = 0;
        commit(run.stem, run.stem + QLatin1String(kWavSuffix), run.mode, false);
    }
    sweepStems();
}

bool EnhanceRun::takeLatestReport()
{
    const auto it = m_runs.constFind(m_nextRunId - 1);
    if (it == m_runs.cend())
        return false;
    // The report given stands for the worker's own, which then counts no more.
    if (DenoiseUnit *unit = it->unit) {
        disconnect(unit, &DenoiseUnit::sRunState, this, nullptr);
        unit->stop();
    }
    return true;
}

void EnhanceRun::onSpeedxpState(int state)
{
    if (takeLatestReport())
        onSpeedxpState(m_nextRunId - 1, state);
}

void EnhanceRun::onDisplayOrSaveFile()
{
    if (!takeLatestReport())
        return;
    const int runId = m_nextRunId - 1;
    const Run run = m_runs.take(runId);
    onDisplayOrSaveFile(runId, run);
}

void EnhanceRun::startLoudness()
{
    const QString current = stem(mode());
    if (current.isEmpty() || levelling(current) || runPending(current))
        return;
    if (QFileInfo::exists(current + QLatin1String(kLoudnorSuffix)))
        return;
    startLoudnessStep(current, 0);
}

void EnhanceRun::startLoudnessStep(const QString &stepStem, int runId)
{
    // One step per stem: a step of another stem may still be going. A step for display, or for a
    // run for display, is the preview of an open dialog.
    const bool preview = runId == 0 || !m_runs.value(runId).forExport;
    auto *unit = new LoudnessUnit(stepStem + QLatin1String(kWavSuffix),
                                  stepStem + QLatin1String(kLoudnorSuffix), preview, this);
    m_loudness.insert(stepStem, LoudnessStep {unit, runId});
    connect(unit, &LoudnessUnit::sFinished, this,
            [this, stepStem](bool ok) { onLoudnessFinished(stepStem, ok); });
    unit->queue();
}

void EnhanceRun::onLoudnessFinished(const QString &stepStem, bool ok)
{
    const auto it = m_loudness.find(stepStem);
    if (it == m_loudness.end())
        return;
    const LoudnessStep step = *it;
    m_loudness.erase(it);
    const EnhancerFailure failure = step.unit ? step.unit->failure() : EnhancerFailure();
    if (step.unit)
        step.unit->deleteLater();

    bool commitDuty = false;
    int runMode = mode();
    if (step.runId) {
        const Run run = m_runs.take(step.runId);
        commitDuty = run.forExport && step.runId == m_latestExportRun;
        runMode = run.mode;
    }
    emit sLoudnessEnded(stepStem, ok);
    // An export started from the handlers of the report replaced this one.
    commitDuty = commitDuty && step.runId == m_latestExportRun;
    if (commitDuty)
        m_latestExportRun = 0;
    if (!ok) {
        if (commitDuty) {
            m_failureReason = failure;
            fail(Failure::Loudness);
        }
        emit sEnhancerFinish(false);
        sweepStems();
        return;
    }
    if (commitDuty)
        commit(stepStem, stepStem + QLatin1String(kLoudnorSuffix), runMode, true);
    emit sEnhancerFinish(true);
    sweepStems();
}

void EnhanceRun::exportSelected()
{
    if (m_stage == Stage::Finished)
        return;
    readSettingOnce();
    QString in, out;
    loudnorInAndOutPath(in, out);
    const QString current = stem(m_mode);
    const QString path = m_autoVolume ? out : in;
    // Only a finished result of the selected mode is committed; else that mode runs for export.
    if (hasResult(current) && !runPending(current) && !levelling(current)
        && QFileInfo(path).isFile()) {
        // An export run still going commits nothing any more.
        m_latestExportRun = 0;
        m_streamingRun = 0;
        dropRunsWithoutDuty();
        commit(current, path, m_mode, m_autoVolume);
    } else {
        startEnhancer(false);
    }
}

void EnhanceRun::commit(const QString &resultStem, const QString &path, int mode, bool autoVolume)
{
    m_exportStem = resultStem;
    emit sCommitConverter(path);
    if (m_applyToAll) {
        Config::instance()->setEnhancerSetting(mode == Music, autoVolume);
        emit sUpdateAllSetting();
    }
    if (m_stage == Stage::Exporting)
        return;
    // Nobody took the result for export.
    m_exportStem.clear();
    if (m_stage == Stage::Denoising || m_stage == Stage::Levelling) {
        qWarning().noquote() << "[enhancer] no export was started for" << path;
        setStage(Stage::Idle);
    }
}

bool EnhanceRun::startExport(const QString &source, const EnhancerExportChoice &choice)
{
    if (m_stage == Stage::Finished || !m_record) {
        qWarning().noquote() << "[enhancer] no export of" << source << "for" << m_input.fileName
                             << (m_record ? "(the work has finished)" : "(no record)");
        return false;
    }
    m_record->setSourceFileName(source);
    m_record->setFilingOutcome(FilingOutcome());
    const AVOutputFormat &format = choice.format;
    auto *job = new FfmpegJob;
    job->setDurationMS(choice.durationMs);
    const bool ringtone = format.suffix.compare(QLatin1String("m4r"), Qt::CaseInsensitive) == 0;
    const QString output = conversion_temp_path(*job, format.suffix);
    auto *filing = new AVEnhancerPostJobAction(
        output, *m_record, ringtone ? QStringLiteral("m4r") : QString(), false, choice.thumbnail);
    QPointer<EnhanceRun> run(this);
    filing->setRefusedHandler([run](const EnhancerFailure &reason) {
        if (run)
            run->setFailureReason(reason);
    });
    job->setPostJobAction(filing);
    set_conversion_arguments(job, source, output, format, choice.cut, choice.fast);
    job->setObjectName(output);
    job->setPostJobFailedAction(new ConvertPostJobFailedAction(output));
    return startExport(job);
}

int EnhanceRun::exportJobId() const
{
    return m_export->jobId();
}

void EnhanceRun::onExportJobStateChanged(int jobId, AbstractJob::JobState state)
{
    m_export->takeReport(jobId, state);
}

bool EnhanceRun::startExport(AbstractJob *job)
{
    if (m_stage == Stage::Finished) {
        qWarning().noquote() << "[enhancer] the work of" << m_input.fileName
                             << "has finished; no second export";
        delete job;
        return false;
    }
    m_export->clear();
    m_failure = Failure::None;
    m_failureReason = EnhancerFailure();
    if (m_streamingRun) {
        // Read while the run writes it, up to its declared end.
        if (auto *ffmpeg = qobject_cast<FfmpegJob *>(job)) {
            ffmpeg->setArguments(
                read_while_written(ffmpeg->getArguments(), m_streamingWav, m_streamingBytes));
            if (!ffmpeg->getSecondStageArguments().isEmpty())
                ffmpeg->setSecondStageArguments(read_while_written(
                    ffmpeg->getSecondStageArguments(), m_streamingWav, m_streamingBytes));
        }
    }
    // Its reports move the work on (Exporting as soon as it waits).
    m_export->start(job);
    tellJobState();
    return true;
}

EnhancerFailure EnhanceRun::exportFailure() const
{
    const AbstractJob *job = m_export->job();
    if (!job || job->failure() == AbstractJob::FilingFailure)
        return {};
    ToolEnd end;
    end.started = job->failure() != AbstractJob::StartFailure;
    end.exitStatus = job->exitStatus();
    end.exitCode = job->exitCode();
    end.messages = job->log();
    return tool_failure(end, QString(), QFileInfo(job->objectName()).absolutePath());
}

void EnhanceRun::onExportJobState(AbstractJob::JobState state)
{
    switch (state) {
    case AbstractJob::Waiting:
    case AbstractJob::Running:
        setStage(Stage::Exporting);
        tellJobState();
        break;
    case AbstractJob::Finished:
        m_exportStem.clear();
        m_streamingRun = 0;
        setStage(Stage::Finished);
        dropRunsWithoutDuty();
        sweepStems();
        break;
    case AbstractJob::Failed:
        m_exportStem.clear();
        m_streamingRun = 0;
        // A result the check refused has said why already, unless the export could not write
        // it all (ffmpeg may still end well); a result not filed says so through its outcome.
        if (!m_failureReason.isKnown())
            m_failureReason = exportFailure();
        else if (m_export->job() && tool_ran_out_of_space(m_export->job()->log()))
            m_failureReason =
                EnhancerFailure::noSpace(QFileInfo(m_export->job()->objectName()).absolutePath());
        fail(Failure::Export);
        dropRunsWithoutDuty();
        sweepStems();
        break;
    case AbstractJob::Stopped:
        // Stopped from outside, as at quit.
        if (m_stage == Stage::Exporting)
            setStage(Stage::Idle);
        tellJobState();
        break;
    default:
        break;
    }
}

void EnhanceRun::dropRun(const Run &run)
{
    if (DenoiseUnit *unit = run.unit) {
        disconnect(unit, nullptr, this, nullptr);
        // The thread removes what it wrote and deletes itself.
        unit->stop();
        unit->deleteLater();
    }
}

void EnhanceRun::dropRunsWithoutDuty()
{
    for (auto it = m_runs.begin(); it != m_runs.end();) {
        const bool commitDuty =
            it->forExport && (it.key() == m_latestExportRun || it.key() == m_streamingRun);
        if (commitDuty || it->stem == stem(it->mode)) {
            ++it;
            continue;
        }
        qDebug().noquote() << "[enhancer] cancelling a replaced run" << it->stem;
        dropRun(*it);
        const auto step = m_loudness.find(it->stem);
        if (step != m_loudness.end() && step->runId == it.key()) {
            dropStep(*step);
            m_loudness.erase(step);
        }
        it = m_runs.erase(it);
    }
    // Display steps of a result that is no longer shown.
    for (auto it = m_loudness.begin(); it != m_loudness.end();) {
        if (it->runId || it.key() == m_musicStem || it.key() == m_voiceStem) {
            ++it;
            continue;
        }
        dropStep(*it);
        it = m_loudness.erase(it);
    }
}

void EnhanceRun::dropStep(const LoudnessStep &step)
{
    if (LoudnessUnit *unit = step.unit) {
        disconnect(unit, nullptr, this, nullptr);
        // Ends its ffmpeg and removes the output it had begun.
        unit->stop();
        unit->deleteLater();
    }
}

void EnhanceRun::sweepStems()
{
    QSet<QString> needed {m_musicStem, m_voiceStem, m_exportStem};
    for (const Run &run : qAsConst(m_runs))
        needed.insert(run.stem);
    for (auto it = m_loudness.cbegin(); it != m_loudness.cend(); ++it)
        needed.insert(it.key());
    for (auto it = m_stems.begin(); it != m_stems.end();) {
        if (needed.contains(*it)) {
            ++it;
            continue;
        }
        remove_stem_files(*it);
        it = m_stems.erase(it);
    }
}

void EnhanceRun::endEverything()
{
    for (const Run &run : qAsConst(m_runs)) {
        // A run that never began wrote nothing.
        if (run.unit && run.unit->state() == EnhancerUnit::State::Waiting)
            m_stems.remove(run.stem);
        dropRun(run);
    }
    m_runs.clear();
    for (const LoudnessStep &step : qAsConst(m_loudness))
        dropStep(step);
    m_loudness.clear();
    m_streamingRun = 0;
    m_export->clear();
    m_exportStem.clear();
    for (const QString &known : qAsConst(m_stems))
        remove_stem_files(known);
    m_stems.clear();
}

void EnhanceRun::cancel()
{
    // Shown stopped first, then back to the start.
    const bool shown = isWorking() || jobState() != AbstractJob::New;
    endEverything();
    if (shown) {
        m_export->stop();
        setStage(Stage::Idle);
        tellJobState();
    }
    m_export->clear();
    m_musicStem.clear();
    m_voiceStem.clear();
    m_failedStems.clear();
    m_interactive = false;
    m_latestExportRun = 0;
    m_failure = Failure::None;
    m_failureReason = EnhancerFailure();
    reloadStoredSetting();
    setStage(Stage::Idle);
    tellJobState();
}
