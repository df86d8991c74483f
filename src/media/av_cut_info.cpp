#include "media/av_cut_info.h"

#include <cmath>

#include "common/utils_format.h"

namespace {
const int g_registered = [] {
    qRegisterMetaType<AVCutInfo>("AVCutInfo");
    return 0;
}();
}

qint64 AVCutInfo::durationSeconds() const
{
    const qint64 startMs = hhmmss_to_miniseconds(startTime);
    qint64 endMs;
    if (endTime.trimmed().isEmpty()) {
        // An open end reaches the end of the source; an unknown source length gives no range.
        endMs = qMax<qint64>(startMs, qint64(std::llround(sourceDuration * 1000.0)));
    } else {
        endMs = hhmmss_to_miniseconds(endTime);
    }
    const qint64 span = endMs - startMs;
    qint64 seconds = span / 1000;
    if (span > 0 && seconds == 0)
        seconds = 1;
    return seconds;
}

QString AVCutInfo::durationText() const
{
    return seconds_to_hhmmss(durationSeconds());
}

QString AVCutInfo::audioDurationText() const
{
    return seconds_to_hhmmss(qint64(audioCropOptions.trimEnd - audioCropOptions.trimStart));
}

QString AVCutInfo::resolution() const
{
    return QStringLiteral("%1*%2")
        .arg(cropWidth == 0 ? sourceWidth : cropWidth)
        .arg(cropHeight == 0 ? sourceHeight : cropHeight);
}

AVCutInfo::operator QString() const
{
    return QStringLiteral("x: %1, y: %2, width: %3, height: %4, source video width: %5, "
                          "source video height: %6, start time: %7, end time: %8")
        .arg(cropX)
        .arg(cropY)
        .arg(cropWidth)
        .arg(cropHeight)
        .arg(sourceWidth)
        .arg(sourceHeight)
        .arg(startTime, endTime);
}
