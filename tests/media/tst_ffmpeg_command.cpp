#include <QtTest>

#include "base/config.h"
#include "base/database.h"
#include "base/storage_path.h"
#include "media/ffmpeg_command.h"
#include "media/ffmpeg_encoder_list.h"
#include "network/ganalytics.h"
#include "tst_ffmpeg_command_helpers.h"

#include <QImage>

// The argument lists of every builder, compared element by element. "<in>", "<out>", "<list>"
// stand for the paths given; "<picture>" for the still picture made for audio-only sources.

namespace {

// The 3GP audio encoder of the GUI-thread builder: AMR-NB where this ffmpeg writes it.
QString amr_nb_or_aac()
{
    return FfmpegEncoderList::instance()->hasEncoderFor("amr_nb") ? "amr_nb" : "aac";
}

AVOutputFormat format(int mediaType, const QString &suffix, int width = 0, int height = 0)
{
    return make_format(mediaType, suffix, width, height);
}

AVOutputFormat audio_quality(const QString &suffix, AudioFormat::AudioQuality quality)
{
    AVOutputFormat f = format(0, suffix);
    f.audioFormat.quality = quality;
    return f;
}

AVOutputFormat custom_audio(AVOutputFormat f, const QString &codec, const QString &rate,
                            const QString &channels)
{
    f.audioFormat.customAudio = true;
    f.audioFormat.codec = codec;
    f.audioFormat.sampleRate = rate;
    f.audioFormat.channels = channels;
    return f;
}

AVOutputFormat no_audio(AVOutputFormat f)
{
    f.disableAudio = true;
    return f;
}

AVCutInfo cut()
{
    return make_source(1920, 1080);
}

AVCutInfo times(const QString &start, const QString &end)
{
    AVCutInfo c = cut();
    c.startTime = start;
    c.endTime = end;
    return c;
}

AVCutInfo crop(int x, int y, int w, int h, int previewW, int previewH)
{
    AVCutInfo c = cut();
    c.cropX = x;
    c.cropY = y;
    c.cropWidth = w;
    c.cropHeight = h;
    c.previewWidth = previewW;
    c.previewHeight = previewH;
    return c;
}

AVCutInfo audio_only(AVCutInfo c = cut())
{
    c.sourceWidth = 0;
    c.sourceHeight = 0;
    return c;
}

// Trim 5 to 65, fade-out 3 s, speed 3.0, volume 1.5.
AVCutInfo edited()
{
    AVCutInfo c = cut();
    AVCutInfo::AudioCropOptions &a = c.audioCropOptions;
    a.trim = true;
    a.trimStart = 5;
    a.trimEnd = 65;
    a.fadeOut = true;
    a.fadeOutSeconds = 3;
    a.speedChanged = true;
    a.speed = 3.0;
    a.volumeChanged = true;
    a.volume = 1.5;
    return c;
}

AVCutInfo fade_out(double length, double sourceDuration)
{
    AVCutInfo c = cut();
    c.audioCropOptions.fadeOut = true;
    c.audioCropOptions.fadeOutSeconds = length;
    c.sourceDuration = sourceDuration;
    return c;
}

AVCutInfo other_edits(double speed)
{
    AVCutInfo c = cut();
    AVCutInfo::AudioCropOptions &a = c.audioCropOptions;
    a.fadeIn = true;
    a.fadeInSeconds = 1.5;
    a.speedChanged = true;
    a.speed = speed;
    a.reverse = true;
    a.autoLevel = true;
    return c;
}

AVCutInfo volume(double gain)
{
    AVCutInfo c = cut();
    c.audioCropOptions.volumeChanged = true;
    c.audioCropOptions.volume = gain;
    return c;
}

CompressOptions compression(int videoBitRate, int audioBitRate, double ratio)
{
    CompressOptions o;
    o.videoBitrate = videoBitRate;
    o.audioBitrate = audioBitRate;
    o.ratio = ratio;
    return o;
}

const QStringList kH264 {"-c:v", "h264", "-pix_fmt", "yuv420p", "-profile:v", "main"};
const QStringList kMp4 = kH264 + QStringList {"-c:a", "aac"};
const QStringList kHead {"-hide_banner", "-y"};
const QStringList kInput {"-i", "<in>"};

FFProbe::MediaInfo clip_info(int width, int height, bool audio, bool video = true)
{
    FFProbe::MediaInfo info;
    info.video.hasVideo = video;
    info.video.width = width;
    info.video.height = height;
    info.audio.hasAudio = audio;
    return info;
}

QVector<FFmpegCommand::VideoToMerge> clips(const QVector<FFProbe::MediaInfo> &infos)
{
    QVector<FFmpegCommand::VideoToMerge> result;
    for (int i = 0; i < infos.size(); ++i)
        result.append({QString("<clip%1>").arg(i), infos.at(i)});
    return result;
}

QString clip_graph(int i, int w, int h)
{
    return QString("[%1:v]scale=%2:%3:force_original_aspect_ratio=decrease,pad=%2:%3:-1:-1,"
                   "setsar=1,fps=30,format=yuv420p[v%1];")
        .arg(i)
        .arg(w)
        .arg(h);
}

} // namespace

Q_DECLARE_METATYPE(CompressOptions)
Q_DECLARE_METATYPE(FFmpegCommand::Context)

class TestFFmpegCommand : public QObject
{
    Q_OBJECT

    // The still picture's path changes with every call: it becomes "<picture>" after checks.
    static QStringList withPicturePlaceholder(QStringList args)
    {
        const int at = args.indexOf("-loop");
        if (at >= 0 && at + 3 < args.size() && args.at(at + 2) == "-i") {
            const QString picture = args.at(at + 3);
            if (!picture.startsWith(StoragePath::defaultTempPath())
                || !picture.endsWith("mp3_to_mp4.jpg"))
                return {"unexpected picture path " + picture};
            QImage image(picture, "JPG");
            if (image.isNull())
                return {"no JPEG at " + picture};
            QFile::remove(picture);
            args[at + 3] = "<picture>";
        }
        return args;
    }

private slots:
    void initTestCase()
    {
        // Stored answer of the encoder test, as on a machine with a hardware H.264 encoder.
        Database::instance()->upsertConfig("hwacc_h264", "h264_videotoolbox");
        Database::instance()->upsertConfig("hwacc_vp9", "");
    }

    void cleanup()
    {
        Config::instance()->enableHardwareAcceleration(false);
        Config::instance()->enableUltrafastConversion(false);
    }

    void convertVideo_data()
    {
        QTest::addColumn<AVOutputFormat>("fmt");
        QTest::addColumn<AVCutInfo>("cutInfo");
        QTest::addColumn<bool>("compressed");
        QTest::addColumn<CompressOptions>("compress");
        QTest::addColumn<bool>("hardware");
        QTest::addColumn<bool>("ultrafast");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("event");

        const CompressOptions none;
        auto row = [&](const char *name, const AVOutputFormat &f, const AVCutInfo &c,
                       const QStringList &expected, const QString &event = QString()) {
            QTest::newRow(name) << f << c << false << none << false << false << "<out>" << expected
                                << event;
        };
        auto compressed = [&](const char *name, const AVOutputFormat &f, const CompressOptions &o,
                              const QStringList &expected) {
            QTest::newRow(name) << f << cut() << true << o << false << false << "<out>" << expected
                                << QString();
        };

        row("mp4", format(1, "MP4"), cut(), kHead + kInput + kMp4 + QStringList {"<out>"});
        row("mp4 from audio-only source", format(1, "mp4"), audio_only(),
            kHead + QStringList {"-loop", "1", "-i", "<picture>"} + kInput + kMp4
                + QStringList {"-shortest", "-fflags", "+shortest", "-max_interleave_delta", "100M",
                               "<out>"});
        row("mp4 scaled to odd size", format(1, "mp4", 1279, 719), cut(),
            kHead + kInput + kMp4 + QStringList {"-s", "1280x720", "<out>"});
        row("mp4 without audio", no_audio(format(1, "mp4")), cut(),
            kHead + kInput + kMp4 + QStringList {"-an", "<out>"});
        row("mp4 with range", format(1, "mp4"), times("00:00:10.000", "00:00:20.000"),
            kHead + kInput + QStringList {"-ss", "00:00:10.000", "-to", "00:00:20.000"} + kMp4
                + QStringList {"<out>"});
        row("mp3 quality 1", audio_quality("mp3", AudioFormat::HighQuality), cut(),
            kHead + kInput + QStringList {"-vn", "-c:a", "mp3", "-ab", "320000", "<out>"},
            "export_files_resolution_High_Quality");
        row("mp3 quality 2", audio_quality("mp3", AudioFormat::MediumQuality), cut(),
            kHead + kInput + QStringList {"-vn", "-c:a", "mp3", "-ab", "256000", "<out>"},
            "export_files_resolution_Medium_Quality");
        row("mp3 quality 3", audio_quality("mp3", AudioFormat::LowQuality), cut(),
            kHead + kInput + QStringList {"-vn", "-c:a", "mp3", "-ab", "128000", "<out>"});
        row("wma custom audio", custom_audio(format(0, "wma"), "wmav2", "44100", "1"), cut(),
            kHead + kInput
                + QStringList {"-vn", "-ac", "2", "-c:a", "wmav2", "-ar", "44100", "-ac", "1",
                               "<out>"});
        row("audio settings codec mapped, audio output",
            custom_audio(format(0, "wma"), "WMA", "44100", "2"), cut(),
            kHead + kInput
                + QStringList {"-vn", "-ac", "2", "-c:a", "wmav2", "-ar", "44100", "-ac", "2",
                               "<out>"});
        row("audio settings codec mp3 mapped", custom_audio(format(0, "mp3"), "mp3", "48000", "2"),
            cut(),
            kHead + kInput
                + QStringList {"-vn", "-c:a", "libmp3lame", "-ar", "48000", "-ac", "2", "<out>"});
        row("audio settings original, audio output",
            custom_audio(format(0, "mp3"), "original", "48000", "2"), cut(),
            kHead + kInput + QStringList {"-vn", "-c:a", "mp3", "<out>"});
        row("audio settings codec mapped, video output",
            custom_audio(format(1, "mkv"), "vorbis", "48000", "2"), cut(),
            kHead + kInput + kMp4
                + QStringList {"-c:a", "libvorbis", "-ar", "48000", "-ac", "2", "<out>"});
        row("audio settings original, video output",
            custom_audio(format(1, "mp4"), "Original", "48000", "2"), cut(),
            kHead + kInput + kMp4 + QStringList {"<out>"});
        row("webm", format(1, "webm"), cut(),
            kHead + kInput
                + QStringList {"-c:v", "libvpx-vp9", "-c:a", "libopus", "-crf", "26", "-b:v", "0",
                               "-deadline", "realtime", "-row-mt", "1", "<out>"});
        row("crop", format(1, "mp4"), crop(40, 20, 320, 180, 640, 360),
            kHead + kInput + kMp4 + QStringList {"-vf", "crop=960:540:120:60", "<out>"});
        row("crop without preview size", format(1, "mp4"), crop(40, 20, 320, 180, 0, 0),
            kHead + kInput + kMp4 + QStringList {"<out>"});
        row("crop as wide as the preview", format(1, "mp4"), crop(0, 45, 640, 270, 640, 360),
            kHead + kInput + kMp4 + QStringList {"-vf", "crop=1920:810:0:135", "<out>"});
        row("crop as high as the preview", format(1, "mp4"), crop(80, 0, 480, 360, 640, 360),
            kHead + kInput + kMp4 + QStringList {"-vf", "crop=1440:1080:240:0", "<out>"});
        row("crop of the whole preview", format(1, "mp4"), crop(0, 0, 640, 360, 640, 360),
            kHead + kInput + kMp4 + QStringList {"<out>"});
        row("crop size without a drawn rectangle", format(1, "mp4"),
            crop(-1, -1, 320, 180, 640, 360), kHead + kInput + kMp4 + QStringList {"<out>"});
        row("audio edits, audio output", format(0, "mp3"), edited(),
            kHead + kInput
                + QStringList {"-vn", "-c:a", "mp3", "-af",
                               "atrim=start=5:end=65,asetpts=PTS-STARTPTS,afade=t=out:st=57:d=3,"
                               "atempo=2.0,atempo=1.5,volume=1.5",
                               "<out>"});
        // The range is cut on input, so the filters see it from 0 as on an audio output.
        row("audio edits, video output", format(1, "mp4"), edited(),
            kHead + QStringList {"-ss", "5", "-to", "65"} + kInput + kMp4
                + QStringList {"-af", "afade=t=out:st=57:d=3,atempo=2.0,atempo=1.5,volume=1.5",
                               "<out>"});
        row("audio edits, video output from audio-only source", format(1, "mp4"),
            audio_only(edited()),
            kHead + QStringList {"-loop", "1", "-i", "<picture>", "-ss", "5", "-to", "65"} + kInput
                + kMp4
                + QStringList {"-af", "afade=t=out:st=57:d=3,atempo=2.0,atempo=1.5,volume=1.5",
                               "-shortest", "-fflags", "+shortest", "-max_interleave_delta", "100M",
                               "<out>"});
        row("fade out without trim, length unknown", format(0, "wav"), fade_out(2, 0),
            kHead + kInput
                + QStringList {"-vn", "-c:a", "pcm_s16le", "-af", "afade=t=out:st=0:d=2", "<out>"});
        row("fade out without trim ends at the source end", format(0, "wav"), fade_out(2, 10.5),
            kHead + kInput
                + QStringList {"-vn", "-c:a", "pcm_s16le", "-af", "afade=t=out:st=8.5:d=2",
                               "<out>"});
        AVCutInfo fadeInRange = fade_out(2, 10.5);
        fadeInRange.startTime = "00:00:01";
        row("fade out without trim, with a time range", format(0, "wav"), fadeInRange,
            kHead + kInput
                + QStringList {"-ss", "00:00:01", "-vn", "-c:a", "pcm_s16le", "-af",
                               "afade=t=out:st=0:d=2", "<out>"});
        row("fade in, slow speed, reverse, levelling", format(0, "flac"), other_edits(0.25),
            kHead + kInput
                + QStringList {
                    "-vn", "-c:a", "flac", "-af",
                    "afade=t=in:ss=0:d=1.5,atempo=0.5,atempo=0.5,areverse,dynaudnorm=f=220:g=18",
                    "<out>"});
        row("speed 0 counts as 1", format(0, "flac"), other_edits(0),
            kHead + kInput
                + QStringList {"-vn", "-c:a", "flac", "-af",
                               "afade=t=in:ss=0:d=1.5,atempo=1,areverse,dynaudnorm=f=220:g=18",
                               "<out>"});
        row("short number: six digits", format(0, "aac"), volume(1234.567),
            kHead + kInput + QStringList {"-vn", "-c:a", "aac", "-af", "volume=1234.57", "<out>"});
        row("short number: third", format(0, "aac"), volume(1.0 / 3),
            kHead + kInput + QStringList {"-vn", "-c:a", "aac", "-af", "volume=0.333333", "<out>"});
        row("short number: million", format(0, "aac"), volume(1e6),
            kHead + kInput + QStringList {"-vn", "-c:a", "aac", "-af", "volume=1e+06", "<out>"});
        row("short number: small", format(0, "aac"), volume(5e-5),
            kHead + kInput + QStringList {"-vn", "-c:a", "aac", "-af", "volume=5e-05", "<out>"});
        row("other media type", format(2, "mp4"), cut(), kHead + kInput + QStringList {"<out>"});

        compressed("compress video 10M x 0.7", format(1, "mp4"), compression(10000000, 0, 0.7),
                   kHead + kInput + kMp4
                       + QStringList {"-b:v", "7000k", "-maxrate:v", "7000k", "-bufsize:v", "7000k",
                                      "<out>"});
        compressed("compress video capped at 8M", format(1, "mp4"), compression(20000000, 0, 0.7),
                   kHead + kInput + kMp4
                       + QStringList {"-b:v", "8000k", "-maxrate:v", "8000k", "-bufsize:v", "8000k",
                                      "<out>"});
        compressed("compress video 4K not capped", format(1, "mp4", 3840, 2160),
                   compression(20000000, 0, 0.7),
                   kHead + kInput + kMp4
                       + QStringList {"-s", "3840x2160", "-b:v", "14000k", "-maxrate:v", "14000k",
                                      "-bufsize:v", "14000k", "<out>"});
        compressed("compress video fraction", format(1, "mp4"), compression(1234567, 0, 0.7),
                   kHead + kInput + kMp4
                       + QStringList {"-b:v", "864.196k", "-maxrate:v", "864.196k", "-bufsize:v",
                                      "864.196k", "<out>"});
        compressed("compress webm has no crf", format(1, "webm"), compression(1000000, 0, 0.5),
                   kHead + kInput
                       + QStringList {"-c:v", "libvpx-vp9", "-c:a", "libopus", "-b:v", "500k",
                                      "-maxrate:v", "500k", "-bufsize:v", "500k", "<out>"});
        compressed("compress wma floor", format(0, "wma"), compression(0, 128000, 0.1),
                   kHead + kInput
                       + QStringList {"-vn", "-ac", "2", "-c:a", "wmav2", "-b:a", "24k", "<out>"});
        compressed("compress ogg floor", format(0, "ogg"), compression(0, 64000, 0.5),
                   kHead + kInput
                       + QStringList {"-vn", "-c:a", "libvorbis", "-b:a", "64k", "<out>"});
        compressed("compress flac", format(0, "flac"), compression(0, 1000000, 0.7),
                   kHead + kInput + QStringList {"-vn", "-c:a", "flac", "-b:a", "490k", "<out>"});
        compressed("compress mp3", format(0, "mp3"), compression(0, 192000, 0.5),
                   kHead + kInput + QStringList {"-vn", "-c:a", "mp3", "-b:a", "96k", "<out>"});

        auto hw = [&](const char *name, const AVOutputFormat &f, bool ultrafast, bool withCompress,
                      const QStringList &expected) {
            QTest::newRow(name) << f << cut() << withCompress << compression(10000000, 0, 0.7)
                                << true << ultrafast << "<out>" << expected << QString();
        };
        hw("hardware mp4, stored encoder", format(1, "mp4"), false, false,
           kHead + QStringList {"-hwaccel", "auto"} + kInput
               + QStringList {"-c:v", "h264_videotoolbox", "<out>"});
        hw("hardware flv", format(1, "flv"), false, false,
           kHead + QStringList {"-hwaccel", "auto"} + kInput
               + QStringList {"-c:v", "h264_videotoolbox", "-ar", "11025", "<out>"});
        hw("hardware webm, none stored", format(1, "webm"), false, false,
           kHead + QStringList {"-hwaccel", "auto"} + kInput
               + QStringList {"-crf", "26", "-b:v", "0", "-deadline", "realtime", "-row-mt", "1",
                              "<out>"});
        hw("hardware wmv", format(1, "wmv"), false, false,
           kHead + QStringList {"-hwaccel", "auto"} + kInput + QStringList {"<out>"});
        hw("hardware 3gp", format(1, "3gp"), false, false,
           kHead + QStringList {"-hwaccel", "auto"} + kInput
               + QStringList {"-c:v", "h263", "-c:a", amr_nb_or_aac(), "-ar", "8000", "-ac", "1",
                              "-b:v", "200k", "-b:a", "12.2k", "<out>"});
        hw("hardware with compression", format(1, "mp4"), false, true,
           kHead + kInput + kMp4
               + QStringList {"-b:v", "7000k", "-maxrate:v", "7000k", "-bufsize:v", "7000k",
                              "<out>"});
        hw("hardware and ultra-fast", format(1, "mp4"), true, false,
           kHead + QStringList {"-hwaccel", "auto"} + kInput
               + QStringList {"-c:v", "h264_videotoolbox", "-preset", "veryfast", "<out>"});

        QTest::newRow("ultra-fast mp4")
            << format(1, "mp4") << cut() << false << none << false << true << "<out>"
            << kHead + kInput + kMp4 + QStringList {"-preset", "veryfast", "<out>"} << QString();
        QTest::newRow("ultra-fast with compression")
            << format(1, "mp4") << cut() << true << compression(10000000, 0, 0.7) << false << true
            << "<out>"
            << kHead + kInput + kMp4 + QStringList {"-b:v",       "7000k", "-maxrate:v", "7000k",
                                                    "-bufsize:v", "7000k", "<out>"}
            << QString();
        QTest::newRow("swf output")
            << format(1, "swf") << cut() << false << none << false << false << "/tmp/a.SWF"
            << kHead + kInput + QStringList {"-ar", "44100", "/tmp/a.SWF"} << QString();
    }

    void convertVideo()
    {
        QFETCH(AVOutputFormat, fmt);
        QFETCH(AVCutInfo, cutInfo);
        QFETCH(bool, compressed);
        QFETCH(CompressOptions, compress);
        QFETCH(bool, hardware);
        QFETCH(bool, ultrafast);
        QFETCH(QString, output);
        QFETCH(QStringList, expected);
        QFETCH(QString, event);

        Config::instance()->enableHardwareAcceleration(hardware);
        Config::instance()->enableUltrafastConversion(ultrafast);
        const int queued = GAnalytics::instance()->queueSize();
        const QStringList args = FFmpegCommand::convertVideo("<in>", output, fmt, cutInfo,
                                                             compressed ? &compress : nullptr);
        QCOMPARE(withPicturePlaceholder(args), expected);
        // The builder sends nothing; the event of the list's audio bit rate is the caller's.
        QCOMPARE(GAnalytics::instance()->queueSize(), queued);
        QCOMPARE(FFmpegCommand::audioQualityEvent(fmt), event);
    }

    // With a context the settings, the stored encoder answers and the disk do not count: the
    // list follows the context alone, no picture is written and no event is sent.
    void convertVideoWithContext_data()
    {
        QTest::addColumn<AVOutputFormat>("fmt");
        QTest::addColumn<AVCutInfo>("cutInfo");
        QTest::addColumn<bool>("settingsOn");
        QTest::addColumn<FFmpegCommand::Context>("context");
        QTest::addColumn<QStringList>("expected");

        FFmpegCommand::Context on;
        on.hardwareAcceleration = true;
        on.ultrafastConversion = true;
        on.h264Encoder = "h264_given";
        on.vp9Encoder = "vp9_given";
        on.stillPicture = "/given/still.jpg";
        QTest::newRow("context on, settings off, audio-only source")
            << format(1, "mp4") << make_source(0, 0) << false << on
            << kHead + QStringList {"-loop", "1", "-i", "/given/still.jpg", "-hwaccel", "auto"}
                   + kInput
                   + QStringList {"-c:v",      "h264_given", "-preset",   "veryfast",
                                  "-shortest", "-fflags",    "+shortest", "-max_interleave_delta",
                                  "100M",      "<out>"};
        QTest::newRow("context on, webm")
            << format(1, "webm") << cut() << false << on
            << kHead + QStringList {"-hwaccel", "auto"} + kInput
                   + QStringList {"-c:v",    "vp9_given", "-crf",     "26",      "-b:v",
                                  "0",       "-deadline", "realtime", "-row-mt", "1",
                                  "-preset", "veryfast",  "<out>"};
        QTest::newRow("context off, settings on")
            << format(1, "mp4") << cut() << true << FFmpegCommand::Context()
            << kHead + kInput + kMp4 + QStringList {"<out>"};
        FFmpegCommand::Context noAmrNb;
        noAmrNb.amrNbEncoder = false;
        QTest::newRow("3gp without an AMR-NB encoder")
            << format(1, "3gp") << cut() << false << noAmrNb
            << kHead + kInput + QStringList {"-c:v", "h263", "-c:a", "aac",  "-ar",   "8000", "-ac",
                                             "1",    "-b:v", "200k", "-b:a", "12.2k", "<out>"};
        QTest::newRow("high audio quality, no event")
            << audio_quality("mp3", AudioFormat::HighQuality) << cut() << false
            << FFmpegCommand::Context()
            << kHead + kInput + QStringList {"-vn", "-c:a", "mp3", "-ab", "320000", "<out>"};
    }

    void convertVideoWithContext()
    {
        QFETCH(AVOutputFormat, fmt);
        QFETCH(AVCutInfo, cutInfo);
        QFETCH(bool, settingsOn);
        QFETCH(FFmpegCommand::Context, context);
        QFETCH(QStringList, expected);

        Config::instance()->enableHardwareAcceleration(settingsOn);
        Config::instance()->enableUltrafastConversion(settingsOn);
        const QStringList before = QDir(StoragePath::defaultTempPath()).entryList(QDir::Files);
        const int queued = GAnalytics::instance()->queueSize();
        QCOMPARE(FFmpegCommand::convertVideo("<in>", "<out>", fmt, cutInfo, nullptr, context),
                 expected);
        QCOMPARE(QDir(StoragePath::defaultTempPath()).entryList(QDir::Files), before);
        QCOMPARE(GAnalytics::instance()->queueSize(), queued);
    }

    // The context takes the settings, the encoder of the codec the conversion encodes with, and
    // a new picture only for an audio-only source made into a video.
    void conversionContext()
    {
        Config::instance()->enableHardwareAcceleration(true);
        Config::instance()->enableUltrafastConversion(true);
        const FFmpegCommand::Context mp4 =
            FFmpegCommand::conversionContext(format(1, "mp4"), cut(), nullptr);
        QVERIFY(mp4.hardwareAcceleration && mp4.ultrafastConversion);
        QCOMPARE(mp4.h264Encoder, QString("h264_videotoolbox"));
        QCOMPARE(mp4.vp9Encoder, QString());
        QCOMPARE(mp4.stillPicture, QString());

        const CompressOptions compress = compression(10000000, 0, 0.7);
        QCOMPARE(FFmpegCommand::conversionContext(format(1, "mp4"), cut(), &compress).h264Encoder,
                 QString());
        QCOMPARE(FFmpegCommand::conversionContext(format(1, "3gp"), cut(), nullptr).h264Encoder,
                 QString());

        const FFmpegCommand::Context still =
            FFmpegCommand::conversionContext(format(1, "webm"), make_source(0, 0), nullptr);
        QCOMPARE(still.h264Encoder, QString());
        QVERIFY(
            withPicturePlaceholder({"-loop", "1", "-i", still.stillPicture}).contains("<picture>"));
        QCOMPARE(FFmpegCommand::conversionContext(format(0, "mp3"), make_source(0, 0), nullptr)
                     .stillPicture,
                 QString());

        Config::instance()->enableHardwareAcceleration(false);
        QCOMPARE(FFmpegCommand::conversionContext(format(1, "mp4"), cut(), nullptr).h264Encoder,
                 QString());
    }

    void codecBySuffix_data()
    {
        QTest::addColumn<int>("mediaType");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QStringList>("codec");

        const QStringList vn {"-vn"};
        for (const char *s : {"mp4", "mkv", "MOV", "m4v", "f4v"})
            QTest::newRow(s) << 1 << s << kMp4;
        QTest::newRow("flv") << 1 << "flv" << kMp4 + QStringList {"-ar", "11025"};
        QTest::newRow("wmv") << 1 << "wmv"
                             << QStringList {"-c:v", "wmv2", "-ac", "2", "-c:a", "wmav2"};
        QTest::newRow("avi") << 1 << "avi" << kH264 + QStringList {"-c:a", "mp3"};
        QTest::newRow("mpg") << 1 << "mpg" << QStringList {"-c:v", "mpeg2video", "-c:a", "mp2"};
        QTest::newRow("vob") << 1 << "vob" << QStringList {"-target", "ntsc-dvd"};
        QTest::newRow("ogv") << 1 << "ogv" << QStringList {"-c:v", "theora", "-c:a", "libopus"};
        QTest::newRow("3gp") << 1 << "3gp" << QStringList {"-c:v", "h263", "-c:a", amr_nb_or_aac(),
                                                           "-ar",  "8000", "-ac",  "1",
                                                           "-b:v", "200k", "-b:a", "12.2k"};
        QTest::newRow("unknown video") << 1 << "mxf" << QStringList();
        QTest::newRow("mp3") << 0 << "MP3" << vn + QStringList {"-c:a", "mp3"};
        QTest::newRow("wav") << 0 << "wav" << vn + QStringList {"-c:a", "pcm_s16le"};
        QTest::newRow("m4a") << 0 << "m4a" << vn + QStringList {"-c:a", "aac"};
        QTest::newRow("m4r") << 0 << "m4r" << vn + QStringList {"-c:a", "aac"};
        QTest::newRow("wma") << 0 << "wma" << vn + QStringList {"-ac", "2", "-c:a", "wmav2"};
        QTest::newRow("aac") << 0 << "aac" << vn + QStringList {"-c:a", "aac"};
        QTest::newRow("flac") << 0 << "flac" << vn + QStringList {"-c:a", "flac"};
        QTest::newRow("ac3") << 0 << "ac3" << vn + QStringList {"-c:a", "ac3"};
        QTest::newRow("ogg") << 0 << "ogg" << vn + QStringList {"-c:a", "libvorbis"};
        QTest::newRow("unknown audio") << 0 << "aiff" << QStringList();
    }

    void codecBySuffix()
    {
        QFETCH(int, mediaType);
        QFETCH(QString, suffix);
        QFETCH(QStringList, codec);
        QCOMPARE(
            FFmpegCommand::convertVideo("<in>", "<out>", format(mediaType, suffix), cut(), nullptr),
            (kHead + kInput + codec + QStringList {"<out>"}));
    }

    void convertVideoFast_data()
    {
        QTest::addColumn<AVCutInfo>("cutInfo");
        QTest::addColumn<QString>("json");
        QTest::addColumn<bool>("dropAudio");
        QTest::addColumn<QStringList>("expected");

        const AVCutInfo range = times("00:00:10.000", "00:00:20.000");
        const QStringList copyOut {"-c:v", "copy", "-c:a", "copy", "<out>"};
        // The end stands on the input with the start, so the cut lasts end - start.
        QTest::newRow("range") << range << QString() << false
                               << kHead + QStringList {"-ss", "00:00:10.000", "-to", "00:00:20.000"}
                                      + kInput + copyOut;
        QTest::newRow("range, no audio")
            << range << QString() << true
            << kHead + QStringList {"-ss", "00:00:10.000", "-to", "00:00:20.000"} + kInput
                   + QStringList {"-c:v", "copy", "-an", "<out>"};
        QTest::newRow("end only") << times("", "00:00:20.000") << QString() << false
                                  << kHead + kInput + QStringList {"-c:v", "copy", "-c:a",
                                                                   "copy", "-to",  "00:00:20.000",
                                                                   "<out>"};
        QTest::newRow("start only")
            << times("00:00:10.000", "") << QString() << false
            << kHead + QStringList {"-ss", "00:00:10.000"} + kInput + copyOut;
        QTest::newRow("no range") << cut() << QString() << false << kHead + kInput + copyOut;
        QTest::newRow("codec only, mapped")
            << range << R"({"codec":"MP3"})" << false
            << kHead + QStringList {"-ss", "00:00:10.000", "-to", "00:00:20.000"} + kInput
                   + QStringList {"-c:v",  "copy", "-c:a", "libmp3lame", "-ar",
                                  "44100", "-ac",  "2",    "<out>"};
        QTest::newRow("all members")
            << cut() << R"({"codec":"Opus","sampleRate":"48000","channel":"1"})" << true
            << kHead + kInput + QStringList {"-c:v",  "copy", "-c:a", "libopus", "-ar",
                                             "48000", "-ac",  "1",    "<out>"};
        QTest::newRow("non-string members")
            << cut() << R"({"codec":5,"sampleRate":48000})" << false
            << kHead + kInput + QStringList {"-c:v",  "copy", "-c:a", "aac",  "-ar",
                                             "44100", "-ac",  "2",    "<out>"};
        QTest::newRow("not an object")
            << cut() << "[1,2]" << false
            << kHead + kInput + QStringList {"-c:v",  "copy", "-c:a", "aac",  "-ar",
                                             "44100", "-ac",  "2",    "<out>"};
        QTest::newRow("original keeps the source audio")
            << cut() << R"({"codec":"original","sampleRate":"48000","channel":"2"})" << false
            << kHead + kInput + copyOut;
    }

    void convertVideoFast()
    {
        QFETCH(AVCutInfo, cutInfo);
        QFETCH(QString, json);
        QFETCH(bool, dropAudio);
        QFETCH(QStringList, expected);
        QCOMPARE(FFmpegCommand::convertVideoFast("<in>", "<out>", cutInfo, json, dropAudio),
                 expected);
    }

    void convertVideoToM4R_data()
    {
        QTest::addColumn<AVCutInfo>("cutInfo");
        QTest::addColumn<int>("quality");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("whole, same quality")
            << cut() << 0 << kHead + kInput + QStringList {"-vn", "-c:a", "aac", "<out>"};
        QTest::newRow("range, low quality")
            << times("00:00:01.000", "00:00:31.000") << 3
            << kHead + kInput + QStringList {"-ss",    "00:00:01.000", "-to", "00:00:31.000",
                                             "-vn",    "-c:a",         "aac", "-ab",
                                             "128000", "<out>"};
    }

    void convertVideoToM4R()
    {
        QFETCH(AVCutInfo, cutInfo);
        QFETCH(int, quality);
        QFETCH(QStringList, expected);
        AVOutputFormat f = audio_quality("m4r", AudioFormat::AudioQuality(quality));
        QCOMPARE(FFmpegCommand::convertVideoToM4R("<in>", "<out>", f, cutInfo), expected);
    }

    void convertAudioToPcm_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("channels");
        QTest::newRow("empty") << QString() << "16000"
                               << "1";
        QTest::newRow("both") << R"({"sampleRate":"48000","channel":"2"})"
                              << "48000"
                              << "2";
        QTest::newRow("rate only") << R"({"sampleRate":"44100"})"
                                   << "44100"
                                   << "1";
        QTest::newRow("unparsable") << "{oops"
                                    << "16000"
                                    << "1";
    }

    void convertAudioToPcm()
    {
        QFETCH(QString, json);
        QFETCH(QString, rate);
        QFETCH(QString, channels);
        QCOMPARE(FFmpegCommand::convertAudioToPcm("<in>", "<out>", json),
                 (QStringList {"-i", "<in>", "-f", "s16le", "-ar", rate, "-ac", channels, "-vn",
                               "<out>"}));
    }

    void loudnorm()
    {
        QCOMPARE(
            FFmpegCommand::loudnorm("<in>", "<out>"),
            (QStringList {"-y", "-i", "<in>", "-af", "loudnorm=I=-16:TP=-1.5:LRA=11", "<out>"}));
    }

    void doubleToTimeString_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << "00:00:00";
        QTest::newRow("65.9") << 65.9 << "00:01:05";
        QTest::newRow("3725") << 3725.0 << "01:02:05";
        QTest::newRow("100 hours") << 360000.0 << "100:00:00";
    }

    void doubleToTimeString()
    {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        QCOMPARE(::doubleToTimeString(seconds), text);
    }

    void mergeVideoFast_data()
    {
        QTest::addColumn<bool>("copy");
        QTest::addColumn<AVOutputFormat>("fmt");
        QTest::addColumn<QStringList>("expected");
        const QStringList head = kHead + QStringList {"-f", "concat", "-safe", "0", "-i", "<list>"};
        QTest::newRow("copy, no size")
            << true << format(1, "mp4") << head + QStringList {"-c", "copy", "<out>"};
        QTest::newRow("re-encode, odd size")
            << false << format(1, "MP4", 1279, 719)
            << head + QStringList {"-vf", "scale=1280:720"} + kMp4 + QStringList {"<out>"};
        QTest::newRow("re-encode, no size")
            << false << format(1, "webm")
            << head + QStringList {"-c:v", "libvpx-vp9", "-c:a", "libopus", "<out>"};
        // Copying cannot go with a scaling filter: the scaled merge is encoded.
        QTest::newRow("copy asked, size set")
            << true << format(1, "mkv", 640, 360)
            << head + QStringList {"-vf", "scale=640:360"} + kMp4 + QStringList {"<out>"};
    }

    void mergeVideoFast()
    {
        QFETCH(bool, copy);
        QFETCH(AVOutputFormat, fmt);
        QFETCH(QStringList, expected);
        QCOMPARE(FFmpegCommand::mergeVideoFast("<list>", "<out>", copy, fmt), expected);
    }

    void mergeVideoByConcatVideoFilter_data()
    {
        QTest::addColumn<QVector<FFProbe::MediaInfo>>("infos");
        QTest::addColumn<AVOutputFormat>("fmt");
        QTest::addColumn<QString>("graph");

        QTest::newRow("audio and no audio, format size")
            << QVector<FFProbe::MediaInfo> {clip_info(640, 480, true), clip_info(320, 240, false)}
            << format(1, "mp4", 1280, 720)
            << "[0:v]scale=1280:720:force_original_aspect_ratio=decrease,pad=1280:720:-1:-1,setsar="
               "1,"
               "fps=30,format=yuv420p[v0];[1:v]scale=1280:720:force_original_aspect_ratio=decrease,"
               "pad=1280:720:-1:-1,setsar=1,fps=30,format=yuv420p[v1];[0:a]aformat=sample_rates="
               "48000:"
               "channel_layouts=stereo[a0];[v0][a0][v1][2a]concat=n=2:v=1:a=1[v][a]";
        QTest::newRow("different sizes give 1280x720")
            << QVector<FFProbe::MediaInfo> {clip_info(1920, 1080, true), clip_info(1920, 800, true)}
            << format(1, "mp4")
            << clip_graph(0, 1280, 720) + clip_graph(1, 1280, 720)
                   + "[0:a]aformat=sample_rates=48000:channel_layouts=stereo[a0];"
                     "[1:a]aformat=sample_rates=48000:channel_layouts=stereo[a1];"
                     "[v0][a0][v1][a1]concat=n=2:v=1:a=1[v][a]";
        QTest::newRow("one size is kept")
            << QVector<FFProbe::MediaInfo> {clip_info(1920, 1080, false),
                                            clip_info(1920, 1080, false)}
            << format(1, "mp4")
            << clip_graph(0, 1920, 1080) + clip_graph(1, 1920, 1080)
                   + "[v0][2a][v1][2a]concat=n=2:v=1:a=1[v][a]";
        QTest::newRow("odd format size repaired")
            << QVector<FFProbe::MediaInfo> {clip_info(1920, 1080, false)}
            << format(1, "mp4", 853, 480)
            << clip_graph(0, 854, 480) + "[v0][1a]concat=n=1:v=1:a=1[v][a]";
        QTest::newRow("three without audio")
            << QVector<FFProbe::MediaInfo> {clip_info(320, 240, false), clip_info(320, 240, false),
                                            clip_info(320, 240, false)}
            << format(1, "mp4")
            << clip_graph(0, 320, 240) + clip_graph(1, 320, 240) + clip_graph(2, 320, 240)
                   + "[v0][3a][v1][3a][v2][3a]concat=n=3:v=1:a=1[v][a]";
        QTest::newRow("a clip without video counts as 0x0")
            << QVector<FFProbe::MediaInfo> {clip_info(320, 240, true), clip_info(0, 0, true, false)}
            << format(1, "mp4")
            << clip_graph(0, 1280, 720) + clip_graph(1, 1280, 720)
                   + "[0:a]aformat=sample_rates=48000:channel_layouts=stereo[a0];"
                     "[1:a]aformat=sample_rates=48000:channel_layouts=stereo[a1];"
                     "[v0][a0][v1][a1]concat=n=2:v=1:a=1[v][a]";
    }

    void mergeVideoByConcatVideoFilter()
    {
        QFETCH(QVector<FFProbe::MediaInfo>, infos);
        QFETCH(AVOutputFormat, fmt);
        QFETCH(QString, graph);
        QStringList expected {"-y"};
        for (int i = 0; i < infos.size(); ++i)
            expected << "-i" << QString("<clip%1>").arg(i);
        expected << "-t"
                 << "0.1"
                 << "-f"
                 << "lavfi"
                 << "-i"
                 << "anullsrc=channel_layout=stereo:sample_rate=48000"
                 << "-filter_complex" << graph << "-map"
                 << "[v]"
                 << "-map"
                 << "[a]";
        expected << kMp4 << "-movflags"
                 << "+faststart"
                 << "<out>";
        QCOMPARE(FFmpegCommand::mergeVideoByConcatVideoFilter(clips(infos), "<out>", fmt),
                 expected);
    }

    void mergeAudioByConcatAudioFilter()
    {
        const auto twoClips = clips({clip_info(0, 0, true, false), clip_info(0, 0, true, false)});
        QCOMPARE(FFmpegCommand::mergeAudioByConcatAudioFilter(twoClips, "<out>", format(0, "mp3")),
                 (QStringList {"-y", "-i", "<clip0>", "-i", "<clip1>", "-filter_complex",
                               "[0:a]aformat=sample_rates=48000:channel_layouts=stereo[a0];"
                               "[1:a]aformat=sample_rates=48000:channel_layouts=stereo[a1];"
                               "[a0][a1]concat=n=2:v=0:a=1[aout]",
                               "-map", "[aout]", "-vn", "-c:a", "mp3", "-movflags", "+faststart",
                               "<out>"}));
    }

    void writeConcatList()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QDir::setCurrent(dir.path());
        const QString quote = dir.filePath("it's here.mp4");
        const QString first = FFmpegCommand::writeConcatList({quote, "relative.mp4", "ü.mkv"});
        QVERIFY(!first.isEmpty());
        QCOMPARE(QFileInfo(first).absolutePath() + "/", StoragePath::defaultTempPath());
        QFile file(first);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString base = QDir(dir.path()).absolutePath();
        QCOMPARE(QString::fromUtf8(file.readAll()), "file '" + base + "/it'\\''s here.mp4'\nfile '"
                                                        + base + "/relative.mp4'\nfile '" + base
                                                        + "/ü.mkv'\n");

        // Every job has a list of its own.
        const QString second = FFmpegCommand::writeConcatList({quote});
        QVERIFY(!second.isEmpty());
        QVERIFY(second != first);
        QVERIFY(QFile::exists(first));

        for (const QString &broken : {QString("a\nfile '/etc/passwd'.mp4"), QString("b\r.mp4")}) {
            QString error;
            QCOMPARE(FFmpegCommand::writeConcatList({quote, broken}, &error), QString());
            QVERIFY2(error.contains("line break"), qPrintable(error));
        }
    }

    void videoToGif_data()
    {
        QTest::addColumn<AVCutInfo>("cutInfo");
        QTest::addColumn<QStringList>("range");
        QTest::addColumn<QString>("filter");

        auto gif = [](QSize size, const QString &start = QString(),
                      const QString &end = QString()) {
            AVCutInfo c = times(start, end);
            c.gifSize = size;
            return c;
        };
        const QString tail = ":flags=lanczos,split[s0][s1];[s0]palettegen[p];[s1][p]paletteuse";
        const QStringList firstTen {"-ss", "0", "-t", "10"};
        QTest::newRow("4K size divided")
            << gif(QSize(3840, 2160)) << firstTen << "fps=10,scale=384:216" + tail;
        QTest::newRow("640x360") << gif(QSize(640, 360)) << firstTen
                                 << "fps=10,scale=640:360" + tail;
        QTest::newRow("source size") << gif(QSize(0, 0)) << firstTen << "fps=10,scale=0:0" + tail;
        QTest::newRow("range") << gif(QSize(0, 0), "00:00:02.000", "00:00:04.500")
                               << QStringList {"-ss", "00:00:02.000", "-to", "00:00:04.500"}
                               << "fps=10,scale=0:0" + tail;
        QTest::newRow("end only") << gif(QSize(0, 0), "", "00:00:03.000")
                                  << QStringList {"-to", "00:00:03.000"}
                                  << "fps=10,scale=0:0" + tail;
        AVCutInfo cropped = crop(40, 20, 320, 180, 640, 360);
        cropped.gifSize = QSize(480, 270);
        QTest::newRow("crop") << cropped << firstTen
                              << "fps=10,crop=960:540:120:60,scale=480:270" + tail;
    }

    void videoToGif()
    {
        QFETCH(AVCutInfo, cutInfo);
        QFETCH(QStringList, range);
        QFETCH(QString, filter);
        QCOMPARE(FFmpegCommand::videoToGif("<in>", "<out>", cutInfo),
                 (kHead + kInput + range + QStringList {"-vf", filter, "-loop", "0", "<out>"}));
    }

    void frames()
    {
        QCOMPARE(FFmpegCommand::thumbnails("a", "b"),
                 (QStringList {"-y", "-i", "a", "-ss", "00:00:01.000", "-vframes", "1", "b"}));
        QCOMPARE(FFmpegCommand::videoScreenShot("a", "b", "00:01:02.500"),
                 (QStringList {"-y", "-i", "a", "-ss", "00:01:02.500", "-vframes", "1", "b"}));
    }

    void audioEncoderName_data()
    {
        QTest::addColumn<QString>("codec");
        QTest::addColumn<QString>("encoder");
        QTest::newRow("mp3") << "mp3"
                             << "libmp3lame";
        QTest::newRow("MP3") << "MP3"
                             << "libmp3lame";
        QTest::newRow("opus") << "opus"
                              << "libopus";
        QTest::newRow("vorbis") << "Vorbis"
                                << "libvorbis";
        QTest::newRow("wma") << "wma"
                             << "wmav2";
        QTest::newRow("pcm") << "pcm"
                             << "pcm_s16be";
        QTest::newRow("wav") << "wav"
                             << "pcm_s16le";
        QTest::newRow("other unchanged") << "aac"
                                         << "aac";
        QTest::newRow("encoder unchanged") << "libmp3lame"
                                           << "libmp3lame";
    }

    void audioEncoderName()
    {
        QFETCH(QString, codec);
        QFETCH(QString, encoder);
        QCOMPARE(FFmpegCommand::audioEncoderName(codec), encoder);
    }
};

QTEST_MAIN(TestFFmpegCommand)
#include "tst_ffmpeg_command.moc"
