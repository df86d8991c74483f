#include "app/qt_single_application.h"

#include <QWidget>

#include "base/qt_local_peer.h"

// A widget application always has its GUI: QApplication's third argument is not a GUI switch.
QtSingleApplication::QtSingleApplication(int &argc, char **argv, bool GUIenabled)
    : QApplication(argc, argv)
{
    Q_UNUSED(GUIenabled)
    sysInit();
}

QtSingleApplication::QtSingleApplication(const QString &appId, int &argc, char **argv)
    : QApplication(argc, argv)
{
    Q_UNUSED(appId)
    sysInit();
}

QtSingleApplication::~QtSingleApplication() = default;

const char *QtSingleApplication::fixedApplicationId()
{
    return "Brivane.Tonvexa";
}

void QtSingleApplication::sysInit()
{
    m_activationWindow = nullptr;
    m_peer = new QtLocalPeer(this, QString::fromLatin1(fixedApplicationId()));
    connect(m_peer, &QtLocalPeer::messageReceived, this, &QtSingleApplication::messageReceived);
}

bool QtSingleApplication::isRunning()
{
    return m_peer->isClient();
}

bool QtSingleApplication::sendMessage(const QString &message, int timeout)
{
    return m_peer->sendMessage(message, timeout);
}

QString QtSingleApplication::id() const
{
    return m_peer->applicationId();
}

void QtSingleApplication::setActivationWindow(QWidget *window, bool activateOnMessage)
{
    m_activationWindow = window;
    if (activateOnMessage)
        connect(m_peer, &QtLocalPeer::messageReceived, this, &QtSingleApplication::activateWindow,
                Qt::UniqueConnection);
    else
        disconnect(m_peer, &QtLocalPeer::messageReceived, this,
                   &QtSingleApplication::activateWindow);
}

QWidget *QtSingleApplication::activationWindow() const
{
    return m_activationWindow;
}

void QtSingleApplication::activateWindow()
{
    if (!m_activationWindow)
        return;
    m_activationWindow->setWindowState(m_activationWindow->windowState() & ~Qt::WindowMinimized);
    m_activationWindow->raise();
    m_activationWindow->activateWindow();
}
