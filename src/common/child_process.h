#pragma once

#include <QByteArray>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

class QSocketNotifier;
class QTimer;

// A child process started without copying this program's memory: the child shares it until it
// execs (the vfork way), so a start costs the same in a small program and in one of 1 GB, where
// QProcess (which forks) takes longer the more memory the program holds. Linux only.
//
// Standard input reads /dev/null; standard output and standard error are captured apart (or
// together, or the error discarded). Program and arguments go to the child through
// QFile::encodeName, byte for byte. Use it on one thread, the one it was made on: finished() and
// the read signals come from that thread's event loop, or from waitForFinished() on a thread
// that has none.
//
//   ChildProcess probe;
//   if (probe.start(program, {"-i", file}) && probe.waitForFinished(3000))
//       parse(probe.readAllStandardOutput());
class ChildProcess : public QObject
{
    Q_OBJECT

public:
    enum ErrorChannel { CaptureErrors, MergeErrors, DiscardErrors };

    explicit ChildProcess(QObject *parent = nullptr);
    // A child still running is killed and waited for, at most about a second; one that outlives
    // that is logged and left.
    ~ChildProcess() override;

    // These apply to the next start.
    void setErrorChannel(ErrorChannel channel) { m_errorChannel = channel; }
    void setWorkingDirectory(const QString &dir) { m_workingDirectory = dir; }
    // The child runs that much nicer than this program (0: as nice as this program).
    void setNiceness(int increment) { m_niceness = increment; }

    // Starts `program` (a bare name is looked up on the search path). True once the child runs
    // the program; otherwise false, error() FailedToStart and errorOccurred() emitted. Output
    // and exit status of an earlier run are dropped.
    bool start(const QString &program, const QStringList &arguments);
    QProcess::ProcessState state() const
    {
        return m_pid > 0 ? QProcess::Running : QProcess::NotRunning;
    }
    qint64 processId() const { return m_pid; }

    // Reads the output while it waits; true once the child has ended (finished() emitted), false
    // on time-out or when nothing runs. -1 waits without limit.
    bool waitForFinished(int msecs = 30000);

    QByteArray readAllStandardOutput();
    QByteArray readAllStandardError();

    void terminate();
    void kill();

    int exitCode() const { return m_exitCode; }
    QProcess::ExitStatus exitStatus() const { return m_exitStatus; }
    QProcess::ProcessError error() const { return m_error; }
    QString errorString() const { return m_errorString; }

signals:
    void readyReadStandardOutput();
    void readyReadStandardError();
    void finished(int exitCode, QProcess::ExitStatus exitStatus);
    void errorOccurred(QProcess::ProcessError error);

protected:
    // Runs in the child after its standard channels are set and before it execs the program:
    // the place for settings of the child's own (prctl and the like). The child shares this
    // program's memory here, so only async-signal-safe calls, and nothing written to memory.
    virtual void setupChildProcess() { }

private:
    struct Pipe
    {
        int fd = -1;
        QSocketNotifier *notifier = nullptr;
    };

    static int runChild(void *arg);

    void failToStart(const QString &reason);
    void watch();
    // Reads what the pipe holds; at its end the pipe is closed. True when bytes came.
    bool readPipe(Pipe &pipe, QByteArray &buffer);
    void readAvailable();
    // The child has ended: reaps it, reads the rest and reports.
    void reap();
    void closePipe(Pipe &pipe);
    void closeAll();

    ErrorChannel m_errorChannel = CaptureErrors;
    QString m_workingDirectory;
    int m_niceness = 0;
    qint64 m_pid = 0;
    int m_pidFd = -1;
    QSocketNotifier *m_exitNotifier = nullptr;
    QTimer *m_exitPoll = nullptr;
    Pipe m_out;
    Pipe m_err;
    QByteArray m_outBuffer;
    QByteArray m_errBuffer;
    int m_exitCode = 0;
    QProcess::ExitStatus m_exitStatus = QProcess::NormalExit;
    QProcess::ProcessError m_error = QProcess::UnknownError;
    QString m_errorString;
};
