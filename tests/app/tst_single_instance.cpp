// The single-instance guard across real processes: the probe helper plays primary or client, the
// test plays the other side, often with a raw socket to see the bytes on the wire.
#include <QtTest>

#include <QLocalServer>
#include <QLocalSocket>

#include <sys/stat.h>
#include <unistd.h>

#include "base/qt_local_peer.h"
#include "base/qt_locked_file.h"
#include "probe_process.h"

namespace {

// "Brivane.Tonvexa": letters cut to six, CRC-16 (ISO 3309) 0x8ff3, then the user id.
QString socketName()
{
    return QStringLiteral("qtsingleapp-Brivan-8ff3-") + QString::number(uint(::getuid()), 16);
}

QString socketPath()
{
    return QDir::tempPath() + QLatin1Char('/') + socketName();
}

QString lockPath()
{
    return socketPath() + QStringLiteral("-lockfile");
}

QByteArray messageLine(const QByteArray &utf8)
{
    return ("message " + utf8.toHex()).trimmed();
}

QByteArray sendLine(bool running, bool sent)
{
    return "running " + QByteArray::number(running) + " sent " + QByteArray::number(sent);
}

// Reads from a raw socket until `size` bytes arrived or nothing more comes within the time.
QByteArray readExactly(QLocalSocket &socket, int size, int timeoutMs = 10000)
{
    QByteArray data;
    QDeadlineTimer deadline(timeoutMs);
    while (data.size() < size && !deadline.hasExpired()) {
        if (socket.bytesAvailable() == 0
            && !socket.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime()))))
            break;
        data += socket.read(size - data.size());
    }
    return data;
}

// Starts the helper as primary; true once it says so.
bool startPrimary(ProbeProcess &primary)
{
    return primary.start({"primary"}) && primary.nextLine() == "primary";
}

bool connectRaw(QLocalSocket &socket)
{
    socket.connectToServer(socketName());
    return socket.waitForConnected(5000);
}

QByteArray framed(const QByteArray &payload, quint32 announced)
{
    QByteArray bytes;
    QDataStream ds(&bytes, QIODevice::WriteOnly);
    ds << announced;
    return bytes + payload;
}

} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        const QFileInfo leftover(socketPath());
        if (leftover.isDir())
            QDir(socketPath()).removeRecursively();
        else
            QFile::remove(socketPath());
    }

    void primaryListensForThisUserOnly()
    {
        ProbeProcess primary;
        QVERIFY(startPrimary(primary));

        QVERIFY2(QFileInfo::exists(lockPath()), qPrintable(lockPath()));
        const QFileInfo socket(socketPath());
        QVERIFY2(socket.exists(), qPrintable(socketPath()));
        QCOMPARE(socket.ownerId(), uint(::getuid()));
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
                                          | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        QCOMPARE(socket.permissions() & others, QFile::Permissions());

        // A second primary candidate finds the lock taken.
        ProbeProcess second;
        QVERIFY(second.start({"primary"}));
        QCOMPARE(second.nextLine(), QByteArray("client"));
    }

    void messagesReachThePrimary_data()
    {
        QTest::addColumn<QString>("message");
        QTest::newRow("plain") << QStringLiteral("hello");
        QTest::newRow("empty") << QString();
        QTest::newRow("non-ASCII") << QStringLiteral("Gr\u00fc\u00dfe \u2713 \u4f60\u597d");
        QString large;
        for (int i = 0; large.size() < 60000; ++i)
            large += QString::number(i) + QLatin1Char(' ');
        QTest::newRow("60 KB") << large;
    }

    void messagesReachThePrimary()
    {
        QFETCH(QString, message);
        ProbeProcess primary;
        QVERIFY(startPrimary(primary));

        ProbeProcess client;
        QVERIFY(client.start({"send", QString::fromLatin1(message.toUtf8().toHex())}));
        QCOMPARE(client.nextLine(), sendLine(true, true));
        QCOMPARE(primary.nextLine(), messageLine(message.toUtf8()));
    }

    void primaryInThisProcessReceivesFromAnother()
    {
        QtLocalPeer peer(nullptr, QStringLiteral("Brivane.Tonvexa"));
        QVERIFY(!peer.isClient());
        QVERIFY(!peer.isClient()); // stays primary
        QVERIFY(!peer.sendMessage(QStringLiteral("to myself"), 1000));

        QSignalSpy received(&peer, &QtLocalPeer::messageReceived);
        ProbeProcess client;
        QVERIFY(client.start({"send", QString::fromLatin1(QByteArray("wake up").toHex())}));
        QVERIFY(received.wait(15000));
        QCOMPARE(received.first().first().toString(), QStringLiteral("wake up"));
        QCOMPARE(client.nextLine(), sendLine(true, true));
    }

    // What a client puts on the wire and how it judges the answer.
    void clientWireFormat_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("sent");
        QTest::newRow("ack") << QByteArray("ack") << true;
        QTest::newRow("other answer") << QByteArray("nak") << false;
        QTest::newRow("short answer") << QByteArray("ac") << false;
        QTest::newRow("no answer") << QByteArray() << false;
    }

    void clientWireFormat()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, sent);

        // This process is the primary: it holds the lock and listens with a plain server.
        QtLockedFile lock(lockPath());
        QVERIFY(lock.open(QIODevice::ReadWrite));
        QVERIFY(lock.lock(QtLockedFile::WriteLock, false));
        QLocalServer server;
        QVERIFY2(server.listen(socketName()), qPrintable(server.errorString()));

        const QByteArray message = QStringLiteral("h\u00e9").toUtf8();
        ProbeProcess client;
        QVERIFY(client.start({"send", QString::fromLatin1(message.toHex()), "1500"}));
        QVERIFY(server.waitForNewConnection(15000));
        QLocalSocket *socket = server.nextPendingConnection();
        QVERIFY(socket);
        QCOMPARE(readExactly(*socket, 7), QByteArray::fromHex("00000003") + message);

        if (!reply.isEmpty()) {
            socket->write(reply);
            QVERIFY(socket->waitForBytesWritten(5000));
        }
        QCOMPARE(client.nextLine(), sendLine(true, sent));
        delete socket;
    }

    void clientGivesUpWhenNobodyListens()
    {
        QtLockedFile lock(lockPath());
        QVERIFY(lock.open(QIODevice::ReadWrite));
        QVERIFY(lock.lock(QtLockedFile::WriteLock, false));

        ProbeProcess client;
        QVERIFY(client.start({"send", QString::fromLatin1(QByteArray("anyone?").toHex()), "1000"}));
        QCOMPARE(client.nextLine(), sendLine(true, false));
    }

    // A raw client talking to the primary.
    void primaryReadsTheWireFormat_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("delivered");
        QTest::newRow("length and text") << framed("hello", 5) << QByteArray("hello");
        QTest::newRow("zero length") << framed("", 0) << QByteArray();
    }

    void primaryReadsTheWireFormat()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, delivered);

        ProbeProcess primary;
        QVERIFY(startPrimary(primary));

        QLocalSocket socket;
        QVERIFY(connectRaw(socket));
        socket.write(bytes);
        QVERIFY(socket.waitForBytesWritten(5000));

        QCOMPARE(readExactly(socket, 3), QByteArray("ack"));
        QCOMPARE(primary.nextLine(), messageLine(delivered));
    }

    // A process of the user that connects and stays silent holds up neither the primary's event
    // loop nor a second start, which is served while the silent connection is open.
    void silentPeerHoldsNothingUp()
    {
        QtLocalPeer peer(nullptr, QStringLiteral("Brivane.Tonvexa"));
        QVERIFY(!peer.isClient());
        QSignalSpy received(&peer, &QtLocalPeer::messageReceived);

        QElapsedTimer clock;
        qint64 worstLateness = 0;
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        connect(&tick, &QTimer::timeout,
                [&] { worstLateness = qMax(worstLateness, clock.restart() - 10); });
        clock.start();
        tick.start(10);

        // Every wait below spins this event loop instead of blocking it. The silent peer gives up
        // after 10 s.
        ProbeProcess silent;
        QVERIFY(silent.start({"hold", socketPath(), "10"}));
        QTRY_VERIFY_WITH_TIMEOUT(silent.process().canReadLine(), 15000);
        QCOMPARE(silent.process().readLine().trimmed(), QByteArray("connected 1"));
        // The client gives up after about a second.
        ProbeProcess client;
        QVERIFY(client.start({"send", QString::fromLatin1(QByteArray("raise").toHex()), "1000"}));
        QTRY_VERIFY_WITH_TIMEOUT(received.count() == 1 && client.process().canReadLine(), 15000);
        tick.stop();
        QCOMPARE(received.first().first().toString(), QStringLiteral("raise"));
        QCOMPARE(client.process().readLine().trimmed(), sendLine(true, true));
        // A primary that blocked on the silent peer would stand for its 3 s deadline; the bound
        // leaves room for a loaded machine.
        QVERIFY2(worstLateness < 1000,
                 qPrintable(QString("a 10 ms timer was %1 ms late").arg(worstLateness)));

        // The silent connection is dropped in the end.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^QtLocalPeer: message not complete within"));
        QTRY_VERIFY_WITH_TIMEOUT(silent.process().canReadLine(), 15000);
        QCOMPARE(silent.process().readLine().trimmed(), QByteArray("disconnected"));
    }

    // A message that stops short is not delivered: the primary says why, drops the connection
    // without an answer (after a few seconds when the peer stays) and goes on serving.
    void unfinishedMessages_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("peerLeaves");
        QTest::addColumn<QByteArray>("logged");
        QTest::newRow("peer leaves early")
            << QByteArray("\0\0", 2) << true << QByteArray("QtLocalPeer: Peer disconnected");
        QTest::newRow("bytes stop arriving")
            << framed("abcd", 10) << false
            << QByteArray("QtLocalPeer: message not complete within 3000 ms");
    }

    void unfinishedMessages()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, peerLeaves);
        QFETCH(QByteArray, logged);
        ProbeProcess primary;
        QVERIFY(startPrimary(primary));
        {
            QLocalSocket socket;
            QVERIFY(connectRaw(socket));
            socket.write(bytes);
            QVERIFY(socket.waitForBytesWritten(5000));
            if (peerLeaves) {
                socket.disconnectFromServer();
            } else {
                QVERIFY(socket.waitForDisconnected(15000));
                QCOMPARE(socket.readAll(), QByteArray());
            }
        }
        QTRY_VERIFY_WITH_TIMEOUT(primary.standardError().contains(logged), 15000);

        ProbeProcess client;
        QVERIFY(client.start({"send", QString::fromLatin1(QByteArray("still there").toHex())}));
        QCOMPARE(client.nextLine(), sendLine(true, true));
        QCOMPARE(primary.nextLine(), messageLine("still there"));
    }

    // Root can play a second user: a process of that user has its own guard and cannot reach ours.
    void anotherUserHasItsOwnGuard()
    {
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (::geteuid() != 0 || setpriv.isEmpty())
            QSKIP("needs root and setpriv to run a process as another user");

        // A temporary folder both users can reach, as /tmp is.
        QTemporaryDir shared(QStringLiteral("/tmp/tonvexa-shared-XXXXXX"));
        QVERIFY(shared.isValid());
        QVERIFY(::chmod(QFile::encodeName(shared.path()).constData(), 01777) == 0);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TMPDIR"), shared.path());

        ProbeProcess primary;
        primary.process().setProcessEnvironment(env);
        QVERIFY(startPrimary(primary));
        const QString ourSocket = shared.path() + QLatin1Char('/') + socketName();
        QVERIFY(QFileInfo::exists(ourSocket));

        // The build folder may lie where the other user cannot go: run copies from the shared
        // folder.
        const QString probe = shared.filePath(QStringLiteral("probe"));
        QVERIFY(QFile::copy(ProbeProcess::probePath(), probe));
        const QDir libDir(qEnvironmentVariable("TONVEXA_BUILD_DIR") + QStringLiteral("/lib"));
        QVERIFY(QDir(shared.path()).mkdir(QStringLiteral("lib")));
        for (const QFileInfo &lib : libDir.entryInfoList({QStringLiteral("*.so*")}, QDir::Files))
            QVERIFY(QFile::copy(lib.absoluteFilePath(),
                                shared.filePath(QStringLiteral("lib/") + lib.fileName())));
        for (const QString &path :
             QDir(shared.path()).entryList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot))
            ::chmod(QFile::encodeName(shared.filePath(path)).constData(), 0755);
        for (const QString &lib :
             QDir(shared.filePath(QStringLiteral("lib"))).entryList(QDir::Files))
            ::chmod(QFile::encodeName(shared.filePath(QStringLiteral("lib/") + lib)).constData(),
                    0755);

        const QStringList asNobody = {"--reuid=65534",
                                      "--regid=65534",
                                      "--clear-groups",
                                      "env",
                                      "HOME=" + shared.path(),
                                      "TMPDIR=" + shared.path(),
                                      "LD_LIBRARY_PATH=" + shared.filePath(QStringLiteral("lib")),
                                      probe};
        ProbeProcess other(setpriv);
        QVERIFY(other.start(
            asNobody
            + QStringList {"send", QString::fromLatin1(QByteArray("hi").toHex()), "1000"}));
        QCOMPARE(other.nextLine(), sendLine(false, false)); // it became the primary of its own user
        QVERIFY(QFileInfo::exists(shared.path()
                                  + QStringLiteral("/qtsingleapp-Brivan-8ff3-fffe-lockfile")));

        ProbeProcess intruder(setpriv);
        QVERIFY(intruder.start(asNobody + QStringList {"connect", ourSocket}));
        QCOMPARE(intruder.nextLine(), QByteArray("connected 0"));
        ProbeProcess owner;
        QVERIFY(owner.start({"connect", ourSocket}));
        QCOMPARE(owner.nextLine(), QByteArray("connected 1"));
    }

    void unusableLockFileDoesNotBlockTheStart()
    {
        QFile::remove(lockPath());
        QVERIFY(QDir().mkpath(lockPath())); // a folder where the lock file belongs
        ProbeProcess client;
        QVERIFY(client.start({"send", QString::fromLatin1(QByteArray("hello").toHex()), "1000"}));
        QCOMPARE(client.nextLine(), sendLine(false, false));
        QVERIFY(client.finish());
        QVERIFY2(client.standardError().contains("QtLocalPeer: cannot open the lock file"),
                 client.standardError().constData());
        QVERIFY(QDir().rmdir(lockPath()));
    }

    void staleSocketOfCrashedPrimary()
    {
        {
            ProbeProcess crashed;
            QVERIFY(startPrimary(crashed));
            crashed.process().kill();
            QVERIFY(crashed.process().waitForFinished(5000));
        }
        QVERIFY(QFileInfo::exists(socketPath()));

        ProbeProcess primary;
        QVERIFY(startPrimary(primary));
        ProbeProcess client;
        QVERIFY(client.start({"send", QString::fromLatin1(QByteArray("after crash").toHex())}));
        QCOMPARE(client.nextLine(), sendLine(true, true));
        QCOMPARE(primary.nextLine(), messageLine("after crash"));
        QVERIFY(!primary.standardError().contains("listen on local socket failed"));
    }

    void primaryThatCannotListenStaysPrimary()
    {
        // A folder where the socket belongs cannot be replaced or removed.
        QVERIFY(QDir().mkpath(socketPath() + QStringLiteral("/occupied")));

        ProbeProcess primary;
        QVERIFY(startPrimary(primary));
        QTRY_VERIFY_WITH_TIMEOUT(primary.standardError().contains(
                                     "QtSingleCoreApplication: listen on local socket failed, "),
                                 10000);

        ProbeProcess client;
        QVERIFY(client.start({"send", QString::fromLatin1(QByteArray("lost").toHex()), "1000"}));
        QCOMPARE(client.nextLine(), sendLine(true, false));
    }
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
