#pragma once

#include <QNetworkCookie>
#include <QObject>

// A browser's cookie store as the cookie reader sees it: it reports every cookie it adds or
// removes and deletes one on request. The browser engine's store is wrapped on the widget side
// (`EngineCookieStore`); its signals keep the names of the engine's store.
class CookieStore : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Reports every cookie the store holds now through cookieAdded.
    virtual void loadAllCookies() = 0;
    virtual void deleteCookie(const QNetworkCookie &cookie) = 0;

signals:
    void cookieAdded(const QNetworkCookie &cookie);
    void cookieRemoved(const QNetworkCookie &cookie);
};
