#include "window_stand_in.h"

#include <QStackedWidget>
#include <QVBoxLayout>

#include "main_window/tool_page_table.h"
#include "network/ganalytics.h"

StandInWindow::StandInWindow(Pages pages)
    : m_dialogs(this)
{
    // The size of the main window's page area.
    resize(873, 632);
    if (pages == NoPages)
        return;
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("rightWd"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_stack);
    for (const ToolPageEntry &entry : tool_page_table()) {
        QWidget *made = entry.create(*this);
        made->setObjectName(QLatin1String(entry.pageName));
        m_stack->addWidget(made);
        m_pages << made;
    }
}

StandInWindow::~StandInWindow()
{
    // The pages go while the services they were handed are still whole.
    qDeleteAll(m_pages);
}

QWidget *StandInWindow::page(WindowPage page) const
{
    return m_pages.value(tool_page_index(page));
}

void StandInWindow::showPage(WindowPage page)
{
    shownPages << page;
    if (!m_stack)
        return;
    const ToolPageEntry &entry = tool_page_entry(page);
    // The Downloader entry shows the home page.
    m_stack->setCurrentWidget(this->page(page == WindowPage::Downloader ? WindowPage::Home : page));
    if (entry.analyticsEvent && page != WindowPage::Downloader)
        GAnalytics::instance()->sendEvent(QLatin1String(entry.analyticsEvent));
}

void StandInWindow::addFileToPage(WindowPage page, const QString &path)
{
    handedFiles << qMakePair(page, path);
    const ToolPageEntry &entry = tool_page_entry(page);
    if (m_stack && entry.addFile)
        entry.addFile(this->page(page), path);
}

StandInWindow &test_window()
{
    static StandInWindow *window = new StandInWindow(StandInWindow::AllPages);
    return *window;
}
