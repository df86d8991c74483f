#include "user_manager.h"

#include "config.h"
#include "library_resources.h"
#include "parse.h"

#include <QApplication>
#include <QDebug>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

using namespace ormel_internal;

namespace {
UserManager *g_instance = nullptr;
}

// Made on first use; destroyed while the application object still exists (from its destructor),
// so the library's network objects and translator never outlive it.
UserManager *UserManager::Instance()
{
    if (!g_instance) {
        // The store (and its one wait for the secret service) comes first, so that nothing runs
        // in between once the instance exists and its first step is scheduled.
        Config::Instance();
        if (!g_instance) {
            g_instance = new UserManager;
            if (QCoreApplication::instance())
                qAddPostRoutine(&UserManager::destroyInstance);
        }
    }
    return g_instance;
}

void UserManager::destroyInstance()
{
    UserManager *instance = g_instance;
    g_instance = nullptr;
    delete instance;
}

UserManager::UserManager()
{
    register_library_resources();
    connect(this, &User::sUserChangePwd, this, &UserManager::onChangeDefaultPwdDlg);
    QTimer::singleShot(0, this, [this] { loginImm(); });
}

UserManager::~UserManager()
{
    if (QCoreApplication::instance())
        QCoreApplication::removeTranslator(&translator);
}

void UserManager::setConfig(QString urlsJson, QString styleJson)
{
    Parse::Instance()->parseStyle(styleJson);
    Parse::Instance()->parseApiUrls(urlsJson);
}

void UserManager::setParentDlg(QWidget *parent)
{
    parentWindow = parent;
    if (parent)
        parent->installEventFilter(this);
}

void UserManager::changeLanguage(QString code)
{
    const QString file = QStringLiteral(":/ts/ts/%1.qm").arg(code);
    QCoreApplication::removeTranslator(&translator);
    translator.load(file);
    QCoreApplication::installTranslator(&translator);
}

bool UserManager::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::WindowBlocked && type != QEvent::WindowUnblocked)
        return User::eventFilter(watched, event);
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QFileDialog"))
            continue;
        if (widget->isVisible() && widget->property("needMask").toString() == QLatin1String("true")) {
            emit showMask(type == QEvent::WindowBlocked);
            break;
        }
    }
    return true;
}

QPoint UserManager::centerPoint(QWidget *widget, QWidget *dialog)
{
    const int dialogWidth = dialog ? dialog->width() : 0;
    const int dialogHeight = dialog ? dialog->height() : 0;
    if (widget)
        return widget->mapToGlobal(QPoint((widget->width() - dialogWidth) / 2, (widget->height() - dialogHeight) / 2));
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return QPoint(0, 0);
    const QRect area = screens.first()->geometry();
    return QPoint(area.x() + (area.width() - dialogWidth) / 2, area.y() + (area.height() - dialogHeight) / 2);
}

// The account dialogs are not part of this build yet; each entry point says so in the log.
void UserManager::showLoginDlg(QString)
{
    qDebug() << "[showLoginDlg] the login window is not available in this build";
}

void UserManager::showUserDetailsDlg()
{
    qDebug() << "[showUserDetailsDlg] the user centre is not available in this build";
}

void UserManager::showForgetPwdDialog()
{
    qDebug() << "[showForgetPwdDialog] the forgotten-password window is not available in this build";
}

void UserManager::showSignupDialog()
{
    qDebug() << "[showSignupDialog] the sign-up window is not available in this build";
}

void UserManager::onShowChangePwdDlg()
{
    qDebug() << "[onShowChangePwdDlg] the change-password window is not available in this build";
}

void UserManager::onChangeDefaultPwdDlg()
{
    qDebug() << "[onChangeDefaultPwdDlg] the change-default-password window is not available in this build";
}
