#pragma once

#include "media/add_file_parse_worker.h"
#include "media/ffprobe.h"

#include <QImage>
#include <QMetaType>
#include <QPixmap>
#include <QString>

// Adds files to a tool page in the background: walks the given folders, refuses suffixes the page
// does not take, probes each file with ffprobe, makes the 130x84 thumbnail of a file with video
// with ffmpeg (a file of sound only gets the music icon, without a run) and hands every accepted
// file to the page. One worker per add action, on a thread of its own; pages run it through
// AddFileRunner (pages/add_files/add_file_runner.h). A run canceled while counting parses nothing.
class AVFileParseWorker : public AddFileParseWorker
{
    Q_OBJECT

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

    explicit AVFileParseWorker(QObject *parent = nullptr);
    ~AVFileParseWorker() override;

    // Files without a video frame are refused (GIF and merger pages).
    void setVideoFrameRequired() { m_videoFrameRequired = true; }

signals:
    void sFileAdded(AVFileParseWorker::AVFileInfo mediaFileInfo);

private:
    void beforeParse() override;
    Outcome probeFile(const QString &path) override;
    // The thumbnail of a file with video; `absolutePath` is what ffmpeg reads.
    QImage makeThumbnail(const QString &absolutePath) const;

    bool m_videoFrameRequired = false;
    // Fixed by beforeParse() for the pool's probes.
    QString m_ffprobe;
    QString m_ffmpeg;
    QString m_nice;
    QString m_cacheDir;
};

Q_DECLARE_METATYPE(AVFileParseWorker::AVFileInfo)
