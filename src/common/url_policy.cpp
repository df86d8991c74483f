#include "common/url_policy.h"

#include <QHostAddress>

bool is_https_or_loopback_url(const QUrl &url)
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

QUrl allowed_fetch_url(const QString &address)
{
    const QUrl url(address.trimmed(), QUrl::TolerantMode);
    return is_https_or_loopback_url(url) ? url : QUrl();
}
