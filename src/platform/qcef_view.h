#pragma once

#include <QList>
#include <QPair>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QWidget>

#include "qcef_query.h"
#include "qcef_setting.h"

class QWebChannel;
class QWebEngineDownloadItem;
class QWebEngineView;
class QWindow;
class QCefBridge;
class QCefWebPage;

// Browser widget of the program's engine layer, over QtWebEngine.
//
// Page bridge. At document creation every main-frame document gets
//     window.CefViewClient.invoke(method, ...arguments)   -> signal invokeMethod(method, arguments)
//     window.cefViewQuery({request: "..."})              -> signal cefQueryRequest (never answered)
// (the object's name is the bridge name of the engine configuration, "CefViewClient" by default).
// Calls are delivered only while the main frame shows the page the view was asked to show: the same
// file for a file address, else the same scheme, host and port (server redirects of that load
// included). Calls from other origins, from sub-frames and from other documents are dropped.
// The program calls the page with executeJavascriptWithResult on the main frame. Scripts sent while
// a page asked for with navigateToUrl is still loading are held and run, in order, once it has
// loaded; if it fails to load they are dropped (logged).
//
// Own local pages (files below localPagesFolder()) may read other file addresses; no other page
// may, and no file page may read remote addresses. New windows are never opened (the hooks hear of
// them), downloads are refused, and navigations to the built-in scheme are reported as
// cefUrlRequest instead of being followed.
class QCefView : public QWidget
{
    Q_OBJECT

public:
    enum CefWindowOpenDisposition {
        CefWindowOpenDispositionUnknown,
        CefWindowOpenDispositionCurrentTab,
        CefWindowOpenDispositionSingletonTab,
        CefWindowOpenDispositionNewForeGroundTab,
        CefWindowOpenDispositionNewBackgroundTab,
        CefWindowOpenDispositionNewPopup,
        CefWindowOpenDispositionNewWindow,
        CefWindowOpenDispositionSaveToDisk,
        CefWindowOpenDispositionOffTheRecord,
        CefWindowOpenDispositionIgnoreAction,
    };
    Q_ENUM(CefWindowOpenDisposition)

    // The only frame scripts are run in and calls are taken from.
    static const QString MainFrameID;

    explicit QCefView(QWidget *parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    QCefView(const QString &url, const QCefSetting *setting, QWidget *parent = nullptr,
             Qt::WindowFlags f = Qt::WindowFlags());
    ~QCefView() override;

    int browserId() const;

    // Shows url; it becomes the page whose bridge calls are delivered.
    void navigateToUrl(const QString &url);

    // Runs code in the main frame; its result arrives as reportJavascriptResult with context.
    // While a requested page loads, the code waits for it. False when nothing will run (empty code,
    // another frame). url is only used in script errors.
    bool executeJavascriptWithResult(const QString &frameId, const QString &code,
                                     const QString &url, const QString &context);

    // Folder of the program's own local pages; default: "<application folder>/../Resources/web".
    static void setLocalPagesFolder(const QString &folder);
    static QString localPagesFolder();

signals:
    void nativeBrowserCreated(QWindow *window);
    void loadingStateChanged(const int &browserId, bool isLoading, bool canGoBack,
                             bool canGoForward);
    void loadStart(const int &browserId, const QString &frameId, bool isMainFrame,
                   int transitionType);
    // httpStatusCode is 0: the engine does not report it.
    void loadEnd(const int &browserId, const QString &frameId, bool isMainFrame,
                 int httpStatusCode);
    void loadError(const int &browserId, const QString &frameId, bool isMainFrame, int errorCode,
                   const QString &errorMsg, const QString &failedUrl);
    void draggableRegionChanged(const QRegion &draggableRegion, const QRegion &nonDraggableRegion);
    void addressChanged(const QString &frameId, const QString &url);
    void titleChanged(const QString &title);
    void faviconURLChanged(const QStringList &urls);
    void fullscreenModeChanged(bool fullscreen);
    void statusMessage(const QString &message);
    void consoleMessage(const QString &message, int level);
    void loadingProgressChanged(double progress);
    void cefUrlRequest(const int &browserId, const QString &frameId, const QString &url);
    void cefQueryRequest(const int &browserId, const QString &frameId, const QCefQuery &query);
    void invokeMethod(const int &browserId, const QString &frameId, const QString &method,
                      const QVariantList &arguments);
    void reportJavascriptResult(const int &browserId, const QString &frameId,
                                const QString &context, const QVariant &result);

protected:
    // A page asked for a new tab. No browser is made whatever the hook does.
    virtual void onNewBrowser(const QString &sourceFrameId, const QString &url, const QString &name,
                              QCefView::CefWindowOpenDisposition targetDisposition, QRect &rect,
                              QCefSetting &settings);
    // A page asked for a pop-up window. No window is made whatever the hook returns.
    virtual bool onNewPopup(const QString &sourceFrameId, const QString &targetUrl,
                            QString &targetFrameName,
                            QCefView::CefWindowOpenDisposition targetDisposition, QRect &rect,
                            QCefSetting &settings, bool &disableJavascriptAccess);
    // A page started a download. It is cancelled after the hook returns, so updates never follow.
    virtual void onNewDownloadItem(QWebEngineDownloadItem *item, const QString &suggestedName);
    virtual void onUpdateDownloadItem(QWebEngineDownloadItem *item);
    // The page called window.close(). The view stays; closing it is the owner's choice.
    virtual bool onRequestCloseFromWeb();

    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void setUpBrowser(const QCefSetting *setting);
    QString bridgeScript() const;
    bool acceptNavigation(const QUrl &url, int type, bool isMainFrame);
    bool isRequestedPage(const QUrl &url) const;
    void onBridgeInvoke(const QString &token, const QString &method, const QVariantList &arguments);
    void onBridgeQuery(const QString &token, const QString &request, qint64 id);
    bool acceptBridgeCall(const QString &token) const;
    void runScript(const QString &code, const QString &context);
    void onPageLoadFinished(bool ok);
    void collectFavicons();
    void onNewWindowRequested(int type, const QUrl &url);
    void onDownloadRequested(QWebEngineDownloadItem *item);

    int m_browserId;
    QCefSetting m_setting;
    QCefWebPage *m_page = nullptr;
    QWebEngineView *m_view = nullptr;
    QWebChannel *m_channel = nullptr;
    QCefBridge *m_bridge = nullptr;
    QString m_token;
    QList<QUrl> m_requestedPages; // what the owner asked for, plus server redirects of that load
    bool m_followingRequest = false;
    bool m_awaitingRequestedPage = false;         // scripts are held until it has loaded
    QList<QPair<QString, QString>> m_heldScripts; // code, context
    QStringList m_favicons;
    bool m_nativeWindowReported = false;
};
