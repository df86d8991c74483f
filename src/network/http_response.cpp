#include "network/http_response.h"

#include <QAuthenticator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QSslPreSharedKeyAuthenticator>
#include <QTimer>
#include <QtDebug>

namespace Quillnet {

namespace {

using VoidFn = std::function<void(void)>;
using BytesFn = std::function<void(QByteArray)>;
using MapFn = std::function<void(QVariantMap)>;
using ReplyFn = std::function<void(QNetworkReply *)>;
using ProgressFn = std::function<void(qint64, qint64)>;
using CodeFn = std::function<void(QNetworkReply::NetworkError)>;
using StringFn = std::function<void(QString)>;
using PskFn = std::function<void(QSslPreSharedKeyAuthenticator *)>;
using UrlFn = std::function<void(QUrl)>;
using SslFn = std::function<void(QList<QSslError>)>;
using AuthFn = std::function<void(QAuthenticator *)>;
using HeaderListFn = std::function<void(QList<QNetworkReply::RawHeaderPair>)>;
using HeaderMapFn = std::function<void(QMap<QString, QString>)>;

template<typename F> struct FnTag
{
    using type = F;
};

// Start of the byte range in a Content-Range value ("bytes 1000-4999/5000"), or -1.
qint64 content_range_start(const QByteArray &value)
{
    const QByteArray text = value.trimmed();
    if (!text.startsWith("bytes "))
        return -1;
    const int dash = text.indexOf('-', 6);
    bool ok = false;
    const qint64 start = text.mid(6, dash - 6).trimmed().toLongLong(&ok);
    return ok && dash > 0 ? start : -1;
}

// One past the last byte of a Content-Range value ("bytes 1000-4999/5000" gives 5000), or -1.
qint64 content_range_end(const QByteArray &value)
{
    const QByteArray text = value.trimmed();
    const int dash = text.indexOf('-');
    const int slash = text.indexOf('/');
    if (!text.startsWith("bytes ") || dash < 0 || slash < dash)
        return -1;
    bool ok = false;
    const qint64 last = text.mid(dash + 1, slash - dash - 1).trimmed().toLongLong(&ok);
    return ok ? last + 1 : -1;
}

} // namespace

HttpResponse::HttpResponse(const HttpRequest &request, QObject *parent)
    : QObject(parent)
    , m_request(request)
    , m_retriesLeft(request.m_retryCount)
{
    setHttpRequest(request);
}

HttpResponse::~HttpResponse() = default;

QNetworkReply *HttpResponse::reply() const
{
    return m_request.m_reply;
}

void HttpResponse::setHttpRequest(const HttpRequest &request)
{
    if (request.m_timeoutMs > 0)
        new HttpResponseTimeout(this, request.m_timeoutMs);

    QNetworkReply *reply = request.m_reply;
    if (reply) {
        m_headHandled = false;
        m_authenticationCount = 0;
        m_filePrepared = false;
        m_fileFailure.clear();
        // The head goes out before the end, also for a reply that finishes without data.
        connect(reply, SIGNAL(finished()), this, SLOT(onHandleHead()));
        connect(reply, SIGNAL(finished()), this, SLOT(onFinished()));
        connect(reply, SIGNAL(errorOccurred(QNetworkReply::NetworkError)), this,
                SLOT(onError(QNetworkReply::NetworkError)));
        connect(reply, SIGNAL(downloadProgress(qint64, qint64)), this,
                SLOT(onDownloadProgress(qint64, qint64)));
        connect(reply, SIGNAL(uploadProgress(qint64, qint64)), this,
                SLOT(onUploadProgress(qint64, qint64)));
        connect(reply, SIGNAL(readyRead()), this, SLOT(onReadOnceReplyHeader()));
        connect(reply, SIGNAL(readyRead()), this, SLOT(onHandleHead()));
        connect(reply, SIGNAL(readyRead()), this, SLOT(onReadyRead()));
        connect(reply, SIGNAL(encrypted()), this, SLOT(onEncrypted()));
        connect(reply, SIGNAL(metaDataChanged()), this, SLOT(onMetaDataChanged()));
        connect(reply, SIGNAL(redirected(QUrl)), this, SLOT(onRedirected(QUrl)));
        connect(reply, SIGNAL(sslErrors(QList<QSslError>)), this,
                SLOT(onSslErrors(QList<QSslError>)));
        connect(reply, SIGNAL(redirectAllowed()), this, SLOT(onRedirectAllowed()));
        connect(reply, SIGNAL(preSharedKeyAuthenticationRequired(QSslPreSharedKeyAuthenticator *)),
                this, SLOT(onPreSharedKeyAuthenticationRequired(QSslPreSharedKeyAuthenticator *)));
        if (reply->manager()) {
            connect(reply->manager(),
                    SIGNAL(authenticationRequired(QNetworkReply *, QAuthenticator *)), this,
                    SLOT(onAuthenticationRequired(QNetworkReply *, QAuthenticator *)));
        }
        bindCallbacks(request);
    }

    const QNetworkReply *previous = m_request.m_reply;
    m_request = request;
    if (reply != previous)
        emit replyChanged(reply);

    if (reply && request.m_block)
        new HttpBlocker(reply, true);
}

void HttpResponse::bindCallbacks(const HttpRequest &request)
{
    for (auto it = request.m_handleMap.cbegin(); it != request.m_handleMap.cend(); ++it) {
        for (const HttpRequest::HandleEntry &entry : it.value()) {
            const int type = int(it.key());
            if (bindEntry(it.key(), entry.first, entry.second) > 0)
                continue;
            if (type > HttpRequest::DownloadFileNameChanged && request.m_logLevel > 2)
                qWarning().noquote() << QStringLiteral("%1 unsupported").arg(type);
            QString text = entry.first;
            if (isMethod(text.toLocal8Bit().constData()))
                text.remove(0, 1);
            if (request.m_logLevel > 2)
                qWarning().noquote()
                    << QStringLiteral("%1 method[%2] is invalid").arg(type).arg(text);
        }
    }
}

int HttpResponse::bindEntry(HttpRequest::HandleType type, const QString &key, const QVariant &value)
{
    int count = 0;
    auto bind = [&](auto tag, auto signal) {
        using F = typename decltype(tag)::type;
        if (httpResponseConnect<F>(this, signal, key, value))
            ++count;
    };
    switch (type) {
    case HttpRequest::Finished:
        bind(FnTag<VoidFn> {}, QOverload<>::of(&HttpResponse::finished));
        bind(FnTag<BytesFn> {}, QOverload<QByteArray>::of(&HttpResponse::finished));
        bind(FnTag<MapFn> {}, QOverload<QVariantMap>::of(&HttpResponse::finished));
        bind(FnTag<ReplyFn> {}, QOverload<QNetworkReply *>::of(&HttpResponse::finished));
        break;
    case HttpRequest::Error:
        bind(FnTag<VoidFn> {}, QOverload<>::of(&HttpResponse::error));
        bind(FnTag<BytesFn> {}, QOverload<QByteArray>::of(&HttpResponse::error));
        bind(FnTag<ReplyFn> {}, QOverload<QNetworkReply *>::of(&HttpResponse::error));
        bind(FnTag<CodeFn> {}, QOverload<QNetworkReply::NetworkError>::of(&HttpResponse::error));
        break;
    case HttpRequest::DownloadProgress:
        bind(FnTag<ProgressFn> {}, &HttpResponse::downloadProgress);
        break;
    case HttpRequest::UploadProgress:
        bind(FnTag<ProgressFn> {}, &HttpResponse::uploadProgress);
        break;
    case HttpRequest::Timeout:
        bind(FnTag<ReplyFn> {}, QOverload<QNetworkReply *>::of(&HttpResponse::timeout));
        bind(FnTag<VoidFn> {}, QOverload<>::of(&HttpResponse::timeout));
        break;
    case HttpRequest::ReadyRead:
        bind(FnTag<ReplyFn> {}, &HttpResponse::readyRead);
        break;
    case HttpRequest::DownloadFileFinished:
        bind(FnTag<VoidFn> {}, QOverload<>::of(&HttpResponse::downloadFileFinished));
        bind(FnTag<StringFn> {}, QOverload<QString>::of(&HttpResponse::downloadFileFinished));
        break;
    case HttpRequest::DownloadFileError:
        bind(FnTag<VoidFn> {}, QOverload<>::of(&HttpResponse::downloadFileError));
        bind(FnTag<StringFn> {}, QOverload<QString>::of(&HttpResponse::downloadFileError));
        break;
    case HttpRequest::Encrypted:
        bind(FnTag<VoidFn> {}, &HttpResponse::encrypted);
        break;
    case HttpRequest::MetaDataChanged:
        bind(FnTag<VoidFn> {}, &HttpResponse::metaDataChanged);
        break;
    case HttpRequest::PreSharedKeyAuthenticationRequired:
        bind(FnTag<PskFn> {}, &HttpResponse::preSharedKeyAuthenticationRequired);
        break;
    case HttpRequest::RedirectAllowed:
        bind(FnTag<VoidFn> {}, &HttpResponse::redirectAllowed);
        break;
    case HttpRequest::Redirected:
        bind(FnTag<UrlFn> {}, &HttpResponse::redirected);
        break;
    case HttpRequest::SslErrors:
        bind(FnTag<SslFn> {}, &HttpResponse::sslErrors);
        break;
    case HttpRequest::Retried:
        bind(FnTag<VoidFn> {}, &HttpResponse::retried);
        break;
    case HttpRequest::Repeated:
        bind(FnTag<VoidFn> {}, &HttpResponse::repeated);
        break;
    case HttpRequest::AuthenticationRequired:
        bind(FnTag<AuthFn> {}, &HttpResponse::authenticationRequired);
        break;
    case HttpRequest::AuthenticationRequireFailed:
        bind(FnTag<VoidFn> {}, QOverload<>::of(&HttpResponse::authenticationRequireFailed));
        bind(FnTag<ReplyFn> {},
             QOverload<QNetworkReply *>::of(&HttpResponse::authenticationRequireFailed));
        break;
    case HttpRequest::Head:
        bind(FnTag<HeaderListFn> {},
             QOverload<QList<QNetworkReply::RawHeaderPair>>::of(&HttpResponse::head));
        bind(FnTag<HeaderMapFn> {}, QOverload<QMap<QString, QString>>::of(&HttpResponse::head));
        break;
    case HttpRequest::DownloadFileProgress:
        bind(FnTag<ProgressFn> {}, &HttpResponse::downloadFileProgress);
        break;
    case HttpRequest::DownloadFileNameChanged:
        bind(FnTag<StringFn> {}, &HttpResponse::downloadFileNameChanged);
        break;
    }
    return count;
}

void HttpResponse::notifyDetached(const HttpRequest &request,
                                  const std::function<void(HttpResponse *)> &emitter)
{
    HttpRequest detached(request);
    detached.m_reply = nullptr;
    detached.m_timeoutMs = -1;
    HttpResponse response(detached, nullptr);
    response.bindCallbacks(detached);
    emitter(&response);
}

QString HttpResponse::downloadFileName() const
{
    return m_file.fileName().isEmpty() ? m_request.m_downloader.fileName : m_file.fileName();
}

void HttpResponse::onFinished()
{
    QNetworkReply *reply = m_request.m_reply;
    if (!reply || sender() != reply || reply->error() != QNetworkReply::NoError)
        return;

    if (m_request.m_logLevel > 3) {
        for (HttpResponse *response :
             reply->findChildren<HttpResponse *>(QString(), Qt::FindDirectChildrenOnly))
            qDebug().noquote() << response->toString();
    }

    const bool isDownload = m_request.m_downloader.enabled;
    if (isDownload && !m_filePrepared)
        prepareDownloadFile(); // an empty body still yields its (empty) file
    if (isDownload && !m_fileFailure.isEmpty()) {
        reportFailure(QNetworkReply::UnknownContentError, m_fileFailure);
        return;
    }

    if (isDownload
        && !m_file.isOpen()) { // an answer without the file, e.g. a redirect not followed
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        handleError(QNetworkReply::UnknownContentError,
                    QStringLiteral("unexpected HTTP status %1").arg(status));
        return;
    }
    // The connection can end early without an error being reported: never call a short file done.
    if (isDownload && m_file.isOpen() && m_expectedEnd >= 0
        && m_request.m_downloader.currentSize != m_expectedEnd) {
        m_file.close();
        handleError(QNetworkReply::RemoteHostClosedError,
                    QStringLiteral("incomplete transfer: %1 of %2 bytes")
                        .arg(m_request.m_downloader.currentSize)
                        .arg(m_expectedEnd));
        return;
    }

    if (m_request.m_isRetry)
        emit retried();

    if (isDownload && m_file.isOpen()) {
        m_file.close();
        emit downloadFileFinished();
        emit downloadFileFinished(m_file.fileName());
    }

    bool deleteReply = true;
    if (receivers(SIGNAL(finished(QNetworkReply *))) > 0) {
        m_replyTaken = true;
        deleteReply = false;
        emit finished(reply);
    }
    if (receivers(SIGNAL(finished())) > 0 || receivers(SIGNAL(finished(QByteArray))) > 0
        || receivers(SIGNAL(finished(QVariantMap))) > 0) {
        const QByteArray data = reply->readAll();
        const QJsonDocument document = QJsonDocument::fromJson(data);
        emit finished();
        emit finished(data);
        emit finished(document.isObject() ? document.object().toVariantMap() : QVariantMap());
    }

    repeatStep();
    if (deleteReply)
        reply->deleteLater();
}

void HttpResponse::onError(QNetworkReply::NetworkError code)
{
    QNetworkReply *reply = m_request.m_reply;
    if (!reply || sender() != reply)
        return;
    if (m_request.m_logLevel > 4)
        qDebug().noquote()
            << QStringLiteral("%1 error: %2").arg(reply->url().toString()).arg(int(code));
    handleError(code, QString());
}

void HttpResponse::handleError(QNetworkReply::NetworkError code, const QString &detail)
{
    QNetworkReply *reply = m_request.m_reply;
    // A failed download file is final: sending again would fail the same way.
    if (m_fileFailure.isEmpty() && m_retriesLeft-- > 0) {
        HttpRequest copy(m_request);
        copy.m_retryCount = m_retriesLeft;
        copy.m_isRetry = true;
        copy.exec();
        reply->deleteLater();
        return;
    }

    QString text = m_fileFailure;
    if (text.isEmpty()) {
        text = detail.isEmpty() ? reply->errorString() : detail;
        if (text.isEmpty())
            text = QString::fromLatin1(
                QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(code));
        if (m_request.m_downloader.enabled) {
            const QString fileText =
                QStringLiteral("Url: %1 file: %2 error: %3")
                    .arg(m_request.m_request.url().toString(), downloadFileName(), text);
            emit downloadFileError();
            emit downloadFileError(fileText);
        }
    }
    reportFailure(code, text);
}

void HttpResponse::reportFailure(QNetworkReply::NetworkError code, const QString &text)
{
    QNetworkReply *reply = m_request.m_reply;
    if (m_request.m_isRetry)
        emit retried();
    if (m_file.isOpen())
        m_file.close();

    bool deleteReply = !m_replyTaken;
    if (receivers(SIGNAL(error(QNetworkReply *))) > 0) {
        m_replyTaken = true;
        deleteReply = false;
        emit error(reply);
    }
    emit error();
    emit error(code);
    emit error(text.toLocal8Bit());

    repeatStep();
    if (deleteReply && reply)
        reply->deleteLater();
}

void HttpResponse::repeatStep()
{
    m_request.m_repeatCount -= 1;
    if (m_request.m_repeatCount > 0) {
        HttpRequest copy(m_request);
        copy.exec();
    } else {
        emit repeated();
    }
}

void HttpResponse::onDownloadProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    emit downloadProgress(bytesReceived, bytesTotal);
}

void HttpResponse::onUploadProgress(qint64 bytesSent, qint64 bytesTotal)
{
    emit uploadProgress(bytesSent, bytesTotal);
}

void HttpResponse::onTimeout()
{
    QNetworkReply *reply = m_request.m_reply;
    if (!reply || !reply->isRunning())
        return;
    reply->abort();

    bool deleteReply = !m_replyTaken;
    if (receivers(SIGNAL(timeout(QNetworkReply *))) > 0) {
        m_replyTaken = true;
        deleteReply = false;
        emit timeout(reply);
    }
    if (receivers(SIGNAL(timeout())) > 0)
        emit timeout();
    if (deleteReply)
        reply->deleteLater();
}

void HttpResponse::onReadyRead()
{
    QNetworkReply *reply = m_request.m_reply;
    if (!reply || sender() != reply || !m_fileFailure.isEmpty())
        return;
    if (m_request.m_downloader.enabled && m_file.isOpen()) {
        const QByteArray data = reply->readAll();
        const int written = int(m_file.write(data));
        if (written == -1 || written != data.size()) {
            failDownloadFile(QStringLiteral("Url: %1 %2 Write failed!")
                                 .arg(m_request.m_request.url().toString(), m_file.fileName()));
            return;
        }
        m_request.m_downloader.currentSize += written;
        emit downloadFileProgress(m_request.m_downloader.currentSize,
                                  m_request.m_downloader.totalSize);
    }
    emit readyRead(reply);
}

void HttpResponse::onReadOnceReplyHeader()
{
    QNetworkReply *reply = m_request.m_reply;
    if (!m_request.m_downloader.enabled || !reply || sender() != reply)
        return;
    disconnect(reply, SIGNAL(readyRead()), this, SLOT(onReadOnceReplyHeader()));
    prepareDownloadFile();
}

void HttpResponse::prepareDownloadFile()
{
    m_filePrepared = true;
    QNetworkReply *reply = m_request.m_reply;
    // An error page is never written over the file; the error path reports the status.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status != 0 && (status < 200 || status >= 300))
        return;

    HttpRequest::Downloader &downloader = m_request.m_downloader;
    m_file.setFileName(downloader.fileName);
    bool append = false;
    if (m_request.m_request.hasRawHeader("Range")) {
        if (status == 206) {
            const QByteArray range = reply->rawHeader("Content-Range");
            if (content_range_start(range) != downloader.currentSize) {
                failDownloadFile(QStringLiteral("Url: %1 file: %2 error: %3")
                                     .arg(m_request.m_request.url().toString(), downloader.fileName,
                                          QStringLiteral("unexpected Content-Range \"%1\"")
                                              .arg(QString::fromLatin1(range))));
                return;
            }
            append = true;
        } else {
            downloader.currentSize = 0; // the whole file came back: rewrite it from the start
        }
    }
    if (!append)
        downloader.currentSize = 0;
    m_expectedEnd = -1;
    const QByteArray encoding = reply->rawHeader("Content-Encoding").trimmed().toLower();
    if (encoding.isEmpty() || encoding == "identity") {
        if (status == 206) {
            m_expectedEnd = content_range_end(reply->rawHeader("Content-Range"));
        } else if (reply->hasRawHeader("Content-Length")) {
            bool ok = false;
            const qint64 length = reply->rawHeader("Content-Length").trimmed().toLongLong(&ok);
            m_expectedEnd = ok ? downloader.currentSize + length : -1;
        }
    }
    const QIODevice::OpenMode mode =
        QIODevice::Unbuffered
        | (append ? QIODevice::Append : QIODevice::WriteOnly | QIODevice::Truncate);
    if (!m_file.open(mode)) {
        failDownloadFile(QStringLiteral("Url: %1 %2 Non-Writable")
                             .arg(m_request.m_request.url().toString(), downloader.fileName));
    }
}

void HttpResponse::failDownloadFile(const QString &text)
{
    if (!m_fileFailure.isEmpty())
        return;
    m_fileFailure = text;
    if (m_file.isOpen())
        m_file.close();
    emit downloadFileError();
    emit downloadFileError(text);
    QNetworkReply *reply = m_request.m_reply;
    if (reply && reply->isRunning())
        reply->abort();
}

void HttpResponse::onEncrypted()
{
    emit encrypted();
}

void HttpResponse::onMetaDataChanged()
{
    emit metaDataChanged();
}

void HttpResponse::onPreSharedKeyAuthenticationRequired(
    QSslPreSharedKeyAuthenticator *authenticator)
{
    emit preSharedKeyAuthenticationRequired(authenticator);
}

void HttpResponse::onRedirectAllowed()
{
    emit redirectAllowed();
}

void HttpResponse::onRedirected(const QUrl &url)
{
    emit redirected(url);
}

void HttpResponse::onSslErrors(const QList<QSslError> &errors)
{
    emit sslErrors(errors);
}

void HttpResponse::onAuthenticationRequired(QNetworkReply *reply, QAuthenticator *authenticator)
{
    if (!reply || reply != m_request.m_reply)
        return;
    ++m_authenticationCount;
    if (m_authenticationCount > 1) {
        emit authenticationRequireFailed();
        emit authenticationRequireFailed(reply);
    }
    if (m_request.m_maxAuthenticationCount >= 0
        && m_authenticationCount > m_request.m_maxAuthenticationCount)
        return;
    if (m_request.m_authenticator.isNull()) {
        emit authenticationRequired(authenticator);
    } else {
        authenticator->setUser(m_request.m_authenticator.user());
        authenticator->setPassword(m_request.m_authenticator.password());
    }
}

void HttpResponse::onHandleHead()
{
    QNetworkReply *reply = m_request.m_reply;
    if (m_headHandled || !reply || sender() != reply)
        return;
    m_headHandled = true;
    if (receivers(SIGNAL(head(QList<QNetworkReply::RawHeaderPair>))) == 0
        && receivers(SIGNAL(head(QMap<QString, QString>))) == 0)
        return;
    const QList<QNetworkReply::RawHeaderPair> pairs = reply->rawHeaderPairs();
    emit head(pairs);
    QMap<QString, QString> map;
    for (const auto &pair : pairs)
        map.insert(QString::fromUtf8(pair.first), QString::fromUtf8(pair.second));
    emit head(map);
}

QString HttpResponse::toString() const
{
    const QNetworkReply *reply = m_request.m_reply;
    QString text = QStringLiteral(
        "General: \n    Request URL: %{url} \n    Request Method: %{method} \n    Request Status: "
        "%{status}(%{statusString}) \nRequest Headers: \n%{requestHeaders} \nResponse Headers: \n"
        "%{responseHeaders} \nRequest Body: \n%{requestBody}");
    const QString indent = QStringLiteral("    ");
    text.replace(QLatin1String("%{url}"), m_request.m_request.url().toString());
    text.replace(QLatin1String("%{method}"), networkOperation2String(m_request.m_operation));
    text.replace(QLatin1String("%{status}"), QString::number(reply ? int(reply->error()) : 0));
    text.replace(QLatin1String("%{statusString}"), reply ? reply->errorString() : QString());
    text.replace(
        QLatin1String("%{requestHeaders}"),
        lineIndent(networkHeader2String(reply ? reply->request() : m_request.m_request), indent));
    text.replace(QLatin1String("%{responseHeaders}"),
                 lineIndent(networkReplyHeader2String(reply), indent));
    text.replace(QLatin1String("%{requestBody}"),
                 lineIndent(networkBody2String(m_request.m_body), indent));
    return text;
}

HttpResponseTimeout::HttpResponseTimeout(HttpResponse *response, int ms)
    : QObject(response)
{
    if (ms <= 0)
        return;
    auto timer = new QTimer(this);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, response, &HttpResponse::onTimeout);
    timer->start(ms);
}

HttpResponseTimeout::~HttpResponseTimeout() = default;

HttpBlocker::HttpBlocker(QNetworkReply *reply, bool block)
    : QEventLoop(reply)
{
    if (!block || !reply || reply->isFinished())
        return;
    connect(reply, &QNetworkReply::finished, this, &QEventLoop::quit);
    exec(QEventLoop::AllEvents);
}

HttpBlocker::~HttpBlocker() = default;

} // namespace Quillnet
