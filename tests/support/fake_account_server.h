#pragma once
// A stand-in account API on 127.0.0.1 built on TestHttpServer. It keeps accounts, issues tokens and
// answers each endpoint in the reply forms the library reads ("code", "msg", "data"). A test can
// script the next replies of an endpoint (status, body, delay, dropped connection) and read what
// arrived, with arrival times.
//
// Unscripted answers, each refusing a "site" other than kSite:
//   Login            the password of a known account; issues a token
//   UserInfo         the "token" header of an issued or accepted token
//   CheckEmail       by "action": "store" refuses a known address, "reset" an unknown one
//   Register         refuses a known address; creates the account and issues a token
//   ForgetPassword   refuses an unknown address
//   ResetPassword    the "token" header and the current "password", then "new_password" is set
//   DefaultSetPassword  a known address; sets "password" and clears the account's notice
//
//   FakeAccountServer server;
//   QVERIFY(server.start());
//   server.addAccount("ann@example.com", "secret123", "Ann", "Lee");
//   UserManager::Instance()->setConfig(server.urlsJson(), "{}");
//   server.script(FakeAccountServer::Login, {FakeAccountServer::dropped()});  // first login call
//   drops

#include "test_http_server.h"

#include <QElapsedTimer>
#include <QHash>
#include <QJsonObject>
#include <QMutex>

class FakeAccountServer
{
public:
    enum Endpoint {
        Login,
        UserInfo,
        CheckEmail,
        Register,
        ForgetPassword,
        ResetPassword,
        DefaultSetPassword
    };
    enum Form { FormA, FormB }; // "code": 200, or "code": {"error": "00000", "msg": ...}

    struct Account
    {
        QString password;
        QString username;
        QString lastname;
        QString pwdNotice = QStringLiteral("none");
    };

    static constexpr int kSite = 25;
    static constexpr int kProduct = 7;
    static constexpr int kPlatform = 2;

    FakeAccountServer();
    bool start();

    // The URL text the host hands to UserManager::setConfig.
    QString urlsJson() const;
    static QByteArray path(Endpoint endpoint);

    void addAccount(const QString &email, const QString &password, const QString &username,
                    const QString &lastname = QString(),
                    const QString &pwdNotice = QStringLiteral("none"));
    void setLoginForm(Form form);
    // The form of the endpoint's unscripted answers (FormA unless set).
    void setReplyForm(Endpoint endpoint, Form form);
    // The account as the server keeps it now (an empty password for an unknown address).
    Account account(const QString &email) const;
    void setExpectedEncryptionKey(const QString &key);
    // Tokens the server accepts for the user information (issued by its logins or given here).
    void acceptToken(const QString &token, const QString &email);
    void revokeTokens();
    QString lastIssuedToken() const;

    // The next calls of the endpoint get these replies, in order; then the normal answers resume.
    void script(Endpoint endpoint, const QList<TestHttpServer::Reply> &replies);
    // Forgets scripts, recorded requests and arrival times (accounts and tokens stay).
    void reset();
    static TestHttpServer::Reply json(const QJsonObject &body, int status = 200, int delayMs = 0);
    static TestHttpServer::Reply dropped();
    static TestHttpServer::Reply stalled(); // headers, then silence

    QList<TestHttpServer::Request> received(Endpoint endpoint) const;
    QList<qint64> arrivalsMs(Endpoint endpoint) const; // since start()
    int count(Endpoint endpoint) const;
    TestHttpServer &http() { return m_http; }

private:
    TestHttpServer::Reply answer(Endpoint endpoint, const TestHttpServer::Request &request);
    TestHttpServer::Reply success(const QJsonObject &data, Form form) const;
    TestHttpServer::Reply failure(const QString &code, const QString &msg, Form form) const;
    TestHttpServer::Reply unknownAddress(Form form) const;

    TestHttpServer m_http;
    mutable QMutex m_mutex;
    QHash<QString, Account> m_accounts;
    QHash<QString, QString> m_tokens; // token -> email
    QHash<int, QList<TestHttpServer::Reply>> m_scripts;
    QHash<int, QList<qint64>> m_arrivals;
    QString m_lastToken;
    QString m_encryptionKey;
    QHash<int, Form> m_forms; // by endpoint; FormA when absent
    int m_tokenCounter = 0;
    QElapsedTimer m_clock;
};
