#include "qt_local_peer.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QThread>

#include <unistd.h>

const char *QtLocalPeer::ack = "ack";

namespace {
// Waits of the primary while reading one message.
constexpr int kMessageStallMs = 2000;
constexpr int kReplyMs = 1000;
constexpr qint64 kLengthSize = sizeof(quint32);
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
    QLocalSocket *socket = m_server->nextPendingConnection();
    if (!socket)
        return;

    while (socket->bytesAvailable() < kLengthSize) {
        if (socket->state() == QLocalSocket::UnconnectedState) {
            qWarning("QtLocalPeer: Peer disconnected");
            delete socket;
            return;
        }
        socket->waitForReadyRead();
    }

    QDataStream ds(socket);
    quint32 remaining = 0;
    ds >> remaining;

    // Read as the bytes arrive; a sender that stalls longer than the wait gets what it sent so far.
    QByteArray bytes;
    char buffer[4096];
    qint64 got = 0;
    while (remaining > 0) {
        got = socket->read(buffer, qMin<qint64>(remaining, qint64(sizeof(buffer))));
        if (got < 0)
            break;
        bytes.append(buffer, int(got));
        remaining -= quint32(got);
        if (remaining > 0 && socket->bytesAvailable() == 0 && !socket->waitForReadyRead(kMessageStallMs))
            break;
    }
    if (got < 0) {
        qWarning("QtLocalPeer: Message reception failed %s", qPrintable(socket->errorString()));
        delete socket;
        return;
    }

    const QString message = QString::fromUtf8(bytes);
    socket->write(ack, qstrlen(ack));
    socket->waitForBytesWritten(kReplyMs);
    if (socket->state() != QLocalSocket::UnconnectedState)
        socket->waitForDisconnected(kReplyMs);
    delete socket;
    emit messageReceived(message);
}
