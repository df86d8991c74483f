#include "downloader/downloader_database.h"

#include "base/database.h"
#include "downloader/downloader_storage_path.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QMutexLocker>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

const char *const CREATE_CONFIG = "CREATE TABLE config ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT "
                                  "NULL, param  TEXT NOT NULL, value  TEXT NOT NULL)";
const char *const CREATE_LIBRARY =
    "CREATE TABLE IF NOT EXISTS library (fileId INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,title "
    "TEXT,"
    "filesize  INTEGER,download_url  TEXT,source_url  TEXT,format  TEXT,duration TEXT,"
    "createtm TIMESTAMP default (datetime('now', 'localtime')),filetype INTEGER,download_state "
    "INTEGER,"
    "downloading_path TEXT,downloaded_path TEXT,display_state INTEGER,snapshot TEXT,favicon TEXT,"
    "quality INTEGER DEFAULT 0 NOT NULL,spec_quality INTEGER DEFAULT 0 NOT NULL,has_cc INTEGER "
    "DEFAULT 0 NOT NULL,"
    "show_snapshot INTEGER DEFAULT 0 NOT NULL,is_batch INTEGER DEFAULT 0 NOT NULL)";
const char *const CREATE_DOWNLOADED_SUBTITLES =
    "CREATE TABLE downloaded_subtitles (fileId INTEGER, path TEXT)";

const char *const kDbVersionKey = "dbversion";
const char *const kDefaultUserName = "root";
const char *const kDefaultPassword = "qmwt5837";

// Music and video tasks, plain or HLS, of one download state, newest first.
const char *const kTaskListSql = "SELECT * FROM library lib WHERE lib.download_state = %1  AND "
                                 "(lib.filetype = %2 or lib.filetype = %3 or "
                                 "lib.filetype = %4 or lib.filetype = %5) ORDER BY lib.fileId DESC";

QString taskListSql(int downloadState)
{
    return QString::fromLatin1(kTaskListSql)
        .arg(downloadState)
        .arg(LibraryItem::Video)
        .arg(LibraryItem::Music)
        .arg(LibraryItem::M3u8 | LibraryItem::Video)
        .arg(LibraryItem::M3u8 | LibraryItem::Music);
}

// The SET entries of a partial update, in the order they are written.
struct UpdateColumn
{
    LibraryItem::FieldToUpdate field;
    const char *column;
    const char *placeholder;
};
const UpdateColumn kUpdateColumns[] = {
    {LibraryItem::Duration, "duration", ":duration"},
    {LibraryItem::DownloadUrl, "download_url", ":download_url"},
    {LibraryItem::Title, "title", ":title"},
    {LibraryItem::FileSize, "filesize", ":filesize"},
    {LibraryItem::Snapshot, "snapshot", ":snapshot"},
    {LibraryItem::ShowSnapshot, "show_snapshot", ":show_snapshot"},
    {LibraryItem::Favicon, "favicon", ":favicon"},
    {LibraryItem::Quality, "quality", ":quality"},
    {LibraryItem::SpecQuality, "spec_quality", ":spec_quality"},
    {LibraryItem::HasCc, "has_cc", ":has_cc"},
    {LibraryItem::FileType, "filetype", ":filetype"},
    {LibraryItem::DisplayState, "display_state", ":display_state"},
    {LibraryItem::DownloadedPath, "downloaded_path", ":downloaded_path"},
    {LibraryItem::DownloadState, "download_state", ":download_state"},
};

QVariant updateValue(const LibraryItem &item, LibraryItem::FieldToUpdate field)
{
    switch (field) {
    case LibraryItem::Duration:
        return item.duration;
    case LibraryItem::DownloadUrl:
        return item.download_url;
    case LibraryItem::Title:
        return item.title;
    case LibraryItem::FileSize:
        return qlonglong(item.filesize);
    case LibraryItem::Snapshot:
        return item.snapshot;
    case LibraryItem::ShowSnapshot:
        return item.show_snapshot;
    case LibraryItem::Favicon:
        return item.favicon;
    case LibraryItem::Quality:
        return item.quality;
    case LibraryItem::SpecQuality:
        return item.spec_quality;
    case LibraryItem::HasCc:
        return item.has_cc;
    case LibraryItem::FileType:
        return uint(item.filetype);
    case LibraryItem::DisplayState:
        return item.display_state;
    case LibraryItem::DownloadedPath:
        return item.downloaded_path;
    case LibraryItem::DownloadState:
        return item.download_state;
    }
    return QVariant();
}

void bindAll(QSqlQuery &query, std::initializer_list<DownloaderDatabase::Binding> values)
{
    for (const DownloaderDatabase::Binding &value : values)
        query.bindValue(QLatin1String(value.first), value.second);
}

} // namespace

DownloaderDatabase *DownloaderDatabase::_DownloaderDataBase = nullptr;

DownloaderDatabase *DownloaderDatabase::Instance()
{
    if (!_DownloaderDataBase)
        _DownloaderDataBase =
            new DownloaderDatabase(DownloaderStoragePath::Instance()->defaultDBPathName());
    return _DownloaderDataBase;
}

QString DownloaderDatabase::connectionUserName()
{
    return Database::userSetting(QStringLiteral("downloader_database/user_name"),
                                 QLatin1String(kDefaultUserName));
}

QString DownloaderDatabase::connectionPassword()
{
    return Database::userSetting(QStringLiteral("downloader_database/password"),
                                 QLatin1String(kDefaultPassword));
}

DownloaderDatabase::DownloaderDatabase(const QString &path, const QString &connectionName)
    : m_connectionName(connectionName)
    , m_path(path)
{
    init(path);
}

DownloaderDatabase::~DownloaderDatabase()
{
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
}

bool DownloaderDatabase::isOpen() const
{
    return m_db.isOpen();
}

void DownloaderDatabase::init(const QString &path)
{
    const bool fileExisted = QFile::exists(path);
    m_db = Database::openConnection(path, m_connectionName, connectionUserName(),
                                    connectionPassword(), "Open database file failed");

    if (fileExisted) {
        upgrade();
        return;
    }
    exec(QString::fromLatin1(CREATE_CONFIG));
    exec(QString::fromLatin1(CREATE_LIBRARY));
    exec(QString::fromLatin1(CREATE_DOWNLOADED_SUBTITLES));
    upsertConfig(QString::fromLatin1(kDbVersionKey), QString::number(kSchemaVersion));
}

void DownloaderDatabase::upgrade()
{
    const QString versionKey = QString::fromLatin1(kDbVersionKey);
    if (getDbVersion() < 3) {
        upsertConfig(QStringLiteral("is_use_source_path"), QStringLiteral("1"));
        upsertConfig(versionKey, QStringLiteral("3"));
    }
    if (getDbVersion() < 4) {
        exec(QString::fromLatin1(CREATE_LIBRARY));
        upsertConfig(versionKey, QStringLiteral("4"));
    }
    if (getDbVersion() < 5) {
        // Fails quietly when the table exists already.
        exec(QString::fromLatin1(CREATE_DOWNLOADED_SUBTITLES));
        upsertConfig(versionKey, QStringLiteral("5"));
    }
}

QSqlQuery DownloaderDatabase::newQuery() const
{
    return QSqlQuery(m_db);
}

bool DownloaderDatabase::exec(const QString &sql, std::initializer_list<Binding> values)
{
    QSqlQuery query = newQuery();
    return runQuietly(query, sql, values);
}

bool DownloaderDatabase::runQuietly(QSqlQuery &query, const QString &sql,
                                    std::initializer_list<Binding> values)
{
    if (!query.prepare(sql))
        return false;
    bindAll(query, values);
    return query.exec();
}

bool DownloaderDatabase::prepare(QSqlQuery &query, const QString &sql)
{
    const bool ok = query.prepare(sql);
    if (!ok)
        qDebug().noquote() << QStringLiteral("DownloaderDataBase::prepare failed: ") + sql
                                  + QStringLiteral(" LastError:") + query.lastError().text();
    return ok;
}

bool DownloaderDatabase::exec(QSqlQuery &query)
{
    const bool ok = query.exec();
    if (!ok)
        qDebug().noquote() << QStringLiteral("DownloaderDownloaderDataBase::exec sql Error:")
                                  + query.lastQuery() + QStringLiteral(" lastError:")
                                  + query.lastError().text();
    return ok;
}

bool DownloaderDatabase::run(QSqlQuery &query, const QString &sql,
                             std::initializer_list<Binding> values)
{
    // A failed prepare still runs, so that its failure is logged as the statement's too.
    prepare(query, sql);
    bindAll(query, values);
    return exec(query);
}

void DownloaderDatabase::upsertConfig(const QString &key, const QString &value)
{
    // `value` is NOT NULL: a null text goes in as "".
    const QVariant text = value.isNull() ? QVariant(QString(QLatin1String(""))) : QVariant(value);
    if (hasConfig(key))
        exec(QStringLiteral("UPDATE config SET value = :value WHERE param = :key"),
             {{":value", text}, {":key", key}});
    else
        exec(QStringLiteral("INSERT INTO config(param, value) VALUES(:key, :value)"),
             {{":key", key}, {":value", text}});
}

bool DownloaderDatabase::selectConfig(QSqlQuery &query, const QString &key)
{
    return runQuietly(query, QStringLiteral("SELECT value FROM config WHERE param = :key;"),
                      {{":key", key}})
           && query.next();
}

QString DownloaderDatabase::configValue(const QString &key)
{
    QSqlQuery query = newQuery();
    return selectConfig(query, key) ? query.value(QStringLiteral("value")).toString() : QString();
}

bool DownloaderDatabase::hasConfig(const QString &key)
{
    QSqlQuery query = newQuery();
    return selectConfig(query, key);
}

int DownloaderDatabase::getDbVersion()
{
    return configValue(QString::fromLatin1(kDbVersionKey)).toInt();
}

int DownloaderDatabase::sqlInsertAndGetLastId(const QString &sql,
                                              std::initializer_list<Binding> values)
{
    QSqlQuery query = newQuery();
    return runQuietly(query, sql, values) ? query.lastInsertId().toInt() : 0;
}

bool DownloaderDatabase::transaction()
{
    return m_db.transaction();
}

bool DownloaderDatabase::commit()
{
    return m_db.commit();
}

int DownloaderDatabase::libraryInsert(LibraryItem item)
{
    QMutexLocker locker(&m_mutex);
    QSqlQuery query = newQuery();
    const bool ok = run(
        query,
        QStringLiteral(
            "INSERT INTO library(quality, spec_quality, has_cc, title, filesize, format, filetype, "
            "downloading_path, duration, show_snapshot, download_url, source_url, is_batch, "
            "download_state, "
            "display_state) VALUES (:quality, :spec_quality, :has_cc, :title, :filesize, :format, "
            ":filetype, "
            ":downloading_path, :duration, :show_snapshot, :downloadUrl, :sourceUrl, :is_batch, "
            ":download_state, :display_state)"),
        {{":quality", item.quality},
         {":spec_quality", item.spec_quality},
         {":has_cc", item.has_cc},
         {":title", item.title},
         {":filesize", qlonglong(item.filesize)},
         {":format", item.format},
         {":filetype", uint(item.filetype)},
         {":downloading_path", item.downloading_path},
         {":duration", item.duration},
         {":show_snapshot", item.show_snapshot},
         {":downloadUrl", item.download_url},
         {":sourceUrl", item.source_url},
         {":is_batch", item.is_batch},
         {":download_state", item.download_state},
         {":display_state", item.display_state}});
    return ok ? query.lastInsertId().toInt() : 0;
}

bool DownloaderDatabase::libraryUpdate(LibraryItem item, LibraryItem::FieldToUpdate fields)
{
    QStringList assignments;
    for (const UpdateColumn &column : kUpdateColumns) {
        if (fields & column.field)
            assignments << QLatin1String(column.column) + QStringLiteral(" = ")
                               + QLatin1String(column.placeholder);
    }

    QMutexLocker locker(&m_mutex);
    QSqlQuery query = newQuery();
    prepare(query, QStringLiteral("UPDATE library SET %1 WHERE fileId = :fileId")
                       .arg(assignments.join(QLatin1Char(','))));
    query.bindValue(QStringLiteral(":fileId"), item.fileId);
    for (const UpdateColumn &column : kUpdateColumns) {
        if (fields & column.field)
            query.bindValue(QLatin1String(column.placeholder), updateValue(item, column.field));
    }
    return exec(query);
}

void DownloaderDatabase::libraryLogicRemove(int fileId)
{
    QMutexLocker locker(&m_mutex);
    QSqlQuery query = newQuery();
    run(query,
        QStringLiteral("UPDATE library SET display_state = %1 WHERE fileId = :fileId").arg(2),
        {{":fileId", fileId}});
}

void DownloaderDatabase::libraryForceRemove(int fileId)
{
    QMutexLocker locker(&m_mutex);
    QSqlQuery query = newQuery();
    run(query, QStringLiteral("DELETE FROM library WHERE fileId = :fileId"), {{":fileId", fileId}});
}

QVector<LibraryItemPtr> DownloaderDatabase::librarysGet(const QString &sql,
                                                        std::initializer_list<Binding> values)
{
    QVector<LibraryItemPtr> items;
    QMutexLocker locker(&m_mutex);
    QSqlQuery query = newQuery();
    if (!run(query, sql, values))
        return items;
    while (query.next())
        items.append(queryToLibraryItemPtr(query));
    return items;
}

QVector<LibraryItemPtr> DownloaderDatabase::librarysAllDownloadingLibrarys()
{
    return librarysGet(taskListSql(0));
}

QVector<LibraryItemPtr> DownloaderDatabase::librarysAllDownloadedLibrarys()
{
    return librarysGet(taskListSql(1));
}

QVector<LibraryItemPtr> DownloaderDatabase::allLibraryExceptDownloading()
{
    return librarysGet(
        QStringLiteral(
            "SELECT * FROM library lib WHERE lib.download_state != %1 ORDER BY lib.fileId DESC")
            .arg(0));
}

QVector<LibraryItemPtr> DownloaderDatabase::libraryFindSubtitleByFileId(int hasCc)
{
    return librarysGet(QStringLiteral("SELECT * FROM library lib WHERE lib.has_cc = :has_cc"),
                       {{":has_cc", hasCc}});
}

LibraryItemPtr DownloaderDatabase::libraryItemGet(const QString &sql,
                                                  std::initializer_list<Binding> values)
{
    QMutexLocker locker(&m_mutex);
    QSqlQuery query = newQuery();
    if (!run(query, sql, values) || !query.next())
        return LibraryItemPtr();
    return queryToLibraryItemPtr(query);
}

LibraryItemPtr DownloaderDatabase::libraryGetByFileId(int fileId)
{
    return libraryItemGet(QStringLiteral("SELECT * FROM library lib WHERE fileId = :fileId"),
                          {{":fileId", fileId}});
}

LibraryItemPtr DownloaderDatabase::libraryGetByDownloadUrl(const QString &url)
{
    return libraryItemGet(
        QStringLiteral("SELECT * FROM library lib WHERE (lib.display_state = 1 OR "
                       "lib.display_state = 3) AND lib.download_url = :download_url"),
        {{":download_url", url}});
}

LibraryItemPtr DownloaderDatabase::queryToLibraryItemPtr(const QSqlQuery &query)
{
    LibraryItemPtr item(new LibraryItem);
    const auto text = [&query](const char *column) {
        return query.value(QLatin1String(column)).toString();
    };
    const auto number = [&query](const char *column) {
        return query.value(QLatin1String(column)).toInt();
    };
    item->downloading_path = text("downloading_path");
    item->downloaded_path = text("downloaded_path");
    item->format = text("format");
    item->source_url = text("source_url");
    item->download_url = text("download_url");
    item->title = text("title");
    item->filetype = quint32(query.value(QStringLiteral("filetype")).toUInt());
    item->filesize = query.value(QStringLiteral("filesize")).toLongLong();
    item->fileId = number("fileId");
    item->display_state = number("display_state");
    item->duration = text("duration");
    item->createtm =
        query.value(QStringLiteral("createtm")).toDateTime().toString(QStringLiteral("yyyy/MM/dd"));
    item->snapshot = text("snapshot");
    item->favicon = text("favicon");
    item->quality = number("quality");
    item->spec_quality = number("spec_quality");
    item->has_cc = number("has_cc");
    item->show_snapshot = number("show_snapshot");
    item->is_batch = number("is_batch");
    item->download_state = number("download_state");
    return item;
}

void DownloaderDatabase::insertDownloadedSubtitles(int fileId, const QString &path)
{
    sqlInsertAndGetLastId(
        QStringLiteral("INSERT INTO downloaded_subtitles (fileId, path) VALUES (:fileId, :path)"),
        {{":fileId", fileId}, {":path", path}});
}

QStringList DownloaderDatabase::getDownloadedSubtitles(int fileId)
{
    QStringList paths;
    QSqlQuery query = newQuery();
    if (!runQuietly(
            query,
            QStringLiteral("SELECT fileId, path FROM downloaded_subtitles WHERE fileId = :fileId"),
            {{":fileId", fileId}}))
        return paths;
    while (query.next())
        paths << query.value(QStringLiteral("path")).toString();
    return paths;
}

void DownloaderDatabase::updateDownloadedSubtitles(int fileId, const QString &oldPath,
                                                   const QString &path)
{
    sqlInsertAndGetLastId(QStringLiteral("UPDATE downloaded_subtitles SET path = :path WHERE "
                                         "fileId = :fileId AND path = :oldPath"),
                          {{":path", path}, {":fileId", fileId}, {":oldPath", oldPath}});
}

void DownloaderDatabase::removeDownloadedSubtitles(int fileId)
{
    sqlInsertAndGetLastId(QStringLiteral("DELETE FROM downloaded_subtitles WHERE fileId = :fileId"),
                          {{":fileId", fileId}});
}
