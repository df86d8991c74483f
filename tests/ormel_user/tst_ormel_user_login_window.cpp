// The login window against a fake account server on 127.0.0.1 with a real user.db. The same
// program runs with and without a secret service (see CMakeLists.txt); started with
// ORMEL_LOGIN_WINDOW_RESTART set it is the "next start": it opens a fresh window and prints what
// the window shows.

#include "account_store_reset.h"
#include "account_window_test_support.h"
#include "build_settings.h"
#include "config.h"
#include "database.h"
#include "dialogs/login_item_delegate.h"
#include "dialogs/login_window.h"
#include "fake_account_server.h"
#include "library_resources.h"
#include "log_capture.h"
#include "parse.h"
#include "user_manager.h"
#include "widget_test_helpers.h"
#include "widgets/auto_close_failed_box.h"
#include "widgets/auto_close_message_box.h"
#include "widgets/loading_wd.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTranslator>

#include <qt5keychain/keychain.h>

#include <cstdio>
#include <functional>
#include <memory>

// The library's internal classes, reached by white-box tests.
using namespace ormel_internal;

using namespace account_window_test;
using namespace widget_test;

Q_DECLARE_METATYPE(TestHttpServer::Reply)

namespace {

constexpr int kRetryDelayMs = 20;
constexpr int kTransferTimeoutMs = 3000;
const QString kAnn = QStringLiteral("ann@example.com");
const QString kAnnPwd = QStringLiteral("secret123");
const QString kOneil = QStringLiteral("o'neil@example.com");
const QString kOneilPwd = QStringLiteral("pa\"ss'word");
const char kStyle[] =
    R"({"normal_color":"#7419E3","hover_color":"#8A3BF0","pressed_color":"#5E12BA",)"
    R"("checkbox":":/image/checkbox_checked.png"})";

void remember(bool on, const QString &account, const QString &pwd)
{
    Config *c = Config::Instance();
    c->setRememberUserLogin(on);
    c->setRememberUserAccount(account);
    c->setRememberUserPwd(pwd);
}

// The pwd column of the address's row in user.db, read past the library; null without a row.
QString stored_row_pwd(const QString &email)
{
    const QString name = QStringLiteral("login_window_test_reader");
    QSqlDatabase db = QSqlDatabase::contains(name)
                          ? QSqlDatabase::database(name)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(Database::filePath());
    db.open();
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT pwd FROM login_emails WHERE email = ?"));
    q.addBindValue(email);
    q.exec();
    return q.next() ? q.value(0).toString() : QString();
}

// The window's parts, by their names in the form.
struct Form
{
    explicit Form(LoginWindow &w)
        : window(w)
        , email(child<QComboBox>(&w, "loginEmailComboBox"))
        , pwd(child<QLineEdit>(&w, "loginPwdEdit"))
        , emailLabel(child<QLabel>(&w, "loginEmailLabel"))
        , pwdLabel(child<QLabel>(&w, "loginPwdLabel"))
        , title(child<QLabel>(&w, "parseTipsLabel"))
        , rememberCheck(child<QPushButton>(&w, "rememberCheck"))
        , loginBtn(child<QPushButton>(&w, "loginBtn"))
        , overlay(w.findChild<LoadingWd *>())
    {
    }

    bool busy() const { return overlay && !overlay->isHidden(); }
    bool pwdMessageShown() const { return !pwdLabel->isHidden(); }
    QString arrowSheet() const { return email->styleSheet(); }

    LoginWindow &window;
    QComboBox *email;
    QLineEdit *pwd;
    QLabel *emailLabel;
    QLabel *pwdLabel;
    QLabel *title;
    QPushButton *rememberCheck;
    QPushButton *loginBtn;
    LoadingWd *overlay;
};

// A text as a JSON string: quoted, escaped.
QString json_string(const QString &text)
{
    const QByteArray array = QJsonDocument(QJsonArray {text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

void type_and_login(Form &f, const QString &email, const QString &pwd)
{
    f.window.setEmail(email);
    f.pwd->setText(pwd);
    QTest::mouseClick(f.loginBtn, Qt::LeftButton);
}

QString keychain_service()
{
    return QCoreApplication::applicationName() + QStringLiteral(" accounts");
}

// The secret service runs one job at a time in order: a read now ends after every earlier write.
void wait_for_secret_writes()
{
    QKeychain::ReadPasswordJob job(keychain_service());
    job.setAutoDelete(false);
    job.setKey(QStringLiteral("member_remember_login_pwd"));
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
}

// The next start of the program: a fresh process opens the window. Its e-mail and password
// fields and the remember check, one per line.
QStringList fresh_window_after_restart()
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ORMEL_LOGIN_WINDOW_RESTART"), QStringLiteral("1"));
    process.setProcessEnvironment(env);
    process.start(QCoreApplication::applicationFilePath(), QStringList());
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {QStringLiteral("probe failed: ")
                + QString::fromUtf8(process.readAllStandardError())};
    return QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'));
}

int print_fresh_window(int argc, char **argv)
{
    QApplication app(argc, argv);
    LoginWindow window(nullptr);
    Form f(window);
    const QString out =
        f.email->currentText() + QLatin1Char('\n') + f.pwd->text() + QLatin1Char('\n')
        + (f.rememberCheck->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked"));
    std::fputs(out.toUtf8().constData(), stdout);
    return 0;
}

} // namespace

class LoginWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void prefill_data();
    void prefill();
    void deleteRowsThroughTheIcon();
    void requestBodies_data();
    void requestBodies();
    void fieldChecks_data();
    void fieldChecks();
    void emailCheckReplies_data();
    void emailCheckReplies();
    void refusalShowsTheServersMessage_data();
    void refusalShowsTheServersMessage();
    void failuresRepeatUpToSevenRequests();
    void repeatsWaitASecond();
    void failureKeepsTheWindowAndItsRepeats();
    void successToastThenClose_data();
    void successToastThenClose();
    void enterDuringLoginStartsNoSecond();
    void languageChange();
    void failureTextTranslated_data();
    void failureTextTranslated();
    void noSecretsInTheLog();

private:
    bool secretService() const { return qgetenv("ORMEL_TEST_SECRET_SERVICE") == "1"; }

    FakeAccountServer m_server;
    // Replies of the request channel (the e-mail checks) since the case began.
    std::unique_ptr<QSignalSpy> m_channelReplies;
    // Ends of the logins with a token (one per user-information request).
    std::unique_ptr<QSignalSpy> m_tokenLogins;
};

void LoginWindowTest::initTestCase()
{
    QVERIFY(m_server.start());
    m_server.setExpectedEncryptionKey(ormel_user_settings::encryptionKey());
    m_server.addAccount(kAnn, kAnnPwd, QStringLiteral("Ann"), QStringLiteral("Lee"));
    m_server.addAccount(kOneil, kOneilPwd, QStringLiteral("Pat"));
    UserManager *user = UserManager::Instance();
    user->setConfig(m_server.urlsJson(), QString::fromLatin1(kStyle));
    user->setTimings(200, 2000);
}

void LoginWindowTest::init()
{
    reset_account_store();
    m_server.setLoginForm(FakeAccountServer::FormA);
    m_server.setReplyForm(FakeAccountServer::CheckEmail, FakeAccountServer::FormA);
    m_server.reset();
    m_channelReplies =
        std::make_unique<QSignalSpy>(UserManager::Instance(), &User::sPerformRemoteUrl);
    m_tokenLogins =
        std::make_unique<QSignalSpy>(UserManager::Instance(), &User::sTokenLoginSuccess);
}

// A check sent when a field lost the focus, or a login with a token a case left going, must not
// answer into the next case.
void LoginWindowTest::cleanup()
{
    QTRY_COMPARE(m_channelReplies->count(), m_server.count(FakeAccountServer::CheckEmail));
    QTRY_COMPARE_WITH_TIMEOUT(m_tokenLogins->count(), m_server.count(FakeAccountServer::UserInfo),
                              15000);
}

void LoginWindowTest::prefill_data()
{
    QTest::addColumn<bool>("remembered");
    QTest::addColumn<QString>("account");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QStringList>("setEmails");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("pwd");

    const QStringList none;
    QTest::newRow("remembered") << true << kAnn << QStringList {kAnn} << none << kAnn << kAnnPwd;
    QTest::newRow("not remembered: no password")
        << false << kAnn << QStringList {kAnn} << none << kAnn << "";
    QTest::newRow("no account, listed rows")
        << true << "" << QStringList {kAnn, kOneil} << none << ""
        << "";
    QTest::newRow("account, no rows") << true << kAnn << none << none << kAnn << kAnnPwd;
    QTest::newRow("setEmail another address")
        << true << kAnn << QStringList {kAnn} << QStringList {kOneil} << kOneil << "";
    QTest::newRow("setEmail back to the account")
        << true << kAnn << none << QStringList {kOneil, kAnn} << kAnn << kAnnPwd;
    QTest::newRow("account with a trailing blank")
        << true << kAnn << none << QStringList {kAnn + " "} << kAnn + " "
        << "";
}

void LoginWindowTest::prefill()
{
    QFETCH(bool, remembered);
    QFETCH(QString, account);
    QFETCH(QStringList, listed);
    QFETCH(QStringList, setEmails);
    QFETCH(QString, email);
    QFETCH(QString, pwd);
    remember(remembered, account, account.isEmpty() ? QString() : kAnnPwd);
    for (const QString &address : listed)
        Database::Instance()->insertLoginEmail(address, QString());

    LoginWindow window(nullptr);
    Form f(window);
    for (const QString &address : setEmails)
        window.setEmail(address);
    QCOMPARE(f.email->currentText(), email);
    QCOMPARE(f.pwd->text(), pwd);
    QCOMPARE(f.rememberCheck->isChecked(), remembered);
    QCOMPARE(f.email->count(), listed.size());
    // The list's arrow shows only while there are remembered addresses.
    QCOMPARE(f.arrowSheet().contains(QLatin1String("std_dropdown.png")), !listed.isEmpty());
    QCOMPARE(f.emailLabel->text(), QString());
    QVERIFY(!f.pwdMessageShown());
    // Opening writes nothing.
    QCOMPARE(Config::Instance()->getRememberUserLogin(), remembered);
}

// A press on a row's icon removes the address from the list and from user.db; the remembered
// pair goes with it when it was that address. The press picks no other row, and the arrow goes
// with the last row.
void LoginWindowTest::deleteRowsThroughTheIcon()
{
    Database::Instance()->insertLoginEmail(kAnn, QString());
    Database::Instance()->insertLoginEmail(kOneil, QString());
    remember(true, kOneil, kOneilPwd);
    LoginWindow window(nullptr);
    Form f(window);
    QCOMPARE(f.email->count(), 2);
    f.email->setCurrentIndex(f.email->findText(kAnn));

    run_modal(window, [&] {
        QAbstractItemView *view = f.email->view();
        f.email->showPopup();
        QTRY_VERIFY(view->isVisible());
        const auto pressIcon = [&](const QString &address) {
            const QRect row =
                view->visualRect(f.email->model()->index(f.email->findText(address), 0));
            const QPoint icon = LoginItemDelegate::hitRect(row).center();
            send_mouse(view->viewport(), QEvent::MouseMove, icon, Qt::NoButton, Qt::NoButton);
            QCOMPARE(view->viewport()->cursor().shape(), Qt::PointingHandCursor);
            send_mouse(view->viewport(), QEvent::MouseMove, row.center(), Qt::NoButton,
                       Qt::NoButton);
            QCOMPARE(view->viewport()->cursor().shape(), Qt::ArrowCursor);
            send_mouse(view->viewport(), QEvent::MouseMove, icon, Qt::NoButton, Qt::NoButton);
            QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, icon);
            QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, icon);
        };

        pressIcon(kOneil);
        QCOMPARE(Database::Instance()->allLoginEmailList(), QStringList {kAnn});
        QCOMPARE(f.email->count(), 1);
        QCOMPARE(Config::Instance()->getRememberUserAccount(), QString());
        QCOMPARE(Config::Instance()->getRememberUserPwd(), QString());
        QVERIFY(Config::Instance()->getRememberUserLogin());
        QCOMPARE(f.email->currentText(), kAnn);
        QVERIFY(view->isVisible());
        QVERIFY(f.arrowSheet().contains(QLatin1String("std_dropdown.png")));

        pressIcon(kAnn);
        QVERIFY(Database::Instance()->allLoginEmailList().isEmpty());
        QCOMPARE(f.email->count(), 0);
        QVERIFY(!f.arrowSheet().contains(QLatin1String("std_dropdown.png")));
        QTRY_VERIFY(!view->isVisible());
    });
}

void LoginWindowTest::requestBodies_data()
{
    QTest::addColumn<QString>("typedEmail");
    QTest::addColumn<QString>("typedPwd");
    QTest::addColumn<QString>("checkBody");
    QTest::addColumn<QString>("loginEmail");
    QTest::addColumn<QString>("loginPwd");
    QTest::addColumn<bool>("accepted");

    const QString annCheck =
        QStringLiteral(R"({"email": "ann@example.com", "site": 25, "action": "reset" })");
    QTest::newRow("blanks around") << "  ann@example.com "
                                   << " secret123  " << annCheck << kAnn << kAnnPwd << true;
    QTest::newRow("quotes: checked escaped, removed from the login")
        << R"("ann"@example.com)" << kAnnPwd
        << R"({"email": "\"ann\"@example.com", "site": 25, "action": "reset" })" << kAnn << kAnnPwd
        << true;
    QTest::newRow("quotes kept in the password")
        << kOneil << "  pa\"ss'word  "
        << R"({"email": "o'neil@example.com", "site": 25, "action": "reset" })" << kOneil
        << kOneilPwd << true;
    QTest::newRow("inner run of blanks made one")
        << kAnn << "secret    123" << annCheck << kAnn << "secret 123" << false;
}

// The e-mail check leaves when the field loses the focus; the login body is the indented object
// with its members in key order.
void LoginWindowTest::requestBodies()
{
    QFETCH(QString, typedEmail);
    QFETCH(QString, typedPwd);
    QFETCH(QString, checkBody);
    QFETCH(QString, loginEmail);
    QFETCH(QString, loginPwd);
    QFETCH(bool, accepted);
    LoginWindow window(nullptr);
    window.setTimings(kRetryDelayMs, kTransferTimeoutMs);
    Form f(window);
    run_modal(window, [&] {
        f.email->setFocus();
        window.setEmail(typedEmail);
        f.pwd->setFocus();
        QTRY_COMPARE(m_server.count(FakeAccountServer::CheckEmail), 1);
        QCOMPARE(QString::fromUtf8(m_server.received(FakeAccountServer::CheckEmail).first().body),
                 checkBody);

        f.pwd->setText(typedPwd);
        QTest::mouseClick(f.loginBtn, Qt::LeftButton);
        QTRY_COMPARE(m_server.count(FakeAccountServer::Login), 1);
        const TestHttpServer::Request login = m_server.received(FakeAccountServer::Login).first();
        QCOMPARE(login.method, QByteArray("POST"));
        QCOMPARE(login.header("Content-Type"), QByteArray("application/json"));
        const QString expected =
            QStringLiteral("{\n"
                           "    \"email\": %1,\n"
                           "    \"encryption_key\": \"%2\",\n"
                           "    \"password\": %3,\n"
                           "    \"platform\": 2,\n"
                           "    \"product\": 7,\n"
                           "    \"site\": 25\n"
                           "}\n")
                .arg(json_string(loginEmail), ormel_user_settings::encryptionKey(),
                     json_string(loginPwd));
        QCOMPARE(QString::fromUtf8(login.body), expected);
        // The server took exactly what was meant: the login goes through.
        if (accepted)
            QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 10000);
        else
            QTRY_COMPARE(f.pwdLabel->text(), QStringLiteral("Email or password is incorrect."));
    });
}

void LoginWindowTest::fieldChecks_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("pwd");
    QTest::addColumn<QString>("emailMessage");
    QTest::addColumn<QString>("pwdMessage"); // empty: the password message stays hidden
    QTest::addColumn<bool>("sent");

    const QString wrong = QStringLiteral("Email or password is incorrect.");
    const QString length = QStringLiteral("Password must be 6-18 characters.");
    QTest::newRow("blank e-mail: password not checked") << "   "
                                                        << ""
                                                        << "Please enter your email."
                                                        << "" << false;
    QTest::newRow("empty password") << kAnn << ""
                                    << ""
                                    << "Please enter your password." << false;
    QTest::newRow("six blanks are no password") << kAnn << "      "
                                                << ""
                                                << "Please enter your password." << false;
    QTest::newRow("5") << kAnn << "12345"
                       << "" << length << false;
    QTest::newRow("5 once trimmed") << kAnn << " 12345 "
                                    << "" << length << false;
    QTest::newRow("19") << kAnn << QString(19, 'x') << "" << length << false;
    QTest::newRow("6") << kAnn << "123456"
                       << "" << wrong << true;
    QTest::newRow("6 with an inner blank") << kAnn << "123 45"
                                           << "" << wrong << true;
    QTest::newRow("18") << kAnn << QString(18, 'x') << "" << wrong << true;
}

void LoginWindowTest::fieldChecks()
{
    QFETCH(QString, email);
    QFETCH(QString, pwd);
    QFETCH(QString, emailMessage);
    QFETCH(QString, pwdMessage);
    QFETCH(bool, sent);
    LoginWindow window(nullptr);
    window.setTimings(kRetryDelayMs, kTransferTimeoutMs);
    Form f(window);
    run_modal(window, [&] {
        window.setEmail(email);
        f.pwd->setText(pwd);
        window.onLoginBtnClicked();
        QCOMPARE(f.emailLabel->text(), emailMessage);
        if (sent) {
            QVERIFY(f.busy());
            QTRY_VERIFY(!f.busy());
        }
        QCOMPARE(f.pwdMessageShown(), !pwdMessage.isEmpty());
        QCOMPARE(f.pwdMessageShown() ? f.pwdLabel->text() : QString(), pwdMessage);
        QCOMPARE(m_server.count(FakeAccountServer::Login), sent ? 1 : 0);
    });
}

void LoginWindowTest::emailCheckReplies_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QList<TestHttpServer::Reply>>("replies");
    QTest::addColumn<QString>("message");

    const QList<TestHttpServer::Reply> none;
    QTest::newRow("known address") << kAnn << none << "";
    QTest::newRow("unknown address")
        << "nobody@example.com" << none << "This email is not registered.";
    QTest::newRow("form B refusal")
        << kAnn
        << QList<TestHttpServer::Reply> {FakeAccountServer::json(
               {{"code", QJsonObject {{"error", "10007"}, {"msg", "Address blocked."}}}})}
        << "Address blocked.";
    QTest::newRow("refusal under an error status")
        << kAnn
        << QList<TestHttpServer::Reply> {FakeAccountServer::json(
               {{"code", 10008}, {"msg", "Too many checks."}}, 429)}
        << "Too many checks.";
    QTest::newRow("error page") << kAnn
                                << QList<TestHttpServer::Reply> {TestHttpServer::Reply(
                                       404, "<html>no</html>")}
                                << "";
    QTest::newRow("transport failure") << kAnn << QList<TestHttpServer::Reply> {broken_off()} << "";
}

void LoginWindowTest::emailCheckReplies()
{
    QFETCH(QString, email);
    QFETCH(QList<TestHttpServer::Reply>, replies);
    QFETCH(QString, message);
    m_server.script(FakeAccountServer::CheckEmail, replies);
    LoginWindow window(nullptr);
    Form f(window);
    run_modal(window, [&] {
        window.setEmail(email);
        QVERIFY(window.checkEmail(true));
        // Another window's reply, carrying a refusal, changes nothing.
        window.onPerformRemoteUrl(
            987654, 200, QStringLiteral(R"({"code":{"error":"1","msg":"Not for this window."}})"));
        QCOMPARE(f.emailLabel->text(), QString());
        QTRY_COMPARE(m_channelReplies->count(), 1);
        QCOMPARE(f.emailLabel->text(), message);
        QCOMPARE(m_server.count(FakeAccountServer::CheckEmail), 1);
    });
}

void LoginWindowTest::refusalShowsTheServersMessage_data()
{
    QTest::addColumn<QList<TestHttpServer::Reply>>("replies");
    QTest::addColumn<QString>("message");

    const auto reply = [](const QJsonObject &body, int status = 200) {
        return QList<TestHttpServer::Reply> {FakeAccountServer::json(body, status)};
    };
    QTest::newRow("wrong password")
        << QList<TestHttpServer::Reply>() << "Email or password is incorrect.";
    QTest::newRow("form B") << reply(
        {{"code", QJsonObject {{"error", "10001"}, {"msg", "Wrong password."}}}})
                            << "Wrong password.";
    QTest::newRow("code 200 as text") << reply(
        {{"code", "200"}, {"msg", "Code as text."}, {"data", QJsonObject {{"token", "t1"}}}})
                                      << "Code as text.";
    QTest::newRow("code 200 as text, no msg")
        << reply({{"code", "200"}, {"data", QJsonObject {{"token", "t1"}}}}) << "";
    QTest::newRow("under an error status")
        << reply({{"code", 401}, {"msg", "Account locked."}}, 401) << "Account locked.";
    QTest::newRow("markup stays text")
        << reply({{"code", 10009}, {"msg", "<b>Locked</b> <a href='x'>here</a>"}})
        << "<b>Locked</b> <a href='x'>here</a>";
}

// A refusal is an answer: its message shows under the password after one request, nothing is
// repeated, nothing stored.
void LoginWindowTest::refusalShowsTheServersMessage()
{
    QFETCH(QList<TestHttpServer::Reply>, replies);
    QFETCH(QString, message);
    m_server.script(FakeAccountServer::Login, replies);
    LoginWindow window(nullptr);
    window.setTimings(kRetryDelayMs, kTransferTimeoutMs);
    Form f(window);
    run_modal(window, [&] {
        type_and_login(f, kAnn, "wrong-one");
        QTRY_VERIFY(!f.busy());
        QVERIFY(f.pwdMessageShown());
        QCOMPARE(f.pwdLabel->text(), message);
        QCOMPARE(f.pwdLabel->textFormat(), Qt::PlainText);
        QTest::qWait(kRetryDelayMs * 5);
        QCOMPARE(m_server.count(FakeAccountServer::Login), 1);
    });
    QCOMPARE(Config::Instance()->getRememberUserAccount(), QString());
    QCOMPARE(Config::Instance()->getAccountToken(), QString());
}

// Transport failures, error pages, unreadable bodies and a success without a token are repeated:
// seven requests, then the network message. The next press starts a full series again.
void LoginWindowTest::failuresRepeatUpToSevenRequests()
{
    // A late reply and a stalled one run into the transfer time-out: without and with a status.
    const QList<TestHttpServer::Reply> failures {
        FakeAccountServer::json({{"code", 200}, {"data", QJsonObject {{"token", "late"}}}}, 200,
                                1500),
        TestHttpServer::Reply(503, "<html>busy</html>"),
        TestHttpServer::Reply(200, "not json"),
        FakeAccountServer::json({{"code", 200}, {"data", QJsonObject()}}),
        FakeAccountServer::json({{"code", 200}, {"data", QJsonObject {{"token", "t"}}}}, 500),
        FakeAccountServer::stalled(),
        broken_off()};
    m_server.script(FakeAccountServer::Login, failures);
    LoginWindow window(nullptr);
    window.setTimings(kRetryDelayMs, 500);
    Form f(window);
    run_modal(window, [&] {
        type_and_login(f, kAnn, kAnnPwd);
        QVERIFY(f.busy());
        QTRY_VERIFY_WITH_TIMEOUT(!f.busy(), 10000);
        QCOMPARE(m_server.count(FakeAccountServer::Login), 7);
        QCOMPARE(f.pwdLabel->text(), QStringLiteral("Network error. Please try again."));
        QVERIFY(f.pwdMessageShown());

        m_server.script(FakeAccountServer::Login, busy_pages(7));
        QTest::mouseClick(f.loginBtn, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!f.busy(), 10000);
        QCOMPARE(m_server.count(FakeAccountServer::Login), 14);
        QCOMPARE(f.pwdLabel->text(), QStringLiteral("Network error. Please try again."));
    });
    QCOMPARE(Config::Instance()->getAccountToken(), QString());
}

// With the delays as shipped: a repeat leaves a second after the failure.
void LoginWindowTest::repeatsWaitASecond()
{
    m_server.script(FakeAccountServer::Login, busy_pages(1));
    LoginWindow window(nullptr);
    Form f(window);
    run_modal(window, [&] {
        type_and_login(f, kAnn, kAnnPwd);
        QTRY_COMPARE_WITH_TIMEOUT(m_server.count(FakeAccountServer::Login), 2, 5000);
        const QList<qint64> at = m_server.arrivalsMs(FakeAccountServer::Login);
        QVERIFY2(at.at(1) - at.at(0) >= LoginWindow::kRetryDelayMs - 50,
                 qPrintable(QString::number(at.at(1) - at.at(0))));
    });
}

// The User object reports failure for the token: the failure toast over the window, which stays
// open for another try. The repeats used by that login count against the next press: two repeats
// then leave four.
void LoginWindowTest::failureKeepsTheWindowAndItsRepeats()
{
    m_server.script(FakeAccountServer::Login, busy_pages(2));
    m_server.script(
        FakeAccountServer::UserInfo,
        {FakeAccountServer::json({{"code", 401}, {"msg", "Token expired, please log in again."}})});
    ToastRecorder toasts;
    LoginWindow window(nullptr);
    window.setTimings(kRetryDelayMs, kTransferTimeoutMs);
    Form f(window);
    run_modal(window, [&] {
        type_and_login(f, kAnn, kAnnPwd);
        QTRY_COMPARE_WITH_TIMEOUT(toasts.shown, QStringList {"failure: Failed to login."}, 10000);
        QVERIFY(toasts.parentWasVisible);
        // Closed at once, freed from the event loop: a loaded machine may take its time.
        QTRY_VERIFY_WITH_TIMEOUT(!window.findChild<AutoCloseFailedBox *>(), 20000);
        QVERIFY(window.isVisible());
        QVERIFY(!f.busy());
        QCOMPARE(f.pwd->text(), kAnnPwd);
        QCOMPARE(m_server.count(FakeAccountServer::Login), 3);

        m_server.script(FakeAccountServer::Login, busy_pages(7));
        QTest::mouseClick(f.loginBtn, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!f.busy(), 10000);
        QCOMPARE(m_server.count(FakeAccountServer::Login), 3 + 1 + (LoginWindow::kMaxRetries - 2));
        QCOMPARE(f.pwdLabel->text(), QStringLiteral("Network error. Please try again."));
    });
}

void LoginWindowTest::successToastThenClose_data()
{
    QTest::addColumn<bool>("ticked");
    QTest::newRow("remember ticked") << true;
    QTest::newRow("remember not ticked") << false;
}

// A login the User object confirms: the toast over the open window, then the window closes. The
// password is kept only when asked for, and then also across a restart where a secret service
// keeps it; the list row never holds it.
void LoginWindowTest::successToastThenClose()
{
    QFETCH(bool, ticked);
    // An earlier run remembered another password for the address.
    remember(!ticked, kAnn, QStringLiteral("old-pass"));
    Database::Instance()->insertLoginEmail(kOneil, QString());
    ToastRecorder toasts;
    QSignalSpy reported(UserManager::Instance(), &User::sTokenLoginSuccess);
    LoginWindow window(nullptr);
    window.setTimings(kRetryDelayMs, kTransferTimeoutMs);
    Form f(window);
    QCOMPARE(f.rememberCheck->isChecked(), !ticked);
    const int result = run_modal(window, [&] {
        QTest::mouseClick(f.rememberCheck, Qt::LeftButton);
        type_and_login(f, kAnn, kAnnPwd);
        QVERIFY(f.busy());
        QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 10000);
    });
    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(toasts.shown, QStringList {"success: Logged in successfully"});
    QVERIFY(toasts.parentWasVisible);
    QVERIFY(!window.forgetPwdChosen && !window.signupChosen);
    QVERIFY(!reported.isEmpty() && reported.last().at(0).toBool());

    Config *c = Config::Instance();
    QCOMPARE(c->getRememberUserAccount(), kAnn);
    QCOMPARE(c->getRememberUserLogin(), ticked);
    QCOMPARE(c->getRememberUserPwd(), ticked ? kAnnPwd : QString());
    QCOMPARE(UserManager::Instance()->getUserToken(), m_server.lastIssuedToken());
    QVERIFY(UserManager::Instance()->isLogin());
    QVERIFY(Database::Instance()->allLoginEmailList().contains(kAnn));
    QCOMPARE(stored_row_pwd(kAnn), QStringLiteral(""));

    // The next window of this run, and the first one of the next run.
    LoginWindow again(nullptr);
    QCOMPARE(Form(again).pwd->text(), ticked ? kAnnPwd : QString());
    wait_for_secret_writes();
    const QStringList restarted = fresh_window_after_restart();
    QCOMPARE(restarted,
             (QStringList {kAnn, ticked && secretService() ? kAnnPwd : QString(),
                           ticked ? QStringLiteral("checked") : QStringLiteral("unchecked")}));

    // Reported while the window is hidden: no toast, the window just closes.
    toasts.shown.clear();
    LoginWindow hidden(nullptr);
    hidden.onTokenLoginSuccess(true);
    QVERIFY(toasts.shown.isEmpty());
}

// While a login runs, Return in either field starts nothing; once it has ended, Return in the
// e-mail field logs in again.
void LoginWindowTest::enterDuringLoginStartsNoSecond()
{
    m_server.script(
        FakeAccountServer::Login,
        {FakeAccountServer::json({{"code", 10001}, {"msg", "Slow refusal."}}, 200, 600)});
    LoginWindow window(nullptr);
    window.setTimings(kRetryDelayMs, kTransferTimeoutMs);
    Form f(window);
    run_modal(window, [&] {
        window.setEmail(kAnn);
        f.pwd->setText("wrong-one");
        f.pwd->setFocus();
        key_click(&window, Qt::Key_Return);
        QVERIFY(f.busy());
        key_click(&window, Qt::Key_Enter);
        f.email->setFocus();
        key_click(&window, Qt::Key_Return);
        QTRY_VERIFY(!f.busy());
        QCOMPARE(f.pwdLabel->text(), QStringLiteral("Slow refusal."));
        QCOMPARE(m_server.count(FakeAccountServer::Login), 1);

        f.pwd->setText("wrong-two");
        f.email->setFocus();
        key_click(&window, Qt::Key_Return);
        QTRY_COMPARE(m_server.count(FakeAccountServer::Login), 2);
        QTRY_VERIFY(!f.busy());
    });
}

void LoginWindowTest::languageChange()
{
    LoginWindow window(nullptr);
    Form f(window);
    run_modal(window, [&] {
        QCOMPARE(f.title->text(), QStringLiteral("Log in"));
        UserManager::Instance()->changeLanguage(QStringLiteral("en"));
        QTRY_COMPARE(f.title->text(), QStringLiteral("Login"));
        // Its text changes, hidden or shown.
        QVERIFY(!f.pwdMessageShown());
        QCOMPARE(f.pwdLabel->text(), QStringLiteral("Password must be 6-18 characters."));
        window.setEmail(kAnn);
        window.onLoginBtnClicked();
        QCOMPARE(f.pwdLabel->text(), QStringLiteral("Please enter your password."));
        UserManager::Instance()->changeLanguage(QStringLiteral("de"));
        QTRY_COMPARE(f.title->text(), QStringLiteral("Anmelden"));
        QVERIFY(f.pwdMessageShown());
        // In the new language, as the window's other texts.
        QCOMPARE(f.pwdLabel->text(), QStringLiteral("Das Passwort muss 6-18 Zeichen lang sein."));
        QCOMPARE(child<QLabel>(&window, "rememberBtn")->text(), QStringLiteral("Passwort merken"));
        QCOMPARE(f.email->lineEdit()->placeholderText(), QStringLiteral("E-Mail"));
        UserManager::Instance()->changeLanguage(QString());
    });
}

void LoginWindowTest::failureTextTranslated_data()
{
    QTest::addColumn<QString>("code");
    for (const char *code :
         {"de", "en", "es", "fr", "it", "ja", "ko", "nl", "pl", "pt", "sv", "zh-cn", "zh-tw"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

void LoginWindowTest::failureTextTranslated()
{
    QFETCH(QString, code);
    register_library_resources();
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/ts/ts/%1.qm").arg(code)));
    const QString text = translator.translate("LoginWindow", "Failed to login.");
    QVERIFY(!text.isEmpty());
    QCOMPARE(text == QLatin1String("Failed to login."), code == QLatin1String("en"));
}

void LoginWindowTest::noSecretsInTheLog()
{
    m_server.script(FakeAccountServer::Login,
                    busy_pages(1)
                        + QList<TestHttpServer::Reply> {FakeAccountServer::json(
                            {{"code", 10001}, {"msg", "Wrong password."}})});
    LogCapture log;
    LoginWindow window(nullptr);
    window.setTimings(kRetryDelayMs, kTransferTimeoutMs);
    Form f(window);
    const QString loginUrl = Parse::Instance()->login_url;
    run_modal(window, [&] {
        f.email->setFocus();
        type_and_login(f, kAnn, kAnnPwd);
        QTRY_COMPARE(f.pwdLabel->text(), QStringLiteral("Wrong password."));
        QTest::mouseClick(f.loginBtn, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 10000);
    });
    QVERIFY(!m_server.lastIssuedToken().isEmpty());

    const QStringList lines = log.lines();
    const QStringList secrets {kAnnPwd, ormel_user_settings::encryptionKey(),
                               m_server.lastIssuedToken(), QStringLiteral("application/json")};
    for (const QString &line : lines)
        for (const QString &secret : secrets)
            QVERIFY2(!line.contains(secret), qPrintable(line));
    const QStringList urlLines = lines.filter(QStringLiteral("[URL] login_url: [ARG]"));
    QCOMPARE(urlLines.size(), 3);
    for (const QString &line : urlLines)
        QVERIFY2(line.contains(loginUrl) && !line.contains(QLatin1Char('{')), qPrintable(line));
    QCOMPARE(lines.filter(QStringLiteral("code=10001 msg=Wrong password.")).size(), 1);
    QVERIFY(lines.filter(QStringLiteral("code=10001 msg=Wrong password."))
                .first()
                .startsWith("[Login]"));
    QVERIFY(!lines.filter(QStringLiteral("[Check Email]")).isEmpty());
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet("ORMEL_LOGIN_WINDOW_RESTART"))
        return print_fresh_window(argc, argv);
    QApplication app(argc, argv);
    LoginWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ormel_user_login_window.moc"
