// The user-centre popup, the change-password window and the default-password window against a
// fake account server on 127.0.0.1 with a real user.db.

#include "account_reply.h"
#include "account_store_reset.h"
#include "account_window_test_support.h"
#include "config.h"
#include "dialogs/change_default_password_window.h"
#include "dialogs/change_password_window.h"
#include "dialogs/uc_normal.h"
#include "fake_account_server.h"
#include "library_resources.h"
#include "log_capture.h"
#include "parse.h"
#include "user_manager.h"
#include "widget_test_helpers.h"
#include "widgets/loading_wd.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <memory>

// The library's internal classes, reached by white-box tests.
using namespace ormel_internal;

using namespace account_window_test;
using namespace widget_test;

Q_DECLARE_METATYPE(TestHttpServer::Reply)

namespace {

const QString kAnn = QStringLiteral("ann@example.com");
const QString kAnnPwd = QStringLiteral("secret123");
const QString kNewPwd = QStringLiteral("new12345");
const QString kEmptyMessage = QStringLiteral("Please enter your password.");
const QString kLengthMessage = QStringLiteral("Password must be 6-18 characters.");
const QString kMismatch = QStringLiteral("The password does not match the previous one.");
const QString kNetworkError = QStringLiteral("Network error. Please try again.");
const char kStyle[] =
    R"({"normal_color":"#7419E3","hover_color":"#8A3BF0","pressed_color":"#5E12BA",)"
    R"("checkbox":":/image/checkbox_checked.png"})";

enum Kind { Change, Default };

// One of the two password windows with its parts in form order: fields, their message labels.
struct PasswordWindow
{
    explicit PasswordWindow(Kind kind)
        : kind(kind)
    {
        if (kind == Change) {
            dialog = std::make_unique<ChangePasswordWindow>(nullptr);
            for (const char *name : {"changePwdEdit", "changeNewPwdEdit", "changeNewPwd2Edit"})
                fields << child<QLineEdit>(dialog.get(), name);
            for (const char *name : {"changePwdLabel", "changeNewPwdLabel", "changeNewPwd2Label"})
                labels << child<QLabel>(dialog.get(), name);
        } else {
            dialog = std::make_unique<ChangeDefaultPasswordWindow>(nullptr);
            for (const char *name : {"changePwdEdit", "changePwd2Edit"})
                fields << child<QLineEdit>(dialog.get(), name);
            for (const char *name : {"changePwdLabel", "changePwd2Label"})
                labels << child<QLabel>(dialog.get(), name);
        }
        submit = child<QPushButton>(dialog.get(), "submitBtn");
        close = child<QPushButton>(dialog.get(), "closeBtn");
        overlay = dialog->findChild<LoadingWd *>();
    }

    // The texts for the fields; a current password comes first only in the change window.
    void fill(const QString &current, const QString &pwd, const QString &confirmation)
    {
        QStringList texts {pwd, confirmation};
        if (kind == Change)
            texts.prepend(current);
        for (int i = 0; i < fields.size(); ++i)
            fields[i]->setText(texts.at(i));
    }
    QStringList messages() const
    {
        QStringList out;
        for (const QLabel *label : labels)
            out << label->text();
        return out;
    }
    QString replyMessage() const { return labels.last()->text(); }
    bool busy() const { return overlay && !overlay->isHidden(); }
    QDialog &window() { return *dialog; }

    Kind kind;
    std::unique_ptr<BaseDialog> dialog;
    QList<QLineEdit *> fields;
    QList<QLabel *> labels;
    QPushButton *submit = nullptr;
    QPushButton *close = nullptr;
    LoadingWd *overlay = nullptr;
};

FakeAccountServer::Endpoint endpoint_of(Kind kind)
{
    return kind == Change ? FakeAccountServer::ResetPassword
                          : FakeAccountServer::DefaultSetPassword;
}

QList<TestHttpServer::Reply> replies(const QJsonObject &body, int status = 200)
{
    return {FakeAccountServer::json(body, status)};
}

} // namespace

class PasswordWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void popupShowsTheUser();
    void popupActions_data();
    void popupActions();
    void windowSizes();
    void fieldChecks_data();
    void fieldChecks();
    void focusChecksTheField();
    void requestBodies_data();
    void requestBodies();
    void refusals_data();
    void refusals();
    void failuresRepeatUpToSevenRequests_data();
    void failuresRepeatUpToSevenRequests();
    void oneSubmissionAtATime_data();
    void oneSubmissionAtATime();
    void success_data();
    void success();
    void closing_data();
    void closing();
    void languageChange();
    void textsTranslated_data();
    void textsTranslated();
    void noSecretsInTheLog();

private:
    // A login through the fake server, as the login window would end it.
    // False when the log-in did not end logged in.
    bool logIn();
    // The User object holds a token that the server issued after `before`.
    bool waitForReLogin(const QString &before);
    // The e-mail and notice the User object keeps for an account with a default password.
    void noteDefaultPassword();

    FakeAccountServer m_server;
};

void PasswordWindowsTest::initTestCase()
{
    QVERIFY(m_server.start());
    UserManager *user = UserManager::Instance();
    user->setConfig(m_server.urlsJson(), QString::fromLatin1(kStyle));
    user->setTimings(200, 2000);
    user->setRequestTimeout(2000);
    // The windows are driven here on their own; the entry object opening the default-password
    // window on a notice (a re-login with a stored notice gives one) has tests of its own.
    QObject::disconnect(user, &User::sUserChangePwd, user, &UserManager::onChangeDefaultPwdDlg);
}

void PasswordWindowsTest::init()
{
    reset_account_store();
    m_server.reset();
    m_server.addAccount(kAnn, kAnnPwd, QStringLiteral("Ann"), QStringLiteral("Lee"));
}

bool PasswordWindowsTest::logIn()
{
    UserManager *user = UserManager::Instance();
    QSignalSpy updates(user, &User::sUserInfoUpdate);
    const QString before = m_server.lastIssuedToken();
    user->login(kAnn, kAnnPwd);
    const bool loggedIn =
        waitForReLogin(before)
        && QTest::qWaitFor(
            [&] {
                return user->isLogin() && !updates.isEmpty() && updates.last().at(0).toInt() == 1;
            },
            10000)
        && user->getUserMemberEmail() == kAnn;
    m_server.reset();
    return loggedIn;
}

bool PasswordWindowsTest::waitForReLogin(const QString &before)
{
    UserManager *user = UserManager::Instance();
    return QTest::qWaitFor(
        [&] {
            return m_server.lastIssuedToken() != before
                   && user->getUserToken() == m_server.lastIssuedToken();
        },
        10000);
}

void PasswordWindowsTest::noteDefaultPassword()
{
    Config::Instance()->setRegisterEmail(kAnn);
    Config::Instance()->setRegisterPwdNotice(QStringLiteral("reset"));
}

void PasswordWindowsTest::popupShowsTheUser()
{
    UserManager::Instance()->logout();
    {
        UcNormal popup(nullptr);
        QCOMPARE(popup.size(), QSize(301, 282));
        QCOMPARE(child<QLabel>(&popup, "ucNormalNameLabel")->text(), QString());
        QCOMPARE(child<QLabel>(&popup, "ucNormalEmailLabel")->text(), QString());
        QVERIFY(!child<QLabel>(&popup, "label_5")->pixmap(Qt::ReturnByValue).isNull());
    }
    QVERIFY(logIn());
    UcNormal popup(nullptr);
    QCOMPARE(child<QLabel>(&popup, "ucNormalNameLabel")->text(), QStringLiteral("Ann Lee"));
    QCOMPARE(child<QLabel>(&popup, "ucNormalEmailLabel")->text(), kAnn);
}

void PasswordWindowsTest::popupActions_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("changePwd");
    QTest::addColumn<bool>("loggedOut");
    QTest::newRow("Change Password") << "changePwdBtn" << true << false;
    QTest::newRow("Log out") << "logoutBtn" << false << true;
    QTest::newRow("focus elsewhere") << "" << false << false;
}

// Each action runs on the press, which also takes the focus from the popup; every way ends with
// the popup hidden, never destroyed.
void PasswordWindowsTest::popupActions()
{
    QFETCH(QString, action);
    QFETCH(bool, changePwd);
    QFETCH(bool, loggedOut);
    QVERIFY(logIn());
    UserManager *user = UserManager::Instance();
    QWidget elsewhere;
    elsewhere.resize(200, 100);
    QPointer<UcNormal> popup = new UcNormal(&elsewhere);
    QSignalSpy changeRequests(popup.data(), &UcNormal::sChangePwd);
    QSignalSpy updates(user, &User::sUserInfoUpdate);
    elsewhere.show();
    popup->show();
    popup->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), popup.data());
    QCOMPARE(QApplication::focusWidget(), popup.data());

    if (action.isEmpty()) {
        elsewhere.activateWindow();
        QTRY_VERIFY(popup->isHidden());
    } else {
        QTest::mousePress(child<QPushButton>(popup, qPrintable(action)), Qt::LeftButton);
        QVERIFY(popup->isHidden());
    }
    QCOMPARE(changeRequests.count(), changePwd ? 1 : 0);
    QCOMPARE(user->isLogin(), !loggedOut);
    if (loggedOut) {
        QCOMPARE(updates.count(), 1);
        QCOMPARE(updates.first(), (QVariantList {0, true}));
    } else {
        QVERIFY(updates.isEmpty());
    }
    QVERIFY(popup);
}

// The frames' sizes plus the shadow margins, and every part of the form inside its frame.
void PasswordWindowsTest::windowSizes()
{
    for (const auto &[kind, size] :
         {std::pair {Change, QSize(456, 470)}, std::pair {Default, QSize(690, 449)}}) {
        PasswordWindow w(kind);
        run_modal(w.window(), [&] {
            QCOMPARE(w.window().size(), size);
            const QWidget *frame = w.dialog->contentFrame();
            QCOMPARE(frame->size(), size - QSize(40, 40));
            QList<QWidget *> parts {w.submit, w.close};
            for (QLineEdit *field : w.fields)
                parts << field;
            for (const QWidget *part : parts) {
                const QRect inFrame(part->mapTo(frame, QPoint(0, 0)), part->size());
                QVERIFY2(frame->rect().contains(inFrame), qPrintable(part->objectName()));
            }
        });
    }
}

void PasswordWindowsTest::fieldChecks_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("pwd");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("sent");

    const QString six = QStringLiteral("123456");
    const QString five(5, 'x'), nineteen(19, 'x'), eighteen(18, 'x');
    const QString none;
    QTest::newRow("change: all empty") << int(Change) << ""
                                       << ""
                                       << "" << QStringList {kEmptyMessage, none, none} << false;
    QTest::newRow("change: current of 5")
        << int(Change) << five << six << six << QStringList {kLengthMessage, none, none} << false;
    QTest::newRow("change: new of 19") << int(Change) << six << nineteen << nineteen
                                       << QStringList {none, kLengthMessage, none} << false;
    QTest::newRow("change: confirmation empty")
        << int(Change) << six << six << "" << QStringList {none, none, kEmptyMessage} << false;
    QTest::newRow("change: differ")
        << int(Change) << six << six << "1234567" << QStringList {none, none, kMismatch} << false;
    QTest::newRow("change: 6 and 18 pass")
        << int(Change) << six << eighteen << eighteen
        << QStringList {none, none, "The current password is incorrect."} << true;
    QTest::newRow("change: six blanks are no password")
        << int(Change) << "      " << six << six << QStringList {kEmptyMessage, none, none}
        << false;
    QTest::newRow("default: both empty") << int(Default) << ""
                                         << ""
                                         << "" << QStringList {kEmptyMessage, none} << false;
    QTest::newRow("default: 5") << int(Default) << "" << five << five
                                << QStringList {kLengthMessage, none} << false;
    QTest::newRow("default: confirmation of 19")
        << int(Default) << "" << six << nineteen << QStringList {none, kLengthMessage} << false;
    QTest::newRow("default: six typed, four sent")
        << int(Default) << ""
        << " 1234 "
        << " 1234 " << QStringList {kLengthMessage, none} << false;
    QTest::newRow("default: differ")
        << int(Default) << "" << six << "654321" << QStringList {none, kMismatch} << false;
    QTest::newRow("default: differ only in blanks")
        << int(Default) << ""
        << " 123  456 "
        << "123 456" << QStringList {none, "This email is not registered."} << true;
}

// Submit stops at the first failing check, so at most one message shows; what passes is sent.
void PasswordWindowsTest::fieldChecks()
{
    QFETCH(int, kind);
    QFETCH(QString, current);
    QFETCH(QString, pwd);
    QFETCH(QString, confirmation);
    QFETCH(QStringList, messages);
    QFETCH(bool, sent);
    // The server refuses what passes: an unknown address, a wrong current password.
    Config::Instance()->setRegisterEmail(QStringLiteral("nobody@example.com"));
    Config::Instance()->setAccountEmail(kAnn);
    m_server.acceptToken(QStringLiteral("tok-checks"), kAnn);
    Config::Instance()->setAccountToken(QStringLiteral("tok-checks"));
    PasswordWindow w {Kind(kind)};
    run_modal(w.window(), [&] {
        // An earlier message goes with the next press.
        w.labels.first()->setText(QStringLiteral("old message"));
        w.fill(current, pwd, confirmation);
        QTest::mouseClick(w.submit, Qt::LeftButton);
        QCOMPARE(w.busy(), sent);
        QTRY_VERIFY(!w.busy());
        QCOMPARE(w.messages(), messages);
        QCOMPARE(m_server.count(endpoint_of(Kind(kind))), sent ? 1 : 0);
        QVERIFY(w.window().isVisible());
    });
}

// Leaving a field checks it at once, coming back clears its message. Esc in a field leaves it
// first, so its check runs; then the change window closes and the default window stays.
void PasswordWindowsTest::focusChecksTheField()
{
    for (const auto &[kind, closes] : {std::pair {Change, true}, std::pair {Default, false}}) {
        PasswordWindow w(kind);
        QStringList none;
        for (int i = 0; i < w.fields.size(); ++i)
            none << QString();
        run_modal(w.window(), [&, closes = closes] {
            w.fields[0]->setFocus();
            w.fields[0]->setText(QStringLiteral("12345"));
            w.fields[1]->setFocus();
            QStringList expected = none;
            expected[0] = kLengthMessage;
            QCOMPARE(w.messages(), expected);
            w.fields[0]->setFocus();
            expected = none;
            expected[1] = kEmptyMessage;
            QCOMPARE(w.messages(), expected);
            w.fields.last()->setFocus();
            expected[0] = kLengthMessage;
            expected.last().clear();
            QCOMPARE(w.messages(), expected);
            key_click(w.dialog.get(), Qt::Key_Escape);
            expected.last() = kEmptyMessage;
            QCOMPARE(w.messages(), expected);
            QCOMPARE(w.window().isVisible(), !closes);
        });
    }
}

void PasswordWindowsTest::requestBodies_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("loggedIn");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("pwd");
    QTest::addColumn<QString>("body");

    QTest::newRow("change")
        << int(Change) << true << kAnnPwd << kNewPwd
        << R"({"email": "ann@example.com", "password": "secret123", "new_password": "new12345", "site": 25 })";
    QTest::newRow("change: blanks simplified, quote and backslash escaped")
        << int(Change) << true << QStringLiteral("  secret123 ")
        << QStringLiteral(" new  \"pa\\ss\" ")
        << R"({"email": "ann@example.com", "password": "secret123", "new_password": "new \"pa\\ss\"", "site": 25 })";
    QTest::newRow("default with a token")
        << int(Default) << true << "" << kNewPwd
        << R"({"email": "ann@example.com", "password": "new12345", "site": 25 })";
    QTest::newRow("default without a token")
        << int(Default) << false << "" << QStringLiteral("new\"123\\")
        << R"({"email": "ann@example.com", "password": "new\"123\\", "site": 25 })";
}

// The bodies as the server receives them, with the account's token where one is stored; the
// server takes exactly what was meant, so the change goes through.
void PasswordWindowsTest::requestBodies()
{
    QFETCH(int, kind);
    QFETCH(bool, loggedIn);
    QFETCH(QString, current);
    QFETCH(QString, pwd);
    QFETCH(QString, body);
    if (loggedIn)
        QVERIFY(logIn());
    else
        UserManager::Instance()->logout();
    noteDefaultPassword();
    const QString token = Config::Instance()->getAccountToken();
    QCOMPARE(token.isEmpty(), !loggedIn);
    const FakeAccountServer::Endpoint endpoint = endpoint_of(Kind(kind));
    PasswordWindow w {Kind(kind)};
    run_modal(w.window(), [&] {
        w.fill(current, pwd, pwd);
        QTest::mouseClick(w.submit, Qt::LeftButton);
        QTRY_COMPARE(m_server.count(endpoint), 1);
        const TestHttpServer::Request request = m_server.received(endpoint).first();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(QString::fromUtf8(request.body), body);
        QCOMPARE(request.header("token"), token.toUtf8());
        QTRY_VERIFY_WITH_TIMEOUT(!w.window().isVisible(), 10000);
    });
    const QString sent =
        QJsonDocument::fromJson(body.toUtf8())
            .object()
            .value(kind == Change ? QStringLiteral("new_password") : QStringLiteral("password"))
            .toString();
    QCOMPARE(m_server.account(kAnn).password, sent);
}

void PasswordWindowsTest::refusals_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<TestHttpServer::Reply>>("script");
    QTest::addColumn<QString>("message");

    QTest::newRow("change: wrong current password")
        << int(Change) << QList<TestHttpServer::Reply>() << "The current password is incorrect.";
    QTest::newRow("change: form B")
        << int(Change)
        << replies({{"code", QJsonObject {{"error", "10003"}, {"msg", "Form B says no."}}}})
        << "Form B says no.";
    QTest::newRow("change: under an error status")
        << int(Change) << replies({{"code", 401}, {"msg", "Token expired."}}, 401)
        << "Token expired.";
    QTest::newRow("default: code 200 as text")
        << int(Default) << replies({{"code", "200"}, {"msg", "Code as text."}}) << "Code as text.";
    QTest::newRow("default: no msg") << int(Default) << replies({{"code", 500}}) << "";
    QTest::newRow("default: markup stays text")
        << int(Default)
        << replies({{"code", 10009}, {"msg", "<b>No</b> <a href='x'>here</a>"}}, 403)
        << "<b>No</b> <a href='x'>here</a>";
}

// A refusal is an answer: its message under the last field after one request, the window open,
// nothing stored.
void PasswordWindowsTest::refusals()
{
    QFETCH(int, kind);
    QFETCH(QList<TestHttpServer::Reply>, script);
    QFETCH(QString, message);
    QVERIFY(logIn());
    noteDefaultPassword();
    const QString token = Config::Instance()->getAccountToken();
    const FakeAccountServer::Endpoint endpoint = endpoint_of(Kind(kind));
    m_server.script(endpoint, script);
    PasswordWindow w {Kind(kind)};
    run_modal(w.window(), [&] {
        w.fill(QStringLiteral("wrong-one"), kNewPwd, kNewPwd);
        QTest::mouseClick(w.submit, Qt::LeftButton);
        QTRY_VERIFY(!w.busy());
        QCOMPARE(w.replyMessage(), message);
        QCOMPARE(w.labels.last()->textFormat(), Qt::PlainText);
        QVERIFY(w.window().isVisible());
        QCOMPARE(m_server.count(endpoint), 1);
    });
    QCOMPARE(m_server.count(FakeAccountServer::Login), 0);
    QCOMPARE(m_server.account(kAnn).password, kAnnPwd);
    QCOMPARE(Config::Instance()->getRegisterPwdNotice(), QStringLiteral("reset"));
    QCOMPARE(Config::Instance()->getAccountToken(), token);
}

void PasswordWindowsTest::failuresRepeatUpToSevenRequests_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("change") << int(Change);
    QTest::newRow("default") << int(Default);
}

// Error pages, unreadable bodies, broken transfers and a success under an error status are sent
// again: seven requests, then the network message. A refusal or the network message starts the
// next press with a full series.
void PasswordWindowsTest::failuresRepeatUpToSevenRequests()
{
    QFETCH(int, kind);
    QVERIFY(logIn());
    noteDefaultPassword();
    const FakeAccountServer::Endpoint endpoint = endpoint_of(Kind(kind));
    const QList<TestHttpServer::Reply> failures {TestHttpServer::Reply(503, "<html>busy</html>"),
                                                 TestHttpServer::Reply(200, "not json"),
                                                 broken_off(),
                                                 FakeAccountServer::json({{"code", 200}}, 500),
                                                 FakeAccountServer::stalled(),
                                                 busy_pages(1).first(),
                                                 TestHttpServer::Reply(200, "")};
    UserManager::Instance()->setRequestTimeout(300);
    m_server.script(endpoint, replies({{"code", 10001}, {"msg", "Refused first."}}) + failures
                                  + busy_pages(7));
    PasswordWindow w {Kind(kind)};
    run_modal(w.window(), [&] {
        w.fill(kAnnPwd, kNewPwd, kNewPwd);
        for (const auto &[requests, message] :
             {std::pair {1, QStringLiteral("Refused first.")}, std::pair {8, kNetworkError},
              std::pair {15, kNetworkError}}) {
            QTest::mouseClick(w.submit, Qt::LeftButton);
            QVERIFY(w.busy());
            QTRY_VERIFY_WITH_TIMEOUT(!w.busy(), 10000);
            QCOMPARE(m_server.count(endpoint), requests);
            QCOMPARE(w.replyMessage(), message);
        }
    });
    UserManager::Instance()->setRequestTimeout(2000);
    QCOMPARE(m_server.account(kAnn).password, kAnnPwd);
    QCOMPARE(m_server.count(FakeAccountServer::Login), 0);
}

void PasswordWindowsTest::oneSubmissionAtATime_data()
{
    failuresRepeatUpToSevenRequests_data();
}

// While a request runs, Enter in any field starts nothing and other requests' replies change
// nothing; once it has ended, Enter submits again. Before the first submission no reply counts.
void PasswordWindowsTest::oneSubmissionAtATime()
{
    QFETCH(int, kind);
    QVERIFY(logIn());
    noteDefaultPassword();
    const FakeAccountServer::Endpoint endpoint = endpoint_of(Kind(kind));
    const QString success = QStringLiteral(R"({"code": 200, "msg": "ok"})");
    m_server.script(
        endpoint, {FakeAccountServer::json({{"code", 10001}, {"msg", "Slow refusal."}}, 200, 600)});
    PasswordWindow w {Kind(kind)};
    run_modal(w.window(), [&] {
        for (int id : {0, 1, 987654})
            QMetaObject::invokeMethod(w.dialog.get(), "onPerformRemoteUrl", Q_ARG(int, id),
                                      Q_ARG(int, 200), Q_ARG(QString, success));
        QVERIFY(w.window().isVisible());

        w.fill(kAnnPwd, kNewPwd, kNewPwd);
        w.fields.first()->setFocus();
        key_click(w.dialog.get(), Qt::Key_Return);
        QVERIFY(w.busy());
        for (QLineEdit *field : w.fields) {
            field->setFocus();
            key_click(w.dialog.get(), Qt::Key_Enter);
        }
        QMetaObject::invokeMethod(w.dialog.get(), "onPerformRemoteUrl", Q_ARG(int, 987654),
                                  Q_ARG(int, 200), Q_ARG(QString, success));
        QVERIFY(w.window().isVisible());
        QTRY_VERIFY(!w.busy());
        QCOMPARE(w.replyMessage(), QStringLiteral("Slow refusal."));
        QCOMPARE(m_server.count(endpoint), 1);

        m_server.script(endpoint, replies({{"code", 10001}, {"msg", "Second refusal."}}));
        key_click(w.dialog.get(), Qt::Key_Return);
        QTRY_COMPARE(w.replyMessage(), QStringLiteral("Second refusal."));
        QCOMPARE(m_server.count(endpoint), 2);
    });
    QCOMPARE(Config::Instance()->getRegisterPwdNotice(), QStringLiteral("reset"));
}

void PasswordWindowsTest::success_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("remembered");
    QTest::addColumn<QString>("toast");
    QTest::newRow("change, login remembered")
        << int(Change) << true << "Your password has been changed.";
    QTest::newRow("change, login not remembered")
        << int(Change) << false << "Your password has been changed.";
    QTest::newRow("default, login remembered") << int(Default) << true << "Changed successfully.";
    QTest::newRow("default, login not remembered")
        << int(Default) << false << "Changed successfully.";
}

// The credentials are kept as the user's choice allows (the choice itself unchanged), a login
// with the new password follows and the server accepts it, the toast shows over the open window
// and then the window closes.
void PasswordWindowsTest::success()
{
    QFETCH(int, kind);
    QFETCH(bool, remembered);
    QFETCH(QString, toast);
    Config *config = Config::Instance();
    config->setRememberUserLogin(remembered);
    QVERIFY(logIn());
    const QString firstToken = m_server.lastIssuedToken();
    noteDefaultPassword();
    config->setRememberUserAccount(QStringLiteral("old@example.com"));
    config->setRememberUserPwd(QStringLiteral("old-pass"));
    ToastRecorder toasts;
    PasswordWindow w {Kind(kind)};
    const int result = run_modal(w.window(), [&] {
        w.fill(kAnnPwd, QStringLiteral(" ") + kNewPwd, kNewPwd);
        QTest::mouseClick(w.submit, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!w.window().isVisible(), 10000);
    });
    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(toasts.shown, QStringList {"success: " + toast});
    QVERIFY(toasts.parentWasVisible);
    QCOMPARE(m_server.account(kAnn).password, kNewPwd);

    QVERIFY(waitForReLogin(firstToken));
    QCOMPARE(m_server.count(FakeAccountServer::Login), 1);
    const QJsonObject login =
        QJsonDocument::fromJson(m_server.received(FakeAccountServer::Login).first().body).object();
    QCOMPARE(login.value("email").toString(), kAnn);
    QCOMPARE(login.value("password").toString(), kNewPwd);
    QVERIFY(UserManager::Instance()->isLogin());

    QCOMPARE(config->getRememberUserAccount(), kAnn);
    QCOMPARE(config->getRememberUserLogin(), remembered);
    QCOMPARE(config->getRememberUserPwd(), remembered ? kNewPwd : QString());
    QCOMPARE(config->getRegisterPwdNotice(), kind == Default ? QString() : QStringLiteral("reset"));
}

void PasswordWindowsTest::closing_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("escape");
    QTest::addColumn<bool>("closes");
    QTest::newRow("change: close button") << int(Change) << false << true;
    QTest::newRow("change: Esc") << int(Change) << true << true;
    QTest::newRow("default: close button") << int(Default) << false << true;
    QTest::newRow("default: Esc does nothing") << int(Default) << true << false;
}

// Only the default window's close button dismisses the notice; nothing else is stored.
void PasswordWindowsTest::closing()
{
    QFETCH(int, kind);
    QFETCH(bool, escape);
    QFETCH(bool, closes);
    noteDefaultPassword();
    PasswordWindow w {Kind(kind)};
    const int result = run_modal(w.window(), [&] {
        w.fill(kAnnPwd, kNewPwd, kNewPwd);
        if (escape)
            QTest::keyClick(w.dialog.get(), Qt::Key_Escape);
        else
            QTest::mouseClick(w.close, Qt::LeftButton);
        QCOMPARE(w.window().isVisible(), !closes);
    });
    QCOMPARE(result, int(QDialog::Rejected));
    const bool dismissed = kind == Default && !escape;
    QCOMPARE(Config::Instance()->getRegisterPwdNotice(),
             dismissed ? QString() : QStringLiteral("reset"));
    QCOMPARE(Config::Instance()->getRememberUserPwd(), QString());
    QCOMPARE(m_server.count(endpoint_of(Kind(kind))), 0);
}

// The change window translates its form and keeps its messages; the default window translates
// its form and checks its fields again. Neither loses what was typed.
void PasswordWindowsTest::languageChange()
{
    UserManager *user = UserManager::Instance();
    PasswordWindow change(Change);
    run_modal(change.window(), [&] {
        QTest::mouseClick(change.submit, Qt::LeftButton);
        change.fields[1]->setText(kNewPwd);
        user->changeLanguage(QStringLiteral("de"));
        QTRY_COMPARE(child<QLabel>(change.dialog.get(), "parseTipsLabel")->text(),
                     QStringLiteral("Passwort ändern"));
        QCOMPARE(child<QLabel>(change.dialog.get(), "signupEmailLabel_3")->text(),
                 QStringLiteral("Aktuelles Passwort"));
        QCOMPARE(change.fields[1]->placeholderText(),
                 QStringLiteral("Mindestens 6 Zeichen verwenden"));
        QCOMPARE(change.submit->text(), QStringLiteral("Absenden"));
        QCOMPARE(change.messages(), (QStringList {kEmptyMessage, "", ""}));
        QCOMPARE(change.fields[1]->text(), kNewPwd);
        user->changeLanguage(QString());
        QTRY_COMPARE(change.submit->text(), QStringLiteral("Submit"));
    });

    PasswordWindow def(Default);
    run_modal(def.window(), [&] {
        def.fields[0]->setText(kNewPwd);
        def.labels[0]->setText(kMismatch);
        user->changeLanguage(QStringLiteral("fr"));
        QTRY_COMPARE(def.submit->text(), QStringLiteral("Valider"));
        QCOMPARE(child<QLabel>(def.dialog.get(), "label_3")->text(),
                 QStringLiteral("Nouveau mot de passe"));
        QCOMPARE(def.messages(),
                 (QStringList {"", QStringLiteral("Veuillez saisir votre mot de passe.")}));
        QCOMPARE(def.fields[0]->text(), kNewPwd);
        def.fields[0]->clear();
        user->changeLanguage(QString());
        QTRY_COMPARE(def.submit->text(), QStringLiteral("Submit"));
        QCOMPARE(def.messages(), (QStringList {kEmptyMessage, kEmptyMessage}));
    });
}

void PasswordWindowsTest::textsTranslated_data()
{
    QTest::addColumn<QString>("code");
    for (const char *code :
         {"de", "en", "es", "fr", "it", "ja", "ko", "nl", "pl", "pt", "sv", "zh-cn", "zh-tw"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

// Every text the three windows translate, in every language of the library.
void PasswordWindowsTest::textsTranslated()
{
    QFETCH(QString, code);
    register_library_resources();
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/ts/ts/%1.qm").arg(code)));
    const QList<std::pair<const char *, QStringList>> texts {
        {"UcNormal", {"Change Password", "Log out"}},
        {"ChangePasswordWindow",
         {"Change password", "Current password", "Enter your current password", "New password",
          "Use 6 or more characters", "Confirm new password", "Submit", "Login",
          "Your password has been changed."}},
        {"ChangeDefaultPasswordWindow",
         {"You are currently logged in with the default password.",
          "Please change it to keep your account safe.", "New Password",
          "Password must be 6-18 characters", "Confirm New Password", "Submit", "Login",
          "Changed successfully."}}};
    for (const auto &[context, sources] : texts) {
        for (const QString &source : sources) {
            const QString text = translator.translate(context, source.toUtf8().constData());
            QVERIFY2(!text.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(context, source)));
            QVERIFY2((text == source) == (code == QLatin1String("en")), qPrintable(text));
        }
    }
}

// A failed try, a refusal and a success in each window: the replies are logged under their tags
// as code and message, and no password or token reaches the log.
void PasswordWindowsTest::noSecretsInTheLog()
{
    LogCapture log;
    QVERIFY(logIn());
    QStringList secrets {kAnnPwd, Config::Instance()->getAccountToken()};
    noteDefaultPassword();
    const QString secondPwd = QStringLiteral("second-pwd");
    secrets << kNewPwd << secondPwd;
    for (const auto &[kind, current, pwd] :
         {std::tuple {Change, kAnnPwd, kNewPwd}, std::tuple {Default, QString(), secondPwd}}) {
        m_server.script(endpoint_of(kind),
                        busy_pages(1) + replies({{"code", 10001}, {"msg", "Refused once."}}));
        const QString before = m_server.lastIssuedToken();
        PasswordWindow w(kind);
        run_modal(w.window(), [&] {
            w.fill(current, pwd, pwd);
            QTest::mouseClick(w.submit, Qt::LeftButton);
            QTRY_COMPARE(w.replyMessage(), QStringLiteral("Refused once."));
            QTest::mouseClick(w.submit, Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(!w.window().isVisible(), 10000);
        });
        QVERIFY(waitForReLogin(before));
        secrets << m_server.lastIssuedToken();
    }
    QCOMPARE(m_server.count(FakeAccountServer::Login), 2);
    QCOMPARE(m_server.account(kAnn).password, secondPwd);

    const QStringList lines = log.lines();
    for (const QString &line : lines)
        for (const QString &secret : secrets)
            QVERIFY2(!line.contains(secret), qPrintable(line));
    for (const char *tag : {"[Change password]", "[Change Default Pwd]"}) {
        const QStringList tagged = lines.filter(QLatin1String(tag));
        QCOMPARE(tagged.size(), 3);
        QVERIFY(tagged.at(0).contains(QStringLiteral("unreadable body")));
        QVERIFY(tagged.at(1).contains(QStringLiteral("code=10001 msg=Refused once.")));
        QVERIFY(tagged.at(2).contains(QStringLiteral("code=200 msg=success")));
    }
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    PasswordWindowsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ormel_user_password_windows.moc"
