// A row's thumbnail and site icon through the real download library and a server on 127.0.0.1:
// the cache, the cut to the row's ratio, retries and their bound for one address.
#include "downloader/downloader_storage_path.h"
#include "downloader/library_item.h"
#include "downloader/ormelmobileutil.h"
#include "downloader/row_picture_fetch.h"
#include "test_http_server.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

namespace {

const int kWaitMs = 30000;

// Three bands, top red, middle green, bottom blue, of the given heights.
QByteArray banded_png(int width, int top, int middle, int bottom)
{
    QImage image(width, top + middle + bottom, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, width, top, Qt::red);
    painter.fillRect(0, top, width, middle, Qt::green);
    painter.fillRect(0, top + middle, width, bottom, Qt::blue);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

class TestRowPictureFetch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        m_bridge = new Ormelmobileutil();
        m_server.setReply("GET", "/thumb.png",
                          TestHttpServer::Reply(200, banded_png(1240, 150, 700, 150)));
        m_server.setReply("GET", "/wide.png",
                          TestHttpServer::Reply(200, banded_png(1240, 0, 600, 0)));
        m_server.setReply("GET", "/favicon.ico",
                          TestHttpServer::Reply(200, banded_png(16, 0, 16, 0)));
        m_server.setReply("GET", "/broken.png",
                          TestHttpServer::Reply(200, banded_png(124, 0, 70, 0)));
    }
    void cleanupTestCase() { delete m_bridge; }
    void init() { m_server.clearRequests(); }

    void thumbnailIsCutToTheRowRatioAndCached_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("shown");
        QTest::addColumn<QColor>("top");
        QTest::newRow("tall, cut from y 150")
            << "/thumb.png" << QSize(1240, 700) << QColor(Qt::green);
        QTest::newRow("wide, left uncut") << "/wide.png" << QSize(1240, 600) << QColor(Qt::green);
    }
    void thumbnailIsCutToTheRowRatioAndCached()
    {
        QFETCH(QString, path);
        QFETCH(QSize, shown);
        QFETCH(QColor, top);
        // The query is not part of the cache file's name.
        const QString url = m_server.url(path + "?size=large").toString();
        RowPictureFetch fetch(RowPictureFetch::Thumbnail);
        QFile::remove(fetch.cachePath(url));
        QSignalSpy shows(&fetch, &RowPictureFetch::sShow);
        fetch.request(url);
        QVERIFY(fetch.isRunning());
        QVERIFY(shows.wait(kWaitMs));
        const QString file = shows.first().first().toString();
        QCOMPARE(file, DownloaderStoragePath::urlSnapshotPath(m_server.url(path).toString()));
        QImage image(file);
        QCOMPARE(image.size(), shown);
        QCOMPARE(image.pixelColor(0, 0), top);
        QCOMPARE(image.pixelColor(0, image.height() - 1), top);
        QVERIFY(!fetch.isRunning());
        QVERIFY(!fetch.isLoaded());

        // The next ask finds the valid file: shown at once, not fetched again.
        fetch.request(url);
        QCOMPARE(shows.count(), 2);
        QVERIFY(fetch.isLoaded());
        QCOMPARE(m_server.requestCount("/" + path.mid(1).toUtf8()), 1);

        // Another row finds it in the cache too.
        RowPictureFetch other(RowPictureFetch::Thumbnail);
        QSignalSpy otherShows(&other, &RowPictureFetch::sShow);
        other.request(url);
        QCOMPARE(otherShows.count(), 1);
        QCOMPARE(other.callbackId(), -1);
    }

    void unreadableCacheFileIsReplaced()
    {
        const QString url = m_server.url("/broken.png").toString();
        RowPictureFetch fetch(RowPictureFetch::Thumbnail);
        QFile file(fetch.cachePath(url));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
        file.close();
        QSignalSpy shows(&fetch, &RowPictureFetch::sShow);
        fetch.request(url);
        QVERIFY(shows.wait(kWaitMs));
        QCOMPARE(QImage(fetch.cachePath(url)).size(), QSize(124, 70));
        QCOMPARE(m_server.requestCount("/broken.png"), 1);
    }

    void iconNeedsOnlyAFileBesideItsSuffix()
    {
        const QString url = m_server.url("/favicon.ico").toString();
        RowPictureFetch fetch(RowPictureFetch::Icon);
        fetch.setIconSuffix(".ico");
        QCOMPARE(fetch.cachePath(url), DownloaderStoragePath::urlSnapshotPath(url) + ".ico");
        QFile::remove(fetch.cachePath(url));
        QSignalSpy shows(&fetch, &RowPictureFetch::sShow);
        fetch.request(url);
        QVERIFY(shows.wait(kWaitMs));
        QCOMPARE(shows.first().first().toString(), fetch.cachePath(url));
        fetch.request(url);
        QVERIFY(fetch.isLoaded());
        QCOMPARE(m_server.requestCount("/favicon.ico"), 1);
    }

    void textWithoutAnAddressFetchesNothing()
    {
        RowPictureFetch fetch(RowPictureFetch::Thumbnail);
        QSignalSpy shows(&fetch, &RowPictureFetch::sShow);
        fetch.request("no address here");
        fetch.request(QString());
        QVERIFY(!fetch.isRunning());
        QCOMPARE(fetch.callbackId(), -1);
        QVERIFY(shows.isEmpty());
    }

    // A dead address was asked for ever: the row retries on every begin that is not 200.
    void deadAddressIsFetchedAtMostThreeTimes()
    {
        const QString url = m_server.url("/gone.png").toString();
        RowPictureFetch fetch(RowPictureFetch::Thumbnail);
        QSignalSpy begun(&fetch, &RowPictureFetch::sBegun);
        connect(&fetch, &RowPictureFetch::sBegun, &fetch, &RowPictureFetch::retry);
        fetch.request(url);
        QTRY_COMPARE_WITH_TIMEOUT(begun.count(), RowPictureFetch::maxFetches, kWaitMs);
        QCOMPARE(begun.first().first().toInt(), 404);
        QCOMPARE(fetch.fetchCount(url), RowPictureFetch::maxFetches);
        QCOMPARE(fetch.callbackId(), -1);
        QVERIFY(!fetch.isRunning());
        QCOMPARE(m_server.requestCount("/gone.png"), RowPictureFetch::maxFetches);

        // Asked again later (a new report of the task): still nothing.
        fetch.request(url);
        QCOMPARE(fetch.callbackId(), -1);
        QCOMPARE(fetch.fetchCount(url), RowPictureFetch::maxFetches);
    }

    void failedReportRetriesTheStoredAddress()
    {
        m_server.setReply("GET", "/late.png", [] {
            TestHttpServer::Reply reply(200, banded_png(124, 0, 70, 0));
            reply.delayMs = 20000;
            return reply;
        }());
        const QString first = m_server.url("/late.png").toString();
        RowPictureFetch fetch(RowPictureFetch::Icon);
        QFile::remove(fetch.cachePath(first));
        fetch.request(first);
        QVERIFY(m_server.waitForRequests(1));
        const int firstId = fetch.callbackId();
        // A second address while the first runs keeps the first.
        fetch.request(m_server.url("/other.png").toString());
        QCOMPARE(fetch.url(), first);
        QVERIFY(fetch.callbackId() != firstId);

        // Reports of other downloads are not this row's.
        emit m_bridge->sDownloadOperateState(firstId, AVDownloader::Failed);
        QCOMPARE(fetch.fetchCount(first), 2);
        emit m_bridge->sDownloadOperateState(fetch.callbackId(), AVDownloader::Failed);
        QCOMPARE(fetch.fetchCount(first), 3);
        emit m_bridge->sDownloadOperateState(fetch.callbackId(), AVDownloader::Failed);
        QCOMPARE(fetch.fetchCount(first), 3);
        QVERIFY(!fetch.isRunning());
        Ormelmobileutil::TerminationAll();
    }

private:
    TestHttpServer m_server;
    Ormelmobileutil *m_bridge = nullptr;
};

QTEST_MAIN(TestRowPictureFetch)
#include "tst_row_picture_fetch.moc"
