#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>

#include "base/qt_locked_file.h"

class QLocalServer;
class QLocalSocket;

// One end of the single-instance guard. The first process of the user to take the write lock on
// the lock file becomes the primary and listens on a local socket; later processes are clients
// that pass text messages to it.
//
// Wire format, client to primary: a big-endian 32-bit length and that many UTF-8 bytes
// (QDataStream::writeBytes). The primary answers with the three bytes "ack" and closes. It reads
// every connection as its bytes arrive, without waiting on them; a connection whose message is not
// complete within a few seconds is dropped without an answer.
class QtLocalPeer : public QObject
{
    Q_OBJECT

public:
    static const char *ack;

    QtLocalPeer(QObject *parent = nullptr, const QString &appId = QString());
    ~QtLocalPeer() override;

    // False in the primary (the first call takes the lock and starts listening), true when another
    // process holds the lock.
    bool isClient();
    bool sendMessage(const QString &message, int timeout);
    QString applicationId() const;

signals:
    void messageReceived(const QString &message);

protected slots:
    void receiveConnection();

private:
    void readMessage(QLocalSocket *socket);
    void dropConnection(QLocalSocket *socket);

    QString m_id;
    QString m_socketName;
    QLocalServer *m_server = nullptr;
    QtLockedFile m_lockFile;
    QHash<QLocalSocket *, QByteArray> m_pending; // what each connection sent so far
};
