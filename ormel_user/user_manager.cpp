#include "user_manager.h"

#include "config.h"
#include "current_user.h"
#include "dialogs/change_default_password_window.h"
#include "dialogs/change_password_window.h"
#include "dialogs/forgetpwd_window.h"
#include "dialogs/login_window.h"
#include "dialogs/popup_placement.h"
#include "dialogs/signup_window.h"
#include "dialogs/uc_normal.h"
#include "library_resources.h"
#include "parse.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <limits>

using namespace ormel_internal;

namespace {
UserManager *g_instance = nullptr;
// True while the change-default-password dialog runs: it opens once at a time.
bool bIsOpenChangeDefaultPasswordWindow = false;

void prepare_dialog(QDialog &dialog, QWidget *parentWindow, bool needMask)
{
    if (needMask)
        dialog.setProperty("needMask", QStringLiteral("true"));
    dialog.move(UserManager::Instance()->centerPoint(parentWindow, &dialog));
}
} // namespace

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

User *ormel_internal::current_user()
{
    return UserManager::Instance();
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
        if (widget->isVisible()
            && widget->property("needMask").toString() == QLatin1String("true")) {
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
        return widget->mapToGlobal(
            QPoint((widget->width() - dialogWidth) / 2, (widget->height() - dialogHeight) / 2));
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return QPoint(0, 0);
    const QRect area = screens.first()->geometry();
    return QPoint(area.x() + (area.width() - dialogWidth) / 2,
                  area.y() + (area.height() - dialogHeight) / 2);
}

// Every account dialog is a local object on the host window, centred on it and run modally; the
// next dialog of a chain runs after the previous one has ended, inside the same call.
void UserManager::showLoginDlg(QString email)
{
    if (isLogin())
        return;
    LoginWindow dialog(parentWindow);
    prepare_dialog(dialog, parentWindow, true);
    if (!email.isEmpty())
        dialog.setEmail(email);
    dialog.exec();
    if (dialog.forgetPwdChosen)
        showForgetPwdDialog();
    else if (dialog.signupChosen)
        showSignupDialog();
}

void UserManager::showForgetPwdDialog()
{
    ForgetpwdWindow dialog(parentWindow);
    prepare_dialog(dialog, parentWindow, true);
    dialog.exec();
    if (dialog.toLogin)
        showLoginDlg(QString());
}

void UserManager::showSignupDialog()
{
    SignupWindow dialog(parentWindow);
    prepare_dialog(dialog, parentWindow, true);
    dialog.exec();
    if (dialog.toLogin)
        showLoginDlg(dialog.registeredEmail);
}

void UserManager::onShowChangePwdDlg()
{
    ChangePasswordWindow dialog(parentWindow);
    prepare_dialog(dialog, parentWindow, true);
    dialog.exec();
}

void UserManager::onChangeDefaultPwdDlg()
{
    if (bIsOpenChangeDefaultPasswordWindow)
        return;
    bIsOpenChangeDefaultPasswordWindow = true;
    ChangeDefaultPasswordWindow dialog(parentWindow);
    prepare_dialog(dialog, parentWindow, false);
    dialog.exec();
    bIsOpenChangeDefaultPasswordWindow = false;
}

// One popup on the host window, made on the first request; each request shows it again with the
// user of that moment. A new host window gets a new popup.
void UserManager::showUserDetailsDlg()
{
    const QPoint cursor = QCursor::pos();
    if (userCentre && userCentre->parentWidget() != parentWindow) {
        userCentre->deleteLater();
        userCentre.clear();
    }
    if (!userCentre) {
        userCentre = new UcNormal(parentWindow);
        connect(userCentre, &UcNormal::sChangePwd, this, &UserManager::onShowChangePwdDlg);
    }
    UcNormal *popup = userCentre;
    popup->showUser();
    const QScreen *screen = QGuiApplication::primaryScreen();
    const int availableWidth =
        screen ? screen->availableGeometry().width() : std::numeric_limits<int>::max();
    // The whole window with its shadow margins, not the dialog base's content frame: the frame
    // must not end past the screen's edge.
    popup->move(popup_position(cursor, popup->QWidget::frameGeometry().width(), availableWidth));
    // It hides when it loses the focus, so it takes the focus first, itself and not a button
    // that had it when it last hid.
    popup->setFocus();
    popup->show();
    popup->activateWindow();
}
