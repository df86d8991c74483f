#pragma once

#include "media/abstract_job.h"

#include <QStringList>

class QTimer;

// Runs the application folder's ffmpeg under "nice" "-n" "3" with a built argument list, turns
// its standard error into progress, and can run a fallback argument list once when the first run
// fails; a run that reports its output unwritten (a full disk) fails even when ffmpeg exits 0.
// Callers store the temporary output path (temporary folder + getTempFileName() + "." +
// suffix) as objectName; that file is deleted with the job unless a success action moved it.
class FfmpegJob : public AbstractJob
{
    Q_OBJECT
public:
    FfmpegJob();
    ~FfmpegJob() override;

    // ".pending_" and a UUID without braces (45 characters).
    QString getTempFileName() const { return m_pendingName; }

    void setArguments(const QStringList &arguments) { m_arguments = arguments; }
    void setSecondStageArguments(const QStringList &arguments)
    {
        m_secondStageArguments = arguments;
    }
    QStringList getArguments() const { return m_arguments; }
    QStringList getSecondStageArguments() const { return m_secondStageArguments; }
    bool isInSecondStage() const { return m_inSecondStage; }

    // Fixes the total duration (ffmpeg's "Duration: " lines are then ignored) and logs
    // "duration set to: %1 ms".
    void setDurationMS(qint64 ms);
    qint64 durationMS() const { return m_durationMs; }
    // Progress by one point a second up to 99 instead of parsing, for every later run.
    void setFakeProgress();

public slots:
    void start() override;
    void onFinished(int exitCode, QProcess::ExitStatus exitStatus = QProcess::NormalExit) override;
    void onReadyRead() override;
    void onErrorOccurred(QProcess::ProcessError error) override;

private:
    void onFakeProgressTick();
    void parseLine(const QString &line);

    QString m_pendingName;
    QStringList m_arguments;
    QStringList m_secondStageArguments;
    bool m_inSecondStage = false;
    qint64 m_durationMs = 0;
    bool m_durationSet = false;
    QTimer *m_fakeProgressTimer;
    bool m_fakeProgress = false;
    double m_lastProgress = 0.0;
    // ffmpeg's first line saying the output could not be written, for the current run.
    QString m_writeFailure;
};
