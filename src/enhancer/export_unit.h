#pragma once

#include "media/abstract_job.h"

#include <QObject>
#include <QPointer>

// The last stage of an enhancer row's work: its export job. The job is a job of the job queue,
// which starts it when one of its places is free (three at once); the unit hands it over and
// follows it. One state, the job's:
//
//   New --start(job)--> Waiting --> Running --> Finished | Failed
//
// stop() removes the job and leaves Stopped, clear() removes it and leaves New; neither reports.
// A job stopped from outside reports Stopped (the queue stops every job it deletes, also when it
// is cleared at quit). GUI thread only.
class ExportUnit : public QObject
{
    Q_OBJECT

public:
    explicit ExportUnit(QObject *parent = nullptr);
    // Removes the job.
    ~ExportUnit() override;

    AbstractJob::JobState state() const { return m_state; }
    // The job's id in the queue, -1 without one (also once the queue has deleted it).
    int jobId() const { return m_job ? m_jobId : -1; }
    AbstractJob *job() const { return m_job; }

    // Queues `job` (ownership goes to the job queue) in place of the previous one and asks the
    // queue for a pass.
    void start(AbstractJob *job);
    void stop();
    void clear();
    // A report of the job queue: taken when it is about this unit's job (-1: before the first)
    // and tells a new state.
    void takeReport(int jobId, AbstractJob::JobState state);

signals:
    void sStateChanged(AbstractJob::JobState state);

private:
    // Removes the job from the queue, if there is one.
    void removeJob();

    AbstractJob::JobState m_state = AbstractJob::New;
    int m_jobId = -1;
    QPointer<AbstractJob> m_job;
};
