// Request builder, callback binding and responses against the local test server.
#include "network/http_client.h"
#include "network/http_response.h"
#include "test_http_server.h"

#include <QAuthenticator>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace Quillnet;

namespace {

QStringList g_log;
QtMessageHandler g_previousHandler = nullptr;

void capture_handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    g_log.append(message);
    Q_UNUSED(type)
    Q_UNUSED(context)
}

// Collects what the client writes to the log while it lives.
struct LogCapture
{
    LogCapture()
    {
        g_log.clear();
        g_previousHandler = qInstallMessageHandler(capture_handler);
    }
    ~LogCapture() { qInstallMessageHandler(g_previousHandler); }
    QStringList matching(const QString &needle) const
    {
        QStringList out;
        for (const QString &line : g_log) {
            if (line.contains(needle))
                out << line;
        }
        return out;
    }
};

template<typename F> QVariant fn(F f)
{
    return QVariant::fromValue(f);
}

} // namespace

class Receiver : public QObject
{
    Q_OBJECT
public:
    int any = 0;
    int progress = 0;
public slots:
    void onAny() { ++any; }
    void onProgress(qint64, qint64) { ++progress; }
    void onNothing() { }
};

class TestHttpClient : public QObject
{
    Q_OBJECT

private:
    HttpClient m_client;
    TestHttpServer m_server;

    QString url(const QString &path) const { return m_server.url(path).toString(); }

    // Registers recorders for the end signals of a request.
    static HttpRequest &record(HttpRequest &request, QStringList *events)
    {
        return request
            .onResponse(HttpRequest::Finished,
                        fn(std::function<void()>([events] { *events << "finished"; })))
            .onResponse(HttpRequest::Error,
                        fn(std::function<void()>([events] { *events << "error"; })))
            .onResponse(HttpRequest::Retried,
                        fn(std::function<void()>([events] { *events << "retried"; })))
            .onResponse(HttpRequest::Repeated,
                        fn(std::function<void()>([events] { *events << "repeated"; })))
            .onResponse(HttpRequest::Timeout,
                        fn(std::function<void()>([events] { *events << "timeout"; })));
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<QNetworkReply *>();
        QVERIFY(m_server.start());
    }
    void init()
    {
        m_server.clearRoutes();
        m_server.clearRequests();
    }

    void builderDefaults()
    {
        HttpRequest request = m_client.get(QStringLiteral("http://127.0.0.1/a b"));
        QCOMPARE(request.operation(), QNetworkAccessManager::GetOperation);
        QCOMPARE(request.networkRequest().url().toString(QUrl::FullyEncoded),
                 QStringLiteral("http://127.0.0.1/a%20b"));
        QCOMPARE(request.timeoutValue(), -1);
        QCOMPARE(request.retryCount(), 0);
        QCOMPARE(request.repeatCount(), 1);
        QCOMPARE(request.logLevelValue(), 3);
        QVERIFY(request.downloader().breakpointDownload);
        QVERIFY(!request.downloader().enabled);
        QCOMPARE(request.timeout(30).timeoutValue(), 30000);

        request.download(QStringLiteral("/tmp/x.bin"));
        QVERIFY(request.downloader().enabled);
        QCOMPARE(request.downloader().fileName, QStringLiteral("/tmp/x.bin"));
        QCOMPARE(request.networkRequest().attribute(QNetworkRequest::RedirectPolicyAttribute),
                 QVariant(true));
    }

    void descriptions_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("expected");
        const QString head = QStringLiteral(
            "General: \n    Request URL: http://127.0.0.1/p \n    Request Method: %1 \n"
            "Request Headers: \n%2 \nRequest Body: \n%3");
        QTest::newRow("defaults") << 0
                                  << head.arg("GET", "    null",
                                              "    Type: None\n    Data: \n    =>    null");
        QTest::newRow("raw body and header")
            << 1
            << head.arg("POST", "    X-A: 1",
                        "    Type: Raw\n    Data: \n    =>    l1\n    =>    l2");
        QTest::newRow("file map in name order")
            << 2
            << head.arg("POST", "    null",
                        "    Type: FileMap\n    Data: \n    =>    alpha: /tmp/a\n    =>    zeta: "
                        "/tmp/z\n    =>    ");
        QTest::newRow("secrets masked")
            << 3
            << head.arg("GET",
                        "    Authorization: ******\n    Cookie: ******\n    X-Plain: visible",
                        "    Type: None\n    Data: \n    =>    null");
    }
    void descriptions()
    {
        QFETCH(int, kind);
        QFETCH(QString, expected);
        HttpRequest request = m_client.get(QStringLiteral("http://127.0.0.1/p"));
        if (kind == 1) {
            request = m_client.post(QStringLiteral("http://127.0.0.1/p"));
            request.rawHeader("X-A", "1").body(HttpRequest::Raw, QByteArray("l1\nl2"));
        } else if (kind == 2) {
            QMap<QString, QString> files;
            files.insert(QStringLiteral("zeta"), QStringLiteral("/tmp/z"));
            files.insert(QStringLiteral("alpha"), QStringLiteral("/tmp/a"));
            request = m_client.post(QStringLiteral("http://127.0.0.1/p"));
            request.body(HttpRequest::FileMap, QVariant::fromValue(files));
        } else if (kind == 3) {
            request.rawHeader("Authorization", "Bearer secret-token")
                .rawHeader("Cookie", "sid=secret-cookie")
                .rawHeader("X-Plain", "visible");
        }
        QCOMPARE(request.toString(), expected);
    }

    void lineIndentEveryLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("two lines") << "a\nb"
                                   << "> a\n> b";
        QTest::newRow("trailing break") << "a\n"
                                        << "> a\n> ";
        QTest::newRow("empty line inside") << "a\n\nb"
                                           << "> a\n> \n> b";
        QTest::newRow("empty") << ""
                               << "> ";
    }
    void lineIndentEveryLine()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(lineIndent(text, QStringLiteral("> ")), expected);
    }

    void unsupportedVerbIsNotSent()
    {
        LogCapture log;
        HttpRequest request(QNetworkAccessManager::DeleteOperation, &m_client);
        request.url(url("/delete-me"));
        QCOMPARE(request.exec(), static_cast<HttpResponse *>(nullptr));
        QCOMPARE(log.matching("not support!"),
                 QStringList(
                     QStringLiteral("Url: [%1]; Method: [] not support!").arg(url("/delete-me"))));
        QCOMPARE(m_server.requestCount(), 0);
    }

    void successSignalsAndReplyLifetime_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QVariantMap>("map");
        QTest::newRow("json object") << QByteArray("{\"code\":0,\"msg\":\"ok\"}")
                                     << QVariantMap {{"code", 0}, {"msg", "ok"}};
        QTest::newRow("json array") << QByteArray("[1,2]") << QVariantMap();
        QTest::newRow("not json") << QByteArray("plain text") << QVariantMap();
    }
    void successSignalsAndReplyLifetime()
    {
        QFETCH(QByteArray, body);
        QFETCH(QVariantMap, map);
        m_server.setReply("GET", "/ok", TestHttpServer::Reply(200, body));
        QStringList events;
        QByteArray gotBody;
        QVariantMap gotMap;
        HttpRequest request = m_client.get(url("/ok"));
        record(request, &events)
            .onResponse(HttpRequest::Finished,
                        fn(std::function<void(QByteArray)>([&](QByteArray b) { gotBody = b; })))
            .onResponse(HttpRequest::Finished,
                        fn(std::function<void(QVariantMap)>([&](QVariantMap m) { gotMap = m; })));
        HttpResponse *response = request.exec();
        QVERIFY(response);
        QPointer<QNetworkReply> reply = response->reply();
        QVERIFY(reply);
        QTRY_VERIFY_WITH_TIMEOUT(events.contains("repeated"), 5000);
        QCOMPARE(events, QStringList({"finished", "repeated"}));
        QCOMPARE(gotBody, body);
        QCOMPARE(gotMap, map);
        QTRY_VERIFY_WITH_TIMEOUT(reply.isNull(), 5000); // deleted later, and its response with it
    }

    void replyCallbackOwnsReplyAndSlotsBindPerOverload()
    {
        m_server.setReply("GET", "/own", TestHttpServer::Reply(200, "x"));
        Receiver receiver;
        QPointer<QNetworkReply> taken;
        int twice = 0;
        bool repeated = false;
        auto counter = std::function<void()>([&] { ++twice; });
        HttpRequest request = m_client.get(url("/own"));
        request.onResponse(HttpRequest::Finished, &receiver, SLOT(onAny()))
            .onResponse(HttpRequest::Finished, fn(counter))
            .onResponse(HttpRequest::Finished, fn(counter))
            .onResponse(HttpRequest::Finished, fn(std::function<void(QNetworkReply *)>(
                                                   [&](QNetworkReply *r) { taken = r; })))
            .onResponse(HttpRequest::Repeated, fn(std::function<void()>([&] { repeated = true; })));
        request.exec();
        QTRY_VERIFY_WITH_TIMEOUT(repeated, 5000);
        QCOMPARE(receiver.any, 4); // finished(reply), finished(), finished(data), finished(map)
        QCOMPARE(twice, 2);
        QVERIFY(taken);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(taken); // the callback owns it now
        delete taken.data();
    }

    void bindingWarnings_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("slot"); // empty: a function taking QString
        QTest::addColumn<QStringList>("warnings");
        QTest::addColumn<int>("progressCalls");
        QTest::newRow("function of the wrong type")
            << int(HttpRequest::Finished) << QString()
            << QStringList({"0 method[std::function<void(QString)>] is invalid"}) << 0;
        QTest::newRow("type without signals")
            << 21 << QStringLiteral("1onNothing()")
            << QStringList({"21 unsupported", "21 method[onNothing()] is invalid"}) << 0;
        QTest::newRow("slot written with qlonglong")
            << int(HttpRequest::DownloadProgress)
            << QStringLiteral("1onProgress(qlonglong, qlonglong)")
            << QStringList({"2 method[onProgress(qlonglong, qlonglong)] is invalid"}) << 0;
        QTest::newRow("slot written with qint64")
            << int(HttpRequest::DownloadProgress) << QStringLiteral("1onProgress(qint64, qint64)")
            << QStringList() << 1;
    }
    void bindingWarnings()
    {
        QFETCH(int, type);
        QFETCH(QString, slot);
        QFETCH(QStringList, warnings);
        QFETCH(int, progressCalls);
        m_server.setReply("GET", "/bind", TestHttpServer::Reply(200, "body"));
        Receiver receiver;
        bool repeated = false;
        const QByteArray slotText = slot.toLatin1();
        LogCapture log;
        HttpRequest request = m_client.get(url("/bind"));
        if (slot.isEmpty())
            request.onResponse(HttpRequest::HandleType(type),
                               fn(std::function<void(QString)>([](QString) {})));
        else
            request.onResponse(HttpRequest::HandleType(type), &receiver, slotText.constData());
        request.onResponse(HttpRequest::Repeated,
                           fn(std::function<void()>([&] { repeated = true; })));
        request.exec();
        QTRY_VERIFY_WITH_TIMEOUT(repeated, 5000);
        QStringList got = log.matching(" unsupported") + log.matching(" is invalid");
        QCOMPARE(got, warnings);
        QVERIFY(receiver.progress >= progressCalls);
        if (progressCalls == 0)
            QCOMPARE(receiver.progress, 0);
    }

    void sendCounts_data()
    {
        QTest::addColumn<bool>("unreachable");
        QTest::addColumn<QList<int>>("statuses");
        QTest::addColumn<int>("retries");
        QTest::addColumn<int>("repeats");
        QTest::addColumn<int>("attempts");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("unreachable, retry 2")
            << true << QList<int>() << 2 << 1 << 3 << QStringList({"retried", "error", "repeated"});
        QTest::newRow("error then success") << false << QList<int>({503, 200}) << 2 << 1 << 2
                                            << QStringList({"retried", "finished", "repeated"});
        QTest::newRow("errors beyond the retries")
            << false << QList<int>({500, 500, 500}) << 1 << 1 << 2
            << QStringList({"retried", "error", "repeated"});
        QTest::newRow("no retry") << false << QList<int>({503}) << 0 << 1 << 1
                                  << QStringList({"error", "repeated"});
        QTest::newRow("repeat 3") << false << QList<int>({200}) << 0 << 3 << 3
                                  << QStringList({"finished", "finished", "finished", "repeated"});
        QTest::newRow("repeat after a final error")
            << false << QList<int>({404, 200}) << 0 << 2 << 2
            << QStringList({"error", "finished", "repeated"});
    }
    void sendCounts()
    {
        QFETCH(bool, unreachable);
        QFETCH(QList<int>, statuses);
        QFETCH(int, retries);
        QFETCH(int, repeats);
        QFETCH(int, attempts);
        QFETCH(QStringList, events);
        QString target = url("/count");
        if (unreachable) {
            TestHttpServer closed;
            QVERIFY(closed.start());
            target = closed.url("/count").toString();
        } else {
            QList<TestHttpServer::Reply> replies;
            for (int status : statuses)
                replies << TestHttpServer::Reply(status, "x");
            m_server.setReplies("GET", "/count", replies);
        }
        QSignalSpy sent(&m_client, &QNetworkAccessManager::finished);
        QStringList got;
        HttpRequest request = m_client.get(target);
        request.retry(retries).repeat(repeats);
        record(request, &got).exec();
        QTRY_VERIFY_WITH_TIMEOUT(got.contains("repeated"), 10000);
        QCOMPARE(got, events);
        QCOMPARE(sent.count(), attempts);
        if (!unreachable)
            QCOMPARE(m_server.requestCount("/count"), attempts);
    }

    void twoExecsAreIndependent()
    {
        m_server.setReply("GET", "/twice", TestHttpServer::Reply(200, "x"));
        HttpRequest builder = m_client.get(url("/twice"));
        HttpResponse *first = builder.exec();
        HttpResponse *second = builder.exec();
        QVERIFY(first && second && first != second);
        QVERIFY(first->reply() != second->reply());
        QVERIFY(m_server.waitForRequests(2));
    }

    void blockingAndTimeouts_data()
    {
        QTest::addColumn<int>("drop");
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<int>("timeoutMs");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("stalled body, time-out") << int(TestHttpServer::StallMidBody) << 0 << 300
                                                << QStringList({"error", "repeated", "timeout"});
        QTest::newRow("no answer, time-out") << int(TestHttpServer::NoDrop) << 60000 << 300
                                             << QStringList({"error", "repeated", "timeout"});
        QTest::newRow("zero arms nothing")
            << int(TestHttpServer::NoDrop) << 200 << 0 << QStringList({"finished", "repeated"});
        QTest::newRow("negative arms nothing")
            << int(TestHttpServer::NoDrop) << 200 << -1 << QStringList({"finished", "repeated"});
    }
    void blockingAndTimeouts()
    {
        QFETCH(int, drop);
        QFETCH(int, delayMs);
        QFETCH(int, timeoutMs);
        QFETCH(QStringList, events);
        TestHttpServer::Reply reply(200, QByteArray(2000, 'z'));
        reply.drop = TestHttpServer::Drop(drop);
        reply.dropAfterBytes = 500;
        reply.delayMs = delayMs;
        m_server.setReply("GET", "/slow", reply);
        QStringList got;
        QList<QNetworkReply::NetworkError> codes;
        HttpRequest request = m_client.get(url("/slow"));
        request.block(true).timeoutMs(timeoutMs);
        record(request, &got)
            .onResponse(HttpRequest::Error,
                        fn(std::function<void(QNetworkReply::NetworkError)>(
                            [&](QNetworkReply::NetworkError c) { codes << c; })));
        HttpResponse *response = request.exec();
        QVERIFY(response);
        // The send waited for the end: everything is reported when exec() returns.
        QCOMPARE(got, events);
        if (events.contains("timeout"))
            QCOMPARE(codes,
                     QList<QNetworkReply::NetworkError>({QNetworkReply::OperationCanceledError}));
    }

    void authentication_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("right credentials") << "s3cret" << QStringList({"asked", "finished"});
        QTest::newRow("wrong credentials")
            << "wrong" << QStringList({"asked", "authFailed", "authFailedReply", "error"});
    }
    void authentication()
    {
        QFETCH(QString, password);
        QFETCH(QStringList, events);
        const QByteArray expected = "Basic " + QByteArray("ann:s3cret").toBase64();
        m_server.setHandler("GET", "/private", [expected](const TestHttpServer::Request &r) {
            if (r.header("Authorization") == expected)
                return TestHttpServer::Reply(200, "welcome");
            return TestHttpServer::Reply(401, "no").header("WWW-Authenticate",
                                                           "Basic realm=\"test\"");
        });
        QStringList got;
        bool repeated = false;
        HttpClient client; // fresh manager: no cached credentials from other rows
        HttpRequest request = client.get(url("/private"));
        request
            .onResponse(HttpRequest::AuthenticationRequired,
                        fn(std::function<void(QAuthenticator *)>([&](QAuthenticator *a) {
                            got << "asked";
                            a->setUser("ann");
                            a->setPassword(password);
                        })))
            .onResponse(HttpRequest::AuthenticationRequireFailed,
                        fn(std::function<void()>([&] { got << "authFailed"; })))
            .onResponse(HttpRequest::AuthenticationRequireFailed,
                        fn(std::function<void(QNetworkReply *)>(
                            [&](QNetworkReply *) { got << "authFailedReply"; })))
            .onResponse(HttpRequest::Finished,
                        fn(std::function<void()>([&] { got << "finished"; })))
            .onResponse(HttpRequest::Error, fn(std::function<void()>([&] { got << "error"; })))
            .onResponse(HttpRequest::Repeated, fn(std::function<void()>([&] { repeated = true; })));
        request.exec();
        QTRY_VERIFY_WITH_TIMEOUT(repeated, 5000);
        QCOMPARE(got, events);
    }

    void multipartFieldOrder_data()
    {
        QTest::addColumn<bool>("files");
        QTest::newRow("file map") << true;
        QTest::newRow("form data") << false;
    }
    void multipartFieldOrder()
    {
        QFETCH(bool, files);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        m_server.setReply("POST", "/upload", TestHttpServer::Reply(200, "ok"));
        HttpRequest request = m_client.post(url("/upload"));
        if (files) {
            QMap<QString, QString> map;
            for (const QString &name : {QStringLiteral("zeta"), QStringLiteral("alpha")}) {
                QFile f(dir.filePath(name + ".txt"));
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write("content of " + name.toUtf8());
                map.insert(name, f.fileName());
            }
            request.body(HttpRequest::FileMap, QVariant::fromValue(map));
        } else {
            request.body(HttpRequest::FormData,
                         QVariantMap {{"zeta", "content of zeta"}, {"alpha", "content of alpha"}});
        }
        bool repeated = false;
        request
            .onResponse(HttpRequest::Repeated, fn(std::function<void()>([&] { repeated = true; })))
            .exec();
        QTRY_VERIFY_WITH_TIMEOUT(repeated, 5000);
        const TestHttpServer::Request got = m_server.lastRequest();
        QVERIFY(got.header("Content-Type").startsWith("multipart/form-data;boundary="));
        const QByteArray alpha = files ? "form-data; name=\"alpha\";filename=\"alpha.txt\""
                                       : "form-data; name=\"alpha\"";
        const int a = got.body.indexOf(alpha);
        const int z = got.body.indexOf("name=\"zeta\"");
        QVERIFY2(a >= 0 && z > a, got.body.constData());
        QVERIFY(got.body.indexOf("content of alpha") > a);
        QVERIFY(got.body.indexOf("content of zeta") > z);
    }

    void verboseLevelsMaskSecrets()
    {
        m_server.setReply(
            "GET", "/verbose",
            TestHttpServer::Reply(200, "x").header("Set-Cookie", "sid=server-secret"));
        LogCapture log;
        bool repeated = false;
        m_client.get(url("/verbose"))
            .logLevel(5)
            .rawHeader("Authorization", "Bearer secret-token")
            .rawHeader("Cookie", "sid=secret-cookie")
            .rawHeader("X-Plain", "visible")
            .onResponse(HttpRequest::Finished, fn(std::function<void()>([] {})))
            .onResponse(HttpRequest::Repeated, fn(std::function<void()>([&] { repeated = true; })))
            .exec();
        QTRY_VERIFY_WITH_TIMEOUT(repeated, 5000);
        repeated = false;
        m_client.get(url("/missing"))
            .logLevel(5)
            .onResponse(HttpRequest::Repeated, fn(std::function<void()>([&] { repeated = true; })))
            .exec();
        QTRY_VERIFY_WITH_TIMEOUT(repeated, 5000);
        const QString all = g_log.join('\n');
        QVERIFY2(!all.contains("secret"), qPrintable(all));
        QCOMPARE(log.matching("Request Method: GET").size(),
                 3); // two sends and one finished response
        QVERIFY(all.contains("    Authorization: ******"));
        QVERIFY(all.contains("    X-Plain: visible"));
        QVERIFY(all.contains("Request Status: 0(Unknown error)"));
        QVERIFY(all.contains("Set-Cookie: ******"));
        QCOMPARE(log.matching(" error: ").size(), 1);
        QVERIFY(log.matching(" error: ").first().startsWith(url("/missing") + " error: "));
    }
};

QTEST_GUILESS_MAIN(TestHttpClient)
#include "tst_http_client.moc"
