// The sign-up and forgotten-password windows against a fake account server on 127.0.0.1 with a
// real user.db.

#include "account_store_reset.h"
#include "account_window_test_support.h"
#include "config.h"
#include "dialogs/forgetpwd_window.h"
#include "dialogs/signup_window.h"
#include "fake_account_server.h"
#include "library_resources.h"
#include "log_capture.h"
#include "user_manager.h"
#include "widget_test_helpers.h"
#include "widgets/auto_close_failed_box.h"
#include "widgets/auto_close_message_box.h"
#include "widgets/loading_wd.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkReply>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <QScopeGuard>
#include <functional>

#include <memory>

// The library's internal classes, reached by white-box tests.
using namespace ormel_internal;

using namespace account_window_test;
using namespace widget_test;

Q_DECLARE_METATYPE(TestHttpServer::Reply)

namespace {

constexpr int kRetryDelayMs = 20;
constexpr int kTransferTimeoutMs = 500;
const QString kTaken = QStringLiteral("taken@example.com");
const QString kTakenPwd = QStringLiteral("secret123");
const QString kNetworkError = QStringLiteral("Network error. Please try again.");
const char kStyle[] =
    R"({"normal_color":"#7419E3","hover_color":"#8A3BF0","pressed_color":"#5E12BA",)"
    R"("checkbox":":/image/checkbox_checked.png"})";

// Failures of every kind the windows repeat: an error page, an unreadable body, a success under
// an error status, a stalled transfer (the time-out; the reset mail repeats none), a transfer
// broken off.
QList<TestHttpServer::Reply> mixed_failures(bool stalled = true)
{
    if (!stalled) {
        QList<TestHttpServer::Reply> quick = mixed_failures();
        quick.removeAt(4);
        quick.insert(4, TestHttpServer::Reply(502, "<html>gateway</html>"));
        return quick;
    }
    return {TestHttpServer::Reply(503, "<html>busy</html>"),
            TestHttpServer::Reply(200, "not json"),
            TestHttpServer::Reply(200, "[1, 2]"),
            FakeAccountServer::json({{"code", 200}, {"data", QJsonObject {{"token", "t"}}}}, 500),
            FakeAccountServer::stalled(),
            broken_off(),
            TestHttpServer::Reply(404, "<html>no</html>")};
}

struct SignupForm
{
    explicit SignupForm(SignupWindow &w)
        : window(w)
        , email(child<QLineEdit>(&w, "signupEmailEdit"))
        , pwd(child<QLineEdit>(&w, "signupPwdEdit"))
        , name(child<QLineEdit>(&w, "signupNameEdit"))
        , emailLabel(child<QLabel>(&w, "signupEmailLabel"))
        , pwdLabel(child<QLabel>(&w, "signupPwdLabel"))
        , nameLabel(child<QLabel>(&w, "signupNameLabel"))
        , title(child<QLabel>(&w, "parseTipsLabel"))
        , signupBtn(child<QPushButton>(&w, "signupBtn"))
        , overlay(w.findChild<LoadingWd *>())
    {
    }

    bool busy() const { return overlay->isShowing(); }
    QStringList messages() const
    {
        return {emailLabel->text(), pwdLabel->text(), nameLabel->text()};
    }
    void type(const QString &e, const QString &p, const QString &n) const
    {
        email->setText(e);
        pwd->setText(p);
        name->setText(n);
    }
    void signUp(const QString &e, const QString &p, const QString &n) const
    {
        type(e, p, n);
        QTest::mouseClick(signupBtn, Qt::LeftButton);
    }

    SignupWindow &window;
    QLineEdit *email;
    QLineEdit *pwd;
    QLineEdit *name;
    QLabel *emailLabel;
    QLabel *pwdLabel;
    QLabel *nameLabel;
    QLabel *title;
    QPushButton *signupBtn;
    LoadingWd *overlay;
};

struct ForgetForm
{
    explicit ForgetForm(ForgetpwdWindow &w)
        : window(w)
        , email(child<QLineEdit>(&w, "forgetEmailEdit"))
        , label(child<QLabel>(&w, "forgetEmailLabel"))
        , explanation(child<QLabel>(&w, "loginEmailLabel_3"))
        , sendBtn(child<QPushButton>(&w, "sendMailBtn"))
        , overlay(w.findChild<LoadingWd *>())
    {
    }

    bool busy() const { return overlay->isShowing(); }
    void send(const QString &address) const
    {
        email->setText(address);
        QTest::mouseClick(sendBtn, Qt::LeftButton);
    }

    ForgetpwdWindow &window;
    QLineEdit *email;
    QLabel *label;
    QLabel *explanation;
    QPushButton *sendBtn;
    LoadingWd *overlay;
};

QString body_of(const TestHttpServer::Request &request)
{
    return QString::fromUtf8(request.body);
}

QStringList bodies(const QList<TestHttpServer::Request> &requests)
{
    QStringList out;
    for (const TestHttpServer::Request &request : requests)
        out << body_of(request);
    return out;
}

// A text as a JSON string: quoted, escaped.
QString json_string(const QString &text)
{
    const QByteArray array = QJsonDocument(QJsonArray {text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

} // namespace

class SignupForgetTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowSizes();
    void signupFieldChecks_data();
    void signupFieldChecks();
    void emailRule_data();
    void emailRule();
    void signupRequestBodies_data();
    void signupRequestBodies();
    void storeCheckReplies_data();
    void storeCheckReplies();
    void registerRefusals_data();
    void registerRefusals();
    void registerRepeatsAtOnce();
    void signupSuccess();
    void enterDuringRegisterStartsNoSecond();
    void leaveThroughButtons_data();
    void leaveThroughButtons();
    void forgetBodiesAndSuccess();
    void forgetEmptyField_data();
    void forgetEmptyField();
    void resetCheckReplies_data();
    void resetCheckReplies();
    void resetMailRefusals_data();
    void resetMailRefusals();
    void resetMailRepeats();
    void resetMailRepeatsWaitASecond();
    void resetMailStalledTellsAtOnce();
    void languageChange();
    void translations_data();
    void translations();
    void errorLinesInTheLanguage_data();
    void errorLinesInTheLanguage();

private:
    // Requests the sign-up window sent through the User object's channel.
    int channelRequests() const;

    FakeAccountServer m_server;
    std::unique_ptr<QSignalSpy> m_channelReplies;
};

void SignupForgetTest::initTestCase()
{
    QVERIFY(m_server.start());
    m_server.addAccount(kTaken, kTakenPwd, QStringLiteral("Tom"));
    UserManager *user = UserManager::Instance();
    user->setConfig(m_server.urlsJson(), QString::fromLatin1(kStyle));
    user->setTimings(200, 2000);
    user->setRequestTimeout(kTransferTimeoutMs);
}

void SignupForgetTest::init()
{
    reset_account_store();
    m_server.reset();
    m_channelReplies =
        std::make_unique<QSignalSpy>(UserManager::Instance(), &User::sPerformRemoteUrl);
}

int SignupForgetTest::channelRequests() const
{
    int n = m_server.count(FakeAccountServer::Register);
    for (const QString &body : bodies(m_server.received(FakeAccountServer::CheckEmail)))
        n += body.contains(QLatin1String("\"store\"")) ? 1 : 0;
    return n;
}

// A check sent when a field lost the focus (closing the window is one way) must not answer into
// the next case.
void SignupForgetTest::cleanup()
{
    QTRY_VERIFY(UserManager::Instance()->findChildren<QNetworkReply *>().isEmpty());
}

void SignupForgetTest::windowSizes()
{
    SignupWindow signup(nullptr);
    ForgetpwdWindow forget(nullptr);
    QCOMPARE(signup.size(), QSize(456, 516));
    QCOMPARE(forget.size(), QSize(456, 364));
    // Shown, with the focus in the address field.
    run_modal(signup, [&] {
        QCOMPARE(signup.size(), QSize(456, 516));
        QTRY_COMPARE(QApplication::focusWidget(), child<QLineEdit>(&signup, "signupEmailEdit"));
    });
    run_modal(forget, [&] {
        QCOMPARE(forget.size(), QSize(456, 364));
        QTRY_COMPARE(QApplication::focusWidget(), child<QLineEdit>(&forget, "forgetEmailEdit"));
    });
}

void SignupForgetTest::signupFieldChecks_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("pwd");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("messages"); // e-mail, password, name lines
    QTest::addColumn<bool>("checked");         // the address went to the "store" check

    const QString length = QStringLiteral("Password must be 6-18 characters.");
    const QString noEmail = QStringLiteral("Please enter your email.");
    const QString noPwd = QStringLiteral("Please enter your password.");
    const QString noName = QStringLiteral("Please enter your name.");
    const QString invalid = QStringLiteral("Please enter a valid email address.");
    const QString ok = QStringLiteral("new@example.com");
    QTest::newRow("empty form") << ""
                                << ""
                                << "" << QStringList {noEmail, noPwd, noName} << false;
    QTest::newRow("blanks") << "   "
                            << "      "
                            << "  \t " << QStringList {noEmail, noPwd, noName} << false;
    QTest::newRow("quotes and blanks") << "\" \""
                                       << "123456"
                                       << " \"\" " << QStringList {noEmail, "", noName} << false;
    QTest::newRow("invalid address, still checked the rest")
        << "new@example"
        << "12345"
        << "Ann" << QStringList {invalid, length, ""} << false;
    QTest::newRow("5 once trimmed") << ok << " 12345 "
                                    << "Ann" << QStringList {"", length, ""} << true;
    QTest::newRow("19") << ok << QString(19, 'x') << "Ann" << QStringList {"", length, ""} << true;
    QTest::newRow("6 and a blank name") << ok << "123456"
                                        << " " << QStringList {"", "", noName} << true;
    QTest::newRow("18, invalid address") << "new@@example.com" << QString(18, 'x') << "Ann"
                                         << QStringList {invalid, "", ""} << false;
}

// Every check runs and shows its own message; nothing is registered. A well-formed address is
// still offered to the "store" check.
void SignupForgetTest::signupFieldChecks()
{
    QFETCH(QString, email);
    QFETCH(QString, pwd);
    QFETCH(QString, name);
    QFETCH(QStringList, messages);
    QFETCH(bool, checked);
    SignupWindow window(nullptr);
    SignupForm f(window);
    run_modal(window, [&] {
        f.type(email, pwd, name);
        window.onSignupBtnClicked();
        QCOMPARE(f.messages(), messages);
        QVERIFY(!f.busy());
        QTRY_COMPARE(m_channelReplies->count(), checked ? 1 : 0);
        QCOMPARE(m_server.count(FakeAccountServer::CheckEmail), checked ? 1 : 0);
        QCOMPARE(m_server.count(FakeAccountServer::Register), 0);
    });
}

void SignupForgetTest::emailRule_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("valid");

    for (const char *good :
         {"a@b.c", "first.last+tag@example.co.uk", "o'neil@example.com", "ann_lee@example.com",
          "ann-lee@mail-host.example.org", "ANN@EXAMPLE.COM", "\xe5\xbc\xa0\xe4\xb8\x89@example.cn",
          "ann@\xe4\xbe\x8b\xe5\xad\x90.\xe4\xb8\xad\xe5\x9b\xbd", "a@127.0.0.1"})
        QTest::newRow(good) << QString::fromUtf8(good) << true;
    for (const char *bad :
         {"", "@example.com", "ann@", "ann", "ann@example", "abc@abc", "ann@@example.com",
          "ann@b@example.com", "ann lee@example.com", "ann@exa mple.com", "ann@example.com ",
          "ann@.example.com", "ann@example..com", "ann@example.com.", "ann\t@example.com"})
        QTest::newRow(bad[0] ? bad : "empty") << QString::fromUtf8(bad) << false;
}

void SignupForgetTest::emailRule()
{
    QFETCH(QString, address);
    QFETCH(bool, valid);
    QCOMPARE(SignupWindow::isValidEmail(address), valid);
}

void SignupForgetTest::signupRequestBodies_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("pwd");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("checkBody");
    QTest::addColumn<QString>("registerBody");

    QTest::newRow("plain")
        << "ann@example.com"
        << "secret1"
        << "  Ann   Lee "
        << R"({"email": "ann@example.com", "site": 25, "action": "store" })"
        << R"({"email": "ann@example.com", "username": "Ann Lee", "lastname": "", )"
           R"("password": "secret1", "site": 25, "product": 7, "platform": 2 })";
    QTest::newRow("quotes and backslashes")
        << R"( "ann"@example.com )"
        << R"( pa"ss\word  )"
        << R"(Ann " Lee "%1")"
        << R"({"email": "\"ann\"@example.com", "site": 25, "action": "store" })"
        << R"({"email": "ann@example.com", "username": "Ann Lee %1", "lastname": "", )"
           R"("password": "pa\"ss\\word", "site": 25, "product": 7, "platform": 2 })";
    const QString jorg = QStringLiteral("J") + QChar(0xF6) + QStringLiteral("rg");
    QTest::newRow("control characters and markup")
        << "ann@example.com"
        << "tab\tbed<b>" << jorg + QChar(1) + QStringLiteral(" <i>")
        << R"({"email": "ann@example.com", "site": 25, "action": "store" })"
        << QStringLiteral(
               R"({"email": "ann@example.com", "username": "%1\u0001 <i>", "lastname": "", )"
               R"("password": "tab bed<b>", "site": 25, "product": 7, "platform": 2 })")
               .arg(jorg);
}

// The "store" check carries the address as typed (simplified, quotes escaped); the register body
// the cleaned texts, with the password's quotes kept. The texts never take part in placeholder
// replacement.
void SignupForgetTest::signupRequestBodies()
{
    QFETCH(QString, email);
    QFETCH(QString, pwd);
    QFETCH(QString, name);
    QFETCH(QString, checkBody);
    QFETCH(QString, registerBody);
    m_server.script(FakeAccountServer::Register,
                    {FakeAccountServer::json({{"code", 10009}, {"msg", "Closed today."}})});
    SignupWindow window(nullptr);
    SignupForm f(window);
    run_modal(window, [&] {
        f.signUp(email, pwd, name);
        QVERIFY(f.busy());
        QTRY_VERIFY(!f.busy());
        QCOMPARE(f.nameLabel->text(), QStringLiteral("Closed today."));
        const QList<TestHttpServer::Request> registered =
            m_server.received(FakeAccountServer::Register);
        QCOMPARE(registered.size(), 1);
        QCOMPARE(registered.first().method, QByteArray("POST"));
        QCOMPARE(registered.first().header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(body_of(registered.first()), registerBody);
        // Left by the click and sent by it: the same body both times.
        QTRY_COMPARE(m_server.count(FakeAccountServer::CheckEmail), 2);
        QCOMPARE(bodies(m_server.received(FakeAccountServer::CheckEmail)),
                 (QStringList {checkBody, checkBody}));
    });
}

void SignupForgetTest::storeCheckReplies_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QList<TestHttpServer::Reply>>("replies");
    QTest::addColumn<QString>("message");

    const QList<TestHttpServer::Reply> none;
    QTest::newRow("new address") << "new@example.com" << none << "";
    QTest::newRow("known address") << kTaken << none << "This email is already registered.";
    QTest::newRow("refusal under an error status")
        << "new@example.com"
        << QList<TestHttpServer::Reply> {FakeAccountServer::json(
               {{"code", 10008}, {"msg", "Too many checks."}}, 429)}
        << "Too many checks.";
    QTest::newRow("markup stays text") << "new@example.com"
                                       << QList<TestHttpServer::Reply> {FakeAccountServer::json(
                                              {{"code", 10003}, {"msg", "<b>Blocked</b>"}})}
                                       << "<b>Blocked</b>";
    QTest::newRow("error page") << "new@example.com"
                                << QList<TestHttpServer::Reply> {TestHttpServer::Reply(
                                       404, "<html>no</html>")}
                                << "";
}

// Leaving the e-mail field asks the server; only a refusal shows, and a later check answered
// with success leaves it in place until the field is entered again.
void SignupForgetTest::storeCheckReplies()
{
    QFETCH(QString, email);
    QFETCH(QList<TestHttpServer::Reply>, replies);
    QFETCH(QString, message);
    m_server.script(FakeAccountServer::CheckEmail, replies);
    SignupWindow window(nullptr);
    SignupForm f(window);
    run_modal(window, [&] {
        f.email->setFocus();
        f.email->setText(email);
        f.pwd->setFocus();
        // Another window's reply changes nothing.
        window.onPerformRemoteUrl(987654, 200,
                                  QStringLiteral(R"({"code":1,"msg":"Not for this window."})"));
        QTRY_COMPARE(m_channelReplies->count(), 1);
        QCOMPARE(f.emailLabel->text(), message);
        QCOMPARE(f.emailLabel->textFormat(), Qt::PlainText);

        m_server.script(FakeAccountServer::CheckEmail,
                        {FakeAccountServer::json({{"code", 200}, {"msg", "ok"}})});
        window.checkEmail(true);
        QTRY_COMPARE(m_channelReplies->count(), 2);
        QCOMPARE(f.emailLabel->text(), message);
        f.email->setFocus();
        QCOMPARE(f.emailLabel->text(), QString());
    });
}

void SignupForgetTest::registerRefusals_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QList<TestHttpServer::Reply>>("replies");
    QTest::addColumn<QString>("message");

    const auto reply = [](const QJsonObject &body, int status = 200) {
        return QList<TestHttpServer::Reply> {FakeAccountServer::json(body, status)};
    };
    QTest::newRow("known address")
        << kTaken << QList<TestHttpServer::Reply>() << "This email is already registered.";
    QTest::newRow("under an error status")
        << "new@example.com" << reply({{"code", 409}, {"msg", "Conflict."}}, 409) << "Conflict.";
    QTest::newRow("form B") << "new@example.com"
                            << reply({{"code",
                                       QJsonObject {{"error", "10005"}, {"msg", "Name taken."}}}})
                            << "Name taken.";
    QTest::newRow("success without a token")
        << "new@example.com"
        << reply({{"code", 200}, {"msg", "Check your inbox first."}, {"data", QJsonObject()}})
        << "Check your inbox first.";
    QTest::newRow("no msg") << "new@example.com" << reply({{"code", 500}}) << "";
}

// A refusal is an answer: its message in the name line after one request, the overlay gone,
// nothing handed to the User object or stored.
void SignupForgetTest::registerRefusals()
{
    QFETCH(QString, email);
    QFETCH(QList<TestHttpServer::Reply>, replies);
    QFETCH(QString, message);
    m_server.script(FakeAccountServer::Register, replies);
    const QString tokenBefore = UserManager::Instance()->getUserToken();
    SignupWindow window(nullptr);
    SignupForm f(window);
    run_modal(window, [&] {
        f.signUp(email, "secret1", "Ann");
        QTRY_VERIFY(!f.busy());
        QCOMPARE(f.nameLabel->text(), message);
        QTRY_COMPARE(m_channelReplies->count(), channelRequests());
        QCOMPARE(m_server.count(FakeAccountServer::Register), 1);
        QVERIFY(window.isVisible());
    });
    QVERIFY(window.registeredEmail.isEmpty());
    QCOMPARE(UserManager::Instance()->getUserToken(), tokenBefore);
    QCOMPARE(Config::Instance()->getRememberUserAccount(), QString());
    QCOMPARE(Config::Instance()->getRememberUserPwd(), QString());
    QCOMPARE(Config::Instance()->getAccountToken(), QString());
}

// Failures are sent again at once: seven requests, then the network message. The next click
// starts a full series again.
void SignupForgetTest::registerRepeatsAtOnce()
{
    m_server.script(FakeAccountServer::Register, mixed_failures());
    SignupWindow window(nullptr);
    SignupForm f(window);
    QSignalSpy begins(&window, &SignupWindow::sBeginNetworkLogin);
    run_modal(window, [&] {
        f.signUp("new@example.com", "secret1", "Ann");
        QTRY_VERIFY_WITH_TIMEOUT(!f.busy(), 10000);
        QCOMPARE(m_server.count(FakeAccountServer::Register), 7);
        QCOMPARE(begins.count(), 6);
        QCOMPARE(f.nameLabel->text(), kNetworkError);
        const QStringList sent = bodies(m_server.received(FakeAccountServer::Register));
        QCOMPARE(sent.count(sent.first()), 7);

        m_server.script(FakeAccountServer::Register, busy_pages(7));
        QTest::mouseClick(f.signupBtn, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!f.busy(), 10000);
        QCOMPARE(m_server.count(FakeAccountServer::Register), 14);
        QCOMPARE(f.nameLabel->text(), kNetworkError);
    });
    QCOMPARE(UserManager::Instance()->getUserToken(), QString());
}

// Registered after a failed first try: the toast over the open window, then the window closes
// with the address; the User object logs in with the new token, the address and password are
// remembered, and neither the password nor the token reaches the log.
void SignupForgetTest::signupSuccess()
{
    const QString email = QStringLiteral("new.user+tag@example.co.uk");
    const QString pwd = QStringLiteral("pa\"ss 12");
    m_server.script(FakeAccountServer::Register, busy_pages(1));
    LogCapture log;
    ToastRecorder toasts;
    SignupWindow window(nullptr);
    SignupForm f(window);
    const int result = run_modal(window, [&] {
        f.signUp(QStringLiteral("  ") + email, QStringLiteral(" pa\"ss   12 "),
                 QStringLiteral("New User"));
        QVERIFY(f.busy());
        QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 10000);
    });
    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(toasts.shown, QStringList {"success: Sign up successfully."});
    QVERIFY(toasts.parentWasVisible);
    QCOMPARE(window.registeredEmail, email);
    QVERIFY(!window.toLogin);
    QCOMPARE(m_server.count(FakeAccountServer::Register), 2);
    QCOMPARE(m_server.account(email).password, pwd);
    QCOMPARE(m_server.account(email).username, QStringLiteral("New User"));

    const QString token = m_server.lastIssuedToken();
    QVERIFY(token.startsWith(QLatin1String("reg")));
    UserManager *user = UserManager::Instance();
    QCOMPARE(user->getUserToken(), token);
    QTRY_VERIFY(user->isLogin());
    QCOMPARE(user->getUserMemberEmail(), email);
    Config *c = Config::Instance();
    QCOMPARE(c->getRememberUserAccount(), email);
    QCOMPARE(c->getRememberUserPwd(), pwd);
    QVERIFY(!c->getRememberUserLogin());

    const QStringList lines = log.lines();
    QVERIFY(!lines.filter(QStringLiteral("[Register]")).isEmpty());
    QTRY_VERIFY(!log.lines().filter(QStringLiteral("[UserInfo Detail save to JS]")).isEmpty());
    for (const QString &line : log.lines())
        for (const QString &secret :
             {pwd, QStringLiteral("pa\\\"ss 12"), token, email, QStringLiteral("New User")})
            QVERIFY2(!line.contains(secret), qPrintable(line));
    user->logout();
}

// While a register runs, Enter in any field starts nothing; once it has ended, Enter registers
// again.
void SignupForgetTest::enterDuringRegisterStartsNoSecond()
{
    m_server.script(
        FakeAccountServer::Register,
        {FakeAccountServer::json({{"code", 10001}, {"msg", "Slow refusal."}}, 200, 300)});
    SignupWindow window(nullptr);
    SignupForm f(window);
    run_modal(window, [&] {
        f.type(kTaken, "secret1", "Ann");
        f.pwd->setFocus();
        key_click(&window, Qt::Key_Return);
        QVERIFY(f.busy());
        key_click(&window, Qt::Key_Enter);
        f.name->setFocus();
        key_click(&window, Qt::Key_Return);
        f.email->setFocus();
        key_click(&window, Qt::Key_Enter);
        QTRY_VERIFY(!f.busy());
        QCOMPARE(f.nameLabel->text(), QStringLiteral("Slow refusal."));
        QCOMPARE(m_server.count(FakeAccountServer::Register), 1);

        key_click(&window, Qt::Key_Return);
        QTRY_COMPARE(m_server.count(FakeAccountServer::Register), 2);
        QTRY_COMPARE(f.nameLabel->text(), QStringLiteral("This email is already registered."));
    });
}

void SignupForgetTest::leaveThroughButtons_data()
{
    QTest::addColumn<bool>("signup");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("toLogin");

    QTest::newRow("sign-up close") << true << "closeBtn" << false;
    QTest::newRow("sign-up to log-in") << true << "signupToLoginBtn" << true;
    QTest::newRow("forgotten close") << false << "closeBtn" << false;
    QTest::newRow("forgotten return to log-in") << false << "signupToLoginBtn" << true;
}

// Esc and Return on the window itself do nothing; the buttons end it, rejected either way.
void SignupForgetTest::leaveThroughButtons()
{
    QFETCH(bool, signup);
    QFETCH(QString, button);
    QFETCH(bool, toLogin);
    std::unique_ptr<BaseDialog> window;
    if (signup)
        window = std::make_unique<SignupWindow>(nullptr);
    else
        window = std::make_unique<ForgetpwdWindow>(nullptr);
    const int result = run_modal(*window, [&] {
        window->setFocus();
        QTest::keyClick(window.get(), Qt::Key_Escape);
        QTest::keyClick(window.get(), Qt::Key_Return);
        QVERIFY(window->isVisible());
        QTest::mouseClick(child<QPushButton>(window.get(), qPrintable(button)), Qt::LeftButton);
        QVERIFY(!window->isVisible());
    });
    QCOMPARE(result, int(QDialog::Rejected));
    if (auto *s = qobject_cast<SignupWindow *>(window.get())) {
        QCOMPARE(s->toLogin, toLogin);
        QVERIFY(s->registeredEmail.isEmpty());
    } else {
        QCOMPARE(static_cast<ForgetpwdWindow *>(window.get())->toLogin, toLogin);
    }
}

// The "reset" check when the field is left and the reset mail on Send, both indented objects
// with their members in key order; quotes stay in the check and leave the mail. After the toast
// the window stays open, and a second send goes out.
void SignupForgetTest::forgetBodiesAndSuccess()
{
    LogCapture log;
    ToastRecorder toasts(ToastRecorder::CloseAll);
    ForgetpwdWindow window(nullptr);
    window.setTimings(kRetryDelayMs, kTransferTimeoutMs);
    ForgetForm f(window);
    run_modal(window, [&] {
        f.email->setFocus();
        f.email->setText(QStringLiteral("  \"taken\"@example.com "));
        f.sendBtn->setFocus();
        // The server knows no quoted address.
        QTRY_COMPARE(f.label->text(), QStringLiteral("This email is not registered."));
        QCOMPARE(m_server.count(FakeAccountServer::CheckEmail), 1);
        const TestHttpServer::Request check =
            m_server.received(FakeAccountServer::CheckEmail).first();
        QCOMPARE(check.header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(body_of(check),
                 QStringLiteral(
                     "{\n    \"action\": \"reset\",\n    \"email\": %1,\n    \"site\": 25\n}\n")
                     .arg(json_string(QStringLiteral("\"taken\"@example.com"))));

        QTest::mouseClick(f.sendBtn, Qt::LeftButton);
        QVERIFY(f.busy());
        QTRY_COMPARE(toasts.shown,
                     QStringList {"success: Please check your inbox/spam to reset password."});
        QVERIFY(toasts.parentWasVisible);
        QVERIFY(!f.busy());
        const TestHttpServer::Request mail =
            m_server.received(FakeAccountServer::ForgetPassword).first();
        QCOMPARE(mail.method, QByteArray("POST"));
        QCOMPARE(mail.header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(body_of(mail), QStringLiteral("{\n    \"email\": \"taken@example.com\",\n    "
                                               "\"product\": 7,\n    \"site\": 25\n}\n"));
        QTRY_VERIFY(!window.findChild<AutoCloseMessageBox *>());
        QVERIFY(window.isVisible());
        QCOMPARE(f.label->text(), QString());

        QTest::keyClick(f.email, Qt::Key_Return);
        QTRY_COMPARE(toasts.shown.size(), 2);
        QCOMPARE(m_server.count(FakeAccountServer::ForgetPassword), 2);
        QVERIFY(window.isVisible());
    });
    QVERIFY(!window.toLogin);
    // The requests are logged, the address in them is not.
    const QStringList lines = log.lines();
    QCOMPARE(lines.filter(QStringLiteral("[Args]")).size(),
             m_server.count(FakeAccountServer::CheckEmail)
                 + m_server.count(FakeAccountServer::ForgetPassword));
    for (const QString &line : lines)
        QVERIFY2(!line.contains(QStringLiteral("@example.com")), qPrintable(line));
}

void SignupForgetTest::forgetEmptyField_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("blanks") << "   ";
    QTest::newRow("quotes") << " \"\" ";
}

// No address: the message, on leaving the field and on Send, and nothing goes out.
void SignupForgetTest::forgetEmptyField()
{
    QFETCH(QString, text);
    ForgetpwdWindow window(nullptr);
    window.setTimings(kRetryDelayMs, kTransferTimeoutMs);
    ForgetForm f(window);
    run_modal(window, [&] {
        f.email->setFocus();
        f.email->setText(text);
        f.sendBtn->setFocus();
        QCOMPARE(f.label->text(), QStringLiteral("Please enter your email."));
        f.label->clear();
        window.onSendMailBtnClicked();
        QCOMPARE(f.label->text(), QStringLiteral("Please enter your email."));
        QVERIFY(!f.busy());
    });
    QCOMPARE(m_server.count(FakeAccountServer::CheckEmail), 0);
    QCOMPARE(m_server.count(FakeAccountServer::ForgetPassword), 0);
}

void SignupForgetTest::resetCheckReplies_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QList<TestHttpServer::Reply>>("replies");
    QTest::addColumn<QString>("message");

    const QList<TestHttpServer::Reply> none;
    QTest::newRow("known address") << kTaken << none << "";
    QTest::newRow("unknown address")
        << "nobody@example.com" << none << "This email is not registered.";
    QTest::newRow("refusal under an error status")
        << kTaken
        << QList<TestHttpServer::Reply> {FakeAccountServer::json(
               {{"code", 10008}, {"msg", "Slow down."}}, 429)}
        << "Slow down.";
    QTest::newRow("unreadable") << kTaken
                                << QList<TestHttpServer::Reply> {TestHttpServer::Reply(200, "oops")}
                                << "";
    QTest::newRow("transport failure")
        << kTaken << QList<TestHttpServer::Reply> {broken_off()} << "";
}

// Leaving the field asks the server; only a refusal shows. A check never shows the overlay and
// is never repeated.
void SignupForgetTest::resetCheckReplies()
{
    QFETCH(QString, email);
    QFETCH(QList<TestHttpServer::Reply>, replies);
    QFETCH(QString, message);
    m_server.script(FakeAccountServer::CheckEmail, replies);
    ForgetpwdWindow window(nullptr);
    window.setTimings(kRetryDelayMs, kTransferTimeoutMs);
    ForgetForm f(window);
    LogCapture log;
    run_modal(window, [&] {
        f.email->setFocus();
        f.email->setText(email);
        f.sendBtn->setFocus();
        QVERIFY(!f.busy());
        QTRY_VERIFY(
            !log.lines().filter(QStringLiteral("[Check Email]")).isEmpty()
            || !log.lines().filter(QStringLiteral("QNetworkReply::NetworkError")).isEmpty());
        QCOMPARE(f.label->text(), message);
        QCOMPARE(f.label->textFormat(), Qt::PlainText);
        QTest::qWait(kRetryDelayMs * 5);
        QCOMPARE(m_server.count(FakeAccountServer::CheckEmail), 1);
    });
}

void SignupForgetTest::resetMailRefusals_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QList<TestHttpServer::Reply>>("replies");
    QTest::addColumn<QString>("message");

    QTest::newRow("unknown address") << "nobody@example.com" << QList<TestHttpServer::Reply>()
                                     << "This email is not registered.";
    QTest::newRow("under an error status") << kTaken
                                           << QList<TestHttpServer::Reply> {FakeAccountServer::json(
                                                  {{"code", 10006}, {"msg", "Mail quota."}}, 403)}
                                           << "Mail quota.";
    QTest::newRow("markup stays text") << kTaken
                                       << QList<TestHttpServer::Reply> {FakeAccountServer::json(
                                              {{"code", 1}, {"msg", "<a href='x'>x</a>"}})}
                                       << "<a href='x'>x</a>";
}

// A refusal: one request, the overlay gone, the message under the field, no toast.
void SignupForgetTest::resetMailRefusals()
{
    QFETCH(QString, email);
    QFETCH(QList<TestHttpServer::Reply>, replies);
    QFETCH(QString, message);
    m_server.script(FakeAccountServer::ForgetPassword, replies);
    ToastRecorder toasts(ToastRecorder::CloseAll);
    ForgetpwdWindow window(nullptr);
    window.setTimings(kRetryDelayMs, kTransferTimeoutMs);
    ForgetForm f(window);
    run_modal(window, [&] {
        window.onSendMailBtnClicked(); // the focus stays in the field: no check
        QVERIFY(!f.busy());
        f.email->setText(email);
        window.onSendMailBtnClicked();
        QVERIFY(f.busy());
        QTRY_VERIFY(!f.busy());
        QCOMPARE(f.label->text(), message);
        QTest::qWait(kRetryDelayMs * 5);
        QCOMPARE(m_server.count(FakeAccountServer::ForgetPassword), 1);
    });
    QVERIFY(toasts.shown.isEmpty());
}

// Failures of every kind are sent again: seven requests with the overlay up all along, then the
// network message. A later success leaves the count where it was: the next send has what remains.
void SignupForgetTest::resetMailRepeats()
{
    m_server.script(FakeAccountServer::ForgetPassword, mixed_failures(false));
    ToastRecorder toasts(ToastRecorder::CloseAll);
    ForgetpwdWindow window(nullptr);
    window.setTimings(kRetryDelayMs, kTransferTimeoutMs);
    ForgetForm f(window);
    run_modal(window, [&] {
        f.email->setText(kTaken);
        window.onSendMailBtnClicked();
        QVERIFY(f.busy());
        QTRY_VERIFY_WITH_TIMEOUT(!f.busy(), 10000);
        QCOMPARE(m_server.count(FakeAccountServer::ForgetPassword), 7);
        QCOMPARE(f.label->text(), kNetworkError);
        const QStringList sent = bodies(m_server.received(FakeAccountServer::ForgetPassword));
        QCOMPARE(sent.count(sent.first()), 7);

        // Two failures, then a success: four repeats remain.
        m_server.script(FakeAccountServer::ForgetPassword, busy_pages(2));
        window.onSendMailBtnClicked();
        QTRY_COMPARE_WITH_TIMEOUT(toasts.shown.size(), 1, 10000);
        QTRY_VERIFY(!f.busy());
        m_server.script(FakeAccountServer::ForgetPassword, busy_pages(7));
        window.onSendMailBtnClicked();
        QTRY_VERIFY_WITH_TIMEOUT(!f.busy(), 10000);
        QCOMPARE(m_server.count(FakeAccountServer::ForgetPassword),
                 7 + 3 + 1 + (ForgetpwdWindow::kMaxRetries - 2));
        QCOMPARE(f.label->text(), kNetworkError);
    });
}

// With the delays as shipped: a repeat leaves a second after the failure.
void SignupForgetTest::resetMailRepeatsWaitASecond()
{
    m_server.script(FakeAccountServer::ForgetPassword, busy_pages(1));
    ToastRecorder toasts(ToastRecorder::CloseAll);
    ForgetpwdWindow window(nullptr);
    ForgetForm f(window);
    run_modal(window, [&] {
        f.email->setText(kTaken);
        window.onSendMailBtnClicked();
        QTRY_COMPARE_WITH_TIMEOUT(toasts.shown.size(), 1, 5000);
        const QList<qint64> at = m_server.arrivalsMs(FakeAccountServer::ForgetPassword);
        QCOMPARE(at.size(), 2);
        QVERIFY2(at.at(1) - at.at(0) >= ForgetpwdWindow::kRetryDelayMs - 50,
                 qPrintable(QString::number(at.at(1) - at.at(0))));
    });
}

// A network that does not answer: one time-out, and the user is told (not after seven, with the
// form covered meanwhile).
void SignupForgetTest::resetMailStalledTellsAtOnce()
{
    m_server.script(FakeAccountServer::ForgetPassword, {FakeAccountServer::stalled()});
    ToastRecorder toasts(ToastRecorder::CloseAll);
    ForgetpwdWindow window(nullptr);
    window.setTimings(kRetryDelayMs, kTransferTimeoutMs);
    ForgetForm f(window);
    run_modal(window, [&] {
        f.email->setText(kTaken);
        window.onSendMailBtnClicked();
        QVERIFY(f.busy());
        QTRY_VERIFY_WITH_TIMEOUT(!f.busy(), 10000);
        QCOMPARE(f.label->text(), kNetworkError);
        QCOMPARE(m_server.count(FakeAccountServer::ForgetPassword), 1);
        QVERIFY(toasts.shown.isEmpty());
    });
}

// The fixed texts follow the language; what the error lines show stays.
void SignupForgetTest::languageChange()
{
    SignupWindow signup(nullptr);
    SignupForm s(signup);
    ForgetpwdWindow forget(nullptr);
    ForgetForm f(forget);
    QCOMPARE(s.title->text(), QStringLiteral("Sign Up"));
    QCOMPARE(f.explanation->text(),
             QStringLiteral("Don't worry. We will send an email to help you reset your password."));
    s.nameLabel->setText(QStringLiteral("Please enter your name."));
    f.label->setText(QStringLiteral("Please enter your email."));

    UserManager::Instance()->changeLanguage(QStringLiteral("de"));
    QTRY_VERIFY(s.title->text() != QLatin1String("Sign Up"));
    QCOMPARE(s.title->text(), QCoreApplication::translate("SignupWindow", "Sign Up"));
    QCOMPARE(s.signupBtn->text(), QCoreApplication::translate("SignupWindow", "Sign up for Free"));
    QCOMPARE(s.name->placeholderText(), QCoreApplication::translate("SignupWindow", "User Name"));
    QCOMPARE(s.nameLabel->text(), QStringLiteral("Please enter your name."));
    QTRY_COMPARE(f.sendBtn->text(), QCoreApplication::translate("ForgetpwdWindow", "Send Email"));
    QVERIFY(f.sendBtn->text() != QLatin1String("Send Email"));
    QCOMPARE(f.explanation->text(),
             QCoreApplication::translate(
                 "ForgetpwdWindow",
                 "Don't worry. We will send an email to help\nyou reset your password."));
    QVERIFY(f.explanation->text().contains(QLatin1Char('\n')));
    QCOMPARE(f.label->text(), QStringLiteral("Please enter your email."));

    UserManager::Instance()->changeLanguage(QStringLiteral("en"));
    QTRY_COMPARE(s.title->text(), QStringLiteral("Sign Up"));
    QTRY_COMPARE(
        f.explanation->text(),
        QStringLiteral("Don't worry. We will send an email to help\nyou reset your password."));
    UserManager::Instance()->changeLanguage(QString());
}

void SignupForgetTest::translations_data()
{
    QTest::addColumn<QString>("code");
    for (const char *code :
         {"de", "en", "es", "fr", "it", "ja", "ko", "nl", "pl", "pt", "sv", "zh-cn", "zh-tw"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

// Every fixed text and toast of both windows is translated in every language.
void SignupForgetTest::translations()
{
    QFETCH(QString, code);
    register_library_resources();
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/ts/ts/%1.qm").arg(code)));
    const QList<QPair<const char *, const char *>> texts {
        {"SignupWindow", "Sign Up"},
        {"SignupWindow", "Email"},
        {"SignupWindow", "Password"},
        {"SignupWindow", "User Name"},
        {"SignupWindow", "Sign up for Free"},
        {"SignupWindow", "By signing up, you agree to our Term of Use."},
        {"SignupWindow", "Already have an account? Log in >"},
        {"SignupWindow", "Sign up successfully."},
        {"ForgetpwdWindow", "Forget Password"},
        {"ForgetpwdWindow", "Don't worry. We will send an email to help you reset your password."},
        {"ForgetpwdWindow", "Don't worry. We will send an email to help\nyou reset your password."},
        {"ForgetpwdWindow", " Please enter your registered Email"},
        {"ForgetpwdWindow", "Send Email"},
        {"ForgetpwdWindow", " Return to Login"},
        {"ForgetpwdWindow", "Please check your inbox/spam to reset password."}};
    for (const auto &text : texts) {
        const QString translated = translator.translate(text.first, text.second);
        QVERIFY2(!translated.isEmpty(), text.second);
        if (code == QLatin1String("en"))
            QCOMPARE(translated, QString::fromUtf8(text.second));
    }
    QCOMPARE(translator.translate("SignupWindow", "Sign Up") == QLatin1String("Sign Up"),
             code == QLatin1String("en"));
}

void SignupForgetTest::errorLinesInTheLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("German") << "de";
    QTest::newRow("Japanese") << "ja";
}

// The error lines the windows write themselves show in the language of the library's translation,
// as its fixed texts do.
void SignupForgetTest::errorLinesInTheLanguage()
{
    QFETCH(QString, code);
    register_library_resources();
    UserManager::Instance()->changeLanguage(code);
    const auto english = qScopeGuard([] { UserManager::Instance()->changeLanguage(QString()); });
    const auto shown = [](const char *source) {
        const QString text = QCoreApplication::translate("AccountMessages", source);
        if (text == QLatin1String(source))
            qWarning() << "no translation of" << source;
        return text;
    };

    SignupWindow signup(nullptr);
    SignupForm s(signup);
    run_modal(signup, [&] {
        s.type(QStringLiteral("new@example"), QStringLiteral("12345"), QString());
        signup.onSignupBtnClicked();
        QCOMPARE(s.messages(), QStringList({shown("Please enter a valid email address."),
                                            shown("Password must be 6-18 characters."),
                                            shown("Please enter your name.")}));
        s.type(QString(), QString(), QStringLiteral("Ann"));
        signup.onSignupBtnClicked();
        QCOMPARE(s.messages(), QStringList({shown("Please enter your email."),
                                            shown("Please enter your password."), QString()}));
    });

    m_server.script(FakeAccountServer::ForgetPassword, busy_pages(7));
    ForgetpwdWindow forget(nullptr);
    forget.setTimings(kRetryDelayMs, kTransferTimeoutMs);
    ForgetForm f(forget);
    run_modal(forget, [&] {
        forget.onSendMailBtnClicked();
        QCOMPARE(f.label->text(), shown("Please enter your email."));
        f.email->setText(kTaken);
        forget.onSendMailBtnClicked();
        QTRY_VERIFY_WITH_TIMEOUT(!f.busy(), 10000);
        QCOMPARE(f.label->text(), shown("Network error. Please try again."));
        QVERIFY(f.label->text() != kNetworkError);
    });
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    SignupForgetTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ormel_user_signup_forget.moc"
