// A download across two runs of the downloader: the bridge of the first ends while the file
// arrives (as at quit), a new bridge and task manager take the task from the database, and Start
// goes on with a range request; the filed file is the server's, byte for byte.
#include "downloader/downloader_data_manage.h"
#include "downloader/downloader_database.h"
#include "downloader/downloader_storage_path.h"
#include "downloader/ormelmobileutil.h"
#include "media_factory.h"
#include "test_http_server.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

namespace {

const int kWaitMs = 60000;

QByteArray read_file(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestDownloadResume : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_server.start());
        m_storage = m_dir.filePath("storage");
        QVERIFY(QDir().mkpath(m_storage));
        DownloaderStoragePath::setStoragePath(m_storage);
        // Lossless, so that it takes a while to arrive.
        MediaFactory media(m_dir.filePath("media"));
        QVERIFY2(media.isValid(), qPrintable(media.lastError()));
        m_clip = read_file(media.video("clip.mp4", QSize(320, 240), 25, 4.0, true,
                                       {"-c:v", "libx264", "-preset", "ultrafast", "-qp", "0"}));
        QVERIFY2(m_clip.size() > 512 * 1024, qPrintable(QString::number(m_clip.size())));
    }

    void quitMidDownloadThenTheNextRunGoesOn()
    {
        const QByteArray content = m_clip;
        TestHttpServer::FileOptions options;
        options.contentType = "video/mp4";
        options.extraHeaders << qMakePair(QByteArray("ETag"), QByteArray("\"clip-1\""));
        m_server.setHandler(
            "GET", "/media/clip.mp4", [content, options](const TestHttpServer::Request &r) {
                TestHttpServer::Reply reply = TestHttpServer::fileReply(r, content, options);
                reply.pieceSize = 8 * 1024;
                reply.pieceIntervalMs = 20;
                return reply;
            });

        // The first run: the download begins, then the program quits.
        auto *bridge = new Ormelmobileutil();
        auto *manage = new DownloaderDataManage();
        LibraryItem record;
        record.title = "Resumed clip";
        record.source_url = m_server.url("/media/clip.mp4").toString();
        record.download_url = record.source_url;
        record.filetype = LibraryItem::Video;
        record.format = "mp4";
        record.downloading_path = DownloaderStoragePath::defaultDownloadingPath()
                                  + QUuid::createUuid().toString() + ".mp4";
        const LibraryItemPtr task = manage->insertLibrary(record);
        QVERIFY(task);
        manage->download(task);
        QTRY_VERIFY_WITH_TIMEOUT(task->getDownloadedSize() >= 64 * 1024, kWaitMs);
        delete manage;
        delete bridge; // ends the library as the program's quit does
        const qint64 kept = QFileInfo(record.downloading_path).size();
        QVERIFY2(kept > 0 && kept < content.size(), qPrintable(QString::number(kept)));
        QVERIFY(content.startsWith(read_file(record.downloading_path)));

        // The next run: the task comes from the database; Start goes on.
        m_server.clearRequests();
        bridge = new Ormelmobileutil();
        manage = new DownloaderDataManage();
        const LibraryItemPtr stored = manage->getLibraryItemPtr(task->fileId, false);
        QVERIFY(stored);
        QCOMPARE(stored->downloadCallbackId, -1);
        manage->saveDownloadingLibraryItem(stored);
        QSignalSpy archived(manage, &DownloaderDataManage::sArchivesLibraryItem);
        manage->download(stored);
        QVERIFY(archived.wait(kWaitMs));

        const TestHttpServer::Request asked = m_server.requestsFor("/media/clip.mp4").first();
        QVERIFY2(asked.header("Range").startsWith("bytes=") && asked.header("Range") != "bytes=0-",
                 asked.header("Range").constData());
        QCOMPARE(asked.header("If-Range"), QByteArray("\"clip-1\""));
        QCOMPARE(stored->downloaded_path, QDir(m_storage).filePath("Resumed clip.mp4"));
        QVERIFY(read_file(stored->downloaded_path) == content);
        delete manage;
        delete bridge;
    }

private:
    QTemporaryDir m_dir;
    TestHttpServer m_server;
    QString m_storage;
    QByteArray m_clip;
};

QTEST_MAIN(TestDownloadResume)
#include "tst_download_resume.moc"
