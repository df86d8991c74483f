#include "media/job_manager.h"

#include "media/post_job_action.h"
#include "media/start_pacer.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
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
    m_keys.clear();
    qDeleteAll(std::exchange(m_jobs, {}));
}

void JobManager::addJob(AbstractJob *job)
{
    connect(job, &AbstractJob::jobStateChanged, this, &JobManager::onJobStateChanged);
    connect(job, &AbstractJob::progressUpdated, this,
            [this, job](double percent) { emit jobProgressUpdated(job->getJobId(), percent); });
    connect(job, &AbstractJob::sFilingReported, this, &JobManager::sFilingReported);
    const quint64 key = m_nextKey++;
    m_jobs.insert(key, job);
    m_keys[job->getJobId()].append(key);
    startNewJob();
}

AbstractJob *JobManager::getJob(int jobId) const
{
    const auto keys = m_keys.constFind(jobId);
    if (keys == m_keys.cend() || keys->isEmpty())
        return nullptr;
    return m_jobs.value(keys->first());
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

void JobManager::unlist(quint64 key, int jobId)
{
    m_jobs.remove(key);
    const auto keys = m_keys.find(jobId);
    if (keys == m_keys.end())
        return;
    keys->removeOne(key);
    if (keys->isEmpty())
        m_keys.erase(keys);
}

void JobManager::stopJob(int jobId)
{
    // A stop's handlers may add or remove jobs: each entry is looked up again.
    const QVector<quint64> keys = m_keys.value(jobId);
    for (quint64 key : keys) {
        if (AbstractJob *job = m_jobs.value(key))
            job->stop();
    }
}

void JobManager::removeAndDeleteJob(int jobId)
{
    const QVector<quint64> keys = m_keys.value(jobId);
    for (quint64 key : keys) {
        AbstractJob *job = m_jobs.value(key);
        if (!job)
            continue;
        job->setPostJobAction(nullptr);
        job->stop();
        if (m_jobs.contains(key))
            unlist(key, jobId);
        job->deleteLater();
    }
}

void JobManager::cleanup()
{
    emit sCleanup();
    // Everyone following a waiting or running job learns that it stopped before it goes away.
    const QList<quint64> keys = m_jobs.keys();
    for (quint64 key : keys) {
        AbstractJob *job = m_jobs.value(key);
        if (!job)
            continue;
        const AbstractJob::JobState state = job->getJobState();
        if (state == AbstractJob::Waiting || state == AbstractJob::Running)
            job->stop();
    }
    m_keys.clear();
    m_starting.clear();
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
    // Jobs handed to the pacer count as running: they start in a moment.
    int running = m_starting.size();
    for (AbstractJob *job : qAsConst(m_jobs)) {
        if (running >= MaxRunningJobs)
            return;
        if (job->getJobState() == AbstractJob::Running)
            ++running;
    }
    for (AbstractJob *job : qAsConst(m_jobs)) {
        if (running >= MaxRunningJobs)
            break;
        if (job->getJobState() != AbstractJob::Waiting || m_starting.contains(job))
            continue;
        ++running;
        m_starting.insert(job);
        // A start forks this program, which takes longer the larger it is: the starts of a pass
        // come one a turn of the event loop.
        QPointer<AbstractJob> starting(job);
        StartPacer::instance()->add(this, [this, job, starting] {
            m_starting.remove(job);
            if (starting && starting->getJobState() == AbstractJob::Waiting)
                starting->start();
        });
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
