#include "base/config.h"
#include "base/storage_path.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

// Runs in its own HOME and XDG folders, so the process-wide objects start on a fresh account.
class TestStoragePath : public QObject
{
    Q_OBJECT

private:
    static QString home() { return QDir::homePath(); }
    static QString appData()
    {
        return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    }

    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
    }

    static QByteArray readFile(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Points the user's Movies folder somewhere else (the desktop's user-dirs file).
    static void setMoviesFolder(const QString &path)
    {
        writeFile(qEnvironmentVariable("XDG_CONFIG_HOME") + "/user-dirs.dirs",
                  QByteArray("XDG_VIDEOS_DIR=\"") + path.toUtf8() + "\"\n");
    }

private slots:
    void init()
    {
        QFile::remove(qEnvironmentVariable("XDG_CONFIG_HOME") + "/user-dirs.dirs");
        QDir(home() + "/Videos").removeRecursively();
        QDir(home() + "/Music").removeRecursively();
        Config::instance()->setSettingStoragePath(QString());
        Config::instance()->setLastAddFileDir(QString());
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void userFoldersOnThisPlatform()
    {
        QCOMPARE(StoragePath::defaultVideoPath(), home() + "/Videos/");
        QCOMPARE(StoragePath::defaultMusicPath(), home() + "/Music/");
        QCOMPARE(StoragePath::defaultStoragePath(),
                 home() + "/Videos/" + QCoreApplication::applicationName() + "/");
        QCOMPARE(StoragePath::languageFilePath(), StoragePath::defaultStoragePath() + ".lan");
        QVERIFY(!QFileInfo::exists(StoragePath::defaultStoragePath()));
        QVERIFY(!QFileInfo::exists(StoragePath::defaultVideoPath()));
        QCOMPARE(StoragePath::defaultAppDataPath(), appData() + "/");
        QCOMPARE(StoragePath::defaultPlayerHtmlPath(),
                 "file:///" + QCoreApplication::applicationDirPath() + "/../Resources/");
    }

    void hiddenFoldersAreMade_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("relative");
        QTest::newRow("temp") << 0 << ".10c5d0172/temp/";
        QTest::newRow("cache") << 1 << ".10c5d0172/cache/";
        QTest::newRow("database folder") << 2 << ".10c5d0172/dd03a29b/257bd3/ef764b/";
        QTest::newRow("ormel") << 3 << ".ormel/";
    }

    void hiddenFoldersAreMade()
    {
        QFETCH(int, which);
        QFETCH(QString, relative);
        // A fresh account: a data folder of its own (the open main database stays where it is).
        const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
        const QString freshHome = home() + "/fresh-data-" + QString::number(which);
        qputenv("XDG_DATA_HOME", freshHome.toUtf8());
        const auto restore = qScopeGuard([&] { qputenv("XDG_DATA_HOME", dataHome); });
        QVERIFY(appData().startsWith(freshHome));
        QVERIFY(!QFileInfo::exists(freshHome));
        const QString expected = appData() + "/" + relative;
        QString got;
        switch (which) {
        case 0:
            got = StoragePath::defaultTempPath();
            break;
        case 1:
            got = StoragePath::defaultCachePath();
            break;
        case 2:
            got = StoragePath::defaultDBPath();
            break;
        default:
            got = StoragePath::defaultOrmelPath();
            break;
        }
        QCOMPARE(got, expected);
        QVERIFY(QFileInfo(expected).isDir());
        // Asking again (also from another thread) is harmless.
        QString fromThread;
        QThread *thread = QThread::create(
            [&] { fromThread = which == 0 ? StoragePath::defaultTempPath() : got; });
        thread->start();
        QVERIFY(thread->wait(5000));
        delete thread;
        QCOMPARE(fromThread, expected);
        if (which == 2)
            QCOMPARE(StoragePath::defaultDBPathName(), expected + ".ormel.db");
    }

    void snapshotNamesAreStable()
    {
        const QString first = StoragePath::urlSnapshotPath("https://example.org/watch?v=1");
        QCOMPARE(StoragePath::urlSnapshotPath("https://example.org/watch?v=1"), first);
        QVERIFY(first != StoragePath::urlSnapshotPath("https://example.org/watch?v=2"));
        const QString folder = appData() + "/../.10c5d0172/5a869/58bb80/snapshot/";
        QVERIFY(first.startsWith(folder));
        QVERIFY(
            QRegularExpression("^[0-9a-f]{32}\\.png$").match(first.mid(folder.size())).hasMatch());
        QVERIFY(QFileInfo(folder).isDir());
    }

    void defaultOutputFolderIsMadeNotStored()
    {
        QSignalSpy changed(StoragePath::instance(), &StoragePath::sStoragePathChanged);
        QCOMPARE(StoragePath::storagePath(), home() + "/Music/Tonvexa/");
        QVERIFY(QFileInfo(home() + "/Music/Tonvexa").isDir());
        QCOMPARE(Config::instance()->getSettingStoragePath(), QString());
        QCOMPARE(changed.size(), 0);
    }

    void storedOutputFolderGetsSeparator_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected");
        QTest::newRow("without separator") << "/out/a"
                                           << "/out/a/";
        QTest::newRow("with separator") << "/out/b/"
                                        << "/out/b/";
    }

    void storedOutputFolderGetsSeparator()
    {
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        StoragePath::setStoragePath(home() + stored);
        QSignalSpy changed(StoragePath::instance(), &StoragePath::sStoragePathChanged);
        QCOMPARE(StoragePath::storagePath(), home() + expected);
        QVERIFY(QFileInfo(home() + expected).isDir());
        QCOMPARE(Config::instance()->getSettingStoragePath(), home() + stored);
        QCOMPARE(changed.size(), 0);
    }

    void unusableOutputFolderFallsBackOnce()
    {
        writeFile(home() + "/blocker", "a file, not a folder");
        StoragePath::setStoragePath(home() + "/blocker/out");
        QSignalSpy changed(StoragePath::instance(), &StoragePath::sStoragePathChanged);
        const QString fallback = StoragePath::defaultStoragePath();
        QCOMPARE(StoragePath::storagePath(), fallback);
        QCOMPARE(StoragePath::storagePath(), fallback);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).toString(), fallback);
        QCOMPARE(Config::instance()->getSettingStoragePath(), fallback);
        // The output filed right after the fallback has its folder.
        QVERIFY(QFileInfo(fallback).isDir());
    }

    void setStoragePathAnnouncesOnlyChanges()
    {
        QSignalSpy changed(StoragePath::instance(), &StoragePath::sStoragePathChanged);
        StoragePath::setStoragePath("/out/x/");
        StoragePath::setStoragePath("/out/x/");
        StoragePath::setStoragePath("/out/x");
        QCOMPARE(changed.size(), 2);
        QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("/out/x/"));
        QCOMPARE(changed.at(1).at(0).toString(), QStringLiteral("/out/x"));
        QCOMPARE(Config::instance()->getSettingStoragePath(), QStringLiteral("/out/x"));
    }

    void lastAddFileDirDefaultsToMovies()
    {
        StoragePath *storage = StoragePath::instance();
        QCOMPARE(storage->lastAddFileDir(), home() + "/Videos");
        storage->setLastAddFileDir("/media/in/");
        QCOMPARE(storage->lastAddFileDir(), QStringLiteral("/media/in/"));
        QCOMPARE(Config::instance()->getLastAddFileDir(), QStringLiteral("/media/in/"));
    }

    void languageFileReads_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("code");
        QTest::newRow("display name") << QByteArray("Netherlands") << "nl";
        QTest::newRow("English name") << QByteArray("English") << "";
        QTest::newRow("code") << QByteArray("fr") << "fr";
        QTest::newRow("empty file") << QByteArray() << "";
        QTest::newRow("code and line end") << QByteArray("fr\n") << "fr";
        QTest::newRow("code and CRLF") << QByteArray("fr\r\n") << "fr";
        QTest::newRow("name and line end") << QByteArray("German\n") << "de";
        QTest::newRow("second line ignored") << QByteArray("ja\nde") << "ja";
    }

    void languageFileReads()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, code);
        QLocale::setDefault(QLocale(QLocale::German)); // the file wins over the system language
        writeFile(StoragePath::languageFilePath(), content);
        QCOMPARE(StoragePath::lan(QString()), code);
        QCOMPARE(StoragePath::getLang(), code);
    }

    void systemLanguageWithoutFile_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("code");
        QTest::newRow("German") << int(QLocale::German) << "de";
        QTest::newRow("Dutch") << int(QLocale::Dutch) << "nl";
        QTest::newRow("Italian") << int(QLocale::Italian) << "it";
        QTest::newRow("Japanese") << int(QLocale::Japanese) << "ja";
        QTest::newRow("Portuguese") << int(QLocale::Portuguese) << "pt";
        QTest::newRow("Chinese") << int(QLocale::Chinese) << "";
        QTest::newRow("Korean") << int(QLocale::Korean) << "";
        QTest::newRow("English") << int(QLocale::English) << "";
    }

    void systemLanguageWithoutFile()
    {
        QFETCH(int, language);
        QFETCH(QString, code);
        QLocale::setDefault(QLocale(QLocale::Language(language)));
        QVERIFY(!QFile::exists(StoragePath::languageFilePath()));
        QCOMPARE(StoragePath::lan(), code);
        QCOMPARE(StoragePath::getLang(), QString());
    }

    void choosingALanguageOnAFreshInstallIsRemembered()
    {
        QVERIFY(!QFileInfo::exists(StoragePath::defaultStoragePath()));
        QCOMPARE(StoragePath::lan("fr"), QStringLiteral("fr"));
        QCOMPARE(readFile(StoragePath::languageFilePath()), QByteArray("fr"));
        QCOMPARE(StoragePath::lan(), QStringLiteral("fr"));

        QCOMPARE(StoragePath::lan("en"), QStringLiteral("en"));
        QCOMPARE(readFile(StoragePath::languageFilePath()), QByteArray());
        QLocale::setDefault(QLocale(QLocale::German));
        QCOMPARE(StoragePath::lan(), QString());
    }

    void unwritableLanguageFileStoresNothing()
    {
        writeFile(home() + "/blocker", "a file, not a folder");
        setMoviesFolder(home() + "/blocker/Videos");
        QCOMPARE(StoragePath::defaultVideoPath(), home() + "/blocker/Videos/");
        QLocale::setDefault(QLocale(QLocale::Swedish));
        QCOMPARE(StoragePath::lan("fr"), QString());
        QVERIFY(!QFile::exists(StoragePath::languageFilePath()));
        QCOMPARE(StoragePath::lan(), QStringLiteral("sv"));
    }
};

QTEST_MAIN(TestStoragePath)
#include "tst_storage_path.moc"
