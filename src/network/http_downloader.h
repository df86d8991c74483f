#pragma once

#include <QMap>
#include <QNetworkReply>
#include <QObject>

#include "network/http_request.h"

namespace Quillnet {

class HttpResponse;

// Runs a request marked with download(path): probes the URL for name, length and range support,
// decides whether the local file is complete, too long or can be resumed, then sends the transfer
// and attaches it to the response that exec() returned.
class HttpDownloader : public QObject
{
    Q_OBJECT
public:
    HttpDownloader(const HttpRequest &request, QObject *parent = nullptr);
    ~HttpDownloader() override;

    HttpResponse *exec();

    // The file-name part of a server's or URL's name, or empty when nothing usable is left.
    static QString plainFileName(const QString &name);

public slots:
    void onResponse(QNetworkReply::NetworkError error);
    void onHead(QList<QNetworkReply::RawHeaderPair> headerForPair);
    void onHead(QMap<QString, QString> headerForMap);
    void onReadyRead(QNetworkReply *reply);

private:
    void onProbeFinished(QNetworkReply *probe);
    void decide(QNetworkReply *probe);

    HttpRequest m_request;
    bool m_supportRanges = false;
    QString m_fileName;
    qint64 m_contentLength = 0;
    QList<QNetworkReply::RawHeaderPair> m_headerList;
    QMap<QString, QString> m_headerMap;
    HttpResponse *m_response = nullptr;
    bool m_decided = false;
    bool m_complete = false;
    bool m_transferStarted = false;
};

} // namespace Quillnet
