#include "base/database.h"

#include "base/storage_path.h"
#include "common/utils_file.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QMutexLocker>
#include <QSaveFile>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <utility>

namespace {

const char *const CREATE_CONFIG =
    "CREATE TABLE IF NOT EXISTS config ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, "
    "param  TEXT NOT NULL, value  TEXT NOT NULL)";
const char *const CREATE_CONVERT_HISTORY =
    "CREATE TABLE IF NOT EXISTS convert_history ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, "
    "date TEXT NOT NULL, src_path  TEXT NOT NULL, dest_path  TEXT NOT NULL)";
const char *const CREATE_CONVERT_HISTORY_PATCH_2_1 =
    "ALTER TABLE convert_history ADD COLUMN convert_type TEXT;";
const char *const CREATE_CONVERT_HISTORY_PATCH_2_2 =
    "ALTER TABLE convert_history ADD COLUMN resolution TEXT;";
const char *const CREATE_CONVERT_HISTORY_PATCH_2_3 =
    "ALTER TABLE convert_history ADD COLUMN duration TEXT;";
const char *const CREATE_CONVERT_HISTORY_PATCH_2_4 =
    "ALTER TABLE convert_history ADD COLUMN thumbnail BLOB;";

// The full pass over the history's output files, for file systems that report no changes.
constexpr int kFullCleanIntervalMs = 60 * 1000;
// How long after a change in a folder of outputs its rows are checked.
constexpr int kChangeCleanDelayMs = 1000;

const char *const kDbVersionKey = "dbversion";
// How long a statement waits for another connection's lock: the window never waits longer.
const int kBusyTimeoutMs = 40;
// How often history rows kept out by a lock are tried again while some wait.
constexpr int kRetryWaitingMs = 5000;
// Beside the database: the history rows that wait for its lock to end.
const char *const kWaitingSuffix = ".unrecorded";
// The files SQLite keeps beside a database, which go with it when it is moved.
const char *const kCompanionSuffixes[] = {"-journal", "-wal", "-shm"};
const char *const kDefaultUserName = "mqyc6";
const char *const kDefaultPassword = "qmwt5837";

// Text columns are NOT NULL: a null QString would bind as SQL NULL, so it goes in as "".
QVariant textValue(const QString &text)
{
    return text.isNull() ? QVariant(QString(QLatin1String(""))) : QVariant(text);
}

QByteArray pngBytes(const QPixmap &pixmap)
{
    QByteArray bytes;
    if (pixmap.isNull())
        return bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    pixmap.save(&buffer, "PNG");
    return bytes;
}

// SQLite's answers when another connection holds the file: SQLITE_BUSY, SQLITE_LOCKED.
bool is_lock_error(const QSqlError &error)
{
    const QString code = error.nativeErrorCode();
    return code == QLatin1String("5") || code == QLatin1String("6");
}

QJsonObject waiting_json(const Database::ConvertHistoryItem &item)
{
    return {{"date", item.date},
            {"src_path", item.src_path},
            {"dest_path", item.dest_path},
            {"convert_type", Database::typeName(item.convertType)},
            {"resolution", item.resolution},
            {"duration", QString::number(item.duration)},
            {"thumbnail", QString::fromLatin1(pngBytes(item.thumbnail).toBase64())}};
}

bool waiting_item(const QJsonObject &json, Database::ConvertHistoryItem *item)
{
    const int type = Database::typeFromName(json.value("convert_type").toString());
    item->date = json.value("date").toString();
    item->src_path = json.value("src_path").toString();
    item->dest_path = json.value("dest_path").toString();
    item->resolution = json.value("resolution").toString();
    item->duration = json.value("duration").toString().toLongLong();
    const QByteArray thumbnail =
        QByteArray::fromBase64(json.value("thumbnail").toString().toLatin1());
    if (!thumbnail.isEmpty())
        item->thumbnail.loadFromData(thumbnail, "PNG");
    if (type < 0 || item->dest_path.isEmpty())
        return false;
    item->convertType = static_cast<Database::ConvertType>(type);
    return true;
}

} // namespace

QString Database::userSetting(const QString &key, const QString &defaultValue)
{
    QSettings settings(QSettings::IniFormat, QSettings::UserScope,
                       QCoreApplication::applicationName(), QStringLiteral("settings"));
    return settings.value(key, defaultValue).toString();
}

QString Database::connectionUserName()
{
    return userSetting(QStringLiteral("database/user_name"), QLatin1String(kDefaultUserName));
}

QString Database::connectionPassword()
{
    return userSetting(QStringLiteral("database/password"), QLatin1String(kDefaultPassword));
}

Database *Database::instance()
{
    static Database *const db = new Database(StoragePath::defaultDBPathName());
    return db;
}

Database::Database(const QString &path, const QString &connectionName, QObject *parent)
    : QObject(parent)
    , m_connectionName(connectionName)
    , m_path(path)
{
    qRegisterMetaType<Database::ConvertHistoryItem>();
    qRegisterMetaType<Database::ConvertType>();
    StoragePath::instance();
    init(path);
    m_cleanTimer.setInterval(kFullCleanIntervalMs);
    connect(&m_cleanTimer, &QTimer::timeout, this, &Database::onCleanDeletedFilesTimeout);
    m_cleanTimer.start();
    m_changeTimer.setSingleShot(true);
    m_changeTimer.setInterval(kChangeCleanDelayMs);
    connect(&m_changeTimer, &QTimer::timeout, this, [this] { cleanDeletedFiles(false); });
    connect(&m_folderWatcher, &QFileSystemWatcher::directoryChanged, this,
            [this](const QString &folder) {
                m_changedFolders << folder;
                // At most one check a second however many changes come.
                if (!m_changeTimer.isActive())
                    m_changeTimer.start();
            });
    // The start-up pass, once the event loop runs.
    QTimer::singleShot(0, this, &Database::onCleanDeletedFilesTimeout);

    m_retryTimer.setInterval(kRetryWaitingMs);
    connect(&m_retryTimer, &QTimer::timeout, this, &Database::onRetryWaiting);
    loadWaiting();
    if (!m_waiting.isEmpty()) {
        // What an earlier run could not store.
        m_retryTimer.start();
        QTimer::singleShot(0, this, &Database::onRetryWaiting);
    }
}

Database::~Database()
{
    m_cleanTimer.stop();
    close();
}

void Database::close()
{
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
}

bool Database::isOpen() const
{
    return m_db.isOpen();
}

QString Database::filePath() const
{
    return m_path;
}

QString Database::connectionName() const
{
    return m_connectionName;
}

QSqlDatabase Database::openConnection(const QString &path, const QString &connectionName,
                                      const QString &userName, const QString &password,
                                      const char *failureText)
{
    check_and_makedir(QFileInfo(path).absolutePath());
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    db.setDatabaseName(path);
    db.setUserName(userName);
    db.setPassword(password);
    if (!db.open())
        qDebug() << failureText << path << db.lastError().text();
    return db;
}

void Database::open(const QString &path)
{
    m_db = openConnection(path, m_connectionName, connectionUserName(), connectionPassword(),
                          "Open DataBase Failed:");
    if (!m_db.isOpen())
        return;
    // A lock held by another program makes a statement fail soon instead of stalling the window.
    exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(kBusyTimeoutMs));
    // Every write is on disk once its statement returns (SQLite's default, stated here).
    exec(QStringLiteral("PRAGMA synchronous = FULL"));
}

void Database::init(const QString &path)
{
    const bool regularFile = QFileInfo(path).isFile();
    open(path);
    // A damaged file is put aside, before anything is written to it where that shows at once,
    // and a new one is made in its place.
    QString reason;
    if (regularFile)
        reason = m_db.isOpen() ? damage(false) : QStringLiteral("it cannot be opened");
    if (reason.isEmpty()) {
        makeTables(regularFile);
        // The tables must also take the queries of this code.
        if (!regularFile || !m_db.isOpen() || (reason = damage(true)).isEmpty())
            return;
    }
    qWarning().noquote() << "[db]" << path << "is damaged:" << reason;
    close();
    m_damagedFileMovedTo = moveAside(path);
    open(path);
    makeTables(QFile::exists(path));
}

void Database::makeTables(bool fileExisted)
{
    exec(QString::fromLatin1(CREATE_CONFIG));
    exec(QString::fromLatin1(CREATE_CONVERT_HISTORY));
    migrate(fileExisted);
}

QString Database::damage(bool schema)
{
    QSqlQuery query = newQuery();
    if (!query.exec(QStringLiteral("PRAGMA quick_check")))
        return query.lastError().text();
    const QString check = query.next() ? query.value(0).toString() : QString();
    if (check != QLatin1String("ok"))
        return QStringLiteral("quick check: %1").arg(check);
    // Before anything is written: the columns of every version in the tables there are; after
    // the tables are made: every column this code reads.
    const struct
    {
        const char *table;
        const char *columns;
        const char *added;
    } tables[] = {{"config", "id, param, value", ""},
                  {"convert_history", "id, date, src_path, dest_path",
                   ", convert_type, resolution, duration, thumbnail"}};
    for (const auto &table : tables) {
        const QString name = QString::fromLatin1(table.table);
        if (!schema && !m_db.tables().contains(name))
            continue;
        const QString columns = QString::fromLatin1(table.columns)
                                + (schema ? QString::fromLatin1(table.added) : QString());
        if (!query.exec(QStringLiteral("SELECT %1 FROM %2 LIMIT 1").arg(columns, name)))
            return query.lastError().text();
    }
    return QString();
}

QString Database::moveAside(const QString &path)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString aside = path + QStringLiteral(".damaged-") + stamp;
    for (int n = 2;
         QFileInfo::exists(aside) || QFileInfo::exists(aside + QLatin1String("-journal")); ++n)
        aside = path + QStringLiteral(".damaged-%1-%2").arg(stamp).arg(n);
    if (!QFile::rename(path, aside)) {
        qWarning().noquote() << "[db] cannot move" << path << "aside; it is used as it is";
        return QString();
    }
    // A journal left beside the file belongs to it, never to the new one.
    for (const char *suffix : kCompanionSuffixes) {
        const QString companion = path + QLatin1String(suffix);
        if (QFileInfo::exists(companion)
            && !QFile::rename(companion, aside + QLatin1String(suffix)))
            QFile::remove(companion);
    }
    qWarning().noquote() << "[db] damaged file moved aside as" << aside << "; a new one is made";
    return aside;
}

void Database::migrate(bool fileExisted)
{
    const char *const patches[] = {
        CREATE_CONVERT_HISTORY_PATCH_2_1, CREATE_CONVERT_HISTORY_PATCH_2_2,
        CREATE_CONVERT_HISTORY_PATCH_2_3, CREATE_CONVERT_HISTORY_PATCH_2_4};
    const QString version = QString::number(kSchemaVersion);
    if (fileExisted && getDbVersion() >= kSchemaVersion)
        return;

    // The columns and the version number land together or not at all. A patch whose column
    // exists already fails alone (logged) and the next one runs.
    const bool inTransaction = m_db.isOpen() && transaction();
    if (!fileExisted)
        upsertConfig(QString::fromLatin1(kDbVersionKey), version);
    for (const char *patch : patches)
        exec(QString::fromLatin1(patch));
    if (fileExisted)
        upsertConfig(QString::fromLatin1(kDbVersionKey), version);
    if (inTransaction && !commit())
        qDebug() << "Database::migrate commit failed:" << m_db.lastError().text();
}

QSqlQuery Database::newQuery() const
{
    return QSqlQuery(m_db);
}

bool Database::run(QSqlQuery &query, const QString &sql, std::initializer_list<Binding> values)
{
    if (!prepare(query, sql))
        return false;
    for (const Binding &value : values)
        query.bindValue(QLatin1String(value.first), value.second);
    return exec(query);
}

bool Database::exec(const QString &sql)
{
    QMutexLocker locker(&m_mutex);
    QSqlQuery query = newQuery();
    return run(query, sql);
}

bool Database::prepare(QSqlQuery &query, const QString &sql)
{
    const bool ok = query.prepare(sql);
    if (!ok)
        qDebug().noquote() << QStringLiteral("Database::prepare failed: ") + sql
                                  + QStringLiteral("LastError:") + query.lastError().text();
    return ok;
}

bool Database::exec(QSqlQuery &query)
{
    const bool ok = query.exec();
    if (!ok)
        qDebug().noquote() << QStringLiteral("Database::exec sql Error: ") + query.lastQuery()
                                  + QStringLiteral("lastError:") + query.lastError().text();
    return ok;
}

void Database::upsertConfig(const QString &key, const QString &value)
{
    QMutexLocker locker(&m_mutex);
    QSqlQuery query = newQuery();
    const QString sql =
        hasConfig(key) ? QStringLiteral("UPDATE config SET value = :value WHERE param = :key")
                       : QStringLiteral("INSERT INTO config(param, value) VALUES (:key, :value)");
    run(query, sql, {{":key", textValue(key)}, {":value", textValue(value)}});
}

bool Database::selectConfig(QSqlQuery &query, const QString &key)
{
    return run(query, QStringLiteral("SELECT value FROM config WHERE param = :key;"),
               {{":key", textValue(key)}})
           && query.next();
}

QString Database::configValue(const QString &key)
{
    QSqlQuery query = newQuery();
    return selectConfig(query, key) ? query.value(0).toString() : QString();
}

bool Database::hasConfig(const QString &key)
{
    QSqlQuery query = newQuery();
    return selectConfig(query, key);
}

int Database::getDbVersion()
{
    return configValue(QString::fromLatin1(kDbVersionKey)).toInt();
}

QString Database::typeName(ConvertType type)
{
    return QString::fromLatin1(QMetaEnum::fromType<ConvertType>().valueToKey(type));
}

int Database::typeFromName(const QString &name)
{
    bool ok = false;
    const int value =
        QMetaEnum::fromType<ConvertType>().keyToValue(name.toLatin1().constData(), &ok);
    return ok ? value : -1;
}

namespace {

// One history row of a query over the named columns; the thumbnail when the query has it.
Database::ConvertHistoryItem history_item(const QSqlQuery &query, bool withThumbnail)
{
    Database::ConvertHistoryItem item;
    item.id = query.value(QStringLiteral("id")).toInt();
    item.date = query.value(QStringLiteral("date")).toString();
    item.src_path = query.value(QStringLiteral("src_path")).toString();
    item.dest_path = query.value(QStringLiteral("dest_path")).toString();
    item.convertType = static_cast<Database::ConvertType>(
        Database::typeFromName(query.value(QStringLiteral("convert_type")).toString()));
    item.resolution = query.value(QStringLiteral("resolution")).toString();
    item.duration = query.value(QStringLiteral("duration")).toLongLong();
    if (withThumbnail) {
        const QByteArray thumbnail = query.value(QStringLiteral("thumbnail")).toByteArray();
        if (!thumbnail.isEmpty())
            item.thumbnail.loadFromData(thumbnail);
    }
    return item;
}

} // namespace

QVector<Database::ConvertHistoryItem> Database::getConvertHistoryItems(ConvertType type)
{
    QVector<ConvertHistoryItem> items;
    QSqlQuery query = newQuery();
    if (!run(query,
             QStringLiteral("SELECT * FROM convert_history WHERE convert_type = :convert_type "
                            "ORDER BY id DESC"),
             {{":convert_type", typeName(type)}}))
        return items;
    while (query.next())
        items.append(history_item(query, true));
    return items;
}

QVector<Database::ConvertHistoryItem>
Database::getConvertHistoryItemsWithoutThumbnails(ConvertType type)
{
    QVector<ConvertHistoryItem> items;
    QSqlQuery query = newQuery();
    query.setForwardOnly(true);
    if (!run(query,
             QStringLiteral(
                 "SELECT id, date, src_path, dest_path, convert_type, resolution, duration FROM "
                 "convert_history WHERE convert_type = :convert_type ORDER BY id DESC"),
             {{":convert_type", typeName(type)}}))
        return items;
    while (query.next())
        items.append(history_item(query, false));
    return items;
}

QPixmap Database::thumbnail(int id)
{
    QPixmap picture;
    QSqlQuery query = newQuery();
    if (run(query, QStringLiteral("SELECT thumbnail FROM convert_history WHERE id = :id"),
            {{":id", id}})
        && query.next())
        picture.loadFromData(query.value(0).toByteArray());
    return picture;
}

bool Database::insertHistoryItem(const ConvertHistoryItem &item, int *id, bool *locked)
{
    QSqlQuery query = newQuery();
    const bool ok =
        run(query,
            QStringLiteral(
                "INSERT INTO convert_history(date, src_path, dest_path, convert_type, resolution, "
                "duration, thumbnail) VALUES (:date, :src_path, :dest_path, :convert_type, "
                ":resolution, :duration, :thumbnail)"),
            {{":date", textValue(item.date)},
             {":src_path", textValue(item.src_path)},
             {":dest_path", textValue(item.dest_path)},
             {":convert_type", typeName(item.convertType)},
             {":resolution", textValue(item.resolution)},
             {":duration", static_cast<qlonglong>(item.duration)},
             {":thumbnail", pngBytes(item.thumbnail)}});
    *locked = !ok && is_lock_error(query.lastError());
    if (ok)
        *id = query.lastInsertId().toInt();
    return ok;
}

bool Database::addConvertHistoryItem(const ConvertHistoryItem &item)
{
    ConvertHistoryItem stored = item;
    bool ok = false;
    bool locked = false;
    QVector<ConvertHistoryItem> late;
    {
        QMutexLocker locker(&m_mutex);
        // Those that waited go first.
        late = recordWaiting();
        ok = insertHistoryItem(item, &stored.id, &locked);
        if (locked) {
            m_waiting.append(item);
            saveWaiting();
        }
    }
    announceRecordedLate(late);
    if (!ok) {
        qWarning().noquote() << "[db] history row not stored:" << item.dest_path
                             << (locked ? "(the file is locked; it waits)" : "");
        if (locked)
            m_retryTimer.start();
        return false;
    }
    watchFolderOf(item.dest_path);
    emit sConvertHistoryItemAdded(stored);
    return true;
}

bool Database::isWaitingToRecord(const QString &destPath) const
{
    for (const ConvertHistoryItem &item : m_waiting) {
        if (item.dest_path == destPath)
            return true;
    }
    return false;
}

QString Database::waitingFilePath() const
{
    return m_path + QLatin1String(kWaitingSuffix);
}

QVector<Database::ConvertHistoryItem> Database::recordWaiting()
{
    QVector<ConvertHistoryItem> stored;
    const int before = m_waiting.size();
    while (!m_waiting.isEmpty() && m_db.isOpen()) {
        ConvertHistoryItem item = m_waiting.first();
        QSqlQuery query = newQuery();
        if (!run(query,
                 QStringLiteral("SELECT id FROM convert_history WHERE dest_path = :dest_path AND "
                                "convert_type = :convert_type"),
                 {{":dest_path", textValue(item.dest_path)},
                  {":convert_type", typeName(item.convertType)}}))
            break;
        if (query.next()) {
            qDebug().noquote() << "[db] waiting history row stored already:" << item.dest_path;
        } else if (!QFileInfo::exists(item.dest_path)) {
            qDebug().noquote() << "[db] waiting history row dropped, its output is gone:"
                               << item.dest_path;
        } else {
            bool locked = false;
            if (!insertHistoryItem(item, &item.id, &locked))
                break;
            stored << item;
        }
        m_waiting.removeFirst();
    }
    if (m_waiting.size() != before)
        saveWaiting();
    return stored;
}

void Database::announceRecordedLate(const QVector<ConvertHistoryItem> &items)
{
    if (m_waiting.isEmpty())
        m_retryTimer.stop();
    for (const ConvertHistoryItem &item : items) {
        qDebug().noquote() << "[db] history row stored after the lock:" << item.dest_path;
        watchFolderOf(item.dest_path);
        emit sConvertHistoryItemAdded(item);
        emit sConvertHistoryItemRecordedLate(item);
    }
}

void Database::onRetryWaiting()
{
    QVector<ConvertHistoryItem> late;
    {
        QMutexLocker locker(&m_mutex);
        late = recordWaiting();
    }
    announceRecordedLate(late);
}

void Database::loadWaiting()
{
    QFile file(waitingFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QJsonArray items = QJsonDocument::fromJson(file.readAll()).array();
    for (const QJsonValue &value : items) {
        ConvertHistoryItem item;
        if (waiting_item(value.toObject(), &item))
            m_waiting << item;
    }
}

void Database::saveWaiting()
{
    const QString path = waitingFilePath();
    if (m_waiting.isEmpty()) {
        QFile::remove(path);
        return;
    }
    QJsonArray items;
    for (const ConvertHistoryItem &item : qAsConst(m_waiting))
        items.append(waiting_json(item));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(QJsonDocument(items).toJson(QJsonDocument::Compact)) < 0 || !file.commit())
        qWarning().noquote() << "[db] the history rows that wait cannot be kept in" << path << ":"
                             << file.errorString();
}

void Database::deleteConvertHistoryItem(int id)
{
    {
        QMutexLocker locker(&m_mutex);
        QSqlQuery query = newQuery();
        run(query, QStringLiteral("Delete from convert_history WHERE id = :id"), {{":id", id}});
    }
    emit sConvertHistoryItemDeleted(id);
}

void Database::updateConvertHistoryItemDestPath(int id, const QString &destPath)
{
    QMutexLocker locker(&m_mutex);
    QSqlQuery query = newQuery();
    run(query, QStringLiteral("UPDATE convert_history SET dest_path = :dest_path WHERE id = :id"),
        {{":dest_path", textValue(destPath)}, {":id", id}});
    watchFolderOf(destPath);
}

void Database::clearConvertHistoryItems(ConvertType type)
{
    {
        QMutexLocker locker(&m_mutex);
        QSqlQuery query = newQuery();
        run(query,
            QStringLiteral("DELETE FROM convert_history where convert_type = :convert_type;"),
            {{":convert_type", typeName(type)}});
    }
    emit sConvertHistoryItemCleared(type);
}

QVector<Database::ConvertHistoryItem> Database::getAllConvertHistoryItemPaths()
{
    QVector<ConvertHistoryItem> items;
    QSqlQuery query = newQuery();
    if (!run(query, QStringLiteral("SELECT id, dest_path FROM convert_history")))
        return items;
    while (query.next()) {
        ConvertHistoryItem item;
        item.id = query.value(0).toInt();
        item.dest_path = query.value(1).toString();
        items.append(item);
    }
    return items;
}

bool Database::transaction()
{
    return m_db.transaction();
}

bool Database::commit()
{
    return m_db.commit();
}

void Database::onCleanDeletedFilesTimeout()
{
    cleanDeletedFiles(true);
}

void Database::watchFolderOf(const QString &path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!m_folderWatcher.directories().contains(folder) && QFileInfo(folder).isDir())
        m_folderWatcher.addPath(folder);
}

void Database::cleanDeletedFiles(bool all)
{
    if (!m_db.isOpen())
        return;
    const QSet<QString> changed = std::exchange(m_changedFolders, QSet<QString>());
    const QVector<ConvertHistoryItem> items = getAllConvertHistoryItemPaths();
    QSet<QString> folders;
    for (const ConvertHistoryItem &item : items) {
        const QString folder = QFileInfo(item.dest_path).absolutePath();
        if (!all && !changed.contains(folder))
            continue;
        if (QFile::exists(item.dest_path)) {
            folders << folder;
            continue;
        }
        deleteConvertHistoryItem(item.id);
        qDebug() << "File not exist. Auto delete record: file id" << item.id << item.dest_path;
    }
    const QStringList watched = m_folderWatcher.directories();
    for (const QString &folder : qAsConst(folders))
        if (!watched.contains(folder))
            m_folderWatcher.addPath(folder);
}
