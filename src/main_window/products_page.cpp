#include "main_window/products_page.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QPixmap>
#include <QUrl>

#include "base/storage_path.h"
#include "base/url_config.h"
#include "common/utils_file.h"
#include "common/utils_net.h"
#include "main_window/interface_languages.h"
#include "platform/cef_view_widget.h"
#include "platform/qcef_setting.h"

namespace {

// Custom page id of the Products page's view, passed on as the viewid of its web calls.
const int kProductViewId = 0x8001;

// The Products page's language script; it carries only a code the program has a translation for.
QString language_script(const QString &code)
{
    return QStringLiteral("window.languageChange ('%1');").arg(translation_code(code));
}

// What the Products page may open in the system browser: absolute http and https addresses.
bool is_outside_browser_url(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
           && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

} // namespace

ProductsPage::ProductsPage(QWidget *button, QWidget *page, QObject *parent)
    : QObject(parent)
    , m_button(button)
    , m_page(page)
{
}

void ProductsPage::addBadge()
{
    m_badge = new QLabel(m_button);
    m_badge->setScaledContents(true);
    m_badge->setPixmap(QPixmap(QStringLiteral(":/image/ai.png")));
    m_badge->setGeometry(106, 3, 36, 24);
}

void ProductsPage::setUp()
{
    UrlConfig::instance()->getCfg();
    const QString url = UrlConfig::instance()->productUrl();
    if (url.isEmpty()) {
        m_button->hide();
        return;
    }
    m_button->show();

    auto *layout = new QHBoxLayout(m_page);
    QCefSetting setting;
    setting.setWindowlessFrameRate(60);
    m_view = new CefViewWidget(url, &setting, kProductViewId, m_page);
    connect(
        m_view, &CefViewWidget::sLoadFinished, m_view, [this](bool) { onLoadFinished(); },
        Qt::DirectConnection);
    connect(
        m_view, &CefViewWidget::sWebCall, m_view,
        [this](const QString &data, int, int) { onWebCall(data); }, Qt::DirectConnection);
    layout->addWidget(m_view);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_page->setLayout(layout);
}

void ProductsPage::setLanguage(const QString &code)
{
    if (m_view)
        m_view->runJavaScript(language_script(code));
}

void ProductsPage::onLoadFinished()
{
    m_view->show();
    m_view->runJavaScript(language_script(StoragePath::lan(QString())));
}

void ProductsPage::onWebCall(const QString &data)
{
    QJsonObject object;
    parse_json(data, &object);
    if (object.value(QStringLiteral("key")).toString() != QLatin1String("open-outside-browser"))
        return;
    const QString value = object.value(QStringLiteral("value")).toString();
    const QUrl url(value, QUrl::TolerantMode);
    if (!is_outside_browser_url(url)) {
        qDebug().noquote() << "[product] refused to open" << value.left(200);
        return;
    }
    open_with_desktop(url);
}
