#pragma once

#include "media/filing_outcome.h"
#include "media/tied_process.h"

#include <QAtomicInt>
#include <QElapsedTimer>
#include <QProcess>
#include <QString>

class PostJobAction;

// One run of an external tool as a child process, with its state, progress, log text and two owned
// follow-up actions (one after success, one after a failed or stopped run).
//
// Jobs normally live on the GUI thread and are owned by JobManager. The job id comes from one
// process-wide counter (from 0, taken atomically, also by jobs made on worker threads); the state
// is stored atomically so another thread may read it or mark the job waiting.
class AbstractJob : public TiedProcess
{
    Q_OBJECT
public:
    enum JobState { New = 0, Waiting = 1, Running = 2, Finished = 3, Failed = 4, Stopped = 5 };
    Q_ENUM(JobState)
    // Why the last run failed: its program could not start, ended with an error, or its output
    // could not be filed by the success action.
    enum Failure { NoFailure, StartFailure, ToolFailure, FilingFailure };

    // appendToLog() stops adding once the log holds this many characters.
    static constexpr int MaxLogLength = 100 * 1024 * 1024;

    // `name` becomes the objectName (callers later store the temporary output path there).
    explicit AbstractJob(const QString &name);
    ~AbstractJob() override;

    // Marks the job waiting: the queue's next scheduling pass may start it.
    void waitToStart();
    // Stores the state; emits jobStateChanged only when it differs from the stored one.
    void setJobState(JobState state);
    JobState getJobState() const;
    int getJobId() const { return m_jobId; }
    // NoFailure unless the last run ended as Failed.
    Failure failure() const { return m_failure; }
    // What the success action made of the last run's output (its PostJobAction::outcome), part of
    // the job's finish report: set, and told by sFilingReported, before the job reports Finished
    // (or Failed, for an output that could not be filed), and again when it changes later. None
    // while a run goes on and for a run whose success action did not report.
    FilingOutcome filingOutcome() const { return m_filingOutcome; }

    QString log() const { return m_log; }
    void appendToLog(const QString &text);
    // The run timer, restarted by start().
    QElapsedTimer time() const { return m_timer; }

    // The job takes ownership; the action held before is deleted (unless it is the same one);
    // null clears. Both are deleted, without running, with the job.
    // Replacing a success action that is still working abandons it.
    void setPostJobAction(PostJobAction *action);
    void setPostJobFailedAction(PostJobAction *action);
    PostJobAction *postJobAction() const { return m_postJobAction; }
    PostJobAction *postJobFailedAction() const { return m_postJobFailedAction; }

    // Sets a mark that nothing reads.
    void processSetHighPriorityClass() { m_highPriority = true; }
    bool isHighPriorityClass() const { return m_highPriority; }

    // The absolute path of "nice", looked up once on the search path (empty when missing).
    static QString niceProgram();

public slots:
    // State Running, run timer restarted, progress 0. Subclasses start their process around it.
    virtual void start();
    // Closes the input, terminates and kills the process, then state Stopped; no waiting.
    virtual void stop();
    // The ending step: success (post-job action, "Completed successfully in %1", progress 100,
    // Finished), stopped (failure action, "Stopped by user at %1") or failed (failure action,
    // "Failed with exit code %1", Failed). A success action that works on after this returns
    // (PostJobAction::startAction) keeps the job running until it is done; a stop meanwhile asks
    // it to cancel and ends the run as stopped once it is done. An output that the success action
    // could not file and left in place (PostJobAction::outputLeftInPlace) is not deleted: the
    // objectName is cleared instead of running the failure action.
    virtual void onFinished(int exitCode, QProcess::ExitStatus exitStatus = QProcess::NormalExit);
    virtual void onReadyRead();
    virtual void onStarted();
    // A program that cannot start ends the run as failed ("Failed to start" in the log), so it
    // does not hold a queue slot for ever.
    virtual void onErrorOccurred(QProcess::ProcessError error);

signals:
    void jobStateChanged(int jobId, AbstractJob::JobState state);
    void progressUpdated(double percent);
    // The filing outcome of the job's last run (see filingOutcome): whoever keeps the row's
    // record stores it.
    void sFilingReported(int jobId, const FilingOutcome &outcome);

protected:
    // Starts `program` under "nice" "-n" "3" with `arguments` (read-write). An empty program
    // (`name` not found) fails the run like a program that cannot start.
    void startNiced(const QString &program, const QStringList &arguments, const QString &name);
    // Ends the current run as failed to start, from the event loop (as QProcess reports it).
    void failToStart(const QString &reason);
    // Deletes the file named by objectName when the name holds ".pending" and the file exists.
    void removePendingOutput();
    // Kills a process that still runs and waits for its end (destructors: before the output
    // file is removed, nothing may still write it).
    void endProcess();
    // The run time as "hh:mm:ss" (empty from 24 hours on).
    QString elapsedText() const;
    // One tick of fake progress: one point more and emitted, until 99 is reached.
    void stepFakeProgress(double &progress);

private:
    void endFailedStart(int run, const QString &reason);
    // After the success action: `filed` is its result, `logLine` its line for the log.
    void endSucceededRun(bool filed, const QString &logLine, const QString &elapsed);
    void endStoppedRun(const QString &elapsed);
    // Takes and reports the success action's outcome.
    void reportFiling(const FilingOutcome &outcome);

    QElapsedTimer m_timer;
    QString m_log;
    PostJobAction *m_postJobAction = nullptr;
    PostJobAction *m_postJobFailedAction = nullptr;
    QAtomicInt m_state {New};
    const int m_jobId;
    bool m_highPriority = false;
    int m_run = 0; // counts process starts, so a late start failure cannot end a newer run
    bool m_inPostJobAction = false; // the success action was started and has not reported
    Failure m_failure = NoFailure;
    FilingOutcome m_filingOutcome;
};

Q_DECLARE_METATYPE(AbstractJob::JobState)
