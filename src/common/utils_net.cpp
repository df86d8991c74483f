#include "common/utils_net.h"

#include <QClipboard>
#include <QCryptographicHash>
#include <QDebug>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QMutex>
#include <QMutexLocker>
#include <QNetworkProxyFactory>
#include <QRegExp>

namespace {

// Target of the proxy queries: the start page of a public search engine.
const char kProxyQueryAddress[] = "https://duckduckgo.com/";

bool matches_url_pattern(const QString &text)
{
    QRegExp pattern(
        QStringLiteral("^((http|https|ftp)://|(www)\\.)(\\w+)(\\.?[\\.a-z0-9/:?%&=\\-_+#;]*)"),
        Qt::CaseInsensitive);
    return pattern.indexIn(text, 0) != -1;
}

QList<QNetworkProxy> system_proxies(const QString &address)
{
    return QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(QUrl(address)));
}

// Credentials never reach the log in the clear.
QString masked(const QString &secret)
{
    return secret.isEmpty() ? QString() : QStringLiteral("***");
}

// The UTF-8 bytes of the text up to the first zero byte, parsed; false on a parse error.
bool parse_document(const QString &text, QJsonDocument &doc)
{
    QJsonParseError error;
    doc = QJsonDocument::fromJson(QByteArray(text.toUtf8().constData()), &error);
    return error.error == QJsonParseError::NoError;
}

} // namespace

bool is_url(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.contains(QLatin1Char('\n')) || trimmed.contains(QLatin1Char(' ')))
        return false;
    return matches_url_pattern(trimmed);
}

bool contains_url(const QString &text)
{
    return matches_url_pattern(text);
}

QString favicon_url(const QString &address)
{
    if (!is_url(address))
        return QString();
    const int slash = address.indexOf(QLatin1Char('/'), 8);
    if (slash < 0)
        return address + QStringLiteral("/favicon.ico");
    return address.left(slash) + QStringLiteral("/favicon.ico");
}

QString clipboard_text()
{
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}

void clipboard_set_text(const QString &text)
{
    static QMutex mutex;
    QMutexLocker locker(&mutex);
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

QString md5(const QString &text)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

QString md5_file(const QString &path)
{
    QFile file(path);
    QByteArray content;
    if (file.open(QIODevice::ReadOnly))
        content = file.readAll();
    return QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Md5).toHex());
}

int parse_json(const QString &text, QJsonObject *out)
{
    QJsonDocument doc;
    if (!parse_document(text, doc) || !doc.isObject())
        return -1;
    if (out)
        *out = doc.object();
    return 0;
}

void parse_json(const QString &text, QJsonObject &out)
{
    out = QJsonDocument::fromJson(text.toUtf8()).object();
}

int parse_json_array(const QString &text, QJsonArray *out)
{
    QJsonDocument doc;
    if (!parse_document(text, doc) || !doc.isArray())
        return -1;
    if (out)
        *out = doc.array();
    return 0;
}

QString json_to_string(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
}

bool system_proxy_server(QString &server, QString &credentials)
{
    const QString address = QString::fromLatin1(kProxyQueryAddress);
    QString foundServer;
    QString foundCredentials;
    bool found = false;
    for (const QNetworkProxy &proxy : system_proxies(address)) {
        const QString host = proxy.hostName().trimmed();
        if (host.isEmpty())
            continue;
        foundServer = proxy.hostName();
        if (proxy.type() == QNetworkProxy::Socks5Proxy)
            foundServer.prepend(QStringLiteral("socks5h://"));
        if (proxy.port() != 0)
            foundServer += QStringLiteral(":%1").arg(proxy.port());
        if (!proxy.user().trimmed().isEmpty() && !proxy.password().trimmed().isEmpty())
            foundCredentials = proxy.user() + QLatin1Char(':') + proxy.password();
        found = true;
        break;
    }

    for (const QNetworkProxy &proxy : system_proxies(address)) {
        qDebug() << "[system_proxy_server] list"
                 << "isSocks5:" << (proxy.type() == QNetworkProxy::Socks5Proxy)
                 << "host:" << proxy.hostName() << "port:" << proxy.port()
                 << "user:" << proxy.user() << "password: " << masked(proxy.password());
    }

    if (!found) {
        server.clear();
        credentials.clear();
        qDebug() << "[system_proxy_server] failed";
        return false;
    }
    server = foundServer;
    credentials = foundCredentials;
    qDebug() << "[system_proxy_server]" << server << masked(credentials);
    return true;
}

bool use_system_proxy_server()
{
    QString address = QString::fromLatin1(kProxyQueryAddress);
    address.chop(1);
    for (const QNetworkProxy &proxy : system_proxies(address)) {
        if (proxy.hostName().trimmed().isEmpty())
            continue;
        QNetworkProxy::setApplicationProxy(proxy);
        qDebug() << "[use_system_proxy_server]" << proxy.type() << proxy.hostName() << proxy.port()
                 << proxy.user() << masked(proxy.password());
        return true;
    }
    qDebug() << "[use_system_proxy_server] failed";
    return false;
}
