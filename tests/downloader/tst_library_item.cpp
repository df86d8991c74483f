#include "common/external_program.h"
#include "downloader/downloader_database.h"
#include "downloader/downloader_storage_path.h"
#include "downloader/library_item.h"
#include "media_factory.h"
#include "sqlite_test_helpers.h"

#include <QDate>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

class TestLibraryItem : public QObject
{
    Q_OBJECT

private slots:
    void defaultRecord()
    {
        const LibraryItem item;
        QCOMPARE(item.fileId, -1);
        QCOMPARE(item.spec_quality, 320);
        QCOMPARE(item.show_snapshot, 1);
        QCOMPARE(item.display_state, 1);
        QVERIFY(item.isNewFile());
        QVERIFY(item.isDownloading());
        QCOMPARE(item.httpCode, 200);
        QVERIFY(item.isOk());
        QCOMPARE(item.getDownloadErrorString(), QStringLiteral("success"));
        QCOMPARE(item.getCallbackId(), -1);
        QCOMPARE(item.getParseCallbackId(), -1);
        QVERIFY(!item.isParseValid());
        QVERIFY(item.notAutoRetryParse());
        QCOMPARE(item.convertProgress, -1);
        QCOMPARE(item.getDownloadProgress(), 0);
        QCOMPARE(item.getProgressState(), AVDownloader::Idle);
        QCOMPARE(item.createtm, QDate::currentDate().toString("yyyy/MM/dd"));
        QCOMPARE(item.filesize, qint64(0));
        QCOMPARE(item.filetype, quint32(0));
        QCOMPARE(item.getThreadNumber(), 0);
        QCOMPARE(item.getDownloadedSize(), qint64(0));
    }

    void stateAndTypeTests()
    {
        LibraryItem item;
        item.setPauseState(true);
        QCOMPARE(item.getProgressState(), AVDownloader::Paused);
        QVERIFY(item.isPause());
        item.setPauseState(false);
        QCOMPARE(item.getProgressState(), AVDownloader::Waiting);
        QVERIFY(!item.isPause());

        item.filetype = LibraryItem::M3u8 | LibraryItem::Video;
        QVERIFY(item.isVideo() && item.isM3u8() && item.isDownloadingVideo());
        QVERIFY(!item.isMusic() && !item.isMPD() && !item.isSubtitles());
        item.download_state = 1;
        QVERIFY(!item.isDownloadingVideo());
        item.filetype = LibraryItem::Subtitles;
        item.download_state = 0;
        QVERIFY(item.isDownloadingSubtitles() && !item.isDownloadingMusic());

        item.setHttpCode(206);
        QVERIFY(item.isOk());
        item.setHttpCode(403);
        QVERIFY(!item.isOk());
    }

    void errorTexts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("errorString");
        QTest::addColumn<QString>("downloadingInfo");
        QTest::newRow("ok") << 200 << "UNKNOWN"
                            << "success"
                            << "2.00KB/s";
        QTest::newRow("partial content") << 206 << "UNKNOWN"
                                         << "success"
                                         << "2.00KB/s";
        QTest::newRow("first row") << 1 << "UNSUPPORTED PROTOCOL"
                                   << "Error Code(1): UNSUPPORTED PROTOCOL"
                                   << "Error Code: 1";
        QTest::newRow("last libcurl row") << 96 << "QUIC CONNECT ERROR"
                                          << "Error Code(96): QUIC CONNECT ERROR"
                                          << "Error Code: 96";
        QTest::newRow("no row") << 97 << "UNKNOWN"
                                << "Error Code(97): UNKNOWN"
                                << "Error Code: 97";
        QTest::newRow("library") << 98 << "OPEN FILE ERROR"
                                 << "Error Code(98): OPEN FILE ERROR"
                                 << "Error Code: 98";
        QTest::newRow("library parse") << 3008 << "PARSE URL ERROR"
                                       << "Error Code(3008): PARSE URL ERROR"
                                       << "Error Code: 3008";
        QTest::newRow("forbidden") << 403 << "HTTP ACCESS FORBIDDEN"
                                   << "Error Code(403): HTTP ACCESS FORBIDDEN"
                                   << "Error Code: 403";
        QTest::newRow("not found") << 404 << "HTTP FILE NOT FOUND"
                                   << "Error Code(404): HTTP FILE NOT FOUND"
                                   << "Error Code: 404";
        QTest::newRow("last row") << 503 << "HTTP CANNOT GET SERVICE"
                                  << "Error Code(503): HTTP CANNOT GET SERVICE"
                                  << "Error Code: 503";
        QTest::newRow("negative") << -1 << "UNKNOWN"
                                  << "Error Code(-1): UNKNOWN"
                                  << "Error Code: -1";
    }

    void errorTexts()
    {
        QFETCH(int, code);
        QFETCH(QString, message);
        QFETCH(QString, errorString);
        QFETCH(QString, downloadingInfo);
        LibraryItem item;
        item.setHttpCode(code);
        item.setDownloadSpeed(2048);
        QCOMPARE(getNetworkErrorCodeMessage(code), message);
        QCOMPARE(item.getDownloadErrorString(), errorString);
        QCOMPARE(item.getDownloadingInfo(), downloadingInfo);
    }

    void downloadProgress_data()
    {
        QTest::addColumn<int>("convertProgress");
        QTest::addColumn<qint64>("downloaded");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("filesize");
        QTest::addColumn<int>("progress");
        QTest::newRow("conversion wins") << 40 << qint64(50) << qint64(200) << qint64(100) << 40;
        QTest::newRow("conversion at 0") << 0 << qint64(50) << qint64(200) << qint64(100) << 0;
        QTest::newRow("of the total without a size")
            << -1 << qint64(50) << qint64(200) << qint64(0) << 25;
        QTest::newRow("of the size") << -1 << qint64(50) << qint64(200) << qint64(100) << 50;
        QTest::newRow("truncated") << -1 << qint64(2) << qint64(3) << qint64(3) << 66;
        QTest::newRow("nothing downloaded") << -1 << qint64(0) << qint64(200) << qint64(100) << 0;
        QTest::newRow("no total yet") << -1 << qint64(50) << qint64(0) << qint64(100) << 0;
        QTest::newRow("beyond 2 GiB")
            << -1 << qint64(3) * 1024 * 1024 * 1024 << qint64(6) * 1024 * 1024 * 1024
            << qint64(6) * 1024 * 1024 * 1024 << 50;
    }

    void downloadProgress()
    {
        QFETCH(int, convertProgress);
        QFETCH(qint64, downloaded);
        QFETCH(qint64, total);
        QFETCH(qint64, filesize);
        QFETCH(int, progress);
        LibraryItem item;
        item.setConvertProgress(convertProgress);
        item.setDownloadedSize(downloaded);
        item.setDownloadedTotalSize(total);
        item.filesize = filesize;
        QCOMPARE(item.getDownloadProgress(), progress);
    }

    void setFilesizeKeepsAGrowingHlsVideo_data()
    {
        QTest::addColumn<quint32>("filetype");
        QTest::addColumn<bool>("live");
        QTest::addColumn<qint64>("current");
        QTest::addColumn<qint64>("downloaded");
        QTest::addColumn<qint64>("result");
        const quint32 hlsVideo = LibraryItem::M3u8 | LibraryItem::Video;
        QTest::newRow("hls video, not reached")
            << hlsVideo << false << qint64(1000) << qint64(200) << qint64(1000);
        QTest::newRow("hls video, passed")
            << hlsVideo << false << qint64(1000) << qint64(1200) << qint64(500);
        QTest::newRow("hls video, live")
            << hlsVideo << true << qint64(1000) << qint64(200) << qint64(500);
        QTest::newRow("hls video, no size yet")
            << hlsVideo << false << qint64(0) << qint64(200) << qint64(500);
        QTest::newRow("hls music") << quint32(LibraryItem::M3u8 | LibraryItem::Music) << false
                                   << qint64(1000) << qint64(200) << qint64(500);
        QTest::newRow("plain video")
            << quint32(LibraryItem::Video) << false << qint64(1000) << qint64(200) << qint64(500);
    }

    void setFilesizeKeepsAGrowingHlsVideo()
    {
        QFETCH(quint32, filetype);
        QFETCH(bool, live);
        QFETCH(qint64, current);
        QFETCH(qint64, downloaded);
        QFETCH(qint64, result);
        LibraryItem item;
        item.filetype = filetype;
        item.setHttpLive(live);
        item.filesize = current;
        item.setDownloadedSize(downloaded);
        item.setFilesize(500);
        QCOMPARE(item.filesize, result);
    }

    void sizeBookkeeping()
    {
        LibraryItem item;
        item.setDownloadedTotalSize(300);
        item.setDownloadedTotalSize(200);
        QCOMPARE(item.getDownloadedTotalSize(), qint64(300));

        item.setDownloadedSize(100);
        item.setThreadBlockAndDownloadSize(0, 1000, 80);
        item.setThreadBlockAndDownloadSize(5, 1000, 70);
        QCOMPARE(item.getDownloadedSize(), qint64(150));
        item.setDownloadedSize(200);
        QCOMPARE(item.getDownloadedSize(), qint64(200));

        // Slots outside 0 to 63 are ignored.
        item.setThreadBlockAndDownloadSize(64, 1000, 500);
        item.setThreadBlockAndDownloadSize(-1, 1000, 500);
        item.setDownloadedSize(0);
        QCOMPARE(item.getDownloadedSize(), qint64(150));

        // Sizes are 64-bit in every slot.
        const qint64 big = qint64(5) * 1024 * 1024 * 1024;
        item.setThreadBlockAndDownloadSize(63, big, big);
        QCOMPARE(item.getDownloadedSize(), big + 150);
    }

    void threadNumber_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("count");
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("one") << 0b100 << 1;
        QTest::newRow("bit 3 not counted") << 0b1011 << 2;
        QTest::newRow("all three") << 0b111 << 3;
        QTest::newRow("all bits") << -1 << 3;
    }

    void threadNumber()
    {
        QFETCH(int, bits);
        QFETCH(int, count);
        LibraryItem item;
        item.setThreadNumber(bits);
        QCOMPARE(item.getThreadNumber(), count);
    }

    void threadProgress_data()
    {
        QTest::addColumn<int>("callbackId");
        QTest::addColumn<int>("slot");
        QTest::addColumn<qint64>("block");
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("progress");
        QTest::newRow("quarter") << 3 << 2 << qint64(200) << 2 << 25;
        QTest::newRow("no download running") << -1 << 2 << qint64(200) << 2 << 0;
        QTest::newRow("callback id 0 runs") << 0 << 2 << qint64(200) << 2 << 25;
        QTest::newRow("inactive slot") << 3 << 2 << qint64(200) << 3 << 0;
        QTest::newRow("slot 64") << 3 << 2 << qint64(200) << 64 << 0;
        QTest::newRow("slot -1") << 3 << 2 << qint64(200) << -1 << 0;
        QTest::newRow("empty block") << 3 << 2 << qint64(0) << 2 << 0;
    }

    void threadProgress()
    {
        QFETCH(int, callbackId);
        QFETCH(int, slot);
        QFETCH(qint64, block);
        QFETCH(int, asked);
        QFETCH(int, progress);
        LibraryItem item;
        item.setDownloadCallbackId(callbackId);
        item.setThreadBlockAndDownloadSize(slot, block, 50);
        QCOMPARE(item.getIndexThreadDownloadProgress(asked), progress);
    }

    void lengthTexts_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << qint64(0) << "00:00";
        QTest::newRow("59") << qint64(59) << "00:59";
        QTest::newRow("75") << qint64(75) << "01:15";
        QTest::newRow("3599") << qint64(3599) << "59:59";
        QTest::newRow("3600") << qint64(3600) << "01:00:00";
        QTest::newRow("3725") << qint64(3725) << "01:02:05";
        QTest::newRow("100 hours") << qint64(360000) << "100:00:00";
    }

    void lengthTexts()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(seconds_to_hhmmss_v2(seconds), text);
    }

    void sizeTexts_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("downloadState");
        QTest::addColumn<qint64>("downloaded");
        QTest::addColumn<qint64>("filesize");
        QTest::addColumn<QString>("text");
        QTest::newRow("running") << int(AVDownloader::Downloading) << 0 << qint64(1536)
                                 << qint64(1048576) << "1.50KB/1.00MB";
        QTest::newRow("nothing yet")
            << int(AVDownloader::Waiting) << 0 << qint64(0) << qint64(0) << "0B/0B";
        QTest::newRow("merging") << int(AVDownloader::MergingVideo) << 0 << qint64(1536)
                                 << qint64(1048576) << "1.00MB";
        QTest::newRow("converting") << int(AVDownloader::ConvertingMusic) << 0 << qint64(1536)
                                    << qint64(1048576) << "1.00MB";
        QTest::newRow("finished") << int(AVDownloader::Idle) << 1 << qint64(1536) << qint64(1048576)
                                  << "1.00MB";
        QTest::newRow("5 GiB") << int(AVDownloader::Downloading) << 0
                               << qint64(3) * 1024 * 1024 * 1024 << qint64(5) * 1024 * 1024 * 1024
                               << "3.00GB/5.00GB";
    }

    void sizeTexts()
    {
        QFETCH(int, state);
        QFETCH(int, downloadState);
        QFETCH(qint64, downloaded);
        QFETCH(qint64, filesize);
        QFETCH(QString, text);
        LibraryItem item;
        item.progressState = AVDownloader::ProgressState(state);
        item.download_state = downloadState;
        item.setDownloadedSize(downloaded);
        item.filesize = filesize;
        QCOMPARE(item.getFormatFileSize(), text);

        item.setDownloadSpeed(1536);
        QCOMPARE(item.getDownloadSpeedString(), QStringLiteral("1.50KB/s"));
    }

    void finishedFileIsProbed()
    {
        QTemporaryDir dir;
        MediaFactory media(dir.path());
        QVERIFY2(media.isValid(), qPrintable(media.lastError()));
        const QString video = media.video("clip.mp4", QSize(320, 240), 25, 2.0, true);
        QVERIFY2(!video.isEmpty(), qPrintable(media.lastError()));

        LibraryItem item;
        item.quality = 1080;
        item.downloaded_path = video;
        QVERIFY(item.fileExists());
        QVERIFY(item.isValidMediaFile());
        item.fixMediaMetaInfo();
        QCOMPARE(item.quality, 240);
        QCOMPARE(item.duration, QStringLiteral("00:02"));

        // Music keeps its quality value; its length is still taken.
        const QString tone = media.tone("song.mp3", 440, 1.5);
        QVERIFY2(!tone.isEmpty(), qPrintable(media.lastError()));
        item.quality = 320;
        item.downloaded_path = tone;
        item.fixMediaMetaInfo();
        QCOMPARE(item.quality, 320);
        QCOMPARE(item.duration, QStringLiteral("00:01"));

        // A file the probe rejects is not valid and changes nothing.
        item.downloaded_path = media.corrupt("broken.mp4");
        QVERIFY(!item.isValidMediaFile());
        item.fixMediaMetaInfo();
        QCOMPARE(item.quality, 320);
        QCOMPARE(item.duration, QStringLiteral("00:01"));

        item.downloaded_path = dir.filePath("missing.mp4");
        QVERIFY(!item.fileExists());
    }

    void probeThatCannotRunChangesNothing()
    {
        QTemporaryDir dir;
        MediaFactory media(dir.path());
        const QString video = media.video("clip.mp4", QSize(320, 240), 25, 1.0, false);
        QVERIFY2(!video.isEmpty(), qPrintable(media.lastError()));

        const QByteArray path = qgetenv("PATH");
        const auto restore = qScopeGuard([&] {
            qputenv("PATH", path);
            set_external_program_dir(QString());
        });
        QVERIFY(QDir(dir.path()).mkdir("no_tools"));
        set_external_program_dir(dir.filePath("no_tools"));
        qputenv("PATH", dir.filePath("no_tools").toLocal8Bit());

        LibraryItem item;
        item.quality = 720;
        item.duration = QStringLiteral("09:09");
        item.downloaded_path = video;
        QVERIFY(item.isValidMediaFile());
        item.fixMediaMetaInfo();
        QCOMPARE(item.quality, 720);
        QCOMPARE(item.duration, QStringLiteral("09:09"));
    }

    // Marking a task seen writes its display state, and only that, to the downloader database.
    void setNotNewFileWritesOnlyTheDisplayState()
    {
        DownloaderDatabase *db = DownloaderDatabase::Instance();
        QCOMPARE(db->filePath(), DownloaderStoragePath::defaultDBPathName());
        LibraryItem item;
        item.title = QStringLiteral("Clip");
        item.filetype = LibraryItem::Video;
        item.fileId = db->libraryInsert(item);
        QVERIFY(item.fileId > 0);
        const QString file = db->filePath();
        const QString row =
            QStringLiteral("SELECT * FROM library WHERE fileId = %1").arg(item.fileId);
        const QString before = sqlite(file, row);
        QVERIFY(before.contains("|Clip|"));

        LibraryItem changed = item;
        changed.title = QStringLiteral("Not written");
        changed.setNotNewFile();
        QCOMPARE(changed.display_state, 0);
        QVERIFY(!changed.isNewFile());
        QString expected = before;
        // display_state is the 13th column.
        QStringList columns = expected.split('|');
        QCOMPARE(columns.at(12), QStringLiteral("1"));
        columns[12] = QStringLiteral("0");
        QCOMPARE(sqlite(file, row), columns.join('|'));
        QCOMPARE(db->libraryGetByFileId(item.fileId)->display_state, 0);
    }
};

QTEST_GUILESS_MAIN(TestLibraryItem)
#include "tst_library_item.moc"
