#pragma once

#include <QObject>
#include <QString>

class CefViewWidget;
class QLabel;
class QWidget;

// The Products entry and its page: the badge on the entry, and, when the remote configuration
// names a product page, the entry shown and the page filled with a browser view of it that speaks
// the interface language and opens only web addresses outside. The entry stays hidden otherwise.
class ProductsPage : public QObject
{
    Q_OBJECT

public:
    ProductsPage(QWidget *button, QWidget *page, QObject *parent = nullptr);

    // Puts the badge on the entry.
    void addBadge();
    // Reads the remote configuration, then shows the entry and fills the page, or hides the entry.
    void setUp();
    // The page's view speaks `code` from now on (nothing without a view).
    void setLanguage(const QString &code);

private:
    void onLoadFinished();
    void onWebCall(const QString &data);

    QWidget *m_button;
    QWidget *m_page;
    CefViewWidget *m_view = nullptr;
    QLabel *m_badge = nullptr;
};
