#include "app/ipc_server.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QStandardPaths>

#include <sys/socket.h>
#include <unistd.h>

#include "base/storage_path.h"
#include "common/external_program.h"
#include "media/tied_process.h"
#include "ormel_user/user_manager.h"
#include "version.h"

namespace {
// A peer that keeps writing without ever closing an object is cut off past this size.
const int kMaxPendingBytes = 1 << 20;
// How long a send may hold up the caller while the companion does not read.
const int kSendWaitMs = 1000;
} // namespace

QList<QByteArray> take_json_objects(QByteArray &buffer)
{
    QList<QByteArray> objects;
    int start = -1;
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    int consumed = 0;
    for (int i = 0; i < buffer.size(); ++i) {
        const char c = buffer.at(i);
        if (start < 0) {
            if (c == '{') {
                start = i;
                depth = 1;
            } else {
                consumed = i + 1; // white space or stray text between objects
            }
            continue;
        }
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '{') {
            ++depth;
        } else if (c == '}' && --depth == 0) {
            objects << buffer.mid(start, i + 1 - start);
            start = -1;
            consumed = i + 1;
        }
    }
    buffer.remove(0, consumed);
    return objects;
}

IPCServer *IPCServer::instance()
{
    static IPCServer server;
    return &server;
}

IPCServer::IPCServer(QObject *parent)
    : QObject(parent)
    , m_server(new QLocalServer(this))
{
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &IPCServer::onNewConnection);
}

IPCServer::~IPCServer()
{
    m_server->close();
}

QString IPCServer::serverPath(const QString &name)
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    return QDir(dir).filePath(name);
}

QString IPCServer::messageFilePath(const QJsonObject &message)
{
    const QString path = message.value("filePath").toString();
    if (path.isEmpty() || !QDir::isAbsolutePath(path))
        return QString();
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        return QString();
    return path;
}

void IPCServer::startServer(const QString &name)
{
    const QString path = serverPath(name);
    QLocalServer::removeServer(path);
    if (m_server->listen(path))
        qDebug() << "[qx][corlith server started, waiting for connection...]";
    else
        qDebug() << "[qx][corlith server failed to start!]" << m_server->errorString();
}

qint64 IPCServer::companionPid() const
{
    return m_companion ? m_companion->processId() : 0;
}

bool IPCServer::isAcceptedPeer(QLocalSocket *socket) const
{
    struct ucred cred
    { };
    socklen_t len = sizeof cred;
    if (getsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0)
        return false;
    if (cred.uid != getuid()) {
        qDebug() << "[qx][corlith refused a peer of another user]";
        return false;
    }
    const qint64 companion = companionPid();
    if (companion == 0 || cred.pid != companion) {
        qDebug() << "[qx][corlith refused a peer that is not the started companion]" << cred.pid;
        return false;
    }
    return true;
}

void IPCServer::onNewConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        if (!isAcceptedPeer(socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        m_client = socket;
        m_buffers.insert(socket, QByteArray());
        connect(socket, &QLocalSocket::readyRead, this, &IPCServer::onDataReceived);
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            if (m_client == socket)
                m_client = nullptr;
            socket->deleteLater();
        });
    }
}

void IPCServer::onDataReceived()
{
    auto *socket = qobject_cast<QLocalSocket *>(sender());
    if (!socket || !m_buffers.contains(socket))
        return;
    const QByteArray bytes = socket->readAll();
    qDebug() << "[qx][corlith ipc received data]:" << bytes.left(1024) << bytes.size();
    QByteArray &buffer = m_buffers[socket];
    buffer.append(bytes);
    const QList<QByteArray> objects = take_json_objects(buffer);
    const bool oversized = buffer.size() > kMaxPendingBytes;
    if (oversized) {
        qDebug() << "[qx][corlith cut off a peer with more than 1 MiB of unfinished message]";
        m_buffers.remove(socket);
        if (m_client == socket)
            m_client = nullptr;
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
    for (const QByteArray &object : objects)
        emit sReceived(QString::fromUtf8(object));
}

void IPCServer::sendData(QString text)
{
    if (!m_client)
        return;
    QLocalSocket *socket = m_client;
    socket->write(text.toUtf8());
    // What does not go out now goes from the event loop.
    const bool written = socket->waitForBytesWritten(kSendWaitMs);
    // The companion may go away during the wait; its socket is then deleted later, not at once.
    if (m_client != socket) {
        qDebug() << "[qx][corlith companion went away during a send]";
        return;
    }
    if (!written && socket->bytesToWrite() > 0)
        qDebug() << "[qx][corlith send still queued after" << kSendWaitMs
                 << "ms]:" << socket->bytesToWrite();
    qDebug() << "[qx][qx=>ravo]:" << text;
}

void IPCServer::sendData(const QJsonObject &object)
{
    if (!m_client)
        return;
    sendData(QString::fromUtf8(QJsonDocument(object).toJson()));
}

void IPCServer::startSubProcess()
{
    const bool login = UserManager::Instance()->isLogin();
    QString lan = StoragePath::lan(QString());
    if (lan.isEmpty())
        lan = QStringLiteral("en");
    const QStringList args = {
        "-m", "-product=Corlith", QStringLiteral("-version=%1").arg(TONVEXA_VERSION),
        QStringLiteral("-lan=%1").arg(lan), QStringLiteral("-isLogin=%1").arg(login ? 1 : 0)};
    qDebug() << "[qx]:args:" << args;

    // Only the companion in the application folder is started, never one found elsewhere.
    const QString program = QDir(external_program_dir()).filePath("QXDownload");
    m_companion = new TiedProcess();
    m_companion->start(program, args, QIODevice::ReadWrite);
    if (!m_companion->waitForStarted(30000))
        qDebug() << "[qx][corlith open subprocess failed !]";
}
