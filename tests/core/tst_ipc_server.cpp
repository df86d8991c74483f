#include <QtTest>

#include <QJsonDocument>
#include <QLocalSocket>

#include "common/external_program.h"
#include "ipc_server.h"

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
}

class TestIPCServer : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_recordPath;

    void startCompanion(IPCServer &server, const QString &mode)
    {
        m_recordPath = m_dir.filePath(mode + ".txt");
        qputenv("TONVEXA_COMPANION_RECORD", m_recordPath.toUtf8());
        qputenv("TONVEXA_COMPANION_MODE", mode.toUtf8());
        set_external_program_dir(companion_dir());
        server.startServer("Corlith");
        server.startSubProcess();
        QVERIFY(server.companionPid() > 0);
    }

private slots:
    void cleanup() { set_external_program_dir(QString()); }

    void conversationWithTheCompanion()
    {
        IPCServer server;
        QSignalSpy received(&server, &IPCServer::sReceived);
        startCompanion(server, "basic");

        QTRY_COMPARE_WITH_TIMEOUT(received.count(), 4, 10000);
        QStringList types;
        for (const QList<QVariant> &args : received)
            types << QJsonDocument::fromJson(args.at(0).toString().toUtf8())["type"].toString();
        QCOMPARE(types, QStringList({"connect_suc", "show", "video_converter", "video_trimmer"}));
        QCOMPARE(QJsonDocument::fromJson(received.at(2).at(0).toString().toUtf8())["filePath"].toString(),
                 QString("/a/b {x}.mp4"));
        QCOMPARE(QJsonDocument::fromJson(received.at(3).at(0).toString().toUtf8())["filePath"].toString(),
                 QString("/c/d \"}\".mkv"));

        server.sendData(QJsonObject{{"type", "lan"}, {"value", ""}});
        server.sendData(QJsonObject{{"type", "close"}});
        QTRY_VERIFY_WITH_TIMEOUT(received_text(read_record(m_recordPath)).contains("close"), 10000);

        const QStringList record = read_record(m_recordPath);
        QStringList args;
        for (const QString &line : record)
            if (line.startsWith("arg:"))
                args << line.mid(4);
        QCOMPARE(args, QStringList({"-m", "-product=Corlith", "-version=3.0.0", "-lan=en", "-isLogin=0"}));
        QCOMPARE(received_text(record), QString("{\n    \"type\": \"lan\",\n    \"value\": \"\"\n}\n"
                                                "{\n    \"type\": \"close\"\n}\n"));
    }

    void olderConnectionClosingKeepsTheLiveOne()
    {
        IPCServer server;
        QSignalSpy received(&server, &IPCServer::sReceived);
        startCompanion(server, "two");
        QTRY_COMPARE_WITH_TIMEOUT(received.count(), 2, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(read_record(m_recordPath).contains("first closed"), 10000);
        server.sendData(QJsonObject{{"type", "active"}, {"isLogin", false}});
        server.sendData(QJsonObject{{"type", "close"}});
        QTRY_VERIFY_WITH_TIMEOUT(received_text(read_record(m_recordPath)).contains("\"active\""), 10000);
    }

    void strangersAreRefused()
    {
        IPCServer server;
        QSignalSpy received(&server, &IPCServer::sReceived);
        server.startServer("Corlith");

        // The socket is the user's only.
        const QFileInfo socketFile(IPCServer::serverPath("Corlith"));
        QVERIFY(socketFile.exists());
        QVERIFY(!(socketFile.permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup)));

        // This test process is not the companion the server started.
        QLocalSocket stranger;
        stranger.connectToServer(IPCServer::serverPath("Corlith"));
        QVERIFY(stranger.waitForConnected(3000));
        stranger.write("{\"type\":\"video_converter\",\"filePath\":\"/etc/passwd\"}");
        stranger.flush();
        QTRY_VERIFY_WITH_TIMEOUT(stranger.state() == QLocalSocket::UnconnectedState, 5000);
        QCOMPARE(received.count(), 0);
        server.sendData("nobody listens");  // no client: nothing happens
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
        QTest::newRow("one") << QByteArray("{\"a\":1}") << QList<QByteArray>{"{\"a\":1}"} << QByteArray();
        QTest::newRow("two joined") << QByteArray("{\"a\":1}{\"b\":{\"c\":2}}")
                                    << QList<QByteArray>{"{\"a\":1}", "{\"b\":{\"c\":2}}"} << QByteArray();
        QTest::newRow("half") << QByteArray("{\"a\":\"x") << QList<QByteArray>{} << QByteArray("{\"a\":\"x");
        QTest::newRow("braces in strings") << QByteArray("{\"a\":\"}{\\\"}\"} {")
                                           << QList<QByteArray>{"{\"a\":\"}{\\\"}\"}"} << QByteArray("{");
        QTest::newRow("indented with line ends") << QByteArray("{\n    \"type\": \"show\"\n}\n")
                                                 << QList<QByteArray>{"{\n    \"type\": \"show\"\n}"} << QByteArray();
        QTest::newRow("stray text") << QByteArray("garbage]{\"a\":1}") << QList<QByteArray>{"{\"a\":1}"} << QByteArray();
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
        QCOMPARE(IPCServer::messageFilePath({{"filePath", dir.filePath("missing.mp4")}}), QString());
        QCOMPARE(IPCServer::messageFilePath({{"filePath", 7}}), QString());
        QCOMPARE(IPCServer::messageFilePath({}), QString());
    }
};

QTEST_MAIN(TestIPCServer)
#include "tst_ipc_server.moc"
