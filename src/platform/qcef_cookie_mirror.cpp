#include "qcef_cookie_mirror.h"

#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QStringList>
#include <QWebEngineCookieStore>

QCefCookieMirror::QCefCookieMirror(QWebEngineCookieStore *store, QObject *parent)
    : QObject(parent)
    , m_jar(new QNetworkCookieJar(this))
{
    connect(store, &QWebEngineCookieStore::cookieAdded, this,
            [this](const QNetworkCookie &cookie) { m_jar->insertCookie(cookie); });
    connect(store, &QWebEngineCookieStore::cookieRemoved, this,
            [this](const QNetworkCookie &cookie) { m_jar->deleteCookie(cookie); });
    store->loadAllCookies();
}

QString QCefCookieMirror::cookieHeaderFor(const QUrl &url) const
{
    QStringList pairs;
    for (const QNetworkCookie &cookie : m_jar->cookiesForUrl(url))
        pairs << QString::fromUtf8(cookie.name() + '=' + cookie.value());
    return pairs.join(QStringLiteral("; "));
}
