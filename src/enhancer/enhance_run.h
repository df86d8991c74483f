#pragma once

#include "common/av_output_format.h"
#include "enhancer/enhancer_failure.h"
#include "enhancer/enhancer_mode.h"
#include "media/abstract_job.h"
#include "media/av_cut_info.h"

#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QSet>
#include <QString>

class DenoiseUnit;
class ExportUnit;
class LoudnessUnit;
class MediaRowRecord;

// What the export of a result is made of, as the row's controls chose it.
struct EnhancerExportChoice
{
    // The output format with the row's audio choice.
    AVOutputFormat format;
    AVCutInfo cut;
    // A stream-copy first stage (ultrafast conversion, where the record allows it).
    bool fast = false;
    // The base of the progress percentage.
    qint64 durationMs = 0;
    // The row's picture, for the history record.
    QPixmap thumbnail;
};

// The work of one enhancer row, outside the widgets that show it: denoise runs (decode, denoise,
// stereo WAV) in Music or Voice mode, the loudness step with Auto Volume, the latest result of
// each mode, and the export of a result by an export job of the job queue. The row and its
// settings dialog observe it; the dialog may be made, closed and made again while the work goes
// on. GUI thread only.
//
// Denoise runs and loudness steps are units of the enhancer's scheduler (EnhancerScheduler), which
// bounds how many run at once over every row: a run started here may first wait its turn (the row
// shows it as waiting). A run for display counts as the preview of an open dialog and goes first.
// A unit that was stopped reports nothing: no late report of a cancelled or replaced run changes
// anything.
//
// An export run whose WAV is written as it is denoised (Music mode without Auto Volume) commits
// it as soon as the WAV's header is there: the export job then reads the WAV as it grows, up to
// its declared end, so the encoder works beside the frame loop. Should the run fail afterwards,
// the export goes with it.
//
// Each denoise run writes the files of a fresh stem (temporary folder + ".music_"/".voice_" +
// UUID + ".pcm"): stem + ".out.wav", and with Auto Volume stem + "_loudnor.wav". A run remembers
// its own mode, stem, purpose and Auto Volume choice: a display run counts while it is the latest
// run of its mode; an export run commits its own result (sCommitConverter) unless a newer export
// was started. Runs that count for nothing any more are cancelled, and the files of a stem go as
// soon as no run, step, mode or export needs them; all of them go with cancel() and with the
// object.
//
// The row's work (stage) is the export chain: Denoising and Levelling for an export run, then
// Exporting while the export job built from the committed result (startExport) waits or runs,
// then Finished or Failed. The export job is a job of the job queue, built here from the row's
// choices and filed for the bound record; the run follows it as the chain's last stage. Display
// runs are not the row's work. While the row works, the job queue counts it as incomplete
// (JobManager::holdWork), and its cleanup at quit cancels it.
//
// The row shows one state, jobState(): New before the export job (also while the export run
// denoises and levels, which the row shows as waiting), the export job's state while it waits or
// runs, Finished or Failed at the end of the chain, Stopped once the export job was stopped from
// outside (a cancel passes through it on the way back to New).
class EnhanceRun : public QObject
{
    Q_OBJECT

public:
    enum Mode { Music = 0, Voice = 1 };
    enum class Stage { Idle, Denoising, Levelling, Exporting, Finished, Failed };
    Q_ENUM(Stage)
    // The step of the export chain that failed.
    enum class Failure { None, Denoise, Loudness, Export };
    Q_ENUM(Failure)

    explicit EnhanceRun(const EnhancerInput &input = EnhancerInput(), QObject *parent = nullptr);
    // Ends every stage at once (see cancel) without a report.
    ~EnhanceRun() override;

    // The file that later runs decode and its length.
    void setInput(const EnhancerInput &input) { m_input = input; }
    EnhancerInput input() const { return m_input; }
    // The record an export job files its output for (not owned; null: none). It must outlive the
    // export job, or be unbound first.
    void setRecord(MediaRowRecord *record) { m_record = record; }

    // The selection: mode, Auto Volume and "Apply to entire list". Mode and Auto Volume come from
    // the stored enhancer setting until they are set.
    int mode() const;
    void setMode(int mode);
    bool autoVolume() const;
    void setAutoVolume(bool on);
    bool applyToAll() const { return m_applyToAll; }
    void setApplyToAll(bool on) { m_applyToAll = on; }
    // Mode and Auto Volume are read again from the stored setting; "Apply to entire list" is off.
    void reloadStoredSetting();
    // The stored setting as the caller has just read it: a run that would read it next takes
    // these values instead (a list of rows reads it once, not once a row).
    void offerStoredSetting(bool music, bool autoVolume);

    // Stem of the latest run of `mode`, empty before the first.
    QString stem(int mode) const;
    // The enhanced WAV and the loudness-levelled WAV of the selected mode's latest stem.
    void loudnorInAndOutPath(QString &in, QString &out) const;
    // A run of that stem was started and has not failed.
    bool hasResult(const QString &stem) const;
    // The denoise run (or its loudness step) of that stem is still going.
    bool runPending(const QString &stem) const;
    // A loudness step of that stem is going.
    bool levelling(const QString &stem) const { return m_loudness.contains(stem); }
    // Runs whose outcome (or loudness step) is still awaited.
    int runsUnderWay() const { return m_runs.size(); }
    // The latest run was started for display.
    bool latestRunInteractive() const { return m_interactive; }

    // One denoise run in the selected mode, for display (`interactive`) or for export; returns its
    // stem. An export run makes the row work; it replaces an earlier export.
    QString startEnhancer(bool interactive);
    // The report of the latest run's worker (1: its WAV is ready), handled as the report from its
    // thread is, which then counts no more. Nothing once that run has ended.
    void onSpeedxpState(int state);
    // The latest run's WAV is ready without a loudness step of its own: shown and, for an export
    // run, committed; its worker counts no more. Nothing once that run has ended.
    void onDisplayOrSaveFile();
    // A loudness step for display on the selected mode's latest result, unless one is going or
    // the run of that stem still is.
    void startLoudness();
    // Export (the dialog's button): the selected mode's finished result is committed; without one,
    // that mode runs for export. Nothing once the work has finished.
    void exportSelected();

    // Builds the export job of `source` (the committed result) from the row's choices: its
    // output in the temporary folder, filed for the bound record, which names `source` as what
    // its export reads; then queues and follows it (below). Refused (false) once the work has
    // finished, or without a record.
    bool startExport(const QString &source, const EnhancerExportChoice &choice);
    // Takes an export job (ownership goes to the job queue): the previous export job goes, this
    // one is queued and followed. Refused (the job deleted, false) once the work has finished.
    bool startExport(AbstractJob *job);
    int exportJobId() const;
    // A report of the job queue about job `jobId`: taken when it is the export job's (-1 before
    // the first) and tells a new state.
    void onExportJobStateChanged(int jobId, AbstractJob::JobState state);

    // Stops every stage at once: the denoise runs (their decoding job stopped, their thread
    // cancelled), the loudness steps (their ffmpeg ended) and the export job (removed from the
    // queue); every result is forgotten and its files removed. The selection is read again from
    // the stored setting. Back to Idle.
    void cancel();

    Stage stage() const { return m_stage; }
    // The state the row shows (see above).
    AbstractJob::JobState jobState() const;
    // From the start of an export run until its export job has ended.
    bool isWorking() const;
    Failure failure() const { return m_failure; }
    // Why the work failed, in the user's words, as far as a step said so (empty otherwise): the
    // whole text, and the short line for the row.
    QString failureReason() const { return m_failureReason.detail; }
    QString failureLine() const { return m_failureReason.line; }
    void setFailureReason(const EnhancerFailure &reason) { m_failureReason = reason; }

signals:
    // Export this file: the enhanced WAV, or the loudness-levelled WAV with Auto Volume.
    void sCommitConverter(QString path);
    // A commit with "Apply to entire list": the stored setting has just been written.
    void sUpdateAllSetting();
    // A run ended: false when its denoise run or loudness step failed, true when its loudness step
    // succeeded.
    void sEnhancerFinish(bool suc);
    // The latest run of `mode` (stem `stem`) ended: its WAV is ready (`ok`) or it failed. With
    // Auto Volume a ready run goes on to its loudness step, reported by sLoudnessEnded.
    void sRunEnded(int mode, QString stem, bool ok);
    // The loudness step of `stem` ended.
    void sLoudnessEnded(QString stem, bool ok);
    void sStageChanged(EnhanceRun::Stage stage);
    // jobState() or the export job changed; emitted before the sStageChanged of the same change.
    void sJobStateChanged(AbstractJob::JobState state);

private:
    struct Run
    {
        int mode = Voice;
        QString stem;
        bool forExport = false;
        bool autoVolume = false;
        QPointer<DenoiseUnit> unit;
    };
    struct LoudnessStep
    {
        QPointer<LoudnessUnit> unit;
        int runId = 0; // 0: a step for display
    };

    void readSettingOnce() const;
    QString newStem(int mode) const;
    void setStage(Stage stage);
    // Emits sJobStateChanged when jobState() or the export job is not the one last told.
    void tellJobState();
    void fail(Failure failure);
    // True while the latest run is awaited: its worker is then cancelled and no longer heard.
    bool takeLatestReport();
    // The outcome of run `runId`: 1 when its WAV is ready, anything else when it failed.
    void onSpeedxpState(int runId, int state);
    // A ready run without its own loudness step: shown (sRunEnded) and, for export, committed.
    void onDisplayOrSaveFile(int runId, const Run &run);
    // The export run `runId` writes its WAV as it denoises: committed now (see above).
    void onWavStarted(int runId, qint64 bytes);
    void startLoudnessStep(const QString &stem, int runId);
    void onLoudnessFinished(const QString &stem, bool ok);
    void commit(const QString &stem, const QString &path, int mode, bool autoVolume);
    void onExportJobState(AbstractJob::JobState state);
    // Why the export job failed, when its end tells (the result check says so itself).
    EnhancerFailure exportFailure() const;
    // An export run that no longer commits, a display run that is no longer the latest of its
    // mode: cancelled and forgotten.
    void dropRunsWithoutDuty();
    void dropRun(const Run &run);
    void dropStep(const LoudnessStep &step);
    // Removes the files of every stem that nothing needs any more.
    void sweepStems();
    void endEverything();

    EnhancerInput m_input;
    MediaRowRecord *m_record = nullptr;
    mutable bool m_settingRead = false;
    mutable int m_mode = Voice;
    mutable bool m_autoVolume = false;
    bool m_applyToAll = false;

    QString m_musicStem;
    QString m_voiceStem;
    bool m_interactive = false;
    QHash<int, Run> m_runs;
    int m_nextRunId = 1;
    int m_latestExportRun = 0;
    QSet<QString> m_failedStems;
    QHash<QString, LoudnessStep> m_loudness;
    // Every stem whose files may still exist.
    QSet<QString> m_stems;

    // The export run whose WAV the export job reads while it is written, and that WAV's length.
    int m_streamingRun = 0;
    QString m_streamingWav;
    qint64 m_streamingBytes = 0;

    Stage m_stage = Stage::Idle;
    Failure m_failure = Failure::None;
    EnhancerFailure m_failureReason;
    // The last stage: the export job, once there is one.
    ExportUnit *const m_export;
    // What sJobStateChanged last told, and of which export job.
    AbstractJob::JobState m_toldState = AbstractJob::New;
    int m_toldJobId = -1;
    // The stem whose result the export job reads.
    QString m_exportStem;
};
