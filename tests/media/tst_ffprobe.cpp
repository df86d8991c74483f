#include <QtTest>

#include "common/external_program.h"
#include "media/ffprobe.h"

namespace {
bool run_ffmpeg(const QStringList &args)
{
    QProcess p;
    p.start(find_external_program("ffmpeg"), QStringList {"-y", "-v", "error"} + args);
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

void write_script(const QString &path, const QByteArray &body)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n" + body);
    f.close();
    f.setPermissions(f.permissions() | QFile::ExeOwner);
}

const QStringList kSine = {"-f", "lavfi", "-i", "sine=frequency=440:duration=1:sample_rate=44100"};
const QStringList kPicture = {"-f", "lavfi", "-i", "color=c=red:s=64x64:d=1"};
} // namespace

class TestFFProbe : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void cleanup() { set_external_program_dir(QString()); }

    void realFiles_data()
    {
        QTest::addColumn<QStringList>("ffmpegArgs");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("hasVideo");
        QTest::addColumn<bool>("hasAudio");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("streamIndex");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("sampleRate");
        QTest::addColumn<QString>("audioCodec");

        QTest::newRow("mp3 with cover art")
            << (kSine + kPicture
                + QStringList {"-map", "0:a", "-map", "1:v", "-c:a", "libmp3lame", "-c:v", "mjpeg",
                               "-frames:v", "1", "-disposition:v", "attached_pic", "-id3v2_version",
                               "3"})
            << "cover.mp3" << false << true << 0 << 0 << 1 << 44100 << "mp3";
        QTest::newRow("mkv, audio stream first")
            << (QStringList {"-f", "lavfi", "-i", "sine=duration=1:sample_rate=48000", "-f",
                             "lavfi", "-i", "testsrc=s=320x240:d=1:r=10", "-ac", "2", "-map", "0:a",
                             "-map", "1:v", "-c:a", "flac", "-c:v", "mpeg4"})
            << "audiofirst.mkv" << true << true << 320 << 1 << 2 << 48000 << "flac";
        QTest::newRow("two audio streams, the last counts")
            << (QStringList {"-f", "lavfi", "-i", "sine=duration=1:sample_rate=22050", "-f",
                             "lavfi", "-i", "sine=duration=1:sample_rate=48000", "-map", "0:a",
                             "-map", "1:a", "-c:a:0", "mp2", "-c:a:1", "flac", "-ac:a:1", "2"})
            << "two.mka" << false << true << 0 << 0 << 2 << 48000 << "flac";
        QTest::newRow("video without audio")
            << QStringList {"-f", "lavfi", "-i", "testsrc=s=160x120:d=1:r=10", "-c:v", "mpeg4"}
            << "silent.mp4" << true << false << 160 << 0 << 2 << 0 << "";
    }

    void realFiles()
    {
        QFETCH(QStringList, ffmpegArgs);
        QFETCH(QString, file);
        QVERIFY(run_ffmpeg(ffmpegArgs + QStringList {path(file)}));

        FFProbe probe;
        QVERIFY(probe.run(path(file), 3000));
        QVERIFY(!probe.error());
        QTEST(probe.hasVideo(), "hasVideo");
        QTEST(probe.hasAudio(), "hasAudio");
        QTEST(probe.videoWidth(), "width");
        QTEST(probe.videoStreamIndex(), "streamIndex");
        QTEST(probe.audioChannels(), "channels");
        QTEST(probe.audioSampleRate(), "sampleRate");
        QTEST(probe.audioCodec(), "audioCodec");
        QVERIFY(probe.mediaDuration() > 0.9 && probe.mediaDuration() < 1.2);
        QCOMPARE(probe.getMediaInfo().meta.size, QFileInfo(path(file)).size());
        QVERIFY(probe.isValidMedia());
        if (probe.hasVideo())
            QVERIFY(probe.videoBitRate() > 0);
    }

    void flacTakesContainerBitRate()
    {
        const QString file = path("cover.flac");
        QVERIFY(
            run_ffmpeg(kSine + kPicture
                       + QStringList {"-map", "0:a", "-map", "1:v", "-c:a", "flac", "-c:v", "png",
                                      "-frames:v", "1", "-disposition:v", "attached_pic", file}));
        FFProbe probe;
        QVERIFY(probe.run(file, 3000));
        QVERIFY(!probe.hasVideo());
        QCOMPARE(probe.videoBitRate(), 0);
        QVERIFY(probe.audioBitRate() > 0);
        QCOMPARE(probe.audioCodec(), QString("flac"));
    }

    void corruptFileFails()
    {
        const QString file = path("corrupt.mp4");
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, '\x5a'));
        f.close();

        FFProbe probe;
        QVERIFY(!probe.run(file, 3000));
        QVERIFY(probe.error());
        QCOMPARE(probe.mediaDuration(), 0.0);
        QVERIFY(!probe.hasAudio());
        QCOMPARE(probe.audioChannels(), 2);
    }

    void argumentsAndStubbedReports()
    {
        QTemporaryDir stubs;
        const QString argsFile = stubs.filePath("args.txt");
        // The report mentions the invalid-data text inside a tag value; sizes beyond 32 bits stay
        // whole.
        write_script(
            stubs.filePath("ffprobe"),
            "for a in \"$0\" \"$@\"; do printf '%s\\n' \"$a\"; done > '" + argsFile.toUtf8()
                + "'\n"
                  "cat <<'JSON'\n"
                  "{\"format\": {\"size\": \"3000000000\", \"duration\": \"12.5\", \"start\": "
                  "\"0.1\", \"bit_rate\": \"123456.9\","
                  " \"tags\": {\"title\": \"Invalid data found when processing input\"}},\n"
                  " \"streams\": [{\"index\": 0, \"codec_type\": \"video\", \"codec_name\": "
                  "\"h264\", \"width\": 1280, \"height\": 720}]}\n"
                  "JSON\n");
        set_external_program_dir(stubs.path());

        FFProbe probe;
        QVERIFY(probe.run("/media/a b#.mp4", 3000));
        QFile f(argsFile);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QStringList recorded = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
        QVERIFY(recorded.takeFirst().endsWith("/ffprobe"));
        QCOMPARE(recorded, QStringList({"-v", "quiet", "-print_format", "json", "-show_format",
                                        "-show_streams", "-i", "/media/a b#.mp4"}));
        QCOMPARE(probe.getMediaInfo().meta.size, qint64(3000000000LL));
        QCOMPARE(probe.mediaDuration(), 12.5);
        QCOMPARE(probe.videoBitRate(), 123456);
        QVERIFY(!probe.isValidMedia());
    }

    void failingAndBusyProgram()
    {
        QTemporaryDir stubs;
        write_script(stubs.filePath("ffprobe"),
                     "echo '{\"format\": {\"duration\": \"3\"}}'\nexit 1\n");
        set_external_program_dir(stubs.path());
        FFProbe failing;
        QVERIFY(!failing.run("x", 3000));
        QVERIFY(failing.error());
        QCOMPARE(failing.mediaDuration(), 0.0);

        write_script(stubs.filePath("ffprobe"), "exec sleep 30\n");
        FFProbe busy;
        QVERIFY(busy.start("x"));
        QVERIFY(!busy.start("y"));
        QVERIFY(!busy.wait(50));
        busy.stop();
        QVERIFY(!busy.wait(50));
    }

    void sameFormat_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("same");
        QTest::newRow("identical") << "" << true;
        QTest::newRow("duration, start and size are not compared") << "duration start size" << true;
        QTest::newRow("container bit rate") << "meta.bitRate" << false;
        QTest::newRow("audio presence") << "audio.hasAudio" << false;
        QTest::newRow("audio sample rate") << "audio.sampleRate" << false;
        QTest::newRow("audio bit rate") << "audio.bitRate" << false;
        QTest::newRow("audio channels") << "audio.channels" << false;
        QTest::newRow("audio codec, case") << "audio.codec" << false;
        QTest::newRow("video presence") << "video.hasVideo" << false;
        QTest::newRow("video stream index") << "video.streamIndex" << false;
        QTest::newRow("video width") << "video.width" << false;
        QTest::newRow("video height") << "video.height" << false;
        QTest::newRow("video bit rate") << "video.bitRate" << false;
        QTest::newRow("video frame rate") << "video.frameRate" << false;
        QTest::newRow("video frame rates both NaN") << "nan" << false;
        QTest::newRow("video codec") << "video.codec" << false;
        QTest::newRow("second video text") << "video.codecLongName" << false;
    }

    void sameFormat()
    {
        QFETCH(QString, change);
        QFETCH(bool, same);
        const QString file = path("same.mkv");
        if (!QFileInfo::exists(file))
            QVERIFY(run_ffmpeg(QStringList {"-f", "lavfi", "-i", "testsrc=s=160x120:d=1:r=10"}
                               + kSine + QStringList {"-c:v", "mpeg4", "-c:a", "aac", file}));
        FFProbe probe;
        QVERIFY(probe.run(file, 3000));
        const FFProbe::MediaInfo a = probe.getMediaInfo();
        QVERIFY(a.video.hasVideo && a.audio.hasAudio);
        FFProbe::MediaInfo b = a;
        if (change.contains("duration")) {
            b.meta.duration += 5;
            b.meta.start += 1;
            b.meta.size *= 2;
        }
        if (change == "meta.bitRate")
            b.meta.bitRate += 1;
        if (change == "audio.hasAudio")
            b.audio.hasAudio = false;
        if (change == "audio.sampleRate")
            b.audio.sampleRate += 1;
        if (change == "audio.bitRate")
            b.audio.bitRate += 1;
        if (change == "audio.channels")
            b.audio.channels += 1;
        if (change == "audio.codec")
            b.audio.codec = b.audio.codec.toUpper();
        if (change == "video.hasVideo")
            b.video.hasVideo = false;
        if (change == "video.streamIndex")
            b.video.streamIndex += 1;
        if (change == "video.width")
            b.video.width = 162;
        if (change == "video.height")
            b.video.height = 122;
        if (change == "video.bitRate")
            b.video.bitRate += 1;
        if (change == "video.frameRate")
            b.video.frameRate = 25.0;
        if (change == "video.codec")
            b.video.codec = "h264";
        if (change == "video.codecLongName")
            b.video.codecLongName = "MPEG-4 part 2";
        FFProbe::MediaInfo left = a;
        if (change == "nan")
            left.video.frameRate = b.video.frameRate = qQNaN();
        QCOMPARE(left.isSameFormat(b), same);
        QCOMPARE(b.isSameFormat(left), same);
    }

    void missingProgram()
    {
        QTemporaryDir empty;
        set_external_program_dir(empty.path());
        const QByteArray savedPath = qgetenv("PATH");
        qputenv("PATH", empty.path().toUtf8());
        FFProbe probe;
        QVERIFY(!probe.run("x", 3000));
        QVERIFY(!FFProbe::available());
        qputenv("PATH", savedPath);
        set_external_program_dir(QString());
        QVERIFY(FFProbe::available());
    }
};

QTEST_GUILESS_MAIN(TestFFProbe)
#include "tst_ffprobe.moc"
