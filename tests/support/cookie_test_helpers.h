#pragma once
// A cookie of a test's sites, for the cookie reader's tests.

#include <QByteArray>
#include <QNetworkCookie>
#include <QString>

inline QNetworkCookie cookie(const QByteArray &name, const QByteArray &value, const QString &domain,
                             bool secure = false)
{
    QNetworkCookie c(name, value);
    c.setDomain(domain);
    c.setPath(QStringLiteral("/"));
    c.setSecure(secure);
    return c;
}
