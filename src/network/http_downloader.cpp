#include "network/http_downloader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QtDebug>

#include "network/http_client.h"
#include "network/http_response.h"

namespace Quillnet {

HttpDownloader::HttpDownloader(const HttpRequest &request, QObject *parent)
    : QObject(parent)
    , m_request(request)
{
    // A re-sent copy still names the reply it came from and the resume point of that attempt;
    // only this attempt's probe decides where the transfer starts.
    m_request.m_reply = nullptr;
    m_request.m_request.setRawHeader("Range", QByteArray());
    m_request.m_downloader.currentSize = 0;
    const QUrl url = m_request.m_request.url();
    m_fileName = plainFileName(url.fileName(QUrl::FullyDecoded));
    if (m_fileName.isEmpty())
        m_fileName = plainFileName(url.host(QUrl::FullyDecoded));
}

HttpDownloader::~HttpDownloader() = default;

QString HttpDownloader::plainFileName(const QString &name)
{
    QString plain = name.trimmed();
    plain.remove(QLatin1Char('"'));
    plain.replace(QLatin1Char('\\'), QLatin1Char('/'));
    plain = plain.section(QLatin1Char('/'), -1).trimmed();
    if (plain == QLatin1String(".") || plain == QLatin1String(".."))
        return QString();
    return plain;
}

HttpResponse *HttpDownloader::exec()
{
    QPointer<HttpDownloader> self(this);
    HttpRequest probe =
        HttpClient::instance()->get(m_request.m_request.url().toString(QUrl::FullyEncoded));
    probe.timeout(30)
        .block(m_request.m_block)
        .attribute(QNetworkRequest::RedirectPolicyAttribute,
                   QNetworkRequest::NoLessSafeRedirectPolicy)
        .onHead(this, "1onHead(QList<QNetworkReply::RawHeaderPair>)")
        .onHead(this, "1onHead(QMap<QString, QString>)")
        .onReadyRead(this, "1onReadyRead(QNetworkReply *)")
        .onFailed(this, "1onResponse(QNetworkReply::NetworkError)");
    // A probe that ends without data still decides and goes on.
    probe.onResponse(
        HttpRequest::Finished,
        QVariant::fromValue(std::function<void(QNetworkReply *)>([self](QNetworkReply *reply) {
            if (self)
                self->onProbeFinished(reply);
            reply->deleteLater();
        })));
    probe.exec();
    m_response = new HttpResponse(m_request, nullptr);
    // A blocking download is over here and reported through the transfer's own response; this
    // one is never attached, so it goes (with this downloader) once the caller is back in its loop.
    if (m_request.m_block)
        m_response->deleteLater();
    return m_response;
}

void HttpDownloader::onHead(QList<QNetworkReply::RawHeaderPair> headerForPair)
{
    m_headerList = headerForPair;
}

void HttpDownloader::onHead(QMap<QString, QString> headerForMap)
{
    m_headerMap = headerForMap;
    static const QRegularExpression disposition(
        QRegularExpression::anchoredPattern(QStringLiteral("attachment;\\s*filename=([\\S]+)")));
    for (auto it = headerForMap.cbegin(); it != headerForMap.cend(); ++it) {
        const QString &name = it.key();
        if (name.contains(QLatin1String("Content-Disposition"), Qt::CaseInsensitive)) {
            const QRegularExpressionMatch match = disposition.match(it.value());
            if (match.hasMatch()) {
                const QString plain = plainFileName(match.captured(1));
                if (!plain.isEmpty())
                    m_fileName = plain;
            }
        } else if (name.contains(QLatin1String("Content-Length"), Qt::CaseInsensitive)) {
            m_contentLength = it.value().trimmed().toLongLong();
        } else if (name.contains(QLatin1String("Content-Range"), Qt::CaseInsensitive)) {
            m_supportRanges = true;
        } else if (name.contains(QLatin1String("Accept-Ranges"), Qt::CaseInsensitive)) {
            m_supportRanges =
                it.value().trimmed().compare(QLatin1String("none"), Qt::CaseInsensitive) != 0;
        }
    }
}

void HttpDownloader::onReadyRead(QNetworkReply *reply)
{
    if (m_decided)
        return;
    m_decided = true;
    decide(reply);
    // An error answer ends by itself and reaches onResponse through its error.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status < 400)
        reply->abort();
}

void HttpDownloader::onProbeFinished(QNetworkReply *probe)
{
    if (!m_decided) {
        m_decided = true;
        decide(probe);
    }
    onResponse(QNetworkReply::NoError);
}

void HttpDownloader::decide(QNetworkReply *probe)
{
    HttpRequest::Downloader &downloader = m_request.m_downloader;
    if (downloader.fileName.isEmpty() || QFileInfo(downloader.fileName).isDir()) {
        downloader.fileName = downloader.fileName.isEmpty()
                                  ? m_fileName
                                  : QDir(downloader.fileName).filePath(m_fileName);
        const QString name = downloader.fileName;
        HttpResponse::notifyDetached(
            m_request, [name](HttpResponse *r) { emit r->downloadFileNameChanged(name); });
    }
    downloader.totalSize = m_contentLength;
    downloader.supportBreakpointDownload = m_supportRanges;

    // Only a successful answer with a known length says anything about the local file.
    const int status =
        probe ? probe->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0;
    if (status < 200 || status >= 300 || m_contentLength <= 0)
        return;
    if (!downloader.breakpointDownload || !downloader.supportBreakpointDownload)
        return;
    QFile file(downloader.fileName);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return;
    const qint64 localSize = file.size();
    file.close();
    downloader.currentSize = localSize;
    if (localSize == m_contentLength) {
        m_complete = true;
        const QList<QNetworkReply::RawHeaderPair> list = m_headerList;
        const QMap<QString, QString> map = m_headerMap;
        const qint64 length = m_contentLength;
        const QString path = downloader.fileName;
        HttpResponse::notifyDetached(m_request, [=](HttpResponse *r) {
            emit r->head(list);
            emit r->head(map);
            emit r->downloadFileProgress(length, length);
            emit r->downloadFileFinished();
            emit r->downloadFileFinished(path);
            emit r->finished();
            emit r->finished(QByteArray());
            emit r->finished(QVariantMap());
            emit r->finished(static_cast<QNetworkReply *>(nullptr));
        });
        if (m_response)
            m_response->deleteLater(); // never attached; frees this downloader too
    } else if (localSize > m_contentLength) {
        if (!QFile::resize(downloader.fileName, 0))
            qWarning().noquote() << "[http] cannot empty" << downloader.fileName;
        downloader.currentSize = 0;
    } else {
        m_request.m_request.setRawHeader("Range",
                                         QStringLiteral("bytes=%1-").arg(localSize).toUtf8());
    }
}

void HttpDownloader::onResponse(QNetworkReply::NetworkError error)
{
    Q_UNUSED(error)
    if (m_complete || m_transferStarted)
        return;
    m_transferStarted = true;
    HttpResponse *response = m_request.exec(m_request, m_response);
    if (response)
        setParent(response);
}

} // namespace Quillnet
