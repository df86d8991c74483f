// The export stage of an enhancer row's work on its own, with the real job queue and ffmpeg: one
// state taken from its job's reports, the job removed by stop and clear without a report, a job
// removed from outside reported stopped, and reports of other jobs left alone.

#include "enhancer/export_unit.h"

#include "common/external_program.h"
#include "media/ffmpeg_job.h"
#include "media/job_manager.h"

#include "media_factory.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

constexpr int kRunMs = 60000;

QList<int> states_of(const QSignalSpy &spy)
{
    QList<int> states;
    for (const QList<QVariant> &report : spy)
        states << report.at(0).value<AbstractJob::JobState>();
    return states;
}

} // namespace

class TestExportUnit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void followsItsJobToItsEnd_data();
    void followsItsJobToItsEnd();
    void stopAndClearRemoveTheJobWithoutAReport_data();
    void stopAndClearRemoveTheJobWithoutAReport();
    void jobRemovedFromOutsideIsReportedStopped();
    void takesOnlyTheReportsOfItsJob();

private:
    // A job that encodes a short tone into `name`, or reads a missing file.
    FfmpegJob *makeJob(const QString &name, bool works)
    {
        auto *job = new FfmpegJob;
        const QString input = works ? m_tone : m_dir.filePath("missing.wav");
        job->setArguments({"-y", "-i", input, m_dir.filePath(name)});
        job->setObjectName(m_dir.filePath(name));
        return job;
    }

    QTemporaryDir m_dir;
    std::unique_ptr<MediaFactory> m_media;
    QString m_tone;
};

void TestExportUnit::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_media = std::make_unique<MediaFactory>(m_dir.filePath("media"));
    QVERIFY2(m_media->isValid(), qPrintable(m_media->lastError()));
    m_tone = m_media->toneInNoise("tone.wav", 440.0, 0.5, 48000, 1, 0.05);
    QVERIFY2(!m_tone.isEmpty(), qPrintable(m_media->lastError()));
    set_external_program_dir(QFileInfo(m_media->ffmpegPath()).absolutePath());
}

void TestExportUnit::cleanup()
{
    QTRY_VERIFY_WITH_TIMEOUT(JobManager::instance()->jobs().isEmpty(), kRunMs);
}

void TestExportUnit::cleanupTestCase()
{
    set_external_program_dir(QString());
}

void TestExportUnit::followsItsJobToItsEnd_data()
{
    QTest::addColumn<bool>("works");
    QTest::addColumn<int>("end");
    QTest::newRow("encodes") << true << int(AbstractJob::Finished);
    QTest::newRow("cannot read its input") << false << int(AbstractJob::Failed);
}

void TestExportUnit::followsItsJobToItsEnd()
{
    QFETCH(bool, works);
    QFETCH(int, end);

    auto unit = std::make_unique<ExportUnit>();
    QSignalSpy reports(unit.get(), &ExportUnit::sStateChanged);
    FfmpegJob *job = makeJob("out.mp3", works);
    unit->start(job);
    QCOMPARE(unit->jobId(), job->getJobId());
    QCOMPARE(unit->job(), job);
    QVERIFY(JobManager::instance()->getJob(job->getJobId()));
    QTRY_COMPARE_WITH_TIMEOUT(int(unit->state()), end, kRunMs);
    QCOMPARE(states_of(reports), QList<int>({AbstractJob::Waiting, AbstractJob::Running, end}));

    // The unit goes with its job.
    const int id = unit->jobId();
    unit.reset();
    QVERIFY(!JobManager::instance()->getJob(id));
}

void TestExportUnit::stopAndClearRemoveTheJobWithoutAReport_data()
{
    QTest::addColumn<bool>("stop");
    QTest::addColumn<int>("state");
    QTest::newRow("stop") << true << int(AbstractJob::Stopped);
    QTest::newRow("clear") << false << int(AbstractJob::New);
}

void TestExportUnit::stopAndClearRemoveTheJobWithoutAReport()
{
    QFETCH(bool, stop);
    QFETCH(int, state);

    ExportUnit unit;
    unit.start(makeJob("stopped.mp3", true));
    const int id = unit.jobId();
    QSignalSpy reports(&unit, &ExportUnit::sStateChanged);
    if (stop)
        unit.stop();
    else
        unit.clear();
    QCOMPARE(int(unit.state()), state);
    QCOMPARE(unit.jobId(), -1);
    QVERIFY(!unit.job());
    QVERIFY(!JobManager::instance()->getJob(id));
    QVERIFY(reports.isEmpty());
    // A late report of the removed job changes nothing.
    unit.takeReport(id, AbstractJob::Finished);
    QCOMPARE(int(unit.state()), state);
}

void TestExportUnit::jobRemovedFromOutsideIsReportedStopped()
{
    ExportUnit unit;
    unit.start(makeJob("cleared.mp3", true));
    QSignalSpy reports(&unit, &ExportUnit::sStateChanged);
    QPointer<AbstractJob> job = unit.job();
    JobManager::instance()->removeAndDeleteJob(unit.jobId());
    QCOMPARE(states_of(reports), QList<int>({AbstractJob::Stopped}));
    QTRY_VERIFY(!job);
    QCOMPARE(unit.jobId(), -1);
    QVERIFY(!unit.job());
}

void TestExportUnit::takesOnlyTheReportsOfItsJob()
{
    ExportUnit unit;
    QSignalSpy reports(&unit, &ExportUnit::sStateChanged);
    // Before its first job the unit's job is -1.
    unit.takeReport(7, AbstractJob::Running);
    unit.takeReport(-1, AbstractJob::Waiting);
    unit.takeReport(-1, AbstractJob::Waiting);
    QCOMPARE(states_of(reports), QList<int>({AbstractJob::Waiting}));

    unit.start(makeJob("own.mp3", true));
    QTRY_COMPARE_WITH_TIMEOUT(int(unit.state()), int(AbstractJob::Finished), kRunMs);
    reports.clear();
    unit.takeReport(unit.jobId() + 1000, AbstractJob::Failed);
    unit.takeReport(-1, AbstractJob::Failed);
    QVERIFY(reports.isEmpty());
    QCOMPARE(int(unit.state()), int(AbstractJob::Finished));
}

QTEST_GUILESS_MAIN(TestExportUnit)
#include "tst_export_unit.moc"
