#pragma once

#include <QMetaType>
#include <QSize>
#include <QString>

// Size choice of a video output: a frame size, a device preset, a web-site preset or a user-made
// size.
struct VideoFormat
{
    enum DeviceFlag : int { NoDevice = 0, DevicePreset = 1 };

    DeviceFlag deviceFlag = NoDevice;
    bool custom = false;
    QString description;
    QString website;
    int width = 0;
    int height = 0;

    VideoFormat() = default;
    VideoFormat(int width, int height, const QString &description);
    VideoFormat(int width, int height, const QString &description, bool custom);
    VideoFormat(int width, int height, const QString &description, DeviceFlag flag);
    VideoFormat(int width, int height, const QString &description, const QString &website);

    // Device flag is not compared.
    bool operator==(const VideoFormat &other) const;
    bool operator!=(const VideoFormat &other) const { return !(*this == other); }

    QString getResolutionString() const;
    QString getDescription() const;
};

// Audio choice: a quality step and, once confirmed in the audio settings, an explicit codec, rate
// and channels.
struct AudioFormat
{
    enum AudioQuality : int {
        SameAsSource = 0,
        HighQuality = 1,
        MediumQuality = 2,
        LowQuality = 3
    };

    AudioQuality quality = SameAsSource;
    QString description;
    bool customAudio = false;
    bool differsFromSource = false;
    QString codec;
    QString sampleRate;
    QString channels;

    AudioFormat() = default;
    AudioFormat(AudioQuality quality, const QString &description);

    // Only quality and description are compared.
    bool operator==(const AudioFormat &other) const;
    bool operator!=(const AudioFormat &other) const { return !(*this == other); }

    QString getBitRate() const;
};

// Target of a conversion: media kind (1 video, 0 audio), container suffix and its video and audio
// parts.
struct AVOutputFormat
{
    int mediaType = 1;
    QString suffix = QStringLiteral("MP4");
    bool disableAudio = false;
    VideoFormat videoFormat;
    AudioFormat audioFormat;

    // disableAudio is not compared.
    bool operator==(const AVOutputFormat &other) const;
    bool operator!=(const AVOutputFormat &other) const { return !(*this == other); }

    QString getResolution() const;
    QString getDescription() const;
    QSize getRepairedVideoSize() const;
};

// A row that accepts a format chosen in the output format dialog.
class IOutputFormatChangable
{
public:
    virtual void setOutputFormat(const AVOutputFormat &format) = 0;
};

Q_DECLARE_METATYPE(AVOutputFormat)
Q_DECLARE_METATYPE(VideoFormat)
