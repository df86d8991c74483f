#include "base/database.h"
#include "base/storage_path.h"
#include "sqlite_test_helpers.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <cstdlib>
#include <sys/resource.h>

namespace {

QPixmap testPixmap()
{
    QImage image(130, 84, QImage::Format_RGB32);
    image.fill(QColor(116, 25, 227));
    QPainter painter(&image);
    painter.fillRect(10, 10, 40, 30, Qt::white);
    return QPixmap::fromImage(image);
}

Database::ConvertHistoryItem makeItem(Database::ConvertType type, const QString &dest,
                                      const QString &src = "/in/a.mp4")
{
    Database::ConvertHistoryItem item;
    item.date = QStringLiteral("2026-12-26");
    item.src_path = src;
    item.dest_path = dest;
    item.convertType = type;
    item.resolution = QStringLiteral("1920*1080");
    item.duration = 75;
    return item;
}

QByteArray read_file(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool write_file(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

int s_connection = 0;
QString nextConnection()
{
    return QStringLiteral("tst_database_%1").arg(++s_connection);
}

} // namespace

class TestDatabase : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_file = m_dir.filePath(QStringLiteral("db_%1/.ormel.db").arg(s_connection + 1));
    }

    void newFileHasSchemaVersionTwo()
    {
        Database db(m_file, nextConnection());
        QVERIFY(db.isOpen());
        QVERIFY(QFile::exists(m_file));
        QCOMPARE(sqlite(m_file, "SELECT name FROM pragma_table_info('config') ORDER BY cid"),
                 QStringLiteral("id\nparam\nvalue"));
        QCOMPARE(sqlite(m_file, "SELECT name || ':' || type FROM "
                                "pragma_table_info('convert_history') ORDER BY cid"),
                 QStringLiteral(
                     "id:INTEGER\ndate:TEXT\nsrc_path:TEXT\ndest_path:TEXT\nconvert_type:TEXT\n"
                     "resolution:TEXT\nduration:TEXT\nthumbnail:BLOB"));
        QCOMPARE(sqlite(m_file, "SELECT value FROM config WHERE param = 'dbversion'"),
                 QStringLiteral("2"));
        QCOMPARE(db.getDbVersion(), 2);
    }

    void versionOneFileMigratesKeepingRows_data()
    {
        QTest::addColumn<QString>("versionRow");
        QTest::newRow("dbversion missing") << QString();
        QTest::newRow("dbversion 1")
            << QStringLiteral("INSERT INTO config(param, value) VALUES ('dbversion', '1');");
        QTest::newRow("dbversion not a number")
            << QStringLiteral("INSERT INTO config(param, value) VALUES ('dbversion', 'x');");
    }

    void versionOneFileMigratesKeepingRows()
    {
        QFETCH(QString, versionRow);
        QVERIFY(QDir().mkpath(QFileInfo(m_file).absolutePath()));
        const QString schema =
            QStringLiteral("CREATE TABLE config ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, "
                           "param  TEXT NOT NULL, value  TEXT NOT NULL);"
                           "CREATE TABLE convert_history ( id  INTEGER PRIMARY KEY AUTOINCREMENT "
                           "NOT NULL, date TEXT NOT NULL,"
                           " src_path  TEXT NOT NULL, dest_path  TEXT NOT NULL);"
                           "INSERT INTO config(param, value) VALUES ('gaClientID', '{abc}');"
                           "INSERT INTO convert_history(date, src_path, dest_path) VALUES "
                           "('2020-01-02', '/in/old.mp4', '/out/old.mp3');"
                           "INSERT INTO convert_history(date, src_path, dest_path) VALUES "
                           "('2020-01-03', '/in/old2.mp4', '/out/old2.mp3');");
        QCOMPARE(sqlite(m_file, schema + versionRow), QString());

        {
            Database db(m_file, nextConnection());
            QCOMPARE(db.getDbVersion(), 2);
            QCOMPARE(db.configValue("gaClientID"), QStringLiteral("{abc}"));
            const auto paths = db.getAllConvertHistoryItemPaths();
            QCOMPARE(paths.size(), 2);
            QCOMPARE(paths.at(0).dest_path, QStringLiteral("/out/old.mp3"));
            // The new columns work at once.
            QVERIFY(db.addConvertHistoryItem(makeItem(Database::Enhancer, "/out/new.wav")));
            QCOMPARE(db.getConvertHistoryItems(Database::Enhancer).size(), 1);
        }
        QCOMPARE(sqlite(m_file, "SELECT count(*) FROM pragma_table_info('convert_history')"),
                 QStringLiteral("8"));
        QCOMPARE(sqlite(m_file, "SELECT count(*) FROM config WHERE param = 'dbversion'"),
                 QStringLiteral("1"));
        QCOMPARE(
            sqlite(m_file,
                   "SELECT id, date, src_path, dest_path, convert_type IS NULL, resolution IS NULL,"
                   " duration IS NULL, thumbnail IS NULL FROM convert_history WHERE id <= 2"),
            QStringLiteral("1|2020-01-02|/in/old.mp4|/out/old.mp3|1|1|1|1\n"
                           "2|2020-01-03|/in/old2.mp4|/out/old2.mp3|1|1|1|1"));
    }

    void reopeningChangesAndLogsNothing()
    {
        {
            Database db(m_file, nextConnection());
            db.upsertConfig("k", "v");
            QVERIFY(db.addConvertHistoryItem(makeItem(Database::Convert, "/out/x.mp4")));
        }
        const QString before =
            sqlite(m_file, "SELECT * FROM config; SELECT id, dest_path FROM convert_history;");
        {
            MessageCapture capture;
            Database db(m_file, nextConnection());
            QVERIFY(db.isOpen());
            QCOMPARE(capture.messages(), QStringList());
        }
        QCOMPARE(sqlite(m_file, "SELECT * FROM config; SELECT id, dest_path FROM convert_history;"),
                 before);
    }

    void upsertKeepsOneRowPerKey()
    {
        Database db(m_file, nextConnection());
        QCOMPARE(db.configValue("hwacc_libx264"), QString());
        QVERIFY(!db.hasConfig("hwacc_libx264"));
        // An empty (even null) value is a stored value.
        db.upsertConfig("hwacc_libx264", QString());
        QVERIFY(db.hasConfig("hwacc_libx264"));
        db.upsertConfig("hwacc_libx264", "first");
        db.upsertConfig("hwacc_libx264", "second");
        QCOMPARE(db.configValue("hwacc_libx264"), QStringLiteral("second"));
        QCOMPARE(sqlite(m_file, "SELECT count(*) FROM config WHERE param = 'hwacc_libx264'"),
                 QStringLiteral("1"));
    }

    void valuesNeverBecomeSql_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("quote") << QStringLiteral("it's");
        QTest::newRow("statement") << QStringLiteral("x'); DROP TABLE convert_history; --");
        QTest::newRow("placeholder") << QStringLiteral(":key :value ? %1");
        QTest::newRow("unicode") << QStringLiteral("/home/usér/音乐/\"a b\".mp3");
    }

    void valuesNeverBecomeSql()
    {
        QFETCH(QString, text);
        Database db(m_file, nextConnection());
        db.upsertConfig(text, text);
        QCOMPARE(db.configValue(text), text);

        auto item = makeItem(Database::Merge, text, text);
        item.resolution = text;
        item.date = text;
        QVERIFY(db.addConvertHistoryItem(item));
        const auto items = db.getConvertHistoryItems(Database::Merge);
        QCOMPARE(items.size(), 1);
        QCOMPARE(items.at(0).src_path, text);
        QCOMPARE(items.at(0).dest_path, text);
        QCOMPARE(items.at(0).resolution, text);
        db.updateConvertHistoryItemDestPath(items.at(0).id, text + text);
        QCOMPARE(db.getAllConvertHistoryItemPaths().at(0).dest_path, text + text);
        QCOMPARE(
            sqlite(
                m_file,
                "SELECT count(*) FROM sqlite_master WHERE name IN ('config', 'convert_history')"),
            QStringLiteral("2"));
    }

    void historyPerToolNewestFirst()
    {
        Database db(m_file, nextConnection());
        QSignalSpy added(&db, &Database::sConvertHistoryItemAdded);
        auto first = makeItem(Database::Enhancer, "/out/one.wav");
        first.thumbnail = testPixmap();
        QVERIFY(db.addConvertHistoryItem(first));
        QVERIFY(db.addConvertHistoryItem(makeItem(Database::Convert, "/out/other.mp4")));
        QVERIFY(db.addConvertHistoryItem(makeItem(Database::Enhancer, "/out/two.wav")));
        QCOMPARE(first.id, 0);

        QCOMPARE(added.size(), 3);
        const auto announced = added.at(0).at(0).value<Database::ConvertHistoryItem>();
        QVERIFY(announced.id > 0);
        QCOMPARE(announced.dest_path, QStringLiteral("/out/one.wav"));

        const auto items = db.getConvertHistoryItems(Database::Enhancer);
        QCOMPARE(items.size(), 2);
        QCOMPARE(items.at(0).dest_path, QStringLiteral("/out/two.wav"));
        QCOMPARE(items.at(1).id, announced.id);
        const auto &stored = items.at(1);
        QCOMPARE(stored.date, QStringLiteral("2026-12-26"));
        QCOMPARE(stored.src_path, QStringLiteral("/in/a.mp4"));
        QCOMPARE(stored.convertType, Database::Enhancer);
        QCOMPARE(stored.resolution, QStringLiteral("1920*1080"));
        QCOMPARE(stored.duration, qint64(75));
        QCOMPARE(stored.thumbnail.size(), QSize(130, 84));
        QCOMPARE(stored.thumbnail.toImage().pixelColor(20, 20), QColor(Qt::white));
        QVERIFY(items.at(0).thumbnail.isNull());
        // The same rows without their pictures, which are read one by one.
        const auto light = db.getConvertHistoryItemsWithoutThumbnails(Database::Enhancer);
        QCOMPARE(light.size(), 2);
        QCOMPARE(light.at(1).id, announced.id);
        QCOMPARE(light.at(1).dest_path, stored.dest_path);
        QCOMPARE(light.at(1).duration, qint64(75));
        QVERIFY(light.at(1).thumbnail.isNull());
        QCOMPARE(db.thumbnail(announced.id).toImage().pixelColor(20, 20), QColor(Qt::white));
        QVERIFY(db.thumbnail(light.at(0).id).isNull());

        QCOMPARE(
            sqlite(
                m_file,
                QStringLiteral(
                    "SELECT convert_type, duration, typeof(duration), hex(substr(thumbnail, 2, 3))"
                    " FROM convert_history WHERE id = %1")
                    .arg(announced.id)),
            QStringLiteral("Enhancer|75|text|504E47"));
        QCOMPARE(db.getConvertHistoryItems(Database::Trim).size(), 0);
    }

    void unknownTypeNameIsNeverListed()
    {
        Database db(m_file, nextConnection());
        QCOMPARE(sqlite(m_file,
                        "INSERT INTO convert_history(date, src_path, dest_path, convert_type)"
                        " VALUES ('d', 's', '/out/z', 'Bogus')"),
                 QString());
        for (int type = Database::Convert; type <= Database::Enhancer; ++type)
            QCOMPARE(db.getConvertHistoryItems(Database::ConvertType(type)).size(), 0);
        QCOMPARE(Database::typeFromName("Bogus"), -1);
        QCOMPARE(Database::typeFromName("ImageConverter"), int(Database::ImageConverter));
    }

    void clearAndDeleteTouchOnlyTheirRows()
    {
        Database db(m_file, nextConnection());
        QSignalSpy cleared(&db, &Database::sConvertHistoryItemCleared);
        QSignalSpy deleted(&db, &Database::sConvertHistoryItemDeleted);
        for (int type = Database::Convert; type <= Database::Enhancer; ++type) {
            QVERIFY(db.addConvertHistoryItem(makeItem(Database::ConvertType(type), "/out/a")));
            QVERIFY(db.addConvertHistoryItem(makeItem(Database::ConvertType(type), "/out/b")));
        }
        db.clearConvertHistoryItems(Database::Trim);
        QCOMPARE(cleared.size(), 1);
        QCOMPARE(cleared.at(0).at(0).value<Database::ConvertType>(), Database::Trim);
        QCOMPARE(db.getConvertHistoryItems(Database::Trim).size(), 0);
        for (int type : {Database::Convert, Database::Merge, Database::ToGif,
                         Database::ImageConverter, Database::Compressor, Database::Enhancer})
            QCOMPARE(db.getConvertHistoryItems(Database::ConvertType(type)).size(), 2);

        const int id = db.getConvertHistoryItems(Database::Merge).at(0).id;
        db.deleteConvertHistoryItem(id);
        QCOMPARE(deleted.size(), 1);
        QCOMPARE(deleted.at(0).at(0).toInt(), id);
        QCOMPARE(db.getConvertHistoryItems(Database::Merge).size(), 1);
        QCOMPARE(db.getAllConvertHistoryItemPaths().size(), 11);
    }

    // A slot may call back into the database: every signal comes after the lock is released.
    void slotsMayWriteBackAndRowsAreOnDisk()
    {
        Database db(m_file, nextConnection());
        QString seenByOtherProcess;
        connect(&db, &Database::sConvertHistoryItemAdded, this,
                [&](const Database::ConvertHistoryItem &item) {
                    db.upsertConfig("last_added", QString::number(item.id));
                    seenByOtherProcess =
                        sqlite(m_file,
                               QStringLiteral("SELECT dest_path FROM convert_history WHERE id = %1")
                                   .arg(item.id));
                });
        connect(&db, &Database::sConvertHistoryItemDeleted, this,
                [&](int id) { db.upsertConfig("last_deleted", QString::number(id)); });
        connect(&db, &Database::sConvertHistoryItemCleared, this,
                [&](Database::ConvertType) { db.exec("SELECT 1"); });

        QVERIFY(db.addConvertHistoryItem(makeItem(Database::Compressor, "/out/c.mp4")));
        QCOMPARE(seenByOtherProcess, QStringLiteral("/out/c.mp4"));
        const QString id = db.configValue("last_added");
        db.deleteConvertHistoryItem(id.toInt());
        QCOMPARE(db.configValue("last_deleted"), id);
        db.clearConvertHistoryItems(Database::Compressor);

        QSqlQuery query(QSqlDatabase::database(db.connectionName()));
        QVERIFY(query.exec("PRAGMA synchronous") && query.next());
        QCOMPARE(query.value(0).toInt(), 2); // FULL
    }

    // A row reported added survives the program dying right after the report.
    void reportedRowsSurviveACrash()
    {
        QProcess writer;
        writer.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--add-and-crash"), m_file});
        QVERIFY(writer.waitForFinished(20000));
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
        const QStringList reported =
            QString::fromUtf8(writer.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(reported.size(), 3);

        Database db(m_file, nextConnection());
        const auto items = db.getConvertHistoryItems(Database::Enhancer);
        QCOMPARE(items.size(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(QString::number(items.at(2 - i).id) + ' ' + items.at(2 - i).dest_path,
                     reported.at(i));
    }

    // Another program holding the file: a statement waits 40 ms for its lock (SQLite's own
    // setting for the connection, not the driver's five seconds, so the window never stalls) and
    // then fails, leaving no row and no signal; once the lock is gone, writes land again.
    void lockedFileRefusesWritesAtOnce()
    {
        Database db(m_file, nextConnection());
        QSqlQuery query(QSqlDatabase::database(db.connectionName()));
        QVERIFY(query.exec("PRAGMA busy_timeout") && query.next());
        QCOMPARE(query.value(0).toInt(), 40);

        SqliteLock lock(m_file);
        QVERIFY(lock.isHeld());
        QSignalSpy added(&db, &Database::sConvertHistoryItemAdded);
        QVERIFY(!db.addConvertHistoryItem(makeItem(Database::Enhancer, "/out/held.mp3")));
        db.upsertConfig("while_locked", "1");
        QCOMPARE(added.size(), 0);

        lock.release();
        QCOMPARE(db.configValue("while_locked"), QString());
        QVERIFY(db.addConvertHistoryItem(makeItem(Database::Enhancer, "/out/free.mp3")));
        QCOMPARE(added.size(), 1);
        const auto items = db.getConvertHistoryItems(Database::Enhancer);
        QCOMPARE(items.size(), 1);
        QCOMPARE(items.first().dest_path, QString("/out/free.mp3"));
    }

    // A row kept out by another program's lock is stored once the lock ends, and announced then:
    // at the next add, by itself within seconds, or at the next start when the program quit
    // first. Never twice, also when the program died after storing it but before it could note
    // that.
    void rowsKeptOutByALockAreStoredOnce_data()
    {
        QTest::addColumn<QString>("road");
        QTest::newRow("at the next add") << "add";
        QTest::newRow("within seconds") << "retry";
        QTest::newRow("at the next start") << "start";
        QTest::newRow("stored before a crash") << "crash";
    }

    void rowsKeptOutByALockAreStoredOnce()
    {
        QFETCH(QString, road);
        const QString out = QFileInfo(m_file).path() + "/out/";
        QVERIFY(QDir().mkpath(out));
        QVERIFY(write_file(out + "held.mp3", "saved") && write_file(out + "next.mp3", "saved"));
        Database::ConvertHistoryItem held = makeItem(Database::Enhancer, out + "held.mp3");
        held.thumbnail = testPixmap();

        auto db = std::make_unique<Database>(m_file, nextConnection());
        auto lock = std::make_unique<SqliteLock>(m_file);
        QVERIFY(lock->isHeld());
        QVERIFY(!db->addConvertHistoryItem(held));
        QVERIFY(db->isWaitingToRecord(held.dest_path));
        // Kept where a quit does not lose it.
        QVERIFY(QFile::exists(db->waitingFilePath()));
        const QByteArray kept = read_file(db->waitingFilePath());
        if (road == "start")
            db.reset();
        lock.reset();

        if (road == "start" || road == "crash") {
            if (road == "crash") {
                // Stored by the next add, then the program dies with its note of it still there.
                QVERIFY(db->addConvertHistoryItem(makeItem(Database::Enhancer, out + "next.mp3")));
                db.reset();
                QVERIFY(write_file(QFileInfo(m_file).path() + "/.ormel.db.unrecorded", kept));
            }
            db = std::make_unique<Database>(m_file, nextConnection());
        }
        QSignalSpy added(db.get(), &Database::sConvertHistoryItemAdded);
        QSignalSpy late(db.get(), &Database::sConvertHistoryItemRecordedLate);
        if (road == "add")
            QVERIFY(db->addConvertHistoryItem(makeItem(Database::Enhancer, out + "next.mp3")));
        else if (road != "crash")
            QVERIFY(late.wait(30000));
        QTRY_VERIFY(!db->isWaitingToRecord(held.dest_path));

        const auto items = db->getConvertHistoryItems(Database::Enhancer);
        QCOMPARE(items.size(), road == "add" || road == "crash" ? 2 : 1);
        const auto stored = items.last();
        QCOMPARE(stored.dest_path, held.dest_path);
        QCOMPARE(stored.src_path, held.src_path);
        QCOMPARE(stored.date, held.date);
        QCOMPARE(stored.duration, held.duration);
        QCOMPARE(stored.resolution, held.resolution);
        QCOMPARE(stored.thumbnail.toImage(), held.thumbnail.toImage());
        // Announced once, when stored, before the row of the add that let it in.
        if (road == "crash") {
            QCOMPARE(late.size(), 0);
        } else {
            QCOMPARE(late.size(), 1);
            QCOMPARE(late.at(0).at(0).value<Database::ConvertHistoryItem>().id, stored.id);
            QCOMPARE(added.size(), road == "add" ? 2 : 1);
            QCOMPARE(added.at(0).at(0).value<Database::ConvertHistoryItem>().dest_path,
                     held.dest_path);
        }
        QVERIFY(!QFile::exists(db->waitingFilePath()));
    }

    void failedInsertIsNotAnnounced_data()
    {
        QTest::addColumn<bool>("unopenable");
        QTest::newRow("file cannot be opened") << true;
        QTest::newRow("file refuses the row") << false;
    }

    void failedInsertIsNotAnnounced()
    {
        QFETCH(bool, unopenable);
        QString file = m_file;
        if (unopenable) {
            // A folder whose parent is a regular file cannot be made, not even by root.
            QFile blocker(m_dir.filePath("blocker"));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            blocker.close();
            file = blocker.fileName() + "/sub/.ormel.db";
        } else {
            {
                Database setup(file, nextConnection());
            }
            QCOMPARE(sqlite(file, "CREATE TRIGGER refuse BEFORE INSERT ON convert_history"
                                  " BEGIN SELECT RAISE(ABORT, 'disk says no'); END;"),
                     QString());
        }
        Database db(file, nextConnection());
        QCOMPARE(db.isOpen(), !unopenable);
        QSignalSpy added(&db, &Database::sConvertHistoryItemAdded);
        MessageCapture capture;
        QVERIFY(!db.addConvertHistoryItem(makeItem(Database::Convert, "/out/lost.mp4")));
        QCOMPARE(added.size(), 0);
        QVERIFY(capture.messages().join('\n').contains("/out/lost.mp4"));
        QCOMPARE(db.getConvertHistoryItems(Database::Convert).size(), 0);
    }

    void vanishedOutputsDropOutWithinASecond_data()
    {
        QTest::addColumn<bool>("whileClosed");
        QTest::newRow("while open") << false;
        QTest::newRow("before the start") << true;
    }

    // Gone while the program runs: found by the change in its folder; gone before the start: by
    // the pass at start.
    void vanishedOutputsDropOutWithinASecond()
    {
        QFETCH(bool, whileClosed);
        auto db = std::make_unique<Database>(m_file, nextConnection());
        const QString kept = m_dir.filePath("kept.mp4");
        const QString gone = m_dir.filePath("gone.mp4");
        for (const QString &path : {kept, gone}) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QVERIFY(db->addConvertHistoryItem(makeItem(Database::Convert, kept)));
        QVERIFY(db->addConvertHistoryItem(makeItem(Database::Convert, gone)));
        const int goneId = db->getConvertHistoryItems(Database::Convert).at(0).id;

        if (whileClosed) {
            db.reset();
            QVERIFY(QFile::remove(gone));
            db = std::make_unique<Database>(m_file, nextConnection());
        }
        QSignalSpy deleted(db.get(), &Database::sConvertHistoryItemDeleted);
        if (!whileClosed)
            QVERIFY(QFile::remove(gone));
        QElapsedTimer timer;
        timer.start();
        QVERIFY(deleted.wait(3000));
        QVERIFY2(timer.elapsed() < 2500, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(deleted.at(0).at(0).toInt(), goneId);
        const auto items = db->getConvertHistoryItems(Database::Convert);
        QCOMPARE(items.size(), 1);
        QCOMPARE(items.at(0).dest_path, kept);
    }

    void credentialsComeFromSettings()
    {
        QCOMPARE(Database::connectionUserName(), QStringLiteral("mqyc6"));
        QCOMPARE(Database::connectionPassword(), QStringLiteral("qmwt5837"));
        {
            QSettings settings(QSettings::IniFormat, QSettings::UserScope,
                               QCoreApplication::applicationName(), QStringLiteral("settings"));
            settings.setValue("database/user_name", "other");
            settings.setValue("database/password", "secret2");
        }
        QCOMPARE(Database::connectionUserName(), QStringLiteral("other"));
        QCOMPARE(Database::connectionPassword(), QStringLiteral("secret2"));
        Database db(m_file, nextConnection());
        QCOMPARE(QSqlDatabase::database(db.connectionName()).userName(), QStringLiteral("other"));
        QSettings(QSettings::IniFormat, QSettings::UserScope, QCoreApplication::applicationName(),
                  QStringLiteral("settings"))
            .remove("database");
    }

    void damagedFileIsPutAside_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<bool>("putAside");
        QTest::newRow("text, not a database") << "text" << true;
        QTest::newRow("a page overwritten") << "page" << true;
        // Only SQLite's own check sees it: the first row of every table still reads.
        QTest::newRow("the last page overwritten") << "late" << true;
        QTest::newRow("cut short") << "cut" << true;
        QTest::newRow("tables without their columns") << "schema" << true;
        QTest::newRow("with its journal beside it") << "journal" << true;
        QTest::newRow("sound file") << "none" << false;
        QTest::newRow("empty file") << "empty" << false;
    }

    void damagedFileIsPutAside()
    {
        QFETCH(QString, damage);
        QFETCH(bool, putAside);
        // A file of some pages: settings and rows with thumbnails.
        {
            Database setup(m_file, nextConnection());
            setup.upsertConfig("settings_storage_path", "/old/out");
            for (int i = 0; i < 40; ++i) {
                Database::ConvertHistoryItem item =
                    makeItem(Database::Enhancer, QString("/out/%1.mp3").arg(i));
                item.thumbnail = testPixmap();
                QVERIFY(setup.addConvertHistoryItem(item));
            }
        }
        QFile file(m_file);
        QVERIFY(file.open(QIODevice::ReadWrite));
        if (damage == "text" || damage == "journal") {
            file.resize(0);
            file.write(QByteArray("these are not the bytes of a database\n").repeated(50));
        } else if (damage == "page") {
            QVERIFY(file.size() > 5 * 4096);
            file.seek(3 * 4096);
            file.write(QByteArray(4096, '\xff'));
        } else if (damage == "late") {
            file.seek(file.size() - 4096);
            file.write(QByteArray(4096, '\xff'));
        } else if (damage == "cut") {
            file.resize(file.size() / 2);
        } else if (damage == "empty") {
            file.resize(0);
        }
        file.close();
        if (damage == "schema") {
            QVERIFY(QFile::remove(m_file));
            QCOMPARE(sqlite(m_file, "CREATE TABLE config(id INTEGER PRIMARY KEY, param TEXT);"
                                    "INSERT INTO config(param) VALUES ('dbversion');"),
                     QString());
        }
        // A journal of a committed transaction, its header zeroed as SQLite leaves it when it keeps
        // the journal file: nothing plays it back, it stays beside the file it belongs to.
        const QByteArray journal = QByteArray(512, '\0') + QByteArray(1536, '\x17');
        if (damage == "journal")
            QVERIFY(write_file(m_file + "-journal", journal));
        const QByteArray damaged = read_file(m_file);

        MessageCapture capture;
        Database db(m_file, nextConnection());
        const QStringList beside =
            QDir(QFileInfo(m_file).path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        if (!putAside) {
            QVERIFY(db.damagedFileMovedTo().isEmpty());
            QCOMPARE(beside, QStringList {".ormel.db"});
            QCOMPARE(db.getConvertHistoryItems(Database::Enhancer).size(),
                     damage == "none" ? 40 : 0);
            return;
        }

        // Beside it under a dated name, as it was.
        const QString aside = db.damagedFileMovedTo();
        QCOMPARE(QFileInfo(aside).path(), QFileInfo(m_file).path());
        QVERIFY2(QFileInfo(aside).fileName().startsWith(
                     ".ormel.db.damaged-" + QDate::currentDate().toString("yyyyMMdd") + "-"),
                 qPrintable(aside));
        QCOMPARE(read_file(aside), damaged);
        QVERIFY(capture.messages().join('\n').contains("is damaged"));
        // The old journal goes with the file it belongs to, never played into the new one.
        if (damage == "journal") {
            QVERIFY(!QFile::exists(m_file + "-journal"));
            QCOMPARE(read_file(aside + "-journal"), journal);
        }

        // A new one that works: settings and history are written and read back.
        QCOMPARE(sqlite(m_file, "PRAGMA quick_check"), QString("ok"));
        QCOMPARE(db.getDbVersion(), 2);
        QCOMPARE(db.configValue("settings_storage_path"), QString());
        db.upsertConfig("settings_storage_path", "/new/out");
        QVERIFY(db.addConvertHistoryItem(makeItem(Database::Enhancer, "/out/new.mp3")));
        Database again(m_file, nextConnection());
        QVERIFY(again.damagedFileMovedTo().isEmpty());
        QCOMPARE(again.configValue("settings_storage_path"), QString("/new/out"));
        QCOMPARE(again.getConvertHistoryItems(Database::Enhancer).size(), 1);
    }

    void instanceUsesTheHiddenFile()
    {
        Database *db = Database::instance();
        QCOMPARE(Database::instance(), db);
        QCOMPARE(db->filePath(), StoragePath::defaultDBPathName());
        QVERIFY(db->filePath().endsWith("/.10c5d0172/dd03a29b/257bd3/ef764b/.ormel.db"));
        QVERIFY(db->isOpen());
        QVERIFY(QFile::exists(db->filePath()));
        QCOMPARE(db->connectionName(), QString::fromLatin1(QSqlDatabase::defaultConnection));
    }

private:
    QTemporaryDir m_dir;
    QString m_file;
};

// "--add-and-crash <file>": adds three rows, prints each announced one, then aborts.
static int addAndCrash(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const rlimit noCore {0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    Database db(QString::fromLocal8Bit(argv[2]), QStringLiteral("crash_writer"));
    QObject::connect(&db, &Database::sConvertHistoryItemAdded,
                     [](const Database::ConvertHistoryItem &item) {
                         printf("%d %s\n", item.id, qPrintable(item.dest_path));
                         fflush(stdout);
                     });
    for (const char *name : {"/out/1.wav", "/out/2.wav", "/out/3.wav"})
        db.addConvertHistoryItem(makeItem(Database::Enhancer, QString::fromLatin1(name)));
    std::abort();
}

int main(int argc, char **argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--add-and-crash") == 0)
        return addAndCrash(argc, argv);
    QGuiApplication app(argc, argv);
    TestDatabase test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_database.moc"
