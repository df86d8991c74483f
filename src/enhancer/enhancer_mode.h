#pragma once

#include "enhancer/enhancer_failure.h"
#include "media/abstract_job.h"

#include <QAtomicInt>
#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>

class FfmpegJob;
class MediaRowRecord;

// What a denoise run copies from its list row: the file to decode, its length and its channels.
struct EnhancerInput
{
    QString fileName;
    qint64 durationSeconds = 0;
    // As probed; 0 when unknown.
    int channels = 0;
    // The probe found a sound stream (true when unknown).
    bool hasAudio = true;
    // The file's size when it was added; -1 when unknown.
    qint64 size = -1;
};

// The row's file, duration and channels, as a denoise run copies them.
EnhancerInput enhancer_input(const MediaRowRecord &row);

// The raw PCM of a denoise run (signed 16-bit little-endian, channels interleaved) and the
// channels of the WAV made from it. A mono PCM may become a two-channel WAV, both channels alike.
struct PcmFormat
{
    int sampleRate = 48000;
    int channels = 1;
    int wavChannels = 2;
};

// The file work of one denoise run: the PCM job that decodes the row's file to raw 16-bit PCM,
// the paths of the run's files, and the conversion of the denoised PCM back to a WAV.
//
// Lives on the GUI thread, which owns the PCM job: the job is created, prepared, queued and
// followed there. The worker thread of the run only asks for the job (toPcm), reads the paths,
// runs toWav and removes the PCM files.
class EnhancerMode : public QObject
{
    Q_OBJECT
public:
    // The WAV conversion may take this long for a file of no length; every second of sound adds
    // a second (a conversion runs many times faster than real time).
    static constexpr int WavBaseTimeLimitMs = 30000;

    // GUI thread. Registers a new PCM job in state New with JobManager and names the run's files.
    EnhancerMode(const QString &wavPath, const EnhancerInput &input, QObject *parent = nullptr);
    // GUI thread. Copies the row's file name and duration (the row may be removed afterwards).
    EnhancerMode(const QString &wavPath, const MediaRowRecord &row, QObject *parent = nullptr);
    // GUI thread: removes and deletes the PCM job (with it the decoded PCM).
    ~EnhancerMode() override;

    // Any thread: the PCM job is prepared (duration, name, actions, arguments) and marked waiting
    // on the GUI thread, then a scheduling pass is requested.
    void toPcm(const PcmFormat &format);
    // Any thread: the PCM job, when it has not ended, is stopped on the GUI thread.
    void stopPcmJob();
    // Worker thread: converts the denoised PCM to the WAV file; 1 when ffmpeg ended normally with
    // code 0 within the time limit and the WAV exists, else 0 (and a WAV the failed conversion
    // began is removed). When `cancel` becomes true the conversion is killed and the result is 0.
    int toWav(const std::atomic_bool *cancel = nullptr);
    // Why the PCM job failed, or why its output is no good although it finished (the disk was
    // full); unknown otherwise. Set on the GUI thread before the job's end is told.
    EnhancerFailure pcmFailure() const { return m_pcmFailure; }
    // Worker thread, after toWav() gave 0: why, as far as ffmpeg said.
    EnhancerFailure wavFailure() const { return m_wavFailure; }
    // Any thread: removes the decoded and the denoised PCM (nothing reads them once the WAV is
    // made or the run failed).
    void removePcmFiles() const;

    QString getSourceFile() const { return m_sourceFile; }
    QString getDestFile() const { return m_destFile; }
    QString getWavFile() const { return m_wavPath; }
    QString inputFile() const { return m_inputFile; }
    int getJobId() const { return m_jobId; }
    AbstractJob::JobState getJobState() const
    {
        return AbstractJob::JobState(m_jobState.loadAcquire());
    }
    int sampleRate() const { return m_format.sampleRate; }

    // The arguments of the WAV conversion.
    QStringList wavArguments() const;
    // Time limit of the WAV conversion for a sound of that length.
    static int wavTimeLimitMs(qint64 durationMs, int baseMs = WavBaseTimeLimitMs);
    // GUI thread, before the run: the limit for a sound of no length (tests shorten it).
    void setWavBaseTimeLimitMs(int ms) { m_wavBaseTimeLimitMs = ms; }

public slots:
    // GUI thread: follows the PCM job's state (other ids and repeated states are ignored).
    void onJobStateChanged(int jobId, AbstractJob::JobState jobState);

signals:
    void sChangeState(AbstractJob::JobState jobState);

private:
    void queuePcmJob(const PcmFormat &format);
    // The PCM job went away without ending: the waiting worker is released as if it had stopped.
    void releaseJob();

    // Why the finished or failed PCM job is no good (GUI thread, before the end is told).
    void notePcmFailure(AbstractJob::JobState state);

    const QString m_wavPath;
    const QString m_inputFile;
    const qint64 m_durationSeconds;
    const bool m_inputHasAudio;
    const qint64 m_inputSize;
    EnhancerFailure m_pcmFailure;
    EnhancerFailure m_wavFailure;
    QString m_sourceFile;
    QString m_destFile;
    QPointer<FfmpegJob> m_job;
    int m_jobId = -1;
    QAtomicInt m_jobState {AbstractJob::New};
    PcmFormat m_format;
    int m_wavBaseTimeLimitMs = WavBaseTimeLimitMs;
};
