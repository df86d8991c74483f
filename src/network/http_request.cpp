#include "network/http_request.h"

#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QtDebug>

#include "network/http_client.h"
#include "network/http_downloader.h"
#include "network/http_response.h"

namespace Quillnet {

namespace {

// Header values that carry credentials are never written into descriptions.
bool is_secret_header(const QByteArray &name)
{
    static const QList<QByteArray> secrets = {"authorization", "proxy-authorization", "cookie",
                                              "set-cookie"};
    return secrets.contains(name.toLower());
}

QString header_pairs_to_string(const QList<QNetworkReply::RawHeaderPair> &pairs)
{
    QString text;
    for (const auto &pair : pairs) {
        const QByteArray value = is_secret_header(pair.first) ? QByteArray("******") : pair.second;
        text +=
            QStringLiteral("%1: %2\n").arg(QString::fromUtf8(pair.first), QString::fromUtf8(value));
    }
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.isEmpty() ? QStringLiteral("null") : text;
}

QHttpMultiPart *build_multipart(const HttpRequest::BodyType type, const QVariant &data)
{
    auto multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    if (type == HttpRequest::FileMap) {
        const QMap<QString, QString> files = data.value<QMap<QString, QString>>();
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            auto file = new QFile(it.value(), multiPart);
            file->open(QIODevice::ReadOnly);
            QHttpPart part;
            part.setHeader(QNetworkRequest::ContentDispositionHeader,
                           QStringLiteral("form-data; name=\"%1\";filename=\"%2\"")
                               .arg(it.key(), QFileInfo(it.value()).fileName()));
            part.setBodyDevice(file);
            multiPart->append(part);
        }
    } else {
        const QVariantMap fields = data.toMap();
        for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
            QHttpPart part;
            part.setHeader(QNetworkRequest::ContentDispositionHeader,
                           QStringLiteral("form-data; name=\"%1\"").arg(it.key()));
            part.setBody(it.value().toString().toUtf8());
            multiPart->append(part);
        }
    }
    return multiPart;
}

} // namespace

HttpRequest::HttpRequest(QNetworkAccessManager::Operation operation, HttpClient *manager)
    : m_operation(operation)
    , m_manager(manager)
{
}

HttpRequest::~HttpRequest() = default;

HttpRequest &HttpRequest::url(const QString &url)
{
    m_request.setUrl(QUrl(url, QUrl::TolerantMode));
    return *this;
}

HttpRequest &HttpRequest::timeout(const int &seconds)
{
    return timeoutMs(seconds * 1000);
}

HttpRequest &HttpRequest::timeoutMs(const int &ms)
{
    m_timeoutMs = ms;
    return *this;
}

HttpRequest &HttpRequest::block(bool block)
{
    m_block = block;
    return *this;
}

HttpRequest &HttpRequest::attribute(QNetworkRequest::Attribute attribute, const QVariant &value)
{
    m_request.setAttribute(attribute, value);
    return *this;
}

HttpRequest &HttpRequest::retry(int count)
{
    m_retryCount = count;
    return *this;
}

HttpRequest &HttpRequest::enabledRetry(bool isRetry)
{
    m_isRetry = isRetry;
    return *this;
}

HttpRequest &HttpRequest::repeat(int count)
{
    m_repeatCount = count;
    return *this;
}

HttpRequest &HttpRequest::download(const QString &path)
{
    m_request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, true);
    m_downloader.enabled = true;
    m_downloader.fileName = path;
    return *this;
}

HttpRequest &HttpRequest::enabledBreakpointDownload(bool enabled)
{
    m_downloader.breakpointDownload = enabled;
    return *this;
}

HttpRequest &HttpRequest::rawHeader(const QByteArray &name, const QByteArray &value)
{
    m_request.setRawHeader(name, value);
    return *this;
}

HttpRequest &HttpRequest::body(BodyType type, const QVariant &data)
{
    m_body = qMakePair(type, data);
    return *this;
}

HttpRequest &HttpRequest::authenticator(const QAuthenticator &authenticator)
{
    m_authenticator = authenticator;
    return *this;
}

HttpRequest &HttpRequest::maxAuthenticationCount(int count)
{
    m_maxAuthenticationCount = count;
    return *this;
}

HttpRequest &HttpRequest::readBufferSize(qint64 size)
{
    m_readBufferSize = size;
    return *this;
}

HttpRequest &HttpRequest::ignoreSslErrors(const QList<QSslError> &errors)
{
    m_ignoredSslErrors = errors;
    return *this;
}

HttpRequest &HttpRequest::logLevel(int level)
{
    m_logLevel = level;
    return *this;
}

HttpRequest &HttpRequest::onResponse(HandleType type, QString key, QVariant value)
{
    m_handleMap[type].append(qMakePair(key, value));
    return *this;
}

HttpRequest &HttpRequest::onResponse(HandleType type, QVariant value)
{
    return onResponse(type, QString::fromLatin1(value.typeName()), value);
}

HttpRequest &HttpRequest::onResponse(HandleType type, const QObject *receiver, const char *method)
{
    return onResponse(type, QString::fromLatin1(method),
                      QVariant::fromValue(const_cast<QObject *>(receiver)));
}

HttpRequest &HttpRequest::onHead(const QObject *receiver, const char *method)
{
    return onResponse(Head, receiver, method);
}

HttpRequest &HttpRequest::onReadyRead(const QObject *receiver, const char *method)
{
    return onResponse(ReadyRead, receiver, method);
}

HttpRequest &HttpRequest::onError(const QObject *receiver, const char *method)
{
    return onResponse(Error, receiver, method);
}

HttpRequest &HttpRequest::onFailed(const QObject *receiver, const char *method)
{
    return onError(receiver, method);
}

HttpRequest &HttpRequest::onDownloadFileProgress(std::function<void(qint64, qint64)> callback)
{
    return onResponse(DownloadFileProgress, QVariant::fromValue(callback));
}

HttpRequest &HttpRequest::onDownloadFileSuccess(std::function<void(QString)> callback)
{
    return onResponse(DownloadFileFinished, QVariant::fromValue(callback));
}

HttpRequest &HttpRequest::onDownloadFileFailed(std::function<void(QString)> callback)
{
    return onResponse(DownloadFileError, QVariant::fromValue(callback));
}

HttpResponse *HttpRequest::exec()
{
    if (m_downloader.enabled) {
        auto downloader = new HttpDownloader(*this, nullptr);
        HttpResponse *response = downloader->exec();
        downloader->setParent(response);
        return response;
    }
    return exec(*this, nullptr);
}

HttpResponse *HttpRequest::exec(const HttpRequest &request, HttpResponse *response)
{
    HttpRequest copy(request);
    const QByteArray verb = networkOperation2String(copy.m_operation).toUtf8();
    if (verb.isEmpty()) {
        if (copy.m_logLevel > 1) {
            qCritical().noquote() << QStringLiteral("Url: [%1]; Method: [%2] not support!")
                                         .arg(copy.m_request.url().toString(),
                                              QString::fromUtf8(verb));
        }
        return nullptr;
    }

    QNetworkRequest networkRequest = copy.m_request;
    QNetworkAccessManager *manager = copy.m_manager;
    QNetworkReply *reply = nullptr;
    const BodyType type = copy.m_body.first;
    const QVariant &data = copy.m_body.second;
    if (type == MultiPart || type == FileMap || type == FormData) {
        QHttpMultiPart *multiPart =
            type == MultiPart ? data.value<QHttpMultiPart *>() : build_multipart(type, data);
        if (multiPart) {
            networkRequest.setHeader(QNetworkRequest::ContentTypeHeader,
                                     QStringLiteral("multipart/form-data;boundary=%1")
                                         .arg(QString::fromLatin1(multiPart->boundary())));
            reply = manager ? manager->sendCustomRequest(networkRequest, verb, multiPart) : nullptr;
            if (reply)
                multiPart->setParent(reply);
            else if (type != MultiPart)
                delete multiPart;
        }
    } else {
        reply = manager ? manager->sendCustomRequest(networkRequest, verb, data.toByteArray())
                        : nullptr;
    }

    if (!reply) {
        if (copy.m_logLevel > 1)
            qCritical().noquote() << QStringLiteral("Http reply invalid");
        return nullptr;
    }

    copy.m_reply = reply;
    if (!copy.m_ignoredSslErrors.isEmpty())
        reply->ignoreSslErrors(copy.m_ignoredSslErrors);
    if (copy.m_readBufferSize >= 0)
        reply->setReadBufferSize(copy.m_readBufferSize);
    if (copy.m_logLevel > 3)
        qDebug().noquote() << toString();

    if (response) {
        response->setParent(reply);
        response->setHttpRequest(copy);
        return response;
    }
    return new HttpResponse(copy, reply);
}

QString HttpRequest::toString() const
{
    QString text =
        QStringLiteral("General: \n    Request URL: %{url} \n    Request Method: %{method} \n"
                       "Request Headers: \n%{requestHeaders} \nRequest Body: \n%{requestBody}");
    text.replace(QLatin1String("%{url}"), m_request.url().toString());
    text.replace(QLatin1String("%{method}"), networkOperation2String(m_operation));
    text.replace(QLatin1String("%{requestHeaders}"),
                 lineIndent(networkHeader2String(m_request), QStringLiteral("    ")));
    text.replace(QLatin1String("%{requestBody}"),
                 lineIndent(networkBody2String(m_body), QStringLiteral("    ")));
    return text;
}

QString networkOperation2String(QNetworkAccessManager::Operation operation)
{
    static const QMap<QNetworkAccessManager::Operation, QString> verbs = {
        {QNetworkAccessManager::HeadOperation, QStringLiteral("HEAD")},
        {QNetworkAccessManager::GetOperation, QStringLiteral("GET")},
        {QNetworkAccessManager::PutOperation, QStringLiteral("PUT")},
        {QNetworkAccessManager::PostOperation, QStringLiteral("POST")},
    };
    return verbs.value(operation);
}

QString networkBodyType2String(HttpRequest::BodyType type)
{
    switch (type) {
    case HttpRequest::Raw:
        return QStringLiteral("Raw");
    case HttpRequest::RawJson:
        return QStringLiteral("RawJson");
    case HttpRequest::x_www_form_urlencoded:
        return QStringLiteral("x_www_form_urlencoded");
    case HttpRequest::FileMap:
        return QStringLiteral("FileMap");
    case HttpRequest::MultiPart:
        return QStringLiteral("MultiPart");
    case HttpRequest::FormData:
        return QStringLiteral("FormData");
    default:
        return QStringLiteral("None");
    }
}

QString networkHeader2String(const QNetworkRequest &request)
{
    QList<QNetworkReply::RawHeaderPair> pairs;
    for (const QByteArray &name : request.rawHeaderList())
        pairs.append(qMakePair(name, request.rawHeader(name)));
    return header_pairs_to_string(pairs);
}

QString networkReplyHeader2String(const QNetworkReply *reply)
{
    return header_pairs_to_string(reply ? reply->rawHeaderPairs()
                                        : QList<QNetworkReply::RawHeaderPair>());
}

QString networkBody2String(const QPair<HttpRequest::BodyType, QVariant> &body)
{
    QString data;
    switch (body.first) {
    case HttpRequest::MultiPart: {
        QDebug stream(&data);
        stream << body.second;
        break;
    }
    case HttpRequest::FileMap: {
        const QMap<QString, QString> files = body.second.value<QMap<QString, QString>>();
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            data += it.key() + QStringLiteral(": ") + it.value() + QLatin1Char('\n');
        break;
    }
    case HttpRequest::FormData: {
        const QVariantMap fields = body.second.toMap();
        for (auto it = fields.cbegin(); it != fields.cend(); ++it)
            data += it.key() + QStringLiteral(": ") + it.value().toString() + QLatin1Char('\n');
        break;
    }
    case HttpRequest::Raw:
    case HttpRequest::RawJson:
    case HttpRequest::x_www_form_urlencoded:
        data = QString::fromUtf8(body.second.toByteArray());
        break;
    default:
        break;
    }
    if (data.isEmpty())
        data = QStringLiteral("null");
    QString text = QStringLiteral("Type: ") + networkBodyType2String(body.first)
                   + QStringLiteral("\nData: \n") + lineIndent(data, QStringLiteral("=>    "));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

QString lineIndent(const QString &text, const QString &indent)
{
    // Every line start gets the indent, also the empty one after a final line break.
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines)
        line.prepend(indent);
    return lines.join(QLatin1Char('\n'));
}

} // namespace Quillnet
