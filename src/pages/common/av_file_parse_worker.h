#pragma once

#include "media/ffprobe.h"

#include <QMetaType>
#include <QPixmap>
#include <QString>

// Adds files to a tool page in the background.
class AVFileParseWorker
{
public:
    // One accepted file, handed to the page by value (also from the worker's thread).
    struct AVFileInfo
    {
        AVFileInfo() { mediaInfo.clear(); }

        // As the worker met it: a path it was given, or one found in a given folder.
        QString path;
        // 130x84, the music icon, or null.
        QPixmap thumbnail;
        FFProbe::MediaInfo mediaInfo;
    };
};

Q_DECLARE_METATYPE(AVFileParseWorker::AVFileInfo)
