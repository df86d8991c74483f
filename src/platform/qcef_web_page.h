#pragma once

#include <QUrl>
#include <QWebEnginePage>
#include <functional>

// The page behind a QCefView. It asks its owner about every navigation, turns requests for new
// windows into notices (no window is ever made) and passes console messages on.
class QCefWebPage : public QWebEnginePage
{
    Q_OBJECT

public:
    using NavigationFilter =
        std::function<bool(const QUrl &url, NavigationType type, bool isMainFrame)>;

    QCefWebPage(QWebEngineProfile *profile, NavigationFilter filter, QObject *parent = nullptr);

signals:
    // A page asked for a new window or tab; url is where it wanted to go (empty when it never
    // said).
    void sNewWindowRequested(QWebEnginePage::WebWindowType type, const QUrl &url);
    void sConsoleMessage(const QString &message, int level);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage *createWindow(WebWindowType type) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message,
                                  int lineNumber, const QString &sourceID) override;

private:
    NavigationFilter m_filter;
};
