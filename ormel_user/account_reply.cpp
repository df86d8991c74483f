#include "account_reply.h"

#include "utils.h"

#include <QDebug>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringList>

namespace ormel_internal {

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

namespace {

QString json_string(const QString &text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += QLatin1Char('"');
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"':
            out += QLatin1String("\\\"");
            break;
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case '\b':
            out += QLatin1String("\\b");
            break;
        case '\f':
            out += QLatin1String("\\f");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        case '\t':
            out += QLatin1String("\\t");
            break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += QLatin1Char('"');
    return out;
}

QString json_value(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return json_string(value.toString());
    case QJsonValue::Double: {
        const double number = value.toDouble();
        if (number == double(qint64(number)))
            return QString::number(qint64(number));
        return QString::number(number, 'g', 17);
    }
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return QStringLiteral("null");
    }
}

} // namespace

QString one_line_body(const QList<QPair<QString, QJsonValue>> &members)
{
    QStringList parts;
    for (const auto &member : members)
        parts << json_string(member.first) + QStringLiteral(": ") + json_value(member.second);
    return QLatin1Char('{') + parts.join(QStringLiteral(", ")) + QStringLiteral(" }");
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

QNetworkRequest account_json_request(const QString &address)
{
    const QUrl url = account_request_url(address);
    if (url.isEmpty())
        qDebug() << "[Request] address refused (https only, plain http on loopback):"
                 << url_for_log(QUrl(address, QUrl::TolerantMode));
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    return request;
}

bool finished_reply_body(QNetworkReply *reply, QString *body)
{
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
        qDebug() << "QNetworkRequest::HttpStatusCodeAttribute" << status
                 << "QNetworkReply::NetworkError" << reply->error();
        return false;
    }
    *body = QString::fromUtf8(reply->readAll());
    if (reply->error() == QNetworkReply::NoError)
        return true;
    const AccountReply answer = read_account_reply(*body);
    if (answer.readable && !answer.success)
        return true;
    qDebug() << "QNetworkReply::NetworkError" << reply->error() << "status" << status.toInt();
    return false;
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
    return secret.isEmpty() ? QStringLiteral("<empty>")
                            : QStringLiteral("<%1 characters>").arg(secret.size());
}

namespace {

QJsonValue masked_value(const QJsonValue &value, const QStringList &shown)
{
    if (value.isString())
        return masked(value.toString());
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (!shown.contains(it.key()))
                it.value() = masked_value(it.value(), shown);
        }
        return object;
    }
    if (value.isArray()) {
        QJsonArray array = value.toArray();
        for (auto it = array.begin(); it != array.end(); ++it)
            *it = masked_value(*it, shown);
        return array;
    }
    return value;
}

} // namespace

QString object_for_log(const QJsonObject &object, const QStringList &shown)
{
    const QJsonObject copy = masked_value(object, shown).toObject();
    return QString::fromUtf8(QJsonDocument(copy).toJson(QJsonDocument::Compact));
}

} // namespace ormel_internal
