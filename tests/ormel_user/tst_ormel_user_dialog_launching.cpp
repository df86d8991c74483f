// The entry object's account dialogs: opened on the host window, centred, run modally and chained
// from one another; the default-password window once at a time; the user-centre popup at the
// cursor. Against a fake account server on 127.0.0.1 with a real user.db.

#include "account_store_reset.h"
#include "account_window_test_support.h"
#include "config.h"
#include "dialogs/popup_placement.h"
#include "dialogs/uc_normal.h"
#include "fake_account_server.h"
#include "user_manager.h"
#include "widget_test_helpers.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <map>

using namespace ormel_internal;
using namespace account_window_test;
using namespace widget_test;

namespace {

const QString kAnn = QStringLiteral("ann@example.com");
const QString kAnnPwd = QStringLiteral("secret123");
const QString kBob = QStringLiteral("bob@example.com");
const QString kBobPwd = QStringLiteral("bobpass1");
const char kStyle[] =
    R"({"normal_color":"#7419E3","hover_color":"#8A3BF0","pressed_color":"#5E12BA"})";

const QStringList kAccountDialogs {"LoginWindow", "ForgetpwdWindow", "SignupWindow",
                                   "ChangePasswordWindow", "ChangeDefaultPasswordWindow"};

// Plays a user through the account dialogs as they show: each one that shows is recorded and gets
// the next step, which must end it. A dialog beyond the steps, or of another class than its step
// names, is recorded and rejected.
class DialogScript : public QObject
{
public:
    struct Step
    {
        QString dialogClass;
        std::function<void(QDialog *)> act;
    };
    struct Seen
    {
        QString dialogClass;
        QString needMask;
        QWidget *parent;
        QPoint pos;
        QSize size;
        QPoint centre; // where the entry object centres it
        QString email; // the login window's e-mail field when it showed
    };

    explicit DialogScript(QList<Step> steps = {})
        : steps(std::move(steps))
    {
        qApp->installEventFilter(this);
    }
    ~DialogScript() override { qApp->removeEventFilter(this); }

    QStringList classes() const
    {
        QStringList out;
        for (const Seen &s : seen)
            out << s.dialogClass;
        return out;
    }
    bool idle() const { return running == 0; }
    bool done() const { return steps.isEmpty() && idle(); }

    QList<Seen> seen;
    QList<Step> steps;
    QStringList faults;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType()
            || !kAccountDialogs.contains(QLatin1String(watched->metaObject()->className())))
            return false;
        auto *dialog = static_cast<QDialog *>(watched);
        if (!dialog->isWindow())
            return false;
        Seen s {QLatin1String(dialog->metaObject()->className()),
                dialog->property("needMask").toString(),
                dialog->parentWidget(),
                dialog->pos(),
                dialog->size(),
                UserManager::Instance()->centerPoint(dialog->parentWidget(), dialog),
                QString()};
        if (auto *email = dialog->findChild<QComboBox *>(QStringLiteral("loginEmailComboBox")))
            s.email = email->currentText();
        seen << s;
        ++running;
        QPointer<QDialog> guard(dialog);
        QTimer::singleShot(0, dialog, [this, guard] {
            Step step;
            if (!steps.isEmpty())
                step = steps.takeFirst();
            if (step.dialogClass != QLatin1String(guard->metaObject()->className()))
                faults << QStringLiteral("unexpected %1")
                              .arg(QLatin1String(guard->metaObject()->className()));
            else if (!QTest::qWaitForWindowActive(guard))
                faults << QStringLiteral("%1 never active").arg(step.dialogClass);
            else
                step.act(guard);
            if (guard && guard->isVisible()) {
                faults << QStringLiteral("%1 left open").arg(step.dialogClass);
                guard->reject();
            }
            --running;
        });
        return false;
    }

private:
    int running = 0;
};

// A click on the named button or link of a dialog.
void click(QDialog *dialog, const char *name)
{
    QTest::mouseClick(child<QWidget>(dialog, name), Qt::LeftButton);
}

DialogScript::Step press(const char *dialogClass, const char *button)
{
    return {QLatin1String(dialogClass), [button](QDialog *d) { click(d, button); }};
}

} // namespace

Q_DECLARE_METATYPE(QList<DialogScript::Step>)

class DialogLaunchingTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void loginOnlyWhileLoggedOut();
    void chains_data();
    void chains();
    void entryPoints_data();
    void entryPoints();
    void defaultPasswordWindowOnceAtATime();
    void popupPosition_data();
    void popupPosition();
    void popupAtTheCursor();

private:
    // False when the log-in did not end logged in as `email`.
    bool logIn(const QString &email, const QString &pwd);

    FakeAccountServer m_server;
    QWidget m_host;
};

void DialogLaunchingTest::initTestCase()
{
    QVERIFY(m_server.start());
    UserManager *user = UserManager::Instance();
    user->setConfig(m_server.urlsJson(), QString::fromLatin1(kStyle));
    user->setTimings(200, 2000);
    user->setRequestTimeout(2000);
    m_host.resize(1000, 700);
    QVERIFY(show_at(&m_host, QPoint(60, 40)));
}

void DialogLaunchingTest::init()
{
    reset_account_store();
    m_server.reset();
    m_server.addAccount(kAnn, kAnnPwd, QStringLiteral("Ann"), QStringLiteral("Lee"));
    m_server.addAccount(kBob, kBobPwd, QStringLiteral("Bob"), QString(), QStringLiteral("reset"));
    UserManager::Instance()->setParentDlg(&m_host);
}

void DialogLaunchingTest::cleanup()
{
    UserManager *user = UserManager::Instance();
    if (user->isLogin())
        user->logout();
    reject_visible_dialogs();
}

bool DialogLaunchingTest::logIn(const QString &email, const QString &pwd)
{
    UserManager *user = UserManager::Instance();
    user->login(email, pwd);
    return QTest::qWaitFor([&] { return user->isLogin() && user->getUserMemberEmail() == email; },
                           10000);
}

void DialogLaunchingTest::loginOnlyWhileLoggedOut()
{
    UserManager *user = UserManager::Instance();
    {
        DialogScript script({{"LoginWindow", [](QDialog *d) { click(d, "closeBtn"); }}});
        user->showLoginDlg(kAnn);
        QVERIFY2(script.faults.isEmpty(), qPrintable(script.faults.join(", ")));
        QCOMPARE(script.classes(), QStringList {"LoginWindow"});
        QCOMPARE(script.seen.first().email, kAnn);
    }
    QVERIFY(logIn(kAnn, kAnnPwd));
    DialogScript script;
    user->showLoginDlg(kAnn);
    user->showLoginDlg(QString());
    QVERIFY(script.seen.isEmpty());
}

void DialogLaunchingTest::chains_data()
{
    QTest::addColumn<QList<DialogScript::Step>>("steps");
    QTest::addColumn<bool>("hosted");
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<bool>("loggedIn");

    // The first login window is left with an address typed in: a later one starts empty.
    auto typeThen = [](const char *button) {
        return DialogScript::Step {QStringLiteral("LoginWindow"), [button](QDialog *d) {
                                       child<QComboBox>(d, "loginEmailComboBox")->setEditText(kAnn);
                                       click(d, button);
                                   }};
    };
    const DialogScript::Step signUp {
        QStringLiteral("SignupWindow"), [](QDialog *d) {
            child<QLineEdit>(d, "signupEmailEdit")->setText("new@example.com");
            child<QLineEdit>(d, "signupPwdEdit")->setText("newpass1");
            child<QLineEdit>(d, "signupNameEdit")->setText("New");
            click(d, "signupBtn");
            QTRY_VERIFY_WITH_TIMEOUT(!d->isVisible(), 10000);
        }};
    const QStringList forgot {"LoginWindow", "ForgetpwdWindow"};
    const QStringList signup {"LoginWindow", "SignupWindow"};

    QTest::newRow("forgot, back to login")
        << QList<DialogScript::Step> {typeThen("loginForgetBtn"),
                                      press("ForgetpwdWindow", "signupToLoginBtn"),
                                      press("LoginWindow", "closeBtn")}
        << true << forgot + QStringList {"LoginWindow"} << false;
    QTest::newRow("forgot, back to login, no host window")
        << QList<DialogScript::Step> {typeThen("loginForgetBtn"),
                                      press("ForgetpwdWindow", "signupToLoginBtn"),
                                      press("LoginWindow", "closeBtn")}
        << false << forgot + QStringList {"LoginWindow"} << false;
    QTest::newRow("forgot, closed")
        << QList<DialogScript::Step> {typeThen("loginForgetBtn"),
                                      press("ForgetpwdWindow", "closeBtn")}
        << true << forgot << false;
    QTest::newRow("sign-up, back to login")
        << QList<DialogScript::Step> {typeThen("loginSignupBtn"),
                                      press("SignupWindow", "signupToLoginBtn"),
                                      press("LoginWindow", "closeBtn")}
        << true << signup + QStringList {"LoginWindow"} << false;
    QTest::newRow("sign-up, closed")
        << QList<DialogScript::Step> {typeThen("loginSignupBtn"), press("SignupWindow", "closeBtn")}
        << true << signup << false;
    QTest::newRow("sign-up, successful")
        << QList<DialogScript::Step> {typeThen("loginSignupBtn"), signUp} << true << signup << true;
}

// Each chained dialog runs inside the call that opened the one before, on the host window (or on
// none), centred on it and masked; the login call returns once the whole chain has ended.
void DialogLaunchingTest::chains()
{
    QFETCH(QList<DialogScript::Step>, steps);
    QFETCH(bool, hosted);
    QFETCH(QStringList, opened);
    QFETCH(bool, loggedIn);
    UserManager *user = UserManager::Instance();
    user->setParentDlg(hosted ? &m_host : nullptr);
    ToastRecorder toasts(ToastRecorder::CloseAll);
    DialogScript script(steps);
    user->showLoginDlg(QString());
    QVERIFY2(script.faults.isEmpty(), qPrintable(script.faults.join(", ")));
    QVERIFY(script.done());
    QCOMPARE(script.classes(), opened);
    for (const DialogScript::Seen &s : script.seen) {
        QCOMPARE(s.parent, hosted ? &m_host : nullptr);
        QCOMPARE(s.needMask, QStringLiteral("true"));
        QCOMPARE(s.pos, s.centre);
    }
    if (!hosted) {
        const QRect screen = QGuiApplication::screens().first()->geometry();
        for (const DialogScript::Seen &s : script.seen)
            QCOMPARE(s.pos, QPoint(screen.x() + (screen.width() - s.size.width()) / 2,
                                   screen.y() + (screen.height() - s.size.height()) / 2));
    }
    if (opened.size() == 3)
        QCOMPARE(script.seen.last().email, QString());
    QCOMPARE(user->isLogin(), loggedIn);
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY2(!(kAccountDialogs.contains(QLatin1String(w->metaObject()->className()))
                   && w->isVisible()),
                 w->metaObject()->className());
}

void DialogLaunchingTest::entryPoints_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("dialogClass");
    QTest::addColumn<bool>("masked");
    QTest::newRow("login") << "showLoginDlg"
                           << "LoginWindow" << true;
    QTest::newRow("forgotten password") << "showForgetPwdDialog"
                                        << "ForgetpwdWindow" << true;
    QTest::newRow("sign-up") << "showSignupDialog"
                             << "SignupWindow" << true;
    QTest::newRow("change password") << "onShowChangePwdDlg"
                                     << "ChangePasswordWindow" << true;
    QTest::newRow("default password") << "onChangeDefaultPwdDlg"
                                      << "ChangeDefaultPasswordWindow" << false;
}

// Every entry point opens its dialog on the host window; the host hears of the masked ones once
// on opening and once on closing, and of the default-password window not at all.
void DialogLaunchingTest::entryPoints()
{
    QFETCH(QString, call);
    QFETCH(QString, dialogClass);
    QFETCH(bool, masked);
    UserManager *user = UserManager::Instance();
    QSignalSpy masks(user, &UserManager::showMask);
    QList<QVariantList> masksWhileOpen;
    DialogScript script({{dialogClass, [&](QDialog *d) {
                              masksWhileOpen = masks;
                              click(d, "closeBtn");
                          }}});
    const std::map<QString, std::function<void()>> calls {
        {"showLoginDlg", [user] { user->showLoginDlg(QString()); }},
        {"showForgetPwdDialog", [user] { user->showForgetPwdDialog(); }},
        {"showSignupDialog", [user] { user->showSignupDialog(); }},
        {"onShowChangePwdDlg", [user] { user->onShowChangePwdDlg(); }},
        {"onChangeDefaultPwdDlg", [user] { user->onChangeDefaultPwdDlg(); }},
    };
    calls.at(call)();
    QVERIFY2(script.faults.isEmpty(), qPrintable(script.faults.join(", ")));
    QCOMPARE(script.classes(), QStringList {dialogClass});
    const DialogScript::Seen &seen = script.seen.first();
    QCOMPARE(seen.parent, &m_host);
    QCOMPARE(seen.pos, m_host.mapToGlobal(
                           QPoint((1000 - seen.size.width()) / 2, (700 - seen.size.height()) / 2)));
    QCOMPARE(seen.needMask, masked ? QStringLiteral("true") : QString());
    if (masked) {
        QCOMPARE(masksWhileOpen, (QList<QVariantList> {{true}}));
        QCOMPARE(QList<QVariantList>(masks), (QList<QVariantList> {{true}, {false}}));
    } else {
        QVERIFY(masksWhileOpen.isEmpty());
        QVERIFY(masks.isEmpty());
    }
}

// The notice of a default password, in the user information, opens its window; a second notice
// while it is open opens nothing more. Its close button dismisses the notice, so the next start
// does not open it, and the next notice from the server does again.
void DialogLaunchingTest::defaultPasswordWindowOnceAtATime()
{
    UserManager *user = UserManager::Instance();
    QSignalSpy notices(user, &User::sUserChangePwd);
    DialogScript script({{"ChangeDefaultPasswordWindow",
                          [&](QDialog *d) {
                              user->login(kBob, kBobPwd);
                              // The first notice still waits for this window to end, so the
                              // spy has only heard the second: it was delivered, no window opened.
                              QTRY_COMPARE_WITH_TIMEOUT(notices.count(), 1, 10000);
                              click(d, "closeBtn");
                          }},
                         press("ChangeDefaultPasswordWindow", "closeBtn")});
    user->login(kBob, kBobPwd);
    QTRY_VERIFY_WITH_TIMEOUT(notices.count() == 2 && script.steps.size() == 1 && script.idle(),
                             10000);
    QVERIFY2(script.faults.isEmpty(), qPrintable(script.faults.join(", ")));
    QCOMPARE(script.classes(), QStringList {"ChangeDefaultPasswordWindow"});
    QCOMPARE(Config::Instance()->getRegisterPwdNotice(), QString());

    // The start-up report comes after the delay at which a stored notice would open the window.
    user->setTimings(User::kNoticeDelayMs + 100, 2000);
    QSignalSpy reports(user, &User::sUserInfoUpdate);
    user->tryLogin();
    QTRY_VERIFY_WITH_TIMEOUT(!reports.isEmpty() && reports.last().at(1).toBool(), 10000);
    user->setTimings(200, 2000);
    QCOMPARE(notices.count(), 2);
    QCOMPARE(script.seen.size(), 1);

    user->login(kBob, kBobPwd);
    QTRY_VERIFY_WITH_TIMEOUT(script.done(), 10000);
    QVERIFY2(script.faults.isEmpty(), qPrintable(script.faults.join(", ")));
    QCOMPARE(script.seen.size(), 2);
    QCOMPARE(script.seen.last().needMask, QString());
}

void DialogLaunchingTest::popupPosition_data()
{
    QTest::addColumn<QPoint>("cursor");
    QTest::addColumn<int>("frameWidth");
    QTest::addColumn<int>("screenWidth");
    QTest::addColumn<QPoint>("expected");
    // The right frame edge ends at W: the area's width, not its last column, is the bound.
    QTest::newRow("overhang pulled back")
        << QPoint(1820, 300) << 320 << 1920 << QPoint(1920 - 319, 320);
    QTest::newRow("one pixel short of the edge")
        << QPoint(1761, 5) << 320 << 1920 << QPoint(1601, 25);
    QTest::newRow("inside") << QPoint(500, 300) << 320 << 1920 << QPoint(340, 320);
    QTest::newRow("left of the screen stays")
        << QPoint(40, 300) << 320 << 1920 << QPoint(-120, 320);
    QTest::newRow("below the screen stays")
        << QPoint(500, 1075) << 320 << 1920 << QPoint(340, 1095);
}

void DialogLaunchingTest::popupPosition()
{
    QFETCH(QPoint, cursor);
    QFETCH(int, frameWidth);
    QFETCH(int, screenWidth);
    QFETCH(QPoint, expected);
    QCOMPARE(popup_position(cursor, frameWidth, screenWidth), expected);
}

// One popup on the host window, made on the first request: every request shows it again at the
// cursor, kept on the screen horizontally, with the user and the language of that moment. Its
// change-password button opens the change-password window.
void DialogLaunchingTest::popupAtTheCursor()
{
    QVERIFY(logIn(kAnn, kAnnPwd));
    UserManager *user = UserManager::Instance();
    const int width = QGuiApplication::primaryScreen()->availableGeometry().width();
    QCursor::setPos(width - 100, 200);
    QCOMPARE(QCursor::pos(), QPoint(width - 100, 200));

    user->showUserDetailsDlg();
    QList<UcNormal *> popups = m_host.findChildren<UcNormal *>();
    QCOMPARE(popups.size(), 1);
    QPointer<UcNormal> popup = popups.first();
    QVERIFY(popup->isVisible());
    QCOMPARE(popup->size(), QSize(301, 282));
    QCOMPARE(popup->pos(), QPoint(width - 300, 220));
    QTRY_VERIFY(popup->isActiveWindow());
    QCOMPARE(child<QLabel>(popup, "ucNormalNameLabel")->text(), QStringLiteral("Ann Lee"));
    QCOMPARE(child<QLabel>(popup, "ucNormalEmailLabel")->text(), kAnn);

    // Logged out from the popup, which hides; shown again, the same popup has no user.
    QTest::mousePress(child<QPushButton>(popup, "logoutBtn"), Qt::LeftButton);
    QVERIFY(popup->isHidden());
    QVERIFY(!user->isLogin());
    // The next request comes from the host window.
    m_host.activateWindow();
    QTRY_VERIFY(m_host.isActiveWindow());
    QCursor::setPos(300, 100);
    user->showUserDetailsDlg();
    QCOMPARE(m_host.findChildren<UcNormal *>(), QList<UcNormal *> {popup.data()});
    QVERIFY(popup->isVisible());
    QCOMPARE(popup->pos(), QPoint(140, 120));
    QCOMPARE(child<QLabel>(popup, "ucNormalNameLabel")->text(), QString());
    QCOMPARE(child<QLabel>(popup, "ucNormalEmailLabel")->text(), QString());
    // The popup itself has the focus again, not the button pressed last: a click elsewhere hides
    // it.
    QTRY_VERIFY(popup->isActiveWindow());
    QCOMPARE(QApplication::focusWidget(), popup.data());
    m_host.activateWindow();
    QTRY_VERIFY(popup->isHidden());

    QVERIFY(logIn(kAnn, kAnnPwd));
    user->changeLanguage(QStringLiteral("de"));
    user->showUserDetailsDlg();
    QCOMPARE(m_host.findChildren<UcNormal *>().size(), 1);
    QCOMPARE(child<QLabel>(popup, "ucNormalEmailLabel")->text(), kAnn);
    QTRY_COMPARE(child<QPushButton>(popup, "logoutBtn")->text(),
                 QCoreApplication::translate("UcNormal", "Log out"));
    QVERIFY(child<QPushButton>(popup, "logoutBtn")->text() != QStringLiteral("Log out"));
    user->changeLanguage(QString());
    QTRY_COMPARE(child<QPushButton>(popup, "logoutBtn")->text(), QStringLiteral("Log out"));
    QTRY_VERIFY(popup->isActiveWindow());

    DialogScript script({press("ChangePasswordWindow", "closeBtn")});
    QTest::mousePress(child<QPushButton>(popup, "changePwdBtn"), Qt::LeftButton);
    QVERIFY2(script.faults.isEmpty(), qPrintable(script.faults.join(", ")));
    QCOMPARE(script.classes(), QStringList {"ChangePasswordWindow"});
    QCOMPARE(script.seen.first().needMask, QStringLiteral("true"));
    QCOMPARE(script.seen.first().parent, &m_host);
    QVERIFY(popup->isHidden());

    // Another host window gets a popup of its own; the first one goes.
    QWidget other;
    other.resize(400, 300);
    QVERIFY(show_at(&other, QPoint(100, 100)));
    user->setParentDlg(&other);
    user->showUserDetailsDlg();
    QTRY_VERIFY(!popup);
    QCOMPARE(other.findChildren<UcNormal *>().size(), 1);
    QVERIFY(other.findChildren<UcNormal *>().first()->isVisible());
    user->setParentDlg(&m_host);
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    DialogLaunchingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ormel_user_dialog_launching.moc"
