// The login state and silent login against a fake account server on 127.0.0.1.

#include "account_reply.h"
#include "account_store_reset.h"
#include "build_settings.h"
#include "config.h"
#include "database.h"
#include "fake_account_server.h"
#include "log_capture.h"
#include "parse.h"
#include "user.h"
#include "utils.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The library's internal classes, reached by white-box tests.
using namespace ormel_internal;

using BodyMembers = QList<QPair<QString, QJsonValue>>;
Q_DECLARE_METATYPE(BodyMembers)

namespace {

// Shorter than the defaults, so that each case takes a fraction of a second; one start-up case
// keeps the default report delay.
constexpr int kReportDelayMs = 200;
constexpr int kUserInfoTimeoutMs = 1000;

QElapsedTimer g_clock;

struct Reports
{
    QList<QPair<int, bool>> updates;
    QList<qint64> atMs; // when each update came, on g_clock
    int trueReports() const
    {
        int n = 0;
        for (const auto &u : updates)
            n += u.second ? 1 : 0;
        return n;
    }
};

QString cached_info(const QString &token)
{
    return QStringLiteral("{\"email\":\"ann@example.com\",\"username\":\"Ann\",\"lastname\":"
                          "\"Cached\",\"token\":\"%1\"}")
        .arg(token);
}

// A port on 127.0.0.1 that nobody listens on.
quint16 closed_port()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

// A failed request as the network layer sees it: an error status and a page that is no reply.
QList<TestHttpServer::Reply> busy_pages(int n)
{
    QList<TestHttpServer::Reply> replies;
    for (int i = 0; i < n; ++i)
        replies << TestHttpServer::Reply(503, "<html>busy</html>");
    return replies;
}

QJsonObject body_of(const TestHttpServer::Request &request)
{
    return QJsonDocument::fromJson(request.body).object();
}

// A one-reply HTTPS server on 127.0.0.1 with a certificate made for the test.
class TlsServer : public QTcpServer
{
public:
    QSslCertificate certificate;
    QSslKey key;
    int requests = 0;

protected:
    void incomingConnection(qintptr handle) override
    {
        auto *socket = new QSslSocket(this);
        socket->setSocketDescriptor(handle);
        socket->setLocalCertificate(certificate);
        socket->setPrivateKey(key);
        connect(socket, &QSslSocket::readyRead, socket, [this, socket] {
            if (!socket->readAll().contains("\r\n\r\n"))
                return;
            ++requests;
            const QByteArray body = R"({"code":200,"msg":"ok","data":{}})";
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: "
                          "close\r\nContent-Length: "
                          + QByteArray::number(body.size()) + "\r\n\r\n" + body);
            socket->disconnectFromHost();
        });
        connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
        socket->startServerEncryption();
    }
};

} // namespace

class UserLoginTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void startupPaths_data();
    void startupPaths();
    void logoutStopsStartupLogin();
    void userInfoRetriesAreSpaced();
    void timeoutCountsOnce();
    void adoptedTokenIsNoStartupCheck_data();
    void adoptedTokenIsNoStartupCheck();
    void channelLogin_data();
    void channelLogin();
    void loginRetriesAreSpacedAndBounded();
    void refusalWithErrorStatus_data();
    void refusalWithErrorStatus();
    void lateReplyKeepsTheToken();
    void staleRetrySendsNothing();
    void noSecretsInTheLog();
    void channelIdsAndStatuses();
    void replyForms_data();
    void replyForms();
    void oneLineBodies_data();
    void oneLineBodies();
    void accountRequests_data();
    void accountRequests();
    void stalledRequestIsATransportFailure_data();
    void stalledRequestIsATransportFailure();
    void newLoginReplacesRunningOne();
    void refusedAddresses_data();
    void refusedAddresses();
    void httpsChecksCertificates();
    void logoutAndUserInfoEdges();

private:
    void configure() { Parse::Instance()->parseApiUrls(m_server.urlsJson()); }
    std::unique_ptr<User> newUser(Reports *reports, int reportDelayMs = kReportDelayMs);

    FakeAccountServer m_server;
};

void UserLoginTest::initTestCase()
{
    g_clock.start();
    qRegisterMetaType<QNetworkReply *>();
    QVERIFY(m_server.start());
    m_server.setExpectedEncryptionKey(ormel_user_settings::encryptionKey());
    m_server.addAccount(QStringLiteral("ann@example.com"), QStringLiteral("secret123"),
                        QStringLiteral("Ann"), QStringLiteral("Lee"));
    m_server.addAccount(QStringLiteral("o'neil@example.com"), QStringLiteral("pa\"ss'word"),
                        QStringLiteral("Pat"));
}

void UserLoginTest::init()
{
    reset_account_store();
    configure();
    m_server.setLoginForm(FakeAccountServer::FormA);
    m_server.reset();
}

std::unique_ptr<User> UserLoginTest::newUser(Reports *reports, int reportDelayMs)
{
    auto user = std::make_unique<User>();
    user->setTimings(reportDelayMs, kUserInfoTimeoutMs);
    QObject::connect(user.get(), &User::sUserInfoUpdate, user.get(),
                     [reports](int type, bool flag) {
                         reports->updates << qMakePair(type, flag);
                         reports->atMs << g_clock.elapsed();
                     });
    return user;
}

void UserLoginTest::startupPaths_data()
{
    QTest::addColumn<QString>("storedPwd");
    QTest::addColumn<QString>("storedToken");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QString>("network"); // "up", "down", or a scripted failure
    QTest::addColumn<int>("loginCalls");
    QTest::addColumn<int>("infoCalls");
    QTest::addColumn<int>("trueReports");
    QTest::addColumn<int>("startupType");
    QTest::addColumn<bool>("loggedIn");
    QTest::addColumn<QString>("tokenAfter"); // "new" for the token the server issued
    QTest::addColumn<int>("reportDelayMs");

    QTest::newRow("nothing stored")
        << ""
        << ""
        << ""
        << "up" << 0 << 0 << 1 << 0 << false << "" << User::kStartupReportDelayMs;
    QTest::newRow("remembered, reachable")
        << "secret123"
        << "old-token"
        << ""
        << "up" << 1 << 1 << 1 << 1 << true << "new" << kReportDelayMs;
    QTest::newRow("remembered, no network")
        << "secret123"
        << "old-token"
        << ""
        << "down" << 0 << 0 << 1 << 1 << true << "old-token" << kReportDelayMs;
    QTest::newRow("token without password")
        << ""
        << "old-token"
        << ""
        << "up" << 0 << 0 << 1 << 1 << true << "old-token" << kReportDelayMs;
    QTest::newRow("rejected credentials")
        << "wrong-pass"
        << "old-token"
        << ""
        << "up" << 1 << 0 << 1 << 1 << true << "old-token" << kReportDelayMs;
    QTest::newRow("success code without token")
        << "secret123"
        << "old-token"
        << ""
        << "no token" << 1 << 0 << 1 << 1 << true << "old-token" << kReportDelayMs;
    QTest::newRow("repeated failures")
        << "secret123"
        << "old-token"
        << ""
        << "info drops" << 1 << 7 << 2 << 1 << true << "new" << kReportDelayMs;
    QTest::newRow("pending notice")
        << "secret123"
        << "old-token"
        << "reset"
        << "up" << 0 << 0 << 1 << 1 << true << "old-token" << kReportDelayMs;
}

void UserLoginTest::startupPaths()
{
    QFETCH(QString, storedPwd);
    QFETCH(QString, storedToken);
    QFETCH(QString, notice);
    QFETCH(QString, network);
    QFETCH(int, loginCalls);
    QFETCH(int, infoCalls);
    QFETCH(int, trueReports);
    QFETCH(int, startupType);
    QFETCH(bool, loggedIn);
    QFETCH(QString, tokenAfter);
    QFETCH(int, reportDelayMs);

    Config *c = Config::Instance();
    if (!storedToken.isEmpty()) {
        c->setRememberUserLogin(true);
        c->setRememberUserAccount(QStringLiteral("ann@example.com"));
        c->setRememberUserPwd(storedPwd);
        c->setAccountToken(storedToken);
        c->setAccountEmail(QStringLiteral("ann@example.com"));
        c->setUserInfo(cached_info(storedToken));
    }
    if (!notice.isEmpty()) {
        c->setRegisterEmail(QStringLiteral("ann@example.com"));
        c->setRegisterPwdNotice(notice);
    }
    if (network == "down")
        Parse::Instance()->login_url =
            QStringLiteral("http://127.0.0.1:%1/login").arg(closed_port());
    if (network == "no token")
        m_server.script(FakeAccountServer::Login,
                        {FakeAccountServer::json({{"code", 200}, {"data", QJsonObject()}})});
    if (network == "info drops")
        m_server.script(FakeAccountServer::UserInfo, busy_pages(7));

    Reports reports;
    auto user = newUser(&reports, reportDelayMs);
    QSignalSpy changePwd(user.get(), &User::sUserChangePwd);
    QSignalSpy loginResult(user.get(), &User::sTokenLoginSuccess);
    user->loginImm();
    user->tryLogin();
    const qint64 returnedAt = g_clock.elapsed();

    QTRY_COMPARE_WITH_TIMEOUT(reports.trueReports(), trueReports, 15000);
    QTRY_COMPARE_WITH_TIMEOUT(m_server.count(FakeAccountServer::UserInfo), infoCalls, 5000);
    if (infoCalls == 1)
        QTRY_VERIFY_WITH_TIMEOUT(c->getUserInfo().contains(QStringLiteral("\"Lee\"")), 5000);
    QCOMPARE(m_server.count(FakeAccountServer::Login), loginCalls);

    int firstTrue = -1;
    qint64 firstTrueAt = 0;
    for (int i = 0; i < reports.updates.size(); ++i) {
        if (reports.updates.at(i).second) {
            firstTrue = reports.updates.at(i).first;
            firstTrueAt = reports.atMs.at(i);
            break;
        }
    }
    QCOMPARE(firstTrue, startupType);
    // The report follows the return of tryLogin by the delay (timers may fire up to 5 % early).
    QVERIFY2(firstTrueAt - returnedAt >= reportDelayMs * 9 / 10,
             qPrintable(QString::number(firstTrueAt - returnedAt)));
    QCOMPARE(user->isLogin(), loggedIn);
    const QString expectedToken = tokenAfter == "new" ? m_server.lastIssuedToken() : tokenAfter;
    QCOMPARE(c->getAccountToken(), expectedToken);
    QTRY_COMPARE_WITH_TIMEOUT(changePwd.count(), notice == "reset" ? 1 : 0, 5000);
    if (loginCalls == 1) {
        const QJsonObject body = body_of(m_server.received(FakeAccountServer::Login).first());
        QCOMPARE(body.value("email").toString(), QStringLiteral("ann@example.com"));
        QCOMPARE(body.value("password").toString(), storedPwd);
        QCOMPARE(body.value("site").toInt(), FakeAccountServer::kSite);
        QCOMPARE(body.value("product").toInt(), FakeAccountServer::kProduct);
        QCOMPARE(body.value("platform").toInt(), FakeAccountServer::kPlatform);
        QCOMPARE(body.value("encryption_key").toString(), ormel_user_settings::encryptionKey());
        QCOMPARE(m_server.received(FakeAccountServer::Login).first().header("Content-Type"),
                 QByteArray("application/json"));
    }
    if (infoCalls >= 1) {
        const TestHttpServer::Request info = m_server.received(FakeAccountServer::UserInfo).first();
        QCOMPARE(info.method, QByteArray("GET"));
        QCOMPARE(QString::fromUtf8(info.header("token")), m_server.lastIssuedToken());
        QVERIFY(info.header("User-Agent").startsWith("Mozilla/5.0"));
    }
    if (network == "info drops")
        QVERIFY(!loginResult.isEmpty() && loginResult.last().at(0).toBool());
}

void UserLoginTest::logoutStopsStartupLogin()
{
    Reports reports;
    auto user = newUser(&reports);
    user->logout();
    QCOMPARE(reports.updates, (QList<QPair<int, bool>> {{0, true}}));
    QSignalSpy token(user.get(), &User::sUseUserToken);
    user->tryLogin();
    // A second user started now reports after the start-up delay; by then the first would have.
    Reports otherReports;
    auto other = newUser(&otherReports);
    other->tryLogin();
    QTRY_COMPARE_WITH_TIMEOUT(otherReports.updates.size(), 1, 5000);
    QCOMPARE(reports.updates.size(), 1);
    QCOMPARE(token.count(), 0);
}

void UserLoginTest::userInfoRetriesAreSpaced()
{
    Reports reports;
    auto user = newUser(&reports);
    QSignalSpy result(user.get(), &User::sTokenLoginSuccess);
    // Error pages, and a 200 whose body is no JSON object: each a failed request.
    QList<TestHttpServer::Reply> failures = busy_pages(7);
    failures[3] = TestHttpServer::Reply(200, "not json");
    m_server.script(FakeAccountServer::UserInfo, failures);
    user->setUserToken(QStringLiteral("some-token"));
    QVERIFY(result.wait(10000));
    QCOMPARE(result.last().at(0).toBool(), false);
    QCOMPARE(m_server.count(FakeAccountServer::UserInfo), 1 + User::kMaxRetries);
    const QList<qint64> at = m_server.arrivalsMs(FakeAccountServer::UserInfo);
    for (int i = 1; i < at.size(); ++i)
        QVERIFY2(at.at(i) - at.at(i - 1) >= User::kUserInfoRetryDelayMs - 20,
                 qPrintable(QString::number(at.at(i) - at.at(i - 1))));
    // A non-start-up series ends without applying cached information.
    QVERIFY(reports.updates.isEmpty());
    QCOMPARE(user->getUserToken(), QString());
}

// A stalled request is aborted after its time-out, and that counts as one retry, not two: with
// one stall and six failures, the series ends at the seventh request.
void UserLoginTest::timeoutCountsOnce()
{
    Reports reports;
    auto user = newUser(&reports);
    QSignalSpy result(user.get(), &User::sTokenLoginSuccess);
    const QList<TestHttpServer::Reply> replies =
        QList<TestHttpServer::Reply> {FakeAccountServer::stalled()} + busy_pages(6);
    m_server.script(FakeAccountServer::UserInfo, replies);
    user->setUserToken(QStringLiteral("slow-token"));
    QVERIFY(result.wait(kUserInfoTimeoutMs + 10000));
    QCOMPARE(result.last().at(0).toBool(), false);
    QCOMPARE(m_server.count(FakeAccountServer::UserInfo), 7);
    const QList<qint64> at = m_server.arrivalsMs(FakeAccountServer::UserInfo);
    QVERIFY(at.at(1) - at.at(0) >= kUserInfoTimeoutMs);
}

void UserLoginTest::adoptedTokenIsNoStartupCheck_data()
{
    QTest::addColumn<bool>("cachedInfo");
    QTest::newRow("no cached information") << false;
    QTest::newRow("cached information") << true;
}

// A start-up check that the server refused leaves its series unfinished. A token handed over
// afterwards (a window's login) starts a series of its own: when all of its requests fail, it ends
// in one failure report, never in the start-up fall-back to cached information.
void UserLoginTest::adoptedTokenIsNoStartupCheck()
{
    QFETCH(bool, cachedInfo);
    Config *c = Config::Instance();
    c->setRememberUserLogin(true);
    c->setRememberUserAccount(QStringLiteral("ann@example.com"));
    c->setRememberUserPwd(QStringLiteral("secret123"));
    c->setAccountToken(QStringLiteral("old-token"));
    if (cachedInfo)
        c->setUserInfo(cached_info(QStringLiteral("old-token")));
    m_server.script(
        FakeAccountServer::UserInfo,
        {FakeAccountServer::json({{"code", 401}, {"msg", "Token expired, please log in again."}})});

    Reports reports;
    auto user = newUser(&reports);
    QSignalSpy result(user.get(), &User::sTokenLoginSuccess);
    user->tryLogin();
    QTRY_COMPARE_WITH_TIMEOUT(result.count(), 1, 5000);
    QCOMPARE(result.last().at(0).toBool(), false);
    QTRY_COMPARE_WITH_TIMEOUT(reports.trueReports(), 1, 5000);

    result.clear();
    reports.updates.clear();
    m_server.script(FakeAccountServer::UserInfo, busy_pages(7));
    user->setUserToken(QStringLiteral("window-token"));
    QTRY_COMPARE_WITH_TIMEOUT(result.count(), 1, 10000);
    QCOMPARE(result.first().at(0).toBool(), false);
    QCOMPARE(m_server.count(FakeAccountServer::UserInfo), 1 + 1 + User::kMaxRetries);
    QVERIFY(!result.wait(User::kUserInfoRetryDelayMs * 2));
    QVERIFY(reports.updates.isEmpty());
    QCOMPARE(user->getUserToken(), QString());
}

void UserLoginTest::channelLogin_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("remember");
    QTest::addColumn<bool>("success");
    QTest::newRow("form A") << int(FakeAccountServer::FormA) << "ann@example.com"
                            << "secret123" << true << true;
    QTest::newRow("form B") << int(FakeAccountServer::FormB) << "ann@example.com"
                            << "secret123" << false << true;
    QTest::newRow("quotes in address and password")
        << int(FakeAccountServer::FormB) << "o'neil@example.com"
        << "pa\"ss'word" << true << true;
    QTest::newRow("rejected, form A") << int(FakeAccountServer::FormA) << "ann@example.com"
                                      << "nope" << true << false;
    QTest::newRow("rejected, form B") << int(FakeAccountServer::FormB) << "ann@example.com"
                                      << "nope" << true << false;
}

void UserLoginTest::channelLogin()
{
    QFETCH(int, form);
    QFETCH(QString, email);
    QFETCH(QString, password);
    QFETCH(bool, remember);
    QFETCH(bool, success);
    m_server.setLoginForm(FakeAccountServer::Form(form));
    Config *c = Config::Instance();
    c->setRememberUserLogin(remember);

    Reports reports;
    auto user = newUser(&reports);
    QSignalSpy result(user.get(), &User::sTokenLoginSuccess);
    QSignalSpy relogin(user.get(), &User::sLogin);
    user->login(email, password);
    QVERIFY(result.wait(5000));
    QCOMPARE(result.last().at(0).toBool(), success);
    if (!success)
        QVERIFY(!relogin.wait(User::kLoginRetryDelayMs * 3));
    QCOMPARE(m_server.count(FakeAccountServer::Login), 1);
    const QJsonObject body = body_of(m_server.received(FakeAccountServer::Login).first());
    QCOMPARE(body.value("email").toString(), email);
    QCOMPARE(body.value("password").toString(), password);
    if (success) {
        QCOMPARE(user->getUserToken(), m_server.lastIssuedToken());
        QCOMPARE(c->getAccountToken(), m_server.lastIssuedToken());
        QCOMPARE(c->getRememberUserAccount(), email);
        QCOMPARE(c->getRememberUserPwd(), remember ? password : QString());
        QCOMPARE(c->getAccountEmail(), email);
        QVERIFY(user->isLogin());
        QVERIFY(Database::Instance()->allLoginEmailList().contains(email));
        QCOMPARE(reports.updates.last(), qMakePair(1, false));
    } else {
        // A refusal is final: no retries.
        QCOMPARE(c->getAccountToken(), QString());
        QVERIFY(!user->isLogin());
    }
}

void UserLoginTest::loginRetriesAreSpacedAndBounded()
{
    Reports reports;
    auto user = newUser(&reports);
    QSignalSpy result(user.get(), &User::sTokenLoginSuccess);
    QSignalSpy relogin(user.get(), &User::sLogin);
    QList<TestHttpServer::Reply> failures {
        FakeAccountServer::json({{"code", 200}, {"data", QJsonObject()}}),
        TestHttpServer::Reply(200, "{broken")};
    failures += busy_pages(5);
    m_server.script(FakeAccountServer::Login, failures);
    user->login(QStringLiteral("ann@example.com"), QStringLiteral("secret123"));
    QTRY_COMPARE_WITH_TIMEOUT(m_server.count(FakeAccountServer::Login), 1 + User::kMaxRetries,
                              10000);
    QCOMPARE(relogin.count(), User::kMaxRetries);
    const QList<qint64> at = m_server.arrivalsMs(FakeAccountServer::Login);
    for (int i = 1; i < at.size(); ++i)
        QVERIFY2(at.at(i) - at.at(i - 1) >= User::kLoginRetryDelayMs - 20,
                 qPrintable(QString::number(at.at(i) - at.at(i - 1))));
    // The exhausted series ends quietly; a new attempt starts a fresh count and succeeds.
    QVERIFY(result.isEmpty());
    user->login(QStringLiteral("ann@example.com"), QStringLiteral("secret123"));
    QVERIFY(result.wait(5000));
    QVERIFY(result.last().at(0).toBool());
    QCOMPARE(m_server.count(FakeAccountServer::Login), 2 + User::kMaxRetries);
}

void UserLoginTest::refusalWithErrorStatus_data()
{
    QTest::addColumn<int>("endpoint");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("requests");
    QTest::newRow("info: 401 with message")
        << int(FakeAccountServer::UserInfo) << 401
        << QByteArray(R"({"code":401,"msg":"Token expired","data":{}})") << 1;
    QTest::newRow("info: 503 page") << int(FakeAccountServer::UserInfo) << 503
                                    << QByteArray("<html>busy</html>") << 1 + User::kMaxRetries;
    QTest::newRow("login: 403 with message")
        << int(FakeAccountServer::Login) << 403
        << QByteArray(R"({"code":{"error":"10003","msg":"Account locked"}})") << 1;
}

void UserLoginTest::refusalWithErrorStatus()
{
    QFETCH(int, endpoint);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(int, requests);
    QList<TestHttpServer::Reply> replies;
    for (int i = 0; i < 1 + User::kMaxRetries; ++i)
        replies << TestHttpServer::Reply(status, body).header("Content-Type", "application/json");
    m_server.script(FakeAccountServer::Endpoint(endpoint), replies);

    Reports reports;
    auto user = newUser(&reports);
    QSignalSpy result(user.get(), &User::sTokenLoginSuccess);
    const bool info = endpoint == FakeAccountServer::UserInfo;
    if (info)
        user->setUserToken(QStringLiteral("t1"));
    else
        user->login(QStringLiteral("ann@example.com"), QStringLiteral("secret123"));
    // The signal a retry would send.
    QSignalSpy again(user.get(),
                     info ? SIGNAL(sUseUserToken(QString)) : SIGNAL(sLogin(QString, QString)));
    QVERIFY(result.wait(10000));
    QCOMPARE(result.last().at(0).toBool(), false);
    if (requests == 1) // a refusal: nothing follows within the retry delay
        QVERIFY(!again.wait((info ? User::kUserInfoRetryDelayMs : User::kLoginRetryDelayMs) * 2));
    QCOMPARE(m_server.count(FakeAccountServer::Endpoint(endpoint)), requests);
}

void UserLoginTest::lateReplyKeepsTheToken()
{
    Reports reports;
    auto user = newUser(&reports);
    m_server.acceptToken(QStringLiteral("first"), QStringLiteral("ann@example.com"));
    m_server.acceptToken(QStringLiteral("second"), QStringLiteral("ann@example.com"));
    QJsonObject slow {{"code", 200},
                      {"data", QJsonObject {{"email", "ann@example.com"}, {"username", "Slow"}}}};
    m_server.script(FakeAccountServer::UserInfo, {FakeAccountServer::json(slow, 200, 600)});
    QSignalSpy info(user.get(), &User::sUserInfo);
    user->setUserToken(QStringLiteral("first"));
    QTRY_COMPARE_WITH_TIMEOUT(m_server.count(FakeAccountServer::UserInfo), 1, 5000);
    user->setUserToken(QStringLiteral("second"));
    QVERIFY(info.wait(5000));
    QCOMPARE(user->getUserToken(), QStringLiteral("second"));
    QCOMPARE(Config::Instance()->getAccountToken(), QStringLiteral("second"));
    QCOMPARE(user->getUserMemberName(), QStringLiteral("Ann Lee"));

    // A reply that no request waits for changes nothing.
    user->processResponse(
        QStringLiteral(R"({"code":200,"data":{"email":"x@example.com","username":"Late"}})"));
    user->processResponse(QStringLiteral(R"({"code":500,"msg":"late failure"})"));
    QCOMPARE(user->getUserToken(), QStringLiteral("second"));
    QCOMPARE(Config::Instance()->getAccountToken(), QStringLiteral("second"));
    QCOMPARE(user->getUserMemberName(), QStringLiteral("Ann Lee"));
}

// A retry falling due after a newer request has been accepted sends nothing (it would go out
// without a token).
void UserLoginTest::staleRetrySendsNothing()
{
    Reports reports;
    auto user = newUser(&reports);
    m_server.acceptToken(QStringLiteral("fresh"), QStringLiteral("ann@example.com"));
    m_server.script(FakeAccountServer::UserInfo, busy_pages(1));
    auto *manager = user->findChild<QNetworkAccessManager *>();
    QVERIFY(manager);
    QSignalSpy finished(manager, &QNetworkAccessManager::finished);
    QSignalSpy info(user.get(), &User::sUserInfo);
    user->setUserToken(QStringLiteral("stale"));
    QVERIFY(finished.wait(5000)); // failed: a retry is due after its delay
    user->setUserToken(QStringLiteral("fresh"));
    QVERIFY(info.wait(5000));
    QVERIFY(!finished.wait(User::kUserInfoRetryDelayMs * 2));
    QCOMPARE(m_server.count(FakeAccountServer::UserInfo), 2);
    QCOMPARE(user->getUserToken(), QStringLiteral("fresh"));
    QVERIFY(user->isLogin());
}

void UserLoginTest::noSecretsInTheLog()
{
    Config *c = Config::Instance();
    c->setRememberUserLogin(true);
    c->setRememberUserAccount(QStringLiteral("ann@example.com"));
    c->setRememberUserPwd(QStringLiteral("secret123"));
    c->setAccountToken(QStringLiteral("old-token-4711"));
    c->setUserInfo(cached_info(QStringLiteral("old-token-4711")));

    auto log = std::make_unique<LogCapture>();
    Reports reports;
    auto user = newUser(&reports);
    QSignalSpy info(user.get(), &User::sUserInfo);
    user->loginImm();
    user->tryLogin();
    const bool gotInfo = info.wait(5000);
    QSignalSpy result(user.get(), &User::sTokenLoginSuccess);
    user->login(QStringLiteral("ann@example.com"), QStringLiteral("secret123"));
    const bool relogged = result.wait(5000) && info.wait(5000);
    const QStringList lines = log->lines();
    log.reset();

    QVERIFY(gotInfo);
    QVERIFY(relogged);
    // Nor the account's address and names.
    const QStringList secrets {QStringLiteral("secret123"),
                               QStringLiteral("old-token-4711"),
                               m_server.lastIssuedToken(),
                               ormel_user_settings::encryptionKey(),
                               QStringLiteral("ann@example.com"),
                               QStringLiteral("Ann"),
                               QStringLiteral("Lee"),
                               QStringLiteral("Cached")};
    QVERIFY(lines.size() > 5);
    bool tagsSeen = false;
    bool infoSeen = false;
    for (const QString &line : lines) {
        for (const QString &secret : secrets)
            QVERIFY2(!line.contains(secret), qPrintable(line));
        tagsSeen = tagsSeen || line.startsWith(QStringLiteral("[Login]"));
        infoSeen = infoSeen || line.startsWith(QStringLiteral("[UserInfo Detail save to JS]"));
    }
    QVERIFY(tagsSeen);
    QVERIFY(infoSeen);
    QVERIFY(lines.contains(QStringLiteral("[tryLogin]")));
}

void UserLoginTest::channelIdsAndStatuses()
{
    Reports reports;
    auto user = newUser(&reports);
    auto other = newUser(&reports);
    m_server.http().setReply("*", "/status/404",
                             TestHttpServer::Reply(404, "<html>missing</html>"));
    m_server.http().setReply("*", "/status/201", TestHttpServer::Reply(201, "{\"created\":true}"));
    m_server.http().setReply("*", "/drop", FakeAccountServer::dropped());
    QSignalSpy replies(user.get(), &User::sPerformRemoteUrl);
    QSignalSpy otherReplies(other.get(), &User::sPerformRemoteUrl);
    const int a =
        user->performRemoteUrl(m_server.http().url("/status/404").toString(), "{}", true, {});
    const int b = other->performRemoteUrl(m_server.http().url("/status/201").toString(), "ignored",
                                          false, {{"token", "abc"}, {"X-Extra", "1"}});
    const int c = user->performRemoteUrl(QStringLiteral("http://127.0.0.1:%1/x").arg(closed_port()),
                                         "{}", true, {});
    const int d = user->performRemoteUrl(m_server.http().url("/drop").toString(), "{}", true, {});
    QCOMPARE(b, a + 1);
    QCOMPARE(c, b + 1);
    QCOMPARE(d, c + 1);
    QTRY_COMPARE_WITH_TIMEOUT(replies.count() + otherReplies.count(), 4, 5000);
    QMap<int, QPair<int, QString>> byId;
    for (const auto &r : replies + otherReplies)
        byId.insert(r.at(0).toInt(), qMakePair(r.at(1).toInt(), r.at(2).toString()));
    QCOMPARE(byId.value(a), qMakePair(404, QStringLiteral("<html>missing</html>")));
    QCOMPARE(byId.value(b), qMakePair(200, QStringLiteral("{\"created\":true}")));
    QCOMPARE(byId.value(c).first, 0);
    QCOMPARE(byId.value(d).first, 0);
    const TestHttpServer::Request get = m_server.http().requestsFor("/status/201").first();
    QCOMPARE(get.method, QByteArray("GET"));
    QVERIFY(get.body.isEmpty());
    QCOMPARE(get.header("token"), QByteArray("abc"));
    QCOMPARE(get.header("Content-Type"), QByteArray("application/json"));
    QCOMPARE(user->emailErrorCodeMsg(QStringLiteral("00000")), QString());
    QCOMPARE(user->emailErrorCodeMsg(QStringLiteral("10001")), QString());
}

void UserLoginTest::replyForms_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("msg");
    QTest::addColumn<QString>("token");
    QTest::newRow("A success") << R"({"code":200,"msg":"ok","data":{"token":"t"}})" << true << true
                               << "ok"
                               << "t";
    QTest::newRow("A failure") << R"({"code":401,"msg":"Token expired"})" << true << false
                               << "Token expired"
                               << "";
    QTest::newRow("A code as text") << R"({"code":"200","msg":"ok"})" << true << false << "ok"
                                    << "";
    QTest::newRow("B success") << R"({"code":{"error":"00000","msg":"done"},"data":{"token":"u"}})"
                               << true << true << "done"
                               << "u";
    QTest::newRow("B failure") << R"({"code":{"error":"10001","msg":"Wrong password"}})" << true
                               << false << "Wrong password"
                               << "";
    QTest::newRow("B message at top")
        << R"({"code":{"error":"10001"},"msg":"Locked"})" << true << false << "Locked"
        << "";
    QTest::newRow("no code") << R"({"data":{"token":"v"}})" << true << false << ""
                             << "v";
    QTest::newRow("not json") << "<html>" << false << false << ""
                              << "";
    QTest::newRow("array") << "[1]" << false << false << ""
                           << "";
}

void UserLoginTest::replyForms()
{
    QFETCH(QString, body);
    QFETCH(bool, readable);
    QFETCH(bool, success);
    QFETCH(QString, msg);
    QFETCH(QString, token);
    const AccountReply reply = read_account_reply(body);
    QCOMPARE(reply.readable, readable);
    QCOMPARE(reply.success, success);
    QCOMPARE(reply.msg, msg);
    QCOMPARE(reply.data.value("token").toString(), token);
}

void UserLoginTest::oneLineBodies_data()
{
    using Members = BodyMembers;
    QTest::addColumn<Members>("members");
    QTest::addColumn<QString>("text");

    QTest::newRow("text and number") << Members {{"email", "a@b.example"}, {"site", 25}}
                                     << R"({"email": "a@b.example", "site": 25 })";
    QTest::newRow("order kept") << Members {{"site", 25},
                                            {"action", "store"},
                                            {"email", "x@y.example"}}
                                << R"({"site": 25, "action": "store", "email": "x@y.example" })";
    QTest::newRow("quote and backslash")
        << Members {{"password", "pa\"ss\\word"}} << R"({"password": "pa\"ss\\word" })";
    QTest::newRow("control characters") << Members {{"name", QStringLiteral("a\nb\tc\x01\x1f")}}
                                        << R"({"name": "a\nb\tc\u0001\u001f" })";
    QTest::newRow("no placeholder replacement")
        << Members {{"email", "%1@%2.example"}, {"site", -3}}
        << R"({"email": "%1@%2.example", "site": -3 })";
    QTest::newRow("non-ASCII kept") << Members {{"username", QString::fromUtf8("Zoë 日本")}}
                                    << QString::fromUtf8(R"({"username": "Zoë 日本" })");
    QTest::newRow("empty text, flag") << Members {{"lastname", ""}, {"remember", true}}
                                      << R"({"lastname": "", "remember": true })";
    QTest::newRow("no members") << Members {} << "{ }";
}

// The bodies the account windows write by hand: one line, the given order, JSON-escaped texts.
void UserLoginTest::oneLineBodies()
{
    QFETCH(BodyMembers, members);
    QFETCH(QString, text);
    const QString body = one_line_body(members);
    QCOMPARE(body, text);
    QJsonParseError error;
    const QJsonObject parsed = QJsonDocument::fromJson(body.toUtf8(), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    for (const auto &member : members)
        QCOMPARE(parsed.value(member.first), member.second);
}

void UserLoginTest::accountRequests_data()
{
    QTest::addColumn<int>("endpoint");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("newPassword");
    QTest::addColumn<QString>("token"); // "good", "bad" or none
    QTest::addColumn<int>("site");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("passwordAfter");

    const int site = FakeAccountServer::kSite;
    const int check = FakeAccountServer::CheckEmail, forget = FakeAccountServer::ForgetPassword,
              reset = FakeAccountServer::ResetPassword,
              fresh = FakeAccountServer::DefaultSetPassword;
    const QString known = QStringLiteral("kit@example.com"),
                  unknown = QStringLiteral("nobody@example.com");
    const QString old = QStringLiteral("old-pass1");
    QTest::newRow("sign-up check, taken") << check << known << "store"
                                          << ""
                                          << ""
                                          << "" << site << 10002 << old;
    QTest::newRow("sign-up check, free") << check << unknown << "store"
                                         << ""
                                         << ""
                                         << "" << site << 200 << old;
    QTest::newRow("reset check, unknown") << check << unknown << "reset"
                                          << ""
                                          << ""
                                          << "" << site << 10004 << old;
    QTest::newRow("reset check, known") << check << known << "reset"
                                        << ""
                                        << ""
                                        << "" << site << 200 << old;
    QTest::newRow("check, other site") << check << known << "reset"
                                       << ""
                                       << ""
                                       << "" << 3 << 400 << old;
    QTest::newRow("reset mail, unknown") << forget << unknown << ""
                                         << ""
                                         << ""
                                         << "" << site << 10004 << old;
    QTest::newRow("reset mail") << forget << known << ""
                                << ""
                                << ""
                                << "" << site << 200 << old;
    QTest::newRow("change, expired token") << reset << known << "" << old << "new-pass1"
                                           << "bad" << site << 401 << old;
    QTest::newRow("change, no token") << reset << known << "" << old << "new-pass1"
                                      << "" << site << 401 << old;
    QTest::newRow("change, wrong current") << reset << known << ""
                                           << "guess-123"
                                           << "new-pass1"
                                           << "good" << site << 10003 << old;
    QTest::newRow("change") << reset << known << "" << old << "n\"e\\w-1"
                            << "good" << site << 200 << "n\"e\\w-1";
    QTest::newRow("default, unknown") << fresh << unknown << ""
                                      << "new-pass1"
                                      << ""
                                      << "" << site << 10004 << old;
    QTest::newRow("default") << fresh << known << ""
                             << "new-pass1"
                             << ""
                             << "" << site << 200 << "new-pass1";
}

// The account server's rules that the account windows rely on, through the request channel.
void UserLoginTest::accountRequests()
{
    QFETCH(int, endpoint);
    QFETCH(QString, email);
    QFETCH(QString, action);
    QFETCH(QString, password);
    QFETCH(QString, newPassword);
    QFETCH(QString, token);
    QFETCH(int, site);
    QFETCH(int, code);
    QFETCH(QString, passwordAfter);

    const QString known = QStringLiteral("kit@example.com");
    m_server.addAccount(known, QStringLiteral("old-pass1"), QStringLiteral("Kit"), QString(),
                        QStringLiteral("reset"));
    m_server.acceptToken(QStringLiteral("kit-token"), known);
    BodyMembers members {{"email", email}};
    switch (endpoint) {
    case FakeAccountServer::CheckEmail:
        members << qMakePair(QStringLiteral("site"), QJsonValue(site))
                << qMakePair(QStringLiteral("action"), QJsonValue(action));
        break;
    case FakeAccountServer::ForgetPassword:
        members << qMakePair(QStringLiteral("product"), QJsonValue(FakeAccountServer::kProduct))
                << qMakePair(QStringLiteral("site"), QJsonValue(site));
        break;
    case FakeAccountServer::ResetPassword:
        members << qMakePair(QStringLiteral("password"), QJsonValue(password))
                << qMakePair(QStringLiteral("new_password"), QJsonValue(newPassword))
                << qMakePair(QStringLiteral("site"), QJsonValue(site));
        break;
    default:
        members << qMakePair(QStringLiteral("password"), QJsonValue(password))
                << qMakePair(QStringLiteral("site"), QJsonValue(site));
    }
    QMap<QString, QString> headers;
    if (!token.isEmpty())
        headers.insert(QStringLiteral("token"), token == QLatin1String("good")
                                                    ? QStringLiteral("kit-token")
                                                    : QStringLiteral("stale"));

    Reports reports;
    auto user = newUser(&reports);
    QSignalSpy replies(user.get(), &User::sPerformRemoteUrl);
    const QString url = m_server.http()
                            .url(QString::fromLatin1(
                                FakeAccountServer::path(FakeAccountServer::Endpoint(endpoint))))
                            .toString();
    const int id = user->performRemoteUrl(url, one_line_body(members), true, headers);
    QVERIFY(replies.wait(5000));
    QCOMPARE(replies.last().at(0).toInt(), id);
    QCOMPARE(replies.last().at(1).toInt(), 200);
    const AccountReply reply = read_account_reply(replies.last().at(2).toString());
    QVERIFY(reply.readable);
    QCOMPARE(reply.code, QString::number(code));
    if (code != 200)
        QVERIFY(!reply.msg.isEmpty());
    const FakeAccountServer::Account account = m_server.account(known);
    QCOMPARE(account.password, passwordAfter);
    const bool noticeCleared = endpoint == FakeAccountServer::DefaultSetPassword && code == 200;
    QCOMPARE(account.pwdNotice, noticeCleared ? QStringLiteral("none") : QStringLiteral("reset"));
}

void UserLoginTest::stalledRequestIsATransportFailure_data()
{
    QTest::addColumn<bool>("headersFirst");
    QTest::newRow("accepts, never answers") << false;
    QTest::newRow("headers, then silence") << true;
}

// A window waits for the channel's reply behind its overlay: a server that falls silent must end
// the request, as a transport failure.
void UserLoginTest::stalledRequestIsATransportFailure()
{
    QFETCH(bool, headersFirst);
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    m_server.http().setReply("*", "/stall", FakeAccountServer::stalled());
    const QString url = headersFirst
                            ? m_server.http().url("/stall").toString()
                            : QStringLiteral("http://127.0.0.1:%1/x").arg(silent.serverPort());
    Reports reports;
    auto user = newUser(&reports);
    user->setRequestTimeout(300);
    QSignalSpy replies(user.get(), &User::sPerformRemoteUrl);
    const int id = user->performRemoteUrl(url, QStringLiteral("{}"), true, {});
    QVERIFY(replies.wait(5000));
    QCOMPARE(replies.count(), 1);
    QCOMPARE(replies.last().at(0).toInt(), id);
    QCOMPARE(replies.last().at(1).toInt(), 0);
    QCOMPARE(replies.last().at(2).toString(), QString());
}

void UserLoginTest::newLoginReplacesRunningOne()
{
    Reports reports;
    auto user = newUser(&reports);
    QSignalSpy result(user.get(), &User::sTokenLoginSuccess);
    QSignalSpy channel(user.get(), &User::sPerformRemoteUrl);
    QSignalSpy relogin(user.get(), &User::sLogin);
    m_server.script(
        FakeAccountServer::Login,
        {FakeAccountServer::json(
            {{"code", 200}, {"data", QJsonObject {{"token", "from-the-slow-one"}}}}, 200, 1500)});
    user->login(QStringLiteral("ann@example.com"), QStringLiteral("secret123"));
    QTRY_COMPARE_WITH_TIMEOUT(m_server.count(FakeAccountServer::Login), 1, 5000);
    user->login(QStringLiteral("ann@example.com"), QStringLiteral("secret123"));
    QVERIFY(result.wait(5000));
    QVERIFY(result.last().at(0).toBool());
    QCOMPARE(user->getUserToken(), m_server.lastIssuedToken());
    // The first request ended at once, as a failure, without a retry.
    QCOMPARE(channel.first().at(1).toInt(), 0);
    // No retry follows the replaced request (it would come after the retry delay).
    QVERIFY(!relogin.wait(User::kLoginRetryDelayMs * 3));
    QCOMPARE(m_server.count(FakeAccountServer::Login), 2);
}

void UserLoginTest::refusedAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("https") << "https://accounts.example.com/login" << true;
    QTest::newRow("http loopback") << "http://127.0.0.1:8080/login" << true;
    QTest::newRow("http loopback range") << "http://127.3.4.5/login" << true;
    QTest::newRow("http localhost") << "http://LOCALHOST:9/login" << true;
    QTest::newRow("http ipv6 loopback") << "http://[::1]:9/login" << true;
    QTest::newRow("http remote") << "http://accounts.example.com/login" << false;
    QTest::newRow("http any address") << "http://0.0.0.0/login" << false;
    QTest::newRow("ftp") << "ftp://127.0.0.1/login" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("no host") << "https:///login" << false;
}

void UserLoginTest::refusedAddresses()
{
    QFETCH(QString, address);
    QFETCH(bool, allowed);
    QCOMPARE(is_allowed_account_url(QUrl(address, QUrl::TolerantMode)), allowed);
    if (allowed)
        return;
    // Refused before any byte leaves; 0.0.0.0 would otherwise reach the local server.
    const QString local =
        address.isEmpty() ? address
        : QUrl(address).adjusted(QUrl::RemovePath).toString().contains("0.0.0.0")
            ? QStringLiteral("http://0.0.0.0:%1/login").arg(m_server.http().port())
            : address;
    Reports reports;
    auto user = newUser(&reports);
    QSignalSpy replies(user.get(), &User::sPerformRemoteUrl);
    const int id = user->performRemoteUrl(local, "{}", true, {});
    QVERIFY(replies.wait(5000));
    QCOMPARE(replies.first().at(0).toInt(), id);
    QCOMPARE(replies.first().at(1).toInt(), 0);
    QCOMPARE(m_server.http().requestCount(), 0);
}

// An https address is spoken to only when its certificate checks out.
void UserLoginTest::httpsChecksCertificates()
{
    if (!QSslSocket::supportsSsl())
        QSKIP("no TLS support in this Qt");
    QTemporaryDir dir;
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                   "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                   dir.filePath("key.pem"), "-out", dir.filePath("cert.pem")});
    QVERIFY(openssl.waitForFinished(30000));
    QCOMPARE(openssl.exitCode(), 0);
    TlsServer server;
    server.certificate = QSslCertificate::fromPath(dir.filePath("cert.pem")).value(0);
    QFile keyFile(dir.filePath("key.pem"));
    QVERIFY(keyFile.open(QIODevice::ReadOnly));
    server.key = QSslKey(keyFile.readAll(), QSsl::Rsa);
    QVERIFY(!server.certificate.isNull() && !server.key.isNull());
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    const QString address = QStringLiteral("https://127.0.0.1:%1/api").arg(server.serverPort());

    Reports reports;
    auto user = newUser(&reports);
    QSignalSpy replies(user.get(), &User::sPerformRemoteUrl);
    user->performRemoteUrl(address, "{}", true, {});
    QVERIFY(replies.wait(10000));
    QCOMPARE(replies.last().at(1).toInt(), 0);
    QCOMPARE(server.requests, 0);

    // Once the certificate is trusted, the same address answers.
    const QSslConfiguration original = QSslConfiguration::defaultConfiguration();
    QSslConfiguration trusted = original;
    trusted.addCaCertificate(server.certificate);
    QSslConfiguration::setDefaultConfiguration(trusted);
    auto second = newUser(&reports);
    QSignalSpy trustedReplies(second.get(), &User::sPerformRemoteUrl);
    second->performRemoteUrl(address, "{}", true, {});
    const bool answered = trustedReplies.wait(10000);
    QSslConfiguration::setDefaultConfiguration(original);
    QVERIFY(answered);
    QCOMPARE(trustedReplies.last().at(1).toInt(), 200);
    QCOMPARE(server.requests, 1);
}

void UserLoginTest::logoutAndUserInfoEdges()
{
    Reports reports;
    auto user = newUser(&reports);
    QSignalSpy info(user.get(), &User::sUserInfo);
    QSignalSpy change(user.get(), &User::sUserChangePwd);
    Config *c = Config::Instance();
    c->setRegisterPwdNotice(QStringLiteral("reset"));
    m_server.acceptToken(QStringLiteral("edge"), QStringLiteral("o'neil@example.com"));
    user->setUserToken(QStringLiteral("edge"));
    QVERIFY(info.wait(5000));
    // "none" from the server keeps the stored notice in force.
    QCOMPARE(change.count(), 1);
    QCOMPARE(user->getUserMemberName(), QStringLiteral("Pat"));
    QCOMPARE(user->getUserMemberEmail(), QStringLiteral("o'neil@example.com"));
    QVERIFY(user->isLogin());

    reports.updates.clear();
    info.clear();
    user->logout();
    QCOMPARE(reports.updates, (QList<QPair<int, bool>> {{0, true}}));
    QCOMPARE(info.first().at(0).toString(), QStringLiteral("{}"));
    QVERIFY(!user->isLogin());
    QCOMPARE(user->getUserToken(), QStringLiteral("edge"));
    QCOMPARE(c->getAccountToken(), QString());
    QCOMPARE(c->getUserInfo(), QString());

    // Accepted after logout: reported, but the user stays logged out until a new token is adopted.
    reports.updates.clear();
    user->onUseUserToken(QStringLiteral("edge"));
    QTRY_VERIFY_WITH_TIMEOUT(!reports.updates.isEmpty(), 5000);
    QCOMPARE(reports.updates.first(), qMakePair(1, false));
    QVERIFY(!user->isLogin());

    // Without a token, updateData2 only reports the attempt.
    auto fresh = newUser(&reports);
    QSignalSpy freshResult(fresh.get(), &User::sTokenLoginSuccess);
    reports.updates.clear();
    fresh->updateData(QJsonObject {{"username", "Solo"}});
    fresh->updateData2(false);
    QCOMPARE(freshResult.count(), 1);
    QVERIFY(reports.updates.isEmpty());
    QCOMPARE(fresh->getUserMemberName(), QStringLiteral("Solo"));
}

QTEST_GUILESS_MAIN(UserLoginTest)
#include "tst_ormel_user_login.moc"
