#pragma once

#include <QApplication>
#include <QPointer>

class QtLocalPeer;
class QWidget;

// A QApplication that knows whether another process of the application already runs for this user
// and can pass it a text message. The guard is idle until isRunning() or sendMessage() is asked.
class QtSingleApplication : public QApplication
{
    Q_OBJECT

public:
    QtSingleApplication(int &argc, char **argv, bool GUIenabled = true);
    // appId is not used: the guard always identifies the application by its fixed id.
    QtSingleApplication(const QString &appId, int &argc, char **argv);
    ~QtSingleApplication() override;

    static const char *fixedApplicationId();

    bool isRunning();
    QString id() const;

    void setActivationWindow(QWidget *window, bool activateOnMessage = true);
    QWidget *activationWindow() const;

public slots:
    bool sendMessage(const QString &message, int timeout = 5000);
    void activateWindow();

signals:
    void messageReceived(const QString &message);

private:
    void sysInit();

    QtLocalPeer *m_peer = nullptr;
    QPointer<QWidget> m_activationWindow;
};
