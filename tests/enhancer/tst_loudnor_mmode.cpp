// The loudness step with the real ffmpeg behind a wrapper that records its calls: the rate of
// its result, one finish per run, a reused job, failures, and a start that does not queue.

#include "enhancer/loudnor_mmode.h"
#include "media/ffmpeg_command.h"
#include "media/ffmpeg_job.h"
#include "media/ffprobe.h"
#include "media/job_manager.h"

#include "common/external_program.h"
#include "enhancer_test_helpers.h"
#include "media_factory.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
constexpr int RunTimeoutMs = 30000;
}

class TestLoudnorMmode : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void keepsSampleRateOfInput_data();
    void keepsSampleRateOfInput();
    void secondRunReusesJob();
    void failedRunsFinishOnce_data();
    void failedRunsFinishOnce();
    void startWhileRunningIsRefused();
    void destroyedDuringRunRemovesItsOutput();
    void startsAtOnceWhenQueueIsFull();
    void slowProbeDoesNotHoldTheEventLoop();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<MediaFactory> m_media;
    std::unique_ptr<FfmpegRecorder> m_recorder;
    QString m_brokenDir;
};

void TestLoudnorMmode::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_media = std::make_unique<MediaFactory>(m_dir.filePath("media"));
    QVERIFY2(m_media->isValid(), qPrintable(m_media->lastError()));
    m_recorder = std::make_unique<FfmpegRecorder>(m_dir.filePath("app"), m_media->ffmpegPath());
    m_brokenDir = write_unstartable_ffmpeg(m_dir.filePath("broken"));
    QVERIFY(!m_brokenDir.isEmpty());
}

void TestLoudnorMmode::init()
{
    m_recorder->clear();
    set_external_program_dir(m_dir.filePath("app"));
}

void TestLoudnorMmode::cleanupTestCase()
{
    set_external_program_dir(QString());
}

void TestLoudnorMmode::keepsSampleRateOfInput_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::newRow("music or voice result, 48 kHz stereo") << 48000 << 2;
    QTest::newRow("music result of a mono source, 48 kHz mono") << 48000 << 1;
    QTest::newRow("44.1 kHz mono") << 44100 << 1;
}

void TestLoudnorMmode::keepsSampleRateOfInput()
{
    QFETCH(int, rate);
    QFETCH(int, channels);
    const QString in = m_media->toneInNoise(QString("in%1x%2.out.wav").arg(rate).arg(channels), 220,
                                            1.5, rate, channels, 0.02);
    QVERIFY2(!in.isEmpty(), qPrintable(m_media->lastError()));
    QString out = m_dir.filePath(QString("in%1x%2_loudnor.wav").arg(rate).arg(channels));

    LoudnorMmode step;
    QSignalSpy finished(&step, &LoudnorMmode::finish);
    step.setParams(in, out);
    QVERIFY(step.start());
    QVERIFY(finished.wait(RunTimeoutMs));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toString(), in);
    QCOMPARE(finished.at(0).at(1).toBool(), true);

    FFProbe probe;
    QVERIFY(probe.run(out, 10000));
    QCOMPARE(probe.audioSampleRate(), rate);
    QCOMPARE(probe.audioChannels(), channels);
    QCOMPARE(m_recorder->calls(),
             (QList<QStringList> {{"-y", "-i", in, "-af", "loudnorm=I=-16:TP=-1.5:LRA=11", "-ar",
                                   QString::number(rate), out}}));
}

void TestLoudnorMmode::secondRunReusesJob()
{
    const QString first = m_media->toneInNoise("first.out.wav", 220, 1.0, 16000, 2);
    const QString second = m_media->toneInNoise("second.out.wav", 330, 1.0, 16000, 2);
    QString firstOut = m_dir.filePath("first_loudnor.wav");
    QString secondOut = m_dir.filePath("second_loudnor.wav");

    LoudnorMmode step;
    QSignalSpy finished(&step, &LoudnorMmode::finish);
    step.setParams(first, firstOut);
    QVERIFY(step.start());
    FfmpegJob *job = step.job();
    QVERIFY(finished.wait(RunTimeoutMs));

    step.setParams(second, secondOut);
    QVERIFY(step.start());
    QCOMPARE(step.job(), job);
    QVERIFY(finished.wait(RunTimeoutMs));
    QCOMPARE(finished.count(), 2);
    QCOMPARE(finished.at(1).at(0).toString(), second);
    QCOMPARE(finished.at(1).at(1).toBool(), true);
    QVERIFY(QFileInfo(secondOut).size() > 0);
}

void TestLoudnorMmode::failedRunsFinishOnce_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("missing input") << "missing";
    QTest::newRow("empty input") << "empty";
    QTest::newRow("ffmpeg cannot start") << "broken";
}

void TestLoudnorMmode::failedRunsFinishOnce()
{
    QFETCH(QString, what);
    QString in = m_dir.filePath("missing.out.wav");
    if (what == "empty") {
        in = m_dir.filePath("empty.out.wav");
        QVERIFY(touch_file(in, QByteArray()));
    } else if (what == "broken") {
        in = m_media->tone("fine.out.wav", 440, 0.5, 16000);
        set_external_program_dir(m_brokenDir);
    }
    QString out = m_dir.filePath("failed_loudnor.wav");
    // What an interrupted ffmpeg leaves behind: the start of the output.
    QVERIFY(touch_file(out, "RIFF"));

    LoudnorMmode step;
    QSignalSpy finished(&step, &LoudnorMmode::finish);
    step.setParams(in, out);
    step.start();
    QVERIFY(finished.wait(RunTimeoutMs));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toString(), in);
    QCOMPARE(finished.at(0).at(1).toBool(), false);
    // Nothing at the output passes for a levelled result.
    QVERIFY(!QFile::exists(out));
}

void TestLoudnorMmode::startWhileRunningIsRefused()
{
    const QString first = m_media->toneInNoise("busy.out.wav", 220, 2.0, 48000, 2);
    const QString second = m_media->toneInNoise("late.out.wav", 220, 1.0, 48000, 2);
    QString firstOut = m_dir.filePath("busy_loudnor.wav");
    QString secondOut = m_dir.filePath("late_loudnor.wav");

    LoudnorMmode step;
    QSignalSpy finished(&step, &LoudnorMmode::finish);
    step.setParams(first, firstOut);
    QVERIFY(step.start());
    // Still going: the event loop has not run since.
    step.setParams(second, secondOut);
    QVERIFY(!step.start());
    QVERIFY(finished.wait(RunTimeoutMs));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toString(), first);
    QCOMPARE(m_recorder->calls().size(), 1);
    QVERIFY(!QFile::exists(secondOut));
}

void TestLoudnorMmode::destroyedDuringRunRemovesItsOutput()
{
    // An ffmpeg that writes the start of its output, then takes for ever.
    const QString slowDir = m_dir.filePath("slow");
    QVERIFY(!write_stub(slowDir, "ffmpeg",
                        "for last; do :; done; printf RIFF > \"$last\"; exec sleep 600\n")
                 .isEmpty());
    set_external_program_dir(slowDir);
    const QString in = m_media->tone("cut.out.wav", 440, 0.5, 16000);
    QString out = m_dir.filePath("cut_loudnor.wav");

    auto *step = new LoudnorMmode;
    QSignalSpy finished(step, &LoudnorMmode::finish);
    step->setParams(in, out);
    QVERIFY(step->start());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(out), RunTimeoutMs);
    delete step;
    QVERIFY(!QFile::exists(out));
    QVERIFY(finished.isEmpty());
}

void TestLoudnorMmode::startsAtOnceWhenQueueIsFull()
{
    // Three long jobs hold every slot of the queue.
    JobManager *manager = JobManager::instance();
    QList<int> busy;
    for (int i = 0; i < JobManager::MaxRunningJobs; ++i) {
        auto *job = new FfmpegJob;
        job->setArguments({"-nostdin", "-re", "-f", "lavfi", "-i", "anullsrc=r=8000", "-t", "120",
                           "-f", "null", "-"});
        manager->addJob(job);
        job->waitToStart();
        busy << job->getJobId();
    }
    manager->startNewJob();
    QTRY_VERIFY_WITH_TIMEOUT(std::all_of(busy.begin(), busy.end(),
                                         [&](int id) {
                                             return manager->getJob(id)->getJobState()
                                                    == AbstractJob::Running;
                                         }),
                             RunTimeoutMs);

    const QString in = m_media->toneInNoise("queue.out.wav", 220, 1.0, 16000, 2);
    QString out = m_dir.filePath("queue_loudnor.wav");
    LoudnorMmode step;
    QSignalSpy finished(&step, &LoudnorMmode::finish);
    step.setParams(in, out);
    QVERIFY(step.start());
    QTRY_COMPARE_WITH_TIMEOUT(step.job()->getJobState(), AbstractJob::Running, RunTimeoutMs);
    QVERIFY(finished.wait(RunTimeoutMs));
    QCOMPARE(finished.at(0).at(1).toBool(), true);
    for (int id : busy)
        QCOMPARE(manager->getJob(id)->getJobState(), AbstractJob::Running);
    QVERIFY(!manager->jobs().contains(step.job()));

    for (int id : busy)
        manager->removeAndDeleteJob(id);
}

// The input's rate is read off the GUI thread: a stand-in ffprobe that answers only once the
// test lets it, which it does from a timer of the event loop.
void TestLoudnorMmode::slowProbeDoesNotHoldTheEventLoop()
{
    const QString in = m_media->toneInNoise("slow probe.out.wav", 220, 1.0, 44100, 2);
    QVERIFY(!in.isEmpty());
    const QString app = m_dir.filePath("app");
    const QString release = m_dir.filePath("probe may answer");
    const QString started = m_dir.filePath("probe started");
    const QByteArray realProbe = QFile::encodeName(QStandardPaths::findExecutable("ffprobe"));
    QVERIFY(!realProbe.isEmpty());
    QVERIFY(!write_stub(app, "ffprobe",
                        "touch '" + QFile::encodeName(started)
                            + "'\n"
                              "while [ ! -e '"
                            + QFile::encodeName(release)
                            + "' ]; do sleep 0.02; done\n"
                              "exec '"
                            + realProbe + "' \"$@\"\n")
                 .isEmpty());
    const auto removeStub = qScopeGuard([&] { QFile::remove(app + "/ffprobe"); });
    QString out = m_dir.filePath("slow probe_loudnor.wav");

    LoudnorMmode step;
    QSignalSpy finished(&step, &LoudnorMmode::finish);
    step.setParams(in, out);
    QVERIFY(step.start());
    // A second start while the rate is being read is refused like one during the run.
    QString other = m_dir.filePath("other_loudnor.wav");
    step.setParams(in, other);
    QVERIFY(!step.start());

    QTimer releaser;
    connect(&releaser, &QTimer::timeout, [&] {
        if (QFile::exists(started))
            touch_file(release);
    });
    releaser.start(10);
    QVERIFY(finished.wait(RunTimeoutMs));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(1).toBool(), true);
    // The rate the probe read reached the run.
    QCOMPARE(m_recorder->calls(),
             (QList<QStringList> {
                 {"-y", "-i", in, "-af", "loudnorm=I=-16:TP=-1.5:LRA=11", "-ar", "44100", out}}));
    QVERIFY(!QFile::exists(other));
}

QTEST_GUILESS_MAIN(TestLoudnorMmode)
#include "tst_loudnor_mmode.moc"
