#include "base/database.h"
#include "downloader/downloader_database.h"
#include "downloader/downloader_storage_path.h"
#include "sqlite_test_helpers.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QtTest>

namespace {

int s_connection = 0;
QString nextConnection()
{
    return QStringLiteral("tst_downloader_database_%1").arg(++s_connection);
}

const QString kCreateConfig =
    QStringLiteral("CREATE TABLE config ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, param  "
                   "TEXT NOT NULL, value  TEXT NOT NULL)");
const QString kCreateLibrary = QStringLiteral(
    "CREATE TABLE library (fileId INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,title TEXT,filesize  "
    "INTEGER,"
    "download_url  TEXT,source_url  TEXT,format  TEXT,duration TEXT,createtm TIMESTAMP default "
    "(datetime('now', 'localtime')),filetype INTEGER,download_state INTEGER,downloading_path TEXT,"
    "downloaded_path TEXT,display_state INTEGER,snapshot TEXT,favicon TEXT,quality INTEGER DEFAULT "
    "0 NOT NULL,"
    "spec_quality INTEGER DEFAULT 0 NOT NULL,has_cc INTEGER DEFAULT 0 NOT NULL,show_snapshot "
    "INTEGER DEFAULT 0 "
    "NOT NULL,is_batch INTEGER DEFAULT 0 NOT NULL)");
const QString kCreateSubtitles =
    QStringLiteral("CREATE TABLE downloaded_subtitles (fileId INTEGER, path TEXT)");

// A record with every column set, each value told apart by `tag`.
LibraryItem fullItem(const QString &tag, int number)
{
    LibraryItem item;
    item.title = tag + QStringLiteral(" title");
    item.filesize = qint64(5) * 1024 * 1024 * 1024 + number; // past 32 bits
    item.download_url = QStringLiteral("https://media.example/") + tag;
    item.source_url = QStringLiteral("https://page.example/") + tag;
    item.format = tag + QStringLiteral("fmt");
    item.duration = tag + QStringLiteral(":dur");
    item.filetype = quint32(number);
    item.download_state = number + 1;
    item.downloading_path = QStringLiteral("/partial/") + tag;
    item.downloaded_path = QStringLiteral("/done/") + tag;
    item.display_state = number + 2;
    item.snapshot = QStringLiteral("https://img.example/") + tag;
    item.favicon = QStringLiteral("https://icon.example/") + tag;
    item.quality = number + 3;
    item.spec_quality = number + 4;
    item.has_cc = number + 5;
    item.show_snapshot = number + 6;
    item.is_batch = number + 7;
    return item;
}

} // namespace

class TestDownloaderDatabase : public QObject
{
    Q_OBJECT

private:
    // A fresh file path for each test.
    QString newFile()
    {
        return m_dir.filePath(QStringLiteral("db_%1/.ormel_downloader.db").arg(++m_files));
    }

    static QString columns(const QString &file, const QString &table)
    {
        return sqlite(file, QStringLiteral(
                                "SELECT name || ':' || type || ':' || \"notnull\" || ':' || "
                                "ifnull(dflt_value, '-') || ':' || pk FROM pragma_table_info('%1') "
                                "ORDER BY cid")
                                .arg(table));
    }

    static QString libraryColumns()
    {
        return QStringLiteral(
            "fileId:INTEGER:1:-:1\ntitle:TEXT:0:-:0\nfilesize:INTEGER:0:-:0\ndownload_url:TEXT:0:-:"
            "0\n"
            "source_url:TEXT:0:-:0\nformat:TEXT:0:-:0\nduration:TEXT:0:-:0\n"
            "createtm:TIMESTAMP:0:datetime('now', 'localtime'):0\nfiletype:INTEGER:0:-:0\n"
            "download_state:INTEGER:0:-:0\ndownloading_path:TEXT:0:-:0\ndownloaded_path:TEXT:0:-:"
            "0\n"
            "display_state:INTEGER:0:-:0\nsnapshot:TEXT:0:-:0\nfavicon:TEXT:0:-:0\nquality:INTEGER:"
            "1:0:0\n"
            "spec_quality:INTEGER:1:0:0\nhas_cc:INTEGER:1:0:0\nshow_snapshot:INTEGER:1:0:0\nis_"
            "batch:INTEGER:1:0:0");
    }

    static QStringList fileIds(const QVector<LibraryItemPtr> &items)
    {
        QStringList ids;
        for (const LibraryItemPtr &item : items)
            ids << QString::number(item->fileId);
        return ids;
    }

private slots:
    void freshFileHasTheThreeTablesAtVersionFive()
    {
        const QString file = newFile();
        {
            DownloaderDatabase db(file, nextConnection());
            QVERIFY(db.isOpen());
            QCOMPARE(db.getDbVersion(), 5);
        }
        QCOMPARE(
            sqlite(
                file,
                "SELECT sql FROM sqlite_master WHERE type = 'table' AND name != 'sqlite_sequence' "
                "ORDER BY name"),
            kCreateConfig + "\n" + kCreateSubtitles + "\n" + kCreateLibrary);
        QCOMPARE(columns(file, "config"),
                 QStringLiteral("id:INTEGER:1:-:1\nparam:TEXT:1:-:0\nvalue:TEXT:1:-:0"));
        QCOMPARE(columns(file, "library"), libraryColumns());
        QCOMPARE(columns(file, "downloaded_subtitles"),
                 QStringLiteral("fileId:INTEGER:0:-:0\npath:TEXT:0:-:0"));
        QCOMPARE(sqlite(file, "SELECT param || '=' || value FROM config"),
                 QStringLiteral("dbversion=5"));
    }

    void olderFilesAreUpgraded_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("sourcePath");
        QTest::addColumn<QString>("keptRows");
        QTest::newRow("copy of the main database") << "main"
                                                   << "1"
                                                   << "";
        QTest::newRow("no dbversion row") << kCreateConfig + ";"
                                          << "1"
                                          << "";
        QTest::newRow("version 4 with subtitles already")
            << kCreateConfig + ";" + kCreateLibrary + ";" + kCreateSubtitles
                   + ";"
                     "INSERT INTO config(param, value) VALUES ('dbversion', '4');"
                     "INSERT INTO library(title, filetype) VALUES ('kept', 2);"
                     "INSERT INTO downloaded_subtitles VALUES (1, '/sub/a.vtt');"
            << ""
            << "1|kept\n1|/sub/a.vtt";
    }

    void olderFilesAreUpgraded()
    {
        QFETCH(QString, setup);
        QFETCH(QString, sourcePath);
        QFETCH(QString, keptRows);
        const QString file = newFile();
        QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
        if (setup == QLatin1String("main")) {
            // The downloader's file starts as a copy of the main program's database.
            const QString main = QFileInfo(file).absolutePath() + "/.ormel.db";
            {
                Database mainDb(main, nextConnection());
                mainDb.upsertConfig("gaClientID", "{abc}");
            }
            QCOMPARE(sqlite(main, "SELECT value FROM config WHERE param = 'dbversion'"),
                     QStringLiteral("2"));
            QVERIFY(QFile::copy(main, file));
        } else {
            QCOMPARE(sqlite(file, setup), QString());
        }

        {
            MessageCapture capture;
            DownloaderDatabase db(file, nextConnection());
            QCOMPARE(db.getDbVersion(), 5);
            // A CREATE that fails because its table is there already is not worth a line.
            QCOMPARE(capture.messages(), QStringList());
        }
        QCOMPARE(sqlite(file, "SELECT value FROM config WHERE param = 'dbversion'"),
                 QStringLiteral("5"));
        QCOMPARE(sqlite(file, "SELECT count(*) FROM config WHERE param = 'dbversion'"),
                 QStringLiteral("1"));
        QCOMPARE(sqlite(file, "SELECT value FROM config WHERE param = 'is_use_source_path'"),
                 sourcePath);
        QCOMPARE(columns(file, "library"), libraryColumns());
        QCOMPARE(columns(file, "downloaded_subtitles"),
                 QStringLiteral("fileId:INTEGER:0:-:0\npath:TEXT:0:-:0"));
        if (setup == QLatin1String("main")) {
            QCOMPARE(sqlite(file, "SELECT value FROM config WHERE param = 'gaClientID'"),
                     QStringLiteral("{abc}"));
            QCOMPARE(sqlite(file, "SELECT count(*) FROM convert_history"), QStringLiteral("0"));
        }
        if (!keptRows.isEmpty())
            QCOMPARE(
                sqlite(file,
                       "SELECT fileId, title FROM library; SELECT * FROM downloaded_subtitles;"),
                keptRows);

        // Opening again changes nothing.
        const QString before = sqlite(file, "SELECT * FROM config");
        {
            DownloaderDatabase again(file, nextConnection());
        }
        QCOMPARE(sqlite(file, "SELECT * FROM config"), before);
    }

    void settingsRowsBindTheirValues_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << QStringLiteral("/home/user/Videos");
        QTest::newRow("quote") << QStringLiteral("/home/user/it's here");
        QTest::newRow("statement") << QStringLiteral("x'); DROP TABLE library; --");
        QTest::newRow("placeholders") << QStringLiteral(":key :value ? %1");
        QTest::newRow("unicode") << QStringLiteral("/home/usér/视频/\"a b\"");
    }

    void settingsRowsBindTheirValues()
    {
        QFETCH(QString, text);
        const QString file = newFile();
        DownloaderDatabase db(file, nextConnection());
        QVERIFY(!db.hasConfig(text));
        QCOMPARE(db.configValue(text), QString());
        db.upsertConfig(text, QStringLiteral("first"));
        db.upsertConfig(text, text);
        QVERIFY(db.hasConfig(text));
        QCOMPARE(db.configValue(text), text);
        QCOMPARE(sqlite(file, "SELECT count(*) FROM config WHERE param = value"),
                 QStringLiteral("1"));
        QCOMPARE(sqlite(file, "SELECT count(*) FROM config"), QStringLiteral("2"));
        QCOMPARE(sqlite(file, "SELECT count(*) FROM sqlite_master WHERE name = 'library'"),
                 QStringLiteral("1"));
    }

    void insertStoresTheRecordsDefaults()
    {
        const QString file = newFile();
        DownloaderDatabase db(file, nextConnection());
        const int first = db.libraryInsert(LibraryItem());
        const int second = db.libraryInsert(LibraryItem());
        QVERIFY(first > 0);
        QVERIFY(second > first);
        QCOMPARE(
            sqlite(file,
                   QStringLiteral(
                       "SELECT quality, spec_quality, has_cc, show_snapshot, is_batch, "
                       "download_state, display_state, filesize, filetype, "
                       "date(createtm) = date('now', 'localtime'), snapshot IS NULL, "
                       "favicon IS NULL, downloaded_path IS NULL FROM library WHERE fileId = %1")
                       .arg(first)),
            QStringLiteral("0|320|0|1|0|0|1|0|0|1|1|1|1"));

        const LibraryItemPtr read = db.libraryGetByFileId(first);
        QVERIFY(read);
        QCOMPARE(read->fileId, first);
        QCOMPARE(read->spec_quality, 320);
        QCOMPARE(read->show_snapshot, 1);
        QCOMPARE(read->display_state, 1);
        QCOMPARE(read->createtm, QDate::currentDate().toString("yyyy/MM/dd"));
        QVERIFY(read->snapshot.isEmpty());
        // Run-time fields start afresh.
        QCOMPARE(read->progressState, AVDownloader::Idle);
        QCOMPARE(read->getCallbackId(), -1);
        QCOMPARE(read->getParseCallbackId(), -1);
        QCOMPARE(read->httpCode, 200);
        QVERIFY(read->notAutoRetryParse());
        QVERIFY(!db.libraryGetByFileId(second + 1));
    }

    void everyColumnRoundTrips()
    {
        const QString file = newFile();
        DownloaderDatabase db(file, nextConnection());
        LibraryItem item = fullItem(QStringLiteral("it's"), 34);
        item.fileId = db.libraryInsert(item);
        QVERIFY(db.libraryUpdate(item, LibraryItem::FieldToUpdate(0x3FFF)));
        QCOMPARE(sqlite(file, "SELECT filesize, typeof(filesize) FROM library"),
                 QStringLiteral("5368709154|integer"));

        const LibraryItemPtr read = db.libraryGetByFileId(item.fileId);
        QVERIFY(read);
        QCOMPARE(read->title, item.title);
        QCOMPARE(read->filesize, item.filesize);
        QCOMPARE(read->download_url, item.download_url);
        QCOMPARE(read->source_url, item.source_url);
        QCOMPARE(read->format, item.format);
        QCOMPARE(read->duration, item.duration);
        QCOMPARE(read->filetype, item.filetype);
        QCOMPARE(read->download_state, item.download_state);
        QCOMPARE(read->downloading_path, item.downloading_path);
        QCOMPARE(read->downloaded_path, item.downloaded_path);
        QCOMPARE(read->display_state, item.display_state);
        QCOMPARE(read->snapshot, item.snapshot);
        QCOMPARE(read->favicon, item.favicon);
        QCOMPARE(read->quality, item.quality);
        QCOMPARE(read->spec_quality, item.spec_quality);
        QCOMPARE(read->has_cc, item.has_cc);
        QCOMPARE(read->show_snapshot, item.show_snapshot);
        QCOMPARE(read->is_batch, item.is_batch);
        QCOMPARE(read->createtm, QDate::currentDate().toString("yyyy/MM/dd"));
    }

    void masksWriteExactlyTheirColumns_data()
    {
        QTest::addColumn<uint>("mask");
        QTest::addColumn<QStringList>("changed");
        QTest::newRow("finished download filed")
            << 0x308Du << QStringList {"duration", "title",          "filesize",
                                       "quality",  "download_state", "downloaded_path"};
        QTest::newRow("parse result applied")
            << 0x6FFu
            << QStringList {"duration",      "download_url", "title",   "filesize", "snapshot",
                            "show_snapshot", "favicon",      "quality", "has_cc",   "filetype"};
        QTest::newRow("marked seen") << 0x800u << QStringList {"display_state"};
        QTest::newRow("download address") << 0x2u << QStringList {"download_url"};
        QTest::newRow("size at download begin") << 0x8u << QStringList {"filesize"};
        QTest::newRow("renamed") << 0x2000u << QStringList {"downloaded_path"};
        QTest::newRow("spec quality") << 0x100u << QStringList {"spec_quality"};
    }

    void masksWriteExactlyTheirColumns()
    {
        QFETCH(uint, mask);
        QFETCH(QStringList, changed);
        const QString file = newFile();
        DownloaderDatabase db(file, nextConnection());
        LibraryItem before = fullItem(QStringLiteral("old"), 1);
        before.fileId = db.libraryInsert(before);
        const int otherId = db.libraryInsert(fullItem(QStringLiteral("other"), 2));
        // Make the columns the insert leaves empty distinct too.
        QVERIFY(db.libraryUpdate(before, LibraryItem::FieldToUpdate(0x3FFF)));
        const QString rowSql = QStringLiteral("SELECT * FROM library WHERE fileId = %1");
        const QString otherRow = sqlite(file, rowSql.arg(otherId));
        const QString header =
            sqlite(file, "SELECT group_concat(name, '|') FROM pragma_table_info('library')");
        const QStringList names = header.split('|');
        const QStringList oldValues = sqlite(file, rowSql.arg(before.fileId)).split('|');

        LibraryItem after = fullItem(QStringLiteral("new"), 40);
        after.fileId = before.fileId;
        QVERIFY(db.libraryUpdate(after, LibraryItem::FieldToUpdate(mask)));

        // Write the new record into a scratch row to learn each column's stored form.
        const int scratch = db.libraryInsert(after);
        after.fileId = scratch;
        QVERIFY(db.libraryUpdate(after, LibraryItem::FieldToUpdate(0x3FFF)));
        const QStringList newValues = sqlite(file, rowSql.arg(scratch)).split('|');

        QStringList expected = oldValues;
        for (const QString &column : changed) {
            const int index = names.indexOf(column);
            QVERIFY2(index >= 0, qPrintable(column));
            QVERIFY(oldValues.at(index) != newValues.at(index));
            expected[index] = newValues.at(index);
        }
        QCOMPARE(sqlite(file, rowSql.arg(before.fileId)).split('|'), expected);
        QCOMPARE(sqlite(file, rowSql.arg(otherId)), otherRow);
    }

    void emptyMaskWritesNothing()
    {
        const QString file = newFile();
        DownloaderDatabase db(file, nextConnection());
        LibraryItem item = fullItem(QStringLiteral("a"), 2);
        item.fileId = db.libraryInsert(item);
        const QString before = sqlite(file, "SELECT * FROM library");
        MessageCapture capture;
        item.title = QStringLiteral("changed");
        QVERIFY(!db.libraryUpdate(item, LibraryItem::FieldToUpdate(0)));
        QVERIFY(capture.messages().join('\n').contains("DownloaderDataBase::prepare failed"));
        QCOMPARE(sqlite(file, "SELECT * FROM library"), before);
    }

    void taskListsHoldMusicAndVideoNewestFirst()
    {
        const QString file = newFile();
        DownloaderDatabase db(file, nextConnection());
        QMap<QString, int> ids;
        for (int state : {0, 1}) {
            for (int type : {1, 2, 4, 8, 33, 34, 65, 66, 0}) {
                LibraryItem item;
                item.filetype = quint32(type);
                item.download_state = state;
                item.download_url =
                    QStringLiteral("https://media.example/%1/%2").arg(state).arg(type);
                ids[QStringLiteral("%1/%2").arg(state).arg(type)] = db.libraryInsert(item);
            }
        }
        const auto idsOf = [&](int state, std::initializer_list<int> types) {
            QStringList list;
            for (int type : types)
                list << QString::number(ids.value(QStringLiteral("%1/%2").arg(state).arg(type)));
            return list;
        };
        QCOMPARE(fileIds(db.librarysAllDownloadingLibrarys()), idsOf(0, {34, 33, 2, 1}));
        QCOMPARE(fileIds(db.librarysAllDownloadedLibrarys()), idsOf(1, {34, 33, 2, 1}));
        QCOMPARE(fileIds(db.allLibraryExceptDownloading()),
                 idsOf(1, {0, 66, 65, 34, 33, 8, 4, 2, 1}));

        // A task removed from the lists by its display state stays in both selections,
        // but the lookup by address no longer finds it.
        const int removed = ids.value("0/2");
        QCOMPARE(db.libraryGetByDownloadUrl("https://media.example/0/2")->fileId, removed);
        db.libraryLogicRemove(removed);
        QCOMPARE(sqlite(file, QStringLiteral("SELECT display_state FROM library WHERE fileId = %1")
                                  .arg(removed)),
                 QStringLiteral("2"));
        QVERIFY(fileIds(db.librarysAllDownloadingLibrarys()).contains(QString::number(removed)));
        QVERIFY(!db.libraryGetByDownloadUrl("https://media.example/0/2"));

        db.libraryForceRemove(removed);
        QVERIFY(!db.libraryGetByFileId(removed));
        QCOMPARE(fileIds(db.librarysAllDownloadingLibrarys()), idsOf(0, {34, 33, 1}));
        QCOMPARE(sqlite(file, "SELECT count(*) FROM library"), QStringLiteral("17"));
    }

    void subtitleFlagSelection()
    {
        DownloaderDatabase db(newFile(), nextConnection());
        LibraryItem item;
        item.has_cc = 1;
        const int withCc = db.libraryInsert(item);
        item.has_cc = 0;
        const int without = db.libraryInsert(item);
        QCOMPARE(fileIds(db.libraryFindSubtitleByFileId(1)), QStringList {QString::number(withCc)});
        QCOMPARE(fileIds(db.libraryFindSubtitleByFileId(0)),
                 QStringList {QString::number(without)});
    }

    void lookupByDownloadAddress_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("displayState");
        QTest::addColumn<bool>("found");
        QTest::newRow("new") << "https://media.example/v?id=1" << 1 << true;
        QTest::newRow("state 3") << "https://media.example/v?id=1" << 3 << true;
        QTest::newRow("seen") << "https://media.example/v?id=1" << 0 << false;
        QTest::newRow("removed") << "https://media.example/v?id=1" << 2 << false;
        QTest::newRow("quote") << "https://media.example/it's?x='1'" << 1 << true;
        QTest::newRow("statement") << "x' OR '1'='1" << 1 << true;
    }

    void lookupByDownloadAddress()
    {
        QFETCH(QString, address);
        QFETCH(int, displayState);
        QFETCH(bool, found);
        DownloaderDatabase db(newFile(), nextConnection());
        LibraryItem decoy;
        decoy.download_url = QStringLiteral("https://media.example/other");
        db.libraryInsert(decoy);
        LibraryItem item;
        item.download_url = address;
        item.display_state = displayState;
        const int id = db.libraryInsert(item);

        const LibraryItemPtr hit = db.libraryGetByDownloadUrl(address);
        QCOMPARE(bool(hit), found);
        if (found) {
            QCOMPARE(hit->fileId, id);
            QCOMPARE(hit->download_url, address);
        }
        QVERIFY(!db.libraryGetByDownloadUrl(address + "x"));
        QVERIFY(!db.libraryGetByDownloadUrl(QStringLiteral("' OR 1=1 --")));
    }

    void subtitleRowsKeepTheirOwnPaths()
    {
        const QString file = newFile();
        DownloaderDatabase db(file, nextConnection());
        QCOMPARE(db.getDownloadedSubtitles(7), QStringList());
        db.insertDownloadedSubtitles(7, "/partial/{a}.vtt");
        db.insertDownloadedSubtitles(7, "/partial/it's.lrc");
        db.insertDownloadedSubtitles(8, "/partial/{b}.vtt");
        QCOMPARE(db.getDownloadedSubtitles(7),
                 (QStringList {"/partial/{a}.vtt", "/partial/it's.lrc"}));

        db.updateDownloadedSubtitles(7, "/partial/it's.lrc", "/music/Song's.lrc");
        db.updateDownloadedSubtitles(7, "/partial/{a}.vtt", "/music/Song's.vtt");
        QCOMPARE(db.getDownloadedSubtitles(7),
                 (QStringList {"/music/Song's.vtt", "/music/Song's.lrc"}));
        QCOMPARE(db.getDownloadedSubtitles(8), QStringList {"/partial/{b}.vtt"});
        QCOMPARE(sqlite(file, "SELECT fileId, path FROM downloaded_subtitles ORDER BY rowid"),
                 QStringLiteral("7|/music/Song's.vtt\n7|/music/Song's.lrc\n8|/partial/{b}.vtt"));

        db.removeDownloadedSubtitles(7);
        QCOMPARE(db.getDownloadedSubtitles(7), QStringList());
        QCOMPARE(sqlite(file, "SELECT fileId, path FROM downloaded_subtitles"),
                 QStringLiteral("8|/partial/{b}.vtt"));
    }

    void unopenableFileGivesEmptyResults()
    {
        // A folder whose parent is a regular file cannot be made, not even by root.
        QFile blocker(m_dir.filePath("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        MessageCapture capture;
        DownloaderDatabase db(blocker.fileName() + "/sub/.ormel_downloader.db", nextConnection());
        QVERIFY(!db.isOpen());
        QVERIFY(capture.messages().join('\n').contains("Open database file failed"));
        db.upsertConfig("k", "v");
        QCOMPARE(db.configValue("k"), QString());
        QCOMPARE(db.getDbVersion(), 0);
        QCOMPARE(db.libraryInsert(LibraryItem()), 0);
        QVERIFY(!db.libraryUpdate(LibraryItem(), LibraryItem::Title));
        QVERIFY(db.librarysAllDownloadingLibrarys().isEmpty());
        QVERIFY(!db.libraryGetByFileId(1));
        QVERIFY(!db.libraryGetByDownloadUrl("x"));
        db.insertDownloadedSubtitles(1, "/a.vtt");
        QCOMPARE(db.getDownloadedSubtitles(1), QStringList());
    }

    void credentialsComeFromSettings()
    {
        QCOMPARE(DownloaderDatabase::connectionUserName(), QStringLiteral("root"));
        QCOMPARE(DownloaderDatabase::connectionPassword(), QStringLiteral("qmwt5837"));
        QSettings settings(QSettings::IniFormat, QSettings::UserScope,
                           QCoreApplication::applicationName(), QStringLiteral("settings"));
        settings.setValue("downloader_database/user_name", "other");
        settings.setValue("downloader_database/password", "secret2");
        settings.sync();
        QCOMPARE(DownloaderDatabase::connectionUserName(), QStringLiteral("other"));
        QCOMPARE(DownloaderDatabase::connectionPassword(), QStringLiteral("secret2"));
        // The main database keeps keys of its own.
        QCOMPARE(Database::connectionUserName(), QStringLiteral("mqyc6"));
        {
            DownloaderDatabase db(newFile(), nextConnection());
            QCOMPARE(QSqlDatabase::database(db.connectionName()).userName(),
                     QStringLiteral("other"));
            QCOMPARE(QSqlDatabase::database(db.connectionName()).password(),
                     QStringLiteral("secret2"));
        }
        settings.remove("downloader_database");
        settings.sync();
    }

    void instanceUsesTheHiddenFile()
    {
        DownloaderDatabase *db = DownloaderDatabase::Instance();
        QCOMPARE(DownloaderDatabase::Instance(), db);
        QCOMPARE(db->filePath(), DownloaderStoragePath::defaultDBPathName());
        QVERIFY(db->filePath().endsWith("/.10c5d0172/dd03a29b/257bd3/ef764b/.ormel_downloader.db"));
        QCOMPARE(db->connectionName(), QStringLiteral("DownloaderDatabase"));
        QVERIFY(db->isOpen());
        QCOMPARE(sqlite(db->filePath(), "SELECT value FROM config WHERE param = 'dbversion'"),
                 QStringLiteral("5"));
    }

private:
    QTemporaryDir m_dir;
    int m_files = 0;
};

QTEST_GUILESS_MAIN(TestDownloaderDatabase)
#include "tst_downloader_database.moc"
