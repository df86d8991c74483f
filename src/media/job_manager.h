#pragma once

#include "media/abstract_job.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QVector>

// The process-wide queue that owns every queued job, starts waiting jobs in the order they were
// added with at most three running, re-publishes each job's state, progress and filing report
// under its id and deletes the ".pending" output of jobs that fail or are stopped. Lives on the GUI
// thread; startNewJob() may be called from any thread.
//
// Calling order of a tool row: create the job; addJob; remember getJobId(); set objectName to
// the temporary output path, the arguments and both actions; waitToStart(); startNewJob().
//
// A job is found by its id in a hash: looking one up, stopping or removing it costs the same in a
// queue of thousands as in a short one.
class JobManager : public QObject
{
    Q_OBJECT
public:
    static constexpr int MaxRunningJobs = 3;
    static constexpr int SchedulingDelayMs = 1000;

    static JobManager *instance();

    // Tests make their own queue; the program uses instance().
    explicit JobManager(QObject *parent = nullptr);
    // Deletes the jobs still listed.
    ~JobManager() override;

    // Takes ownership, relays the job's signals, appends it and requests a pass.
    void addJob(AbstractJob *job);
    // The first listed job with that id, or null.
    AbstractJob *getJob(int jobId) const;
    // Every listed job, in the order they were added.
    QList<AbstractJob *> jobs() const { return m_jobs.values(); }
    // True while any listed job is waiting or running, or some work is held (below).
    bool hasIncomplete() const;
    // Work of a tool that is under way between its jobs (a denoise run of the enhancer) counts
    // as incomplete from holdWork until releaseWork with the same holder, or until cleanup().
    void holdWork(const QObject *holder);
    void releaseWork(const QObject *holder);
    // Stops every listed job with that id; it stays listed.
    void stopJob(int jobId);
    // Drops the success action, stops the job, unlists it and deletes it from the event loop.
    void removeAndDeleteJob(int jobId);
    // At quit: emits sCleanup (holders end their work), reports every waiting or running job as
    // stopped, then deletes every job and forgets every hold.
    void cleanup();

public slots:
    // Requests a scheduling pass in 1000 ms; every request makes its own pass. The jobs a pass
    // starts start one a turn of the event loop (StartPacer).
    void startNewJob();
    void onJobStateChanged(int jobId, AbstractJob::JobState jobState);

signals:
    void jobStateChanged(int jobId, AbstractJob::JobState jobState);
    void jobProgressUpdated(int jobId, double percent);
    // Re-emitted for every filing report of every listed job (AbstractJob::sFilingReported),
    // before the job's end state.
    void sFilingReported(int jobId, const FilingOutcome &outcome);
    void sCleanup();

private:
    void schedulingPass();
    // Unlists the entry `key` (of a job of that id).
    void unlist(quint64 key, int jobId);

    // The listed jobs by the order they were added (a job added twice is listed twice).
    QMap<quint64, AbstractJob *> m_jobs;
    // The keys of the entries of each job id, in that order.
    QHash<int, QVector<quint64>> m_keys;
    quint64 m_nextKey = 0;
    // Jobs a pass has handed to the start pacer, not started yet.
    QSet<AbstractJob *> m_starting;
    QSet<const QObject *> m_workHolders;
};
