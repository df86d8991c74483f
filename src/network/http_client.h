#pragma once

#include <QNetworkAccessManager>

#include "network/http_request.h"

namespace Quillnet {

// The access manager that sends requests; get() starts a chain on it.
class HttpClient : public QNetworkAccessManager
{
public:
    explicit HttpClient(QObject *parent = nullptr);
    ~HttpClient() override;

    static HttpClient *instance();

    HttpRequest get(const QString &url);
    HttpRequest post(const QString &url);
};

} // namespace Quillnet
