// Whole denoise runs through the job queue with the real ffmpeg (behind a wrapper that records its
// calls), rnnoise and speexdsp: the WAV that results, the one outcome of every run, failures,
// runs released when their job goes away, and several runs at once.

#include "base/storage_path.h"
#include "enhancer/enhancer_mode.h"
#include "enhancer/rnnoise_mode.h"
#include "enhancer/speexdsp_mode.h"
#include "media/ffmpeg_job.h"
#include "media/ffprobe.h"
#include "media/job_manager.h"
#include "media/media_row_record.h"

#include "common/external_program.h"
#include "enhancer_test_helpers.h"
#include "media_factory.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>

namespace {

constexpr int RunTimeoutMs = 60000;

// What one run reported, seen on the GUI thread.
struct RunWatch
{
    QList<int> outcomes;
    QList<bool> wavExisted;
    QList<bool> pcmExisted;                 // the decoded or the denoised PCM, at the report
    QList<AbstractJob::JobState> jobStates; // of the PCM job
    bool ended = false;
    QString wav;
    QString pcm;
    QString denoisedPcm;
    int jobId = -1;
    QObject context;
};

// A row for `file` whose probe found `seconds` of sound in `channels` channels.
std::unique_ptr<MediaRowRecord> make_row(const QString &file, double seconds, int channels = 1)
{
    auto row = std::make_unique<MediaRowRecord>(Database::Enhancer);
    row->setFileName(file);
    FFProbe::MediaInfo info;
    info.meta.duration = seconds;
    info.audio.hasAudio = true;
    info.audio.channels = channels;
    row->setMediaInfo(info);
    return row;
}

// A "voice" (a tone with harmonics in syllable-like bursts) from 1 s to 2 s in white noise that
// runs from start to end, as raw 48 kHz samples.
QVector<qint16> voice_in_noise(int extraSamples = 0)
{
    const int rate = 48000;
    QVector<qint16> samples = noise_samples(3 * rate + extraSamples, 0.05, 3);
    for (int i = rate; i < 2 * rate; ++i) {
        const double t = double(i) / rate;
        const double envelope = 0.5 - 0.5 * std::cos(2 * M_PI * 4 * t);
        const double voice =
            (0.3 * std::sin(2 * M_PI * 220 * t) + 0.15 * std::sin(4 * M_PI * 220 * t)
             + 0.08 * std::sin(6 * M_PI * 220 * t))
            * envelope;
        samples[i] = qint16(qBound(-32768.0, samples[i] + voice * 32767.0, 32767.0));
    }
    return samples;
}

} // namespace

class TestDenoiseRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void runWritesWav_data();
    void runWritesWav();
    void enhancedResultHasLessNoise_data();
    void enhancedResultHasLessNoise();
    void failedRunsReportZeroOnce_data();
    void failedRunsReportZeroOnce();
    void runIsReleasedWhenItsJobGoesAway_data();
    void runIsReleasedWhenItsJobGoesAway();
    void jobIsPreparedOnGuiThreadFromCopiedRow();
    void severalRunsAtOnce();
    void waitEndsForStateRecordedBeforeOrDuring_data();
    void waitEndsForStateRecordedBeforeOrDuring();
    void wavTimeLimitGrowsWithLength_data();
    void wavTimeLimitGrowsWithLength();
    void wavConversionKeepsToItsLimit_data();
    void wavConversionKeepsToItsLimit();
    void workerEndsWhenDestroyedOrCancelled_data();
    void workerEndsWhenDestroyedOrCancelled();

private:
    // Starts a run in `voice` or Music mode; the thread deletes itself when it has finished.
    DenoiseThread *startRun(bool voice, MediaRowRecord *row, RunWatch &watch,
                            const QString &wavName, bool start = true);
    // A 48 kHz WAV of exactly these samples (interleaved when `channels` is 2).
    QString wavOf(const QString &name, const QVector<qint16> &samples, int channels = 1);
    // Mono samples of a media file at `rate` Hz (the channel `channel`).
    QVector<qint16> samplesOf(const QString &file, int rate, int channel = 0);
    // The WAV conversions of a run.
    QList<QStringList> wavCalls(const RunWatch &watch) const
    {
        return m_recorder->callsWith(watch.denoisedPcm);
    }

    QTemporaryDir m_dir;
    std::unique_ptr<MediaFactory> m_media;
    std::unique_ptr<FfmpegRecorder> m_recorder;
    QString m_brokenDir;
};

void TestDenoiseRun::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Runs name their WAV files; none may be left from an earlier start of this program.
    QDir(StoragePath::defaultTempPath()).removeRecursively();
    m_media = std::make_unique<MediaFactory>(m_dir.filePath("media"));
    QVERIFY2(m_media->isValid(), qPrintable(m_media->lastError()));
    m_recorder = std::make_unique<FfmpegRecorder>(m_dir.filePath("app"), m_media->ffmpegPath());
    QVERIFY(!m_recorder->path().isEmpty());

    m_brokenDir = write_unstartable_ffmpeg(m_dir.filePath("broken"));
    QVERIFY(!m_brokenDir.isEmpty());
}

void TestDenoiseRun::init()
{
    m_recorder->clear();
    set_external_program_dir(m_dir.filePath("app"));
}

void TestDenoiseRun::cleanupTestCase()
{
    set_external_program_dir(QString());
}

DenoiseThread *TestDenoiseRun::startRun(bool voice, MediaRowRecord *row, RunWatch &watch,
                                        const QString &wavName, bool start)
{
    // Every run writes a WAV of its own name.
    const QString tag = QString::fromUtf8(QTest::currentDataTag()).replace(' ', '_');
    watch.wav = StoragePath::defaultTempPath() + tag + wavName;
    DenoiseThread *thread = voice ? static_cast<DenoiseThread *>(new RnnoiseMode(watch.wav, *row))
                                  : new SpeexdspMode(watch.wav, *row);
    watch.pcm = thread->enhancerMode()->getSourceFile();
    watch.denoisedPcm = thread->enhancerMode()->getDestFile();
    watch.jobId = thread->enhancerMode()->getJobId();
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    QObject::connect(thread, &DenoiseThread::sRunState, &watch.context, [&watch](int st) {
        watch.outcomes << st;
        watch.wavExisted << QFile::exists(watch.wav);
        watch.pcmExisted << (QFile::exists(watch.pcm) || QFile::exists(watch.denoisedPcm));
    });
    QObject::connect(thread, &QObject::destroyed, &watch.context, [&watch] { watch.ended = true; });
    QObject::connect(JobManager::instance(), &JobManager::jobStateChanged, &watch.context,
                     [&watch](int id, AbstractJob::JobState state) {
                         if (id == watch.jobId)
                             watch.jobStates << state;
                     });
    if (start)
        thread->start();
    return thread;
}

QString TestDenoiseRun::wavOf(const QString &name, const QVector<qint16> &samples, int channels)
{
    const QString raw = m_dir.filePath(name + ".raw");
    if (!write_pcm(raw, samples))
        return QString();
    return m_media->make(
        name, {"-f", "s16le", "-ar", "48000", "-ac", QString::number(channels), "-i", raw});
}

QVector<qint16> TestDenoiseRun::samplesOf(const QString &file, int rate, int channel)
{
    const QString raw = m_media->make(
        QFileInfo(file).fileName() + QString(".%1.%2.raw").arg(rate).arg(channel), {"-i", file},
        {"-af", QString("pan=mono|c0=c%1").arg(channel), "-ar", QString::number(rate), "-f",
         "s16le"});
    return read_pcm(raw);
}

void TestDenoiseRun::runWritesWav_data()
{
    QTest::addColumn<bool>("voice");
    QTest::addColumn<int>("sourceChannels");
    QTest::addColumn<int>("frames"); // per channel, 480 samples each
    QTest::addColumn<int>("rest");
    QTest::addColumn<int>("wavChannels");
    QTest::addColumn<int>("outputSamples"); // per channel
    // Voice: a stereo WAV of one channel; 100 full frames and a part give 99 frames.
    QTest::newRow("voice") << true << 1 << 100 << 123 << 2 << 99 * 480;
    QTest::newRow("voice, stereo source") << true << 2 << 100 << 123 << 2 << 99 * 480;
    // Music keeps the source's channels and every sample.
    QTest::newRow("music, mono") << false << 1 << 200 << 57 << 1 << 200 * 480 + 57;
    QTest::newRow("music, stereo") << false << 2 << 200 << 57 << 2 << 200 * 480 + 57;
}

void TestDenoiseRun::runWritesWav()
{
    QFETCH(bool, voice);
    QFETCH(int, sourceChannels);
    QFETCH(int, frames);
    QFETCH(int, rest);
    QFETCH(int, wavChannels);
    QFETCH(int, outputSamples);
    const int perChannel = frames * 480 + rest;
    // Each channel its own noise.
    QVector<qint16> samples = noise_samples(perChannel * sourceChannels);
    const QString input = wavOf("input.wav", samples, sourceChannels);
    QVERIFY2(!input.isEmpty(), qPrintable(m_media->lastError()));
    auto row = make_row(input, 1.0, sourceChannels);

    RunWatch watch;
    startRun(voice, row.get(), watch, "run.out.wav");
    QTRY_VERIFY_WITH_TIMEOUT(watch.ended, RunTimeoutMs);
    QCOMPARE(watch.outcomes, QList<int> {1});
    QCOMPARE(watch.wavExisted, QList<bool> {true});

    FFProbe probe;
    QVERIFY(probe.run(watch.wav, 10000));
    QCOMPARE(probe.audioChannels(), wavChannels);
    QCOMPARE(probe.audioSampleRate(), 48000);
    const QVector<qint16> left = samplesOf(watch.wav, 48000);
    QCOMPARE(left.size(), outputSamples);
    if (wavChannels == 2) {
        // A stereo source keeps two channels in Music mode; Voice carries one in both.
        const QVector<qint16> right = samplesOf(watch.wav, 48000, 1);
        QCOMPARE(right.size(), outputSamples);
        QCOMPARE(right == left, voice);
    }
    // Nothing reads the PCM files once the WAV is made.
    QCOMPARE(watch.pcmExisted, QList<bool> {false});

    // The exact command lines: decoding through the job queue, then, in Voice mode, the WAV
    // conversion; Music writes its WAV itself as it denoises.
    const QString pcmChannels = QString::number(voice ? 1 : wavChannels);
    QCOMPARE(m_recorder->callsWith("-vn"),
             (QList<QStringList> {{"-i", input, "-f", "s16le", "-ar", "48000", "-ac", pcmChannels,
                                   "-vn", watch.pcm}}));
    QStringList wav {"-f",  "s16le",     "-ar", "48000",
                     "-ac", pcmChannels, "-i",  watch.pcm + ".out.pcm"};
    wav << "-filter:a"
        << "pan=stereo|c0=c0|c1=c0";
    QCOMPARE(wavCalls(watch), voice ? QList<QStringList> {wav << watch.wav} : QList<QStringList>());
    QVERIFY(QFileInfo(watch.pcm).isAbsolute());
    QVERIFY(watch.pcm.startsWith(StoragePath::defaultTempPath() + ".pending_"));
}

void TestDenoiseRun::enhancedResultHasLessNoise_data()
{
    QTest::addColumn<bool>("voice");
    QTest::addColumn<int>("rate");
    QTest::newRow("voice") << true << 48000;
    QTest::newRow("music") << false << 48000;
}

void TestDenoiseRun::enhancedResultHasLessNoise()
{
    QFETCH(bool, voice);
    QFETCH(int, rate);
    const QString input = wavOf("noisy.wav", voice_in_noise());
    QVERIFY2(!input.isEmpty(), qPrintable(m_media->lastError()));
    auto row = make_row(input, 3.0);

    RunWatch watch;
    startRun(voice, row.get(), watch, "noisy.out.wav");
    QTRY_VERIFY_WITH_TIMEOUT(watch.ended, RunTimeoutMs);
    QCOMPARE(watch.outcomes, QList<int> {1});

    // Noise alone before and after the voice, compared at the rate the mode works at.
    const QVector<qint16> before = samplesOf(input, rate);
    const QVector<qint16> after = samplesOf(watch.wav, rate);
    QVERIFY(after.size() > 2.9 * rate);
    for (const auto &stretch : {qMakePair(0.5, 0.95), qMakePair(2.3, 2.9)}) {
        const int from = int(stretch.first * rate), to = int(stretch.second * rate);
        const double noiseIn = rms(before, from, to), noiseOut = rms(after, from, to);
        QVERIFY2(noiseOut < noiseIn / 2, qPrintable(QString("noise %1 s-%2 s: %3 in, %4 out")
                                                        .arg(stretch.first)
                                                        .arg(stretch.second)
                                                        .arg(noiseIn)
                                                        .arg(noiseOut)));
    }
    // The voice itself survives.
    QVERIFY(rms(after, int(1.1 * rate), int(1.9 * rate))
            > 4 * rms(after, int(2.3 * rate), int(2.9 * rate)));
}

void TestDenoiseRun::failedRunsReportZeroOnce_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("voice");
    QTest::addColumn<bool>("wavAttempted");
    QTest::newRow("missing input") << "missing" << true << false;
    QTest::newRow("unreadable file") << "corrupt" << false << false;
    QTest::newRow("no sound in the file") << "silent video" << true << false;
    QTest::newRow("decoder cannot start") << "broken" << false << false;
    QTest::newRow("WAV conversion fails") << "wav exit 1" << true << true;
    QTest::newRow("WAV conversion writes nothing") << "wav exit 0" << true << true;
    QTest::newRow("WAV conversion fails half-way") << "wav partial" << true << true;
    QTest::newRow("WAV name taken") << "wav exists" << true << true;
}

void TestDenoiseRun::failedRunsReportZeroOnce()
{
    QFETCH(QString, what);
    QFETCH(bool, voice);
    QFETCH(bool, wavAttempted);

    QString input = wavOf("fine.wav", noise_samples(48000));
    if (what == "missing")
        input = m_dir.filePath("no-such-file.wav");
    else if (what == "corrupt")
        input = m_media->corrupt("corrupt.mp3");
    else if (what == "silent video")
        input = m_media->video("silent.mp4", QSize(64, 48), 10, 1.0, false);
    else if (what == "broken")
        set_external_program_dir(m_brokenDir);
    else if (what == "wav exit 1")
        m_recorder->setWavExit(1);
    else if (what == "wav exit 0")
        m_recorder->setWavExit(0);
    else if (what == "wav partial")
        m_recorder->setWavExit(1, true);
    else if (what == "wav exists")
        QVERIFY(touch_file(StoragePath::defaultTempPath() + "WAV_name_takenfailed.out.wav"));
    QVERIFY(!input.isEmpty());
    auto row = make_row(input, 1.0);

    RunWatch watch;
    startRun(voice, row.get(), watch, "failed.out.wav");
    QTRY_VERIFY_WITH_TIMEOUT(watch.ended, RunTimeoutMs);
    QCOMPARE(watch.outcomes, QList<int> {0});
    QCOMPARE(wavCalls(watch).size(), wavAttempted ? 1 : 0);
    QCOMPARE(watch.pcmExisted, QList<bool> {false});
    // No half-made WAV passes for a result; a file the run did not write is not its to remove.
    QCOMPARE(QFile::exists(watch.wav), what == "wav exists");
}

void TestDenoiseRun::runIsReleasedWhenItsJobGoesAway_data()
{
    QTest::addColumn<int>("when");
    QTest::newRow("queue cleared before the job is queued") << int(AbstractJob::New);
    QTest::newRow("queue cleared while the job waits") << int(AbstractJob::Waiting);
    QTest::newRow("job removed while it runs") << int(AbstractJob::Running);
}

void TestDenoiseRun::runIsReleasedWhenItsJobGoesAway()
{
    QFETCH(int, when);
    m_recorder->setPcmHang();
    const QString input = wavOf("fine.wav", noise_samples(48000));
    auto row = make_row(input, 1.0);

    RunWatch watch;
    startRun(true, row.get(), watch, "released.out.wav");
    if (when == AbstractJob::New) {
        JobManager::instance()->cleanup();
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(watch.jobStates.contains(AbstractJob::JobState(when)),
                                 RunTimeoutMs);
        if (when == AbstractJob::Waiting)
            JobManager::instance()->cleanup();
        else
            JobManager::instance()->removeAndDeleteJob(watch.jobId);
    }
    QTRY_VERIFY_WITH_TIMEOUT(watch.ended, RunTimeoutMs);
    QCOMPARE(watch.outcomes, QList<int> {0});
    QVERIFY(wavCalls(watch).isEmpty());
}

void TestDenoiseRun::jobIsPreparedOnGuiThreadFromCopiedRow()
{
    const QString input = wavOf("copied.wav", noise_samples(48000));
    auto row = make_row(input, 2.0);

    RunWatch watch;
    DenoiseThread *thread = startRun(false, row.get(), watch, "copied.out.wav", false);
    QPointer<AbstractJob> job = JobManager::instance()->getJob(watch.jobId);
    QVERIFY(job);
    QCOMPARE(job->getJobState(), AbstractJob::New);
    // Seen on the thread that marks the job waiting: by then everything about it is set.
    std::atomic<QThread *> markedOn {nullptr};
    QString nameWhenWaiting;
    QStringList argumentsWhenWaiting;
    bool actionsWhenWaiting = false;
    QObject::connect(
        job, &AbstractJob::jobStateChanged, &watch.context,
        [&](int, AbstractJob::JobState state) {
            if (state != AbstractJob::Waiting)
                return;
            auto *ffmpegJob = static_cast<FfmpegJob *>(job.data());
            nameWhenWaiting = ffmpegJob->objectName();
            argumentsWhenWaiting = ffmpegJob->getArguments();
            actionsWhenWaiting = ffmpegJob->postJobAction() && ffmpegJob->postJobFailedAction();
            markedOn = QThread::currentThread();
        },
        Qt::DirectConnection);
    thread->start();
    // The row goes away at once; the run has its own copy of the file and the duration.
    row.reset();

    QTRY_VERIFY_WITH_TIMEOUT(markedOn.load(), RunTimeoutMs);
    QCOMPARE(markedOn.load(), qApp->thread());
    QCOMPARE(job->thread(), qApp->thread());
    QCOMPARE(nameWhenWaiting, watch.pcm);
    QCOMPARE(argumentsWhenWaiting, (QStringList {"-i", input, "-f", "s16le", "-ar", "48000", "-ac",
                                                 "1", "-vn", watch.pcm}));
    QVERIFY(actionsWhenWaiting);
    QCOMPARE(static_cast<FfmpegJob *>(job.data())->durationMS(), qint64(2000));

    QTRY_VERIFY_WITH_TIMEOUT(watch.ended, RunTimeoutMs);
    QCOMPARE(watch.outcomes, QList<int> {1});
}

void TestDenoiseRun::severalRunsAtOnce()
{
    constexpr int Runs = 4;
    std::vector<std::unique_ptr<MediaRowRecord>> rows;
    RunWatch watches[Runs];
    for (int i = 0; i < Runs; ++i) {
        const QString input =
            wavOf(QString("many%1.wav").arg(i), noise_samples(48000 + 480 * i, 0.2, i + 10));
        QVERIFY(!input.isEmpty());
        rows.push_back(make_row(input, 1.0));
        startRun(i % 2 == 0, rows.back().get(), watches[i], QString("many%1.out.wav").arg(i));
    }
    for (RunWatch &watch : watches)
        QTRY_VERIFY_WITH_TIMEOUT(watch.ended, RunTimeoutMs);
    QSet<QString> wavs;
    for (int i = 0; i < Runs; ++i) {
        QCOMPARE(watches[i].outcomes, QList<int> {1});
        QCOMPARE(watches[i].wavExisted, QList<bool> {true});
        wavs << watches[i].wav;
        // Voice runs drop their first frame; Music runs keep every sample.
        const bool voice = i % 2 == 0;
        const int samples = voice ? (100 + i - 1) * 480 : 48000 + 480 * i;
        QCOMPARE(samplesOf(watches[i].wav, 48000).size(), samples);
    }
    QCOMPARE(wavs.size(), Runs);
}

void TestDenoiseRun::waitEndsForStateRecordedBeforeOrDuring_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("before");
    for (int state :
         {int(AbstractJob::Finished), int(AbstractJob::Failed), int(AbstractJob::Stopped)}) {
        QTest::addRow("state %d before the wait", state) << state << true;
        QTest::addRow("state %d during the wait", state) << state << false;
    }
}

void TestDenoiseRun::waitEndsForStateRecordedBeforeOrDuring()
{
    QFETCH(int, state);
    QFETCH(bool, before);
    auto row = make_row(m_dir.filePath("unused.wav"), 1.0);
    std::unique_ptr<DenoiseThread> thread(new RnnoiseMode(m_dir.filePath("unused.out.wav"), *row));

    thread->onChangeState(AbstractJob::Waiting);
    thread->onChangeState(AbstractJob::Running);
    if (before)
        thread->onChangeState(AbstractJob::JobState(state));
    std::atomic_bool returned {false};
    std::thread waiter([&] {
        thread->waitForEvent();
        returned = true;
    });
    if (!before)
        thread->onChangeState(AbstractJob::JobState(state));
    const bool ok = QTest::qWaitFor([&] { return returned.load(); }, 10000);
    if (!ok)
        thread->onChangeState(AbstractJob::Stopped);
    waiter.join();
    QVERIFY(ok);
}

void TestDenoiseRun::wavTimeLimitGrowsWithLength_data()
{
    QTest::addColumn<qint64>("durationMs");
    QTest::newRow("empty") << qint64(0);
    QTest::newRow("a song") << qint64(4 * 60 * 1000);
    QTest::newRow("an audiobook") << qint64(12LL * 3600 * 1000);
    QTest::newRow("longer than an int of milliseconds") << qint64(30LL * 24 * 3600 * 1000);
}

void TestDenoiseRun::wavTimeLimitGrowsWithLength()
{
    QFETCH(qint64, durationMs);
    const int limit = EnhancerMode::wavTimeLimitMs(durationMs);
    QVERIFY(limit >= 30000);
    QVERIFY(qint64(limit) >= qMin<qint64>(durationMs, std::numeric_limits<int>::max()));
}

// The limit is kept where the WAV is made: a stand-in ffmpeg that takes its time, and a short
// limit for a sound of no length.
void TestDenoiseRun::wavConversionKeepsToItsLimit_data()
{
    QTest::addColumn<int>("soundMs");
    QTest::addColumn<double>("delaySeconds");
    QTest::addColumn<int>("outcome");
    QTest::newRow("longer sound, more time") << 3000 << 1.0 << 1;
    QTest::newRow("too slow for its length") << 200 << 2.0 << 0;
}

void TestDenoiseRun::wavConversionKeepsToItsLimit()
{
    QFETCH(int, soundMs);
    QFETCH(double, delaySeconds);
    QFETCH(int, outcome);
    constexpr int BaseMs = 300;
    m_recorder->setWavDelay(delaySeconds);
    auto row = make_row(m_dir.filePath("limit.wav"), 1.0);
    const QString wav = StoragePath::defaultTempPath() + QString("limit%1.out.wav").arg(soundMs);
    EnhancerMode mode(wav, *row);
    mode.setWavBaseTimeLimitMs(BaseMs);
    // 48000 Hz, one channel, 16 bits.
    QVERIFY(write_pcm(mode.getDestFile(), noise_samples(soundMs * 48)));

    QElapsedTimer clock;
    clock.start();
    QCOMPARE(mode.toWav(), outcome);
    QCOMPARE(QFile::exists(wav), outcome == 1);
    if (outcome == 0) {
        // Killed at the limit, not waited out.
        QVERIFY2(clock.elapsed() < delaySeconds * 1000,
                 qPrintable(QString::number(clock.elapsed())));
    }
    mode.removePcmFiles();
}

// A worker cancelled, or deleted, in each of its stages ends at once, reports 0 once and leaves
// no PCM behind.
void TestDenoiseRun::workerEndsWhenDestroyedOrCancelled_data()
{
    QTest::addColumn<QString>("stage");
    QTest::addColumn<bool>("destroy");
    for (const char *stage :
         {"waiting for the PCM job", "in the frame loop", "converting to WAV"}) {
        QTest::addRow("destroyed %s", stage) << QString(stage) << true;
        QTest::addRow("cancelled %s", stage) << QString(stage) << false;
    }
}

void TestDenoiseRun::workerEndsWhenDestroyedOrCancelled()
{
    QFETCH(QString, stage);
    QFETCH(bool, destroy);
    QString input;
    if (stage == "in the frame loop") {
        // Long enough that the loop is still at it when the test acts.
        input = m_media->noise("ten minutes.wav", MediaFactory::White, 600.0, 48000, 1);
    } else {
        input = wavOf("short.wav", noise_samples(48000));
        if (stage == "waiting for the PCM job")
            m_recorder->setPcmHang();
        else
            m_recorder->setWavDelay(600);
    }
    QVERIFY2(!input.isEmpty(), qPrintable(m_media->lastError()));
    auto row = make_row(input, 1.0);

    RunWatch watch;
    DenoiseThread *thread = startRun(true, row.get(), watch, "ended.out.wav");
    if (stage == "waiting for the PCM job")
        QTRY_VERIFY_WITH_TIMEOUT(watch.jobStates.contains(AbstractJob::Running), RunTimeoutMs);
    else if (stage == "in the frame loop")
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(watch.denoisedPcm).size() > 0, RunTimeoutMs);
    else
        QTRY_VERIFY_WITH_TIMEOUT(!wavCalls(watch).isEmpty(), RunTimeoutMs);
    QVERIFY(watch.outcomes.isEmpty());

    QElapsedTimer clock;
    clock.start();
    if (destroy) {
        delete thread;
    } else {
        thread->cancel();
        QTRY_VERIFY_WITH_TIMEOUT(watch.ended, 10000);
    }
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString("ended after %1 ms").arg(clock.elapsed())));
    QVERIFY(watch.ended);
    // The thread has ended: its one report is on its way, and nothing can follow it.
    QTRY_VERIFY_WITH_TIMEOUT(!watch.outcomes.isEmpty(), 5000);
    QCoreApplication::processEvents();
    QCOMPARE(watch.outcomes, QList<int> {0});
    QCOMPARE(watch.pcmExisted, QList<bool> {false});
    QCOMPARE(watch.wavExisted, QList<bool> {false});
    // The PCM job does not run on: stopped with the run, or removed with its worker.
    QTRY_VERIFY_WITH_TIMEOUT(!JobManager::instance()->getJob(watch.jobId)
                                 || JobManager::instance()->getJob(watch.jobId)->state()
                                        == QProcess::NotRunning,
                             5000);
}

QTEST_GUILESS_MAIN(TestDenoiseRun)
#include "tst_denoise_run.moc"
