#pragma once

#include <QMetaType>
#include <QObject>
#include <QSharedPointer>
#include <QString>

#include <array>

namespace AVDownloader {
Q_NAMESPACE

// Run-time state of a download task. The download library reports its own busy codes in the
// same values, so they are stored unchanged.
enum ProgressState {
    Idle = 0, // nothing running; also a finished task
    Downloading = 1,
    Paused = 2,
    Waiting = 8, // queued
    ConvertingMusic = 16,
    MergingVideo = 32,
    Failed = 64,
    Processing = 1024, // busy inside the download library
    Reparsing = 4096,
};
Q_ENUM_NS(ProgressState)

} // namespace AVDownloader

// One download task: the columns of a `library` row plus the run-time state kept while the
// download library works on it. A plain value; the downloader shares live tasks as LibraryItemPtr.
class LibraryItem
{
public:
    static constexpr int kThreadSlots = 64;

    // Bits of `filetype` (combinable).
    enum FileTypeFlag : quint32 {
        Music = 0x1,
        Video = 0x2,
        Photo = 0x4,
        Subtitles = 0x8, // a plain file, fetched without media handling
        M3u8 = 0x20,     // HLS playlist
        Mpd = 0x40,      // DASH manifest
    };

    // Columns written by a partial update (DownloaderDatabase::libraryUpdate); combinable.
    enum FieldToUpdate : quint32 {
        Duration = 0x1,
        DownloadUrl = 0x2,
        Title = 0x4,
        FileSize = 0x8,
        Snapshot = 0x10,
        ShowSnapshot = 0x20,
        Favicon = 0x40,
        Quality = 0x80,
        SpecQuality = 0x100,
        HasCc = 0x200,
        FileType = 0x400,
        DisplayState = 0x800,
        DownloadState = 0x1000,
        DownloadedPath = 0x2000,
    };

    LibraryItem();
    LibraryItem(const LibraryItem &other) = default;
    LibraryItem &operator=(const LibraryItem &other) = default;
    ~LibraryItem() = default;

    AVDownloader::ProgressState getProgressState() const { return progressState; }
    bool isPause() const { return progressState == AVDownloader::Paused; }
    void setPauseState(bool paused);

    bool isHttpLive() const { return httpLive; }
    void setHttpLive(bool live) { httpLive = live; }
    int getHttpCode() const { return httpCode; }
    void setHttpCode(int code) { httpCode = code; }
    // 200 or 206.
    bool isOk() const;

    int getCallbackId() const { return downloadCallbackId; }
    void setDownloadCallbackId(int id) { downloadCallbackId = id; }
    int getParseCallbackId() const { return parseCallbackId; }
    void resetParseCallbackId(int id) { parseCallbackId = id; }
    bool isParseValid() const { return parseCallbackId != -1; }
    bool notAutoRetryParse() const { return !autoRetryParsed; }
    void setAutoRetryParsed() { autoRetryParsed = true; }

    bool isNewFile() const { return display_state == 1; }
    // Marks the task seen: `display_state` 0, written to the downloader database.
    void setNotNewFile();
    bool isDownloading() const { return download_state == 0; }

    bool isMusic() const { return filetype & Music; }
    bool isVideo() const { return filetype & Video; }
    bool isSubtitles() const { return filetype & Subtitles; }
    bool isM3u8() const { return filetype & M3u8; }
    bool isMPD() const { return filetype & Mpd; }
    bool isDownloadingMusic() const { return isDownloading() && isMusic(); }
    bool isDownloadingVideo() const { return isDownloading() && isVideo(); }
    bool isDownloadingSubtitles() const { return isDownloading() && isSubtitles(); }

    // Keeps the known size of a running HLS video download that has not reached it yet.
    void setFilesize(qint64 size);
    void setDownloadedSize(qint64 size) { downloadedSize = size; }
    // The larger of the reported size and the sum over the active thread slots.
    qint64 getDownloadedSize() const;
    // Keeps the largest value given.
    void setDownloadedTotalSize(qint64 size);
    qint64 getDownloadedTotalSize() const { return downloadedTotalSize; }
    void setDownloadSpeed(int bytesPerSecond) { downloadSpeed = bytesPerSecond; }
    int getDownloadSpeed() const { return downloadSpeed; }
    void setConvertProgress(int percent) { convertProgress = percent; }

    void setThreadNumber(int bits) { threadBits = bits; }
    // Threads in use among bits 0 to 2 of `threadBits`.
    int getThreadNumber() const;
    // Slot `index` (0 to 63; others are ignored) becomes active with these sizes.
    void setThreadBlockAndDownloadSize(int index, qint64 block, qint64 downloaded);
    // Percent of one slot; 0 without a running download, for an inactive slot or an empty block.
    int getIndexThreadDownloadProgress(int index) const;
    // Percent of the task: the conversion's while one runs, else downloaded / total size.
    int getDownloadProgress() const;

    // Texts of the lists.
    QString getFormatFileSize() const;      // "1.50KB/1.00MB" while downloading
    QString getDownloadSpeedString() const; // "1.00KB/s"
    QString getDownloadingInfo() const;     // the speed, or "Error Code: 404"
    QString getDownloadErrorString() const; // "success", or "Error Code(404): HTTP FILE NOT FOUND"

    bool fileExists() const;
    // Probes `downloaded_path`: a file the probe cannot examine counts as valid.
    bool isValidMediaFile() const;
    // The probed video height becomes `quality` and the probed length `duration`.
    void fixMediaMetaInfo();

    bool autoRetryParsed = false;
    bool httpLive = false;
    int quality = 0;
    int spec_quality = 320;
    int has_cc = 0;
    int show_snapshot = 1;
    int is_batch = 0;
    QString snapshot;
    QString favicon;
    int fileId = -1;
    qint64 filesize = 0;
    quint32 filetype = 0;
    QString duration;
    QString createtm; // "yyyy/MM/dd"
    QString title;
    QString download_url;
    QString source_url;
    QString redirectUrl;
    QString format;
    QString downloaded_path;
    QString downloading_path;
    QString backupUrls; // ";"-separated alternative media addresses
    QString metaInfo;   // JSON text
    AVDownloader::ProgressState progressState = AVDownloader::Idle;
    int download_state = 0; // 0 unfinished, 1 finished
    int display_state = 1;  // 1 new, 0 seen, 2 removed
    int threadBits = 0;
    int convertProgress = -1;
    int parseCallbackId = -1;
    qint64 downloadedSize = 0;
    int downloadSpeed = 0;
    qint64 downloadedTotalSize = 0;
    int httpCode = 200;
    int downloadCallbackId = -1;
    std::array<int, kThreadSlots> threadActive {};
    std::array<qint64, kThreadSlots> threadBlockSize {};
    std::array<qint64, kThreadSlots> threadDownloadedSize {};
};

inline LibraryItem::FieldToUpdate operator|(LibraryItem::FieldToUpdate a,
                                            LibraryItem::FieldToUpdate b)
{
    return LibraryItem::FieldToUpdate(quint32(a) | quint32(b));
}

using LibraryItemPtr = QSharedPointer<LibraryItem>;

Q_DECLARE_METATYPE(LibraryItemPtr)

// Text of a download error code: a libcurl result, a download library code or an HTTP status;
// "UNKNOWN" for a code without a text.
QString getNetworkErrorCodeMessage(int code);

// "mm:ss" below one hour, else "hh:mm:ss" (hours widen past 99): 75 -> "01:15", 3725 -> "01:02:05".
QString seconds_to_hhmmss_v2(qint64 seconds);
