#include "account_reply.h"

#include "utils.h"

#include <QHostAddress>
#include <QJsonValue>

AccountReply read_account_reply(const QString &body)
{
    AccountReply reply;
    QJsonObject object;
    if (parse_json(body, &object) < 0)
        return reply;
    reply.readable = true;
    const QJsonValue code = object.value(QStringLiteral("code"));
    if (code.isObject()) {
        const QJsonObject codeObject = code.toObject();
        reply.code = codeObject.value(QStringLiteral("error")).toVariant().toString();
        reply.success = reply.code == QLatin1String("00000");
        reply.msg = codeObject.value(QStringLiteral("msg")).toString();
    } else {
        reply.code = QString::number(code.toInt());
        reply.success = code.isDouble() && code.toDouble() == 200.0;
    }
    if (reply.msg.isEmpty())
        reply.msg = object.value(QStringLiteral("msg")).toString();
    reply.data = object.value(QStringLiteral("data")).toObject();
    return reply;
}

bool is_allowed_account_url(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    if (scheme != QLatin1String("http"))
        return false;
    if (url.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(url.host());
    return !address.isNull() && address.isLoopback();
}

QUrl account_request_url(const QString &address)
{
    const QUrl url(address, QUrl::TolerantMode);
    return is_allowed_account_url(url) ? url : QUrl();
}

QString url_for_log(const QUrl &url)
{
    return url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString();
}

QString reply_for_log(const QString &body)
{
    const AccountReply reply = read_account_reply(body);
    if (!reply.readable)
        return QStringLiteral("unreadable body (%1 bytes)").arg(body.toUtf8().size());
    return QStringLiteral("code=%1 msg=%2").arg(reply.code, reply.msg);
}

QString masked(const QString &secret)
{
    return secret.isEmpty() ? QStringLiteral("<empty>") : QStringLiteral("<%1 characters>").arg(secret.size());
}
