#include "qcef_web_page.h"

#include <QPointer>
#include <QTimer>

namespace {
// How long a swallowed window may wait for its first address before it is thrown away.
constexpr int kPopupAddressWaitMs = 2000;

// Stands in for a new window just long enough to learn the address it was opened for. It loads
// nothing and is deleted at once.
class PopupCatcher : public QWebEnginePage
{
public:
    PopupCatcher(QWebEngineProfile *profile, std::function<void(const QUrl &)> report,
                 QObject *parent)
        : QWebEnginePage(profile, parent)
        , m_report(std::move(report))
    {
        QTimer::singleShot(kPopupAddressWaitMs, this, [this] { finish(QUrl()); });
    }

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType, bool isMainFrame) override
    {
        if (isMainFrame)
            finish(url);
        return false;
    }

    QWebEnginePage *createWindow(WebWindowType) override { return nullptr; }

private:
    void finish(const QUrl &url)
    {
        if (m_done)
            return;
        m_done = true;
        if (m_report)
            m_report(url);
        deleteLater();
    }

    std::function<void(const QUrl &)> m_report;
    bool m_done = false;
};
} // namespace

QCefWebPage::QCefWebPage(QWebEngineProfile *profile, NavigationFilter filter, QObject *parent)
    : QWebEnginePage(profile, parent)
    , m_filter(std::move(filter))
{
}

bool QCefWebPage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    return m_filter ? m_filter(url, type, isMainFrame) : true;
}

QWebEnginePage *QCefWebPage::createWindow(WebWindowType type)
{
    QPointer<QCefWebPage> self(this);
    return new PopupCatcher(
        profile(),
        [self, type](const QUrl &url) {
            if (self)
                emit self->sNewWindowRequested(type, url);
        },
        this);
}

void QCefWebPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level,
                                           const QString &message, int lineNumber,
                                           const QString &sourceID)
{
    Q_UNUSED(lineNumber)
    Q_UNUSED(sourceID)
    emit sConsoleMessage(message, static_cast<int>(level));
}
