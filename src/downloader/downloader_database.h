#pragma once

#include "downloader/library_item.h"

#include <QMutex>
#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <initializer_list>

class QSqlQuery;

// The downloader's own SQLite store: settings rows (`config`), one row per download task
// (`library`) and the subtitle files of a task (`downloaded_subtitles`). Statements on `library`
// are serialised by one non-recursive mutex. Failures are logged and give empty results.
class DownloaderDatabase
{
public:
    // A placeholder of a statement and the value bound to it.
    using Binding = QPair<const char *, QVariant>;

    static constexpr int kSchemaVersion = 5;

    // The process-wide database over DownloaderStoragePath::defaultDBPathName(), opened on first
    // use.
    static DownloaderDatabase *Instance();

    // Connection user name and password; the SQLite driver ignores both. Read from the user's
    // settings file (group "downloader_database") with these defaults.
    static QString connectionUserName();
    static QString connectionPassword();

    // Opens (creating or upgrading) the file at `path` on the named connection; tests pass their
    // own.
    explicit DownloaderDatabase(
        const QString &path, const QString &connectionName = QStringLiteral("DownloaderDatabase"));
    ~DownloaderDatabase();
    DownloaderDatabase(const DownloaderDatabase &) = delete;
    DownloaderDatabase &operator=(const DownloaderDatabase &) = delete;

    bool isOpen() const;
    QString filePath() const { return m_path; }
    QString connectionName() const { return m_connectionName; }

    // Runs one statement on its own query, without a log line.
    bool exec(const QString &sql, std::initializer_list<Binding> values = {});
    // The two steps of the task operations, each logging its failure.
    bool prepare(QSqlQuery &query, const QString &sql);
    bool exec(QSqlQuery &query);

    // Settings rows.
    void upsertConfig(const QString &key, const QString &value);
    QString configValue(const QString &key);
    bool hasConfig(const QString &key);
    int getDbVersion();

    // Runs the statement; the row id of its insert, 0 when there is none.
    int sqlInsertAndGetLastId(const QString &sql, std::initializer_list<Binding> values = {});
    bool transaction();
    bool commit();

    // Task rows.
    int libraryInsert(LibraryItem item); // the new fileId, 0 on failure
    bool libraryUpdate(LibraryItem item, LibraryItem::FieldToUpdate fields);
    void libraryLogicRemove(int fileId); // display_state 2
    void libraryForceRemove(int fileId);
    QVector<LibraryItemPtr> librarysGet(const QString &sql,
                                        std::initializer_list<Binding> values = {});
    // Unfinished and finished music and video tasks (filetype 1, 2, 33, 34), newest first.
    QVector<LibraryItemPtr> librarysAllDownloadingLibrarys();
    QVector<LibraryItemPtr> librarysAllDownloadedLibrarys();
    QVector<LibraryItemPtr> allLibraryExceptDownloading();
    QVector<LibraryItemPtr> libraryFindSubtitleByFileId(int hasCc);
    // The first row of the selection, or null.
    LibraryItemPtr libraryItemGet(const QString &sql, std::initializer_list<Binding> values = {});
    LibraryItemPtr libraryGetByFileId(int fileId);
    // A visible row (display_state 1 or 3) with this download address, or null.
    LibraryItemPtr libraryGetByDownloadUrl(const QString &url);
    static LibraryItemPtr queryToLibraryItemPtr(const QSqlQuery &query);

    // Subtitle rows of a task.
    void insertDownloadedSubtitles(int fileId, const QString &path);
    QStringList getDownloadedSubtitles(int fileId);
    // Moves one subtitle file's row of the task from `oldPath` to `path`.
    void updateDownloadedSubtitles(int fileId, const QString &oldPath, const QString &path);
    void removeDownloadedSubtitles(int fileId);

private:
    void init(const QString &path);
    void upgrade();
    QSqlQuery newQuery() const;
    // prepare, bind every value, exec; no log line, no locking.
    bool runQuietly(QSqlQuery &query, const QString &sql, std::initializer_list<Binding> values);
    // The same, each step logging its failure.
    bool run(QSqlQuery &query, const QString &sql, std::initializer_list<Binding> values);
    // Runs the settings row query for `key`; true when it yields a row (the query is on it).
    bool selectConfig(QSqlQuery &query, const QString &key);

    static DownloaderDatabase *_DownloaderDataBase;

    QSqlDatabase m_db;
    QMutex m_mutex;
    QString m_connectionName;
    QString m_path;
};
