#include "qcef_view.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QRandomGenerator>
#include <QVBoxLayout>
#include <QWebChannel>
#include <QWebEngineDownloadItem>
#include <QWebEngineHistory>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QWindow>

#include <utility>

#include "qcef_bridge.h"
#include "qcef_context.h"
#include "qcef_web_page.h"

const QString QCefView::MainFrameID = QStringLiteral("main");

namespace {
const char kDefaultBridgeName[] = "CefViewClient";
const char kChannelLibrary[] = ":/qtwebchannel/qwebchannel.js";
// Engine error code of a failed or cancelled load.
constexpr int kLoadFailed = -2;

int g_nextBrowserId = 1;
QString g_localPagesFolder;

// Page side of the bridge. %1: [bridge name, token]; %2: the web channel library.
const char kBridgeScript[] = R"JS(
(function () {
  'use strict';
  var config = %1;
  var name = config[0], token = config[1];
%2
  var remote = null, pending = [], nextQueryId = 1;
  function send(call) {
    if (!remote) { pending.push(call); return; }
    if (call[0] === 'invoke') remote.invoke(token, call[1], call[2]);
    else remote.query(token, call[1], call[2]);
  }
  function connect(tries) {
    var transport = window.qt && window.qt.webChannelTransport;
    if (!transport) {
      if (tries < 500) setTimeout(function () { connect(tries + 1); }, 10);
      return;
    }
    new QWebChannel(transport, function (channel) {
      remote = channel.objects[name];
      var calls = pending;
      pending = [];
      calls.forEach(send);
    });
  }
  var client = Object.freeze({
    invoke: function (method) {
      send(['invoke', String(method), Array.prototype.slice.call(arguments, 1)]);
    }
  });
  Object.defineProperty(window, name, { value: client, writable: false, configurable: false });
  Object.defineProperty(window, 'cefViewQuery', {
    value: function (query) {
      var id = nextQueryId++;
      send(['query', String(query && query.request !== undefined ? query.request : query), id]);
      return id;
    },
    writable: false, configurable: false
  });
  connect(0);
})();
)JS";

// Icon addresses the document declares, resolved against it.
const char kFaviconScript[] = R"JS(
Array.prototype.filter.call(document.querySelectorAll('link[rel][href]'), function (link) {
  return /(^|\s)icon(\s|$)/i.test(link.rel);
}).map(function (link) { return link.href; });
)JS";

QString bridgeName()
{
    QCefContext *context = QCefContext::instance();
    const QString name = context ? context->cefConfig()->bridgeObjectName() : QString();
    return name.isEmpty() ? QString::fromLatin1(kDefaultBridgeName) : name;
}

QString builtinScheme()
{
    QCefContext *context = QCefContext::instance();
    return context ? context->cefConfig()->builtinSchemeName().toLower() : QString();
}

int defaultPort(const QString &scheme)
{
    if (scheme == QLatin1String("http"))
        return 80;
    if (scheme == QLatin1String("https"))
        return 443;
    return -1;
}

bool isOwnLocalPage(const QUrl &url)
{
    if (!url.isLocalFile())
        return false;
    const QString folder = QFileInfo(QCefView::localPagesFolder()).canonicalFilePath();
    const QString file = QFileInfo(url.toLocalFile()).canonicalFilePath();
    return !folder.isEmpty() && !file.isEmpty() && file.startsWith(folder + QLatin1Char('/'));
}

QString randomToken()
{
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char *>(words), sizeof words).toHex());
}

QCefView::CefWindowOpenDisposition dispositionOf(QWebEnginePage::WebWindowType type)
{
    switch (type) {
    case QWebEnginePage::WebBrowserTab:
        return QCefView::CefWindowOpenDispositionNewForeGroundTab;
    case QWebEnginePage::WebBrowserBackgroundTab:
        return QCefView::CefWindowOpenDispositionNewBackgroundTab;
    case QWebEnginePage::WebDialog:
        return QCefView::CefWindowOpenDispositionNewPopup;
    case QWebEnginePage::WebBrowserWindow:
        return QCefView::CefWindowOpenDispositionNewWindow;
    }
    return QCefView::CefWindowOpenDispositionUnknown;
}
} // namespace

QCefView::QCefView(QWidget *parent, Qt::WindowFlags f)
    : QWidget(parent, f)
    , m_browserId(g_nextBrowserId++)
{
    setUpBrowser(nullptr);
}

QCefView::QCefView(const QString &url, const QCefSetting *setting, QWidget *parent,
                   Qt::WindowFlags f)
    : QWidget(parent, f)
    , m_browserId(g_nextBrowserId++)
{
    setUpBrowser(setting);
    navigateToUrl(url);
}

QCefView::~QCefView()
{
    disconnect(m_page, nullptr, this, nullptr);
    disconnect(m_page->profile(), nullptr, this, nullptr);
    // The engine may hand a page's scripts on to a later page made in its place.
    m_page->scripts().clear();
    delete m_view;
    delete m_page;
}

void QCefView::setUpBrowser(const QCefSetting *setting)
{
    if (setting)
        m_setting = *setting;
    m_token = randomToken();

    m_page = new QCefWebPage(
        QWebEngineProfile::defaultProfile(),
        [this](const QUrl &url, QWebEnginePage::NavigationType type, bool isMainFrame) {
            return acceptNavigation(url, type, isMainFrame);
        },
        this);
    QWebEngineSettings *settings = m_page->settings();
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    // The page's own setting decides over the engine switch, so the switch is carried over here.
    if (QCefContext *context = QCefContext::instance()) {
        for (const QCefConfig::Switch &sw : context->cefConfig()->commandLineSwitches()) {
            if (sw.first == QLatin1String("autoplay-policy"))
                settings->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture,
                                       sw.second != QLatin1String("no-user-gesture-required"));
        }
    }

    m_bridge = new QCefBridge(
        [this](const QString &token, const QString &method, const QVariantList &arguments) {
            onBridgeInvoke(token, method, arguments);
        },
        [this](const QString &token, const QString &request, qint64 id) {
            onBridgeQuery(token, request, id);
        },
        this);
    m_channel = new QWebChannel(this);
    m_channel->registerObject(bridgeName(), m_bridge);
    m_page->setWebChannel(m_channel, QWebEngineScript::MainWorld);

    QWebEngineScript script;
    script.setName(QStringLiteral("bridge"));
    script.setSourceCode(bridgeScript());
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(false);
    m_page->scripts().insert(script);

    m_view = new QWebEngineView(this);
    m_view->setPage(m_page);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);

    connect(m_page, &QWebEnginePage::loadStarted, this, [this] {
        m_favicons.clear();
        emit loadingStateChanged(m_browserId, true, m_page->history()->canGoBack(),
                                 m_page->history()->canGoForward());
        emit loadStart(m_browserId, MainFrameID, true, 0);
    });
    connect(m_page, &QWebEnginePage::loadProgress, this,
            [this](int percent) { emit loadingProgressChanged(percent / 100.0); });
    connect(m_page, &QWebEnginePage::loadFinished, this, &QCefView::onPageLoadFinished);
    connect(m_page, &QWebEnginePage::urlChanged, this,
            [this](const QUrl &url) { emit addressChanged(MainFrameID, url.toString()); });
    connect(m_page, &QWebEnginePage::titleChanged, this, &QCefView::titleChanged);
    connect(m_page, &QWebEnginePage::linkHovered, this, &QCefView::statusMessage);
    connect(m_page, &QCefWebPage::sConsoleMessage, this, &QCefView::consoleMessage);
    connect(m_page, &QCefWebPage::sNewWindowRequested, this,
            [this](QWebEnginePage::WebWindowType type, const QUrl &url) {
                onNewWindowRequested(type, url);
            });
    connect(m_page, &QWebEnginePage::windowCloseRequested, this,
            [this] { onRequestCloseFromWeb(); });
    connect(m_page->profile(), &QWebEngineProfile::downloadRequested, this,
            &QCefView::onDownloadRequested);
}

QString QCefView::bridgeScript() const
{
    QFile library(QString::fromLatin1(kChannelLibrary));
    if (!library.open(QIODevice::ReadOnly))
        qWarning() << "[cef] web channel library missing:" << kChannelLibrary;
    const QByteArray config =
        QJsonDocument(QJsonArray {bridgeName(), m_token}).toJson(QJsonDocument::Compact);
    return QString::fromLatin1(kBridgeScript)
        .arg(QString::fromUtf8(config), QString::fromUtf8(library.readAll()));
}

int QCefView::browserId() const
{
    return m_browserId;
}

void QCefView::navigateToUrl(const QString &url)
{
    const QUrl address = QUrl::fromUserInput(url);
    m_requestedPages = {address};
    m_awaitingRequestedPage = true;
    m_page->load(address);
}

bool QCefView::executeJavascriptWithResult(const QString &frameId, const QString &code,
                                           const QString &url, const QString &context)
{
    Q_UNUSED(url)
    if (code.isEmpty() || frameId != MainFrameID)
        return false;
    // Until then the frame still holds the previous (or the blank) document.
    if (m_awaitingRequestedPage)
        m_heldScripts.append(qMakePair(code, context));
    else
        runScript(code, context);
    return true;
}

void QCefView::runScript(const QString &code, const QString &context)
{
    QPointer<QCefView> self(this);
    m_page->runJavaScript(
        code, QWebEngineScript::MainWorld, [self, context](const QVariant &result) {
            if (self)
                emit self->reportJavascriptResult(self->m_browserId, MainFrameID, context, result);
        });
}

void QCefView::setLocalPagesFolder(const QString &folder)
{
    g_localPagesFolder = folder;
}

QString QCefView::localPagesFolder()
{
    if (g_localPagesFolder.isEmpty())
        return QDir::cleanPath(QCoreApplication::applicationDirPath()
                               + QStringLiteral("/../Resources/web"));
    return g_localPagesFolder;
}

bool QCefView::acceptNavigation(const QUrl &url, int type, bool isMainFrame)
{
    const QString scheme = builtinScheme();
    if (!scheme.isEmpty() && url.scheme().compare(scheme, Qt::CaseInsensitive) == 0) {
        emit cefUrlRequest(m_browserId, isMainFrame ? MainFrameID : QString(), url.toString());
        return false;
    }
    if (!isMainFrame)
        return true;

    if (type == QWebEnginePage::NavigationTypeRedirect) {
        // The requested page may send the view on while it loads (its server or its own script);
        // once it has loaded, or after the view left it, a redirect earns nothing.
        if (m_followingRequest && !isRequestedPage(url))
            m_requestedPages.append(url);
    } else {
        m_followingRequest = isRequestedPage(url);
    }
    m_page->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls,
                                     isOwnLocalPage(url));
    return true;
}

bool QCefView::isRequestedPage(const QUrl &url) const
{
    for (const QUrl &page : m_requestedPages) {
        if (page.isLocalFile()) {
            if (url.isLocalFile()
                && QDir::cleanPath(url.toLocalFile()) == QDir::cleanPath(page.toLocalFile()))
                return true;
            continue;
        }
        if (!page.host().isEmpty() && url.scheme() == page.scheme() && url.host() == page.host()
            && url.port(defaultPort(url.scheme())) == page.port(defaultPort(page.scheme())))
            return true;
    }
    return false;
}

bool QCefView::acceptBridgeCall(const QString &token) const
{
    if (token == m_token && isRequestedPage(m_page->url()))
        return true;
    qDebug().noquote() << "[cef] bridge call dropped from" << m_page->url().toString();
    return false;
}

void QCefView::onBridgeInvoke(const QString &token, const QString &method,
                              const QVariantList &arguments)
{
    if (acceptBridgeCall(token))
        emit invokeMethod(m_browserId, MainFrameID, method, arguments);
}

void QCefView::onBridgeQuery(const QString &token, const QString &request, qint64 id)
{
    if (acceptBridgeCall(token))
        emit cefQueryRequest(m_browserId, MainFrameID, QCefQuery(request, id));
}

void QCefView::onPageLoadFinished(bool ok)
{
    m_followingRequest = false;
    m_awaitingRequestedPage = false;
    const QList<QPair<QString, QString>> held = std::exchange(m_heldScripts, {});
    if (ok) {
        // Before the load is reported, so they run ahead of what the owner sends on hearing of it.
        for (const auto &script : held)
            runScript(script.first, script.second);
    } else if (!held.isEmpty()) {
        qDebug().noquote() << "[cef]" << held.size() << "script(s) dropped, the page did not load:"
                           << m_page->requestedUrl().toString();
    }
    emit loadingStateChanged(m_browserId, false, m_page->history()->canGoBack(),
                             m_page->history()->canGoForward());
    if (!ok) {
        emit loadError(m_browserId, MainFrameID, true, kLoadFailed, QStringLiteral("load failed"),
                       m_page->requestedUrl().toString());
        return;
    }
    emit loadEnd(m_browserId, MainFrameID, true, 0);
    collectFavicons();
}

void QCefView::collectFavicons()
{
    QPointer<QCefView> self(this);
    const QUrl pageUrl = m_page->url();
    m_page->runJavaScript(
        QString::fromLatin1(kFaviconScript), QWebEngineScript::ApplicationWorld,
        [self, pageUrl](const QVariant &result) {
            if (!self || self->m_page->url() != pageUrl)
                return;
            QStringList urls = result.toStringList();
            const QString scheme = pageUrl.scheme();
            if (urls.isEmpty()
                && (scheme == QLatin1String("http") || scheme == QLatin1String("https")))
                urls << pageUrl.resolved(QUrl(QStringLiteral("/favicon.ico"))).toString();
            if (urls.isEmpty() || urls == self->m_favicons)
                return;
            self->m_favicons = urls;
            emit self->faviconURLChanged(urls);
        });
}

void QCefView::onNewWindowRequested(int type, const QUrl &url)
{
    const auto windowType = static_cast<QWebEnginePage::WebWindowType>(type);
    const CefWindowOpenDisposition disposition = dispositionOf(windowType);
    QRect rect;
    QCefSetting settings = m_setting;
    if (windowType == QWebEnginePage::WebBrowserTab
        || windowType == QWebEnginePage::WebBrowserBackgroundTab) {
        onNewBrowser(MainFrameID, url.toString(), QString(), disposition, rect, settings);
    } else {
        QString frameName;
        bool disableJavascriptAccess = false;
        onNewPopup(MainFrameID, url.toString(), frameName, disposition, rect, settings,
                   disableJavascriptAccess);
    }
}

void QCefView::onDownloadRequested(QWebEngineDownloadItem *item)
{
    if (item->page() != m_page)
        return;
    qDebug().noquote() << "[cef] download refused:" << item->url().toString();
    onNewDownloadItem(item, item->downloadFileName());
    item->cancel();
}

void QCefView::onNewBrowser(const QString &, const QString &, const QString &,
                            CefWindowOpenDisposition, QRect &, QCefSetting &)
{
}

bool QCefView::onNewPopup(const QString &, const QString &, QString &, CefWindowOpenDisposition,
                          QRect &, QCefSetting &, bool &)
{
    return false;
}

void QCefView::onNewDownloadItem(QWebEngineDownloadItem *, const QString &) { }

void QCefView::onUpdateDownloadItem(QWebEngineDownloadItem *) { }

bool QCefView::onRequestCloseFromWeb()
{
    return false;
}

void QCefView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_nativeWindowReported) {
        m_nativeWindowReported = true;
        emit nativeBrowserCreated(window()->windowHandle());
    }
}

void QCefView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
}

void QCefView::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
}
