#include "platform/dock_click_listener.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QMenu>
#include <QSystemTrayIcon>

namespace {
DockClickCallback globalDockClickCallback = nullptr;
void *globalUserData = nullptr;
QPointer<DockReopenListener> appDelegate;
} // namespace

extern "C" void startDockClickListener(DockClickCallback callback, void *userData)
{
    globalDockClickCallback = callback;
    globalUserData = userData;
    if (!appDelegate && QCoreApplication::instance()) {
        appDelegate = new DockReopenListener(QCoreApplication::instance());
        // The tray icon goes while the application can still take down its window: as a child of
        // the application object it would go only after the platform had gone.
        qAddPostRoutine([] { delete appDelegate; });
    }
}

DockReopenListener *DockReopenListener::instance()
{
    return appDelegate;
}

DockReopenListener::DockReopenListener(QObject *parent)
    : QObject(parent)
{
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        makeTrayIcon();
}

DockReopenListener::~DockReopenListener()
{
    delete m_tray;
    delete m_menu;
}

void DockReopenListener::makeTrayIcon()
{
    m_menu = new QMenu();
    m_menu->setObjectName(QStringLiteral("tray_menu"));
    m_show = m_menu->addAction(QString());
    m_quit = m_menu->addAction(QString());
    connect(m_show, &QAction::triggered, this, &DockReopenListener::reopen);
    connect(m_quit, &QAction::triggered, this, &DockReopenListener::sQuitRequested);
    // The menu is a window of its own: it hears of a language change itself.
    m_menu->installEventFilter(this);
    retranslate();

    m_tray = new QSystemTrayIcon(QIcon(QStringLiteral(":/image/logo-64.png")), this);
    m_tray->setToolTip(QCoreApplication::applicationName());
    m_tray->setContextMenu(m_menu);
    connect(m_tray, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger)
                    reopen();
            });
    m_tray->show();
}

void DockReopenListener::retranslate()
{
    m_show->setText(tr("Show"));
    m_quit->setText(tr("Quit"));
}

bool DockReopenListener::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_menu && event->type() == QEvent::LanguageChange)
        retranslate();
    return QObject::eventFilter(watched, event);
}

void DockReopenListener::reopen()
{
    if (globalDockClickCallback)
        globalDockClickCallback(globalUserData);
}

bool DockReopenListener::hasTray() const
{
    return m_tray && m_tray->isVisible() && QSystemTrayIcon::isSystemTrayAvailable();
}
