#include <QtTest>

#include <QJsonDocument>
#include <QLocalSocket>

#include <functional>

#include "app/ipc_server.h"
#include "common/external_program.h"
#include "version.h"

namespace {
QString companion_dir()
{
    return qEnvironmentVariable("TONVEXA_BUILD_DIR") + "/tests/companion";
}

QStringList read_record(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
}

QString received_text(const QStringList &record)
{
    QByteArray all;
    for (const QString &line : record)
        if (line.startsWith("received:"))
            all += QByteArray::fromBase64(line.mid(9).toLatin1());
    return QString::fromUtf8(all);
}

// The debug lines of the process, kept while it is alive.
struct DebugLines
{
    static QStringList &lines()
    {
        static QStringList all;
        return all;
    }
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        lines() << text;
        // Megabytes of a sent text are of no use in the test's output.
        previous(type, context, text.size() > 300 ? text.left(300) + "..." : text);
    }
    static QtMessageHandler previous;
};
QtMessageHandler DebugLines::previous = nullptr;

// The server's log of each read it made.
QStringList reads()
{
    QStringList found;
    for (const QString &line : DebugLines::lines())
        if (line.startsWith("[qx][corlith ipc received data]:"))
            found << line;
    return found;
}

bool some_read(const std::function<bool(const QString &)> &test)
{
    const QStringList all = reads();
    return std::any_of(all.begin(), all.end(), test);
}
} // namespace

class TestIPCServer : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_recordPath;

    // False when the companion did not start.
    bool startCompanion(IPCServer &server, const QString &mode)
    {
        m_recordPath = m_dir.filePath(mode + ".txt");
        qputenv("TONVEXA_COMPANION_RECORD", m_recordPath.toUtf8());
        qputenv("TONVEXA_COMPANION_MODE", mode.toUtf8());
        set_external_program_dir(companion_dir());
        server.startServer("Corlith");
        server.startSubProcess();
        return server.companionPid() > 0;
    }

private slots:
    void initTestCase() { DebugLines::previous = qInstallMessageHandler(&DebugLines::handler); }
    void cleanupTestCase() { qInstallMessageHandler(DebugLines::previous); }
    void cleanup() { set_external_program_dir(QString()); }

    void conversationWithTheCompanion()
    {
        IPCServer server;
        QSignalSpy received(&server, &IPCServer::sReceived);
        QVERIFY(startCompanion(server, "basic"));
        const QJsonObject step {{"type", "step"}};

        // The companion writes on once the server has read what it wrote: the writes arrive as
        // they were made.
        QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, 10000);
        server.sendData(step);
        QTRY_COMPARE_WITH_TIMEOUT(received.count(), 3, 10000);
        QVERIFY(some_read(
            [](const QString &l) { return l.contains("show") && l.contains("video_converter"); }));
        server.sendData(step);
        QTRY_VERIFY_WITH_TIMEOUT(
            some_read([](const QString &l) { return l.contains("video_trimmer"); }), 10000);
        QVERIFY2(some_read([](const QString &l) {
                     return l.contains("video_trimmer") && !l.contains("ePath");
                 }),
                 "the first half of the split object came alone");
        QCOMPARE(received.count(), 3);
        server.sendData(step);
        QTRY_COMPARE_WITH_TIMEOUT(received.count(), 4, 10000);
        QStringList types;
        for (const QList<QVariant> &args : received)
            types << QJsonDocument::fromJson(args.at(0).toString().toUtf8())["type"].toString();
        QCOMPARE(types, QStringList({"connect_suc", "show", "video_converter", "video_trimmer"}));
        QCOMPARE(QJsonDocument::fromJson(received.at(2).at(0).toString().toUtf8())["filePath"]
                     .toString(),
                 QString("/a/b {x}.mp4"));
        QCOMPARE(QJsonDocument::fromJson(received.at(3).at(0).toString().toUtf8())["filePath"]
                     .toString(),
                 QString("/c/d \"}\".mkv"));

        server.sendData(QJsonObject {{"type", "lan"}, {"value", ""}});
        server.sendData(QJsonObject {{"type", "close"}});
        QTRY_VERIFY_WITH_TIMEOUT(received_text(read_record(m_recordPath)).contains("close"), 10000);

        const QStringList record = read_record(m_recordPath);
        QStringList args;
        for (const QString &line : record)
            if (line.startsWith("arg:"))
                args << line.mid(4);
        QCOMPARE(args, QStringList({"-m", "-product=Corlith", "-version=" TONVEXA_VERSION,
                                    "-lan=en", "-isLogin=0"}));
        QCOMPARE(received_text(record),
                 QString("{\n    \"type\": \"lan\",\n    \"value\": \"\"\n}\n"
                         "{\n    \"type\": \"close\"\n}\n"));
    }

    void olderConnectionClosingKeepsTheLiveOne()
    {
        IPCServer server;
        QSignalSpy received(&server, &IPCServer::sReceived);
        QVERIFY(startCompanion(server, "two"));
        QTRY_COMPARE_WITH_TIMEOUT(received.count(), 2, 10000);
        // To the later connection, which the companion closes the first one after.
        server.sendData(QJsonObject {{"type", "step"}});
        QTRY_VERIFY_WITH_TIMEOUT(read_record(m_recordPath).contains("first closed"), 10000);
        server.sendData(QJsonObject {{"type", "active"}, {"isLogin", false}});
        server.sendData(QJsonObject {{"type", "close"}});
        QTRY_VERIFY_WITH_TIMEOUT(received_text(read_record(m_recordPath)).contains("\"active\""),
                                 10000);
    }

    // A peer that writes more than 1 MiB without ending its object is cut off.
    void oversizedMessageCutsThePeerOff()
    {
        IPCServer server;
        QSignalSpy received(&server, &IPCServer::sReceived);
        QTest::ignoreMessage(
            QtDebugMsg, "[qx][corlith cut off a peer with more than 1 MiB of unfinished message]");
        QVERIFY(startCompanion(server, "flood"));
        QTRY_VERIFY_WITH_TIMEOUT(read_record(m_recordPath).contains("cut off"), 20000);
        QCOMPARE(received.count(), 0);
        server.sendData("nobody listens any more");
    }

    // A companion that does not read holds a send up for about a second, not for half a minute.
    void sendToAPeerThatDoesNotRead()
    {
        IPCServer server;
        QSignalSpy received(&server, &IPCServer::sReceived);
        QVERIFY(startCompanion(server, "deaf"));
        QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, 10000);

        QElapsedTimer clock;
        clock.start();
        server.sendData(QString(1 << 20, QChar('x')));     // more than the socket takes
        server.sendData(QJsonObject {{"type", "active"}}); // waits for room that does not come
        QVERIFY2(clock.elapsed() < 5000,
                 qPrintable(QString("sending took %1 ms").arg(clock.elapsed())));
        QVERIFY(std::any_of(
            DebugLines::lines().begin(), DebugLines::lines().end(), [](const QString &l) {
                return l.startsWith("[qx][corlith send still queued after 1000 ms]:");
            }));
    }

    // The companion goes away while a send waits for it to take the text: the send ends, the
    // connection is forgotten and later sends do nothing.
    void companionClosingDuringASend()
    {
        IPCServer server;
        QSignalSpy received(&server, &IPCServer::sReceived);
        QVERIFY(startCompanion(server, "hangup"));
        QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, 10000);

        const auto gone = [] {
            return DebugLines::lines().contains("[qx][corlith companion went away during a send]");
        };
        // More than the socket takes at once, so each send waits; the companion hangs up on the
        // first bytes. No event loop runs in between: should the first wait end before the
        // companion has gone, the next one sees it go.
        for (int i = 0; i < 5 && !gone(); ++i)
            server.sendData(QString(1 << 20, QChar('x')));
        QVERIFY(gone());
        QVERIFY(read_record(m_recordPath).contains("hanging up"));
        const int lines = DebugLines::lines().size();
        server.sendData(QJsonObject {{"type", "close"}});
        QCOMPARE(DebugLines::lines().size(), lines);
    }

    void strangersAreRefused()
    {
        IPCServer server;
        QSignalSpy received(&server, &IPCServer::sReceived);
        server.startServer("Corlith");

        // The socket is the user's only.
        const QFileInfo socketFile(IPCServer::serverPath("Corlith"));
        QVERIFY(socketFile.exists());
        QVERIFY(!(socketFile.permissions()
                  & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup)));

        // This test process is not the companion the server started.
        QLocalSocket stranger;
        stranger.connectToServer(IPCServer::serverPath("Corlith"));
        QVERIFY(stranger.waitForConnected(3000));
        stranger.write("{\"type\":\"video_converter\",\"filePath\":\"/etc/passwd\"}");
        stranger.flush();
        QTRY_VERIFY_WITH_TIMEOUT(stranger.state() == QLocalSocket::UnconnectedState, 5000);
        QCOMPARE(received.count(), 0);
        server.sendData("nobody listens"); // no client: nothing happens
    }

    void missingCompanionIsLogged()
    {
        QTemporaryDir empty;
        set_external_program_dir(empty.path());
        IPCServer server;
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^\\[qx\\]:args:"));
        QTest::ignoreMessage(QtDebugMsg, "[qx][corlith open subprocess failed !]");
        server.startSubProcess();
        QCOMPARE(server.companionPid(), qint64(0));
    }

    void framing_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QList<QByteArray>>("objects");
        QTest::addColumn<QByteArray>("rest");
        QTest::newRow("one") << QByteArray("{\"a\":1}") << QList<QByteArray> {"{\"a\":1}"}
                             << QByteArray();
        QTest::newRow("two joined")
            << QByteArray("{\"a\":1}{\"b\":{\"c\":2}}")
            << QList<QByteArray> {"{\"a\":1}", "{\"b\":{\"c\":2}}"} << QByteArray();
        QTest::newRow("half") << QByteArray("{\"a\":\"x") << QList<QByteArray> {}
                              << QByteArray("{\"a\":\"x");
        QTest::newRow("braces in strings")
            << QByteArray("{\"a\":\"}{\\\"}\"} {") << QList<QByteArray> {"{\"a\":\"}{\\\"}\"}"}
            << QByteArray("{");
        QTest::newRow("indented with line ends")
            << QByteArray("{\n    \"type\": \"show\"\n}\n")
            << QList<QByteArray> {"{\n    \"type\": \"show\"\n}"} << QByteArray();
        QTest::newRow("stray text")
            << QByteArray("garbage]{\"a\":1}") << QList<QByteArray> {"{\"a\":1}"} << QByteArray();
    }

    void framing()
    {
        QFETCH(QByteArray, input);
        QFETCH(QList<QByteArray>, objects);
        QFETCH(QByteArray, rest);
        QByteArray buffer = input;
        QCOMPARE(take_json_objects(buffer), objects);
        QCOMPARE(buffer, rest);
    }

    void messageFilePath()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("clip one#.mp4");
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QCOMPARE(IPCServer::messageFilePath({{"filePath", file}}), file);
        QCOMPARE(IPCServer::messageFilePath({{"filePath", "clip.mp4"}}), QString());
        QCOMPARE(IPCServer::messageFilePath({{"filePath", dir.path()}}), QString());
        QCOMPARE(IPCServer::messageFilePath({{"filePath", dir.filePath("missing.mp4")}}),
                 QString());
        QCOMPARE(IPCServer::messageFilePath({{"filePath", 7}}), QString());
        QCOMPARE(IPCServer::messageFilePath({}), QString());
    }
};

QTEST_MAIN(TestIPCServer)
#include "tst_ipc_server.moc"
