#include "media/job_manager.h"

#include "media/post_job_action.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>
#include <QTimer>

JobManager *JobManager::instance()
{
    static JobManager *manager = [] {
        auto *m = new JobManager;
        // The queue belongs to the GUI thread even when a worker asks for it first.
        if (QCoreApplication *app = QCoreApplication::instance())
            m->moveToThread(app->thread());
        return m;
    }();
    return manager;
}

JobManager::JobManager(QObject *parent)
    : QObject(parent)
{
}

JobManager::~JobManager()
{
    qDeleteAll(std::exchange(m_jobs, {}));
}

void JobManager::addJob(AbstractJob *job)
{
    connect(job, &AbstractJob::jobStateChanged, this, &JobManager::onJobStateChanged);
    connect(job, &AbstractJob::progressUpdated, this,
            [this, job](double percent) { emit jobProgressUpdated(job->getJobId(), percent); });
    m_jobs.append(job);
    startNewJob();
}

AbstractJob *JobManager::getJob(int jobId) const
{
    for (AbstractJob *job : m_jobs)
        if (job->getJobId() == jobId)
            return job;
    return nullptr;
}

bool JobManager::hasIncomplete() const
{
    if (!m_workHolders.isEmpty())
        return true;
    for (AbstractJob *job : m_jobs) {
        const AbstractJob::JobState state = job->getJobState();
        if (state == AbstractJob::Waiting || state == AbstractJob::Running)
            return true;
    }
    return false;
}

void JobManager::holdWork(const QObject *holder)
{
    m_workHolders.insert(holder);
}

void JobManager::releaseWork(const QObject *holder)
{
    m_workHolders.remove(holder);
}

void JobManager::stopJob(int jobId)
{
    const QList<AbstractJob *> jobs = m_jobs;
    for (AbstractJob *job : jobs)
        if (m_jobs.contains(job) && job->getJobId() == jobId)
            job->stop();
}

void JobManager::removeAndDeleteJob(int jobId)
{
    const QList<AbstractJob *> jobs = m_jobs;
    for (AbstractJob *job : jobs) {
        if (!m_jobs.contains(job) || job->getJobId() != jobId)
            continue;
        job->setPostJobAction(nullptr);
        job->stop();
        m_jobs.removeAll(job);
        job->deleteLater();
    }
}

void JobManager::cleanup()
{
    emit sCleanup();
    // Everyone following a waiting or running job learns that it stopped before it goes away.
    const QList<AbstractJob *> jobs = m_jobs;
    for (AbstractJob *job : jobs) {
        if (!m_jobs.contains(job))
            continue;
        const AbstractJob::JobState state = job->getJobState();
        if (state == AbstractJob::Waiting || state == AbstractJob::Running)
            job->stop();
    }
    qDeleteAll(std::exchange(m_jobs, {}));
    m_workHolders.clear();
}

void JobManager::startNewJob()
{
    if (QThread::currentThread() != thread()) {
        // The pass timer must belong to the queue's thread.
        QMetaObject::invokeMethod(this, &JobManager::startNewJob, Qt::QueuedConnection);
        return;
    }
    QTimer::singleShot(SchedulingDelayMs, Qt::PreciseTimer, this, &JobManager::schedulingPass);
}

void JobManager::schedulingPass()
{
    if (m_jobs.isEmpty())
        return;
    int running = 0;
    for (AbstractJob *job : qAsConst(m_jobs)) {
        if (job->getJobState() == AbstractJob::Running && ++running >= MaxRunningJobs)
            return;
    }
    // Starting a job emits signals whose handlers may add or remove jobs.
    const QList<AbstractJob *> jobs = m_jobs;
    for (AbstractJob *job : jobs) {
        if (!m_jobs.contains(job) || job->getJobState() != AbstractJob::Waiting)
            continue;
        job->start();
        if (++running >= MaxRunningJobs)
            break;
    }
}

void JobManager::onJobStateChanged(int jobId, AbstractJob::JobState jobState)
{
    emit jobStateChanged(jobId, jobState);
    if (jobState == AbstractJob::Stopped || jobState == AbstractJob::Failed) {
        if (AbstractJob *job = getJob(jobId)) {
            const QString path = job->objectName();
            if (path.contains(".pending"))
                QFile::remove(path);
        }
    }
    startNewJob();
}
