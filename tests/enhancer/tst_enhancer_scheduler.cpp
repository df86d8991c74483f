// The enhancer's scheduler with units of its own kind whose work the test ends: how many run at
// once, which goes first, and what a stop does in each state (a stopped unit that tidies in the
// background keeps its place until it has).

#include "enhancer/enhancer_scheduler.h"

#include <QPointer>
#include <QtTest>

#include <memory>

namespace {

// A unit whose work is a flag: begun by the scheduler, ended by the test (end()), or halted by a
// stop; with `tidiesLater` a stop leaves a holder of its place that the test lets go.
class TestUnit : public EnhancerUnit
{
public:
    TestUnit(const QString &name, Kind kind, bool preview, QStringList *log,
             bool tidiesLater = false)
        : EnhancerUnit(kind, preview, nullptr)
        , m_name(name)
        , m_log(log)
        , m_tidiesLater(tidiesLater)
    {
    }
    ~TestUnit() override { stop(); }

    void end() { finish(); }
    std::shared_ptr<void> tidying;

protected:
    void begin() override { *m_log << "begin " + m_name; }
    void halt() override
    {
        *m_log << "halt " + m_name;
        if (m_tidiesLater)
            tidying = keepPlace();
    }

private:
    QString m_name;
    QStringList *m_log;
    bool m_tidiesLater;
};

using Kind = EnhancerUnit::Kind;
using State = EnhancerUnit::State;

} // namespace

class TestEnhancerScheduler : public QObject
{
    Q_OBJECT

private slots:
    void onePlaceACoreUnlessSet()
    {
        EnhancerScheduler scheduler;
        QCOMPARE(scheduler.limit(Kind::Denoise), qMax(1, QThread::idealThreadCount()));
        QCOMPARE(scheduler.limit(Kind::Loudness), qMax(1, QThread::idealThreadCount()));
        scheduler.setLimit(Kind::Loudness, 0);
        QCOMPARE(scheduler.limit(Kind::Loudness), 1);
    }

    void previewsFirstThenInTheOrderQueued()
    {
        EnhancerScheduler scheduler;
        scheduler.setLimit(Kind::Denoise, 2);
        scheduler.setLimit(Kind::Loudness, 1);
        QStringList log;
        std::vector<std::unique_ptr<TestUnit>> units;
        for (const char *name : {"row 1", "row 2", "row 3"})
            units.push_back(std::make_unique<TestUnit>(name, Kind::Denoise, false, &log));
        units.push_back(std::make_unique<TestUnit>("dialog", Kind::Denoise, true, &log));
        units.push_back(std::make_unique<TestUnit>("level 1", Kind::Loudness, false, &log));
        units.push_back(std::make_unique<TestUnit>("level 2", Kind::Loudness, false, &log));
        for (const auto &unit : units)
            unit->queue(&scheduler);
        // Nothing starts inside the handler that queued.
        QVERIFY(log.isEmpty());
        QCOMPARE(units[0]->state(), State::Waiting);

        QTRY_COMPARE(log, QStringList({"begin dialog", "begin row 1", "begin level 1"}));
        QCOMPARE(scheduler.runningCount(Kind::Denoise), 2);
        QCOMPARE(scheduler.waitingCount(Kind::Denoise), 2);
        QCOMPARE(units[3]->state(), State::Running);

        // A place of a kind goes to the next of that kind only.
        log.clear();
        units[3]->end();
        QCOMPARE(units[3]->state(), State::Ended);
        QTRY_COMPARE(log, QStringList {"begin row 2"});
        units[4]->end();
        QTRY_COMPARE(log, QStringList({"begin row 2", "begin level 2"}));
        QCOMPARE(scheduler.waitingCount(Kind::Denoise), 1);
    }

    void stopEndsAUnitInEveryState()
    {
        EnhancerScheduler scheduler;
        scheduler.setLimit(Kind::Denoise, 1);
        QStringList log;
        TestUnit running("running", Kind::Denoise, false, &log);
        TestUnit waiting("waiting", Kind::Denoise, false, &log);
        auto deleted = std::make_unique<TestUnit>("deleted", Kind::Denoise, false, &log);
        TestUnit next("next", Kind::Denoise, false, &log);
        TestUnit fresh("fresh", Kind::Denoise, false, &log);
        for (TestUnit *unit : {&running, &waiting, deleted.get(), &next})
            unit->queue(&scheduler);
        QTRY_COMPARE(running.state(), State::Running);

        // Waiting: out of the queue, never begun; deleted: the same.
        waiting.stop();
        QCOMPARE(waiting.state(), State::Ended);
        QVERIFY(waiting.isStopped());
        deleted.reset();
        QCOMPARE(scheduler.waitingCount(Kind::Denoise), 1);
        // Running: halted, its place free for the next.
        running.stop();
        QCOMPARE(running.state(), State::Ended);
        QTRY_COMPARE(next.state(), State::Running);
        QCOMPARE(log, QStringList({"begin running", "halt running", "begin next"}));
        // Ended or never queued: nothing more happens, and a stopped unit cannot be queued.
        running.stop();
        fresh.stop();
        fresh.queue(&scheduler);
        QCOMPARE(fresh.state(), State::Ended);
        QCOMPARE(scheduler.waitingCount(Kind::Denoise), 0);
        QCOMPARE(log.size(), 3);
    }

    void placeStaysTakenWhileAStoppedUnitTidies()
    {
        EnhancerScheduler scheduler;
        scheduler.setLimit(Kind::Loudness, 1);
        QStringList log;
        TestUnit tidying("tidying", Kind::Loudness, false, &log, true);
        TestUnit next("next", Kind::Loudness, false, &log);
        tidying.queue(&scheduler);
        next.queue(&scheduler);
        QTRY_COMPARE(tidying.state(), State::Running);
        tidying.stop();
        QCOMPARE(tidying.state(), State::Ended);
        QCOMPARE(scheduler.runningCount(Kind::Loudness), 1);
        // Its work is still tidying: the pass asked for starts nothing.
        QCoreApplication::sendPostedEvents(&scheduler, QEvent::MetaCall);
        QCOMPARE(next.state(), State::Waiting);
        tidying.tidying.reset();
        QTRY_COMPARE(next.state(), State::Running);
    }
};

QTEST_GUILESS_MAIN(TestEnhancerScheduler)
#include "tst_enhancer_scheduler.moc"
