#pragma once

#include "downloader/cookie_store.h"

#include <QPointer>

class QWebEngineCookieStore;

// The browser engine's cookie store as a CookieStore of the cookie reader.
class EngineCookieStore : public CookieStore
{
    Q_OBJECT
public:
    explicit EngineCookieStore(QWebEngineCookieStore *store, QObject *parent = nullptr);

    void loadAllCookies() override;
    void deleteCookie(const QNetworkCookie &cookie) override;

private:
    QPointer<QWebEngineCookieStore> m_store;
};

// From now on the cookie reader finds the engine's default store while the engine is set up (a
// reader made later connects to it at once), and the process-wide reader connects to it now.
void install_engine_cookie_store();
