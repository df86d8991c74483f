#include <QtTest>

#include "common/external_program.h"
#include "media_factory.h"

#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// The generated media are what other tests build on: check them with the real ffprobe.
class TestMediaFactory : public QObject
{
    Q_OBJECT

    QJsonObject probe(const QString &path, int *exitCode = nullptr)
    {
        QProcess p;
        p.start(find_external_program("ffprobe"),
                {"-v", "error", "-print_format", "json", "-show_streams", "-show_format", path});
        p.waitForFinished(30000);
        if (exitCode)
            *exitCode = p.exitCode();
        return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    }

    static QJsonObject stream(const QJsonObject &info, const QString &type)
    {
        for (const QJsonValue &s : info.value("streams").toArray())
            if (s.toObject().value("codec_type").toString() == type)
                return s.toObject();
        return {};
    }

private slots:
    void audio_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("sampleRate");
        QTest::addColumn<int>("channels");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("codec");
        QTest::newRow("tone wav") << "tone"
                                  << "t.wav" << 44100 << 2 << 1.0 << "pcm_s16le";
        QTest::newRow("tone mp3 mono") << "tone"
                                       << "t.mp3" << 22050 << 1 << 0.5 << "mp3";
        QTest::newRow("white noise flac") << "white"
                                          << "n.flac" << 48000 << 2 << 1.0 << "flac";
        QTest::newRow("pink noise m4a") << "pink"
                                        << "sub/n.m4a" << 44100 << 1 << 1.0 << "aac";
        QTest::newRow("silence ogg") << "silence"
                                     << "s.ogg" << 44100 << 2 << 0.7 << "vorbis";
        QTest::newRow("voice wav") << "voice"
                                   << "v.wav" << 48000 << 1 << 2.0 << "pcm_s16le";
    }

    void audio()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(int, sampleRate);
        QFETCH(int, channels);
        QFETCH(double, seconds);
        QFETCH(QString, codec);

        QTemporaryDir dir;
        MediaFactory media(dir.path());
        QVERIFY2(media.isValid(), "ffmpeg must be on the search path");
        QString path;
        if (kind == "tone")
            path = media.tone(name, 1000, seconds, sampleRate, channels);
        else if (kind == "white")
            path = media.noise(name, MediaFactory::White, seconds, sampleRate, channels);
        else if (kind == "pink")
            path = media.noise(name, MediaFactory::Pink, seconds, sampleRate, channels);
        else if (kind == "silence")
            path = media.silence(name, seconds, sampleRate, channels);
        else
            path = media.toneInNoise(name, 220, seconds, sampleRate, channels);
        QVERIFY2(!path.isEmpty(), qPrintable(media.lastError()));
        QCOMPARE(path, QDir(dir.path()).filePath(name));

        const QJsonObject info = probe(path);
        const QJsonObject a = stream(info, "audio");
        QCOMPARE(a.value("codec_name").toString(), codec);
        QCOMPARE(a.value("sample_rate").toString().toInt(), sampleRate);
        QCOMPARE(a.value("channels").toInt(), channels);
        const double duration =
            info.value("format").toObject().value("duration").toString().toDouble();
        QVERIFY2(qAbs(duration - seconds) < 0.1, qPrintable(QString::number(duration)));
    }

    void loudnessTellsSignalsApart()
    {
        // Silence must be silent and the tone at about -6 dBFS peak: tests of gain code rely on it.
        QTemporaryDir dir;
        MediaFactory media(dir.path());
        const QString tone = media.tone("t.wav");
        const QString quiet = media.silence("s.wav");
        QVERIFY(!tone.isEmpty() && !quiet.isEmpty());
        auto peak = [](const QString &path) {
            QFile f(path);
            f.open(QIODevice::ReadOnly);
            const QByteArray all = f.readAll();
            const QByteArray data = all.mid(all.indexOf("data") + 8);
            int max = 0;
            for (int i = 0; i + 1 < data.size(); i += 2)
                max = qMax(max, qAbs(int(qint16(quint8(data[i]) | (quint8(data[i + 1]) << 8)))));
            return max;
        };
        QCOMPARE(peak(quiet), 0);
        QVERIFY(qAbs(peak(tone) - 16384) < 200);
    }

    void video_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("fps");
        QTest::addColumn<bool>("withAudio");
        QTest::newRow("mp4 with audio") << "v.mp4" << QSize(160, 120) << 25.0 << true;
        QTest::newRow("mkv silent") << "v.mkv" << QSize(64, 48) << 10.0 << false;
        QTest::newRow("mov with audio") << "v.mov" << QSize(96, 64) << 30.0 << true;
    }

    void video()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(double, fps);
        QFETCH(bool, withAudio);

        QTemporaryDir dir;
        MediaFactory media(dir.path());
        const QString path = media.video(name, size, fps, 1.0, withAudio);
        QVERIFY2(!path.isEmpty(), qPrintable(media.lastError()));
        const QJsonObject info = probe(path);
        const QJsonObject v = stream(info, "video");
        QCOMPARE(v.value("width").toInt(), size.width());
        QCOMPARE(v.value("height").toInt(), size.height());
        QCOMPARE(v.value("r_frame_rate").toString(), QString("%1/1").arg(int(fps)));
        QCOMPARE(stream(info, "audio").isEmpty(), !withAudio);
    }

    void imageBySuffix_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("png") << "p.png" << QByteArray("png");
        QTest::newRow("jpg") << "p.jpg" << QByteArray("jpeg");
    }

    void imageBySuffix()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        QTemporaryDir dir;
        MediaFactory media(dir.path());
        const QString path = media.image(name, QSize(40, 30));
        QVERIFY2(!path.isEmpty(), qPrintable(media.lastError()));
        QImageReader reader(path);
        QCOMPARE(reader.format(), format);
        QCOMPARE(reader.size(), QSize(40, 30));
    }

    void brokenFilesFailToProbe()
    {
        QTemporaryDir dir;
        MediaFactory media(dir.path());
        const QString good = media.tone("good.mp3", 440, 2.0);
        const QStringList broken {media.corrupt("bad.mp4"), media.corrupt("bad.mp3", 1000),
                                  media.truncated(good, "cut.mp4", 64)};
        for (const QString &path : broken) {
            QVERIFY(QFileInfo::exists(path));
            int code = 0;
            probe(path, &code);
            QVERIFY2(code != 0, qPrintable(path));
        }
        // A cut file keeps exactly the first bytes of its source.
        QFile src(good), cut(media.truncated(good, "cut.mp3", 300));
        QVERIFY(src.open(QIODevice::ReadOnly) && cut.open(QIODevice::ReadOnly));
        QCOMPARE(cut.readAll(), src.read(300));
    }

    void failuresReturnEmpty()
    {
        QTemporaryDir dir;
        MediaFactory media(dir.path());
        QCOMPARE(media.tone("t.nosuchformat"), QString());
        QVERIFY(!media.lastError().isEmpty());
        QCOMPARE(media.truncated(dir.filePath("missing.wav"), "x.wav", 10), QString());

        // Built before the stub folder is set, the factory keeps the real ffmpeg.
        QTemporaryDir stubs;
        QFile stub(stubs.filePath("ffmpeg"));
        QVERIFY(stub.open(QIODevice::WriteOnly));
        stub.write("#!/bin/sh\nexit 1\n");
        stub.close();
        stub.setPermissions(stub.permissions() | QFile::ExeOwner);
        set_external_program_dir(stubs.path());
        QVERIFY(!media.tone("real.wav").isEmpty());
        MediaFactory late(dir.path());
        QCOMPARE(late.tone("stubbed.wav"), QString());
        set_external_program_dir(QString());
    }
};

QTEST_GUILESS_MAIN(TestMediaFactory)
#include "tst_media_factory.moc"
