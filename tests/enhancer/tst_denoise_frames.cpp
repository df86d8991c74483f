// The frame loops of both denoise modes on raw PCM files: output lengths, the frame count line,
// the partial last frame, sample limits, the channels of Music mode kept apart, preprocessor
// controls and file failures.

#include "enhancer/rnnoise_mode.h"
#include "enhancer/speexdsp_mode.h"

#include "enhancer_test_helpers.h"

#include <speex/speex_preprocess.h>

#include <QTemporaryDir>
#include <QtTest>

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
