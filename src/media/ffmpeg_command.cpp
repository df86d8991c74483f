#include "media/ffmpeg_command.h"

#include "base/config.h"
#include "base/storage_path.h"
#include "media/ffmpeg_encoder_list.h"
#include "media/hardware_encoder_check.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QUuid>

#include <cmath>

namespace {

// General notation, at most six significant digits, no trailing zeros.
QString short_number(double value)
{
    return QString::number(value, 'g', 6);
}

// Truncation toward zero that does not lose a whole unit to binary rounding (1000000 x 0.7).
qint64 truncated(double value)
{
    return qint64(value < 0 ? std::ceil(value - 1e-6) : std::floor(value + 1e-6));
}

QStringList make_vcodec_h264()
{
    return {"-c:v", "h264", "-pix_fmt", "yuv420p", "-profile:v", "main"};
}
QStringList make_vcodec_vp9()
{
    return {"-c:v", "libvpx-vp9"};
}
QStringList make_vcodec_wmv2()
{
    return {"-c:v", "wmv2"};
}
QStringList make_vcodec_mpeg2()
{
    return {"-c:v", "mpeg2video"};
}
QStringList make_vcodec_theora()
{
    return {"-c:v", "theora"};
}
QStringList make_vcodec_h263()
{
    return {"-c:v", "h263"};
}
QStringList make_acodec_aac()
{
    return {"-c:a", "aac"};
}
QStringList make_acodec_libopus()
{
    return {"-c:a", "libopus"};
}
QStringList make_acodec_wma()
{
    return {"-ac", "2", "-c:a", "wmav2"};
}
QStringList make_acodec_mp3()
{
    return {"-c:a", "mp3"};
}
QStringList make_acodec_mp2()
{
    return {"-c:a", "mp2"};
}
QStringList make_acodec_amr_nb()
{
    return {"-c:a", "amr_nb"};
}
QStringList make_acodec_pcm_s16le()
{
    return {"-c:a", "pcm_s16le"};
}
QStringList make_acodec_flac()
{
    return {"-c:a", "flac"};
}
QStringList make_acodec_ac3()
{
    return {"-c:a", "ac3"};
}
QStringList make_acodec_libvorbis()
{
    return {"-c:a", "libvorbis"};
}

} // namespace

// Shared with the merge builders below. Without an AMR-NB encoder, 3GP carries AAC audio.
static QStringList make_codec_by_suffix(QString suffix, bool amrNbEncoder = true)
{
    suffix = suffix.toLower();
    const QStringList vn {"-vn"};
    if (suffix == "mp4" || suffix == "mkv" || suffix == "mov" || suffix == "m4v" || suffix == "f4v")
        return make_vcodec_h264() + make_acodec_aac();
    if (suffix == "flv")
        return make_vcodec_h264() + make_acodec_aac() + QStringList {"-ar", "11025"};
    if (suffix == "webm")
        return make_vcodec_vp9() + make_acodec_libopus();
    if (suffix == "wmv")
        return make_vcodec_wmv2() + make_acodec_wma();
    if (suffix == "avi")
        return make_vcodec_h264() + make_acodec_mp3();
    if (suffix == "mpg")
        return make_vcodec_mpeg2() + make_acodec_mp2();
    if (suffix == "vob")
        return {"-target", "ntsc-dvd"};
    if (suffix == "ogv")
        return make_vcodec_theora() + make_acodec_libopus();
    if (suffix == "3gp")
        return make_vcodec_h263() + (amrNbEncoder ? make_acodec_amr_nb() : make_acodec_aac())
               + QStringList {"-ar", "8000", "-ac", "1", "-b:v", "200k", "-b:a", "12.2k"};
    if (suffix == "mp3")
        return vn + make_acodec_mp3();
    if (suffix == "wav")
        return vn + make_acodec_pcm_s16le();
    if (suffix == "m4a" || suffix == "m4r")
        return vn + make_acodec_aac();
    if (suffix == "wma")
        return vn + make_acodec_wma();
    if (suffix == "aac")
        return vn + make_acodec_aac();
    if (suffix == "flac")
        return vn + make_acodec_flac();
    if (suffix == "ac3")
        return vn + make_acodec_ac3();
    if (suffix == "ogg")
        return vn + make_acodec_libvorbis();
    return {};
}

static QStringList to_ffmpeg_bitrate(const AudioFormat &audio)
{
    switch (audio.quality) {
    case AudioFormat::HighQuality:
        return {"-ab", "320000"};
    case AudioFormat::MediumQuality:
        return {"-ab", "256000"};
    case AudioFormat::LowQuality:
        return {"-ab", "128000"};
    default:
        return {};
    }
}

QString FFmpegCommand::audioQualityEvent(const AVOutputFormat &format)
{
    const bool ringtone = format.suffix.compare(QLatin1String("m4r"), Qt::CaseInsensitive) == 0;
    if (format.mediaType != 0 && !ringtone)
        return QString();
    switch (format.audioFormat.quality) {
    case AudioFormat::HighQuality:
        return QStringLiteral("export_files_resolution_High_Quality");
    case AudioFormat::MediumQuality:
        return QStringLiteral("export_files_resolution_Medium_Quality");
    default:
        return QString();
    }
}

// Whether the format carries audio options chosen by the user.
static bool has_custom_audio(const AVOutputFormat &format)
{
    return format.audioFormat.customAudio
           && !FFmpegCommand::isOriginalAudioCodec(format.audioFormat.codec);
}

static QStringList custom_audio_options(const AudioFormat &audio)
{
    return {"-c:a", FFmpegCommand::audioEncoderName(audio.codec),
            "-ar",  audio.sampleRate,
            "-ac",  audio.channels};
}

// Replaces the suffix table's audio encoder by the user's choice.
static QStringList audio_reset_codec(const AVOutputFormat &format, QStringList &args)
{
    if (!has_custom_audio(format))
        return {};
    const int at = args.indexOf("-c:a");
    if (at >= 0) {
        args.removeAt(at);
        if (at < args.size())
            args.removeAt(at);
    }
    return custom_audio_options(format.audioFormat);
}

// The audio edit filter chain. For video outputs the range is cut by input seeking instead of
// atrim, so that the filters see the kept range from 0 either way.
static QStringList audio_trim_cmd(const AVCutInfo &cutInfo, bool audioOutput)
{
    const AVCutInfo::AudioCropOptions &a = cutInfo.audioCropOptions;
    QStringList filters;
    if (a.trim && audioOutput) {
        filters << QString("atrim=start=%1:end=%2")
                       .arg(short_number(a.trimStart), short_number(a.trimEnd))
                << "asetpts=PTS-STARTPTS";
    }
    // Without any range the whole source is kept: a fade-out belongs at its end when its length
    // is known.
    const bool whole = cutInfo.startTime.isEmpty() && cutInfo.endTime.isEmpty();
    const double span = a.trim  ? a.trimEnd - a.trimStart
                        : whole ? qMax(0.0, cutInfo.sourceDuration)
                                : 0.0;
    if (a.fadeIn)
        filters << QString("afade=t=in:ss=0:d=%1").arg(short_number(a.fadeInSeconds));
    if (a.fadeOut) {
        const double st = qMax(0.0, span - a.fadeOutSeconds);
        filters << QString("afade=t=out:st=%1:d=%2")
                       .arg(short_number(st), short_number(a.fadeOutSeconds));
    }
    if (a.speedChanged) {
        double s = a.speed > 0 ? a.speed : 1.0;
        QStringList tempo;
        while (s > 2.0) {
            tempo << "atempo=2.0";
            s /= 2.0;
        }
        while (s < 0.5) {
            tempo << "atempo=0.5";
            s *= 2.0;
        }
        tempo << QString("atempo=%1").arg(short_number(s));
        filters << tempo.join(",");
    }
    if (a.volumeChanged)
        filters << QString("volume=%1").arg(short_number(a.volume));
    if (a.reverse)
        filters << "areverse";
    if (a.autoLevel)
        filters << "dynaudnorm=f=220:g=18";
    if (filters.isEmpty())
        return {};
    return {"-af", filters.join(",")};
}

static bool is_need_scale(const AVOutputFormat &format)
{
    return format.videoFormat.width > 0 && format.videoFormat.height > 0;
}

// A drawn rectangle that leaves out part of the preview; one side may keep its full length
// (a letterbox crop keeps the width).
static bool is_need_crop(const AVCutInfo &cutInfo)
{
    if (cutInfo.cropX < 0 || cutInfo.cropY < 0 || cutInfo.cropWidth <= 0 || cutInfo.cropHeight <= 0)
        return false;
    const bool wholePreview = cutInfo.cropX == 0 && cutInfo.cropY == 0
                              && cutInfo.cropWidth == cutInfo.previewWidth
                              && cutInfo.cropHeight == cutInfo.previewHeight;
    return !wholePreview;
}

static QString to_ffmpeg_crop_string(const AVCutInfo &cutInfo)
{
    if (cutInfo.previewWidth == 0 || cutInfo.previewHeight == 0)
        return QString();
    const double sx = double(cutInfo.sourceWidth) / cutInfo.previewWidth;
    const double sy = double(cutInfo.sourceHeight) / cutInfo.previewHeight;
    const qint64 x = qint64(cutInfo.cropX * sx);
    const qint64 y = qint64(cutInfo.cropY * sy);
    const qint64 w = qint64(cutInfo.cropWidth * sx);
    const qint64 h = qint64(cutInfo.cropHeight * sy);
    return QString("crop=%1:%2:%3:%4").arg(w).arg(h).arg(x).arg(y);
}

static QString crop_filter(const AVCutInfo &cutInfo)
{
    return is_need_crop(cutInfo) ? to_ffmpeg_crop_string(cutInfo) : QString();
}

// An audio-only source (no picture size) made into a video gets a still picture as its video.
static bool needs_still_picture(const AVOutputFormat &format, const AVCutInfo &cutInfo)
{
    return format.mediaType == 1 && cutInfo.sourceWidth == 0;
}

// Writes a new still picture into the temporary folder; its path.
static QString make_still_picture()
{
    const QString picture = StoragePath::defaultTempPath()
                            + QUuid::createUuid().toString(QUuid::WithBraces) + "mp3_to_mp4.jpg";
    if (!QFile::exists(picture)) {
        const QImage image(":/image/player_audio@2x.png");
        if (image.isNull() || !image.save(picture, "JPG"))
            qWarning().noquote() << "[ffmpeg_command] cannot write the still picture" << picture;
    }
    return picture;
}

static QStringList make_mp3_to_mp4_string_arg1(const FFmpegCommand::Context &context)
{
    return {"-loop", "1", "-i", context.stillPicture};
}

static QStringList make_mp3_to_mp4_string_arg2(const AVOutputFormat &format,
                                               const AVCutInfo &cutInfo)
{
    Q_UNUSED(format)
    Q_UNUSED(cutInfo)
    // "-shortest" alone lets the encoder's look-ahead run the looped picture on for seconds
    // after the audio ended; the muxer-level flag ends both together.
    return {"-shortest", "-fflags", "+shortest", "-max_interleave_delta", "100M"};
}

static bool is_h264_suffix(const QString &suffix)
{
    static const QStringList h264Suffixes {"mp4", "mkv", "mov", "m4v", "flv", "avi", "f4v"};
    return h264Suffixes.contains(suffix);
}

// Whether the conversion uses the hardware encoder settings.
static bool uses_hardware_codec(bool hardware, const AVOutputFormat &format, const QString &suffix,
                                const CompressOptions *compress)
{
    return hardware && format.mediaType == 1 && suffix != "3gp" && !compress;
}

static QStringList hardware_video_codec(const QString &suffix,
                                        const FFmpegCommand::Context &context)
{
    QStringList args;
    if (is_h264_suffix(suffix)) {
        const QString encoder = context.h264Encoder;
        if (encoder.isEmpty()) {
            args << "-c:v"
                 << "libx264";
        } else {
            args << "-c:v" << encoder;
            if (encoder == "h264_qsv")
                args << "-pix_fmt"
                     << "nv12";
        }
        if (suffix == "flv")
            args << "-ar"
                 << "11025";
    } else if (suffix == "webm") {
        const QString encoder = context.vp9Encoder;
        if (!encoder.isEmpty())
            args << "-c:v" << encoder;
    }
    return args;
}

static QStringList compression_options(const AVOutputFormat &format, const QString &suffix,
                                       const CompressOptions &compress)
{
    if (format.mediaType != 0) {
        qint64 v = truncated(double(compress.videoBitrate) * compress.ratio);
        if (format.videoFormat.width <= 1920 && format.videoFormat.height <= 1080 && v > 8000000)
            v = 8000000;
        const QString rate = short_number(v / 1000.0) + "k";
        return {"-b:v", rate, "-maxrate:v", rate, "-bufsize:v", rate};
    }
    qint64 a = truncated(double(compress.audioBitrate) * compress.ratio);
    if (suffix == "wma")
        a = qMax<qint64>(a, 24000);
    else if (suffix == "ogg" || suffix == "ac3")
        a = qMax<qint64>(a, 64000);
    else if (suffix == "flac")
        a = truncated(a * 0.7);
    return {"-b:a", QString::number(a / 1000) + "k"};
}

FFmpegCommand::Context FFmpegCommand::conversionContext(const AVOutputFormat &format,
                                                        const AVCutInfo &cutInfo,
                                                        const CompressOptions *compress)
{
    Context context;
    Config *config = Config::instance();
    context.hardwareAcceleration = config->isHardwareAccelerationEnabled();
    context.ultrafastConversion = config->isUltrafastConversionEnabled();
    // The encoder test is asked only for the codec this conversion would encode with.
    const QString suffix = format.suffix.toLower();
    if (uses_hardware_codec(context.hardwareAcceleration, format, suffix, compress)) {
        if (is_h264_suffix(suffix))
            context.h264Encoder = HardwareEncoderCheck::instance()->encoder("h264");
        else if (suffix == "webm")
            context.vp9Encoder = HardwareEncoderCheck::instance()->encoder("vp9");
    }
    if (suffix == "3gp" && format.mediaType == 1)
        context.amrNbEncoder = FfmpegEncoderList::instance()->hasEncoderFor("amr_nb");
    if (needs_still_picture(format, cutInfo))
        context.stillPicture = make_still_picture();
    return context;
}

QStringList FFmpegCommand::convertVideo(const QString &input, const QString &output,
                                        const AVOutputFormat &format, const AVCutInfo &cutInfo,
                                        const CompressOptions *compress)
{
    return convertVideo(input, output, format, cutInfo, compress,
                        conversionContext(format, cutInfo, compress));
}

QStringList FFmpegCommand::convertVideo(const QString &input, const QString &output,
                                        const AVOutputFormat &format, const AVCutInfo &cutInfo,
                                        const CompressOptions *compress, const Context &context)
{
    const QString suffix = format.suffix.toLower();
    const bool video = format.mediaType == 1;
    const bool stillPicture = needs_still_picture(format, cutInfo);
    const bool hardware = context.hardwareAcceleration;
    const AVCutInfo::AudioCropOptions &audio = cutInfo.audioCropOptions;

    QStringList args {"-hide_banner", "-y"};
    if (stillPicture)
        args << make_mp3_to_mp4_string_arg1(context);
    if (hardware && video && !compress)
        args << "-hwaccel"
             << "auto";
    // The audio range of a video output is cut on input, so the audio filters, and the fade-out
    // measured from the range length, work on the kept range.
    if (video && audio.trim)
        args << "-ss" << short_number(audio.trimStart) << "-to" << short_number(audio.trimEnd);
    args << "-i" << input;
    if (!cutInfo.startTime.isEmpty())
        args << "-ss" << cutInfo.startTime;
    if (!cutInfo.endTime.isEmpty())
        args << "-to" << cutInfo.endTime;

    if (video) {
        if (uses_hardware_codec(hardware, format, suffix, compress))
            args << hardware_video_codec(suffix, context);
        else
            args << make_codec_by_suffix(suffix, context.amrNbEncoder);
        if (is_need_scale(format)) {
            const QSize size = format.getRepairedVideoSize();
            args << "-s" << QString("%1x%2").arg(size.width()).arg(size.height());
        }
        const QString crop = crop_filter(cutInfo);
        if (!crop.isEmpty())
            args << "-vf" << crop;
        if (format.disableAudio) {
            args << "-an";
        } else {
            if (QFileInfo(output).suffix().toLower() == "swf")
                args << "-ar"
                     << "44100";
            else if (has_custom_audio(format))
                args << custom_audio_options(format.audioFormat);
            args << audio_trim_cmd(cutInfo, false);
        }
    } else if (format.mediaType == 0) {
        args << make_codec_by_suffix(suffix);
        args << audio_trim_cmd(cutInfo, true);
        args << to_ffmpeg_bitrate(format.audioFormat);
        args << audio_reset_codec(format, args);
    }

    if (compress)
        args << compression_options(format, suffix, *compress);
    if (suffix == "webm" && !compress)
        args << "-crf"
             << "26"
             << "-b:v"
             << "0"
             << "-deadline"
             << "realtime"
             << "-row-mt"
             << "1";
    if (video && !compress && context.ultrafastConversion)
        args << "-preset"
             << "veryfast";
    if (stillPicture)
        args << make_mp3_to_mp4_string_arg2(format, cutInfo);
    args << output;
    return args;
}

QStringList FFmpegCommand::convertVideoFast(const QString &input, const QString &output,
                                            const AVCutInfo &cutInfo, const QString &audioJson,
                                            bool disableAudio)
{
    QStringList args {"-hide_banner", "-y"};
    const bool seek = !cutInfo.startTime.isEmpty();
    const bool end = !cutInfo.endTime.isEmpty();
    if (seek) {
        args << "-ss" << cutInfo.startTime;
        // With input seeking the output starts at 0: the end is given on the input as well, so
        // the cut lasts end - start.
        if (end)
            args << "-to" << cutInfo.endTime;
    }
    args << "-i" << input << "-c:v"
         << "copy";

    const QJsonObject json = QJsonDocument::fromJson(audioJson.toUtf8()).object();
    const QString codec = json.value("codec").toString("aac").toLower();
    if (audioJson.isEmpty() || isOriginalAudioCodec(codec)) {
        if (disableAudio)
            args << "-an";
        else
            args << "-c:a"
                 << "copy";
    } else {
        args << "-c:a" << audioEncoderName(codec) << "-ar"
             << json.value("sampleRate").toString("44100") << "-ac"
             << json.value("channel").toString("2");
    }
    if (end && !seek)
        args << "-to" << cutInfo.endTime;
    args << output;
    return args;
}

QStringList FFmpegCommand::convertVideoToM4R(const QString &input, const QString &output,
                                             const AVOutputFormat &format, const AVCutInfo &cutInfo)
{
    QStringList args {"-hide_banner", "-y", "-i", input};
    if (!cutInfo.startTime.isEmpty())
        args << "-ss" << cutInfo.startTime;
    if (!cutInfo.endTime.isEmpty())
        args << "-to" << cutInfo.endTime;
    args << "-vn"
         << "-c:a"
         << "aac" << to_ffmpeg_bitrate(format.audioFormat) << output;
    return args;
}

QStringList FFmpegCommand::convertAudioToPcm(const QString &input, const QString &output,
                                             const QString &json)
{
    QStringList args {"-i", input, "-f", "s16le"};
    if (json.isEmpty()) {
        args << "-ar"
             << "16000"
             << "-ac"
             << "1";
    } else {
        const QJsonObject object = QJsonDocument::fromJson(json.toUtf8()).object();
        args << "-ar" << object.value("sampleRate").toString("16000") << "-ac"
             << object.value("channel").toString("1");
    }
    args << "-vn" << output;
    return args;
}

QStringList FFmpegCommand::loudnorm(const QString &input, const QString &output)
{
    return {"-y", "-i", input, "-af", "loudnorm=I=-16:TP=-1.5:LRA=11", output};
}

QStringList FFmpegCommand::mergeVideoFast(const QString &listFile, const QString &output, bool copy,
                                          const AVOutputFormat &format)
{
    QStringList args {"-hide_banner", "-y", "-f", "concat", "-safe", "0", "-i", listFile};
    const bool scale = is_need_scale(format);
    if (scale) {
        const QSize size = format.getRepairedVideoSize();
        args << "-vf" << QString("scale=%1:%2").arg(size.width()).arg(size.height());
    }
    // ffmpeg cannot filter streams it copies: a scaled merge is re-encoded.
    if (copy && !scale)
        args << "-c"
             << "copy";
    else
        args << make_codec_by_suffix(format.suffix);
    args << output;
    return args;
}

QStringList FFmpegCommand::mergeVideoByConcatVideoFilter(const QVector<VideoToMerge> &clips,
                                                         const QString &output,
                                                         const AVOutputFormat &format)
{
    const int n = clips.size();
    QSize size = format.getRepairedVideoSize();
    if (size.width() == 0 || size.height() == 0) {
        QSet<int> widths, heights;
        for (const VideoToMerge &clip : clips) {
            widths.insert(clip.mediaInfo.video.hasVideo ? clip.mediaInfo.video.width : 0);
            heights.insert(clip.mediaInfo.video.hasVideo ? clip.mediaInfo.video.height : 0);
        }
        if (widths.size() == 1 && heights.size() == 1)
            size = QSize(*widths.begin(), *heights.begin());
        else
            size = QSize(1280, 720);
    }
    const QString w = QString::number(size.width());
    const QString h = QString::number(size.height());

    QString graph;
    for (int i = 0; i < n; ++i) {
        const QString idx = QString::number(i);
        graph += "[" + idx + ":v]scale=" + w + ":" + h
                 + ":force_original_aspect_ratio=decrease,pad=" + w + ":" + h
                 + ":-1:-1,setsar=1,fps=30,format=yuv420p[v" + idx + "];";
    }
    for (int i = 0; i < n; ++i) {
        if (clips.at(i).mediaInfo.audio.hasAudio)
            graph +=
                QString("[%1:a]aformat=sample_rates=48000:channel_layouts=stereo[a%1];").arg(i);
    }
    for (int i = 0; i < n; ++i) {
        graph += QString("[v%1]").arg(i);
        graph += clips.at(i).mediaInfo.audio.hasAudio ? QString("[a%1]").arg(i)
                                                      : QString("[%1a]").arg(n);
    }
    graph += QString("concat=n=%1:v=1:a=1[v][a]").arg(n);

    QStringList args {"-y"};
    for (const VideoToMerge &clip : clips)
        args << "-i" << clip.path;
    args << "-t"
         << "0.1"
         << "-f"
         << "lavfi"
         << "-i"
         << "anullsrc=channel_layout=stereo:sample_rate=48000";
    args << "-filter_complex" << graph << "-map"
         << "[v]"
         << "-map"
         << "[a]";
    args << make_codec_by_suffix(format.suffix) << "-movflags"
         << "+faststart" << output;
    return args;
}

QStringList FFmpegCommand::mergeAudioByConcatAudioFilter(const QVector<VideoToMerge> &clips,
                                                         const QString &output,
                                                         const AVOutputFormat &format)
{
    const int n = clips.size();
    QString graph;
    for (int i = 0; i < n; ++i)
        graph += QString("[%1:a]aformat=sample_rates=48000:channel_layouts=stereo[a%1];").arg(i);
    for (int i = 0; i < n; ++i)
        graph += QString("[a%1]").arg(i);
    graph += QString("concat=n=%1:v=0:a=1[aout]").arg(n);

    QStringList args {"-y"};
    for (const VideoToMerge &clip : clips)
        args << "-i" << clip.path;
    args << "-filter_complex" << graph << "-map"
         << "[aout]";
    args << make_codec_by_suffix(format.suffix) << "-movflags"
         << "+faststart" << output;
    return args;
}

QStringList FFmpegCommand::videoToGif(const QString &input, const QString &output,
                                      const AVCutInfo &cutInfo)
{
    int w = cutInfo.gifSize.width();
    int h = cutInfo.gifSize.height();
    if (w >= 3840 || h >= 2160) {
        w /= 10;
        h /= 10;
    }
    const QString scale = QString("%1:%2").arg(w).arg(h);
    QString crop = crop_filter(cutInfo);
    if (!crop.isEmpty())
        crop += ",";
    return videoToGif(input, output, cutInfo.startTime, cutInfo.endTime, scale, crop);
}

QStringList FFmpegCommand::videoToGif(const QString &input, const QString &output,
                                      const QString &start, const QString &end,
                                      const QString &scale, const QString &crop)
{
    QStringList args {"-hide_banner", "-y", "-i", input};
    if (!start.isEmpty())
        args << "-ss" << start;
    if (!end.isEmpty())
        args << "-to" << end;
    if (start.isEmpty() && end.isEmpty())
        args << "-ss"
             << "0"
             << "-t"
             << "10";
    args << "-vf"
         << "fps=10," + crop + "scale=" + scale
                + ":flags=lanczos,split[s0][s1];[s0]palettegen[p];[s1][p]paletteuse";
    args << "-loop"
         << "0" << output;
    return args;
}

QStringList FFmpegCommand::thumbnails(const QString &input, const QString &output)
{
    return videoScreenShot(input, output, "00:00:01.000");
}

QStringList FFmpegCommand::videoScreenShot(const QString &input, const QString &output,
                                           const QString &time)
{
    return {"-y", "-i", input, "-ss", time, "-vframes", "1", output};
}

QString FFmpegCommand::audioEncoderName(const QString &codec)
{
    const QString name = codec.toLower();
    if (name == "mp3")
        return "libmp3lame";
    if (name == "opus")
        return "libopus";
    if (name == "vorbis")
        return "libvorbis";
    if (name == "wma")
        return "wmav2";
    if (name == "pcm")
        return "pcm_s16be";
    if (name == "wav")
        return "pcm_s16le";
    return codec;
}

bool FFmpegCommand::isOriginalAudioCodec(const QString &codec)
{
    return codec.compare("original", Qt::CaseInsensitive) == 0;
}

QString FFmpegCommand::writeConcatList(const QStringList &paths, QString *error)
{
    auto fail = [error](const QString &reason) {
        qWarning().noquote() << "[ffmpeg_command]" << reason;
        if (error)
            *error = reason;
        return QString();
    };
    QByteArray text;
    for (const QString &path : paths) {
        // A line break would end the entry early and let the rest read as another directive.
        if (path.contains('\n') || path.contains('\r'))
            return fail("file name with a line break: " + path);
        QString quoted = QFileInfo(path).absoluteFilePath();
        quoted.replace("'", "'\\''");
        text += "file '" + quoted.toUtf8() + "'\n";
    }
    const QString listPath = StoragePath::defaultTempPath() + "concat_"
                             + QUuid::createUuid().toString(QUuid::WithoutBraces) + ".txt";
    QFile file(listPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size()) {
        file.remove();
        return fail("cannot write the concat list " + listPath);
    }
    file.close();
    return listPath;
}

QString doubleToTimeString(double seconds)
{
    const qint64 n = qint64(seconds);
    return QString("%1:%2:%3")
        .arg(n / 3600, 2, 10, QChar('0'))
        .arg((n % 3600) / 60, 2, 10, QChar('0'))
        .arg(n % 60, 2, 10, QChar('0'));
}
