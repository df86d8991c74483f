#pragma once

#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>

class QAction;

// The platform's reopen request (a click on the program's Dock icon) calls one registered
// callback with its user data; a later registration replaces the earlier one.
extern "C" {

typedef void (*DockClickCallback)(void *userData);

void startDockClickListener(DockClickCallback callback, void *userData);
}

// What stands in for the Dock here, made by the first registration and kept for the process: a
// second launch of the program (the single-instance message, which the application side connects
// to reopen) and a click or "Show" on the program's tray icon are reopen requests; the tray icon's
// "Quit" is a quit request. The tray icon is made only where the application has widgets. GUI
// thread only.
class DockReopenListener : public QObject
{
    Q_OBJECT

public:
    // Null before the first registration and once the application is ending.
    static DockReopenListener *instance();
    ~DockReopenListener() override;

    // Calls the registered callback, if there is one.
    void reopen();

    // The tray icon, or null.
    QSystemTrayIcon *trayIcon() const { return m_tray; }
    // Whether the desktop shows the tray icon, so that a hidden window can be reached again.
    bool hasTray() const;

signals:
    // The tray icon's "Quit".
    void sQuitRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend void startDockClickListener(DockClickCallback, void *);
    explicit DockReopenListener(QObject *parent);
    void makeTrayIcon();
    void retranslate();

    QPointer<QSystemTrayIcon> m_tray;
    QPointer<QMenu> m_menu;
    QAction *m_show = nullptr;
    QAction *m_quit = nullptr;
};
