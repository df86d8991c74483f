#include "network/http_client.h"

namespace Quillnet {

HttpClient::HttpClient(QObject *parent)
    : QNetworkAccessManager(parent)
{
}

HttpClient::~HttpClient() = default;

HttpClient *HttpClient::instance()
{
    static HttpClient client;
    return &client;
}

HttpRequest HttpClient::get(const QString &url)
{
    return HttpRequest(QNetworkAccessManager::GetOperation, this).url(url);
}

HttpRequest HttpClient::post(const QString &url)
{
    return HttpRequest(QNetworkAccessManager::PostOperation, this).url(url);
}

} // namespace Quillnet
