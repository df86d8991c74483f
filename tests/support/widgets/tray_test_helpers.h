#pragma once
// The program's tray icon on a real tray host (TrayHost of private_display.h), used with the real
// pointer through xdotool.

#include <QApplication>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTest>

#include "platform/dock_click_listener.h"
#include "private_display.h"

namespace tray_test {

inline QSystemTrayIcon *icon()
{
    DockReopenListener *listener = DockReopenListener::instance();
    return listener ? listener->trayIcon() : nullptr;
}

// Whether the tray host shows the program's icon.
inline bool icon_shown(int timeoutMs = 10000)
{
    return QTest::qWaitFor(
        [] {
            return icon() && QSystemTrayIcon::isSystemTrayAvailable()
                   && !icon()->geometry().isEmpty();
        },
        timeoutMs);
}

inline bool click_at(const QPoint &global, int button)
{
    // No "--sync": it waits for ever when the pointer is already there. The server takes the
    // move before the click all the same.
    return run_xdotool({"mousemove", QString::number(global.x()), QString::number(global.y()),
                        "click", QString::number(button)});
}

// A click on the icon: 1 the left button, 3 the right one.
inline bool click_icon(int button = 1)
{
    return icon() && click_at(icon()->geometry().center(), button);
}

// Opens the icon's menu with a right click and chooses the entry `text` in it.
inline bool choose(const QString &text)
{
    QMenu *menu = icon() ? icon()->contextMenu() : nullptr;
    if (!menu || !click_icon(3) || !QTest::qWaitFor([menu] { return menu->isVisible(); }, 5000))
        return false;
    for (QAction *action : menu->actions())
        if (action->text() == text)
            return click_at(menu->mapToGlobal(menu->actionGeometry(action).center()), 1);
    return false;
}

} // namespace tray_test
