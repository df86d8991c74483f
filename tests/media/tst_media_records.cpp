#include <QtTest>

#include "common/av_output_format.h"
#include "media/av_cut_info.h"
#include "media/file_filter.h"

class TestMediaRecords : public QObject
{
    Q_OBJECT

private slots:
    void cutDuration_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<double>("sourceDuration");
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");

        QTest::newRow("default") << ""
                                 << "" << 0.0 << qint64(0) << "00:00:00";
        QTest::newRow("under a second counts one")
            << "00:00:05.000"
            << "00:00:05.400" << 0.0 << qint64(1) << "00:00:01";
        QTest::newRow("truncated") << "00:00:10"
                                   << "00:00:20.999" << 0.0 << qint64(10) << "00:00:10";
        QTest::newRow("reversed range stays negative") << "00:01:00"
                                                       << "00:00:30" << 0.0 << qint64(-30) << "";
        QTest::newRow("hours") << "00:00:00"
                               << "01:02:03" << 0.0 << qint64(3723) << "01:02:03";
        // An open end reaches the end of the source, never below zero.
        QTest::newRow("open end to source end") << "00:00:05"
                                                << "" << 65.5 << qint64(60) << "00:01:00";
        QTest::newRow("open end, unknown source") << "00:00:05"
                                                  << "" << 0.0 << qint64(0) << "00:00:00";
        QTest::newRow("whole source") << ""
                                      << "" << 12.0 << qint64(12) << "00:00:12";
    }

    void cutDuration()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(double, sourceDuration);
        QFETCH(qint64, seconds);
        QFETCH(QString, text);

        AVCutInfo info;
        info.startTime = start;
        info.endTime = end;
        info.sourceDuration = sourceDuration;
        QCOMPARE(info.durationSeconds(), seconds);
        if (seconds >= 0)
            QCOMPARE(info.durationText(), text);
    }

    void cutDefaultsAndTexts()
    {
        AVCutInfo info;
        QCOMPARE(info.cropX, -1);
        QCOMPARE(info.cropY, -1);
        QCOMPARE(info.cropWidth, 0);
        QCOMPARE(info.gifSize, QSize(0, 0));
        QVERIFY(info.flag);
        QCOMPARE(info.audioCropOptions.speed, 1.0);
        QCOMPARE(info.audioCropOptions.volume, 1.0);
        QVERIFY(!info.audioCropOptions.trim);

        info.audioCropOptions.trimStart = 5.0;
        info.audioCropOptions.trimEnd = 65.9;
        QCOMPARE(info.audioDurationText(), QString("00:01:00"));

        info.sourceWidth = 1920;
        info.sourceHeight = 1080;
        QCOMPARE(info.resolution(), QString("1920*1080"));
        info.cropWidth = 640;
        info.cropHeight = 360;
        QCOMPARE(info.resolution(), QString("640*360"));

        info.startTime = "00:00:01.000";
        AVCutInfo copy = info;
        copy.startTime = "00:00:02.000";
        QCOMPARE(info.startTime, QString("00:00:01.000"));
        QCOMPARE(QString(info),
                 QString("x: -1, y: -1, width: 640, height: 360, source video width: 1920, "
                         "source video height: 1080, start time: 00:00:01.000, end time: "));

        CompressOptions options;
        QCOMPARE(options.quality, 20);
        QCOMPARE(options.ratio, 0.7);
        QCOMPARE(options.videoBitrate, 0);
        QCOMPARE(options.audioBitrate, 0);
    }

    void cutInfoTravelsThroughQVariant()
    {
        AVCutInfo info;
        info.endTime = "00:00:03";
        const QVariant v = QVariant::fromValue(info);
        QCOMPARE(v.value<AVCutInfo>().endTime, QString("00:00:03"));
    }

    void outputFormatTexts_data()
    {
        QTest::addColumn<int>("mediaType");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<VideoFormat>("video");
        QTest::addColumn<int>("quality");
        QTest::addColumn<QString>("audioDescription");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("resolution");

        QTest::newRow("default") << 1 << "MP4" << VideoFormat() << 0 << ""
                                 << "MP4"
                                 << "Auto";
        QTest::newRow("width only") << 1 << "mp4" << VideoFormat(1920, 0, "HD 1080P") << 0 << ""
                                    << "MP4"
                                    << "Auto";
        QTest::newRow("sized") << 1 << "MP4" << VideoFormat(1280, 720, "HD 720P") << 0 << ""
                               << "MP4 HD 720P"
                               << "1280*720";
        QTest::newRow("custom") << 1 << "mkv" << VideoFormat(1280, 720, "1280*720", true) << 0 << ""
                                << "MKV 1280*720"
                                << "1280*720";
        QTest::newRow("device") << 1 << "MP4"
                                << VideoFormat(1170, 2532, "iPhone14", VideoFormat::DevicePreset)
                                << 0 << ""
                                << "iPhone14"
                                << "1170*2532";
        QTest::newRow("website") << 1 << "MP4"
                                 << VideoFormat(1920, 1080, "HD 1080P", QString("YouTube")) << 0
                                 << ""
                                 << "YouTube HD 1080P"
                                 << "1920*1080";
        QTest::newRow("audio same as source")
            << 0 << "flac" << VideoFormat() << 0 << "Same as source"
            << "FLAC"
            << "auto";
        QTest::newRow("audio high") << 0 << "MP3" << VideoFormat() << 1 << "High Quality"
                                    << "MP3 High Quality"
                                    << "320kbps";
        QTest::newRow("audio medium") << 0 << "MP3" << VideoFormat() << 2 << "Medium Quality"
                                      << "MP3 Medium Quality"
                                      << "256kbps";
        QTest::newRow("audio low") << 0 << "MP3" << VideoFormat() << 3 << "Low Quality"
                                   << "MP3 Low Quality"
                                   << "128kbps";
        QTest::newRow("audio unknown step") << 0 << "MP3" << VideoFormat() << 4 << "Odd"
                                            << "MP3 Odd"
                                            << "";
        QTest::newRow("other media type") << 2 << "MP4" << VideoFormat(1280, 720, "HD") << 0 << ""
                                          << ""
                                          << "";
    }

    void outputFormatTexts()
    {
        QFETCH(int, mediaType);
        QFETCH(QString, suffix);
        QFETCH(VideoFormat, video);
        QFETCH(int, quality);
        QFETCH(QString, audioDescription);
        QFETCH(QString, description);
        QFETCH(QString, resolution);

        AVOutputFormat format;
        format.mediaType = mediaType;
        format.suffix = suffix;
        format.videoFormat = video;
        format.audioFormat = AudioFormat(AudioFormat::AudioQuality(quality), audioDescription);
        QCOMPARE(format.getDescription(), description);
        QCOMPARE(format.getResolution(), resolution);
    }

    void videoFormatDescriptionFallbacks()
    {
        QCOMPARE(VideoFormat().getDescription(), QString("Same as Source"));
        QCOMPARE(VideoFormat(640, 480, "").getDescription(), QString("640*480"));
        QCOMPARE(VideoFormat(640, 480, "VGA").getDescription(), QString("VGA"));
    }

    void equality()
    {
        VideoFormat a(1920, 1080, "HD 1080P");
        VideoFormat device(1920, 1080, "HD 1080P", VideoFormat::DevicePreset);
        QVERIFY(a == device);
        QVERIFY(a != VideoFormat(1920, 1080, "HD 1080P", true));
        QVERIFY(a != VideoFormat(1920, 1080, "HD 1080P", QString("YouTube")));

        AudioFormat en(AudioFormat::HighQuality, "High Quality");
        AudioFormat de(AudioFormat::HighQuality, "Hohe Qualität");
        QVERIFY(en != de);
        AudioFormat explicitSettings = en;
        explicitSettings.customAudio = true;
        explicitSettings.codec = "libmp3lame";
        QVERIFY(en == explicitSettings);

        AVOutputFormat x, y;
        y.disableAudio = true;
        QVERIFY(x == y);
        y.suffix = "mp4";
        QVERIFY(x != y);
    }

    void repairedSize_data()
    {
        QTest::addColumn<QSize>("in");
        QTest::addColumn<QSize>("out");
        QTest::newRow("odd width") << QSize(853, 480) << QSize(854, 480);
        QTest::newRow("both odd") << QSize(853, 479) << QSize(854, 480);
        QTest::newRow("zero") << QSize(0, 0) << QSize(0, 0);
        QTest::newRow("even") << QSize(1920, 1080) << QSize(1920, 1080);
    }

    void repairedSize()
    {
        QFETCH(QSize, in);
        QFETCH(QSize, out);
        AVOutputFormat format;
        format.videoFormat.width = in.width();
        format.videoFormat.height = in.height();
        QCOMPARE(format.getRepairedVideoSize(), out);
    }

    void formatTravelsThroughQVariant()
    {
        AVOutputFormat format;
        format.suffix = "WEBM";
        QCOMPARE(QVariant::fromValue(format).value<AVOutputFormat>().suffix, QString("WEBM"));
        QVERIFY(QMetaType::type("AVOutputFormat") != QMetaType::UnknownType);
        QVERIFY(QMetaType::type("VideoFormat") != QMetaType::UnknownType);
    }

    void filters()
    {
        QCOMPARE(FileFilter::videoSuffixList(),
                 QStringList({"mp4",  "m4v",   "flv", "rm",  "rmvb", "avi", "mkv", "mpg",
                              "mpeg", "mov",   "qt",  "wmv", "asf",  "dat", "ts",  "3gp",
                              "3gp2", "h.264", "ogv", "vob", "webm", "f4v", "m3u8"}));
        QCOMPARE(FileFilter::imageSuffixList(),
                 QStringList({"jpg", "jpeg", "png", "bmp", "tiff", "webp", "gif", "psd", "ico",
                              "svg", "heic"}));
        QCOMPARE(FileFilter::mediaSuffixList(),
                 FileFilter::videoSuffixList() + FileFilter::audioSuffixList());
        QCOMPARE(FileFilter::audioSuffixList().size(), 15);
        QCOMPARE(FileFilter::imageSuffixList().size(), 11);
        QCOMPARE(FileFilter::mediaSuffixList().size(), 38);
        QCOMPARE(FileFilter::mediaSuffixList().first(), QString("mp4"));
        QCOMPARE(FileFilter::audioEnhancerSuffixList(), QStringList({"flac", "wav", "mp3"}));

        QCOMPARE(FileFilter::imageFilter(),
                 QString("Files(*.jpg *.jpeg *.png *.bmp *.tiff *.webp *.gif *.psd *.ico *.svg "
                         "*.heic );;All Files(*.*)"));
        const QString media = FileFilter::mediaFilter();
        QVERIFY(media.startsWith("Files(*.mp4 *.m4v "));
        QVERIFY(media.endsWith("*.midi *.aiff );;All Files(*.*)"));
        QCOMPARE(media.count("*."), 38 + 1);
        QVERIFY(FileFilter::videoFilter().contains(" *.h.264 "));
        QCOMPARE(FileFilter::audioFilter(), QString("Files(*.mp3 *.aa *.aax *.wav *.m4a *.aac "
                                                    "*.flac *.ac3 *.mka *.m4r *.m4b *.ogg *.wma "
                                                    "*.midi *.aiff );;All Files(*.*)"));
    }
};

QTEST_GUILESS_MAIN(TestMediaRecords)
#include "tst_media_records.moc"
