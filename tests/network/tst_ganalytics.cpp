// TONVEXA_TEST_RUN_SERIAL: the dropped-connection cases wait on the network stack's own time-outs,
// which a machine loaded by a whole parallel suite can starve.
#include <QtTest>

#include <QDataStream>
#include <QJsonDocument>
#include <QThread>

#include "base/config.h"
#include "network/ga_events.h"
#include "network/ganalytics.h"
#include "test_http_server.h"

namespace {
// Event names of the queued messages, head first.
QStringList queued_names(const GAnalytics &client)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << client;
    }
    QDataStream in(bytes);
    QStringList list;
    in >> list;
    QStringList names;
    for (int i = 0; i < list.size(); i += 2)
        names << QJsonDocument::fromJson(list.at(i).toUtf8())["events"][0]["name"].toString();
    return names;
}

QString posted_name(const TestHttpServer::Request &request)
{
    return QJsonDocument::fromJson(request.body)["events"][0]["name"].toString();
}

void load_messages(GAnalytics &client, const QList<QPair<QString, QDateTime>> &messages)
{
    QStringList list;
    for (const auto &m : messages) {
        list << QString("{\"client_id\":\"c\",\"events\":[{\"name\":\"%1\"}],\"user_id\":\"c\"}")
                    .arg(m.first);
        list << m.second.toString(GAnalyticsWorker::dateTimeFormat);
    }
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << list;
    }
    QDataStream in(bytes);
    in >> client;
}
} // namespace

class TestGAnalytics : public QObject
{
    Q_OBJECT

    TestHttpServer m_server;

    std::unique_ptr<GAnalytics> makeClient()
    {
        auto client = std::make_unique<GAnalytics>();
        client->setClientID("{abc}");
        client->setMeasurementId("G-TEST123");
        client->setApiSecret("s3cr-et");
        client->setSendInterval(50);
        return client;
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName("Tonvexa");
        QCoreApplication::setApplicationVersion("3.0.0");
        QVERIFY(m_server.start());
        // The endpoint is a setting; point it at the local server.
        Config::instance()->setGaEndpoint(m_server.url("/").toString(QUrl::StripTrailingSlash));
    }

    void init()
    {
        m_server.clearRoutes();
        m_server.clearRequests();
        m_server.setReply("POST", "/mp/collect", TestHttpServer::Reply(204));
    }

    void settingsHaveDefaults()
    {
        Config config(Config::instance()->database());
        QCOMPARE(config.getGaMeasurementId(), QString("G-QW7MPX3KD9"));
        QCOMPARE(config.getGaApiSecret(), QString("Hq9Lm2Zt7RcWx4Nb8Pv-Ka"));
    }

    void postsExactMessage()
    {
        auto client = makeClient();
        client->sendEvent("User", "set_language", "language_id", "English");
        client->enable(true);
        QVERIFY(m_server.waitForRequests(1));

        const TestHttpServer::Request r = m_server.lastRequest();
        QCOMPARE(r.method, QByteArray("POST"));
        QCOMPARE(r.path, QByteArray("/mp/collect"));
        QCOMPARE(r.query, QByteArray("measurement_id=G-TEST123&api_secret=s3cr-et"));
        QCOMPARE(
            r.body,
            QByteArray(
                "{\"client_id\":\"{abc}\",\"events\":[{\"name\":\"set_language_English\","
                "\"params\":"
                "{\"category\":\"User\",\"engagement_time_msec\":100,\"operation_system\":\"Mac\","
                "\"session_id\":\"{abc}\"}}],\"user_id\":\"{abc}\"}"));
        QCOMPARE(r.header("Content-Type"), QByteArray("application/json; charset=utf-8"));
        QCOMPARE(r.header("User-Agent"), QByteArray("Tonvexa/3.0.0"));
        QCOMPARE(r.header("Content-Length").toInt(), r.body.size());
        QCOMPARE(r.header("Connection").toLower(), QByteArray("close"));
        QTRY_COMPARE_WITH_TIMEOUT(client->queueSize(), 0, 5000);
    }

    void eventNameForms()
    {
        auto client = makeClient();
        client->sendEvent("G_total_user");
        client->sendEvent("Cat", "action", "ignored_name", "");
        client->sendEvent("Cat", "action", "p", "v");
        QCOMPARE(queued_names(*client), QStringList({"G_total_user", "action", "action_v"}));
        client->enable(true);
        QVERIFY(m_server.waitForRequests(3));
        const QJsonDocument first = QJsonDocument::fromJson(m_server.requests().at(0).body);
        QCOMPARE(first["events"][0]["params"]["category"].toString(), QString(""));
    }

    void backlogDrainsInOrderWithKeepAlive()
    {
        auto client = makeClient();
        client->setSendInterval(60000); // only the first tick waits for the timer
        for (int i = 0; i < 3; ++i)
            client->sendEvent(QString("e%1").arg(i));
        client->enable(true);
        client->setSendInterval(50);
        QVERIFY(m_server.waitForRequests(3));
        const QList<TestHttpServer::Request> requests = m_server.requests();
        QCOMPARE(posted_name(requests.at(0)), QString("e0"));
        QCOMPARE(posted_name(requests.at(1)), QString("e1"));
        QCOMPARE(posted_name(requests.at(2)), QString("e2"));
        QCOMPARE(requests.at(0).header("Connection").toLower(), QByteArray("keep-alive"));
        QCOMPARE(requests.at(1).header("Connection").toLower(), QByteArray("keep-alive"));
        QCOMPARE(requests.at(2).header("Connection").toLower(), QByteArray("close"));
    }

    void statusDecidesRemoval_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("removed");
        QTest::newRow("199") << 199 << false;
        QTest::newRow("200") << 200 << true;
        QTest::newRow("299") << 299 << true;
        QTest::newRow("300") << 300 << false;
        QTest::newRow("500") << 500 << false;
    }

    void statusDecidesRemoval()
    {
        QFETCH(int, status);
        QFETCH(bool, removed);
        TestHttpServer::Reply first(status);
        if (status == 199 || status == 299)
            first.rawStatusLine = QByteArray("HTTP/1.1 ") + QByteArray::number(status) + " Odd";
        // An interim status may leave the client waiting for a final answer on the same
        // connection: none comes, the connection closes.
        first.closeAfter = status < 200;
        m_server.setReplies("POST", "/mp/collect", {first, TestHttpServer::Reply(204)});

        auto client = makeClient();
        client->sendEvent("a");
        client->sendEvent("b");
        // A dropped connection is not always seen at once: the hung post's own time-out ends it.
        client->setRequestTimeout(2000);
        client->enable(true);
        QVERIFY(m_server.waitForRequests(removed ? 2 : 3, 20000));
        const QList<TestHttpServer::Request> requests = m_server.requests();
        // A kept head is posted again before anything behind it.
        QCOMPARE(posted_name(requests.at(1)), removed ? QString("b") : QString("a"));
        QTRY_COMPARE_WITH_TIMEOUT(client->queueSize(), 0, 20000);
    }

    void expiredMessagesAreDropped()
    {
        auto client = makeClient();
        const QDateTime now = QDateTime::currentDateTime();
        load_messages(*client, {{"old1", now.addSecs(-5 * 3600)},
                                {"old2", now.addMSecs(-GAnalyticsWorker::kMaxQueueAgeMs - 1000)},
                                {"fresh", now.addSecs(-3 * 3600)}});
        QCOMPARE(client->queueSize(), 3);
        client->enable(true);
        QVERIFY(m_server.waitForRequests(1));
        QTRY_COMPARE_WITH_TIMEOUT(client->queueSize(), 0, 5000);
        QCOMPARE(m_server.requestCount(), 1);
        QCOMPARE(posted_name(m_server.lastRequest()), QString("fresh"));
    }

    void hungReplyTimesOutAndQueueGoesOn()
    {
        TestHttpServer::Reply hung(204);
        hung.delayMs = 20000;
        m_server.setReplies("POST", "/mp/collect", {hung, TestHttpServer::Reply(204)});

        auto client = makeClient();
        client->setRequestTimeout(300);
        client->sendEvent("first");
        client->sendEvent("second");
        client->enable(true);
        QVERIFY(m_server.waitForRequests(3, 10000));
        QTRY_COMPARE_WITH_TIMEOUT(client->queueSize(), 0, 10000);
        const QList<TestHttpServer::Request> requests = m_server.requests();
        QCOMPARE(posted_name(requests.at(0)), QString("first"));
        QCOMPARE(posted_name(requests.at(1)), QString("first"));
        QCOMPARE(posted_name(requests.at(2)), QString("second"));
    }

    void sendEventFromManyThreads()
    {
        auto client = makeClient();
        client->enable(true);
        const int threads = 4, perThread = 50;
        QList<QThread *> workers;
        for (int t = 0; t < threads; ++t) {
            workers << QThread::create([&client, t, perThread] {
                for (int i = 0; i < perThread; ++i)
                    client->sendEvent(QString("t%1_%2").arg(t).arg(i));
            });
            workers.last()->start();
        }
        for (QThread *w : workers) {
            QVERIFY(w->wait(10000));
            delete w;
        }
        QVERIFY(m_server.waitForRequests(threads * perThread, 30000));
        QTRY_COMPARE_WITH_TIMEOUT(client->queueSize(), 0, 10000);
        QSet<QString> names;
        for (const auto &r : m_server.requests())
            names.insert(posted_name(r));
        QCOMPARE(names.size(), threads * perThread);
    }

    void eventNames_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        QTest::newRow("MP4") << ga_import_file_suffix_event("MP4") << "import_files_MP4";
        QTest::newRow("mp4") << ga_import_file_suffix_event("mp4") << "import_files_MP4";
        QTest::newRow("m4a") << ga_import_file_suffix_event("m4a") << "import_files_M4A";
        QTest::newRow("mpeg import") << ga_import_file_suffix_event("mpeg") << "import_files_0_0";
        QTest::newRow("mpeg export") << ga_export_file_suffix_event("mpeg") << "";
        QTest::newRow("webm export") << ga_export_file_suffix_event("WebM") << "export_files_WEBM";
        QTest::newRow("size 50M-1")
            << ga_import_file_size_event(52428799) << "import_filesize_0M_50M";
        QTest::newRow("size 50M") << ga_import_file_size_event(52428800)
                                  << "import_filesize_50M_100M";
        QTest::newRow("size 500M-1")
            << ga_import_file_size_event(524287999) << "import_filesize_100M_500M";
        QTest::newRow("size 500M")
            << ga_import_file_size_event(524288000) << "import_filesize_500M";
        QTest::newRow("size negative") << ga_import_file_size_event(-1) << "import_filesize_0M_50M";
        QTest::newRow("size 5G") << ga_import_file_size_event(5LL << 30) << "import_filesize_500M";
        QTest::newRow("3840x2160")
            << ga_import_file_resolution_event(3840, 2160) << "import_files_resolution_3840_2160";
        QTest::newRow("4096x2160")
            << ga_import_file_resolution_event(4096, 2160) << "import_files_resolution_4096_2160";
        QTest::newRow("4096x2159")
            << ga_import_file_resolution_event(4096, 2159) << "import_files_resolution_1920_1080";
        QTest::newRow("portrait") << ga_import_file_resolution_event(1080, 1920)
                                  << "import_files_resolution_960_640";
        QTest::newRow("1920x1079")
            << ga_import_file_resolution_event(1920, 1079) << "import_files_resolution_1280_720";
        QTest::newRow("640x480") << ga_import_file_resolution_event(640, 480)
                                 << "import_files_resolution_960_640";
        QTest::newRow("639x480") << ga_import_file_resolution_event(639, 480)
                                 << "import_files_resolution_0_0";
        QTest::newRow("gif 640x479") << ga_import_gif_file_resolution_event(640, 479)
                                     << "GIF_import_files_resolution_unusual";
        QTest::newRow("gif 1280x720") << ga_import_gif_file_resolution_event(1280, 720)
                                      << "GIF_import_files_resolution_1280_720";
        QTest::newRow("export 0x0")
            << ga_export_file_resolution_event(0, 0) << "export_files_resolution_Same_as_source";
        QTest::newRow("export 1920x1080")
            << ga_export_file_resolution_event(1920, 1080) << "export_files_resolution_1920_1080";
    }

    void eventNames()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    void sendFunctionsQueueOnTheProcessClient()
    {
        GAnalytics *client = GAnalytics::instance();
        ga_send_event_import_file_suffix("mkv");
        ga_send_event_export_file_suffix("flac"); // no export event for this suffix
        ga_send_event_import_file_size(100);
        ga_send_event_export_file_resolution(0, 0);
        QCOMPARE(queued_names(*client), QStringList({"import_files_MKV", "import_filesize_0M_50M",
                                                     "export_files_resolution_Same_as_source"}));
    }
};

QTEST_GUILESS_MAIN(TestGAnalytics)
#include "tst_ganalytics.moc"
