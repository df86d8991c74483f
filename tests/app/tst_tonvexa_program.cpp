// The Tonvexa program itself, started as a user would on an X display.
// TONVEXA_TEST_NEEDS_DISPLAY
#include <QtTest>

#include <QRegularExpression>
#include <QTcpSocket>
#include <QWidget>

#include <unistd.h>

#include "private_display.h"
#include "tonvexa_program.h"
#include "version.h"

namespace {

const quint16 kDebuggingPort = 9000;

QSize minimumSizeHint(const QString &id)
{
    const QString hints = run(QStringLiteral("xprop"), {"-id", id, "WM_NORMAL_HINTS"});
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("program specified minimum size: (\\d+) by (\\d+)"))
            .match(hints);
    return m.hasMatch() ? QSize(m.captured(1).toInt(), m.captured(2).toInt()) : QSize();
}

QSize rootSize()
{
    const QString info = run(QStringLiteral("xwininfo"), {"-root"});
    const QRegularExpressionMatch w =
        QRegularExpression(QStringLiteral("Width:\\s+(\\d+)")).match(info);
    const QRegularExpressionMatch h =
        QRegularExpression(QStringLiteral("Height:\\s+(\\d+)")).match(info);
    return QSize(w.captured(1).toInt(), h.captured(1).toInt());
}

bool loopbackPortOpen(quint16 port)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    return socket.waitForConnected(1000);
}

// Addresses (hex, as the kernel lists them) listening on `port` over IPv4 and IPv6.
QStringList listeningAddresses(quint16 port)
{
    QStringList addresses;
    for (const char *table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        QFile file(QString::fromLatin1(table));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &line : file.readAll().split('\n')) {
            const QList<QByteArray> f = line.simplified().split(' ');
            if (f.size() < 4 || f.at(3) != "0A")
                continue;
            const QList<QByteArray> local = f.at(1).split(':');
            if (local.size() == 2 && local.at(1).toUInt(nullptr, 16) == port)
                addresses << QString::fromLatin1(local.at(0));
        }
    }
    return addresses;
}

// Files below `dir`, leaving out the shader cache that the graphics driver keeps for any GL
// program.
QStringList filesBelow(const QString &dir)
{
    QStringList files;
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        if (!file.contains(QLatin1String("/mesa_shader_cache/")))
            files << file;
    }
    return files;
}

} // namespace

class TestTonvexaProgram : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(QFileInfo(tonvexaPath()).isExecutable(), qPrintable(tonvexaPath()));
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xwininfo")).isEmpty(),
                 "xwininfo is needed");
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty(),
                 "xprop is needed");
        QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "runs on the X display of scripts/test");
    }

    void unknownOptionEndsTheProgram_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("--foo") << QStringList {"--foo"}
                               << QStringLiteral("Tonvexa: Unknown option 'foo'.");
        QTest::newRow("-x among known")
            << QStringList {"-s", "-x"} << QStringLiteral("Tonvexa: Unknown option 'x'.");
    }

    void unknownOptionEndsTheProgram()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        Tonvexa tonvexa;
        QVERIFY(tonvexa.start(arguments));
        QVERIFY(tonvexa.process().waitForFinished(30000));
        QCOMPARE(tonvexa.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(tonvexa.process().exitCode(), 1);
        QVERIFY2(tonvexa.standardError().contains(message), qPrintable(tonvexa.standardError()));
    }

    void versionAndAcceptedOptions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("version");
        QTest::newRow("plain") << QStringList() << QStringLiteral(TONVEXA_VERSION);
        QTest::newRow("-t") << QStringList {"-t"} << QStringLiteral("1.0.0");
        QTest::newRow("engine switches")
            << QStringList {"--ignore-gpu-blacklist", "--disable-gpu-rasterization"}
            << QStringLiteral(TONVEXA_VERSION);
    }

    void versionAndAcceptedOptions()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, version);
        Tonvexa tonvexa;
        QVERIFY(tonvexa.start(arguments));
        QTRY_VERIFY_WITH_TIMEOUT(tonvexa.standardError().contains(QLatin1String("[main] Tonvexa ")),
                                 30000);
        QVERIFY2(
            tonvexa.standardError().contains(QStringLiteral("[main] Tonvexa %1\n").arg(version)),
            qPrintable(tonvexa.standardError()));
        QTRY_VERIFY_WITH_TIMEOUT(mainWindowOf(tonvexa.process().processId()).viewable, 30000);
        QCOMPARE(tonvexa.process().state(), QProcess::Running);
    }

    // Sizes on the display are device pixels: where the desktop sets no Xft.dpi (as on the suite's
    // display) the scale is 1, whatever the screen's physical size; a desktop's Xft.dpi scales. A
    // window that would not fit the screen shrinks to fit, in the form's proportions; one larger
    // than the screen all the same (-s) keeps its title row on the screen.
    void windowIsCentredAtItsSize_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QSize>("screen"); // of an X server of the test's own; empty: the suite's
        QTest::addColumn<QByteArray>("resources"); // of that server; null: none
        QTest::addColumn<QSize>("size");
        QTest::newRow("form size") << QStringList() << QSize() << QByteArray() << QSize(1044, 680);
        QTest::newRow("-s") << QStringList {"-s"} << QSize() << QByteArray() << QSize(1280, 800);
        QTest::newRow("desktop at 192 dpi")
            << QStringList() << QSize(2400, 1600)
            << QByteArray("Xft.dpi:\t192\nXft.antialias:\t1\n") << QSize(2088, 1360);
        // 1044 x 680 at 1.5 would be 1566 x 1020: shrunk to 1022 x 666, 1533 x 999 on the screen.
        QTest::newRow("desktop at 144 dpi on a small screen")
            << QStringList() << QSize(1600, 1000) << QByteArray("Xft.dpi:\t144\n")
            << QSize(1533, 999);
        QTest::newRow("-s on a small screen")
            << QStringList {"-s"} << QSize(1280, 720) << QByteArray() << QSize(1280, 800);
    }

    void windowIsCentredAtItsSize()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QSize, screen);
        QFETCH(QByteArray, resources);
        QFETCH(QSize, size);
        const bool large = arguments.contains(QLatin1String("-s"));

        // The display of the test's own is the one the program and the X tools below meet.
        const QByteArray suiteDisplay = qgetenv("DISPLAY");
        const auto restoreDisplay = qScopeGuard([&] { qputenv("DISPLAY", suiteDisplay); });
        PrivateDisplay display;
        if (!screen.isEmpty())
            QVERIFY(display.start(screen.width(), screen.height()));
        if (!resources.isNull()) {
            QProcess xprop;
            xprop.start(QStringLiteral("xprop"),
                        {"-root", "-format", "RESOURCE_MANAGER", "8s", "-set", "RESOURCE_MANAGER",
                         QString::fromLatin1(resources)});
            QVERIFY(xprop.waitForFinished(10000) && xprop.exitCode() == 0);
        }

        Tonvexa tonvexa;
        QVERIFY(tonvexa.start(arguments));
        XWindow window;
        QTRY_VERIFY_WITH_TIMEOUT((window = mainWindowOf(tonvexa.process().processId())).viewable,
                                 30000);
        // The minimum size applies after the window is shown, then it is placed: wait until
        // settled.
        if (large)
            QTRY_VERIFY_WITH_TIMEOUT(minimumSizeHint(window.id).width() >= 1280, 10000);
        window = describe(window.id);
        QCOMPARE(window.geometry.size(), size);
        QCOMPARE(minimumSizeHint(window.id), size);

        const QSize root = rootSize();
        const QPoint centred(qMax(0, (root.width() - window.geometry.width()) / 2),
                             qMax(0, (root.height() - window.geometry.height()) / 2));
        QVERIFY2((window.geometry.topLeft() - centred).manhattanLength() <= 4,
                 qPrintable(QStringLiteral("at %1,%2, centred is %3,%4")
                                .arg(window.geometry.x())
                                .arg(window.geometry.y())
                                .arg(centred.x())
                                .arg(centred.y())));
    }

    void secondInstanceLeavesAndFirstComesToFront()
    {
        Tonvexa first;
        QVERIFY(first.start({}));
        XWindow window;
        QTRY_VERIFY_WITH_TIMEOUT((window = mainWindowOf(first.process().processId())).viewable,
                                 30000);

        // A window of ours on top of the first instance.
        QWidget cover;
        cover.setWindowTitle(QStringLiteral("cover"));
        cover.setGeometry(window.geometry);
        cover.show();
        QVERIFY(QTest::qWaitForWindowExposed(&cover));
        const QString coverId = QStringLiteral("0x%1").arg(cover.winId(), 0, 16);
        QTRY_VERIFY(isAbove(coverId, window.id));

        // The second start has a home of its own: nothing may be written there.
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        for (const char *var : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
            env.insert(QString::fromLatin1(var), home.filePath(QString::fromLatin1(var)));
        Tonvexa second;
        second.setEnvironment(env);
        QElapsedTimer elapsed;
        elapsed.start();
        QVERIFY(second.start({"-s"}));
        QVERIFY(second.process().waitForFinished(15000));
        QCOMPARE(second.process().exitStatus(), QProcess::NormalExit);
        // Its work, bringing the first one to the front, is done.
        QCOMPARE(second.process().exitCode(), 0);
        QVERIFY2(elapsed.elapsed() < 10000, "the second instance must leave at once");
        QVERIFY2(!second.standardError().contains(QLatin1String("[main]")),
                 qPrintable(second.standardError()));
        QCOMPARE(filesBelow(home.path()), QStringList());

        // The first one got the message: its window is raised above ours.
        QTRY_VERIFY_WITH_TIMEOUT(isAbove(window.id, coverId), 10000);
        QCOMPARE(first.process().state(), QProcess::Running);
    }

    void remoteDebuggingOnlyInDebugModeOnLoopback()
    {
        if (loopbackPortOpen(kDebuggingPort) || !listeningAddresses(kDebuggingPort).isEmpty())
            QSKIP("something else listens on the debugging port");

        {
            Tonvexa plain;
            QVERIFY(plain.start({}));
            QTRY_VERIFY_WITH_TIMEOUT(mainWindowOf(plain.process().processId()).viewable, 30000);
            // The engine says when its debugging server starts (the port may be another suite's).
            QVERIFY2(
                !plain.standardError().contains(QLatin1String("DevTools listening"))
                    && !plain.standardError().contains(QLatin1String("Remote debugging server")),
                qPrintable(plain.standardError()));
        }

        // A copy of the program in an application folder with a "debug" folder beside it.
        QTemporaryDir app;
        QVERIFY(app.isValid());
        QVERIFY(QDir().mkpath(app.filePath(QStringLiteral("bin/debug"))));
        const QString program = app.filePath(QStringLiteral("bin/Tonvexa"));
        QVERIFY(QFile::copy(tonvexaPath(), program));
        Tonvexa debug(program);
        QVERIFY(debug.start({}));
        const QString started = QStringLiteral("Remote debugging server started successfully");
        const QString refused = QStringLiteral("Cannot start http server for devtools");
        QTRY_VERIFY_WITH_TIMEOUT(debug.standardError().contains(started)
                                     || debug.standardError().contains(refused),
                                 30000);
        if (debug.standardError().contains(refused))
            QSKIP("another program took the debugging port meanwhile");
        QVERIFY(debug.standardError().contains(
            QStringLiteral("http://127.0.0.1:%1").arg(kDebuggingPort)));
        QVERIFY(loopbackPortOpen(kDebuggingPort));
        QCOMPARE(listeningAddresses(kDebuggingPort), QStringList {QStringLiteral("0100007F")});

        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, kDebuggingPort);
        QVERIFY(socket.waitForConnected(5000));
        socket.write("GET /json/version HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        QByteArray answer;
        QTRY_VERIFY_WITH_TIMEOUT((answer += socket.readAll()).contains("\"Browser\""), 10000);
    }
};

QTEST_MAIN(TestTonvexaProgram)
#include "tst_tonvexa_program.moc"
