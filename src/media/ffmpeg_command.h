#pragma once

#include "common/av_output_format.h"
#include "media/av_cut_info.h"
#include "media/ffprobe.h"

#include <QString>
#include <QStringList>
#include <QVector>

// Builds the ffmpeg argument lists of every tool: one list element per program argument, never a
// shell line. Static operations only; nothing is kept between calls. The builders read no
// settings, start no process and write no file, so any thread may use them; the few marked
// "GUI thread" fill what they need first (see Context). They send no analytics: the caller that
// builds a job for the user sends what it decided (audioQualityEvent).
class FFmpegCommand
{
public:
    // What a conversion takes from the settings, the hardware encoder test and the disk; filled
    // on the GUI thread (conversionContext) before the job is made.
    struct Context
    {
        bool hardwareAcceleration = false; // "-hwaccel auto" and the hardware encoders
        bool ultrafastConversion = false;  // "-preset veryfast"
        QString h264Encoder;               // hardware H.264 encoder; empty: libx264
        QString vp9Encoder;                // hardware VP9 encoder; empty: none
        QString stillPicture;              // JPEG looped as the video of an audio-only source
        bool amrNbEncoder = true;          // ffmpeg writes AMR-NB; else 3GP audio is AAC
    };

    // One clip of a merge: clip i becomes ffmpeg input i.
    struct VideoToMerge
    {
        QString path;
        FFProbe::MediaInfo mediaInfo;
    };

    FFmpegCommand() = delete;

    // GUI thread: the settings; the hardware encoder the conversion uses (waiting for the encoder
    // test of HardwareEncoderCheck when it has not ended yet); for an audio-only source made into
    // a video, a new still picture in the temporary folder.
    static Context conversionContext(const AVOutputFormat &format, const AVCutInfo &cutInfo,
                                     const CompressOptions *compress);
    // Full conversion by output format, edits and (optional, may be null) compression.
    static QStringList convertVideo(const QString &input, const QString &output,
                                    const AVOutputFormat &format, const AVCutInfo &cutInfo,
                                    const CompressOptions *compress, const Context &context);
    // GUI thread: the same with conversionContext().
    static QStringList convertVideo(const QString &input, const QString &output,
                                    const AVOutputFormat &format, const AVCutInfo &cutInfo,
                                    const CompressOptions *compress);
    // Stream-copy first stage. `audioJson`: empty, or an object with "codec", "sampleRate" and
    // "channel" strings.
    static QStringList convertVideoFast(const QString &input, const QString &output,
                                        const AVCutInfo &cutInfo, const QString &audioJson,
                                        bool disableAudio);
    // Ringtone: AAC audio only (callers write ".m4a" and rename to ".m4r").
    static QStringList convertVideoToM4R(const QString &input, const QString &output,
                                         const AVOutputFormat &format, const AVCutInfo &cutInfo);
    // The analytics event of the audio bit rate a conversion to `format` carries (an audio output
    // or a ringtone): "export_files_resolution_High_Quality" (320000) or "..._Medium_Quality"
    // (256000); empty for the other qualities and for video outputs.
    static QString audioQualityEvent(const AVOutputFormat &format);
    // Raw signed 16-bit little-endian PCM; `json`: empty (16000 Hz mono) or an object with
    // "sampleRate" and "channel" strings.
    static QStringList convertAudioToPcm(const QString &input, const QString &output,
                                         const QString &json);
    static QStringList loudnorm(const QString &input, const QString &output);

    // Concat-demuxer merge of the clips named in `listFile` (see writeConcatList). Streams are
    // copied only when `copy` is set and no scaling is needed.
    static QStringList mergeVideoFast(const QString &listFile, const QString &output, bool copy,
                                      const AVOutputFormat &format);
    static QStringList mergeVideoByConcatVideoFilter(const QVector<VideoToMerge> &clips,
                                                     const QString &output,
                                                     const AVOutputFormat &format);
    static QStringList mergeAudioByConcatAudioFilter(const QVector<VideoToMerge> &clips,
                                                     const QString &output,
                                                     const AVOutputFormat &format);

    static QStringList videoToGif(const QString &input, const QString &output,
                                  const AVCutInfo &cutInfo);
    // `crop` is empty or a crop filter followed by ",".
    static QStringList videoToGif(const QString &input, const QString &output, const QString &start,
                                  const QString &end, const QString &scale, const QString &crop);

    // The frame at one second.
    static QStringList thumbnails(const QString &input, const QString &output);
    static QStringList videoScreenShot(const QString &input, const QString &output,
                                       const QString &time);

    // ffmpeg encoder for a codec name of the audio settings ("mp3" -> "libmp3lame", …; compared
    // in lower case; other names unchanged). "original" keeps the source audio.
    static QString audioEncoderName(const QString &codec);
    static bool isOriginalAudioCodec(const QString &codec);

    // Writes a concat list of its own (a new file in the temporary folder) naming every clip by
    // its absolute path, quoted for the concat format. Returns its path, or an empty text (with
    // the reason in `error`) when a path holds a line break or the file cannot be written.
    static QString writeConcatList(const QStringList &paths, QString *error = nullptr);
};

// Whole seconds as "hh:mm:ss" (65.9 -> "00:01:05").
QString doubleToTimeString(double seconds);
