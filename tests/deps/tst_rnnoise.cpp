#include "media_factory.h"
#include "rnnoise.h"
#include "rnnoise_host.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cmath>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

const int kFrame = 480;
const int kRate = 48000;

struct Result
{
    std::vector<float> samples;
    std::vector<float> voice; // probability per frame
};

Result denoise(DenoiseState *st, const std::vector<float> &in, bool inPlace = false)
{
    Result r;
    r.samples = in;
    for (size_t at = 0; at + kFrame <= in.size(); at += kFrame) {
        float *out = r.samples.data() + at;
        float separate[kFrame];
        r.voice.push_back(rnnoise_process_frame(st, inPlace ? out : separate, in.data() + at));
        if (!inPlace)
            std::memcpy(out, separate, sizeof separate);
    }
    return r;
}

Result denoiseFresh(const std::vector<float> &in, bool inPlace = false)
{
    DenoiseState *st = rnnoise_create(nullptr);
    if (!st)
        return {};
    Result r = denoise(st, in, inPlace);
    rnnoise_destroy(st);
    return r;
}

double meanSquare(const std::vector<float> &s, size_t from, size_t to)
{
    double sum = 0;
    for (size_t i = from; i < to; ++i)
        sum += double(s[i]) * s[i];
    return sum / double(to - from);
}

double mean(const std::vector<float> &v, size_t from, size_t to)
{
    double sum = 0;
    for (size_t i = from; i < to; ++i)
        sum += v[i];
    return sum / double(to - from);
}

// Floats in the 16-bit range from a raw 32-bit float file ffmpeg wrote.
std::vector<float> readFloats(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    std::vector<float> s(size_t(bytes.size()) / sizeof(float));
    std::memcpy(s.data(), bytes.constData(), s.size() * sizeof(float));
    for (float &x : s)
        x *= 32768.0f;
    return s;
}

qint64 virtualMemoryKb()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmSize:"))
            return line.mid(7).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

void ownSegvHandler(int) { }

} // namespace

class TestRnnoise : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void api();
    void sameInputSameOutput();
    void suppressesNoise();
    void statesOnThreadsShareNothing();
    void processKeepsItsSignalHandlers();
    void destroyReleasesAddressSpace();
    void createFailsWithoutAddressSpace();
    void resizeHeap_data();
    void resizeHeap();
    void copyInsideMemory_data();
    void copyInsideMemory();

private:
    QTemporaryDir m_dir;
    std::vector<float> m_signal; // noise alone, then a voice-like tone in the same noise
    size_t m_noiseSamples = 0;
};

void TestRnnoise::initTestCase()
{
    // Installed before the first state, so the check below sees whether the runtime replaced it.
    struct sigaction sa = {};
    sa.sa_handler = ownSegvHandler;
    QCOMPARE(sigaction(SIGSEGV, &sa, nullptr), 0);

    QVERIFY(m_dir.isValid());
    MediaFactory media(m_dir.path());
    QVERIFY2(media.isValid(), qPrintable(media.lastError()));
    const QStringList raw {"-f", "f32le"};
    const QString noise = media.noise("noise.raw", MediaFactory::Pink, 1.0, kRate, 1, 0.05, raw);
    const QString voice = media.toneInNoise("voice.raw", 220.0, 2.0, kRate, 1, 0.05, raw);
    QVERIFY2(!noise.isEmpty() && !voice.isEmpty(), qPrintable(media.lastError()));
    m_signal = readFloats(noise);
    m_noiseSamples = m_signal.size();
    const std::vector<float> tone = readFloats(voice);
    m_signal.insert(m_signal.end(), tone.begin(), tone.end());
    QCOMPARE(m_noiseSamples, size_t(kRate));
    QCOMPARE(m_signal.size(), size_t(3 * kRate));
}

void TestRnnoise::api()
{
    QCOMPARE(rnnoise_get_frame_size(), 480);
    // Only the built-in model exists here.
    QVERIFY(rnnoise_create(reinterpret_cast<RNNModel *>(&m_noiseSamples)) == nullptr);
    rnnoise_destroy(nullptr);
}

void TestRnnoise::sameInputSameOutput()
{
    DenoiseState *st = rnnoise_create(nullptr);
    QVERIFY(st);
    const Result first = denoise(st, m_signal);
    rnnoise_destroy(st);
    const Result second = denoiseFresh(m_signal);
    const Result inPlace = denoiseFresh(m_signal, true);

    QCOMPARE(first.voice.size(), m_signal.size() / kFrame);
    QVERIFY(first.samples == second.samples);
    QVERIFY(first.voice == second.voice);
    QVERIFY(first.samples == inPlace.samples);
    QVERIFY(first.samples != m_signal);
    for (float p : first.voice)
        QVERIFY2(p >= 0.0f && p <= 1.0f, qPrintable(QString::number(p)));
    for (float x : first.samples)
        QVERIFY(std::isfinite(x) && std::fabs(x) < 32768.0f);
}

void TestRnnoise::suppressesNoise()
{
    const Result r = denoiseFresh(m_signal);
    QCOMPARE(r.samples.size(), m_signal.size());

    // Skip the first frames (the network settles) and the frames around the change of signal.
    const size_t noiseFrom = 20 * kFrame, noiseTo = m_noiseSamples - 2 * kFrame;
    const size_t voiceFrom = m_noiseSamples + 2 * kFrame, voiceTo = m_signal.size();
    const double noiseIn = meanSquare(m_signal, noiseFrom, noiseTo);
    const double noiseOut = meanSquare(r.samples, noiseFrom, noiseTo);
    const double voiceIn = meanSquare(m_signal, voiceFrom, voiceTo);
    const double voiceOut = meanSquare(r.samples, voiceFrom, voiceTo);
    const QString levels = QString("noise %1 -> %2, voice %3 -> %4")
                               .arg(noiseIn)
                               .arg(noiseOut)
                               .arg(voiceIn)
                               .arg(voiceOut);
    qInfo().noquote() << levels;

    QVERIFY2(noiseIn > 0, qPrintable(levels));
    QVERIFY2(noiseOut < noiseIn / 10, qPrintable(levels)); // at least 10 dB quieter
    // The voice-like stretch is kept far better than the noise alone.
    QVERIFY2(voiceOut / voiceIn > 10 * noiseOut / noiseIn, qPrintable(levels));
    const double noiseVoice = mean(r.voice, noiseFrom / kFrame, noiseTo / kFrame);
    const double toneVoice = mean(r.voice, voiceFrom / kFrame, voiceTo / kFrame);
    QVERIFY2(toneVoice > noiseVoice, qPrintable(QString("%1 %2").arg(noiseVoice).arg(toneVoice)));
}

void TestRnnoise::statesOnThreadsShareNothing()
{
    // Two different inputs, so that anything shared between the states would show.
    std::vector<float> other(m_signal.rbegin(), m_signal.rend());
    for (float &x : other)
        x *= 0.5f;
    const Result aAlone = denoiseFresh(m_signal);
    const Result bAlone = denoiseFresh(other);
    QVERIFY(!aAlone.samples.empty() && !bAlone.samples.empty());

    for (int round = 0; round < 3; ++round) {
        Result a, b;
        std::atomic<int> ready {0};
        auto run = [&ready](const std::vector<float> &in, Result &out) {
            DenoiseState *st = rnnoise_create(nullptr);
            ++ready;
            while (ready.load() < 2)
                std::this_thread::yield();
            if (st)
                out = denoise(st, in);
            rnnoise_destroy(st);
        };
        std::thread ta(run, std::cref(m_signal), std::ref(a));
        std::thread tb(run, std::cref(other), std::ref(b));
        ta.join();
        tb.join();
        QVERIFY(a.samples == aAlone.samples);
        QVERIFY(a.voice == aAlone.voice);
        QVERIFY(b.samples == bAlone.samples);
        QVERIFY(b.voice == bAlone.voice);
    }
}

void TestRnnoise::processKeepsItsSignalHandlers()
{
    rnnoise_destroy(rnnoise_create(nullptr));
    struct sigaction current = {};
    QCOMPARE(sigaction(SIGSEGV, nullptr, &current), 0);
    QVERIFY(!(current.sa_flags & SA_SIGINFO));
    QVERIFY(current.sa_handler == ownSegvHandler);
}

void TestRnnoise::destroyReleasesAddressSpace()
{
    rnnoise_destroy(rnnoise_create(nullptr));
    const qint64 before = virtualMemoryKb();
    QVERIFY(before > 0);
    for (int i = 0; i < 32; ++i) {
        DenoiseState *st = rnnoise_create(nullptr);
        QVERIFY(st);
        rnnoise_destroy(st);
    }
    const qint64 grown = virtualMemoryKb() - before;
    QVERIFY2(grown < 1024 * 1024, qPrintable(QString("%1 kB more").arg(grown)));
}

void TestRnnoise::createFailsWithoutAddressSpace()
{
    const qint64 used = virtualMemoryKb();
    QVERIFY(used > 0);
    // In a child limited to 1 GiB more address space than it has: rnnoise_create must say no
    // instead of taking the process down.
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        const rlim_t limit = rlim_t(used) * 1024 + (rlim_t(1) << 30);
        struct rlimit rl = {limit, limit};
        if (setrlimit(RLIMIT_AS, &rl) != 0)
            _exit(2);
        DenoiseState *st = rnnoise_create(nullptr);
        _exit(st == nullptr ? 0 : 1);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY2(WIFEXITED(status),
             qPrintable(QString("child ended by signal %1").arg(WTERMSIG(status))));
    QCOMPARE(WEXITSTATUS(status), 0);
}

void TestRnnoise::resizeHeap_data()
{
    QTest::addColumn<quint32>("requested");
    QTest::addColumn<bool>("grown");
    QTest::addColumn<quint32>("pages");

    // A memory of 1 page that may grow to 4.
    QTest::newRow("nothing") << 0u << true << 1u;
    QTest::newRow("what it has") << 65536u << true << 1u;
    QTest::newRow("one byte more") << 65537u << true << 2u;
    QTest::newRow("up to the limit") << 4u * 65536u << true << 4u;
    QTest::newRow("past the limit") << 4u * 65536u + 1u << false << 1u;
    QTest::newRow("largest request") << 0xffffffffu << false << 1u;
}

void TestRnnoise::resizeHeap()
{
    QFETCH(quint32, requested);
    QFETCH(bool, grown);
    QFETCH(quint32, pages);

    wasm_rt_memory_t memory;
    wasm_rt_allocate_memory(&memory, 1, 4);
    memory.data[memory.size - 1] = 7;
    QCOMPARE(rnnoise_host_resize_heap(&memory, requested), grown ? 1u : 0u);
    QCOMPARE(memory.pages, pages);
    QCOMPARE(memory.size, pages * 65536u);
    QCOMPARE(memory.data[65535], uint8_t(7));
    if (pages > 1) {
        memory.data[memory.size - 1] = 9; // the new pages are usable
        QCOMPARE(memory.data[memory.size - 1], uint8_t(9));
    }
    wasm_rt_free_memory(&memory);
}

void TestRnnoise::copyInsideMemory_data()
{
    QTest::addColumn<quint32>("dest");
    QTest::addColumn<quint32>("src");
    QTest::addColumn<quint32>("n");
    QTest::addColumn<QByteArray>("expected"); // the first 8 bytes of the last page afterwards

    // The last page holds 0 1 2 3 4 5 6 7 …; offsets below are from its start.
    QTest::newRow("apart") << 4u << 0u << 2u << QByteArray::fromHex("0001020300010607");
    QTest::newRow("overlapping forward")
        << 1u << 0u << 4u << QByteArray::fromHex("0000010203050607");
    QTest::newRow("overlapping backward")
        << 0u << 1u << 4u << QByteArray::fromHex("0102030404050607");
    QTest::newRow("nothing") << 0u << 4u << 0u << QByteArray::fromHex("0001020304050607");
}

void TestRnnoise::copyInsideMemory()
{
    QFETCH(quint32, dest);
    QFETCH(quint32, src);
    QFETCH(quint32, n);
    QFETCH(QByteArray, expected);

    wasm_rt_memory_t memory;
    wasm_rt_allocate_memory(&memory, 2, 2);
    const quint32 page = 65536;
    for (quint32 i = 0; i < page; ++i)
        memory.data[page + i] = uint8_t(i);
    rnnoise_host_memcpy(&memory, page + dest, page + src, n);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(memory.data) + page, 8), expected);

    // A copy reaching past the end stops there: the last 4 bytes onto the last 2.
    rnnoise_host_memcpy(&memory, memory.size - 2, memory.size - 4, 100);
    QCOMPARE(int(memory.data[memory.size - 2]), int(uint8_t(page - 4)));
    QCOMPARE(int(memory.data[memory.size - 1]), int(uint8_t(page - 3)));
    rnnoise_host_memcpy(&memory, memory.size, 0, 1); // starts at the end: nothing
    wasm_rt_free_memory(&memory);
}

QTEST_GUILESS_MAIN(TestRnnoise)
#include "tst_rnnoise.moc"
