#pragma once

#include <QMap>
#include <QObject>
#include <QString>

class DownloaderDatabase;

// Fetches the subtitle (".vtt") or lyrics (".lrc") file of a media task through the download
// library, records it in the downloader database once complete, and moves a task's subtitle files
// beside its media file when that is filed. Lives on the GUI thread; the bridge must exist first.
class SubtitleDownloader : public QObject
{
    Q_OBJECT
public:
    struct SubtiteItem
    {
        QString path;
        bool needConvert = false; // recorded only after the lyrics report
        int fileId = -1;
    };

    static SubtitleDownloader *Instance();

    // Works on `db`, or on DownloaderDatabase::Instance() when none is given (tests pass their
    // own).
    explicit SubtitleDownloader(DownloaderDatabase *db = nullptr, QObject *parent = nullptr);

    // The library's download id, -1 when nothing was started.
    int download(int fileId, const QString &url, const QString &savePath);
    void moveSubtitlesAfterMediaDownloaded(int fileId, const QString &mediaPath);
    // Ends the task's running subtitle downloads (their files go), deletes its recorded subtitle
    // files and their rows.
    void removeSubtitleOrLrc(int fileId);
    // The same, but the recorded files stay where they are: only their rows go.
    void forgetSubtitles(int fileId);
    void doInsertDB(int callbackId);
    // A subtitle download is running: its file is still in the downloading folder.
    bool hasPendingDownloads() const { return !m_items.isEmpty(); }

public slots:
    void onDownloadDone(int callbackId, int threadIdx);
    void onConvertSubtitleToLyric(int callbackId, QString resultfile);
    void onDownloadBegin(int callbackId, int httpCode, qint64 totalSize, bool isHttpLive);

private:
    DownloaderDatabase *database() const;
    // Moves one recorded subtitle file beside the media file; the row follows only a moved file.
    void moveBeside(int fileId, const QString &subtitlePath, const QString &mediaPath);
    // Cancels the task's subtitle downloads still running and removes what they wrote: nothing
    // of them is recorded afterwards.
    void cancelDownloads(int fileId);

    DownloaderDatabase *m_db;
    QMap<int, SubtiteItem> m_items;
    QMap<int, QString> m_filedMedia; // fileId to the filed media file
};
