// Checks the scriptable test server itself with a plain QNetworkAccessManager, so that the
// tests built on it can trust what it sends and records.
#include "test_http_server.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

class TestTestHttpServer : public QObject
{
    Q_OBJECT

private:
    struct Result
    {
        QNetworkReply::NetworkError error = QNetworkReply::NoError;
        int status = 0;
        QByteArray reason;
        QByteArray body;
        QNetworkReply *reply = nullptr;
    };

    Result fetch(const QUrl &url, const QByteArray &verb = "GET",
                 const QByteArray &body = QByteArray(),
                 const QList<QPair<QByteArray, QByteArray>> &headers = {})
    {
        QNetworkRequest request(url);
        for (const auto &h : headers)
            request.setRawHeader(h.first, h.second);
        QNetworkReply *reply =
            verb == "HEAD" ? m_nam.head(request) : m_nam.sendCustomRequest(request, verb, body);
        QSignalSpy finished(reply, &QNetworkReply::finished);
        finished.wait(5000);
        Result r;
        r.error = reply->error();
        r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        r.reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray();
        r.body = reply->readAll();
        r.reply = reply;
        reply->deleteLater();
        return r;
    }

    QNetworkAccessManager m_nam;
    TestHttpServer m_server;

private slots:
    void initTestCase() { QVERIFY(m_server.start()); }
    void init()
    {
        m_server.clearRoutes();
        m_server.clearRequests();
    }

    void recordsRequestAndRoutesByMethod()
    {
        m_server.setReply("POST", "/echo", TestHttpServer::Reply(201, "posted"));
        m_server.setReply("*", "/echo", TestHttpServer::Reply(200, "any"));
        Result r = fetch(m_server.url("/echo?a=1&b=x%20y"), "POST", "payload", {{"X-Test", "yes"}});
        QCOMPARE(r.status, 201);
        QCOMPARE(r.body, QByteArray("posted"));
        QCOMPARE(fetch(m_server.url("/echo")).body, QByteArray("any"));
        QCOMPARE(fetch(m_server.url("/nowhere")).status, 404);

        const auto recorded = m_server.requestsFor("/echo");
        QCOMPARE(recorded.size(), 2);
        QCOMPARE(recorded.at(0).method, QByteArray("POST"));
        QCOMPARE(recorded.at(0).queryItem("b"), QString("x y"));
        QCOMPARE(recorded.at(0).header("x-test"), QByteArray("yes"));
        QCOMPARE(recorded.at(0).body, QByteArray("payload"));
        QCOMPARE(m_server.requestCount(), 3);
    }

    void sequenceRepeatsLastReply()
    {
        m_server.setReplies("GET", "/seq",
                            {TestHttpServer::Reply(503, "a"), TestHttpServer::Reply(500, "b"),
                             TestHttpServer::Reply(200, "c")});
        QList<int> statuses;
        for (int i = 0; i < 4; ++i)
            statuses << fetch(m_server.url("/seq")).status;
        QCOMPARE(statuses, QList<int>({503, 500, 200, 200}));
    }

    void bodyShapes_data()
    {
        QTest::addColumn<bool>("chunked");
        QTest::addColumn<bool>("noLength");
        QTest::addColumn<int>("pieceSize");
        QTest::newRow("plain") << false << false << 0;
        QTest::newRow("chunked") << true << false << 0;
        QTest::newRow("no length") << false << true << 0;
        QTest::newRow("chunked trickle") << true << false << 700;
        QTest::newRow("trickle no length") << false << true << 1500;
    }
    void bodyShapes()
    {
        QFETCH(bool, chunked);
        QFETCH(bool, noLength);
        QFETCH(int, pieceSize);
        QByteArray body;
        for (int i = 0; i < 5000; ++i)
            body += char('a' + i % 26);
        TestHttpServer::Reply reply(200, body);
        reply.chunked = chunked;
        reply.chunkSize = 333;
        reply.noContentLength = noLength;
        reply.pieceSize = pieceSize;
        reply.pieceIntervalMs = pieceSize ? 5 : 0;
        m_server.setReply("GET", "/body", reply);
        Result r = fetch(m_server.url("/body"));
        QCOMPARE(r.error, QNetworkReply::NoError);
        QCOMPARE(r.body, body);
        QCOMPARE(r.reply->hasRawHeader("Content-Length"), !chunked && !noLength);
    }

    void rawStatusLineAndHead()
    {
        TestHttpServer::Reply reply(200, "12345");
        reply.rawStatusLine = "HTTP/1.1 299 Odd Thing";
        m_server.setReply("*", "/raw", reply);
        Result r = fetch(m_server.url("/raw"));
        QCOMPARE(r.status, 299);
        QCOMPARE(r.reason, QByteArray("Odd Thing"));
        Result h = fetch(m_server.url("/raw"), "HEAD");
        QCOMPARE(h.reply->rawHeader("Content-Length"), QByteArray("5"));
        QVERIFY(h.body.isEmpty());
    }

    void drops_data()
    {
        QTest::addColumn<int>("drop");
        QTest::addColumn<int>("delayMs");
        QTest::newRow("before reply") << int(TestHttpServer::DropBeforeReply) << 0;
        QTest::newRow("mid body") << int(TestHttpServer::DropMidBody) << 0;
        QTest::newRow("mid body after delay") << int(TestHttpServer::DropMidBody) << 50;
    }
    void drops()
    {
        QFETCH(int, drop);
        QFETCH(int, delayMs);
        TestHttpServer::Reply reply(200, QByteArray(4000, 'x'));
        reply.drop = TestHttpServer::Drop(drop);
        reply.dropAfterBytes = 1000;
        reply.delayMs = delayMs;
        m_server.setReply("GET", "/drop", reply);
        Result r = fetch(m_server.url("/drop"));
        QVERIFY(r.error != QNetworkReply::NoError);
        QVERIFY(r.body.size() <= 1000);
    }

    void stallKeepsConnectionOpen()
    {
        TestHttpServer::Reply reply(200, QByteArray(4000, 'x'));
        reply.drop = TestHttpServer::StallMidBody;
        reply.dropAfterBytes = 100;
        m_server.setReply("GET", "/stall", reply);
        QNetworkReply *r = m_nam.get(QNetworkRequest(m_server.url("/stall")));
        QTRY_VERIFY_WITH_TIMEOUT(r->bytesAvailable() >= 100, 5000);
        QVERIFY(!r->isFinished());
        r->abort();
        delete r;
    }

    void fileRanges_data()
    {
        QTest::addColumn<QByteArray>("range");
        QTest::addColumn<bool>("honour");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QByteArray>("contentRange");
        QTest::newRow("whole") << QByteArray() << true << 200 << 0 << 4999 << QByteArray();
        QTest::newRow("open end") << QByteArray("bytes=1000-") << true << 206 << 1000 << 4999
                                  << QByteArray("bytes 1000-4999/5000");
        QTest::newRow("closed") << QByteArray("bytes=10-19") << true << 206 << 10 << 19
                                << QByteArray("bytes 10-19/5000");
        QTest::newRow("past end") << QByteArray("bytes=5000-") << true << 416 << 0 << -1
                                  << QByteArray("bytes */5000");
        QTest::newRow("ignored") << QByteArray("bytes=1000-") << false << 200 << 0 << 4999
                                 << QByteArray();
    }
    void fileRanges()
    {
        QFETCH(QByteArray, range);
        QFETCH(bool, honour);
        QFETCH(int, status);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QByteArray, contentRange);
        QByteArray content;
        for (int i = 0; i < 5000; ++i)
            content += char(i * 7 % 251);
        TestHttpServer::FileOptions options;
        options.honourRange = honour;
        m_server.serveFile("/file.bin", content, options);
        QList<QPair<QByteArray, QByteArray>> headers;
        if (!range.isEmpty())
            headers.append({"Range", range});
        Result r = fetch(m_server.url("/file.bin"), "GET", QByteArray(), headers);
        QCOMPARE(r.status, status);
        QCOMPARE(r.reply->rawHeader("Content-Range"), contentRange);
        if (status != 416)
            QCOMPARE(r.body, content.mid(from, to - from + 1));
    }

    void signalReachesTestThread()
    {
        // Received here, queued from the server's thread. (A signal spy would miss a request that
        // arrives before its wait begins: the network layer sends from a thread of its own.)
        QObject receiver;
        QList<TestHttpServer::Request> received;
        QList<QThread *> threads;
        connect(&m_server, &TestHttpServer::sRequestReceived, &receiver,
                [&](const TestHttpServer::Request &request) {
                    threads << QThread::currentThread();
                    received << request;
                });
        m_server.setReply("GET", "/sig", TestHttpServer::Reply(204));
        std::unique_ptr<QNetworkReply> reply(m_nam.get(QNetworkRequest(m_server.url("/sig"))));
        QTRY_COMPARE_WITH_TIMEOUT(received.size(), 1, 5000);
        QCOMPARE(threads.first(), receiver.thread());
        QCOMPARE(received.first().path, QByteArray("/sig"));
        QVERIFY(m_server.waitForRequests(1));
    }
};

QTEST_GUILESS_MAIN(TestTestHttpServer)
#include "tst_test_http_server.moc"
