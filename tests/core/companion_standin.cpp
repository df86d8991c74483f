// Stand-in for the download companion: records its arguments, connects to the server socket and
// plays a scripted conversation. TONVEXA_COMPANION_RECORD names the file it appends to,
// TONVEXA_COMPANION_MODE picks the script.
#include <QCoreApplication>
#include <QFile>
#include <QLocalSocket>
#include <QThread>

#include "ipc_server.h"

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
}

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

    if (mode == "two") {
        write_now(first, "{\"type\":\"connect_suc\",\"n\":1}");
        QLocalSocket second;
        if (!connect_socket(second))
            return 3;
        write_now(second, "{\"type\":\"connect_suc\",\"n\":2}");
        QThread::msleep(200);
        first.disconnectFromServer();
        record("first closed");
        receive_until_close(second);
        return 0;
    }

    write_now(first, "{\"type\":\"connect_suc\"}");
    QThread::msleep(100);
    // Two objects in one write, then one object split over two writes.
    write_now(first, "{\"type\":\"show\"}\n{\"type\":\"video_converter\",\"filePath\":\"/a/b {x}.mp4\"}");
    QThread::msleep(100);
    write_now(first, "{\"type\":\"video_trimmer\",\"fil");
    QThread::msleep(200);
    write_now(first, "ePath\":\"/c/d \\\"}\\\".mkv\"}");
    receive_until_close(first);
    return 0;
}
