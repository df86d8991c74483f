#pragma once

#include <QEventLoop>
#include <QFile>
#include <QNetworkReply>
#include <QObject>
#include <QVariantMap>

#include "network/http_request.h"

class QAuthenticator;
class QSslPreSharedKeyAuthenticator;

namespace Quillnet {

// Tied to one reply: forwards its signals to the request's callbacks, re-sends after errors and
// repeats, writes a download into its file and deletes the reply at the end unless a callback
// took it.
class HttpResponse : public QObject
{
    Q_OBJECT
public:
    explicit HttpResponse(const HttpRequest &request, QObject *parent = nullptr);
    ~HttpResponse() override;

    void setHttpRequest(const HttpRequest &request);
    QNetworkReply *reply() const;
    QString toString() const;

    // Gives the request's callbacks reports made while no reply exists (a download found complete,
    // a chosen file name); `emitter` emits on a short-lived response bound to those callbacks.
    static void notifyDetached(const HttpRequest &request,
                               const std::function<void(HttpResponse *)> &emitter);

signals:
    void replyChanged(QNetworkReply *reply);
    void finished(QNetworkReply *reply);
    void finished();
    void finished(QByteArray result);
    void finished(QVariantMap resultMap);
    void downloadProgress(qint64, qint64);
    void uploadProgress(qint64, qint64);
    void error(QByteArray error);
    void error();
    void error(QNetworkReply::NetworkError error);
    void error(QNetworkReply *reply);
    void timeout();
    void timeout(QNetworkReply *reply);
    void readyRead(QNetworkReply *reply);
    void downloadFileNameChanged(QString fileName);
    void downloadFileFinished();
    void downloadFileFinished(QString file);
    void downloadFileError();
    void downloadFileError(QString errorString);
    void encrypted();
    void metaDataChanged();
    void preSharedKeyAuthenticationRequired(QSslPreSharedKeyAuthenticator *authenticator);
    void redirectAllowed();
    void redirected(QUrl url);
    void sslErrors(QList<QSslError> errors);
    void retried();
    void repeated();
    void authenticationRequired(QAuthenticator *authentication);
    void authenticationRequireFailed();
    void authenticationRequireFailed(QNetworkReply *);
    void head(QList<QNetworkReply::RawHeaderPair>);
    void head(QMap<QString, QString>);
    void downloadFileProgress(qint64 bytesReceived, qint64 bytesTotal);

public slots:
    void onFinished();
    void onError(QNetworkReply::NetworkError error);
    void onDownloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void onUploadProgress(qint64 bytesSent, qint64 bytesTotal);
    void onTimeout();
    void onReadyRead();
    void onReadOnceReplyHeader();
    void onEncrypted();
    void onMetaDataChanged();
    void onPreSharedKeyAuthenticationRequired(QSslPreSharedKeyAuthenticator *authenticator);
    void onRedirectAllowed();
    void onRedirected(const QUrl &url);
    void onSslErrors(const QList<QSslError> &errors);
    void onAuthenticationRequired(QNetworkReply *reply, QAuthenticator *authenticator);
    void onHandleHead();

private:
    friend class HttpResponseTimeout;

    void bindCallbacks(const HttpRequest &request);
    int bindEntry(HttpRequest::HandleType type, const QString &key, const QVariant &value);
    void repeatStep();
    void failDownloadFile(const QString &text);
    void prepareDownloadFile();
    void handleError(QNetworkReply::NetworkError code, const QString &detail);
    void reportFailure(QNetworkReply::NetworkError code, const QString &text);
    QString downloadFileName() const;

    HttpRequest m_request;
    QFile m_file;
    int m_retriesLeft = 0;
    int m_authenticationCount = 0;
    bool m_headHandled = false;
    bool m_replyTaken = false; // a callback owns the reply
    bool m_filePrepared = false;
    qint64 m_expectedEnd = -1; // file size the transfer announced it ends at, or -1
    QString m_fileFailure;     // set when the download file could not be opened or written
};

// Arms a response's total time-out: after `ms` (when above 0) the response's onTimeout() runs.
class HttpResponseTimeout : public QObject
{
public:
    HttpResponseTimeout(HttpResponse *response, int ms);
    ~HttpResponseTimeout() override;
};

// Waits in a nested loop until the reply has finished, when `block` is true.
class HttpBlocker : public QEventLoop
{
public:
    HttpBlocker(QNetworkReply *reply, bool block);
    ~HttpBlocker() override;
};

} // namespace Quillnet
