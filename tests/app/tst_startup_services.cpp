// The Tonvexa program started twice as a user would, with the analytics endpoint on a local server.
// TONVEXA_TEST_NEEDS_DISPLAY
#include <QtTest>

#include <QJsonDocument>

#include "base/config.h"
#include "test_http_server.h"
#include "version.h"

namespace {
QString event_name(const TestHttpServer::Request &request)
{
    return QJsonDocument::fromJson(request.body)["events"][0]["name"].toString();
}

QString client_id(const TestHttpServer::Request &request)
{
    return QJsonDocument::fromJson(request.body)["client_id"].toString();
}

// Names of every event the posts carry, in the order they arrived.
QStringList event_names(const QList<TestHttpServer::Request> &requests)
{
    QStringList names;
    for (const TestHttpServer::Request &request : requests)
        for (const QJsonValue &event : QJsonDocument::fromJson(request.body)["events"].toArray())
            names << event["name"].toString();
    return names;
}
} // namespace

class TestStartupServices : public QObject
{
    Q_OBJECT

    TestHttpServer m_server;

    // Starts the program, waits until it has posted the event `last`, then ends it. The window
    // may post events of its own as well (its first page is opened at start).
    QList<TestHttpServer::Request> runProgram(const QString &last)
    {
        m_server.clearRequests();
        QProcess program;
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(qEnvironmentVariable("TONVEXA_BUILD_DIR") + "/bin/Tonvexa", QStringList());
        if (!program.waitForStarted(10000))
            return {};
        if (!QTest::qWaitFor(
                [&] { return event_names(m_server.requestsFor("/mp/collect")).contains(last); },
                30000))
            qWarning("%s was not posted", qPrintable(last));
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

        const QList<TestHttpServer::Request> first = runProgram("G_total_user");
        QVERIFY(!first.isEmpty());
        const QStringList firstNames = event_names(first);
        QCOMPARE(firstNames.count("G_new_user"), 1);
        QCOMPARE(firstNames.count("G_total_user"), 1);
        QVERIFY(firstNames.indexOf("G_new_user") < firstNames.indexOf("G_total_user"));
        QCOMPARE(event_name(first.at(0)), QString("G_new_user"));
        const QString id = client_id(first.at(0));
        QVERIFY(QRegularExpression("^\\{[0-9a-f-]{36}\\}$").match(id).hasMatch());
        QCOMPARE(first.at(0).queryItem("measurement_id"), QString("G-QW7MPX3KD9"));
        QCOMPARE(first.at(0).header("User-Agent"), QByteArray("Tonvexa/" TONVEXA_VERSION));

        QCOMPARE(Config::instance()->getGaClientID(), id);
        QVERIFY(
            QDateTime::fromString(Config::instance()->getFirstInstallTime(), "yyyy-MM-dd hh:mm:ss")
                .isValid());

        const QList<TestHttpServer::Request> second = runProgram("G_total_user");
        const QStringList secondNames = event_names(second);
        QCOMPARE(secondNames.count("G_total_user"), 1);
        QVERIFY(!secondNames.contains("G_new_user"));
        for (const TestHttpServer::Request &request : second)
            QCOMPARE(client_id(request), id);
    }
};

QTEST_GUILESS_MAIN(TestStartupServices)
#include "tst_startup_services.moc"
