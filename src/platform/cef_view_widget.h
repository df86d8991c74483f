#pragma once

#include <QIcon>
#include <QList>
#include <QMetaObject>
#include <QScreen>
#include <QSizeF>
#include <QString>
#include <QUrl>

#include "platform/qcef_view.h"

// The program's embedded browser view.
//
// Bridge contract for pages shown in it:
// - Page to program: window.CefViewClient.invoke(text) arrives as sWebCall(text, viewid, pageid).
//   Only that first string travels; further arguments are dropped. By convention the text is the
//   JSON of one object, e.g. {"type":"audioReady","duration":12.5} or {"key":"...","value":"..."}.
//   The function exists from document creation on; calls made before the bridge is connected are
//   queued and delivered in order. Calls are delivered only while the view shows the page it was
//   asked to show (same file, or same scheme, host and port); calls from any other page or frame
//   are dropped.
// - Program to page: runJavaScript("window.cToJs ('%1');") with a JSON argument, or
//   "window.languageChange ('%1');" with a language code. The page defines those functions; the
//   result of the script is not reported back. Scripts sent before the page has loaded run, in
//   order, once it has; if it fails to load, they are dropped.
// - viewid is the custom page id (-1 unless set), pageid the page id (-1 unless set).
// - The program's own pages (files below QCefView::localPagesFolder(), "Resources/web" beside the
//   application folder) may read file addresses, e.g. an audio file by its file URL; no page may
//   read remote addresses from a file page. Pop-ups open no window and downloads are refused.
class CefViewWidget : public QCefView
{
    Q_OBJECT

public:
    // Time a favicon fetch may take before it counts as failed.
    static constexpr int kFaviconTimeoutMs = 10000;

    explicit CefViewWidget(QWidget *parent = nullptr);
    CefViewWidget(QString url, const QCefSetting *setting, QWidget *parent = nullptr);
    CefViewWidget(QString url, const QCefSetting *setting, int customPageId,
                  QWidget *parent = nullptr);
    ~CefViewWidget() override;

    // Runs a complete statement in the page's main frame; its result is not used.
    void runJavaScript(const QString &code);

    bool isLoadFinished() const;
    int getCustomPageId() const;
    void setCustomPageId(int id);
    int getPageId() const;
    void setPageId(int id);
    QString getUrl() const;
    QString getTitle() const;

    void intSlot();
    void unSlot();
    // Hook for a window shape; nothing to do on this platform.
    void updateMask();

    void setFaviconTimeout(int ms);

    // Whole percent of a progress fraction, truncated toward zero.
    static int progressPercent(double progress);

signals:
    void sLoadFinished(bool ok);
    void sLoadProgress(int progress);
    void sLoadStarted();
    void sIconChanged(const QIcon &icon);
    void sTitleChanged(const QString &title);
    void sUrlChanged(const QUrl &url);
    void sWindowCloseRequested();
    void sContentsSizeChanged(const QSizeF &size);
    void sNewBrowser(const QString &sourceFrameId, const QString &url, const QString &name,
                     QCefView::CefWindowOpenDisposition targetDisposition, QRect &rect,
                     QCefSetting &settings);
    void sGetUrlCookiesComplete(const QString &url, const QString &Cookies);
    void sWebCall(const QString &data, int viewid, int pageid);

public slots:
    void onNativeBrowserWindowCreated(QWindow *window);
    void onLoadingStateChanged(const int &browserId, bool isLoading, bool canGoBack,
                               bool canGoForward);
    void onLoadStart(const int &browserId, const QString &frameId, bool isMainFrame,
                     int transitionType);
    void onLoadEnd(const int &browserId, const QString &frameId, bool isMainFrame,
                   int httpStatusCode);
    void onLoadError(const int &browserId, const QString &frameId, bool isMainFrame, int errorCode,
                     const QString &errorMsg, const QString &failedUrl);
    void onDraggableRegionChanged(const QRegion &draggableRegion,
                                  const QRegion &nonDraggableRegion);
    void onAddressChanged(const QString &frameId, const QString &url);
    void onTitleChanged(const QString &title);
    void onFaviconURLChanged(const QStringList &urls);
    void onFullscreenModeChanged(bool fullscreen);
    void onStatusMessage(const QString &message);
    void onConsoleMessage(const QString &message, int level);
    void onLoadingProgressChanged(double progress);
    void onCefUrlRequest(const int &browserId, const QString &frameId, const QString &url);
    void onCefQueryRequest(const int &browserId, const QString &frameId, const QCefQuery &query);
    void onInvokeMethod(const int &browserId, const QString &frameId, const QString &method,
                        const QVariantList &arguments);
    void onReportJavascriptResult(const int &browserId, const QString &frameId,
                                  const QString &context, const QVariant &result);
    void onGetUrlCookiesComplete(const QString &url, const QString &Cookies);
    void onScreenChanged(QScreen *screen);
    void onGetAllCookiesComplete();

protected:
    void timerEvent(QTimerEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void onNewBrowser(const QString &sourceFrameId, const QString &url, const QString &name,
                      QCefView::CefWindowOpenDisposition targetDisposition, QRect &rect,
                      QCefSetting &settings) override;
    bool onNewPopup(const QString &sourceFrameId, const QString &targetUrl,
                    QString &targetFrameName, QCefView::CefWindowOpenDisposition targetDisposition,
                    QRect &rect, QCefSetting &settings, bool &disableJavascriptAccess) override;
    void onNewDownloadItem(QWebEngineDownloadItem *item, const QString &suggestedName) override;
    void onUpdateDownloadItem(QWebEngineDownloadItem *item) override;
    bool onRequestCloseFromWeb() override;

private:
    QWindow *m_nativeBrowserWindow = nullptr;
    int m_customPageId = -1;
    int m_pageId = -1;
    QString m_url;
    QString m_title;
    bool m_loadFinished = false;
    int m_popupTimerId = -1;
    int m_faviconTimeoutMs = kFaviconTimeoutMs;
    QList<QMetaObject::Connection> m_connections;
};
