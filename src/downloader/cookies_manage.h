#pragma once

#include <QList>
#include <QMap>
#include <QMutex>
#include <QNetworkCookie>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QUrl>

#include <functional>

class CookieStore;

// The login cookies of media sites, for the download library's parse requests. Fed by the browser
// engine's cookie store (every cookie it adds or removes), kept in memory per site; a site is its
// registrable domain (public suffix plus one label). An address gets only the cookies that
// domain-match its host. Cookie values are never logged. The engine's store reaches it through
// setEngineStore, which the widget side fills.
class CookiesManage : public QObject
{
    Q_OBJECT
public:
    // The operations that may wait for a web login (bits).
    enum OrmelmobileOperate {
        None = 0,
        Search = 1,
        ParsePage = 2,
        ParseUrl = 4,
        ParsePageFlagged = 8,
        Reparse = 16
    };
    Q_ENUM(OrmelmobileOperate)

    // The cookies and the waiting operation of one site.
    class DomaionInfo
    {
    public:
        explicit DomaionInfo(const QString &domain);

        QString webUrl;
        QString param;
        OrmelmobileOperate op = None;
        bool valid = false;
        QString domain;

        // Every cookie of the site, "name=value" in name order joined by ";"; false when empty.
        bool cookies(QString &text);
        // The same for the cookies the engine would send to `url`.
        bool cookiesFor(const QUrl &url, QString &text);
        bool hasCookies();
        bool isCookiesValid() const { return valid; }
        void pushCookies(const QNetworkCookie &cookie);
        void removeCookies(const QNetworkCookie &cookie);
        void reset(const QString &webUrl, const QString &param, OrmelmobileOperate op);
        bool isOpValid() const;
        void restCookies(QSharedPointer<DomaionInfo> other);
        void clear();
        QList<QNetworkCookie> allCookies();

    private:
        static QString join(QList<QNetworkCookie> list);

        QMutex m_mutex;
        QList<QNetworkCookie> m_cookies;
    };
    using DomaionInfoPtr = QSharedPointer<DomaionInfo>;

    static CookiesManage *Instance(QObject *parent = nullptr);

    // Tests make their own; the process-wide one comes from Instance(). Connects to the engine's
    // default cookie store when the engine is set up.
    explicit CookiesManage(QObject *parent = nullptr);
    ~CookiesManage() override;

    // The engine's default cookie store, or null while the engine is not set up; set once by the
    // widget side (install_engine_cookie_store).
    using EngineStore = std::function<CookieStore *()>;
    static void setEngineStore(EngineStore store);

    // The registrable domain of a host, a cookie domain or an address: "www.example.co.uk",
    // ".example.co.uk" and "https://example.co.uk/a.b" all give "example.co.uk"; a single label,
    // an IP address or a public suffix is its own key.
    static QString hostKey(const QString &text);

    // Fills `cookies` with the cookies of the site that match the address; true when the site has
    // valid login cookies. `param` and `op` are the caller's and not used.
    bool checkCookies(const QString &url, QString &cookies, const QString &param,
                      OrmelmobileOperate op);
    DomaionInfoPtr getCookieInfo(const QString &host);
    void openWebLogin(const QString &loginUrl, const QString &webUrl, const QString &param,
                      OrmelmobileOperate op);
    // Deletes the search-engine domain's cookies (a downloader setting) from the engine's store.
    void clearGoogleCookie();
    // Connects the process-wide object to the engine's cookie store once the engine is set up.
    static void connectPageCookies();
    // Reads the store's cookies from now on (loading all it has once).
    void connectStore(CookieStore *store);

    static QString serialStr(const QString &value, QString &text);
    static QString serail(int value, QString &text);

    QString loginInformation(const QString &site) const { return m_loginInfos.value(site); }

public slots:
    void onCookieAdded(const QNetworkCookie &cookie);
    void onCookieRemoved(const QNetworkCookie &cookie);
    void onSitesLoginUrlInfo(const QString &json);

signals:
    void toWebLogin(QString url);
    void toOrmelMobileOpearate(QString webUrl, QString cookies,
                               CookiesManage::OrmelmobileOperate op, QString param);
    void toPage(int page);
    void toDownloadingWindow(QString sourceUrl);

private:
    static QString siteHost(const QString &url);

    QPointer<CookieStore> m_store;
    QMutex m_mutex;
    QMap<QString, DomaionInfoPtr> m_sites;
    QMap<QString, QString> m_loginInfos;
};
