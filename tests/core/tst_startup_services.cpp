// The Tonvexa program started twice as a user would, with the analytics endpoint on a local server.
// TONVEXA_TEST_NEEDS_DISPLAY
#include <QtTest>

#include <QJsonDocument>

#include "config.h"
#include "test_http_server.h"

namespace {
QString event_name(const TestHttpServer::Request &request)
{
    return QJsonDocument::fromJson(request.body)["events"][0]["name"].toString();
}

QString client_id(const TestHttpServer::Request &request)
{
    return QJsonDocument::fromJson(request.body)["client_id"].toString();
}
}

class TestStartupServices : public QObject
{
    Q_OBJECT

    TestHttpServer m_server;

    // Starts the program, waits until it has posted `events` analytics messages, then ends it.
    QList<TestHttpServer::Request> runProgram(int events)
    {
        m_server.clearRequests();
        QProcess program;
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(qEnvironmentVariable("TONVEXA_BUILD_DIR") + "/bin/Tonvexa", QStringList());
        if (!program.waitForStarted(10000))
            return {};
        m_server.waitForRequests(events, 30000);
        program.terminate();
        if (!program.waitForFinished(10000)) {
            program.kill();
            program.waitForFinished(5000);
        }
        return m_server.requestsFor("/mp/collect");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        m_server.setReply("POST", "/mp/collect", TestHttpServer::Reply(204));
        // The child process shares this test's HOME and, under the program's name, its settings.
        QCoreApplication::setApplicationName("Tonvexa");
        Config::instance()->setGaEndpoint(QString("http://127.0.0.1:%1").arg(m_server.port()));
    }

    void firstAndLaterStarts()
    {
        QVERIFY(Config::instance()->getFirstInstallTime().isEmpty());

        const QList<TestHttpServer::Request> first = runProgram(2);
        QCOMPARE(first.size(), 2);
        QCOMPARE(event_name(first.at(0)), QString("G_new_user"));
        QCOMPARE(event_name(first.at(1)), QString("G_total_user"));
        const QString id = client_id(first.at(0));
        QVERIFY(QRegularExpression("^\\{[0-9a-f-]{36}\\}$").match(id).hasMatch());
        QCOMPARE(first.at(0).queryItem("measurement_id"), QString("G-QW7MPX3KD9"));
        QCOMPARE(first.at(0).header("User-Agent"), QByteArray("Tonvexa/3.0.0"));

        QCOMPARE(Config::instance()->getGaClientID(), id);
        QVERIFY(QDateTime::fromString(Config::instance()->getFirstInstallTime(), "yyyy-MM-dd hh:mm:ss").isValid());

        const QList<TestHttpServer::Request> second = runProgram(1);
        QCOMPARE(second.size(), 1);
        QCOMPARE(event_name(second.at(0)), QString("G_total_user"));
        QCOMPARE(client_id(second.at(0)), id);
    }
};

QTEST_GUILESS_MAIN(TestStartupServices)
#include "tst_startup_services.moc"
