#include "media/ffmpeg_job.h"

#include "common/external_program.h"
#include "common/utils_format.h"

#include <QDebug>
#include <QRegularExpression>
#include <QTimer>
#include <QUuid>

FfmpegJob::FfmpegJob()
    : AbstractJob("ffmpegjob")
    , m_pendingName(".pending_" + QUuid::createUuid().toString(QUuid::WithoutBraces))
    , m_fakeProgressTimer(new QTimer(this))
{
    m_fakeProgressTimer->setInterval(1000);
    connect(m_fakeProgressTimer, &QTimer::timeout, this, &FfmpegJob::onFakeProgressTick);
}

FfmpegJob::~FfmpegJob()
{
    m_fakeProgressTimer->stop();
    disconnect();
    endProcess();
    removePendingOutput();
}

void FfmpegJob::setDurationMS(qint64 ms)
{
    m_durationMs = ms;
    m_durationSet = true;
    appendToLog(QString("duration set to: %1 ms\n").arg(ms));
}

void FfmpegJob::setFakeProgress()
{
    m_fakeProgress = true;
}

namespace {

// ffmpeg ends with status 0 when its output could not be written out (a full disk): these lines
// are the only sign. Progress lines may run into them, hence no anchor at the start.
bool reports_write_failure(const QString &line)
{
    static const QRegularExpression failure(QStringLiteral(
        "(Error writing trailer of |Error closing file |av_interleaved_write_frame\\(\\): )"));
    const QString trimmed = line.trimmed();
    if (trimmed.startsWith(QLatin1String("Input #"))
        || trimmed.startsWith(QLatin1String("Output #")))
        return false;
    return failure.match(trimmed).hasMatch();
}

} // namespace

void FfmpegJob::start()
{
    AbstractJob::start();
    m_writeFailure.clear();
    if (m_fakeProgress)
        m_fakeProgressTimer->start();
    if (!m_durationSet)
        m_durationMs = 0;

    const QString ffmpeg = find_external_program("ffmpeg");
    setReadChannel(QProcess::StandardError);
    const QStringList &args = m_inSecondStage ? m_secondStageArguments : m_arguments;
    const QString commandLine = ffmpeg + " " + args.join(" ");
    qDebug().noquote() << commandLine;
    appendToLog(commandLine + "\n");
    startNiced(ffmpeg, args, "ffmpeg");
}

void FfmpegJob::onReadyRead()
{
    for (;;) {
        const QByteArray data = readLine();
        if (data.isEmpty())
            break;
        const QString line = QString::fromUtf8(data);
        appendToLog(line);
        qDebug().noquote() << line.trimmed();
        if (m_writeFailure.isEmpty() && reports_write_failure(line))
            m_writeFailure = line.trimmed();
        if (!m_fakeProgress && (m_secondStageArguments.isEmpty() || m_inSecondStage))
            parseLine(line);
    }
}

void FfmpegJob::parseLine(const QString &line)
{
    if (!m_durationSet) {
        const QStringList parts = line.split("Duration: ");
        if (parts.size() >= 2) {
            const QStringList value = parts.at(1).split(", start:");
            if (value.size() >= 2) {
                m_durationMs += hhmmss_to_miniseconds(value.at(0));
                emit progressUpdated(0.0);
            }
        }
    }

    const QStringList parts = line.split("time=");
    if (parts.size() < 2)
        return;
    const int t = int(hhmmss_to_miniseconds(parts.at(1).split(" bitrate=").at(0)));
    if (m_durationMs <= 0)
        return;
    const double percent = double(t) / double(m_durationMs) * 100.0;
    if (percent <= 100.0 && percent * 100.0 != m_lastProgress * 100.0) {
        emit progressUpdated(percent);
        m_lastProgress = percent;
    }
}

void FfmpegJob::onFakeProgressTick()
{
    stepFakeProgress(m_lastProgress);
}

void FfmpegJob::onFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    m_fakeProgressTimer->stop();
    if (isOpen())
        onReadyRead();
    if (exitStatus == QProcess::NormalExit && exitCode == 0 && !m_writeFailure.isEmpty()
        && getJobState() != Stopped) {
        qWarning().noquote() << "[job] ffmpeg ended with 0 but could not write its output:"
                             << m_writeFailure;
        appendToLog(QString("Output not written: %1\n").arg(m_writeFailure));
        exitCode = 1;
    }
    if (!m_secondStageArguments.isEmpty() && exitCode != 0 && !m_inSecondStage) {
        if (getJobState() != Stopped) {
            m_inSecondStage = true;
            start();
        }
        return;
    }
    AbstractJob::onFinished(exitCode, exitStatus);
    m_inSecondStage = false;
}

void FfmpegJob::onErrorOccurred(QProcess::ProcessError error)
{
    if (error == QProcess::FailedToStart) {
        m_fakeProgressTimer->stop();
        m_inSecondStage = false;
    }
    AbstractJob::onErrorOccurred(error);
}
