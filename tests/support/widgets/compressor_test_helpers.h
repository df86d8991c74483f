#pragma once

// Shared by the compressor tests: row records as the compressor page makes them.

#include "compressor_ffmpeg.h"
#include "media/ffprobe.h"
#include "pages/rows/av_converter_list_widget_item.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

// A probe result of a file that was never probed.
inline FFProbe::MediaInfo made_up_media(int width, int height, double seconds, int videoBitRate = 0,
                                        int audioBitRate = 0)
{
    FFProbe::MediaInfo info;
    info.video.hasVideo = width > 0;
    info.video.width = width;
    info.video.height = height;
    info.video.bitRate = videoBitRate;
    info.audio.hasAudio = true;
    info.audio.bitRate = audioBitRate;
    info.meta.duration = seconds;
    return info;
}

// A compressor row for `path` with `info`, its output format as the page sets it: the source's
// suffix in lower case, audio for a row without video.
inline std::unique_ptr<AVConverterListWidgetItem> compressor_row(const QString &path,
                                                                 const FFProbe::MediaInfo &info)
{
    auto row = std::make_unique<AVConverterListWidgetItem>(Database::Compressor);
    row->setFileName(path);
    row->setMediaInfo(info);
    AVOutputFormat format;
    if (!row->hasVideo())
        format.mediaType = 0;
    format.suffix = QFileInfo(path).suffix().toLower();
    row->setOutputFormat(format);
    return row;
}

// The same for a real file, probed with the real ffprobe; null when the probe fails.
inline std::unique_ptr<AVConverterListWidgetItem> probed_compressor_row(const QString &path)
{
    FFProbe probe;
    if (!probe.run(path, 3000))
        return nullptr;
    return compressor_row(path, probe.getMediaInfo());
}
