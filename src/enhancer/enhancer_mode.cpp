#include "enhancer/enhancer_mode.h"

#include "base/storage_path.h"
#include "common/child_process.h"
#include "common/external_program.h"
#include "enhancer/av_pcm_post_job_action.h"
#include "media/ffmpeg_command.h"
#include "media/ffmpeg_job.h"
#include "media/job_manager.h"
#include "media/media_row_record.h"
#include "media/post_job_action.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <limits>

namespace {
// How often a running WAV conversion looks whether the run was cancelled.
constexpr int kCancelPollMs = 50;
} // namespace

EnhancerInput enhancer_input(const MediaRowRecord &row)
{
    const FFProbe::MediaInfo info = row.getMediaInfo();
    return {row.getFileName(), row.getDurationSeconds(), info.audio.channels, info.audio.hasAudio,
            info.meta.size > 0 ? info.meta.size : -1};
}

EnhancerMode::EnhancerMode(const QString &wavPath, const EnhancerInput &input, QObject *parent)
    : QObject(parent)
    , m_wavPath(wavPath)
    , m_inputFile(input.fileName)
    , m_durationSeconds(input.durationSeconds)
    , m_inputHasAudio(input.hasAudio)
    , m_inputSize(input.size)
{
    JobManager *manager = JobManager::instance();
    connect(manager, &JobManager::jobStateChanged, this, &EnhancerMode::onJobStateChanged);

    auto *job = new FfmpegJob;
    m_job = job;
    m_jobId = job->getJobId();
    m_sourceFile = QFileInfo(StoragePath::defaultTempPath() + job->getTempFileName() + ".pcm")
                       .absoluteFilePath();
    m_destFile = m_sourceFile + ".out.pcm";
    // Deleted without ending (the queue cleared at quit): nobody may wait for it any longer.
    connect(job, &QObject::destroyed, this, &EnhancerMode::releaseJob);
    manager->addJob(job);
}

EnhancerMode::EnhancerMode(const QString &wavPath, const MediaRowRecord &row, QObject *parent)
    : EnhancerMode(wavPath, enhancer_input(row), parent)
{
}

EnhancerMode::~EnhancerMode()
{
    disconnect(JobManager::instance(), nullptr, this, nullptr);
    if (m_job) {
        disconnect(m_job, nullptr, this, nullptr);
        JobManager::instance()->removeAndDeleteJob(m_jobId);
    }
}

void EnhancerMode::toPcm(const PcmFormat &format)
{
    m_format = format;
    // The job belongs to the GUI thread: everything about it happens there.
    QMetaObject::invokeMethod(
        this, [this, format] { queuePcmJob(format); }, Qt::AutoConnection);
}

void EnhancerMode::stopPcmJob()
{
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_job && m_job->getJobState() != AbstractJob::Finished
                && m_job->getJobState() != AbstractJob::Failed
                && m_job->getJobState() != AbstractJob::Stopped)
                JobManager::instance()->stopJob(m_jobId);
        },
        Qt::AutoConnection);
}

void EnhancerMode::removePcmFiles() const
{
    QFile::remove(m_sourceFile);
    QFile::remove(m_destFile);
}

void EnhancerMode::queuePcmJob(const PcmFormat &format)
{
    FfmpegJob *job = m_job;
    if (!job || job->getJobState() != AbstractJob::New) {
        // Removed or stopped before it was queued.
        releaseJob();
        return;
    }
    QJsonObject parameters;
    parameters.insert("sampleRate", QString::number(format.sampleRate));
    parameters.insert("channel", QString::number(format.channels));
    const QString parameterText =
        QString::fromUtf8(QJsonDocument(parameters).toJson(QJsonDocument::Compact));

    job->setDurationMS(m_durationSeconds * 1000);
    job->setObjectName(m_sourceFile);
    job->setPostJobAction(new AVPcmPostJobAction(m_sourceFile, MediaRowRecord(), QString(), false));
    job->setPostJobFailedAction(new ConvertPostJobFailedAction(m_sourceFile));
    job->setArguments(FFmpegCommand::convertAudioToPcm(m_inputFile, m_sourceFile, parameterText));
    job->waitToStart();
    JobManager::instance()->startNewJob();
}

void EnhancerMode::onJobStateChanged(int jobId, AbstractJob::JobState jobState)
{
    if (jobId != m_jobId || int(jobState) == m_jobState.loadAcquire())
        return;
    notePcmFailure(jobState);
    m_jobState.storeRelease(jobState);
    emit sChangeState(jobState);
}

void EnhancerMode::notePcmFailure(AbstractJob::JobState state)
{
    const FfmpegJob *job = m_job;
    if (!job || (state != AbstractJob::Failed && state != AbstractJob::Finished))
        return;
    const QString folder = QFileInfo(m_sourceFile).absolutePath();
    if (state == AbstractJob::Finished) {
        // ffmpeg ends well although it could not write all of the PCM.
        if (tool_ran_out_of_space(job->log()))
            m_pcmFailure = EnhancerFailure::noSpace(folder);
        return;
    }
    ToolEnd end;
    end.started = job->failure() != AbstractJob::StartFailure;
    end.exitStatus = job->exitStatus();
    end.exitCode = job->exitCode();
    end.messages = job->log();
    m_pcmFailure = tool_failure(end, m_inputFile, folder);
    const QFileInfo input(m_inputFile);
    // Replaced by something else (or cut) since it was added: that is why it could not be read.
    if (end.started && end.exitStatus == QProcess::NormalExit && input.isFile() && m_inputSize >= 0
        && input.size() != m_inputSize)
        m_pcmFailure = EnhancerFailure::sourceChanged();
    if (!m_pcmFailure.isKnown() && !m_inputHasAudio)
        m_pcmFailure = EnhancerFailure::noSoundStream();
}

void EnhancerMode::releaseJob()
{
    const int state = m_jobState.loadAcquire();
    if (state == AbstractJob::Finished || state == AbstractJob::Failed
        || state == AbstractJob::Stopped)
        return;
    qWarning().noquote() << "[enhancer] PCM job" << m_jobId << "went away before it ended";
    m_jobState.storeRelease(AbstractJob::Stopped);
    emit sChangeState(AbstractJob::Stopped);
}

QStringList EnhancerMode::wavArguments() const
{
    QStringList args {"-f",  "s16le",
                      "-ar", QString::number(m_format.sampleRate),
                      "-ac", QString::number(m_format.channels),
                      "-i",  m_destFile};
    if (m_format.channels == 1 && m_format.wavChannels == 2)
        args << "-filter:a"
             << "pan=stereo|c0=c0|c1=c0";
    args << m_wavPath;
    return args;
}

int EnhancerMode::wavTimeLimitMs(qint64 durationMs, int baseMs)
{
    const qint64 limit = baseMs + qMax<qint64>(0, durationMs);
    return int(qMin<qint64>(limit, std::numeric_limits<int>::max()));
}

int EnhancerMode::toWav(const std::atomic_bool *cancel)
{
    m_wavFailure = EnhancerFailure();
    int outcome = 0;
    const QFileInfo denoised(m_destFile);
    if (!denoised.exists())
        return outcome;
    const qint64 bytesPerSecond = 2LL * qMax(1, m_format.channels) * qMax(1, m_format.sampleRate);
    const qint64 durationMs = denoised.size() * 1000 / bytesPerSecond;
    const QString folder = QFileInfo(m_wavPath).absolutePath();
    // A WAV left half-written by a failed conversion would later pass for a result.
    const bool wavExisted = QFileInfo::exists(m_wavPath);
    // Started without copying this program (which forking would, holding up every other
    // thread meanwhile); it reads nothing, so should ffmpeg ask to overwrite, it hears "no".
    ChildProcess process;
    ToolEnd end;
    const QString ffmpeg = find_external_program("ffmpeg");
    end.started = !ffmpeg.isEmpty() && process.start(ffmpeg, wavArguments());
    if (!end.started) {
        qDebug().noquote() << "FFmpeg error: " + process.errorString();
        m_wavFailure = EnhancerFailure::toolCannotRun();
        if (!wavExisted)
            QFile::remove(m_wavPath);
        return outcome;
    }
    const auto readErrors = [&process, &end] {
        const QString text = QString::fromUtf8(process.readAllStandardError());
        if (text.isEmpty())
            return;
        end.messages += text;
        qDebug().noquote() << "Error Output: " + text;
    };
    const QDeadlineTimer deadline(wavTimeLimitMs(durationMs, m_wavBaseTimeLimitMs));
    bool finished = false;
    while (!finished) {
        if (cancel && cancel->load()) {
            qDebug().noquote() << "[enhancer] WAV conversion cancelled:" << m_wavPath;
            break;
        }
        if (deadline.hasExpired()) {
            qWarning().noquote() << "[enhancer] WAV conversion took too long:" << m_wavPath;
            break;
        }
        finished = process.waitForFinished(
            int(qBound<qint64>(1, deadline.remainingTime(), kCancelPollMs)));
        readErrors();
    }
    if (finished) {
        end.exitStatus = process.exitStatus();
        end.exitCode = process.exitCode();
        outcome = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0
                  && QFileInfo::exists(m_wavPath) && !tool_ran_out_of_space(end.messages);
        if (!outcome) {
            qWarning().noquote() << "[enhancer] WAV conversion failed with exit code"
                                 << process.exitCode() << "for" << m_wavPath;
            m_wavFailure = tool_ran_out_of_space(end.messages)
                               ? EnhancerFailure::noSpace(folder)
                               : tool_failure(end, QString(), folder);
        }
    } else {
        process.kill();
        process.waitForFinished(5000);
    }
    if (!outcome && !wavExisted)
        QFile::remove(m_wavPath);
    return outcome;
}
