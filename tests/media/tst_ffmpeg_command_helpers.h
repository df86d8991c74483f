#pragma once

// Records shared by the command builder tests.

#include "media/av_cut_info.h"
#include "output_format_records.h"

// An edit record with only the source picture size (0 x 0: an audio-only source).
inline AVCutInfo make_source(int width, int height)
{
    AVCutInfo c;
    c.sourceWidth = width;
    c.sourceHeight = height;
    return c;
}
