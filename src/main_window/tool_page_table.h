#pragma once

#include <QString>
#include <QVector>

#include "interfaces/window_services.h"

class QWidget;

// One entry of the main window's navigation with the page it shows: what the window builds its
// navigation column and its page stack from, and how files and home-page requests reach the page.
struct ToolPageEntry
{
    WindowPage id;
    // Object names of the navigation button and of the page.
    const char *buttonName;
    const char *pageName;
    // Place of the page in the stack (the navigation has the table's order).
    int stackIndex;
    // Source text in the context "MainWindow", and the normal and the checked or hovered icon.
    const char *title;
    const char *icon;
    const char *selectedIcon;
    // Sent each time the page is brought to the front; null for none.
    const char *analyticsEvent;
    // The companion's message type that hands the page a file; null for none.
    const char *companionRoute;
    // HomePage::HomePageType that asks for the page; 0 for none.
    int homePageType;
    // The entry shows from the start; the Products entry shows when a product page is configured.
    bool shownAtStart;
    // Below the divider line of the column.
    bool belowDivider;
    // Makes the page, without a parent.
    QWidget *(*create)(WindowServices &services);
    // Hands one file to the page's add pipeline; null when the page takes no files from outside.
    void (*addFile)(QWidget *page, const QString &path);
    // What a home-page request goes on with once the page is in front; null for nothing.
    void (*homeRequest)(QWidget *page, bool openFile, bool openAudioSetting);
};

// The navigation entries, in the column's order.
const QVector<ToolPageEntry> &tool_page_table();
// The place of `page` in the table, and its entry.
int tool_page_index(WindowPage page);
const ToolPageEntry &tool_page_entry(WindowPage page);
