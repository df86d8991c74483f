#pragma once

#include <QAuthenticator>
#include <QList>
#include <QMap>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPair>
#include <QSslError>
#include <QString>
#include <QVariant>

#include "network/http_callbacks.h"

namespace Quillnet {

class HttpClient;
class HttpResponse;
class HttpDownloader;

// A request value collected by chained calls; exec() sends a copy, so a builder can be reused and
// its callbacks, retry and repeat counts and download settings travel with every re-send.
class HttpRequest
{
public:
    enum BodyType {
        None = 0,
        Raw = 1,
        RawJson = 2,
        x_www_form_urlencoded = 3,
        FileMap = 4,   // QMap<QString, QString>: field name to file path
        MultiPart = 5, // QHttpMultiPart* built by the caller
        FormData = 6,  // QMap<QString, QVariant>: field name to value
    };

    enum HandleType {
        Finished = 0,
        Error = 1,
        DownloadProgress = 2,
        UploadProgress = 3,
        Timeout = 4,
        ReadyRead = 5,
        DownloadFileFinished = 6,
        DownloadFileError = 7,
        Encrypted = 8,
        MetaDataChanged = 9,
        PreSharedKeyAuthenticationRequired = 10,
        RedirectAllowed = 11,
        Redirected = 12,
        SslErrors = 13,
        Retried = 14,
        Repeated = 15,
        AuthenticationRequired = 16,
        AuthenticationRequireFailed = 17,
        Head = 18,
        DownloadFileProgress = 19,
        DownloadFileNameChanged = 20,
    };

    struct Downloader
    {
        bool enabled = false;
        QString fileName;
        bool breakpointDownload = true;
        bool supportBreakpointDownload = false;
        qint64 currentSize = 0;
        qint64 totalSize = 0;
    };

    using HandleEntry = QPair<QString, QVariant>;
    using HandleMap = QMap<HandleType, QList<HandleEntry>>;

    HttpRequest(QNetworkAccessManager::Operation operation, HttpClient *manager);
    HttpRequest(const HttpRequest &other) = default;
    HttpRequest &operator=(const HttpRequest &other) = default;
    virtual ~HttpRequest();

    HttpRequest &url(const QString &url);
    HttpRequest &timeout(const int &seconds);
    HttpRequest &timeoutMs(const int &ms);
    HttpRequest &block(bool block);
    HttpRequest &attribute(QNetworkRequest::Attribute attribute, const QVariant &value);
    HttpRequest &retry(int count);
    HttpRequest &enabledRetry(bool isRetry);
    HttpRequest &repeat(int count);
    HttpRequest &download(const QString &path);
    HttpRequest &enabledBreakpointDownload(bool enabled);

    // Fields the builder above leaves at their defaults.
    HttpRequest &rawHeader(const QByteArray &name, const QByteArray &value);
    HttpRequest &body(BodyType type, const QVariant &data);
    HttpRequest &authenticator(const QAuthenticator &authenticator);
    HttpRequest &maxAuthenticationCount(int count);
    HttpRequest &readBufferSize(qint64 size);
    HttpRequest &ignoreSslErrors(const QList<QSslError> &errors);
    HttpRequest &logLevel(int level);

    // Callback registry.
    HttpRequest &onResponse(HandleType type, QString key, QVariant value);
    HttpRequest &onResponse(HandleType type, QVariant value);
    HttpRequest &onResponse(HandleType type, const QObject *receiver, const char *method);
    HttpRequest &onHead(const QObject *receiver, const char *method);
    HttpRequest &onReadyRead(const QObject *receiver, const char *method);
    HttpRequest &onError(const QObject *receiver, const char *method);
    HttpRequest &onFailed(const QObject *receiver, const char *method);
    HttpRequest &onDownloadFileProgress(std::function<void(qint64, qint64)> callback);
    HttpRequest &onDownloadFileSuccess(std::function<void(QString)> callback);
    HttpRequest &onDownloadFileFailed(std::function<void(QString)> callback);

    HttpResponse *exec();
    HttpResponse *exec(const HttpRequest &request, HttpResponse *response);

    QString toString() const;

    QNetworkAccessManager::Operation operation() const { return m_operation; }
    HttpClient *manager() const { return m_manager; }
    QNetworkReply *reply() const { return m_reply; }
    const QNetworkRequest &networkRequest() const { return m_request; }
    const QPair<BodyType, QVariant> &bodyData() const { return m_body; }
    int timeoutValue() const { return m_timeoutMs; }
    bool isBlocking() const { return m_block; }
    int retryCount() const { return m_retryCount; }
    bool isRetry() const { return m_isRetry; }
    int repeatCount() const { return m_repeatCount; }
    int logLevelValue() const { return m_logLevel; }
    const Downloader &downloader() const { return m_downloader; }
    const HandleMap &handleMap() const { return m_handleMap; }

private:
    friend class HttpResponse;
    friend class HttpDownloader;

    QNetworkAccessManager::Operation m_operation;
    HttpClient *m_manager;
    QNetworkReply *m_reply = nullptr;
    QNetworkRequest m_request;
    QPair<BodyType, QVariant> m_body {None, QByteArray()};
    int m_timeoutMs = -1;
    bool m_block = false;
    int m_retryCount = 0;
    bool m_isRetry = false;
    int m_repeatCount = 1;
    QAuthenticator m_authenticator;
    int m_maxAuthenticationCount = 1;
    qint64 m_readBufferSize = -1;
    QList<QSslError> m_ignoredSslErrors;
    Downloader m_downloader;
    HandleMap m_handleMap;
    int m_logLevel = 3;
};

QString networkOperation2String(QNetworkAccessManager::Operation operation);
QString networkBodyType2String(HttpRequest::BodyType type);
QString networkHeader2String(const QNetworkRequest &request);
QString networkReplyHeader2String(const QNetworkReply *reply);
QString networkBody2String(const QPair<HttpRequest::BodyType, QVariant> &body);
QString lineIndent(const QString &text, const QString &indent);

} // namespace Quillnet
