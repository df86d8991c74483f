// Resumable file downloads against the local test server: probe, decision, resume and the file
// that lands on disk.
#include "network/http_client.h"
#include "network/http_downloader.h"
#include "network/http_response.h"
#include "test_http_server.h"

#include <QAtomicInt>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace Quillnet;

namespace {

QByteArray resource_bytes(int size)
{
    QByteArray bytes;
    bytes.reserve(size);
    for (int i = 0; i < size; ++i)
        bytes.append(char((i * 31 + i / 7) % 253));
    return bytes;
}

bool write_file(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray read_file(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// What a download reported through its callbacks.
struct Outcome
{
    QStringList successes;
    QStringList failures;
    QStringList names;
    QList<QPair<qint64, qint64>> progress;
    int finished = 0;
    bool ended = false;
};

template<typename F> QVariant fn(F f)
{
    return QVariant::fromValue(f);
}

} // namespace

class TestHttpDownloader : public QObject
{
    Q_OBJECT

private:
    HttpClient m_client;
    TestHttpServer m_server;
    QByteArray m_content = resource_bytes(5000);

    QString url(const QString &path) const { return m_server.url(path).toString(); }

    HttpRequest download(const QString &path, const QString &target, Outcome *out)
    {
        return m_client.get(url(path))
            .download(target)
            .onDownloadFileProgress([out](qint64 a, qint64 b) { out->progress << qMakePair(a, b); })
            .onDownloadFileSuccess([out](QString file) {
                out->successes << file;
                out->ended = true;
            })
            .onDownloadFileFailed([out](QString text) {
                out->failures << text;
                out->ended = true;
            })
            .onResponse(
                HttpRequest::DownloadFileNameChanged,
                fn(std::function<void(QString)>([out](QString name) { out->names << name; })))
            .onResponse(HttpRequest::Finished,
                        fn(std::function<void()>([out] { ++out->finished; })));
    }

    // Range headers of the requests after the probe (the client may send one again on its own
    // when a connection closes under it, so there can be more than one).
    QList<QByteArray> transferRanges(const QByteArray &path) const
    {
        QList<QByteArray> out;
        const auto all = m_server.requestsFor(path);
        for (int i = 1; i < all.size(); ++i)
            out << all.at(i).header("Range");
        return out;
    }

private slots:
    void initTestCase() { QVERIFY(m_server.start()); }
    void init()
    {
        m_server.clearRoutes();
        m_server.clearRequests();
    }

    void resumesPartialFile()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath("setup.dmg");
        QVERIFY(write_file(target, m_content.left(1000)));
        TestHttpServer::FileOptions options;
        m_server.serveFile("/setup.dmg", m_content, options);
        Outcome out;
        HttpResponse *response =
            download("/setup.dmg", target, &out).enabledBreakpointDownload(true).exec();
        QVERIFY(response);
        QTRY_VERIFY_WITH_TIMEOUT(out.ended, 10000);
        QCOMPARE(out.failures, QStringList());
        QCOMPARE(out.successes, QStringList({target}));
        QCOMPARE(read_file(target), m_content);
        QCOMPARE(transferRanges("/setup.dmg").value(0), QByteArray("bytes=1000-"));
        QVERIFY(!out.progress.isEmpty());
        QVERIFY(out.progress.first().first > 1000);
        QCOMPARE(out.progress.first().second, qint64(5000));
        QCOMPARE(out.progress.last(), qMakePair(qint64(5000), qint64(5000)));
        QCOMPARE(out.finished, 1);
    }

    void decisions_data()
    {
        QTest::addColumn<int>("localSize"); // -1: no local file
        QTest::addColumn<QByteArray>("acceptRanges");
        QTest::addColumn<bool>("sendLength");
        QTest::addColumn<bool>("honourRange");
        QTest::addColumn<bool>("breakpoint");
        QTest::addColumn<QByteArray>("range"); // Range header of the transfer; "-" no transfer
        QTest::newRow("complete file")
            << 5000 << QByteArray("bytes") << true << true << true << QByteArray("-");
        QTest::newRow("larger file")
            << 6000 << QByteArray("bytes") << true << true << true << QByteArray();
        QTest::newRow("no local file")
            << -1 << QByteArray("bytes") << true << true << true << QByteArray();
        QTest::newRow("resume not allowed")
            << 1000 << QByteArray("bytes") << true << true << false << QByteArray();
        QTest::newRow("ranges none")
            << 1000 << QByteArray("none") << true << true << true << QByteArray();
        QTest::newRow("no ranges header")
            << 1000 << QByteArray() << true << true << true << QByteArray();
        QTest::newRow("no length, partial file")
            << 1000 << QByteArray("bytes") << false << true << true << QByteArray();
        QTest::newRow("no length, empty file")
            << 0 << QByteArray("bytes") << false << true << true << QByteArray();
        QTest::newRow("no length, full file")
            << 5000 << QByteArray("bytes") << false << true << true << QByteArray();
        QTest::newRow("range answered with 200")
            << 1000 << QByteArray("bytes") << true << false << true << QByteArray("bytes=1000-");
    }
    void decisions()
    {
        QFETCH(int, localSize);
        QFETCH(QByteArray, acceptRanges);
        QFETCH(bool, sendLength);
        QFETCH(bool, honourRange);
        QFETCH(bool, breakpoint);
        QFETCH(QByteArray, range);
        QTemporaryDir dir;
        const QString target = dir.filePath("file.bin");
        if (localSize >= 0) {
            // A longer local file has junk after the resource's bytes.
            QByteArray local = m_content.left(localSize);
            local += QByteArray(qMax(0, localSize - local.size()), '#');
            QVERIFY(write_file(target, local));
        }
        TestHttpServer::FileOptions options;
        options.acceptRanges = acceptRanges;
        options.sendLength = sendLength;
        options.honourRange = honourRange;
        m_server.serveFile("/file.bin", m_content, options);
        Outcome out;
        download("/file.bin", target, &out).enabledBreakpointDownload(breakpoint).exec();
        QTRY_VERIFY_WITH_TIMEOUT(out.ended, 10000);
        QCOMPARE(out.failures, QStringList());
        QCOMPARE(out.successes, QStringList({target}));
        QCOMPARE(read_file(target), m_content);
        const QList<QByteArray> sent = transferRanges("/file.bin");
        if (range == "-") {
            QCOMPARE(sent.size(), 0);
            QCOMPARE(out.progress, (QList<QPair<qint64, qint64>> {{5000, 5000}}));
        } else {
            QVERIFY(!sent.isEmpty());
            for (const QByteArray &sentRange : sent)
                QCOMPARE(sentRange, range);
            QCOMPARE(out.progress.last().first, qint64(5000));
        }
        QCOMPARE(out.finished, 1);
    }

    void failuresKeepTheFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("failure"); // text the failure callback receives, after the URL
        QTest::addColumn<int>("timeoutMs");
        QTest::newRow("wrong Content-Range") << "badRange"
                                             << "unexpected Content-Range" << -1;
        QTest::newRow("error status") << "404"
                                      << "error:" << -1;
        QTest::newRow("dropped mid-body") << "drop"
                                          << "error:" << -1;
        QTest::newRow("stalled, time-out") << "stall"
                                           << "error: Operation canceled" << 500;
        QTest::newRow("answer without the file") << "304"
                                                 << "error: unexpected HTTP status 304" << -1;
        QTest::newRow("ranged body shorter than announced")
            << "short"
            << "error: incomplete transfer: 3000 of 5000 bytes" << -1;
    }
    void failuresKeepTheFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, failure);
        QFETCH(int, timeoutMs);
        QTemporaryDir dir;
        const QString target = dir.filePath("file.bin");
        QVERIFY(write_file(target, m_content.left(1000)));
        const QByteArray content = m_content;
        auto calls = std::make_shared<QAtomicInt>(0);
        m_server.setHandler("GET", "/broken",
                            [content, kind, calls](const TestHttpServer::Request &r) {
                                const bool probe = calls->fetchAndAddRelaxed(1) == 0;
                                if (kind == "404")
                                    return TestHttpServer::Reply(404, "<html>not here</html>");
                                TestHttpServer::Reply reply = TestHttpServer::fileReply(r, content);
                                if (probe)
                                    return reply;
                                if (kind == "304")
                                    return TestHttpServer::Reply(304);
                                if (kind == "short") {
                                    reply.body = reply.body.left(2000);
                                } else if (kind == "badRange") {
                                    reply.removeHeader("Content-Range");
                                    reply.header("Content-Range", "bytes 0-3999/5000");
                                } else {
                                    reply.drop = kind == "stall" ? TestHttpServer::StallMidBody
                                                                 : TestHttpServer::DropMidBody;
                                    reply.dropAfterBytes = 1500;
                                }
                                return reply;
                            });
        Outcome out;
        download("/broken", target, &out).timeoutMs(timeoutMs).exec();
        QTRY_VERIFY_WITH_TIMEOUT(out.ended, 10000);
        QCOMPARE(out.successes, QStringList());
        QCOMPARE(out.failures.size(), 1);
        QVERIFY2(out.failures.first().startsWith("Url: " + url("/broken")),
                 qPrintable(out.failures.first()));
        QVERIFY2(out.failures.first().contains(failure), qPrintable(out.failures.first()));
        QCOMPARE(out.finished, 0);
        if (kind == "drop" || kind == "stall") // what arrived stays for the next attempt
            QCOMPARE(read_file(target), m_content.left(1000 + 1500));
        else if (kind == "short")
            QCOMPARE(read_file(target), m_content.left(3000));
        else
            QCOMPARE(read_file(target), m_content.left(1000));
    }

    void retryResumesAfterTimeout()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath("file.bin");
        const QByteArray content = m_content;
        auto calls = std::make_shared<QAtomicInt>(0);
        m_server.setHandler("GET", "/flaky", [content, calls](const TestHttpServer::Request &r) {
            TestHttpServer::Reply reply = TestHttpServer::fileReply(r, content);
            if (calls->fetchAndAddRelaxed(1) == 1) { // first transfer stalls until the time-out
                reply.drop = TestHttpServer::StallMidBody;
                reply.dropAfterBytes = 2000;
            }
            return reply;
        });
        Outcome out;
        bool retried = false;
        download("/flaky", target, &out)
            .retry(1)
            .timeoutMs(1000)
            .onResponse(HttpRequest::Retried, fn(std::function<void()>([&] { retried = true; })))
            .exec();
        QTRY_VERIFY_WITH_TIMEOUT(out.ended, 10000);
        QCOMPARE(out.failures, QStringList());
        QCOMPARE(out.successes, QStringList({target}));
        QVERIFY(retried);
        QCOMPARE(read_file(target), m_content);
        // probe, stalled transfer, probe again, resumed transfer
        QCOMPARE(transferRanges("/flaky"), QList<QByteArray>({"", "", "bytes=2000-"}));
    }

    void retryWithoutProbeStartsFromScratch()
    {
        // The first, ranged transfer stalls; the retry's probe is cut off before any data, so the
        // retry knows nothing about the file and must not send the first attempt's range again.
        QTemporaryDir dir;
        const QString target = dir.filePath("file.bin");
        QVERIFY(write_file(target, m_content.left(1000)));
        const QByteArray content = m_content;
        auto probes = std::make_shared<QAtomicInt>(0);
        auto transfers = std::make_shared<QAtomicInt>(0);
        m_server.setHandler("GET", "/flaky",
                            [content, probes, transfers](const TestHttpServer::Request &r) {
                                TestHttpServer::Reply reply = TestHttpServer::fileReply(r, content);
                                if (!r.hasHeader("X-Transfer")) {
                                    if (probes->fetchAndAddRelaxed(1) > 0)
                                        reply.drop = TestHttpServer::DropBeforeReply;
                                } else if (transfers->fetchAndAddRelaxed(1) == 0) {
                                    reply.drop = TestHttpServer::StallMidBody;
                                    reply.dropAfterBytes = 1000;
                                }
                                return reply;
                            });
        Outcome out;
        download("/flaky", target, &out)
            .rawHeader("X-Transfer", "1")
            .retry(1)
            .timeoutMs(1000)
            .exec();
        QTRY_VERIFY_WITH_TIMEOUT(out.ended, 10000);
        QCOMPARE(out.failures, QStringList());
        QCOMPARE(out.successes, QStringList({target}));
        QCOMPARE(read_file(target), m_content);
        QList<QByteArray> ranges;
        for (const auto &r : m_server.requestsFor("/flaky")) {
            if (r.hasHeader("X-Transfer"))
                ranges << r.header("Range");
        }
        QCOMPARE(ranges, QList<QByteArray>({"bytes=1000-", ""}));
    }

    void unwritableTargets_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("failure");
        QTest::newRow("full disk") << "/dev/full"
                                   << "Write failed!";
        QTest::newRow("parent is a file") << "FILE/sub/file.bin"
                                          << "Non-Writable";
    }
    void unwritableTargets()
    {
        QFETCH(QString, target);
        QFETCH(QString, failure);
        QTemporaryDir dir;
        if (target.startsWith("FILE")) {
            QVERIFY(write_file(dir.filePath("FILE"), "a plain file"));
            target = dir.filePath(target);
        }
        if (!QFileInfo::exists("/dev/full") && target == "/dev/full")
            QSKIP("no /dev/full here");
        TestHttpServer::Reply reply(200, resource_bytes(200000));
        reply.pieceSize = 16384;
        reply.pieceIntervalMs = 2;
        m_server.setReply("GET", "/big.bin", reply);
        Outcome out;
        QStringList errors;
        bool repeated = false;
        download("/big.bin", target, &out)
            .retry(2)
            .onResponse(HttpRequest::Error, fn(std::function<void()>([&] { errors << "error"; })))
            .onResponse(HttpRequest::Repeated, fn(std::function<void()>([&] { repeated = true; })))
            .exec();
        QTRY_VERIFY_WITH_TIMEOUT(repeated, 10000);
        QCOMPARE(out.successes, QStringList());
        QCOMPARE(out.failures.size(), 1);
        QVERIFY2(out.failures.first().endsWith(failure), qPrintable(out.failures.first()));
        QCOMPARE(errors, QStringList({"error"}));
        QCOMPARE(out.finished, 0);
        // No retry of a file that cannot take the bytes: one probe and one transfer.
        QCOMPARE(m_server.requestCount("/big.bin"), 2);
    }

    void probeWithoutData_data()
    {
        QTest::addColumn<int>("probeStatus");
        QTest::addColumn<bool>("probeLength"); // an empty probe body with "Content-Length: 0"
        QTest::newRow("empty answer, no length") << 200 << false;
        QTest::newRow("empty answer, length 0") << 200 << true;
        QTest::newRow("probe refused") << 403 << true;
    }
    void probeWithoutData()
    {
        QFETCH(int, probeStatus);
        QFETCH(bool, probeLength);
        QTemporaryDir dir;
        const QString target = dir.filePath("file.bin");
        QVERIFY(write_file(target, m_content.left(1000)));
        TestHttpServer::Reply probe(probeStatus);
        probe.noContentLength = !probeLength;
        TestHttpServer::Reply whole(200, m_content);
        whole.header("Accept-Ranges", "bytes");
        m_server.setReplies("GET", "/quiet", {probe, whole});
        Outcome out;
        download("/quiet", target, &out).exec();
        QTRY_VERIFY_WITH_TIMEOUT(out.ended, 10000);
        QCOMPARE(out.failures, QStringList());
        QCOMPARE(out.successes, QStringList({target}));
        QCOMPARE(read_file(target), m_content);
        QCOMPARE(transferRanges("/quiet").value(0, "none sent"), QByteArray());
    }

    void emptyResourceLandsAsEmptyFile()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath("empty.txt");
        m_server.serveFile("/empty.txt", QByteArray());
        Outcome out;
        download("/empty.txt", target, &out).exec();
        QTRY_VERIFY_WITH_TIMEOUT(out.ended, 10000);
        QCOMPARE(out.successes, QStringList({target}));
        QVERIFY(QFileInfo::exists(target));
        QCOMPARE(QFileInfo(target).size(), qint64(0));
    }

    void fileNames_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("disposition");
        QTest::addColumn<QString>("expected");
        QTest::newRow("from the URL, decoded")
            << "/files/setup%20v2.dmg" << QByteArray() << "setup v2.dmg";
        QTest::newRow("no path: host") << "/" << QByteArray() << "127.0.0.1";
        QTest::newRow("server name")
            << "/get" << QByteArray("attachment; filename=setup.dmg") << "setup.dmg";
        QTest::newRow("quoted server name")
            << "/get" << QByteArray("attachment;filename=\"setup.dmg\"") << "setup.dmg";
        QTest::newRow("server path reduced")
            << "/get" << QByteArray("attachment; filename=\"../../evil.dmg\"") << "evil.dmg";
        QTest::newRow("backslashes reduced")
            << "/get" << QByteArray("attachment; filename=..\\..\\evil.dmg") << "evil.dmg";
        QTest::newRow("dot dot ignored")
            << "/get" << QByteArray("attachment; filename=..") << "get";
        QTest::newRow("trailing text ignored")
            << "/get" << QByteArray("attachment; filename=setup.dmg size=3") << "get";
    }
    void fileNames()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, disposition);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const QString folder = dir.filePath("chosen");
        QVERIFY(QDir().mkpath(folder));
        TestHttpServer::FileOptions options;
        if (!disposition.isEmpty())
            options.extraHeaders << qMakePair(QByteArray("Content-Disposition"), disposition);
        m_server.serveFile(QUrl(m_server.url(path)).path(QUrl::FullyEncoded).toUtf8(), m_content,
                           options);
        Outcome out;
        download(path, folder, &out).exec();
        QTRY_VERIFY_WITH_TIMEOUT(out.ended, 10000);
        const QString landed = QDir(folder).filePath(expected);
        QCOMPARE(out.names, QStringList({landed}));
        QCOMPARE(out.successes, QStringList({landed}));
        QCOMPARE(read_file(landed), m_content);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList({"chosen"}));
    }

    void followsRedirects()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath("moved.bin");
        QVERIFY(write_file(target, m_content.left(1000)));
        m_server.setReply("GET", "/old", TestHttpServer::Reply(302).header("Location", "/new"));
        m_server.serveFile("/new", m_content);
        Outcome out;
        download("/old", target, &out).exec();
        QTRY_VERIFY_WITH_TIMEOUT(out.ended, 10000);
        QCOMPARE(out.successes, QStringList({target}));
        QCOMPARE(read_file(target), m_content);
        QCOMPARE(m_server.requestsFor("/new").last().header("Range"), QByteArray("bytes=1000-"));
    }

    void blockingDownloadEndsInsideExec()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath("file.bin");
        QVERIFY(write_file(target, m_content.left(1000)));
        m_server.serveFile("/file.bin", m_content);
        Outcome out;
        QVERIFY(download("/file.bin", target, &out).block(true).exec());
        QCOMPARE(out.successes, QStringList({target}));
        QCOMPARE(read_file(target), m_content);
        QCOMPARE(transferRanges("/file.bin").value(0), QByteArray("bytes=1000-"));
    }
};

QTEST_GUILESS_MAIN(TestHttpDownloader)
#include "tst_http_downloader.moc"
