#include "common/av_output_format.h"

#include <QCoreApplication>
#include <QObject>

namespace {
const int g_registered = [] {
    qRegisterMetaType<AVOutputFormat>("AVOutputFormat");
    qRegisterMetaType<VideoFormat>("VideoFormat");
    return 0;
}();
}

VideoFormat::VideoFormat(int width, int height, const QString &description)
    : description(description)
    , width(width)
    , height(height)
{
}

VideoFormat::VideoFormat(int width, int height, const QString &description, bool custom)
    : custom(custom)
    , description(description)
    , width(width)
    , height(height)
{
}

VideoFormat::VideoFormat(int width, int height, const QString &description, DeviceFlag flag)
    : deviceFlag(flag)
    , description(description)
    , width(width)
    , height(height)
{
}

VideoFormat::VideoFormat(int width, int height, const QString &description, const QString &website)
    : description(description)
    , website(website)
    , width(width)
    , height(height)
{
}

bool VideoFormat::operator==(const VideoFormat &other) const
{
    return custom == other.custom && description == other.description && width == other.width
           && height == other.height && website == other.website;
}

QString VideoFormat::getResolutionString() const
{
    if (width != 0 && height != 0)
        return QStringLiteral("%1*%2").arg(width).arg(height);
    return QObject::tr("Auto");
}

QString VideoFormat::getDescription() const
{
    if (!description.isEmpty())
        return description;
    if (width != 0 && height != 0)
        return getResolutionString();
    return QObject::tr("Same as Source");
}

AudioFormat::AudioFormat(AudioQuality quality, const QString &description)
    : quality(quality)
    , description(description)
{
}

bool AudioFormat::operator==(const AudioFormat &other) const
{
    return quality == other.quality && description == other.description;
}

QString AudioFormat::getBitRate() const
{
    switch (quality) {
    case SameAsSource:
        return QObject::tr("auto");
    case HighQuality:
        return QStringLiteral("320kbps");
    case MediumQuality:
        return QStringLiteral("256kbps");
    case LowQuality:
        return QStringLiteral("128kbps");
    }
    return QString();
}

bool AVOutputFormat::operator==(const AVOutputFormat &other) const
{
    return mediaType == other.mediaType && suffix == other.suffix
           && videoFormat == other.videoFormat && audioFormat == other.audioFormat;
}

QString AVOutputFormat::getResolution() const
{
    if (mediaType == 1)
        return videoFormat.getResolutionString();
    if (mediaType == 0)
        return audioFormat.getBitRate();
    return QString();
}

QString AVOutputFormat::getDescription() const
{
    if (mediaType == 1) {
        if (videoFormat.deviceFlag != VideoFormat::NoDevice)
            return videoFormat.description;
        if (!videoFormat.website.isEmpty())
            return videoFormat.website + " " + videoFormat.description;
        if (videoFormat.width <= 0 || videoFormat.height <= 0)
            return suffix.toUpper();
        return suffix.toUpper() + " " + videoFormat.description;
    }
    if (mediaType == 0) {
        if (audioFormat.quality == AudioFormat::SameAsSource)
            return suffix.toUpper();
        return suffix.toUpper() + " " + audioFormat.description;
    }
    return QString();
}

QSize AVOutputFormat::getRepairedVideoSize() const
{
    const int w = videoFormat.width;
    const int h = videoFormat.height;
    return QSize(w + (w & 1), h + (h & 1));
}
