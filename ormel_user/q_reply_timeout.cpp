#include "q_reply_timeout.h"

#include <QNetworkReply>
#include <QTimer>

namespace ormel_internal {

QReplyTimeout::QReplyTimeout(QNetworkReply *reply, int timeout)
    : QObject(reply)
{
    if (reply && reply->isRunning())
        QTimer::singleShot(timeout, this, &QReplyTimeout::onTimeout);
}

QReplyTimeout::~QReplyTimeout() = default;

void QReplyTimeout::onTimeout()
{
    auto *reply = qobject_cast<QNetworkReply *>(parent());
    if (!reply || !reply->isRunning())
        return;
    reply->abort();
    reply->deleteLater();
    emit timeout();
}

} // namespace ormel_internal
