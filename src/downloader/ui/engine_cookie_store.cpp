#include "downloader/ui/engine_cookie_store.h"

#include "downloader/cookies_manage.h"
#include "platform/qcef_context.h"

#include <QWebEngineCookieStore>
#include <QWebEngineProfile>

EngineCookieStore::EngineCookieStore(QWebEngineCookieStore *store, QObject *parent)
    : CookieStore(parent)
    , m_store(store)
{
    connect(store, &QWebEngineCookieStore::cookieAdded, this, &CookieStore::cookieAdded);
    connect(store, &QWebEngineCookieStore::cookieRemoved, this, &CookieStore::cookieRemoved);
}

void EngineCookieStore::loadAllCookies()
{
    if (m_store)
        m_store->loadAllCookies();
}

void EngineCookieStore::deleteCookie(const QNetworkCookie &cookie)
{
    if (m_store)
        m_store->deleteCookie(cookie);
}

void install_engine_cookie_store()
{
    CookiesManage::setEngineStore([]() -> CookieStore * {
        if (!QCefContext::instance())
            return nullptr;
        // One wrapper for the default profile, which lives as long as the engine.
        static QPointer<EngineCookieStore> store;
        if (!store) {
            QWebEngineProfile *profile = QWebEngineProfile::defaultProfile();
            store = new EngineCookieStore(profile->cookieStore(), profile);
        }
        return store;
    });
    CookiesManage::connectPageCookies();
}
