#include "fake_account_server.h"

#include <QJsonDocument>
#include <QMutexLocker>

namespace {
const QList<QByteArray> kPaths {"/api/user/login",           "/api/user/info",
                                "/api/user/check-email",     "/api/user/register",
                                "/api/user/forget-password", "/api/user/reset-password",
                                "/api/user/default-password"};
}

FakeAccountServer::FakeAccountServer() = default;

bool FakeAccountServer::start()
{
    if (!m_http.start())
        return false;
    m_clock.start();
    for (int e = Login; e <= DefaultSetPassword; ++e) {
        const auto endpoint = Endpoint(e);
        m_http.setHandler("*", path(endpoint),
                          [this, endpoint](const TestHttpServer::Request &request) {
                              return answer(endpoint, request);
                          });
    }
    return true;
}

QByteArray FakeAccountServer::path(Endpoint endpoint)
{
    return kPaths.at(endpoint);
}

QString FakeAccountServer::urlsJson() const
{
    const auto url = [this](Endpoint e) {
        return m_http.url(QString::fromLatin1(path(e))).toString();
    };
    QJsonObject o;
    o.insert("login_url", url(Login));
    o.insert("token_user_info_url", url(UserInfo));
    o.insert("check_email_url", url(CheckEmail));
    o.insert("register_url", url(Register));
    o.insert("forget_password_email_url", url(ForgetPassword));
    o.insert("reset_password_url", url(ResetPassword));
    o.insert("default_set_password_url", url(DefaultSetPassword));
    o.insert("change_email_url", url(CheckEmail));
    o.insert("api_arg_site", kSite);
    o.insert("api_arg_product", kProduct);
    o.insert("api_arg_platform", kPlatform);
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

void FakeAccountServer::addAccount(const QString &email, const QString &password,
                                   const QString &username, const QString &lastname,
                                   const QString &pwdNotice)
{
    QMutexLocker lock(&m_mutex);
    m_accounts.insert(email, Account {password, username, lastname, pwdNotice});
}

void FakeAccountServer::setLoginForm(Form form)
{
    setReplyForm(Login, form);
}

void FakeAccountServer::setReplyForm(Endpoint endpoint, Form form)
{
    QMutexLocker lock(&m_mutex);
    m_forms.insert(endpoint, form);
}

FakeAccountServer::Account FakeAccountServer::account(const QString &email) const
{
    QMutexLocker lock(&m_mutex);
    return m_accounts.value(email, Account {QString(), QString(), QString(), QString()});
}

void FakeAccountServer::setExpectedEncryptionKey(const QString &key)
{
    QMutexLocker lock(&m_mutex);
    m_encryptionKey = key;
}

void FakeAccountServer::acceptToken(const QString &token, const QString &email)
{
    QMutexLocker lock(&m_mutex);
    m_tokens.insert(token, email);
}

void FakeAccountServer::revokeTokens()
{
    QMutexLocker lock(&m_mutex);
    m_tokens.clear();
}

QString FakeAccountServer::lastIssuedToken() const
{
    QMutexLocker lock(&m_mutex);
    return m_lastToken;
}

void FakeAccountServer::script(Endpoint endpoint, const QList<TestHttpServer::Reply> &replies)
{
    QMutexLocker lock(&m_mutex);
    m_scripts[endpoint] = replies;
}

void FakeAccountServer::reset()
{
    {
        QMutexLocker lock(&m_mutex);
        m_scripts.clear();
        m_arrivals.clear();
    }
    m_http.clearRequests();
}

TestHttpServer::Reply FakeAccountServer::json(const QJsonObject &body, int status, int delayMs)
{
    TestHttpServer::Reply reply(status, QJsonDocument(body).toJson(QJsonDocument::Compact));
    reply.header("Content-Type", "application/json");
    reply.delayMs = delayMs;
    return reply;
}

TestHttpServer::Reply FakeAccountServer::dropped()
{
    TestHttpServer::Reply reply;
    reply.drop = TestHttpServer::DropBeforeReply;
    return reply;
}

TestHttpServer::Reply FakeAccountServer::stalled()
{
    TestHttpServer::Reply reply(200, QByteArray(64, ' '));
    reply.drop = TestHttpServer::StallMidBody;
    reply.dropAfterBytes = 1;
    return reply;
}

QList<TestHttpServer::Request> FakeAccountServer::received(Endpoint endpoint) const
{
    return m_http.requestsFor(path(endpoint));
}

QList<qint64> FakeAccountServer::arrivalsMs(Endpoint endpoint) const
{
    QMutexLocker lock(&m_mutex);
    return m_arrivals.value(endpoint);
}

int FakeAccountServer::count(Endpoint endpoint) const
{
    return m_http.requestCount(path(endpoint));
}

TestHttpServer::Reply FakeAccountServer::success(const QJsonObject &data, Form form) const
{
    QJsonObject body;
    if (form == FormA) {
        body.insert("code", 200);
        body.insert("msg", "success");
    } else {
        body.insert("code", QJsonObject {{"error", "00000"}, {"msg", "success"}});
    }
    body.insert("data", data);
    return json(body);
}

TestHttpServer::Reply FakeAccountServer::unknownAddress(Form form) const
{
    return failure("10004", "This email is not registered.", form);
}

TestHttpServer::Reply FakeAccountServer::failure(const QString &code, const QString &msg,
                                                 Form form) const
{
    QJsonObject body;
    if (form == FormA) {
        body.insert("code", code.toInt());
        body.insert("msg", msg);
    } else {
        body.insert("code", QJsonObject {{"error", code}, {"msg", msg}});
    }
    body.insert("data", QJsonObject());
    return json(body);
}

// Runs on the server's thread.
TestHttpServer::Reply FakeAccountServer::answer(Endpoint endpoint,
                                                const TestHttpServer::Request &request)
{
    QMutexLocker lock(&m_mutex);
    m_arrivals[endpoint].append(m_clock.elapsed());
    QList<TestHttpServer::Reply> &queue = m_scripts[endpoint];
    if (!queue.isEmpty())
        return queue.takeFirst();

    const QJsonObject in = QJsonDocument::fromJson(request.body).object();
    const Form form = m_forms.value(endpoint, FormA);
    const QString email = in.value("email").toString();
    const bool known = m_accounts.contains(email);
    if (endpoint != UserInfo && in.value("site").toInt() != kSite)
        return failure("400", "Unknown product.", form);
    switch (endpoint) {
    case Login: {
        const auto account = m_accounts.constFind(email);
        if (!m_encryptionKey.isEmpty() && in.value("encryption_key").toString() != m_encryptionKey)
            return failure("403", "Client not allowed.", form);
        if (in.value("product").toInt() != kProduct || in.value("platform").toInt() != kPlatform)
            return failure("400", "Unknown product.", form);
        if (account == m_accounts.constEnd()
            || account->password != in.value("password").toString())
            return failure("10001", "Email or password is incorrect.", form);
        m_lastToken =
            QStringLiteral("tok%1-%2").arg(++m_tokenCounter).arg(QString::number(qHash(email), 16));
        m_tokens.insert(m_lastToken, email);
        return success(QJsonObject {{"token", m_lastToken},
                                    {"email", email},
                                    {"username", account->username},
                                    {"lastname", account->lastname},
                                    {"pwd_notice", account->pwdNotice}},
                       form);
    }
    case UserInfo: {
        const QString token = QString::fromUtf8(request.header("token"));
        const auto owner = m_tokens.constFind(token);
        if (owner == m_tokens.constEnd())
            return failure("401", "Token expired, please log in again.", form);
        const Account account = m_accounts.value(*owner);
        return success(QJsonObject {{"email", *owner},
                                    {"username", account.username},
                                    {"lastname", account.lastname},
                                    {"pwd_notice", account.pwdNotice}},
                       form);
    }
    case CheckEmail: {
        const QString action = in.value("action").toString();
        if (action == QLatin1String("store") && known)
            return failure("10002", "This email is already registered.", form);
        if (action == QLatin1String("reset") && !known)
            return unknownAddress(form);
        return success(QJsonObject {{"exist", known}}, form);
    }
    case Register: {
        if (known)
            return failure("10002", "This email is already registered.", form);
        m_accounts.insert(
            email,
            Account {in.value("password").toString(), in.value("username").toString(), {}, {}});
        m_lastToken = QStringLiteral("reg%1").arg(++m_tokenCounter);
        m_tokens.insert(m_lastToken, email);
        return success(QJsonObject {{"token", m_lastToken}, {"email", email}}, form);
    }
    case ForgetPassword:
        if (!known)
            return unknownAddress(form);
        return success(QJsonObject(), form);
    case ResetPassword: {
        const auto owner = m_tokens.constFind(QString::fromUtf8(request.header("token")));
        if (owner == m_tokens.constEnd())
            return failure("401", "Token expired, please log in again.", form);
        const auto account = m_accounts.find(*owner);
        if (account == m_accounts.end() || account->password != in.value("password").toString())
            return failure("10003", "The current password is incorrect.", form);
        account->password = in.value("new_password").toString();
        return success(QJsonObject(), form);
    }
    case DefaultSetPassword: {
        if (!known)
            return unknownAddress(form);
        Account &account = m_accounts[email];
        account.password = in.value("password").toString();
        account.pwdNotice = QStringLiteral("none");
        return success(QJsonObject(), form);
    }
    }
    return TestHttpServer::Reply(404);
}
