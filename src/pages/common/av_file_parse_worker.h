#pragma once

#include "media/ffprobe.h"
#include "pages/common/add_file_cancel_delegate.h"

#include <QMetaType>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <atomic>

// Adds files to a tool page in the background: walks the given folders, refuses suffixes the page
// does not take, probes each file with ffprobe, makes its 130x84 thumbnail with ffmpeg and hands
// every accepted file to the page. One worker per add action, on a thread of its own; pages run it
// through AddFileRunner (pages/common/add_file_runner.h).
//
// Configured on the GUI thread before its thread starts; afterwards only setCanceled() may be
// called from outside. Every signal is emitted on the worker's thread.
class AVFileParseWorker : public QObject, public IAddFileCancelDelegate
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

    static constexpr int ProbeTimeoutMs = 3000;
    static constexpr int ThumbnailTimeoutMs = 30000;
    static constexpr int ThumbnailWidth = 130;
    static constexpr int ThumbnailHeight = 84;

    explicit AVFileParseWorker(QObject *parent = nullptr);
    ~AVFileParseWorker() override;

    // Files and folders to add.
    void setFolderOrFileList(const QStringList &list) { m_folderOrFileList = list; }
    // Lower-case suffixes the page accepts.
    void setSupportedFileSuffixList(const QStringList &list) { m_supportedFileSuffixList = list; }
    // Files without a video frame are refused (GIF and merger pages).
    void setVideoFrameRequired() { m_videoFrameRequired = true; }

    // Any thread; the run stops at its next check.
    void setCanceled() override;
    bool isCanceled() const { return m_canceled.load(std::memory_order_relaxed); }

public slots:
    // Counts, then parses; ends with sFinished, also after a cancel.
    void process();

signals:
    void sProgressUpdated(QString fileName, int current, int total);
    void sFileAdded(AVFileParseWorker::AVFileInfo mediaFileInfo);
    void sFinished(QStringList unsupportedFileList, QStringList cantParseFileList);

private:
    // Calls `visit` with every plain, visible, non-link file under `folder` while not canceled.
    template <class Visit>
    void walkFolder(const QString &folder, Visit visit);
    void countFiles();
    void parseFiles();
    void parseFile(const QString &path);
    // The thumbnail of an accepted file; `absolutePath` is what ffmpeg reads.
    QPixmap makeThumbnail(const QString &absolutePath, const FFProbe &probe);

    std::atomic<bool> m_canceled{false};
    QStringList m_folderOrFileList;
    QStringList m_supportedFileSuffixList;
    QStringList m_unsupportedFileList;
    QStringList m_cantParseFileList;
    int m_totalCount = 0;
    int m_currentCount = 0;
    bool m_videoFrameRequired = false;
};

Q_DECLARE_METATYPE(AVFileParseWorker::AVFileInfo)
