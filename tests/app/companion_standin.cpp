// Stand-in for the download companion: records its arguments, connects to the server socket and
// plays a scripted conversation. TONVEXA_COMPANION_RECORD names the file it appends to,
// TONVEXA_COMPANION_MODE picks the script. Where a script must be sure that the server has read
// what it wrote before it writes on, it waits for a {"type":"step"} message from the server.
// Mode "listen" only announces itself and records what it receives. Mode "relay" says nothing of
// itself: it records what it receives, and for an object {"type":"relay","text":...,"after":ms}
// writes the text back, after the milliseconds if given; so a test speaks for the companion
// through the real socket. Mode "hangup" announces itself and goes away as soon as something
// arrives, unread, while the server may still be sending.
#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QThread>

#include <csignal>
#include <poll.h>

#include "app/ipc_server.h"

namespace {
QFile g_record;

void record(const QByteArray &line)
{
    g_record.write(line + "\n");
    g_record.flush();
}

bool connect_socket(QLocalSocket &socket)
{
    for (int i = 0; i < 50; ++i) {
        socket.connectToServer(IPCServer::serverPath("Corlith"));
        if (socket.waitForConnected(1000))
            return true;
        QThread::msleep(100);
    }
    return false;
}

void write_now(QLocalSocket &socket, const QByteArray &bytes)
{
    socket.write(bytes);
    socket.waitForBytesWritten(5000);
    socket.flush();
}

// Reads until the server sends a step (which is not recorded); false when it goes away first.
bool wait_for_step(QLocalSocket &socket)
{
    QByteArray all;
    while (!all.contains("\"step\"")) {
        if (socket.state() != QLocalSocket::ConnectedState || !socket.waitForReadyRead(10000))
            return false;
        all += socket.readAll();
    }
    return true;
}

// Records each chunk received until a "close" message arrives or the server goes away.
void receive_until_close(QLocalSocket &socket)
{
    QByteArray all;
    while (socket.state() == QLocalSocket::ConnectedState) {
        if (!socket.waitForReadyRead(10000))
            break;
        const QByteArray chunk = socket.readAll();
        all += chunk;
        record("received:" + chunk.toBase64());
        if (all.contains("\"close\""))
            break;
    }
}

// Records each chunk received for as long as the server stays connected, however long it is
// silent, until a "close" message arrives.
void listen(QLocalSocket &socket)
{
    QByteArray all;
    while (socket.state() == QLocalSocket::ConnectedState && !all.contains("\"close\"")) {
        if (!socket.waitForReadyRead(60000))
            continue;
        const QByteArray chunk = socket.readAll();
        all += chunk;
        record("received:" + chunk.toBase64());
    }
}

// Records what it receives until "close"; writes back what the test relays.
void relay(QLocalSocket &socket)
{
    QByteArray pending;
    while (socket.state() == QLocalSocket::ConnectedState) {
        if (!socket.waitForReadyRead(60000))
            continue;
        const QByteArray chunk = socket.readAll();
        pending += chunk;
        // As it came, so that the test sees the form it was sent in; a relayed text in there is
        // escaped, so it never reads as a message of its own.
        record("received:" + chunk.toBase64());
        for (const QByteArray &object : take_json_objects(pending)) {
            const QJsonObject message = QJsonDocument::fromJson(object).object();
            const QString type = message.value("type").toString();
            if (type == "relay") {
                QThread::msleep(message.value("after").toInt());
                write_now(socket, message.value("text").toString().toUtf8());
            } else if (type == "close") {
                return;
            }
        }
    }
}

// Keeps writing an object that never ends, until the server cuts the connection.
void flood(QLocalSocket &socket)
{
    std::signal(SIGPIPE, SIG_IGN);
    socket.write("{\"type\":\"flood\",\"data\":\"" + QByteArray(3 << 19, 'a'));
    while (socket.state() == QLocalSocket::ConnectedState && socket.bytesToWrite() > 0)
        socket.waitForBytesWritten(1000);
    if (socket.state() != QLocalSocket::ConnectedState || socket.waitForDisconnected(10000))
        record("cut off");
}

// Reads nothing; ends when the server closes (or after 30 s).
void stay_deaf(QLocalSocket &socket)
{
    pollfd peer {int(socket.socketDescriptor()), POLLRDHUP, 0};
    ::poll(&peer, 1, 30000);
    record("server closed");
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    g_record.setFileName(qEnvironmentVariable("TONVEXA_COMPANION_RECORD"));
    if (!g_record.open(QIODevice::Append))
        return 2;
    for (const QString &arg : app.arguments().mid(1))
        record("arg:" + arg.toUtf8());

    const QString mode = qEnvironmentVariable("TONVEXA_COMPANION_MODE");
    QLocalSocket first;
    if (!connect_socket(first)) {
        record("connect failed");
        return 3;
    }
    record("connected");

    if (mode == "flood") {
        flood(first);
        return 0;
    }
    if (mode == "listen") {
        write_now(first, "{\"type\":\"connect_suc\"}");
        listen(first);
        return 0;
    }
    if (mode == "relay") {
        relay(first);
        return 0;
    }
    if (mode == "hangup") {
        write_now(first, "{\"type\":\"connect_suc\"}");
        if (first.waitForReadyRead(30000))
            record("hanging up");
        first.abort();
        return 0;
    }
    if (mode == "deaf") {
        write_now(first, "{\"type\":\"connect_suc\"}");
        stay_deaf(first);
        return 0;
    }
    if (mode == "two") {
        write_now(first, "{\"type\":\"connect_suc\",\"n\":1}");
        QLocalSocket second;
        if (!connect_socket(second))
            return 3;
        write_now(second, "{\"type\":\"connect_suc\",\"n\":2}");
        // The server has taken both: it speaks to the later one.
        if (!wait_for_step(second))
            return 4;
        first.disconnectFromServer();
        record("first closed");
        receive_until_close(second);
        return 0;
    }

    write_now(first, "{\"type\":\"connect_suc\"}");
    // Two objects in one write, then one object split over two writes.
    if (!wait_for_step(first))
        return 4;
    write_now(first,
              "{\"type\":\"show\"}\n{\"type\":\"video_converter\",\"filePath\":\"/a/b {x}.mp4\"}");
    if (!wait_for_step(first))
        return 4;
    write_now(first, "{\"type\":\"video_trimmer\",\"fil");
    if (!wait_for_step(first))
        return 4;
    write_now(first, "ePath\":\"/c/d \\\"}\\\".mkv\"}");
    receive_until_close(first);
    return 0;
}
