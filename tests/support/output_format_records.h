#pragma once

// Output format records for tests.

#include "common/av_output_format.h"
#include "common/image_output_format.h"

inline AVOutputFormat make_format(int mediaType, const QString &suffix, int width = 0,
                                  int height = 0)
{
    AVOutputFormat f;
    f.mediaType = mediaType;
    f.suffix = suffix;
    f.videoFormat.width = width;
    f.videoFormat.height = height;
    return f;
}

// A video output of the suffix with the given size choice.
inline AVOutputFormat make_video_output(const QString &suffix, const VideoFormat &size)
{
    AVOutputFormat f;
    f.mediaType = 1;
    f.suffix = suffix;
    f.videoFormat = size;
    return f;
}

// An audio output of the suffix at the given quality step.
inline AVOutputFormat make_audio_output(const QString &suffix, AudioFormat::AudioQuality quality,
                                        const QString &description)
{
    AVOutputFormat f;
    f.mediaType = 0;
    f.suffix = suffix;
    f.audioFormat = AudioFormat(quality, description);
    return f;
}

inline ImageOutputFormat make_image_format(const QString &suffix, int width = 0, int height = 0,
                                           bool custom = false)
{
    ImageOutputFormat f;
    f.setSuffix(suffix);
    f.setWidth(width);
    f.setHeight(height);
    f.setCustom(custom);
    return f;
}
