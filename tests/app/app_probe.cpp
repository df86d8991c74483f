// Helper process for the start-up tests. Each mode plays one side of the single-instance guard or
// of the debug-mode key filter, reporting on stdout one line per fact:
//   primary                      become the primary, print "primary" or "client", then
//                                "message <hex>" per received message, until stdin closes
//   send <hex> [timeout]         print "running <0|1> sent <0|1>"
//   lock <file> <read|write>     print "locked <0|1>", hold the lock until stdin closes
//   connect <socket name>        print "connected <0|1>" for a plain connection attempt
//   hold <socket name> <seconds> connect, print "connected <0|1>", send nothing; print
//                                "disconnected" when the other side closes, or "gave up" and quit
//                                after the seconds
//   keys                         as the application object: print "debug <0|1>", then
//                                "press <key> <modifiers>" for every key press a widget receives
// Texts travel hex-encoded UTF-8, so no locale can change them.
#include <QKeyEvent>
#include <QLocalSocket>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <unistd.h>

#include "app/global_application.h"
#include "app/qt_single_application.h"
#include "base/qt_locked_file.h"

namespace {

void say(const QByteArray &line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Quits the application when the test closes our stdin.
void quitOnStdinClosed(QCoreApplication *app)
{
    auto *notifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, app);
    QObject::connect(notifier, &QSocketNotifier::activated, app, [app, notifier] {
        char buffer[256];
        if (::read(STDIN_FILENO, buffer, sizeof(buffer)) <= 0) {
            notifier->setEnabled(false);
            app->quit();
        }
    });
}

class KeyRecorder : public QWidget
{
protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        switch (event->key()) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_Meta:
            return; // the presses of the modifiers themselves
        default:
            break;
        }
        say("press " + QByteArray::number(event->key()) + ' '
            + QByteArray::number(int(event->modifiers())));
    }
};

int runPrimary(int argc, char **argv)
{
    QtSingleApplication app(argc, argv);
    if (app.isRunning()) {
        say("client");
        return 3;
    }
    QObject::connect(&app, &QtSingleApplication::messageReceived,
                     [](const QString &message) { say("message " + message.toUtf8().toHex()); });
    quitOnStdinClosed(&app);
    say("primary");
    return app.exec();
}

int runSend(int argc, char **argv)
{
    const QString message = QString::fromUtf8(QByteArray::fromHex(argv[2]));
    const int timeout = argc > 3 ? QByteArray(argv[3]).toInt() : 5000;
    QtSingleApplication app(argc, argv);
    const bool running = app.isRunning();
    const bool sent = app.sendMessage(message, timeout);
    say("running " + QByteArray::number(running) + " sent " + QByteArray::number(sent));
    return 0;
}

int runLock(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QtLockedFile file(QString::fromLocal8Bit(argv[2]));
    const bool opened = file.open(QIODevice::ReadWrite);
    const auto mode =
        qstrcmp(argv[3], "read") == 0 ? QtLockedFile::ReadLock : QtLockedFile::WriteLock;
    say("locked " + QByteArray::number(opened && file.lock(mode, false)));
    quitOnStdinClosed(&app);
    return app.exec();
}

int runConnect(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLocalSocket socket;
    socket.connectToServer(QString::fromLocal8Bit(argv[2]));
    say("connected " + QByteArray::number(socket.waitForConnected(3000)));
    return 0;
}

int runHold(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLocalSocket socket;
    socket.connectToServer(QString::fromLocal8Bit(argv[2]));
    const bool connected = socket.waitForConnected(3000);
    say("connected " + QByteArray::number(connected));
    if (!connected)
        return 1;
    QObject::connect(&socket, &QLocalSocket::disconnected, &app, [&app] {
        say("disconnected");
        app.quit();
    });
    QTimer::singleShot(QByteArray(argv[3]).toInt() * 1000, &app, [&app] {
        say("gave up");
        app.quit();
    });
    return app.exec();
}

int runKeys(int argc, char **argv)
{
    GlobalApplication app(argc, argv);
    say("debug " + QByteArray::number(GlobalApplication::isDebugMode()));
    KeyRecorder widget;
    widget.setFocusPolicy(Qt::StrongFocus);
    widget.show();
    widget.setFocus();
    if (!QTest::qWaitForWindowExposed(&widget))
        return 4;
    const QList<QPair<Qt::Key, Qt::KeyboardModifiers>> keys = {
        {Qt::Key_F9, Qt::NoModifier},
        {Qt::Key_F10, Qt::NoModifier},
        {Qt::Key_F9, Qt::ShiftModifier},
        {Qt::Key_1, Qt::ControlModifier},
        {Qt::Key_1, Qt::ControlModifier | Qt::ShiftModifier},
        {Qt::Key_1, Qt::NoModifier},
        {Qt::Key_2, Qt::ControlModifier},
        {Qt::Key_F8, Qt::NoModifier},
        {Qt::Key_A, Qt::NoModifier},
    };
    // Through the window, as the platform delivers keys.
    for (const auto &key : keys)
        QTest::keyClick(widget.windowHandle(), key.first, key.second);
    say("done");
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (mode == "primary")
        return runPrimary(argc, argv);
    if (mode == "send" && argc > 2)
        return runSend(argc, argv);
    if (mode == "lock" && argc > 3)
        return runLock(argc, argv);
    if (mode == "connect" && argc > 2)
        return runConnect(argc, argv);
    if (mode == "hold" && argc > 3)
        return runHold(argc, argv);
    if (mode == "keys")
        return runKeys(argc, argv);
    std::fprintf(stderr,
                 "usage: %s primary | send <hex> [timeout] | lock <file> <read|write> | connect "
                 "<name> | hold <name> <seconds> | keys\n",
                 argv[0]);
    return 2;
}
