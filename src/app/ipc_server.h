#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;
class QProcess;

// Local-socket server for the download companion. The socket lives in the user's runtime folder
// and is the user's only; a peer is accepted only when it runs as this user and is the companion
// this program started. Each complete JSON object a peer writes is delivered as one sReceived; a
// peer with more than 1 MiB of an object that does not end is cut off. A send waits at most about
// a second for the companion to take it; the rest goes from the event loop.
class IPCServer : public QObject
{
    Q_OBJECT

public:
    static IPCServer *instance();

    explicit IPCServer(QObject *parent = nullptr);
    ~IPCServer() override;

    // Full path of the server socket for `name`.
    static QString serverPath(const QString &name);
    // The "filePath" of a companion message when it names an existing regular file by an absolute
    // path.
    static QString messageFilePath(const QJsonObject &message);

    void startServer(const QString &name);
    void startSubProcess();
    void sendData(QString text);
    void sendData(const QJsonObject &object);

    // Process id of the companion started by startSubProcess, 0 when none runs.
    qint64 companionPid() const;

    bool bConnected = false;

signals:
    void sReceived(QString data);

public slots:
    void onNewConnection();
    void onDataReceived();

private:
    bool isAcceptedPeer(QLocalSocket *socket) const;
    void deliverObjects(QLocalSocket *socket);

    QLocalServer *m_server;
    QLocalSocket *m_client = nullptr;
    QProcess *m_companion = nullptr;
    QHash<QLocalSocket *, QByteArray> m_buffers;
};

// Splits complete top-level JSON object texts off the front of `buffer`; text before an object's
// opening brace that cannot start one is dropped.
QList<QByteArray> take_json_objects(QByteArray &buffer);
