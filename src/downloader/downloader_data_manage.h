#pragma once

#include "downloader/library_item.h"

#include <QJsonObject>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QVector>

#include <atomic>
#include <memory>

class DownloaderDatabase;
struct DownloadFilingResult;
struct ParsedAnswer;

// Keeper of the download tasks: the live ones by file id, by download id and by parse id; applies
// the download library's reports to them, files finished downloads into the storage folder and
// tells the downloader pages through its signals. Lives on the GUI thread; the download library
// bridge must exist before it is first reached.
class DownloaderDataManage : public QObject
{
    Q_OBJECT
public:
    static constexpr int kCleanIntervalMs = 1000;
    // The code of a finished download that could not be moved into the storage folder.
    static constexpr int kOpenFileError = 98;

    static DownloaderDataManage *instance();

    // Works on `db`, or on DownloaderDatabase::Instance() when none is given (tests pass their
    // own).
    explicit DownloaderDataManage(DownloaderDatabase *db = nullptr, QObject *parent = nullptr);
    ~DownloaderDataManage() override;

    LibraryItemPtr insertLibrary(LibraryItem item);
    void removeLibrary(int fileId, bool deleteFile);
    // The live task; without one an empty pointer with memoryOnly, else the stored task.
    LibraryItemPtr getLibraryItemPtr(int fileId, bool memoryOnly);
    LibraryItemPtr getLibraryItemPtrByCallbackId(int id);
    // Starts filing a finished download: the task shows Processing while a worker moves its file
    // into the storage folder; sArchivesLibraryItem and sDownloadComplete follow the move.
    LibraryItemPtr archiveLibrary(int fileId);
    // The move on the calling thread, to a free name near downloaded_path; false when the file
    // could not be moved (it stays at its downloading path).
    bool moveMediaFileToArchivesDir(LibraryItemPtr item);
    // A task's filing is under way.
    bool isFiling(int fileId) const { return m_filing.contains(fileId); }
    void updateLibrary(LibraryItemPtr item, LibraryItem::FieldToUpdate fields);
    void saveDownloadingLibraryItem(LibraryItemPtr item);
    QVector<LibraryItemPtr> allDownloadingLibrarys();
    QVector<LibraryItemPtr> allDownloadedLibrarys();
    LibraryItemPtr getLibraryItemPtrByDownloadUrl(const QString &url);
    void viewSourceLink(int fileId);
    void copySourceLink(int fileId);
    bool isFilesDownloading();
    void stopCleanDeletedFilesTimer();
    void startCleanDeletedFilesTimer();
    bool isCleanDeletedFilesTimerActive() const { return m_cleanTimer.isActive(); }

    // Parse answers and download start. download(answer, flag) reads the answer
    // (read_parse_answer) and starts what it asks for with startParsedAnswer.
    void download(const QJsonObject &answer, bool flag);
    // Fills the live task of the answer or makes a new one and starts its download (with its
    // subtitles), or fetches the answer's image.
    void startParsedAnswer(const ParsedAnswer &parsed);
    void download(LibraryItemPtr item);
    void downloadBeforeParse(LibraryItemPtr item);
    void downloadPause(LibraryItemPtr item);
    void reparseDownloadItem(LibraryItemPtr item);
    void downloadImage(const QString &folder, const QString &title, const QString &ext,
                       const QString &url);
    void batchParseError(int callbackId, int fileId, int httpCode);
    void batchParseErrorByFileId(int fileId, int code, const QString &redirectUrl);
    void batchParseErrorByFileId(int fileId, int code);
    void saveParseItemInfo(int parseCallbackId, LibraryItemPtr item);
    void removeParseItemInfo(int parseCallbackId);

public slots:
    void onDownloading(int callbackId, int threadbits, int threadIdx, qint64 totalSize,
                       qint64 threadBlocksize, qint64 downloadedSize, int downloadSpeed);
    void onDownloadBegin(int callbackId, int httpCode, qint64 totalSize, bool isHttpLive);
    void onDownloadDone(int callbackId, int threadIdx);
    void onDownloadOperateState(int callbackId, int operatecode);
    void onOrmelConvertProgress(int callbackId, int filetype, int progress);
    void cleanAllDeletedFiles();
    void onOrmelDllParseResultCallback(int callbackId, int httperror, const QString &response);
    void onReparseDownloadItem(int fileId);

signals:
    void sInsertLibraryItem(LibraryItemPtr item);
    void sUpdateLibraryItem(LibraryItemPtr item);
    void sArchivesLibraryItem(LibraryItemPtr item);
    void sDownloadComplete(LibraryItemPtr item);
    void sRemoveLibraryItem(LibraryItemPtr item);
    void sInsertLibraryBatchItems(QVector<LibraryItemPtr> items);
    void sPasteLinkClicked();

private:
    // The task's row goes and the task leaves the maps; its files are left to the caller.
    void dropTask(LibraryItemPtr item);
    void onFiled(LibraryItemPtr item, std::shared_ptr<std::atomic_bool> cancel,
                 const DownloadFilingResult &result);

    DownloaderDatabase *m_db;
    QMutex m_mutex;
    QMap<int, LibraryItemPtr> m_fileIdMap;
    QMap<int, LibraryItemPtr> m_downloadMap;
    QMap<int, LibraryItemPtr> m_parseMap;
    QTimer m_cleanTimer;
    // Downloaded tasks whose move into the storage folder failed.
    QSet<int> m_unfiled;
    // Tasks being filed, with the flag that stops their move.
    QMap<int, std::shared_ptr<std::atomic_bool>> m_filing;
};
