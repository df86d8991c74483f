// The download task manager end to end: the real download library, the test server on 127.0.0.1,
// the downloader database of the test's own home, real media and ffprobe.
#include "downloader/download_helper.h"
#include "downloader/downloader_data_manage.h"
#include "downloader/downloader_database.h"
#include "downloader/downloader_storage_path.h"
#include "downloader/ormelmobileutil.h"
#include "media/ffprobe.h"
#include "media_factory.h"
#include "test_http_server.h"

#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

#include <atomic>

namespace {

const int kWaitMs = 60000;

QByteArray read_file(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool write_file(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QString new_downloading_path(const QString &suffix)
{
    return DownloaderStoragePath::defaultDownloadingPath() + QUuid::createUuid().toString() + "."
           + suffix;
}

QByteArray percent_path(const QString &name)
{
    return "/media/" + QUrl::toPercentEncoding(name);
}

} // namespace

class TestDownloaderDataManage : public QObject
{
    Q_OBJECT

public slots:
    void openedUrl(const QUrl &url) { m_opened << url; }

private:
    DownloaderDataManage *manage() { return DownloaderDataManage::instance(); }
    DownloaderDatabase *db() { return DownloaderDatabase::Instance(); }

    // Names of the manager's signals for one task, in order.
    QStringList &events(int fileId) { return m_events[fileId]; }
    void connectTracking()
    {
        const auto log = [this](const char *name) {
            return [this, name](LibraryItemPtr item) {
                m_events[item->fileId] << QString::fromLatin1(name);
            };
        };
        connect(manage(), &DownloaderDataManage::sInsertLibraryItem, this, log("insert"));
        connect(manage(), &DownloaderDataManage::sUpdateLibraryItem, this, log("update"));
        connect(manage(), &DownloaderDataManage::sArchivesLibraryItem, this, log("archive"));
        connect(manage(), &DownloaderDataManage::sDownloadComplete, this, log("complete"));
        connect(manage(), &DownloaderDataManage::sRemoveLibraryItem, this, log("remove"));
    }

    // startDownload of one address; the task it inserted.
    LibraryItemPtr start(const QString &url, const QString &format, int quality)
    {
        QSignalSpy inserted(manage(), &DownloaderDataManage::sInsertLibraryItem);
        DownloadParam param;
        param.urls = url;
        param.format = format;
        param.quality = quality;
        if (DownloadHelper::startDownload(param) != DownloadHelper::Started || inserted.isEmpty())
            return LibraryItemPtr();
        return inserted.first().first().value<LibraryItemPtr>();
    }

    // A task inserted in this run with its media address known: no parse before its download.
    LibraryItemPtr parsedTask(const QString &path, const QString &title)
    {
        LibraryItem record;
        record.title = title;
        record.source_url = m_server.url(path).toString();
        record.download_url = record.source_url;
        record.filetype = LibraryItem::Video;
        record.format = "mp4";
        record.downloading_path = new_downloading_path("mp4");
        return manage()->insertLibrary(record);
    }

    static bool isComplete(const QStringList &events) { return events.contains("complete"); }

    // Every file under `folder` at "/streams/...", and a page naming its manifest.
    void serveStreams(const QString &folder)
    {
        QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = files.next();
            TestHttpServer::FileOptions options;
            options.contentType = file.endsWith(".m3u8")  ? "application/vnd.apple.mpegurl"
                                  : file.endsWith(".mpd") ? "application/dash+xml"
                                                          : "application/octet-stream";
            m_server.serveFile(("/streams" + file.mid(folder.size())).toUtf8(), read_file(file),
                               options);
        }
        TestHttpServer::FileOptions page;
        page.contentType = "text/html";
        m_server.serveFile("/streams/dash.html",
                           "<html><head><title>Dash page</title></head>"
                           "<body><video src=\"dash/manifest.mpd\"></video></body></html>",
                           page);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_server.start());
        MediaFactory media(m_dir.filePath("media"));
        QVERIFY2(media.isValid(), qPrintable(media.lastError()));
        m_clip = read_file(media.video("clip.mp4", QSize(160, 120), 25, 1.0, true));
        const QString streams = m_dir.filePath("streams");
        QVERIFY(MediaFactory::makeIn(streams + "/hls",
                                     {"-i", media.dir() + "/clip.mp4", "-c", "copy", "-f", "hls",
                                      "-hls_time", "1", "-hls_playlist_type", "vod",
                                      "-hls_segment_filename", "seg%d.ts", "index.m3u8"}));
        QVERIFY(MediaFactory::makeIn(streams + "/dash",
                                     {"-i", media.dir() + "/clip.mp4", "-c", "copy", "-f", "dash",
                                      "-seg_duration", "1", "manifest.mpd"}));
        m_longClip = read_file(media.video("long.mp4", QSize(320, 240), 25, 4.0, true));
        QVERIFY(!m_clip.isEmpty() && !m_longClip.isEmpty());
        serveStreams(streams);
        m_storage = m_dir.filePath("storage");
        QVERIFY(QDir().mkpath(m_storage));
        DownloaderStoragePath::setStoragePath(m_storage);
        m_bridge = new Ormelmobileutil();
        manage();
        connectTracking();
        for (const char *scheme : {"http", "https", "file", "ftp", "javascript"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "openedUrl");
    }
    void cleanupTestCase()
    {
        for (const char *scheme : {"http", "https", "file", "ftp", "javascript"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        delete m_bridge;
        m_server.stop();
    }
    void init()
    {
        DownloaderStoragePath::setStoragePath(m_storage);
        m_opened.clear();
        m_events.clear();
    }

    // A pasted MP4 address becomes a task, is parsed, downloaded and filed under its title; "mp3"
    // of the same video gives an MP3.
    void startDownloadFilesTheMediaUnderItsTitle_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("quality");
        QTest::addColumn<int>("filetype");
        QTest::newRow("mp4") << "mp4" << 720 << int(LibraryItem::Video);
        QTest::newRow("mp3") << "mp3" << 128 << int(LibraryItem::Music);
    }
    void startDownloadFilesTheMediaUnderItsTitle()
    {
        QFETCH(QString, format);
        QFETCH(int, quality);
        QFETCH(int, filetype);
        TestHttpServer::FileOptions options;
        options.contentType = "video/mp4";
        const QString title = "Sunset Walk " + format;
        m_server.serveFile(percent_path(title + ".mp4"), m_clip, options);

        const LibraryItemPtr task =
            start(m_server.url(percent_path(title + ".mp4")).toString(QUrl::FullyEncoded), format,
                  quality);
        QVERIFY(task);
        const LibraryItemPtr row = db()->libraryGetByFileId(task->fileId);
        QVERIFY(row);
        QCOMPARE(int(row->filetype), filetype);
        QCOMPARE(row->format, format);
        QCOMPARE(row->download_state, 0);

        const QStringList &events = this->events(task->fileId);
        QTRY_VERIFY_WITH_TIMEOUT(isComplete(events), kWaitMs);
        const QString expected = QDir(m_storage).filePath(title + "." + format);
        QCOMPARE(task->downloaded_path, expected);
        QVERIFY(QFile::exists(expected));
        QVERIFY(!QFile::exists(task->downloading_path));
        const LibraryItemPtr filed = db()->libraryGetByFileId(task->fileId);
        QCOMPARE(filed->download_state, 1);
        QCOMPARE(filed->downloaded_path, expected);
        QCOMPARE(filed->title, title);
        FFProbe probe;
        QVERIFY(probe.run(expected, 10000));
        if (format == "mp4") {
            QCOMPARE(probe.videoHeight(), 120);
            QCOMPARE(filed->quality, 120);
        } else {
            QCOMPARE(probe.audioCodec(), QString("mp3"));
            QVERIFY(!probe.hasVideo());
        }
        QCOMPARE(events.first(), QString("insert"));
        QVERIFY(events.indexOf("update") < events.indexOf("archive"));
        QCOMPARE(events.mid(events.size() - 3), QStringList({"archive", "complete", "update"}));
        QVERIFY(!manage()->getLibraryItemPtr(task->fileId, true));
    }

    // A pasted stream address, or a page whose media is a stream, is parsed, downloaded through
    // the stream flags its answer gives (8 for a DASH manifest) and filed as a whole MP4.
    void pastedStreamsAreDownloaded_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("streamBit");
        QTest::addColumn<QString>("title");
        QTest::newRow("DASH manifest")
            << "/streams/dash/manifest.mpd" << int(LibraryItem::Mpd) << "manifest";
        QTest::newRow("page whose media is DASH")
            << "/streams/dash.html" << int(LibraryItem::Mpd) << "Dash page";
        QTest::newRow("HLS playlist")
            << "/streams/hls/index.m3u8" << int(LibraryItem::M3u8) << "index";
    }
    void pastedStreamsAreDownloaded()
    {
        QFETCH(QString, address);
        QFETCH(int, streamBit);
        QFETCH(QString, title);
        const QByteArray firstSegment = streamBit == int(LibraryItem::Mpd)
                                            ? "/streams/dash/chunk-stream0-00001.m4s"
                                            : "/streams/hls/seg0.ts";
        const int fetched = m_server.requestCount(firstSegment);
        const LibraryItemPtr task = start(m_server.url(address).toString(), "mp4", 720);
        QVERIFY(task);
        const QStringList &events = this->events(task->fileId);
        QTRY_VERIFY_WITH_TIMEOUT(isComplete(events) || task->progressState == AVDownloader::Failed,
                                 kWaitMs);
        QVERIFY2(isComplete(events), qPrintable(task->getDownloadErrorString()));
        QVERIFY(task->filetype & streamBit);
        QVERIFY(task->filetype & LibraryItem::Video);
        // The stream flag reached the library: only it fetches the segments one by one.
        QCOMPARE(m_server.requestCount(firstSegment), fetched + 1);
        QCOMPARE(task->downloaded_path, QDir(m_storage).filePath(title + ".mp4"));
        FFProbe probe;
        QVERIFY(probe.run(task->downloaded_path, 10000));
        QCOMPARE(probe.videoHeight(), 120);
        QCOMPARE(probe.audioCodec(), QString("aac"));
        QCOMPARE(db()->libraryGetByFileId(task->fileId)->download_state, 1);
        QFile::remove(task->downloaded_path);
    }

    void missingAddressFailsWithItsStatus()
    {
        m_server.setReply("GET", "/media/missing.mp4", TestHttpServer::Reply(404, "no"));
        const LibraryItemPtr task =
            start(m_server.url("/media/missing.mp4").toString(), "mp4", 720);
        QVERIFY(task);
        QTRY_COMPARE_WITH_TIMEOUT(task->progressState, AVDownloader::Failed, kWaitMs);
        QCOMPARE(task->httpCode, 404);
        QCOMPARE(task->getDownloadErrorString().contains("404"), true);
    }

    // A 403 parses a task of an earlier run once more (then it fails); a task of this run fails at
    // once.
    void forbiddenDownloadReparsesOnlyATaskOfAnEarlierRun_data()
    {
        QTest::addColumn<bool>("earlierRun");
        QTest::newRow("earlier run") << true;
        QTest::newRow("this run") << false;
    }
    void forbiddenDownloadReparsesOnlyATaskOfAnEarlierRun()
    {
        QFETCH(bool, earlierRun);
        const QByteArray path =
            earlierRun ? "/media/forbidden-old.mp4" : "/media/forbidden-new.mp4";
        m_server.setReply("GET", path, TestHttpServer::Reply(403, "no"));
        LibraryItemPtr task;
        if (earlierRun) {
            LibraryItem record;
            record.title = "old";
            record.source_url = m_server.url(path).toString();
            record.download_url = record.source_url;
            record.filetype = LibraryItem::Video;
            record.downloading_path = new_downloading_path("mp4");
            const int fileId = db()->libraryInsert(record);
            QVERIFY(fileId > 0);
            task = manage()->getLibraryItemPtr(fileId, false);
            QVERIFY(task);
            manage()->saveDownloadingLibraryItem(task);
        } else {
            task = parsedTask(path, "new");
        }
        QVERIFY(task);
        QList<AVDownloader::ProgressState> states;
        QObject receiver;
        connect(manage(), &DownloaderDataManage::sUpdateLibraryItem, &receiver,
                [&](LibraryItemPtr item) {
                    if (item == task)
                        states << item->progressState;
                });
        manage()->download(task);
        QTRY_VERIFY_WITH_TIMEOUT(states.contains(AVDownloader::Failed), kWaitMs);
        QCOMPARE(task->httpCode, 403);
        QCOMPARE(states.contains(AVDownloader::Reparsing), earlierRun);
        QCOMPARE(m_server.requestCount(path) >= 2, earlierRun);
        QVERIFY(!task->notAutoRetryParse());
    }

    // Pausing and going on, and Start on a failed download, continue under the same download id.
    void pauseAndGoOnKeepOneDownload()
    {
        TestHttpServer::FileOptions options;
        options.contentType = "video/mp4";
        const QByteArray clip = m_longClip;
        m_server.setHandler(
            "GET", "/media/trickle.mp4", [clip, options](const TestHttpServer::Request &request) {
                TestHttpServer::Reply reply = TestHttpServer::fileReply(request, clip, options);
                reply.pieceSize = 2048;
                reply.pieceIntervalMs = 40;
                return reply;
            });
        const LibraryItemPtr task = parsedTask("/media/trickle.mp4", "trickle");
        QVERIFY(task);
        const QStringList &events = this->events(task->fileId);
        manage()->download(task);
        const int id = task->downloadCallbackId;
        QVERIFY(id > 0);
        QTRY_COMPARE_WITH_TIMEOUT(task->progressState, AVDownloader::Downloading, kWaitMs);
        manage()->downloadPause(task);
        QCOMPARE(task->progressState, AVDownloader::Paused);
        manage()->download(task);
        QCOMPARE(task->progressState, AVDownloader::Waiting);
        QTRY_VERIFY_WITH_TIMEOUT(isComplete(events), kWaitMs);
        QCOMPARE(task->downloadCallbackId, id);
        QCOMPARE(read_file(task->downloaded_path).size(), clip.size());
    }

    void startOnAFailedDownloadGoesOnUnderItsId()
    {
        const QByteArray clip = m_clip;
        auto calls = std::make_shared<std::atomic_int>(0);
        m_server.setHandler("GET", "/media/flaky.mp4",
                            [clip, calls](const TestHttpServer::Request &request) {
                                if ((*calls)++ == 0)
                                    return TestHttpServer::Reply(404, "not yet");
                                return TestHttpServer::fileReply(request, clip);
                            });
        const LibraryItemPtr task = parsedTask("/media/flaky.mp4", "flaky");
        QVERIFY(task);
        const QStringList &events = this->events(task->fileId);
        manage()->download(task);
        const int id = task->downloadCallbackId;
        QTRY_COMPARE_WITH_TIMEOUT(task->progressState, AVDownloader::Failed, kWaitMs);
        QCOMPARE(task->httpCode, 404);
        manage()->download(task);
        QTRY_VERIFY_WITH_TIMEOUT(isComplete(events), kWaitMs);
        QCOMPARE(task->downloadCallbackId, id);
        QCOMPARE(db()->libraryGetByFileId(task->fileId)->download_state, 1);
    }

    void removeDeletesThePartialFileSubtitlesAndRow()
    {
        LibraryItem record;
        record.title = "partial";
        record.filetype = LibraryItem::Video;
        record.downloading_path = new_downloading_path("mp4");
        QVERIFY(write_file(record.downloading_path, "part"));
        const LibraryItemPtr task = manage()->insertLibrary(record);
        QVERIFY(task);
        const QString subtitle = new_downloading_path("vtt");
        QVERIFY(write_file(subtitle, "WEBVTT\n"));
        db()->insertDownloadedSubtitles(task->fileId, subtitle);
        QSignalSpy removed(manage(), &DownloaderDataManage::sRemoveLibraryItem);

        manage()->removeLibrary(task->fileId, false);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.first().first().value<LibraryItemPtr>()->fileId, task->fileId);
        QVERIFY(!QFile::exists(record.downloading_path));
        QVERIFY(!QFile::exists(subtitle));
        QVERIFY(!db()->libraryGetByFileId(task->fileId));
        QVERIFY(db()->getDownloadedSubtitles(task->fileId).isEmpty());
        QVERIFY(!manage()->getLibraryItemPtr(task->fileId, false));
    }

    // The clean-up tick drops a finished task whose file is gone from its folder, not one whose
    // whole folder is missing.
    void cleanUpDropsTasksOfDeletedFilesOnly()
    {
        const auto finished = [this](const QString &path) {
            LibraryItem record;
            record.title = QFileInfo(path).completeBaseName();
            record.filetype = LibraryItem::Video;
            record.download_state = 1;
            record.downloaded_path = path;
            record.fileId = db()->libraryInsert(record);
            db()->libraryUpdate(record, LibraryItem::DownloadedPath);
            return record.fileId;
        };
        const QString deleted = QDir(m_storage).filePath("deleted.mp4");
        QVERIFY(write_file(deleted, m_clip));
        const int deletedId = finished(deleted);
        const int unmountedId = finished(m_dir.filePath("unplugged/disk/clip.mp4"));
        QVERIFY(deletedId > 0 && unmountedId > 0);
        QSignalSpy removed(manage(), &DownloaderDataManage::sRemoveLibraryItem);
        QVERIFY(manage()->isCleanDeletedFilesTimerActive());

        QVERIFY(QFile::remove(deleted));
        QTRY_VERIFY_WITH_TIMEOUT(!db()->libraryGetByFileId(deletedId), 5000);
        const auto removedIds = [&removed] {
            QList<int> ids;
            for (const QList<QVariant> &arguments : removed)
                ids << arguments.first().value<LibraryItemPtr>()->fileId;
            return ids;
        };
        QCOMPARE(removedIds().count(deletedId), 1);
        manage()->cleanAllDeletedFiles();
        QVERIFY(db()->libraryGetByFileId(unmountedId));
        QVERIFY(!removedIds().contains(unmountedId));
        manage()->removeLibrary(unmountedId, false);
    }

    // A video the user moved elsewhere: its task and subtitle rows go, its subtitle file stays.
    void cleanUpForgetsAMovedVideoAndKeepsItsSubtitles()
    {
        const QString video = QDir(m_storage).filePath("moved.mp4");
        const QString subtitle = QDir(m_storage).filePath("moved.vtt");
        QVERIFY(write_file(video, m_clip));
        QVERIFY(write_file(subtitle, "WEBVTT\n"));
        LibraryItem record;
        record.title = "moved";
        record.filetype = LibraryItem::Video;
        record.download_state = 1;
        record.downloaded_path = video;
        record.fileId = db()->libraryInsert(record);
        QVERIFY(record.fileId > 0);
        db()->libraryUpdate(record, LibraryItem::DownloadedPath);
        db()->insertDownloadedSubtitles(record.fileId, subtitle);
        QSignalSpy removed(manage(), &DownloaderDataManage::sRemoveLibraryItem);

        QVERIFY(QFile::rename(video, m_dir.filePath("moved.mp4")));
        QTRY_VERIFY_WITH_TIMEOUT(!db()->libraryGetByFileId(record.fileId), 5000);
        QCOMPARE(removed.count(), 1);
        QVERIFY(db()->getDownloadedSubtitles(record.fileId).isEmpty());
        QCOMPARE(read_file(subtitle), QByteArray("WEBVTT\n"));
        QVERIFY(QFile::exists(m_dir.filePath("moved.mp4")));
    }

    void longCjkTitleIsFiledWithinTheNameLimit()
    {
        const QString title =
            QString::fromUtf8("\xe5\xa4\x9c\xe6\x99\xaf").repeated(50); // 100 characters
        TestHttpServer::FileOptions options;
        options.contentType = "video/mp4";
        m_server.serveFile(percent_path(title + ".mp4"), m_clip, options);
        const LibraryItemPtr task = start(
            m_server.url(percent_path(title + ".mp4")).toString(QUrl::FullyEncoded), "mp4", 720);
        QVERIFY(task);
        const QStringList &events = this->events(task->fileId);
        QTRY_VERIFY_WITH_TIMEOUT(isComplete(events) || task->progressState == AVDownloader::Failed,
                                 kWaitMs);
        QVERIFY2(isComplete(events), qPrintable(task->getDownloadErrorString()));
        const QString name = QFileInfo(task->downloaded_path).fileName();
        QVERIFY(name.toUtf8().size() <= 255);
        QVERIFY(name.startsWith(title.left(40)));
        QVERIFY(name.endsWith(".mp4"));
        QVERIFY(QFile::exists(task->downloaded_path));
    }

    // A finished download the storage folder cannot take stays unfinished with its data; Start
    // files it without downloading again.
    void unfileableDownloadKeepsItsFileUntilStart()
    {
        // Not even the superuser makes files here.
        DownloaderStoragePath::setStoragePath("/proc/self/fdinfo");
        TestHttpServer::FileOptions options;
        options.contentType = "video/mp4";
        m_server.serveFile("/media/Unfiled.mp4", m_clip, options);
        const LibraryItemPtr task =
            start(m_server.url("/media/Unfiled.mp4").toString(), "mp4", 720);
        QVERIFY(task);
        const QStringList &events = this->events(task->fileId);
        QTRY_VERIFY_WITH_TIMEOUT(
            task->progressState == AVDownloader::Failed && task->httpCode == 98, kWaitMs);
        QCOMPARE(task->getDownloadErrorString(), QString("Error Code(98): OPEN FILE ERROR"));
        QVERIFY(!isComplete(events));
        QCOMPARE(read_file(task->downloading_path), m_clip);
        QCOMPARE(db()->libraryGetByFileId(task->fileId)->download_state, 0);
        manage()->cleanAllDeletedFiles();
        QVERIFY(QFile::exists(task->downloading_path));
        QVERIFY(!manage()->isFilesDownloading());

        const int requests = m_server.requestCount("/media/Unfiled.mp4");
        DownloaderStoragePath::setStoragePath(m_storage);
        manage()->download(task);
        // Filed by a worker: the task shows it meanwhile.
        QCOMPARE(task->progressState, AVDownloader::Processing);
        QVERIFY(manage()->isFiling(task->fileId));
        QTRY_VERIFY_WITH_TIMEOUT(isComplete(events), kWaitMs);
        QCOMPARE(m_server.requestCount("/media/Unfiled.mp4"), requests);
        QCOMPARE(task->downloaded_path, QDir(m_storage).filePath("Unfiled.mp4"));
        QCOMPARE(read_file(task->downloaded_path), m_clip);
        QCOMPARE(db()->libraryGetByFileId(task->fileId)->download_state, 1);
    }

    // New tasks from parse answers: media addresses, file types, and only safe save places and
    // extensions.
    void parseAnswersMakeTasks_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("downloadUrl");
        QTest::addColumn<int>("filetype");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("keptLocation");
        QTest::addColumn<qint64>("filesize");
        QTest::addColumn<int>("showSnapshot");

        const QString video = m_server.url("/slow/v").toString();
        const QString audio = m_server.url("/slow/a").toString();
        const QString inside = DownloaderStoragePath::defaultDownloadingPath() + "given.mp4";
        const auto base = [&](const QJsonValue &bit, const QString &ext, bool withVideo,
                              bool withAudio) {
            QJsonObject info {{"bit", bit}};
            if (withVideo)
                info.insert("video", QJsonObject {{"link", video}, {"quality", 720}});
            if (withAudio)
                info.insert("audio", QJsonObject {{"link", audio}, {"quality", 128}});
            return QJsonObject {{"ext", ext},
                                {"name", "n"},
                                {"downloadUrl", "https://a.example/p"},
                                {"downloadInfo", info}};
        };
        QTest::newRow("video and audio")
            << base(3, "mp4", true, true) << video + ";" + audio + "&kestrov_quality=128"
            << int(LibraryItem::Video) << "mp4"
            << "" << qint64(0) << 1;
        QTest::newRow("bit as text")
            << base("2", "mp4", true, false) << video << int(LibraryItem::Video) << "mp4"
            << "" << qint64(0) << 1;
        QTest::newRow("audio without extension")
            << base(1, "", false, true) << audio + "&kestrov_quality=128" << int(LibraryItem::Music)
            << "mp3"
            << "" << qint64(0) << 1;
        QTest::newRow("MPD") << base(2, "MPD", true, false) << video
                             << int(LibraryItem::Video | LibraryItem::M3u8 | LibraryItem::Mpd)
                             << "mp4"
                             << "" << qint64(0) << 1;
        QJsonObject pathLike = base(1, "mp3/../../x", false, true);
        QTest::newRow("extension with a path")
            << pathLike << audio + "&kestrov_quality=128" << int(LibraryItem::Music) << "mp3"
            << "" << qint64(0) << 1;
        QJsonObject kept = base(2, "mp4", true, false);
        kept.insert("saveLocation", inside);
        kept.insert("hideThumbnails", 1);
        QTest::newRow("location in the downloading folder")
            << kept << video << int(LibraryItem::Video) << "mp4" << inside << qint64(0) << 0;
        QJsonObject outside = base(2, "mp4", true, false);
        outside.insert("saveLocation", m_dir.filePath("elsewhere.mp4"));
        QTest::newRow("location elsewhere") << outside << video << int(LibraryItem::Video) << "mp4"
                                            << "" << qint64(0) << 1;
        QJsonObject escaping = base(2, "mp4", true, false);
        escaping.insert("saveLocation",
                        DownloaderStoragePath::defaultDownloadingPath() + "../../../escape.mp4");
        QTest::newRow("location escaping its folder")
            << escaping << video << int(LibraryItem::Video) << "mp4"
            << "" << qint64(0) << 1;
        QJsonObject large = base(2, "mp4", true, false);
        large.insert("totalSize", 5000000000.0);
        QTest::newRow("size over 32 bits") << large << video << int(LibraryItem::Video) << "mp4"
                                           << "" << qint64(5000000000) << 1;
    }
    void parseAnswersMakeTasks()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(QString, downloadUrl);
        QFETCH(int, filetype);
        QFETCH(QString, format);
        QFETCH(QString, keptLocation);
        QFETCH(qint64, filesize);
        QFETCH(int, showSnapshot);
        TestHttpServer::Reply late(200, "late");
        late.delayMs = 20000;
        m_server.setReply("GET", "/slow/v", late);
        m_server.setReply("GET", "/slow/a", late);

        QSignalSpy inserted(manage(), &DownloaderDataManage::sInsertLibraryItem);
        manage()->download(answer, false);
        QVERIFY(!inserted.isEmpty());
        const LibraryItemPtr task = inserted.first().first().value<LibraryItemPtr>();
        QCOMPARE(task->download_url, downloadUrl);
        QCOMPARE(int(task->filetype), filetype);
        QCOMPARE(task->format, format);
        QCOMPARE(task->filesize, filesize);
        QCOMPARE(task->show_snapshot, showSnapshot);
        if (keptLocation.isEmpty()) {
            QVERIFY(
                task->downloading_path.startsWith(DownloaderStoragePath::defaultDownloadingPath()));
            QVERIFY(!task->downloading_path.contains(".."));
            QVERIFY(task->downloading_path.endsWith("}." + format));
        } else {
            QCOMPARE(task->downloading_path, keptLocation);
        }
        QCOMPARE(db()->libraryGetByFileId(task->fileId)->filesize, filesize);
        manage()->removeLibrary(task->fileId, true);
    }

    void isFilesDownloadingLooksForBusyTasks_data()
    {
        QTest::addColumn<QList<int>>("states");
        QTest::addColumn<bool>("busy");
        QTest::newRow("paused and waiting")
            << QList<int> {AVDownloader::Paused, AVDownloader::Waiting} << true;
        QTest::newRow("paused, failed, idle")
            << QList<int> {AVDownloader::Paused, AVDownloader::Failed, AVDownloader::Idle} << false;
        QTest::newRow("reparsing") << QList<int> {AVDownloader::Reparsing} << true;
        QTest::newRow("busy in the library") << QList<int> {AVDownloader::Processing} << true;
        QTest::newRow("merging") << QList<int> {AVDownloader::Failed, AVDownloader::MergingVideo}
                                 << true;
        QTest::newRow("none") << QList<int> {} << false;
    }
    void isFilesDownloadingLooksForBusyTasks()
    {
        QFETCH(QList<int>, states);
        QFETCH(bool, busy);
        QVERIFY(!manage()->isFilesDownloading());
        for (int i = 0; i < states.size(); ++i) {
            LibraryItemPtr item(new LibraryItem());
            item->progressState = AVDownloader::ProgressState(states.at(i));
            manage()->saveParseItemInfo(-1000 - i, item);
        }
        QCOMPARE(manage()->isFilesDownloading(), busy);
        for (int i = 0; i < states.size(); ++i)
            manage()->removeParseItemInfo(-1000 - i);
    }

    void viewSourceLinkOpensOnlyWebAddresses_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("opened");
        QTest::newRow("https") << "https://a.example/v?x=1"
                               << "https://a.example/v?x=1";
        QTest::newRow("www") << "www.example.com/v"
                             << "http://www.example.com/v";
        QTest::newRow("batch parameters")
            << "http://a.example/v\"quality*720\"type*video\"subtitleLan*auto\"param*"
            << "http://a.example/v";
        QTest::newRow("local file") << "file:///etc/passwd"
                                    << "";
        QTest::newRow("script") << "javascript:alert(1)"
                                << "";
        QTest::newRow("ftp") << "ftp://a.example/f"
                             << "";
        QTest::newRow("plain words") << "not an address"
                                     << "";
    }
    void viewSourceLinkOpensOnlyWebAddresses()
    {
        QFETCH(QString, source);
        QFETCH(QString, opened);
        LibraryItem record;
        record.source_url = source;
        record.filetype = LibraryItem::Video;
        const int fileId = db()->libraryInsert(record);
        QVERIFY(fileId > 0);
        manage()->viewSourceLink(fileId);
        manage()->viewSourceLink(fileId + 100000); // no row: nothing
        if (opened.isEmpty()) {
            QVERIFY(m_opened.isEmpty());
        } else {
            QCOMPARE(m_opened.size(), 1);
            QCOMPARE(m_opened.first().toString(), opened);
        }
        db()->libraryForceRemove(fileId);
    }

private:
    QTemporaryDir m_dir;
    TestHttpServer m_server;
    Ormelmobileutil *m_bridge = nullptr;
    QString m_storage;
    QByteArray m_clip;
    QByteArray m_longClip;
    QMap<int, QStringList> m_events;
    QList<QUrl> m_opened;
};

QTEST_MAIN(TestDownloaderDataManage)
#include "tst_downloader_data_manage.moc"
