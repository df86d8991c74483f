#include <QtTest>

#include "media/media_row_record.h"
#include "output_format_records.h"

namespace {

FFProbe::MediaInfo media(int width, int height, double seconds = 0.0, bool audio = false)
{
    FFProbe::MediaInfo info;
    info.clear();
    info.video.hasVideo = width > 0;
    info.video.width = width;
    info.video.height = height;
    info.meta.duration = seconds;
    info.audio.hasAudio = audio;
    return info;
}

} // namespace

class TestMediaRowRecord : public QObject
{
    Q_OBJECT

private slots:
    void newRowHoldsDefaults()
    {
        MediaRowRecord row(Database::Trim);
        QCOMPARE(row.getConvertType(), Database::Trim);
        QVERIFY(row.getFileName().isEmpty() && row.getNewFileName().isEmpty());
        QVERIFY(row.getOutputFileName().isEmpty());
        QVERIFY(row.getSourceFileName().isEmpty());
        QCOMPARE(row.filingOutcome().state, FilingOutcome::None);
        QCOMPARE(row.getOutputFormat(), AVOutputFormat());
        QCOMPARE(row.getOutputFormat().suffix, QString("MP4"));
        QCOMPARE(row.getVideoCutInfo().cropX, -1);
        QCOMPARE(row.getMediaInfo().video.hasVideo, false);
        QCOMPARE(row.getResolutionText(), QObject::tr("None"));
        QCOMPARE(row.getOutputResolutionText(), QString("0*0"));
    }

    void setMediaInfoDropsEdits()
    {
        MediaRowRecord row(Database::Convert);
        AVCutInfo cut;
        cut.startTime = "00:00:01.000";
        cut.endTime = "00:00:04.000";
        cut.cropX = 10;
        cut.cropY = 20;
        cut.cropWidth = 100;
        cut.cropHeight = 50;
        cut.gifSize = QSize(320, 240);
        cut.audioCropOptions.edited = true;
        row.setVideoCutInfo(cut);

        row.setMediaInfo(media(640, 360, 7.5, true));
        const AVCutInfo fresh = row.getVideoCutInfo();
        QCOMPARE(fresh.sourceWidth, 640);
        QCOMPARE(fresh.sourceHeight, 360);
        QVERIFY(fresh.startTime.isEmpty() && fresh.endTime.isEmpty());
        QCOMPARE(fresh.cropX, -1);
        QCOMPARE(fresh.cropWidth, 0);
        QCOMPARE(fresh.gifSize, QSize(0, 0));
        QCOMPARE(fresh.audioCropOptions.edited, false);
        QCOMPARE(row.getMediaInfo().meta.duration, 7.5);
        QCOMPARE(row.getDurationSeconds(), qint64(7));
    }

    void canFastConvert_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("source");
        QTest::addColumn<AVOutputFormat>("output");
        QTest::addColumn<bool>("fast");

        const QSize hd(1920, 1080);
        QTest::newRow("same size copies") << "a.mp4" << hd << make_format(1, "MKV") << true;
        QTest::newRow("set size equal to source")
            << "a.mp4" << hd << make_format(1, "MKV", 1920, 1080) << true;
        QTest::newRow("other width") << "a.mp4" << hd << make_format(1, "MKV", 1280, 720) << false;
        QTest::newRow("other height only")
            << "a.mp4" << hd << make_format(1, "MKV", 1920, 720) << false;
        QTest::newRow("audio output") << "a.mp4" << hd << make_format(0, "MP3") << false;
        QTest::newRow("ogv to MOV") << "a.ogv" << hd << make_format(1, "MOV") << false;
        QTest::newRow("OGV to mov") << "A.OGV" << hd << make_format(1, "mov") << false;
        QTest::newRow("ogv to MP4") << "a.ogv" << hd << make_format(1, "MP4") << true;
        QTest::newRow("audio source to video")
            << "a.mp3" << QSize() << make_format(1, "MP4") << false;
        QTest::newRow("audio source to audio")
            << "a.mp3" << QSize() << make_format(0, "MP3") << false;
        QTest::newRow("flv to F4V") << "a.flv" << hd << make_format(1, "F4V") << false;
        QTest::newRow("flv to MP4") << "a.flv" << hd << make_format(1, "MP4") << true;
        QTest::newRow("to MPG") << "a.mp4" << hd << make_format(1, "MPG") << false;
    }

    void canFastConvert()
    {
        QFETCH(QString, file);
        QFETCH(QSize, source);
        QFETCH(AVOutputFormat, output);
        MediaRowRecord row(Database::Convert);
        row.setFileName("/media/" + file);
        row.setMediaInfo(media(qMax(0, source.width()), qMax(0, source.height())));
        row.setOutputFormat(output);
        QTEST(row.canFastConvert(), "fast");
    }

    void adjustOutputFormatFor4K_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("output");
        QTest::addColumn<QSize>("adjusted");

        const int gif = Database::ToGif, convert = Database::Convert;
        QTest::newRow("gif 3840x2160 untouched")
            << gif << QSize(3840, 2160) << QSize(0, 0) << QSize(0, 0);
        QTest::newRow("gif 4096x2160 unset")
            << gif << QSize(4096, 2160) << QSize(0, 0) << QSize(409, 216);
        QTest::newRow("gif keeps set width")
            << gif << QSize(4096, 2160) << QSize(640, 0) << QSize(640, 216);
        QTest::newRow("gif too wide set")
            << gif << QSize(4096, 2304) << QSize(2000, 1000) << QSize(409, 1000);
        QTest::newRow("4K unset") << convert << QSize(3840, 2160) << QSize(0, 0)
                                  << QSize(1920, 1080);
        QTest::newRow("4K keeps 720p")
            << convert << QSize(3840, 2160) << QSize(1280, 720) << QSize(1280, 720);
        QTest::newRow("wide 4K each side alone")
            << convert << QSize(3840, 1600) << QSize(0, 0) << QSize(1920, 1080);
        QTest::newRow("tall source")
            << convert << QSize(2560, 2160) << QSize(2560, 1440) << QSize(1920, 1080);
        QTest::newRow("compressor too large") << int(Database::Compressor) << QSize(4096, 2160)
                                              << QSize(3000, 900) << QSize(1920, 900);
        QTest::newRow("below 4K untouched")
            << convert << QSize(3839, 2159) << QSize(3000, 2000) << QSize(3000, 2000);
    }

    void adjustOutputFormatFor4K()
    {
        QFETCH(int, type);
        QFETCH(QSize, source);
        QFETCH(QSize, output);
        QFETCH(QSize, adjusted);
        MediaRowRecord row {Database::ConvertType(type)};
        row.setFileName("/media/big.mp4");
        row.setMediaInfo(media(source.width(), source.height()));
        row.setOutputFormat(make_format(1, "MP4", output.width(), output.height()));
        row.adjustOutputFormatFor4K();
        const AVOutputFormat result = row.getOutputFormat();
        QCOMPARE(QSize(result.videoFormat.width, result.videoFormat.height), adjusted);
        QCOMPARE(result.suffix, QString("MP4"));
    }

    void audioBitToStr_data()
    {
        QTest::addColumn<int>("bitRate");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << 0 << "0kbps";
        QTest::newRow("below one kbps") << 999 << "0kbps";
        QTest::newRow("truncated") << 1999 << "1kbps";
        QTest::newRow("common") << 128000 << "128kbps";
    }

    void audioBitToStr()
    {
        QFETCH(int, bitRate);
        QTEST(MediaRowRecord::audioBitToStr(bitRate), "text");
    }

    void texts_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<AVOutputFormat>("output");
        QTest::addColumn<QString>("resolution");
        QTest::addColumn<QString>("outputResolution");

        const QString none = QObject::tr("None");
        QTest::newRow("audio output")
            << QSize(1920, 1080) << make_format(0, "MP3") << "1920*1080" << none;
        QTest::newRow("unset output size")
            << QSize(1920, 1080) << make_format(1, "MP4") << "1920*1080"
            << "1920*1080";
        QTest::newRow("half set output size")
            << QSize(1920, 1080) << make_format(1, "MP4", 1280, 0) << "1920*1080"
            << "1920*1080";
        QTest::newRow("set output size")
            << QSize(1920, 1080) << make_format(1, "MP4", 640, 360) << "1920*1080"
            << "640*360";
        QTest::newRow("no video") << QSize(0, 0) << make_format(1, "MP4", 640, 360) << none
                                  << "640*360";
    }

    void texts()
    {
        QFETCH(QSize, source);
        QFETCH(AVOutputFormat, output);
        MediaRowRecord row(Database::Convert);
        row.setMediaInfo(media(source.width(), source.height()));
        row.setOutputFormat(output);
        QTEST(row.getResolutionText(), "resolution");
        QTEST(row.getOutputResolutionText(), "outputResolution");
    }

    void audioText()
    {
        MediaRowRecord row(Database::Convert);
        QCOMPARE(row.getAudioText(), QString(" 0kbps 0Hz"));

        FFProbe::MediaInfo info = media(0, 0, 3.0, true);
        info.audio.codec = "aac";
        info.audio.bitRate = 128000;
        info.audio.sampleRate = 44100;
        row.setMediaInfo(info);
        QCOMPARE(row.getAudioText(), QString("aac 128kbps 44100Hz"));
        QCOMPARE(row.getAudioBitRateStr(), QString("128kbps"));
    }

    void hasVideoAndAudio_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("probedVideo");
        QTest::addColumn<bool>("probedAudio");
        QTest::addColumn<bool>("video");
        QTest::addColumn<bool>("audio");
        QTest::newRow("video file with sound") << "a.mp4" << true << true << true << false;
        QTest::newRow("upper-case suffix") << "A.MKV" << true << false << true << false;
        QTest::newRow("audio file") << "a.mp3" << false << true << false << true;
        QTest::newRow("audio file with cover") << "a.m4a" << true << true << false << true;
        QTest::newRow("video suffix, no stream") << "a.mp4" << false << false << false << false;
        QTest::newRow("unknown suffix") << "a.xyz" << true << true << false << false;
    }

    void hasVideoAndAudio()
    {
        QFETCH(QString, file);
        QFETCH(bool, probedVideo);
        QFETCH(bool, probedAudio);
        MediaRowRecord row(Database::Convert);
        row.setFileName("/media/" + file);
        FFProbe::MediaInfo info =
            media(probedVideo ? 320 : 0, probedVideo ? 240 : 0, 1.0, probedAudio);
        row.setMediaInfo(info);
        QTEST(row.hasVideo(), "video");
        QTEST(row.hasAudio(), "audio");
    }
};

QTEST_MAIN(TestMediaRowRecord)
#include "tst_media_row_record.moc"
