#include "base/qt_local_peer.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>

#include <unistd.h>

const char *QtLocalPeer::ack = "ack";

namespace {
// A connection that has not brought its whole message by then is dropped.
constexpr int kMessageDeadlineMs = 3000;
constexpr int kLengthSize = int(sizeof(quint32));
} // namespace

QtLocalPeer::QtLocalPeer(QObject *parent, const QString &appId)
    : QObject(parent)
    , m_id(appId)
{
    QString prefix = m_id;
    if (m_id.isEmpty()) {
        m_id = QCoreApplication::applicationFilePath();
        prefix = QFileInfo(m_id).fileName();
    }
    prefix.remove(QRegularExpression(QStringLiteral("[^a-zA-Z]")));
    prefix.truncate(6);

    const QByteArray idc = m_id.toUtf8();
    const quint16 checksum = qChecksum(idc.constData(), uint(idc.size()));
    m_socketName = QStringLiteral("qtsingleapp-") + prefix + QLatin1Char('-')
                   + QString::number(checksum, 16) + QLatin1Char('-')
                   + QString::number(uint(::getuid()), 16);

    m_server = new QLocalServer(this);
    // Only this user may talk to the primary.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);

    m_lockFile.setFileName(QDir(QDir::tempPath()).absolutePath() + QLatin1Char('/') + m_socketName
                           + QStringLiteral("-lockfile"));
    m_lockFile.open(QIODevice::ReadWrite);
}

QtLocalPeer::~QtLocalPeer() = default;

QString QtLocalPeer::applicationId() const
{
    return m_id;
}

bool QtLocalPeer::isClient()
{
    if (m_lockFile.isLocked())
        return false;
    if (!m_lockFile.isOpen()) {
        // Without its lock file the guard cannot tell; starting beats refusing to start for good.
        qWarning("QtLocalPeer: cannot open the lock file %s, %s", qPrintable(m_lockFile.fileName()),
                 qPrintable(m_lockFile.errorString()));
        return false;
    }
    if (!m_lockFile.lock(QtLockedFile::WriteLock, false))
        return true;

    bool listening = m_server->listen(m_socketName);
    if (!listening && m_server->serverError() == QAbstractSocket::AddressInUseError) {
        // Left behind by a primary that crashed: we hold the lock, so nobody listens there.
        QFile::remove(QDir::cleanPath(QDir::tempPath()) + QLatin1Char('/') + m_socketName);
        listening = m_server->listen(m_socketName);
    }
    if (!listening)
        qWarning("QtSingleCoreApplication: listen on local socket failed, %s",
                 qPrintable(m_server->errorString()));
    connect(m_server, &QLocalServer::newConnection, this, &QtLocalPeer::receiveConnection);
    return false;
}

bool QtLocalPeer::sendMessage(const QString &message, int timeout)
{
    if (!isClient())
        return false;

    QLocalSocket socket;
    bool connected = false;
    for (int attempt = 0; attempt < 2; ++attempt) {
        socket.connectToServer(m_socketName, QIODevice::ReadWrite);
        connected = socket.waitForConnected(timeout / 2);
        if (connected || attempt > 0)
            break;
        // The primary may be starting up right now.
        QThread::msleep(250);
    }
    if (!connected)
        return false;

    const QByteArray bytes = message.toUtf8();
    QDataStream ds(&socket);
    ds.writeBytes(bytes.constData(), uint(bytes.size()));
    bool ok = socket.waitForBytesWritten(timeout);
    if (ok)
        ok = socket.waitForReadyRead(timeout);
    if (ok)
        ok = socket.read(qstrlen(ack)) == ack;
    return ok;
}

void QtLocalPeer::receiveConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        m_pending.insert(socket, QByteArray());
        // A peer that sends nothing, or too little, does not hold the connection for long.
        auto *deadline = new QTimer(socket);
        deadline->setSingleShot(true);
        connect(deadline, &QTimer::timeout, this, [this, socket] {
            if (m_pending.contains(socket))
                qWarning("QtLocalPeer: message not complete within %d ms, connection dropped",
                         kMessageDeadlineMs);
            dropConnection(socket);
        });
        deadline->start(kMessageDeadlineMs);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readMessage(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
            readMessage(socket); // what came before the end
            if (m_pending.contains(socket))
                qWarning("QtLocalPeer: Peer disconnected");
            dropConnection(socket);
        });
        readMessage(socket);
    }
}

void QtLocalPeer::readMessage(QLocalSocket *socket)
{
    auto buffer = m_pending.find(socket);
    if (buffer == m_pending.end())
        return;
    buffer->append(socket->readAll());
    if (buffer->size() < kLengthSize)
        return;
    quint32 length = 0;
    {
        QDataStream ds(*buffer);
        ds >> length;
    }
    if (quint64(buffer->size()) - kLengthSize < length)
        return;

    const QString message = QString::fromUtf8(buffer->mid(int(kLengthSize), int(length)));
    m_pending.erase(buffer);
    socket->write(ack, qstrlen(ack));
    // Three bytes go out at once, without a wait; the client reads them after the close.
    socket->flush();
    socket->disconnectFromServer();
    emit messageReceived(message);
}

void QtLocalPeer::dropConnection(QLocalSocket *socket)
{
    m_pending.remove(socket);
    for (QTimer *deadline : socket->findChildren<QTimer *>())
        deadline->stop();
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
}
