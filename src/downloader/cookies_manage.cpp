#include "downloader/cookies_manage.h"

#include "downloader/cookie_store.h"
#include "downloader/downloader_config.h"
#include "downloader/ormelmobileutil.h"

#include <QDebug>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutexLocker>
#include <QNetworkCookieJar>
#include <QStringList>

#include <algorithm>

namespace {

// Qt's cookie rules: its public-suffix check and its matching of a cookie to an address.
class CookieRules : public QNetworkCookieJar
{
public:
    // Whether a cookie for `domain` may be set by `host`, that is, `domain` is no public suffix.
    bool mayHoldCookies(const QString &domain, const QString &host) const
    {
        QNetworkCookie cookie;
        cookie.setDomain(QLatin1Char('.') + domain);
        QUrl url;
        url.setScheme(QStringLiteral("https"));
        url.setHost(host);
        return validateCookie(cookie, url);
    }

    QList<QNetworkCookie> matching(const QList<QNetworkCookie> &cookies, const QUrl &url)
    {
        setAllCookies(cookies);
        return cookiesForUrl(url);
    }
};

CookiesManage *g_instance = nullptr;
CookiesManage::EngineStore g_engineStore;

CookieStore *engine_store()
{
    return g_engineStore ? g_engineStore() : nullptr;
}

} // namespace

// ---- One site --------------------------------------------------------------------------------

CookiesManage::DomaionInfo::DomaionInfo(const QString &domain)
    : domain(domain)
{
}

QString CookiesManage::DomaionInfo::join(QList<QNetworkCookie> list)
{
    std::stable_sort(
        list.begin(), list.end(),
        [](const QNetworkCookie &a, const QNetworkCookie &b) { return a.name() < b.name(); });
    QStringList pairs;
    for (const QNetworkCookie &cookie : list)
        pairs << QString::fromUtf8(cookie.name() + '=' + cookie.value());
    return pairs.join(QLatin1Char(';'));
}

bool CookiesManage::DomaionInfo::cookies(QString &text)
{
    text = join(allCookies());
    return !text.isEmpty();
}

bool CookiesManage::DomaionInfo::cookiesFor(const QUrl &url, QString &text)
{
    CookieRules rules;
    text = join(rules.matching(allCookies(), url));
    return !text.isEmpty();
}

bool CookiesManage::DomaionInfo::hasCookies()
{
    QMutexLocker lock(&m_mutex);
    return !m_cookies.isEmpty();
}

QList<QNetworkCookie> CookiesManage::DomaionInfo::allCookies()
{
    QMutexLocker lock(&m_mutex);
    return m_cookies;
}

void CookiesManage::DomaionInfo::pushCookies(const QNetworkCookie &cookie)
{
    {
        QMutexLocker lock(&m_mutex);
        auto same = std::find_if(m_cookies.begin(), m_cookies.end(), [&](const QNetworkCookie &c) {
            return c.hasSameIdentifier(cookie);
        });
        if (same != m_cookies.end())
            *same = cookie;
        else
            m_cookies << cookie;
    }
    if (!valid)
        valid = Ormelmobileutil::IsLoginCookiesTagMatched(domain, QString::fromUtf8(cookie.name()));
}

void CookiesManage::DomaionInfo::removeCookies(const QNetworkCookie &cookie)
{
    {
        QMutexLocker lock(&m_mutex);
        m_cookies.erase(
            std::remove_if(m_cookies.begin(), m_cookies.end(),
                           [&](const QNetworkCookie &c) { return c.hasSameIdentifier(cookie); }),
            m_cookies.end());
    }
    if (Ormelmobileutil::IsLoginCookiesTagMatched(domain, QString::fromUtf8(cookie.name())))
        valid = false;
}

void CookiesManage::DomaionInfo::reset(const QString &url, const QString &parameter,
                                       OrmelmobileOperate operation)
{
    webUrl = url;
    param = parameter;
    op = operation;
    valid = false;
}

bool CookiesManage::DomaionInfo::isOpValid() const
{
    return op != None && !webUrl.isEmpty();
}

void CookiesManage::DomaionInfo::restCookies(QSharedPointer<DomaionInfo> other)
{
    if (!other || other.data() == this)
        return;
    const QList<QNetworkCookie> copy = other->allCookies();
    QMutexLocker lock(&m_mutex);
    m_cookies = copy;
}

void CookiesManage::DomaionInfo::clear()
{
    op = None;
    webUrl.clear();
    param.clear();
}

// ---- The reader ------------------------------------------------------------------------------

CookiesManage *CookiesManage::Instance(QObject *parent)
{
    if (!g_instance)
        g_instance = new CookiesManage(parent);
    return g_instance;
}

CookiesManage::CookiesManage(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<OrmelmobileOperate>();
    if (!g_instance)
        g_instance = this;
    if (CookieStore *store = engine_store())
        connectStore(store);
}

void CookiesManage::setEngineStore(EngineStore store)
{
    g_engineStore = std::move(store);
}

CookiesManage::~CookiesManage()
{
    if (g_instance == this)
        g_instance = nullptr;
}

void CookiesManage::connectPageCookies()
{
    if (CookieStore *store = engine_store())
        Instance()->connectStore(store);
}

void CookiesManage::connectStore(CookieStore *store)
{
    if (!store || m_store == store)
        return;
    m_store = store;
    connect(store, &CookieStore::cookieAdded, this, &CookiesManage::onCookieAdded);
    connect(store, &CookieStore::cookieRemoved, this, &CookiesManage::onCookieRemoved);
    store->loadAllCookies();
}

QString CookiesManage::hostKey(const QString &text)
{
    QString host = text.trimmed().toLower();
    if (host.contains(QLatin1String("://")))
        host = QUrl::fromEncoded(host.toUtf8(), QUrl::TolerantMode).host(QUrl::FullyDecoded);
    const int slash = host.indexOf(QLatin1Char('/'));
    if (slash >= 0)
        host.truncate(slash);
    while (host.startsWith(QLatin1Char('.')))
        host.remove(0, 1);
    while (host.endsWith(QLatin1Char('.')))
        host.chop(1);
    if (host.isEmpty() || !QHostAddress(host).isNull())
        return host;

    const QStringList labels = host.split(QLatin1Char('.'));
    CookieRules rules;
    for (int n = 2; n < labels.size(); ++n) {
        const QString candidate = labels.mid(labels.size() - n).join(QLatin1Char('.'));
        if (rules.mayHoldCookies(candidate, host))
            return candidate;
    }
    return host;
}

QString CookiesManage::siteHost(const QString &url)
{
    QString host = QUrl::fromEncoded(url.toUtf8(), QUrl::TolerantMode).host(QUrl::FullyDecoded);
    host.remove(QStringLiteral("www."), Qt::CaseInsensitive);
    return host;
}

CookiesManage::DomaionInfoPtr CookiesManage::getCookieInfo(const QString &host)
{
    const QString key = hostKey(host);
    qDebug().noquote() << QStringLiteral("getCookieInfo: ") + key;
    QMutexLocker lock(&m_mutex);
    DomaionInfoPtr info = m_sites.value(key);
    if (!info) {
        info = DomaionInfoPtr::create(key);
        m_sites.insert(key, info);
    }
    return info;
}

bool CookiesManage::checkCookies(const QString &url, QString &cookies, const QString &param,
                                 OrmelmobileOperate op)
{
    Q_UNUSED(param)
    Q_UNUSED(op)
    const QUrl address = QUrl::fromEncoded(url.toUtf8(), QUrl::TolerantMode);
    const DomaionInfoPtr info = getCookieInfo(siteHost(url));
    QString text;
    if (info->isCookiesValid() && info->cookiesFor(address, text)) {
        cookies = text;
        return true;
    }
    cookies.clear();
    return false;
}

void CookiesManage::openWebLogin(const QString &loginUrl, const QString &webUrl,
                                 const QString &param, OrmelmobileOperate op)
{
    getCookieInfo(siteHost(loginUrl))->reset(webUrl, param, op);
    emit toWebLogin(loginUrl);
}

void CookiesManage::clearGoogleCookie()
{
    const QString domain = DownloaderConfig::Instance()->getSearchEngineCookieDomain();
    if (!m_store || domain.isEmpty())
        return;
    QList<DomaionInfoPtr> sites;
    {
        QMutexLocker lock(&m_mutex);
        sites = m_sites.values();
    }
    for (const DomaionInfoPtr &site : sites) {
        for (const QNetworkCookie &cookie : site->allCookies()) {
            if (cookie.domain().contains(domain, Qt::CaseInsensitive))
                m_store->deleteCookie(cookie);
        }
    }
}

QString CookiesManage::serialStr(const QString &value, QString &text)
{
    if (!text.isEmpty())
        text += QLatin1Char(';');
    text += value;
    return text;
}

QString CookiesManage::serail(int value, QString &text)
{
    return serialStr(QString::number(value), text);
}

void CookiesManage::onCookieAdded(const QNetworkCookie &cookie)
{
    // Names only: a cookie's value is a secret of the user's session.
    qDebug().noquote() << QStringLiteral("[CookiesManage] cookie added: %1:%2")
                              .arg(cookie.domain(), QString::fromUtf8(cookie.name()));
    const DomaionInfoPtr info = getCookieInfo(cookie.domain());
    info->pushCookies(cookie);
    if (!info->isCookiesValid() || !info->isOpValid())
        return;

    const QString webUrl = info->webUrl;
    const QString param = info->param;
    const OrmelmobileOperate op = info->op;
    const DomaionInfoPtr target = getCookieInfo(siteHost(webUrl));
    target->restCookies(info);
    QString text;
    target->cookiesFor(QUrl::fromEncoded(webUrl.toUtf8(), QUrl::TolerantMode), text);
    info->clear();

    emit toOrmelMobileOpearate(webUrl, text, op, param);
    if (op == Search || op == ParseUrl)
        emit toPage(2);
    else if (op == ParsePageFlagged)
        emit toPage(4);
    else if (op == Reparse)
        emit toDownloadingWindow(webUrl);
}

void CookiesManage::onCookieRemoved(const QNetworkCookie &cookie)
{
    getCookieInfo(cookie.domain())->removeCookies(cookie);
}

void CookiesManage::onSitesLoginUrlInfo(const QString &json)
{
    const QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8());
    if (!doc.isArray())
        return;
    for (const QJsonValue &element : doc.array()) {
        const QJsonArray pair = element.toArray();
        if (!element.isArray() || pair.size() != 2)
            continue;
        m_loginInfos.insert(pair.at(0).toString(), pair.at(1).toString());
    }
}
