#include "enhancer/export_unit.h"

#include "media/job_manager.h"

ExportUnit::ExportUnit(QObject *parent)
    : QObject(parent)
{
}

ExportUnit::~ExportUnit()
{
    removeJob();
}

void ExportUnit::start(AbstractJob *job)
{
    removeJob();
    m_state = AbstractJob::New;
    JobManager *jobs = JobManager::instance();
    jobs->addJob(job);
    m_job = job;
    m_jobId = job->getJobId();
    connect(job, &AbstractJob::jobStateChanged, this,
            [this](int id, AbstractJob::JobState state) { takeReport(id, state); });
    job->waitToStart();
    jobs->startNewJob();
}

void ExportUnit::stop()
{
    removeJob();
    m_state = AbstractJob::Stopped;
}

void ExportUnit::clear()
{
    removeJob();
    m_state = AbstractJob::New;
}

void ExportUnit::takeReport(int jobId, AbstractJob::JobState state)
{
    if (jobId != this->jobId() || state == m_state)
        return;
    m_state = state;
    emit sStateChanged(state);
}

void ExportUnit::removeJob()
{
    const int id = jobId();
    if (m_job)
        disconnect(m_job, nullptr, this, nullptr);
    m_job = nullptr;
    m_jobId = -1;
    if (id < 0)
        return;
    JobManager *jobs = JobManager::instance();
    jobs->removeAndDeleteJob(id);
    jobs->startNewJob();
}
