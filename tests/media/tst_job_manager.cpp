#include <QtTest>

#include "common/external_program.h"
#include "job_test_helpers.h"
#include "media/ffmpeg_job.h"
#include "media/job_manager.h"
#include "media_factory.h"

#include <QPointer>
#include <QThread>

#include <signal.h>

// A job whose program QProcess cannot start.
class UnstartableJob : public AbstractJob
{
public:
    UnstartableJob()
        : AbstractJob("unstartable")
    {
    }
    void start() override
    {
        AbstractJob::start();
        QProcess::start("/nonexistent/tonvexa-tool", QStringList());
    }
};

class TestJobManager : public QObject
{
    Q_OBJECT

    QTemporaryDir m_stubs;
    QTemporaryDir m_work;
    int m_serial = 0;

    // A job of the stub ffmpeg: it waits for its release file, then exits with `exitCode`.
    FfmpegJob *waitingJob(QString *release, int exitCode = 0)
    {
        *release = m_work.filePath(QString("release-%1").arg(++m_serial));
        auto *job = new FfmpegJob;
        job->setArguments({*release, QString::number(exitCode)});
        return job;
    }

    static QList<int> pids(const QString &file)
    {
        QFile f(file);
        QList<int> list;
        if (f.open(QIODevice::ReadOnly))
            for (const QByteArray &line : f.readAll().split('\n'))
                if (!line.isEmpty())
                    list << line.toInt();
        return list;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_stubs.isValid() && m_work.isValid());
        write_stub(m_stubs.path(), "ffmpeg",
                   "echo $$ >> \"$(dirname \"$0\")/pids\"\n"
                   "echo 'Duration: 00:00:10.00, start: 0' >&2\n"
                   "echo 'time=00:00:05.00 bitrate=1' >&2\n"
                   "while [ ! -e \"$1\" ]; do sleep 0.02; done\n"
                   "exit \"$2\"\n");
    }

    void init() { set_external_program_dir(m_stubs.path()); }
    void cleanup() { set_external_program_dir(QString()); }

    void atMostThreeRunInTheOrderAdded()
    {
        JobManager queue;
        QElapsedTimer clock;
        QList<QPair<int, qint64>> started;
        QHash<int, qint64> finishedAt;
        connect(&queue, &JobManager::jobStateChanged, this, [&](int id, AbstractJob::JobState s) {
            if (s == AbstractJob::Running)
                started << qMakePair(id, clock.elapsed());
            if (s == AbstractJob::Finished)
                finishedAt[id] = clock.elapsed();
        });

        QStringList releases;
        QList<FfmpegJob *> jobs;
        clock.start();
        for (int i = 0; i < 4; ++i) {
            QString release;
            jobs << waitingJob(&release);
            releases << release;
            queue.addJob(jobs.last());
        }
        // They become waiting in the reverse order; the order of adding decides.
        for (int i = 3; i >= 0; --i)
            jobs.at(i)->waitToStart();
        queue.startNewJob();
        QVERIFY(queue.hasIncomplete());

        // A loaded machine may start them late, never before the pass.
        QTRY_COMPARE_WITH_TIMEOUT(started.size(), 3, 30000);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(started.at(i).first, jobs.at(i)->getJobId());
            QVERIFY2(started.at(i).second >= JobManager::SchedulingDelayMs,
                     qPrintable(QString::number(started.at(i).second)));
        }
        QCOMPARE(jobs.at(3)->getJobState(), AbstractJob::Waiting);

        // The three starts asked for passes of their own, which must start nothing. A timer of the
        // same delay set after them fires after them: by then every one of them has run.
        bool passesRan = false;
        QTimer::singleShot(JobManager::SchedulingDelayMs, Qt::PreciseTimer, &queue,
                           [&] { passesRan = true; });
        QTRY_VERIFY_WITH_TIMEOUT(passesRan, 10000);
        QCOMPARE(started.size(), 3);
        QCOMPARE(jobs.at(3)->getJobState(), AbstractJob::Waiting);

        QVERIFY(touch_file(releases.at(0)));
        QTRY_COMPARE_WITH_TIMEOUT(started.size(), 4, 30000);
        QCOMPARE(started.at(3).first, jobs.at(3)->getJobId());
        const qint64 afterEnd = started.at(3).second - finishedAt.value(jobs.at(0)->getJobId(), -1);
        QVERIFY2(finishedAt.contains(jobs.at(0)->getJobId())
                     && afterEnd >= JobManager::SchedulingDelayMs,
                 qPrintable(QString::number(afterEnd)));

        for (const QString &r : releases)
            touch_file(r);
        QTRY_VERIFY_WITH_TIMEOUT(!queue.hasIncomplete(), 10000);
        QCOMPARE(queue.jobs().size(), 4); // ended jobs stay listed
    }

    void stateAndProgressAreRelayedById()
    {
        JobManager queue;
        QString release;
        FfmpegJob *job = waitingJob(&release);
        QVERIFY(touch_file(release));
        QList<QPair<int, int>> states;
        QList<QPair<int, double>> progress;
        connect(&queue, &JobManager::jobStateChanged, this,
                [&](int id, AbstractJob::JobState s) { states << qMakePair(id, int(s)); });
        connect(&queue, &JobManager::jobProgressUpdated, this,
                [&](int id, double p) { progress << qMakePair(id, p); });
        queue.addJob(job);
        const int id = job->getJobId();
        QCOMPARE(queue.getJob(id), job);
        QCOMPARE(queue.getJob(-1), nullptr);
        job->waitToStart();
        QCOMPARE(states.size(), 1); // reached the queue's receivers within the call
        queue.startNewJob();
        QTRY_COMPARE_WITH_TIMEOUT(job->getJobState(), AbstractJob::Finished, 10000);
        QCOMPARE(states, (QList<QPair<int, int>> {{id, 1}, {id, 2}, {id, 3}}));
        QCOMPARE(progress,
                 (QList<QPair<int, double>> {{id, 0.0}, {id, 0.0}, {id, 50.0}, {id, 100.0}}));
    }

    void temporaryOutputDeletedAfterFailureOrStop_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("stop");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("failed, pending") << ".pending_a.mp4" << false << true;
        QTest::newRow("stopped, pending") << ".pending_b.mp4" << true << true;
        QTest::newRow("failed, other name") << "result.mp4" << false << false;
    }

    void temporaryOutputDeletedAfterFailureOrStop()
    {
        QFETCH(QString, name);
        QFETCH(bool, stop);
        QFETCH(bool, deleted);
        JobManager queue;
        QString release;
        FfmpegJob *job = waitingJob(&release, 4);
        const QString output = m_work.filePath(name);
        QVERIFY(touch_file(output));
        job->setObjectName(output);
        queue.addJob(job);
        bool existedWhenReported = false;
        int ended = 0;
        connect(&queue, &JobManager::jobStateChanged, this, [&](int, AbstractJob::JobState s) {
            if (s == AbstractJob::Failed || s == AbstractJob::Stopped) {
                ++ended;
                existedWhenReported = QFile::exists(output);
            }
        });
        job->waitToStart();
        queue.startNewJob();
        QTRY_COMPARE_WITH_TIMEOUT(job->getJobState(), AbstractJob::Running, 10000);
        if (stop)
            queue.stopJob(job->getJobId());
        else
            QVERIFY(touch_file(release));
        QTRY_COMPARE_WITH_TIMEOUT(ended, 1, 10000);
        QVERIFY(existedWhenReported);
        QCOMPARE(QFile::exists(output), !deleted);
        QCOMPARE(job->getJobState(), stop ? AbstractJob::Stopped : AbstractJob::Failed);
        QCOMPARE(queue.getJob(job->getJobId()), job);
    }

    void stoppedWaitingJobNeverStarts()
    {
        JobManager queue;
        QString release;
        FfmpegJob *job = waitingJob(&release);
        queue.addJob(job);
        job->waitToStart();
        queue.stopJob(job->getJobId());
        QString otherRelease;
        FfmpegJob *other = waitingJob(&otherRelease);
        QVERIFY(touch_file(otherRelease));
        queue.addJob(other);
        other->waitToStart();
        queue.startNewJob();
        QTRY_COMPARE_WITH_TIMEOUT(other->getJobState(), AbstractJob::Finished, 10000);
        QCOMPARE(job->getJobState(), AbstractJob::Stopped);
        QCOMPARE(job->state(), QProcess::NotRunning);
        QVERIFY(job->log().isEmpty());
    }

    void removeAndDeleteJob_data()
    {
        QTest::addColumn<int>("before"); // the state when removed
        QTest::addColumn<int>("reports");
        QTest::newRow("running") << int(AbstractJob::Running) << 1;
        QTest::newRow("finished") << int(AbstractJob::Finished) << 1;
        QTest::newRow("already stopped") << int(AbstractJob::Stopped) << 0;
    }

    void removeAndDeleteJob()
    {
        QFETCH(int, before);
        QFETCH(int, reports);
        JobManager queue;
        QString release;
        FfmpegJob *job = waitingJob(&release);
        if (before == AbstractJob::Finished)
            QVERIFY(touch_file(release));
        bool successDeleted = false;
        QStringList ran;
        job->setPostJobAction(new RecordingAction(&ran, "success", true, &successDeleted));
        queue.addJob(job);
        const int id = job->getJobId();
        job->waitToStart();
        queue.startNewJob();
        QTRY_COMPARE_WITH_TIMEOUT(
            job->getJobState(),
            before == AbstractJob::Finished ? AbstractJob::Finished : AbstractJob::Running, 10000);
        if (before == AbstractJob::Stopped)
            job->stop();
        ran.clear();

        int stoppedReports = 0;
        bool actionGoneWhenStopped = false;
        connect(&queue, &JobManager::jobStateChanged, this, [&](int, AbstractJob::JobState s) {
            if (s == AbstractJob::Stopped) {
                ++stoppedReports;
                actionGoneWhenStopped = successDeleted;
            }
        });
        QPointer<FfmpegJob> watch(job);
        queue.removeAndDeleteJob(id);
        QCOMPARE(stoppedReports, reports);
        if (reports)
            QVERIFY(actionGoneWhenStopped); // a removed row's output is never filed
        QCOMPARE(queue.getJob(id), nullptr);
        QVERIFY(watch); // deleted later, from the event loop
        QTRY_VERIFY_WITH_TIMEOUT(!watch, 5000);
        QVERIFY(ran.isEmpty());
        queue.removeAndDeleteJob(id); // no longer listed: nothing happens
        QCOMPARE(stoppedReports, reports);
    }

    void hasIncomplete_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("incomplete");
        QTest::newRow("new") << int(AbstractJob::New) << false;
        QTest::newRow("waiting") << int(AbstractJob::Waiting) << true;
        QTest::newRow("running") << int(AbstractJob::Running) << true;
        QTest::newRow("finished") << int(AbstractJob::Finished) << false;
        QTest::newRow("failed") << int(AbstractJob::Failed) << false;
        QTest::newRow("stopped") << int(AbstractJob::Stopped) << false;
    }

    void hasIncomplete()
    {
        QFETCH(int, state);
        QFETCH(bool, incomplete);
        JobManager queue;
        QVERIFY(!queue.hasIncomplete());
        auto *other = new FfmpegJob;
        other->setJobState(AbstractJob::Finished);
        queue.addJob(other);
        auto *job = new FfmpegJob;
        job->setJobState(AbstractJob::JobState(state));
        queue.addJob(job);
        QCOMPARE(queue.hasIncomplete(), incomplete);
    }

    // Work held between jobs counts until its holder releases it, or until the clean-up at quit,
    // which tells the holders first.
    void heldWorkIsIncomplete()
    {
        JobManager queue;
        QObject first;
        QObject second;
        queue.holdWork(&first);
        QVERIFY(queue.hasIncomplete());
        queue.holdWork(&first);
        queue.holdWork(&second);
        queue.releaseWork(&first);
        QVERIFY(queue.hasIncomplete());
        queue.releaseWork(&second);
        QVERIFY(!queue.hasIncomplete());
        queue.releaseWork(&second); // not held: nothing happens
        QVERIFY(!queue.hasIncomplete());

        queue.holdWork(&first);
        bool heldWhenTold = false;
        connect(&queue, &JobManager::sCleanup, this, [&] { heldWhenTold = queue.hasIncomplete(); });
        queue.cleanup();
        QVERIFY(heldWhenTold);
        QVERIFY(!queue.hasIncomplete());
    }

    void cleanupReportsEveryWaitingOrRunningJobAsStopped()
    {
        QFile::remove(m_stubs.filePath("pids"));
        JobManager queue;
        QList<QPointer<AbstractJob>> jobs;
        QList<int> ids;
        QStringList outputs;
        for (int i = 0; i < 5; ++i) {
            QString release;
            FfmpegJob *job = waitingJob(&release);
            const QString output = m_work.filePath(job->getTempFileName() + ".mp4");
            QVERIFY(touch_file(output));
            job->setObjectName(output);
            outputs << output;
            queue.addJob(job);
            jobs << job;
            ids << job->getJobId();
        }
        jobs.at(4)->setJobState(AbstractJob::Failed); // an ended job is not reported again
        for (int i = 0; i < 4; ++i)
            jobs.at(i)->waitToStart();
        queue.startNewJob();
        QTRY_COMPARE_WITH_TIMEOUT(pids(m_stubs.filePath("pids")).size(), 3, 10000);
        QCOMPARE(jobs.at(3)->getJobState(), AbstractJob::Waiting);

        QList<int> stopped;
        connect(&queue, &JobManager::jobStateChanged, this, [&](int id, AbstractJob::JobState s) {
            if (s == AbstractJob::Stopped)
                stopped << id;
        });
        queue.cleanup();
        QCOMPARE(stopped, ids.mid(0, 4));
        for (const QPointer<AbstractJob> &job : jobs)
            QVERIFY(!job); // deleted at once
        QVERIFY(queue.jobs().isEmpty());
        QVERIFY(!queue.hasIncomplete());
        for (int pid : pids(m_stubs.filePath("pids")))
            QVERIFY2(::kill(pid, 0) != 0, qPrintable(QString::number(pid)));
        for (const QString &output : outputs.mid(0, 4))
            QVERIFY(!QFile::exists(output));
    }

    void jobThatCannotStartFreesItsSlot()
    {
        JobManager queue;
        QList<AbstractJob *> broken;
        for (int i = 0; i < 3; ++i) {
            broken << new UnstartableJob;
            broken.last()->setPostJobFailedAction(new RecordingAction(nullptr, "failed"));
            queue.addJob(broken.last());
            broken.last()->waitToStart();
        }
        QString release;
        FfmpegJob *job = waitingJob(&release);
        QVERIFY(touch_file(release));
        queue.addJob(job);
        job->waitToStart();
        queue.startNewJob();
        QTRY_COMPARE_WITH_TIMEOUT(job->getJobState(), AbstractJob::Finished, 10000);
        for (AbstractJob *b : broken) {
            QCOMPARE(b->getJobState(), AbstractJob::Failed);
            QVERIFY(b->log().contains("Failed to start"));
            QCOMPARE(static_cast<RecordingAction *>(b->postJobFailedAction())->runs, 1);
        }
    }

    void workerThreadMarksAJobWaiting()
    {
        // The enhancer fills in a job made on the GUI thread and queues it from its worker.
        JobManager *queue = JobManager::instance();
        QCOMPARE(JobManager::instance(), queue);
        QString release;
        FfmpegJob *job = waitingJob(&release);
        QVERIFY(touch_file(release));
        queue->addJob(job);
        const int id = job->getJobId();
        QList<int> states;
        bool allOnGuiThread = true;
        connect(queue, &JobManager::jobStateChanged, this, [&](int jobId, AbstractJob::JobState s) {
            if (jobId != id)
                return;
            states << int(s);
            allOnGuiThread = allOnGuiThread && QThread::currentThread() == thread();
        });
        AbstractJob::JobState seenByWorker = AbstractJob::New;
        QScopedPointer<QThread> worker(QThread::create([&] {
            job->waitToStart();
            seenByWorker = job->getJobState();
            queue->startNewJob();
        }));
        worker->start();
        QVERIFY(worker->wait(10000));
        QCOMPARE(seenByWorker, AbstractJob::Waiting);
        QTRY_COMPARE_WITH_TIMEOUT(job->getJobState(), AbstractJob::Finished, 10000);
        QCOMPARE(states, (QList<int> {1, 2, 3}));
        QVERIFY(allOnGuiThread);
        queue->removeAndDeleteJob(id);
    }

    void realConversionThroughTheQueue()
    {
        set_external_program_dir(QString());
        MediaFactory media(m_work.filePath("media"));
        const QString input = media.video("clip.mp4", QSize(160, 120), 25, 1.0, true);
        QVERIFY2(!input.isEmpty(), qPrintable(media.lastError()));

        JobManager queue;
        auto *job = new FfmpegJob;
        queue.addJob(job);
        const int id = job->getJobId();
        const QString temp = m_work.filePath(job->getTempFileName() + ".mkv");
        const QString filed = m_work.filePath("clip.mkv");
        job->setObjectName(temp);
        job->setArguments({"-y", "-i", input, "-c", "copy", temp});
        job->setDurationMS(1000);
        QStringList events;
        auto *action = new RecordingAction(&events, "filed");
        action->moveFile(temp, filed);
        job->setPostJobAction(action);
        job->setPostJobFailedAction(new ConvertPostJobFailedAction(temp));
        connect(&queue, &JobManager::jobStateChanged, this,
                [&](int jobId, AbstractJob::JobState s) {
                    if (jobId == id)
                        events << QString("state:%1").arg(s);
                });
        connect(&queue, &JobManager::jobProgressUpdated, this, [&](int jobId, double p) {
            if (jobId == id && (p == 0.0 || p == 100.0))
                events << QString("progress:%1").arg(p);
        });
        job->waitToStart();
        queue.startNewJob();
        QTRY_COMPARE_WITH_TIMEOUT(job->getJobState(), AbstractJob::Finished, 20000);
        QCOMPARE(events.mid(0, 3), (QStringList {"state:1", "state:2", "progress:0"}));
        QCOMPARE(events.mid(events.size() - 3), (QStringList {"filed", "progress:100", "state:3"}));
        QVERIFY(QFileInfo(filed).size() > 0);
        QVERIFY(!QFile::exists(temp));
    }
};

QTEST_GUILESS_MAIN(TestJobManager)
#include "tst_job_manager.moc"
