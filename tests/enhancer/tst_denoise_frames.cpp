// The frame loops of both denoise modes on raw PCM files: output lengths, the frame count line,
// the partial last frame, sample limits, the channels of Music mode kept apart (and the samples
// its loop and its WAV hold: those of one 48 kHz preprocessor a channel), preprocessor controls and
// file failures.

#include "enhancer/rnnoise_mode.h"
#include "enhancer/speexdsp_mode.h"

#include "enhancer_test_helpers.h"
#include "filing_test_helpers.h"

#include <speex/speex_preprocess.h>

#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cmath>
#include <cstring>

namespace {

// What Music mode makes of `input` (`channels` interleaved), worked out here frame by frame: each
// channel through a preprocessor of its own, told the 48 kHz it is fed, with the Music controls; a
// final partial frame is processed with what the frame before left in the buffer.
QVector<qint16> music_reference(const QVector<qint16> &input, int channels)
{
    constexpr int kFrame = 480;
    const int perChannel = input.size() / channels;
    QVector<qint16> output(perChannel * channels);
    for (int c = 0; c < channels; ++c) {
        SpeexPreprocessState *state = speex_preprocess_state_init(kFrame, 48000);
        spx_int32_t on = 1, off = 0, maxGain = 30;
        float level = 8000.0f, none = 0.0f;
        speex_preprocess_ctl(state, SPEEX_PREPROCESS_SET_DENOISE, &on);
        speex_preprocess_ctl(state, SPEEX_PREPROCESS_SET_AGC, &off);
        speex_preprocess_ctl(state, SPEEX_PREPROCESS_SET_AGC_LEVEL, &level);
        speex_preprocess_ctl(state, SPEEX_PREPROCESS_SET_DEREVERB, &on);
        speex_preprocess_ctl(state, SPEEX_PREPROCESS_SET_DEREVERB_DECAY, &none);
        speex_preprocess_ctl(state, SPEEX_PREPROCESS_SET_DEREVERB_LEVEL, &none);
        speex_preprocess_ctl(state, SPEEX_PREPROCESS_SET_AGC_MAX_GAIN, &maxGain);
        spx_int16_t frame[kFrame] = {};
        for (int at = 0; at < perChannel; at += kFrame) {
            const int n = qMin(kFrame, perChannel - at);
            for (int i = 0; i < n; ++i)
                frame[i] = input[(at + i) * channels + c];
            speex_preprocess_run(state, frame);
            for (int i = 0; i < n; ++i)
                output[(at + i) * channels + c] = frame[i];
        }
        speex_preprocess_state_destroy(state);
    }
    return output;
}

} // namespace

class TestDenoiseFrames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void voiceDropsFirstAndPartialFrame_data();
    void voiceDropsFirstAndPartialFrame();
    void voiceSamplesAreLimitedNotWrapped_data();
    void voiceSamplesAreLimitedNotWrapped();
    void voiceFullScaleInputHasNoWrappedSamples();

    void musicKeepsLengthAndCountsFrames_data();
    void musicKeepsLengthAndCountsFrames();
    void musicProcessesPartialLastFrame_data();
    void musicProcessesPartialLastFrame();
    void musicKeepsChannelsApart_data();
    void musicKeepsChannelsApart();
    void musicPreprocessorControls();
    void musicSamplesAreThoseOfOnePreprocessorAChannel_data();
    void musicSamplesAreThoseOfOnePreprocessorAChannel();

    void fileFailures_data();
    void fileFailures();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

void TestDenoiseFrames::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestDenoiseFrames::voiceDropsFirstAndPartialFrame_data()
{
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("rest");
    QTest::newRow("empty") << 0 << 0;
    QTest::newRow("shorter than a frame") << 0 << 300;
    QTest::newRow("one frame") << 1 << 0;
    QTest::newRow("one frame and a part") << 1 << 479;
    QTest::newRow("two frames") << 2 << 0;
    QTest::newRow("seven frames and a part") << 7 << 17;
}

void TestDenoiseFrames::voiceDropsFirstAndPartialFrame()
{
    QFETCH(int, frames);
    QFETCH(int, rest);
    const QString in = path("voice.pcm");
    const QString out = path("voice.out.pcm");
    QVERIFY(write_pcm(in, noise_samples(frames * RnnoiseMode::FrameSize + rest)));

    QVERIFY(RnnoiseMode::denoiseFile(in, out));
    QCOMPARE(QFileInfo(out).size(), qint64(qMax(0, frames - 1)) * RnnoiseMode::FrameSize * 2);
}

void TestDenoiseFrames::voiceSamplesAreLimitedNotWrapped_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("sample");
    QTest::newRow("far above") << 40000.0f << 32767;
    QTest::newRow("just above") << 32768.0f << 32767;
    QTest::newRow("far below") << -40000.0f << -32768;
    QTest::newRow("just below") << -32769.0f << -32768;
    QTest::newRow("top") << 32767.0f << 32767;
    QTest::newRow("bottom") << -32768.0f << -32768;
    QTest::newRow("positive fraction") << 1.9f << 1;
    QTest::newRow("negative fraction") << -1.9f << -1;
    QTest::newRow("zero") << 0.0f << 0;
    QTest::newRow("not a number") << std::nanf("") << 0;
}

void TestDenoiseFrames::voiceSamplesAreLimitedNotWrapped()
{
    QFETCH(float, value);
    QFETCH(int, sample);
    QCOMPARE(int(RnnoiseMode::toSample(value)), sample);
}

void TestDenoiseFrames::voiceFullScaleInputHasNoWrappedSamples()
{
    // A loud square wave: a wrapped sample shows as a jump across nearly the whole range.
    QVector<qint16> square(40 * RnnoiseMode::FrameSize);
    for (int i = 0; i < square.size(); ++i)
        square[i] = (i / 60) % 2 ? 32767 : -32768;
    const QString in = path("loud.pcm");
    const QString out = path("loud.out.pcm");
    QVERIFY(write_pcm(in, square));
    QVERIFY(RnnoiseMode::denoiseFile(in, out));

    const QVector<qint16> result = read_pcm(out);
    QCOMPARE(result.size(), 39 * RnnoiseMode::FrameSize);
    for (int i = 1; i < result.size(); ++i) {
        const int jump = qAbs(int(result[i]) - int(result[i - 1]));
        QVERIFY2(jump < 60000, qPrintable(QString("jump of %1 at sample %2").arg(jump).arg(i)));
    }
}

void TestDenoiseFrames::musicKeepsLengthAndCountsFrames_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("rest"); // samples per channel after the full frames
    for (int channels : {1, 2}) {
        const char *name = channels == 1 ? "mono" : "stereo";
        QTest::addRow("%s, empty", name) << channels << 0 << 0;
        QTest::addRow("%s, shorter than a frame", name) << channels << 0 << 37;
        QTest::addRow("%s, one frame", name) << channels << 1 << 0;
        QTest::addRow("%s, four frames and a part", name) << channels << 4 << 100;
        QTest::addRow("%s, a hundred frames and all but one sample", name)
            << channels << 100 << 479;
    }
}

void TestDenoiseFrames::musicKeepsLengthAndCountsFrames()
{
    QFETCH(int, channels);
    QFETCH(int, frames);
    QFETCH(int, rest);
    const QString in = path("music.pcm");
    const QString out = path("music.out.pcm");
    const int count = (frames * SpeexdspMode::FrameSize + rest) * channels;
    QVERIFY(write_pcm(in, noise_samples(count)));

    StreamCapture stdoutCapture(stdout, path("stdout.txt"));
    const bool ok = SpeexdspMode::denoiseFile(in, out, channels);
    const QByteArray printed = stdoutCapture.text();
    QVERIFY(ok);
    QCOMPARE(QFileInfo(out).size(), qint64(count) * 2);
    QCOMPARE(printed, QByteArray("com " + QByteArray::number(frames) + " \n"));
}

void TestDenoiseFrames::musicProcessesPartialLastFrame_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("rest");
    QTest::newRow("only a partial frame") << 1 << 0 << 80;
    QTest::newRow("a partial frame after full ones") << 1 << 30 << 80;
    QTest::newRow("stereo, a partial frame after full ones") << 2 << 30 << 80;
}

void TestDenoiseFrames::musicProcessesPartialLastFrame()
{
    QFETCH(int, channels);
    QFETCH(int, frames);
    QFETCH(int, rest);
    const QString in = path("tail.pcm");
    const QString out = path("tail.out.pcm");
    const QVector<qint16> input =
        noise_samples((frames * SpeexdspMode::FrameSize + rest) * channels, 0.5, 7);
    QVERIFY(write_pcm(in, input));
    QVERIFY(SpeexdspMode::denoiseFile(in, out, channels));

    const QVector<qint16> output = read_pcm(out);
    QCOMPARE(output.size(), input.size());
    const int tail = frames * SpeexdspMode::FrameSize * channels;
    for (int c = 0; c < channels; ++c) {
        int changed = 0;
        for (int i = tail + c; i < input.size(); i += channels)
            changed += output[i] != input[i];
        QVERIFY2(changed > rest / 2,
                 qPrintable(QString("%1 of %2 tail samples changed in channel %3")
                                .arg(changed)
                                .arg(rest)
                                .arg(c)));
    }
}

// Interleaved stereo PCM with a sound in one channel and digital silence in the other: each
// channel has its own preprocessor, so nothing of the sound reaches the silent channel.
void TestDenoiseFrames::musicKeepsChannelsApart_data()
{
    QTest::addColumn<int>("loud"); // the channel that carries the sound
    QTest::newRow("sound on the left") << 0;
    QTest::newRow("sound on the right") << 1;
}

void TestDenoiseFrames::musicKeepsChannelsApart()
{
    QFETCH(int, loud);
    const int rate = SpeexdspMode::SampleRate;
    const int frames = 2 * rate; // two seconds
    const QVector<qint16> noise = noise_samples(frames, 0.02, 11);
    QVector<qint16> stereo(2 * frames, 0);
    for (int i = 0; i < frames; ++i) {
        const double t = double(i) / rate;
        // Notes that swell and fade four times a second over a little noise.
        const double note =
            0.4 * std::sin(2 * M_PI * 440 * t) * (0.5 - 0.5 * std::cos(2 * M_PI * 4 * t));
        stereo[2 * i + loud] = qint16(qBound(-32768.0, note * 32767.0 + noise[i], 32767.0));
    }
    const QString in = path("apart.pcm");
    const QString out = path("apart.out.pcm");
    QVERIFY(write_pcm(in, stereo));
    QVERIFY(SpeexdspMode::denoiseFile(in, out, 2));

    const QVector<qint16> result = read_pcm(out);
    QCOMPARE(result.size(), stereo.size());
    QVector<qint16> channel[2];
    for (int i = 0; i < frames; ++i) {
        channel[0] << result[2 * i];
        channel[1] << result[2 * i + 1];
    }
    const QVector<qint16> &sound = channel[loud];
    const QVector<qint16> &silent = channel[1 - loud];
    int peak = 0;
    for (qint16 sample : silent)
        peak = qMax(peak, qAbs(int(sample)));
    QVERIFY2(peak <= 2, qPrintable(QString("the silent channel reaches %1").arg(peak)));
    // The sound itself stays (its second half, once the preprocessor has settled).
    QVERIFY2(rms(sound, frames / 2, frames) > 0.1,
             qPrintable(QString::number(rms(sound, frames / 2, frames))));
}

void TestDenoiseFrames::musicPreprocessorControls()
{
    SpeexPreprocessState *state = SpeexdspMode::createPreprocessor();
    QVERIFY(state);
    spx_int32_t denoise = -1, agc = -1, dereverb = -1, maxGain = -1, spectrum = -1;
    float agcLevel = -1.0f;
    speex_preprocess_ctl(state, SPEEX_PREPROCESS_GET_DENOISE, &denoise);
    speex_preprocess_ctl(state, SPEEX_PREPROCESS_GET_AGC, &agc);
    speex_preprocess_ctl(state, SPEEX_PREPROCESS_GET_AGC_LEVEL, &agcLevel);
    speex_preprocess_ctl(state, SPEEX_PREPROCESS_GET_DEREVERB, &dereverb);
    speex_preprocess_ctl(state, SPEEX_PREPROCESS_GET_AGC_MAX_GAIN, &maxGain);
    speex_preprocess_ctl(state, SPEEX_PREPROCESS_GET_PSD_SIZE, &spectrum);
    speex_preprocess_state_destroy(state);

    QCOMPARE(denoise, 1);
    QCOMPARE(agc, 0);
    QCOMPARE(agcLevel, 8000.0f);
    QCOMPARE(dereverb, 1);
    QCOMPARE(maxGain, 30);
    // One bin per sample of the 480-sample frame.
    QCOMPARE(spectrum, SpeexdspMode::FrameSize);
}

void TestDenoiseFrames::musicSamplesAreThoseOfOnePreprocessorAChannel_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("rest");
    // Longer than the loop's blocks of a second, with a partial last frame.
    QTest::newRow("mono") << 1 << 250 << 123;
    QTest::newRow("stereo") << 2 << 250 << 123;
    QTest::newRow("stereo, shorter than a frame") << 2 << 0 << 77;
}

void TestDenoiseFrames::musicSamplesAreThoseOfOnePreprocessorAChannel()
{
    QFETCH(int, channels);
    QFETCH(int, frames);
    QFETCH(int, rest);
    // A different sound in each channel: a swelling tone over noise, and noise alone.
    const int perChannel = frames * SpeexdspMode::FrameSize + rest;
    const QVector<qint16> noise = noise_samples(perChannel * channels, 0.05, 5);
    QVector<qint16> input(perChannel * channels);
    for (int i = 0; i < perChannel; ++i) {
        const double t = double(i) / SpeexdspMode::SampleRate;
        const double note =
            0.3 * std::sin(2 * M_PI * 440 * t) * (0.5 - 0.5 * std::cos(2 * M_PI * 3 * t));
        for (int c = 0; c < channels; ++c)
            input[i * channels + c] = qint16(qBound(
                -32768.0, noise[i * channels + c] + (c == 0 ? note * 32767.0 : 0.0), 32767.0));
    }
    const QString in = path("same.pcm");
    QVERIFY(write_pcm(in, input));
    const QVector<qint16> expected = music_reference(input, channels);

    // The raw loop.
    const QString out = path("same.out.pcm");
    QVERIFY(SpeexdspMode::denoiseFile(in, out, channels));
    QVERIFY(read_pcm(out) == expected);

    // The WAV the run writes: a header that says its length before any sample is there, then the
    // same samples.
    const QString wav = path("same.out.wav");
    qint64 declared = -1;
    QVERIFY(SpeexdspMode::denoiseToWav(in, wav, channels, nullptr,
                                       [&](qint64 bytes) { declared = bytes; }));
    const QByteArray file = read_all(wav);
    QCOMPARE(declared, qint64(file.size()));
    QCOMPARE(file.size(), 44 + expected.size() * 2);
    QCOMPARE(file.left(4), QByteArray("RIFF"));
    QCOMPARE(qFromLittleEndian<quint16>(file.constData() + 22), quint16(channels));
    QCOMPARE(qFromLittleEndian<quint32>(file.constData() + 24), quint32(48000));
    QCOMPARE(qFromLittleEndian<quint32>(file.constData() + 40), quint32(expected.size() * 2));
    QVERIFY(memcmp(file.constData() + 44, expected.constData(), size_t(expected.size()) * 2) == 0);
}

void TestDenoiseFrames::fileFailures_data()
{
    QTest::addColumn<bool>("voice");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<int>("channels");

    const QString good = path("good.pcm");
    const QString missing = path("missing.pcm");
    // A folder whose parent is a regular file cannot exist.
    const QString blocked = path("good.pcm/out.pcm");
    QTest::newRow("voice, missing input") << true << missing << path("a.out.pcm")
                                          << QByteArray("err: " + QFile::encodeName(missing)) << 1;
    QTest::newRow("voice, output cannot be made")
        << true << good << blocked << QByteArray("err: " + QFile::encodeName(blocked)) << 1;
    QTest::newRow("voice, disk full")
        << true << good << "/dev/full" << QByteArray("err write") << 1;
    QTest::newRow("music, missing input")
        << false << missing << path("a.out.pcm")
        << QByteArray("Err open: " + QFile::encodeName(missing)) << 1;
    QTest::newRow("music, output cannot be made")
        << false << good << blocked << QByteArray("Err open: " + QFile::encodeName(blocked)) << 1;
    QTest::newRow("music, disk full")
        << false << good << "/dev/full" << QByteArray("Err write") << 1;
    QTest::newRow("music, three channels")
        << false << good << path("a.out.pcm") << QByteArray("err Speex channels 3") << 3;
}

void TestDenoiseFrames::fileFailures()
{
    QFETCH(bool, voice);
    QFETCH(QString, input);
    QFETCH(QString, output);
    QFETCH(QByteArray, message);
    QFETCH(int, channels);
    QVERIFY(write_pcm(path("good.pcm"), noise_samples(200 * RnnoiseMode::FrameSize)));

    StreamCapture stderrCapture(stderr, path("stderr.txt"));
    const bool ok = voice ? RnnoiseMode::denoiseFile(input, output)
                          : SpeexdspMode::denoiseFile(input, output, channels);
    const QByteArray printed = stderrCapture.text();
    QVERIFY(!ok);
    QVERIFY2(printed.contains(message), printed.constData());
}

QTEST_GUILESS_MAIN(TestDenoiseFrames)
#include "tst_denoise_frames.moc"
