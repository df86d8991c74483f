#pragma once

// Aborts a network reply that runs longer than a given time. Lives as the reply's child.

#include <QObject>

class QNetworkReply;

namespace ormel_internal {

class QReplyTimeout : public QObject
{
    Q_OBJECT
public:
    QReplyTimeout(QNetworkReply *reply, int timeout);
    ~QReplyTimeout() override;

signals:
    void timeout();

private slots:
    void onTimeout();
};

} // namespace ormel_internal
