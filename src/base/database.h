#pragma once

#include <QFileSystemWatcher>
#include <QMetaType>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QPixmap>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <QVector>

#include <initializer_list>

class QSqlQuery;

// The main program's SQLite store: the settings rows (`config`) and the history of finished
// outputs (`convert_history`). Writers are serialised by one non-recursive mutex; every signal is
// emitted after the mutex is released, so slots may call back into the database.
class Database : public QObject
{
    Q_OBJECT
public:
    // The tool that made an output; stored in `convert_type` by its key name.
    enum ConvertType {
        Convert = 0,
        Trim = 1,
        Merge = 2,
        ToGif = 3,
        ImageConverter = 4,
        Compressor = 5,
        Enhancer = 6,
    };
    Q_ENUM(ConvertType)

    // One finished output file.
    struct ConvertHistoryItem
    {
        int id = 0;   // row id; 0 until stored
        QString date; // "yyyy-MM-dd"
        QString src_path;
        QString dest_path;
        ConvertType convertType = Convert;
        QString resolution;
        qint64 duration = 0; // whole seconds
        QPixmap thumbnail;
    };

    // Connection user name and password. The SQLite driver ignores both; they are read from the
    // user's settings file (group "database") with these defaults.
    static QString connectionUserName();
    static QString connectionPassword();
    // A value of the user's settings file ("group/key"), or `defaultValue` when it holds none.
    static QString userSetting(const QString &key, const QString &defaultValue);

    // Adds the SQLite connection `connectionName` over `path` (its folder made when missing) with
    // these credentials and opens it; logs `failureText`, the path and the error when it fails.
    static QSqlDatabase openConnection(const QString &path, const QString &connectionName,
                                       const QString &userName, const QString &password,
                                       const char *failureText);

    // Current schema version, kept in the `config` row "dbversion".
    static constexpr int kSchemaVersion = 2;

    // The process-wide database over StoragePath::defaultDBPathName(); opened on the first call.
    static Database *instance();

    // Opens (creating or migrating) the database file at `path` on the named connection.
    // The process-wide object uses the default connection; other objects (tests) pass their own.
    explicit Database(
        const QString &path,
        const QString &connectionName = QLatin1String(QSqlDatabase::defaultConnection),
        QObject *parent = nullptr);
    ~Database() override;

    bool isOpen() const;
    QString filePath() const;
    QString connectionName() const;
    // Where a damaged file found at opening was moved (a dated name beside it) before a new one
    // was made; empty when the file was sound, new, or could not be moved.
    QString damagedFileMovedTo() const { return m_damagedFileMovedTo; }

    // Prepares and runs one statement under the mutex.
    bool exec(const QString &sql);
    // The two steps every operation uses, each logging its failure.
    bool prepare(QSqlQuery &query, const QString &sql);
    bool exec(QSqlQuery &query);

    // Settings rows.
    void upsertConfig(const QString &key, const QString &value);
    QString configValue(const QString &key);
    bool hasConfig(const QString &key);
    int getDbVersion();

    // History rows.
    QVector<ConvertHistoryItem> getConvertHistoryItems(ConvertType type); // newest first
    // The same without the thumbnails (null), which thumbnail() reads one by one.
    QVector<ConvertHistoryItem> getConvertHistoryItemsWithoutThumbnails(ConvertType type);
    QPixmap thumbnail(int id);
    // Stores a new row and announces the stored copy; false (and no signal) when nothing was
    // stored. A row kept out by another program's lock on the file waits: it is kept in a file
    // beside the database (so a quit loses nothing) and stored, and announced, once the database
    // can be written again: at the next add, within seconds, or at the next start. A waiting row
    // whose output already has its row (stored before a crash) is dropped, never stored twice.
    bool addConvertHistoryItem(const ConvertHistoryItem &item);
    // A row of the output `destPath` waits to be stored.
    bool isWaitingToRecord(const QString &destPath) const;
    // The file where waiting rows are kept.
    QString waitingFilePath() const;
    void deleteConvertHistoryItem(int id);
    void updateConvertHistoryItemDestPath(int id, const QString &destPath);
    void clearConvertHistoryItems(ConvertType type);
    // Items with only `id` and `dest_path` filled.
    QVector<ConvertHistoryItem> getAllConvertHistoryItemPaths();

    bool transaction();
    bool commit();

    // Key name of a tool ("Enhancer"); -1 from typeFromName for a text that is no key name.
    static QString typeName(ConvertType type);
    static int typeFromName(const QString &name);

signals:
    void sConvertHistoryItemAdded(Database::ConvertHistoryItem item);
    void sConvertHistoryItemDeleted(int fileId);
    void sConvertHistoryItemCleared(Database::ConvertType convertType);
    // A row that had waited was stored (right after its sConvertHistoryItemAdded).
    void sConvertHistoryItemRecordedLate(Database::ConvertHistoryItem item);

public slots:
    // Removes the rows whose output file no longer exists. It runs once at start and once a
    // minute (for file systems that do not report changes); in between, a change in a folder that
    // holds outputs has that folder's rows checked within a second. At rest nothing runs.
    void onCleanDeletedFilesTimeout();

private:
    void init(const QString &path);
    void open(const QString &path);
    void close();
    // The two tables, created when missing, and the schema brought to the current version.
    void makeTables(bool fileExisted);
    void migrate(bool fileExisted);
    // The reason the open file cannot be used (it fails SQLite's quick check, or a query of the
    // columns this code reads fails), or an empty text. With `schema` false, before the tables
    // are made or brought up to date, only the tables there are and their first columns count.
    QString damage(bool schema);
    // Moves the file (and its journal) aside under a dated name; that name, or empty on failure.
    QString moveAside(const QString &path);
    QSqlQuery newQuery() const;
    // A placeholder of a statement and the value bound to it.
    using Binding = QPair<const char *, QVariant>;
    // prepare, bind every value, exec (each step logging its failure); no locking.
    bool run(QSqlQuery &query, const QString &sql, std::initializer_list<Binding> values = {});
    // Runs the settings row query for `key`; true when it yields a row (the query is on it).
    bool selectConfig(QSqlQuery &query, const QString &key);

    // Inserts one history row and gives its id; false when it failed (`locked`: because of
    // another connection's lock). The mutex is held by the caller.
    bool insertHistoryItem(const ConvertHistoryItem &item, int *id, bool *locked);
    // Stores the waiting rows while the file takes them; the stored ones, to be announced.
    QVector<ConvertHistoryItem> recordWaiting();
    // Announces rows stored by recordWaiting (the mutex released).
    void announceRecordedLate(const QVector<ConvertHistoryItem> &items);
    void onRetryWaiting();
    void loadWaiting();
    void saveWaiting();

    // Checks the rows of the folders that changed (all rows when `all`), and watches every folder
    // that holds an output.
    void cleanDeletedFiles(bool all);
    void watchFolderOf(const QString &path);

    QSqlDatabase m_db;
    QMutex m_mutex;
    QTimer m_cleanTimer;
    // A second after a change in a watched folder.
    QTimer m_changeTimer;
    QFileSystemWatcher m_folderWatcher;
    QSet<QString> m_changedFolders;
    QString m_connectionName;
    QString m_path;
    QString m_damagedFileMovedTo;
    // Rows kept out by a lock, oldest first, and the timer that tries them again.
    QVector<ConvertHistoryItem> m_waiting;
    QTimer m_retryTimer;
};

Q_DECLARE_METATYPE(Database::ConvertHistoryItem)
