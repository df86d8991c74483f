#pragma once

// Records shared by the command builder tests.

#include "common/av_output_format.h"
#include "media/av_cut_info.h"

inline AVOutputFormat make_format(int mediaType, const QString &suffix, int width = 0, int height = 0)
{
    AVOutputFormat f;
    f.mediaType = mediaType;
    f.suffix = suffix;
    f.videoFormat.width = width;
    f.videoFormat.height = height;
    return f;
}

// An edit record with only the source picture size (0 x 0: an audio-only source).
inline AVCutInfo make_source(int width, int height)
{
    AVCutInfo c;
    c.sourceWidth = width;
    c.sourceHeight = height;
    return c;
}
