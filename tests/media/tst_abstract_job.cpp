#include <QtTest>

#include "common/external_program.h"
#include "job_test_helpers.h"
#include "media/abstract_job.h"
#include "media/ffmpeg_job.h"
#include "media/image_convert_job.h"
#include "media/post_job_action.h"

#include <QThread>

#include <set>

// Runs the given program directly, so a start that QProcess itself refuses can be tested.
class DirectJob : public AbstractJob
{
public:
    explicit DirectJob(const QString &program)
        : AbstractJob("direct")
        , m_program(program)
    {
    }
    void start() override
    {
        AbstractJob::start();
        QProcess::start(m_program, QStringList());
    }

private:
    QString m_program;
};

// A success action whose work goes on after it was started, until the test ends it.
class DeferredAction : public PostJobAction
{
public:
    bool doAction() override { return true; }
    void startAction(Done done) override
    {
        ++starts;
        m_done = std::move(done);
    }
    void cancelAction() override { ++cancels; }
    bool working() const { return bool(m_done); }
    void finish(bool ok, const QString &logLine) { std::exchange(m_done, nullptr)(ok, logLine); }

    int starts = 0;
    int cancels = 0;

private:
    Done m_done;
};

class TestAbstractJob : public QObject
{
    Q_OBJECT

    QTemporaryDir m_stubs;
    QTemporaryDir m_work;

    // A stub ffmpeg that waits for the file named by its first argument, then exits with the code
    // of its second argument or crashes when that is "crash".
    void writeWaitingStub()
    {
        write_stub(m_stubs.path(), "ffmpeg",
                   "echo started >&2\n"
                   "while [ ! -e \"$1\" ]; do sleep 0.02; done\n"
                   "case \"$2\" in crash) kill -SEGV $$ ;; *) exit \"$2\" ;; esac\n");
    }

private slots:
    void initTestCase()
    {
        // Before anything else in the process builds a job.
        AbstractJob first("first");
        FfmpegJob second;
        ImageConvertJob third;
        QCOMPARE(first.getJobId(), 0);
        QCOMPARE(second.getJobId(), 1);
        QCOMPARE(third.getJobId(), 2);
        QCOMPARE(first.getJobState(), AbstractJob::New);
        QCOMPARE(first.objectName(), QString("first"));

        QVERIFY(m_stubs.isValid() && m_work.isValid());
        QVERIFY2(!AbstractJob::niceProgram().isEmpty(), "nice must be on the search path");
        writeWaitingStub();
    }

    void init() { set_external_program_dir(m_stubs.path()); }
    void cleanup() { set_external_program_dir(QString()); }

    void idsAreUniqueAcrossThreads()
    {
        const int firstId = AbstractJob("probe").getJobId() + 1;
        QVector<QVector<int>> ids(4);
        QList<QThread *> threads;
        for (int t = 0; t < ids.size(); ++t) {
            threads << QThread::create([&ids, t] {
                for (int i = 0; i < 50; ++i)
                    ids[t] << FfmpegJob().getJobId();
            });
        }
        for (QThread *thread : threads)
            thread->start();
        for (QThread *thread : threads) {
            QVERIFY(thread->wait(30000));
            delete thread;
        }
        std::set<int> all;
        for (const QVector<int> &list : ids)
            all.insert(list.begin(), list.end());
        QCOMPARE(int(all.size()), 200);
        QCOMPARE(*all.begin(), firstId);
        QCOMPARE(*all.rbegin(), firstId + 199);
        QCOMPARE(AbstractJob("next").getJobId(), firstId + 200);
    }

    void stateIsSignalledOnlyOnChange()
    {
        AbstractJob job("job");
        QSignalSpy spy(&job, &AbstractJob::jobStateChanged);
        job.setJobState(AbstractJob::New);
        job.waitToStart();
        job.waitToStart();
        job.setJobState(AbstractJob::Stopped);
        job.setJobState(AbstractJob::Stopped);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).at(0).toInt(), job.getJobId());
        QCOMPARE(spy.at(0).at(1).value<AbstractJob::JobState>(), AbstractJob::Waiting);
        QCOMPARE(spy.at(1).at(1).value<AbstractJob::JobState>(), AbstractJob::Stopped);
        QCOMPARE(int(AbstractJob::Stopped), 5);
    }

    void actionsAreOwned()
    {
        bool firstDeleted = false, secondDeleted = false, failedDeleted = false;
        QStringList ran;
        auto *first = new RecordingAction(&ran, "a", true, &firstDeleted);
        auto *second = new RecordingAction(&ran, "b", true, &secondDeleted);
        auto *failed = new RecordingAction(&ran, "f", true, &failedDeleted);
        {
            AbstractJob job("job");
            job.setPostJobAction(first);
            job.setPostJobAction(first);
            QVERIFY(!firstDeleted);
            job.setPostJobAction(second);
            QVERIFY(firstDeleted);
            job.setPostJobFailedAction(failed);
            job.setPostJobFailedAction(nullptr);
            QVERIFY(failedDeleted);
            QCOMPARE(job.postJobFailedAction(), nullptr);
            QCOMPARE(job.postJobAction(), second);
        }
        QVERIFY(secondDeleted);
        QVERIFY(ran.isEmpty()); // deleted with the job, never run
    }

    void endingOfARun_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("stopBeforeExit");
        QTest::addColumn<bool>("actionFiles");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("resultLine");
        QTest::addColumn<QStringList>("actionsRun");

        QTest::newRow("exit 0") << "0" << false << true << int(AbstractJob::Finished)
                                << "Completed successfully in 00:00:0" << QStringList {"success"};
        QTest::newRow("exit 3") << "3" << false << true << int(AbstractJob::Failed)
                                << "Failed with exit code 3\n"
                                << QStringList {"failed"};
        QTest::newRow("crash") << "crash" << false << true << int(AbstractJob::Failed)
                               << "Failed with exit code " << QStringList {"failed"};
        QTest::newRow("stopped, then exit 0")
            << "0" << true << true << int(AbstractJob::Stopped) << "Stopped by user at 00:00:0"
            << QStringList {"failed"};
        // The output could not be filed: the job must not claim success.
        QTest::newRow("success action fails")
            << "0" << false << false << int(AbstractJob::Failed)
            << "Post-job action failed in 00:00:0" << QStringList {"success", "failed"};
    }

    void endingOfARun()
    {
        QFETCH(QString, mode);
        QFETCH(bool, stopBeforeExit);
        QFETCH(bool, actionFiles);
        QFETCH(int, state);
        QFETCH(QString, resultLine);
        QFETCH(QStringList, actionsRun);

        const QString release = m_work.filePath(QString("release-%1").arg(QTest::currentDataTag()));
        FfmpegJob job;
        job.setArguments({release, mode});
        JobRecorder rec;
        rec.watch(&job);
        QStringList actions;
        QObject::connect(&job, &AbstractJob::progressUpdated, &rec.context,
                         [&](double p) { actions << QString("progress:%1").arg(p); });
        QObject::connect(
            &job, &AbstractJob::jobStateChanged, &rec.context,
            [&](int, AbstractJob::JobState s) { actions << QString("state:%1").arg(s); });
        job.setPostJobAction(new RecordingAction(&actions, "success", actionFiles));
        job.setPostJobFailedAction(new RecordingAction(&actions, "failed"));

        job.start();
        QCOMPARE(job.getJobState(), AbstractJob::Running);
        QVERIFY(job.waitForStarted(10000));
        if (stopBeforeExit)
            job.setJobState(AbstractJob::Stopped);
        QVERIFY(touch_file(release));
        QVERIFY(wait_for_end(job));
        // A stopped job is no longer Running before its process ends: wait for the result line.
        QTRY_VERIFY_WITH_TIMEOUT(job.log().contains(resultLine), 10000);
        QCOMPARE(int(job.getJobState()), state);

        QStringList ran;
        for (const QString &a : actions)
            if (a == "success" || a == "failed")
                ran << a;
        QCOMPARE(ran, actionsRun);
        QVERIFY2(job.log().contains(resultLine), qPrintable(job.log()));
        QVERIFY(job.log().contains("started\n")); // the unread rest of the output is logged
        QCOMPARE(rec.progress.first(), 0.0);
        if (state == AbstractJob::Finished) {
            // Filed first, then 100, then Finished.
            QCOMPARE(actions.mid(actions.size() - 3),
                     (QStringList {"success", "progress:100", "state:3"}));
        } else {
            QVERIFY(!rec.progress.contains(100.0));
            QCOMPARE(rec.states.last(), AbstractJob::JobState(state));
            QCOMPARE(rec.states.count(AbstractJob::JobState(state)), 1);
        }
    }

    // The job ends when its success action has, not when its process has.
    void endingWaitsForTheSuccessAction_data()
    {
        QTest::addColumn<bool>("filed");
        QTest::addColumn<bool>("stopWhileWorking");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("resultLine");
        QTest::addColumn<int>("failureActionRuns");
        QTest::newRow("filed") << true << false << int(AbstractJob::Finished)
                               << "Completed successfully" << 0;
        QTest::newRow("not filed")
            << false << false << int(AbstractJob::Failed) << "Post-job action failed" << 1;
        QTest::newRow("stopped, action gives up")
            << false << true << int(AbstractJob::Stopped) << "Stopped by user" << 1;
        QTest::newRow("stopped too late, filed")
            << true << true << int(AbstractJob::Stopped) << "Stopped by user" << 1;
    }

    void endingWaitsForTheSuccessAction()
    {
        QFETCH(bool, filed);
        QFETCH(bool, stopWhileWorking);
        QFETCH(int, state);
        QFETCH(QString, resultLine);
        QFETCH(int, failureActionRuns);

        const QString release =
            m_work.filePath(QString("deferred-%1").arg(QTest::currentDataTag()));
        FfmpegJob job;
        job.setArguments({release, "0"});
        auto *action = new DeferredAction;
        auto *failed = new RecordingAction(nullptr, "failed");
        job.setPostJobAction(action);
        job.setPostJobFailedAction(failed);
        JobRecorder rec;
        rec.watch(&job);
        job.start();
        QVERIFY(touch_file(release));
        QTRY_VERIFY_WITH_TIMEOUT(action->working(), 10000);
        QCOMPARE(job.state(), QProcess::NotRunning);
        QCOMPARE(job.getJobState(), AbstractJob::Running);
        QVERIFY(!rec.progress.contains(100.0));
        if (stopWhileWorking) {
            job.stop();
            QCOMPARE(action->cancels, 1);
        }

        action->finish(filed, "Kept as /somewhere/result.mp3");
        QCOMPARE(int(job.getJobState()), state);
        QCOMPARE(action->starts, 1);
        QCOMPARE(failed->runs, failureActionRuns);
        QCOMPARE(rec.states.count(AbstractJob::JobState(state)), 1);
        QCOMPARE(rec.progress.contains(100.0), state == AbstractJob::Finished);
        const int kept = job.log().indexOf("Kept as /somewhere/result.mp3\n");
        QVERIFY2(kept >= 0 && kept < job.log().indexOf(resultLine), qPrintable(job.log()));
    }

    // A removed job drops its success action while it works: the stop still ends the run.
    void successActionDroppedWhileWorking()
    {
        const QString release = m_work.filePath("dropped");
        FfmpegJob job;
        job.setArguments({release, "0"});
        auto *action = new DeferredAction;
        job.setPostJobAction(action);
        job.start();
        QVERIFY(touch_file(release));
        QTRY_VERIFY_WITH_TIMEOUT(action->working(), 10000);
        job.setPostJobAction(nullptr);
        job.stop();
        QCOMPARE(job.getJobState(), AbstractJob::Stopped);
    }

    void crashReportingExitCodeZeroIsAFailure()
    {
        FfmpegJob job;
        auto *failed = new RecordingAction(nullptr, "failed");
        job.setPostJobFailedAction(failed);
        job.setJobState(AbstractJob::Running);
        job.onFinished(0, QProcess::CrashExit);
        QCOMPARE(job.getJobState(), AbstractJob::Failed);
        QVERIFY(job.log().endsWith("Failed with exit code 0\n"));
        QCOMPARE(failed->runs, 1);
    }

    void stopKillsTheProcess()
    {
        const QString release = m_work.filePath("never");
        FfmpegJob job;
        job.setArguments({release, "0"});
        auto *success = new RecordingAction(nullptr, "success");
        auto *failed = new RecordingAction(nullptr, "failed");
        job.setPostJobAction(success);
        job.setPostJobFailedAction(failed);
        QSignalSpy states(&job, &AbstractJob::jobStateChanged);
        job.start();
        QVERIFY(job.waitForStarted(10000));
        job.stop();
        QCOMPARE(job.getJobState(), AbstractJob::Stopped);
        QTRY_VERIFY_WITH_TIMEOUT(job.log().contains("Stopped by user at "), 10000);
        QCOMPARE(job.state(), QProcess::NotRunning);
        QCOMPARE(success->runs, 0);
        QCOMPARE(failed->runs, 1);
        QCOMPARE(states.count(), 2); // Running, Stopped: the ending adds no second Stopped
    }

    void stoppingAWaitingJobOnlySetsTheState()
    {
        FfmpegJob job;
        auto *failed = new RecordingAction(nullptr, "failed");
        job.setPostJobFailedAction(failed);
        job.waitToStart();
        job.stop();
        QCOMPARE(job.getJobState(), AbstractJob::Stopped);
        QVERIFY(job.log().isEmpty());
        QCOMPARE(failed->runs, 0);
    }

    void programThatCannotStartFails_data()
    {
        QTest::addColumn<bool>("direct");
        QTest::newRow("ffmpeg found nowhere") << false;
        QTest::newRow("process refused to start") << true;
    }

    void programThatCannotStartFails()
    {
        QFETCH(bool, direct);
        QTemporaryDir empty;
        set_external_program_dir(empty.path());
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", empty.path().toLocal8Bit());

        QScopedPointer<AbstractJob> job(
            direct ? static_cast<AbstractJob *>(new DirectJob(empty.filePath("missing")))
                   : new FfmpegJob);
        auto *success = new RecordingAction(nullptr, "success");
        auto *failed = new RecordingAction(nullptr, "failed");
        job->setPostJobAction(success);
        job->setPostJobFailedAction(failed);
        QSignalSpy states(job.data(), &AbstractJob::jobStateChanged);
        job->start();
        qputenv("PATH", path);
        QTRY_COMPARE_WITH_TIMEOUT(job->getJobState(), AbstractJob::Failed, 10000);
        QVERIFY2(job->log().contains("Failed to start"), qPrintable(job->log()));
        QCOMPARE(failed->runs, 1);
        QCOMPARE(success->runs, 0);
        QCOMPARE(states.count(), 2);
        QCOMPARE(states.at(0).at(1).value<AbstractJob::JobState>(), AbstractJob::Running);
    }

    void runTimerRestartsWithEachRun()
    {
        AbstractJob job("job");
        QVERIFY(!job.time().isValid());
        QSignalSpy progress(&job, &AbstractJob::progressUpdated);
        job.start();
        QVERIFY(job.time().isValid());
        QCOMPARE(job.getJobState(), AbstractJob::Running);
        QCOMPARE(progress.count(), 1);
        QCOMPARE(progress.at(0).at(0).toDouble(), 0.0);
    }

    void failureActionDeletesTheTemporaryOutput()
    {
        const QString path = m_work.filePath(".pending_x.mp3");
        QVERIFY(touch_file(path));
        ConvertPostJobFailedAction action(path);
        QTest::ignoreMessage(QtDebugMsg, qPrintable("remove temp file: " + path));
        QVERIFY(action.doAction());
        QVERIFY(!QFile::exists(path));
        // A file that is already gone is no error; the line is still written.
        QTest::ignoreMessage(QtDebugMsg, qPrintable("remove temp file: " + path));
        QVERIFY(action.doAction());
    }
};

QTEST_GUILESS_MAIN(TestAbstractJob)
#include "tst_abstract_job.moc"
