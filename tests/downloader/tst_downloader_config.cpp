#include "base/storage_path.h"
#include "common/utils_net.h"
#include "downloader/downloader_config.h"
#include "downloader/downloader_database.h"
#include "downloader/downloader_storage_path.h"
#include "downloader/language_code.h"
#include "sqlite_test_helpers.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using SettingWriter = std::function<void(DownloaderConfig &)>;
using SettingReader = std::function<QString(DownloaderConfig &)>;
Q_DECLARE_METATYPE(SettingWriter)
Q_DECLARE_METATYPE(SettingReader)

// Runs in its own HOME and XDG folders, so the process-wide objects start on a fresh account.
class TestDownloaderConfig : public QObject
{
    Q_OBJECT

private:
    static QString movies() { return QDir::homePath() + "/Videos"; }

    // A settings object over a database file of its own.
    struct Fixture
    {
        explicit Fixture(const QString &file)
            : db(new DownloaderDatabase(file,
                                        QStringLiteral("tst_downloader_config_%1").arg(++s_count)))
            , config(db.get())
        {
        }
        std::unique_ptr<DownloaderDatabase> db;
        DownloaderConfig config;
        static int s_count;
    };

private slots:
    void init()
    {
        DownloaderConfig::Instance()->setSettingStoragePath(QString());
        QDir(movies()).removeRecursively();
    }

    void unsetSettingsReadAsTheirDefaults()
    {
        QTemporaryDir dir;
        Fixture f(dir.filePath(".ormel_downloader.db"));
        DownloaderConfig &c = f.config;
        QCOMPARE(c.getSmartModeVideoQuality(), 8640);
        QCOMPARE(c.getSmartModeAudioQuality(), 512);
        QCOMPARE(c.getSettingVideoDownloadQuality(), 8640);
        QCOMPARE(c.getSettingAudioDownloadQuality(), 512);
        QCOMPARE(c.getSmartModeSubtitleLanguage(), QStringLiteral("en"));
        QCOMPARE(c.getSettingSubtitleLanguage(), QStringLiteral("en"));
        QCOMPARE(c.getSettingSubtitleFormat(), QStringLiteral("vtt"));
        QCOMPARE(c.getSettingMaxDownloadTasks(), 0);
        QCOMPARE(c.getSmartModeMediaFormat(), QString());
        QCOMPARE(c.getSettingMediaFormat(), QString());
        QCOMPARE(c.getSettingLanguage(), QString());
        QCOMPARE(c.getSettingStoragePath(), QString());
        QVERIFY(!c.isSmartModeEnabled());
        QVERIFY(!c.isSmartModeDownloadSubtitle());
        QVERIFY(!c.isSettingDownloadSubtitle());
        QVERIFY(!c.isDontShowDeleleMessageBox());
        QCOMPARE(DownloaderConfig::SUBTITLES_FILE_SUFFIX, QStringLiteral("vtt"));
        // Reading writes nothing.
        QCOMPARE(sqlite(f.db->filePath(), "SELECT param FROM config"), QStringLiteral("dbversion"));
    }

    void settersStoreText_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<SettingWriter>("write");
        QTest::addColumn<SettingReader>("read");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("readBack");
        using C = DownloaderConfig;
        const auto num = [](int v) { return QString::number(v); };
        QTest::newRow("smart video quality")
            << "smart_mode_video_quality"
            << SettingWriter([](C &c) { c.setSmartModeVideoQuality(1080); })
            << SettingReader([=](C &c) { return num(c.getSmartModeVideoQuality()); }) << "1080"
            << "1080";
        QTest::newRow("smart video quality 0")
            << "smart_mode_video_quality"
            << SettingWriter([](C &c) { c.setSmartModeVideoQuality(0); })
            << SettingReader([=](C &c) { return num(c.getSmartModeVideoQuality()); }) << "0"
            << "8640";
        QTest::newRow("smart audio quality 0")
            << "smart_mode_audio_quality"
            << SettingWriter([](C &c) { c.setSmarModeAudioQuality(0); })
            << SettingReader([=](C &c) { return num(c.getSmartModeAudioQuality()); }) << "0"
            << "512";
        QTest::newRow("video quality 0")
            << "settings_video_download_quality"
            << SettingWriter([](C &c) { c.setSettingVideoDownloadQuality(0); })
            << SettingReader([=](C &c) { return num(c.getSettingVideoDownloadQuality()); }) << "0"
            << "8640";
        QTest::newRow("audio quality")
            << "settings_audio_download_quality"
            << SettingWriter([](C &c) { c.setSettingAudioDownloadQuality(256); })
            << SettingReader([=](C &c) { return num(c.getSettingAudioDownloadQuality()); }) << "256"
            << "256";
        QTest::newRow("smart language empty")
            << "smart_mode_subtitle_language"
            << SettingWriter([](C &c) { c.setSmartModeSubtitleLanguage(QString()); })
            << SettingReader([](C &c) { return c.getSmartModeSubtitleLanguage(); }) << ""
            << "en";
        QTest::newRow("language") << "settings_subtitle_language" << SettingWriter([](C &c) {
            c.setSettingSubtitleLanguage("de");
        }) << SettingReader([](C &c) { return c.getSettingSubtitleLanguage(); })
                                  << "de"
                                  << "de";
        QTest::newRow("subtitle format")
            << "settings_subtitle_format"
            << SettingWriter([](C &c) { c.setSettingSubtitleFormat("srt"); })
            << SettingReader([](C &c) { return c.getSettingSubtitleFormat(); }) << "srt"
            << "vtt";
        QTest::newRow("smart mode on")
            << "smart_mode" << SettingWriter([](C &c) { c.enableSmartMode(true); })
            << SettingReader([=](C &c) { return num(c.isSmartModeEnabled()); }) << "1"
            << "1";
        QTest::newRow("smart subtitles off")
            << "is_smart_mode_download_subtitle"
            << SettingWriter([](C &c) { c.setSmartModeDownloadSubtitle(false); })
            << SettingReader([=](C &c) { return num(c.isSmartModeDownloadSubtitle()); }) << "0"
            << "0";
        QTest::newRow("subtitles on")
            << "is_settings_download_subtitle"
            << SettingWriter([](C &c) { c.setSettingDownloadSubtitle(true); })
            << SettingReader([=](C &c) { return num(c.isSettingDownloadSubtitle()); }) << "1"
            << "1";
        QTest::newRow("delete box")
            << "dont_show_delete_messagebox"
            << SettingWriter([](C &c) { c.setDontShowDeleleMessageBox(true); })
            << SettingReader([=](C &c) { return num(c.isDontShowDeleleMessageBox()); }) << "1"
            << "1";
        QTest::newRow("smart format")
            << "smart_mode_media_format"
            << SettingWriter([](C &c) { c.setSmartModeMediaFormat("mp3"); })
            << SettingReader([](C &c) { return c.getSmartModeMediaFormat(); }) << "mp3"
            << "mp3";
        QTest::newRow("format") << "settings_media_format"
                                << SettingWriter([](C &c) { c.setSettingMediaFormat("mp4"); })
                                << SettingReader([](C &c) { return c.getSettingMediaFormat(); })
                                << "mp4"
                                << "mp4";
        QTest::newRow("ui language")
            << "settings_language" << SettingWriter([](C &c) { c.setSettingLanguage("ja"); })
            << SettingReader([](C &c) { return c.getSettingLanguage(); }) << "ja"
            << "ja";
        QTest::newRow("storage folder with a quote")
            << "settings_storage_path"
            << SettingWriter([](C &c) { c.setSettingStoragePath("/media/it's here"); })
            << SettingReader([](C &c) { return c.getSettingStoragePath(); }) << "/media/it's here"
            << "/media/it's here";
    }

    void settersStoreText()
    {
        QFETCH(QString, key);
        QFETCH(SettingWriter, write);
        QFETCH(SettingReader, read);
        QFETCH(QString, stored);
        QFETCH(QString, readBack);
        QTemporaryDir dir;
        Fixture f(dir.filePath(".ormel_downloader.db"));
        write(f.config);
        QCOMPARE(read(f.config), readBack);
        QCOMPARE(sqlite(f.db->filePath(),
                        QStringLiteral("SELECT value FROM config WHERE param = '%1'").arg(key)),
                 stored);
    }

    void maxTasksAreAnnounced()
    {
        QTemporaryDir dir;
        Fixture f(dir.filePath(".ormel_downloader.db"));
        QSignalSpy changed(&f.config, &DownloaderConfig::sSettingMaxDownloadTasksChange);
        f.config.setSettingMaxDownloadTasks(3);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).toInt(), 3);
        QCOMPARE(f.config.getSettingMaxDownloadTasks(), 3);
        f.config.setSettingVideoDownloadQuality(720);
        QCOMPARE(changed.size(), 1);
        // Another writer's change is read at once: nothing is cached.
        QCOMPARE(
            sqlite(f.db->filePath(),
                   "UPDATE config SET value = '7' WHERE param = 'settings_max_download_tasks'"),
            QString());
        QCOMPARE(f.config.getSettingMaxDownloadTasks(), 7);
        QCOMPARE(
            sqlite(f.db->filePath(),
                   "UPDATE config SET value = 'many' WHERE param = 'settings_max_download_tasks'"),
            QString());
        QCOMPARE(f.config.getSettingMaxDownloadTasks(), 0);
    }

    void folders()
    {
        const QString appData =
            QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/";
        QCOMPARE(DownloaderStoragePath::defaultAppDataPath(), StoragePath::defaultAppDataPath());
        QCOMPARE(DownloaderStoragePath::defaultAppDataPath(), appData);
        QVERIFY(QFileInfo(appData).isDir());
        QCOMPARE(DownloaderStoragePath::defaultDBPath(), StoragePath::defaultDBPath());
        QCOMPARE(DownloaderStoragePath::defaultDBPathName(),
                 appData + ".10c5d0172/dd03a29b/257bd3/ef764b/.ormel_downloader.db");
        QCOMPARE(DownloaderStoragePath::defaultCachePath(), StoragePath::defaultCachePath());
        QCOMPARE(DownloaderStoragePath::defaultDownloadingPath(),
                 appData + ".10c5d0172/5a869/58bb80/downloading/");
        QVERIFY(QFileInfo(DownloaderStoragePath::defaultDownloadingPath()).isDir());
        QCOMPARE(DownloaderStoragePath::cookiesPath(), appData + "QtWebEngine/Default/Cookies");
        QCOMPARE(DownloaderStoragePath::defaultStoragePath(), movies());
        QCOMPARE(DownloaderUtils::default_movies_location(), movies());
        QCOMPARE(DownloaderUtils::default_pictures_location(), QDir::homePath() + "/Pictures");

        // A removed folder comes back on the next call.
        QVERIFY(QDir(appData + ".10c5d0172/5a869").removeRecursively());
        QVERIFY(QFileInfo(DownloaderStoragePath::defaultDownloadingPath()).isDir());
    }

    void snapshotFiles()
    {
        const QString folder =
            DownloaderStoragePath::defaultAppDataPath() + ".10c5d0172/5a869/58bb80/snapshot/";
        QDir(folder).removeRecursively();
        QCOMPARE(DownloaderStoragePath::urlSnapshotPath(""),
                 folder + "d41d8cd98f00b204e9800998ecf8427e.png");
        QVERIFY(QFileInfo(folder).isDir());
        const QString address = QStringLiteral("https://img.example/a.jpg?x=1");
        QCOMPARE(DownloaderStoragePath::urlSnapshotPath(address),
                 DownloaderStoragePath::urlSnapshotPath(address));
        QCOMPARE(DownloaderStoragePath::urlSnapshotPath(address), folder + md5(address) + ".png");
        QVERIFY(DownloaderStoragePath::urlSnapshotPath(address)
                != DownloaderStoragePath::urlSnapshotPath(address + "2"));
    }

    void storageFolderFallsBackOnce()
    {
        QSignalSpy changed(DownloaderStoragePath::Instance(),
                           &DownloaderStoragePath::sStoragePathChanged);
        QVERIFY(!QFileInfo::exists(movies()));
        const QString expected = movies() + "/";
        QCOMPARE(DownloaderStoragePath::storagePath(), expected);
        QVERIFY(QFileInfo(movies()).isDir());
        QCOMPARE(DownloaderConfig::Instance()->getSettingStoragePath(), expected);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).toString(), expected);

        QCOMPARE(DownloaderStoragePath::storagePath(), expected);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(sqlite(DownloaderDatabase::Instance()->filePath(),
                        "SELECT value FROM config WHERE param = 'settings_storage_path'"),
                 expected);
    }

    void storedFolderIsUsed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("quote, no trailing slash") << "it's here"
                                                  << "";
        QTest::newRow("trailing slash") << "Downloads"
                                        << "/";
        QTest::newRow("unicode") << "视频 \"x\""
                                 << "";
    }

    void storedFolderIsUsed()
    {
        QFETCH(QString, name);
        QFETCH(QString, suffix);
        QTemporaryDir dir;
        const QString folder = dir.filePath(name);
        DownloaderStoragePath::setStoragePath(folder + suffix);
        QSignalSpy changed(DownloaderStoragePath::Instance(),
                           &DownloaderStoragePath::sStoragePathChanged);
        QCOMPARE(DownloaderStoragePath::storagePath(), folder + "/");
        QVERIFY(QFileInfo(folder).isDir());
        // Stored as given.
        QCOMPARE(DownloaderConfig::Instance()->getSettingStoragePath(), folder + suffix);
        QCOMPARE(changed.size(), 0);
        QCOMPARE(sqlite(DownloaderDatabase::Instance()->filePath(),
                        "SELECT count(*) FROM config WHERE param = 'settings_storage_path'"),
                 QStringLiteral("1"));
    }

    void goneFolderFallsBack()
    {
        QTemporaryDir dir;
        QFile blocker(dir.filePath("volume"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        DownloaderStoragePath::setStoragePath(blocker.fileName() + "/Movies");
        QSignalSpy changed(DownloaderStoragePath::Instance(),
                           &DownloaderStoragePath::sStoragePathChanged);
        QCOMPARE(DownloaderStoragePath::storagePath(), movies() + "/");
        QCOMPARE(DownloaderConfig::Instance()->getSettingStoragePath(), movies() + "/");
        QCOMPARE(changed.size(), 1);
    }

    void settingTheSameFolderSaysNothing()
    {
        QSignalSpy changed(DownloaderStoragePath::Instance(),
                           &DownloaderStoragePath::sStoragePathChanged);
        DownloaderStoragePath::setStoragePath("/srv/media");
        DownloaderStoragePath::setStoragePath("/srv/media");
        QCOMPARE(changed.size(), 1);
        DownloaderStoragePath::setStoragePath("/srv/media/");
        QCOMPARE(changed.size(), 2);
        QCOMPARE(changed.at(1).at(0).toString(), QStringLiteral("/srv/media/"));
    }

    void shortVideoAddresses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("match");
        QTest::newRow("page") << "https://www.tiktok.com/@user/video/1" << true;
        QTest::newRow("inside a text") << "see vm.tiktok.com/x here" << true;
        QTest::newRow("upper case") << "https://www.TIKTOK.COM/@user" << false;
        QTest::newRow("other site") << "https://video.example.com/tiktok" << false;
        QTest::newRow("empty") << "" << false;
    }

    void shortVideoAddresses()
    {
        QFETCH(QString, text);
        QFETCH(bool, match);
        QCOMPARE(DownloaderUtils::is_tiktol_url(text), match);
    }

    void languageTable()
    {
        QCOMPARE(LanguageCode.size(), 184);
        QCOMPARE(LanguageCode.first().code, QStringLiteral("ab"));
        QCOMPARE(LanguageCode.first().name, QStringLiteral("Abkhazian"));
        QCOMPARE(LanguageCode.last().code, QStringLiteral("zu"));
        QSet<QString> codes;
        const QRegularExpression twoLetters(QStringLiteral("^[a-z]{2}$"));
        QStringList order;
        for (const LanguageCodeEntry &entry : LanguageCode) {
            QVERIFY2(twoLetters.match(entry.code).hasMatch(), qPrintable(entry.code));
            QVERIFY(!entry.name.isEmpty());
            codes.insert(entry.code);
            order << entry.code;
        }
        QCOMPARE(codes.size(), 184);
        QVERIFY(codes.contains("bh"));
        // The dialogs show the rows in the table's own order, which is neither by name nor by code.
        QCOMPARE(order.mid(order.indexOf("ga"), 6),
                 (QStringList {"ga", "ig", "ik", "io", "is", "it"}));
        const auto nameOf = [](const QString &code) {
            for (const LanguageCodeEntry &entry : LanguageCode) {
                if (entry.code == code)
                    return entry.name;
            }
            return QString();
        };
        QCOMPARE(nameOf("nb"), QStringLiteral("Norwegian Bokm\u00e5l"));
        QCOMPARE(nameOf("vo"), QStringLiteral("Volap\u00fck"));
        QCOMPARE(nameOf("el"), QStringLiteral("Greek, Modern (1453-)"));
        QCOMPARE(nameOf("en"), QStringLiteral("English"));
    }
};

int TestDownloaderConfig::Fixture::s_count = 0;

QTEST_GUILESS_MAIN(TestDownloaderConfig)
#include "tst_downloader_config.moc"
