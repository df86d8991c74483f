#include "cef_view_widget.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPixmap>
#include <QTimerEvent>
#include <QWindow>

#include "platform/qcef_context.h"

namespace {
// Shows a tiny element for half a second so the page lays itself out again after a resize.
const char kResizeNudgeScript[] = R"JS(
(function () {
  var loader = document.createElement('div');
  loader.id = 'customLoader';
  loader.style.position = 'fixed';
  loader.style.top = '50%';
  loader.style.left = '50%';
  loader.style.transform = 'translate(-50%, -50%)';
  loader.style.width = '1px';
  loader.style.height = '1px';
  loader.style.border = '1px solid #f3f3f3';
  loader.style.borderTop = '1px solid #f3f3f3';
  loader.style.borderRadius = '50%';
  loader.style.animation = 'spin 1s linear infinite';
  loader.style.zIndex = '9999';
  var style = document.createElement('style');
  style.textContent = '@keyframes spin { 0% { transform: rotate(0deg); } 100% { transform: rotate(360deg); } }';
  document.head.appendChild(style);
  document.body.appendChild(loader);
  setTimeout(function () {
    var element = document.getElementById('customLoader');
    if (element)
      document.body.removeChild(element);
  }, 500);
})();
)JS";

constexpr int kPopupTimerMs = 50;

bool isWebAddress(const QUrl &url)
{
    return url.isValid()
           && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}
} // namespace

CefViewWidget::CefViewWidget(QWidget *parent)
    : QCefView(parent, Qt::WindowFlags())
{
    intSlot();
}

CefViewWidget::CefViewWidget(QString url, const QCefSetting *setting, QWidget *parent)
    : QCefView(url, setting, parent, Qt::WindowFlags())
{
    qDebug().noquote() << "url::" << url;
    intSlot();
}

CefViewWidget::CefViewWidget(QString url, const QCefSetting *setting, int customPageId,
                             QWidget *parent)
    : QCefView(url, setting, parent, Qt::WindowFlags())
{
    if (customPageId != -1)
        m_customPageId = customPageId;
    qDebug().noquote() << "url::" << url;
    intSlot();
}

CefViewWidget::~CefViewWidget()
{
    qDebug().noquote() << "~CefViewWidget :" << this;
    unSlot();
}

void CefViewWidget::runJavaScript(const QString &code)
{
    executeJavascriptWithResult(QCefView::MainFrameID, code, QString(), QString());
}

bool CefViewWidget::isLoadFinished() const
{
    return m_loadFinished;
}
int CefViewWidget::getCustomPageId() const
{
    return m_customPageId;
}
void CefViewWidget::setCustomPageId(int id)
{
    m_customPageId = id;
}
int CefViewWidget::getPageId() const
{
    return m_pageId;
}
void CefViewWidget::setPageId(int id)
{
    m_pageId = id;
}
QString CefViewWidget::getUrl() const
{
    return m_url;
}
QString CefViewWidget::getTitle() const
{
    return m_title;
}

void CefViewWidget::setFaviconTimeout(int ms)
{
    m_faviconTimeoutMs = ms;
}

int CefViewWidget::progressPercent(double progress)
{
    // The small allowance keeps a fraction such as 0.29 from landing on 28.
    return static_cast<int>(progress * 100 + (progress >= 0 ? 1e-9 : -1e-9));
}

void CefViewWidget::intSlot()
{
    unSlot();
    m_connections
        << connect(this, &QCefView::nativeBrowserCreated, this,
                   &CefViewWidget::onNativeBrowserWindowCreated)
        << connect(this, &QCefView::loadingStateChanged, this,
                   &CefViewWidget::onLoadingStateChanged)
        << connect(this, &QCefView::loadStart, this, &CefViewWidget::onLoadStart)
        << connect(this, &QCefView::loadEnd, this, &CefViewWidget::onLoadEnd)
        << connect(this, &QCefView::loadError, this, &CefViewWidget::onLoadError)
        << connect(this, &QCefView::draggableRegionChanged, this,
                   &CefViewWidget::onDraggableRegionChanged)
        << connect(this, &QCefView::addressChanged, this, &CefViewWidget::onAddressChanged)
        << connect(this, &QCefView::titleChanged, this, &CefViewWidget::onTitleChanged)
        << connect(this, &QCefView::faviconURLChanged, this, &CefViewWidget::onFaviconURLChanged)
        << connect(this, &QCefView::fullscreenModeChanged, this,
                   &CefViewWidget::onFullscreenModeChanged)
        << connect(this, &QCefView::statusMessage, this, &CefViewWidget::onStatusMessage)
        << connect(this, &QCefView::consoleMessage, this, &CefViewWidget::onConsoleMessage)
        << connect(this, &QCefView::loadingProgressChanged, this,
                   &CefViewWidget::onLoadingProgressChanged)
        << connect(this, &QCefView::cefUrlRequest, this, &CefViewWidget::onCefUrlRequest)
        << connect(this, &QCefView::cefQueryRequest, this, &CefViewWidget::onCefQueryRequest)
        << connect(this, &QCefView::invokeMethod, this, &CefViewWidget::onInvokeMethod)
        << connect(this, &QCefView::reportJavascriptResult, this,
                   &CefViewWidget::onReportJavascriptResult);
    if (QCefContext *context = QCefContext::instance())
        m_connections << connect(context, SIGNAL(sGetUrlCookiesComplete(QString, QString)), this,
                                 SLOT(onGetUrlCookiesComplete(QString, QString)));
}

void CefViewWidget::unSlot()
{
    for (const QMetaObject::Connection &connection : qAsConst(m_connections))
        disconnect(connection);
    m_connections.clear();
}

void CefViewWidget::updateMask() { }

void CefViewWidget::onNativeBrowserWindowCreated(QWindow *window)
{
    m_nativeBrowserWindow = window;
    if (!window)
        return;
    if (QWindow *topLevel = this->window()->windowHandle())
        m_connections << connect(topLevel, &QWindow::screenChanged, this,
                                 &CefViewWidget::onScreenChanged);
    updateMask();
}

void CefViewWidget::onLoadingStateChanged(const int &, bool, bool, bool) { }

void CefViewWidget::onLoadStart(const int &, const QString &, bool, int)
{
    m_loadFinished = false;
    emit sLoadStarted();
}

void CefViewWidget::onLoadEnd(const int &, const QString &, bool, int)
{
    if (QCefContext *context = QCefContext::instance())
        context->VisitUrlCookies(m_url);
    m_loadFinished = true;
    emit sLoadFinished(true);
}

void CefViewWidget::onLoadError(const int &, const QString &, bool, int, const QString &errorMsg,
                                const QString &failedUrl)
{
    qDebug().noquote() << "CefViewWidget onLoadError:" << m_customPageId << "::" << errorMsg
                       << "::" << failedUrl;
}

void CefViewWidget::onDraggableRegionChanged(const QRegion &, const QRegion &) { }

void CefViewWidget::onAddressChanged(const QString &, const QString &url)
{
    m_url = url;
    qDebug().noquote() << "url::" << url;
    emit sUrlChanged(QUrl(url, QUrl::TolerantMode));
}

void CefViewWidget::onTitleChanged(const QString &title)
{
    m_title = title;
    emit sTitleChanged(m_title);
}

void CefViewWidget::onFaviconURLChanged(const QStringList &urls)
{
    if (urls.isEmpty())
        return;
    const QUrl url(urls.first(), QUrl::TolerantMode);
    if (!isWebAddress(url)) {
        emit sIconChanged(QIcon());
        return;
    }

    // Asynchronous: the view may go away meanwhile and takes the fetch with it.
    auto *manager = new QNetworkAccessManager(this);
    QNetworkRequest request(url);
    request.setTransferTimeout(m_faviconTimeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply = manager->get(request);
    reply->setParent(this);
    connect(reply, &QNetworkReply::finished, this, [this, reply, manager] {
        QIcon icon;
        if (reply->error() == QNetworkReply::NoError) {
            QPixmap pixmap;
            if (pixmap.loadFromData(reply->readAll()))
                icon.addPixmap(pixmap, QIcon::Normal, QIcon::Off);
        }
        emit sIconChanged(icon);
        reply->deleteLater();
        manager->deleteLater();
    });
}

void CefViewWidget::onFullscreenModeChanged(bool) { }

void CefViewWidget::onStatusMessage(const QString &message)
{
    qDebug().noquote() << "CefViewWidget onStatusMessage:" << m_customPageId << "::" << message;
}

void CefViewWidget::onConsoleMessage(const QString &message, int)
{
    qDebug().noquote() << "onConsoleMessage:" << message;
}

void CefViewWidget::onLoadingProgressChanged(double progress)
{
    emit sLoadProgress(progressPercent(progress));
}

void CefViewWidget::onCefUrlRequest(const int &, const QString &, const QString &) { }

void CefViewWidget::onCefQueryRequest(const int &, const QString &, const QCefQuery &) { }

void CefViewWidget::onInvokeMethod(const int &, const QString &, const QString &method,
                                   const QVariantList &)
{
    emit sWebCall(method, m_customPageId, m_pageId);
}

void CefViewWidget::onReportJavascriptResult(const int &, const QString &, const QString &,
                                             const QVariant &)
{
}

void CefViewWidget::onGetUrlCookiesComplete(const QString &, const QString &) { }

void CefViewWidget::onScreenChanged(QScreen *)
{
    if (m_nativeBrowserWindow)
        updateMask();
}

void CefViewWidget::onGetAllCookiesComplete() { }

void CefViewWidget::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_popupTimerId) {
        killTimer(m_popupTimerId);
        m_popupTimerId = -1;
    }
}

void CefViewWidget::mousePressEvent(QMouseEvent *event)
{
    QCefView::mousePressEvent(event);
}

void CefViewWidget::resizeEvent(QResizeEvent *event)
{
    QCefView::resizeEvent(event);
    if (m_loadFinished)
        runJavaScript(QString::fromLatin1(kResizeNudgeScript));
    qDebug().noquote() << "CefViewWidget resize:" << m_customPageId;
}

void CefViewWidget::onNewBrowser(const QString &sourceFrameId, const QString &url,
                                 const QString &name,
                                 QCefView::CefWindowOpenDisposition targetDisposition, QRect &rect,
                                 QCefSetting &settings)
{
    emit sNewBrowser(sourceFrameId, url, name, targetDisposition, rect, settings);
    qDebug().noquote() << "url::" << url;
}

bool CefViewWidget::onNewPopup(const QString &, const QString &targetUrl, QString &,
                               QCefView::CefWindowOpenDisposition, QRect &, QCefSetting &, bool &)
{
    if (m_popupTimerId != -1)
        killTimer(m_popupTimerId);
    m_popupTimerId = startTimer(kPopupTimerMs, Qt::CoarseTimer);
    qDebug().noquote() << "url::" << targetUrl;
    return false;
}

void CefViewWidget::onNewDownloadItem(QWebEngineDownloadItem *, const QString &) { }

void CefViewWidget::onUpdateDownloadItem(QWebEngineDownloadItem *) { }

bool CefViewWidget::onRequestCloseFromWeb()
{
    emit sWindowCloseRequested();
    return true;
}
