#include "user.h"

#include "account_reply.h"
#include "build_settings.h"
#include "config.h"
#include "database.h"
#include "parse.h"
#include "q_reply_timeout.h"
#include "utils.h"

#include <QDebug>
#include <QEventLoop>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <atomic>

using namespace ormel_internal;

namespace {

std::atomic<int> g_callbackCounter {0};

const char kUserAgent[] = "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) "
                          "Chrome/36.0.1985.143 Safari/537.36";

int http_status(QNetworkReply *reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// What a channel reply reports: 200 on success, the HTTP status of a refusal by the server, and 0
// for a transport failure (no connection, time-out, abort, broken transfer), even when a status
// line had already arrived.
int channel_status(QNetworkReply *reply)
{
    const int error = reply->error();
    if (error == QNetworkReply::NoError)
        return 200;
    const bool statusError =
        (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError)
        || (error >= QNetworkReply::InternalServerError
            && error <= QNetworkReply::UnknownServerError);
    return statusError ? http_status(reply) : 0;
}

// A user-information text for the log: the token, the address and the names masked.
QString info_for_log(const QString &text)
{
    QJsonObject object;
    if (parse_json(text, &object) < 0)
        return QStringLiteral("{}");
    return object_for_log(object, {QStringLiteral("pwd_notice")});
}

} // namespace

User::User()
{
    userInfoManager = new QNetworkAccessManager(this);
    connect(userInfoManager, &QNetworkAccessManager::finished, this, &User::onNetworkFinished);
    connect(this, &User::sUseUserToken, this, &User::onUseUserToken);
    connect(this, &User::sPerformRemoteUrl, this, &User::onPerformRemoteUrl);
    connect(this, &User::sUserInfo, this, &User::onUserInfo);
    connect(this, &User::sLogin, this, &User::onLogin);
    connect(&webLoginTimer, &QTimer::timeout, this, &User::onTimerWebloginTimeout);
}

User::~User()
{
    webLoginTimer.stop();
}

void User::setTimings(int reportDelayMs, int timeoutMs)
{
    startupReportDelayMs = reportDelayMs;
    userInfoTimeoutMs = timeoutMs;
}

void User::setRequestTimeout(int ms)
{
    requestTimeoutMs = ms;
}

void User::scheduleStartupReport()
{
    QTimer::singleShot(startupReportDelayMs, this, [this] {
        if (!isLoggedOut)
            emit sUserInfoUpdate(userType, true);
    });
}

void User::tryLogin()
{
    qDebug() << "[tryLogin]";
    if (isLoggedOut)
        return;
    Config *config = Config::Instance();
    accountEmail = config->getRegisterEmail();
    if (accountEmail.isEmpty())
        accountEmail = config->getAccountEmail();
    pwdNotice = config->getRegisterPwdNotice();

    if (!accountEmail.isEmpty() && !pwdNotice.isEmpty()) {
        const bool reset = pwdNotice == QLatin1String("reset");
        if (reset || pwdNotice == QLatin1String("password")) {
            QTimer::singleShot(kNoticeDelayMs, this, [this, reset] {
                if (reset)
                    emit sUserChangePwd();
                else
                    emit sUserResetPwd();
            });
            // The host's deferred start-up waits for this report on every path.
            scheduleStartupReport();
            return;
        }
    }

    QString t = config->getAccountToken();
    if (!t.isEmpty()) {
        t = getToken();
        if (!t.isEmpty())
            config->setAccountToken(t);
    }
    if (!t.isEmpty()) {
        if (isLoggedOut)
            return;
        isSilentLogin = true;
        emit sUseUserToken(t);
    } else {
        userInfoText = QStringLiteral("{}");
        onUserInfo(userInfoText);
    }
    scheduleStartupReport();
}

QString User::loginBody(const QString &email, const QString &pwd)
{
    const Parse *parse = Parse::Instance();
    QJsonObject body;
    body.insert(QStringLiteral("email"), email);
    body.insert(QStringLiteral("password"), pwd);
    body.insert(QStringLiteral("site"), parse->site);
    body.insert(QStringLiteral("product"), parse->product);
    body.insert(QStringLiteral("platform"), parse->platform);
    body.insert(QStringLiteral("encryption_key"), ormel_user_settings::encryptionKey());
    return QString::fromUtf8(QJsonDocument(body).toJson(QJsonDocument::Indented));
}

QString User::getToken()
{
    Config *config = Config::Instance();
    const QString email = config->getRememberUserAccount();
    const QString pwd = config->getRememberUserPwd();
    if (email.isEmpty() || pwd.isEmpty() || config->getAccountToken().isEmpty())
        return QString();

    QNetworkAccessManager manager;
    const QNetworkRequest request = account_json_request(Parse::Instance()->login_url);
    QNetworkReply *reply = manager.post(request, loginBody(email, pwd).toUtf8());
    QTimer::singleShot(kSilentLoginTimeoutMs, reply, [reply] {
        if (reply->isRunning())
            reply->abort();
    });
    if (reply->isRunning()) {
        QEventLoop loop;
        connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
    }
    const QString body = reply->isOpen() ? QString::fromUtf8(reply->readAll()) : QString();
    const int status = http_status(reply);
    const QNetworkReply::NetworkError error = reply->error();
    delete reply;

    const AccountReply answer = read_account_reply(body);
    const QString newToken = answer.data.value(QStringLiteral("token")).toString();
    qDebug() << "[getToken]" << url_for_log(request.url()) << "status" << status
             << reply_for_log(body);
    if (error != QNetworkReply::NoError || !answer.success || newToken.isEmpty())
        return QString();
    return newToken;
}

void User::loginImm()
{
    userInfoText = Config::Instance()->getUserInfo();
    QJsonObject info;
    if (parse_json(userInfoText, &info) < 0)
        return;
    updateData(info);
    QTimer::singleShot(50, this, [this] { updateData2(false); });
}

void User::onUseUserToken(QString t)
{
    pendingToken = t;
    // One user-information request at a time: a newer one replaces the running one.
    if (userInfoReply) {
        userInfoReply->setProperty("superseded", true);
        userInfoReply->abort();
    }
    const QString address = Parse::Instance()->token_user_info_url;
    QNetworkRequest request = account_json_request(address);
    request.setRawHeader("User-Agent", kUserAgent);
    request.setRawHeader("token", pendingToken.toUtf8());
    qDebug() << "[use Token]" << masked(pendingToken);
    qDebug() << "[Token User Info]" << url_for_log(request.url()) << " [with token]";
    qDebug() << "url:" << url_for_log(request.url());
    userInfoReply = userInfoManager->get(request);
    // The abort on time-out ends the reply as a failure, which counts as one retry.
    new QReplyTimeout(userInfoReply, userInfoTimeoutMs);
}

void User::onNetworkFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    if (reply->property("superseded").toBool() || reply != userInfoReply)
        return;
    userInfoReply = nullptr;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QString body = reply->isOpen() ? QString::fromUtf8(reply->readAll()) : QString();
    if (!status.isValid()) {
        qDebug() << "QNetworkRequest::HttpStatusCodeAttribute" << status
                 << "QNetworkReply::NetworkError" << reply->error();
        retry();
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        // A refusal with an error status and a readable body is an answer, not a network failure.
        const AccountReply answer = read_account_reply(body);
        if (answer.readable && !answer.success) {
            processResponse(body);
            return;
        }
        qDebug() << "QNetworkReply::NetworkError" << reply->error() << "status" << status.toInt();
        retry();
        return;
    }
    processResponse(body);
}

void User::retry()
{
    if (userInfoRetries < kMaxRetries) {
        ++userInfoRetries;
        // Nothing is sent while a newer request runs, nor once one has been accepted.
        QTimer::singleShot(kUserInfoRetryDelayMs, this, [this] {
            if (!userInfoReply && !pendingToken.isEmpty())
                emit sUseUserToken(pendingToken);
        });
        return;
    }
    userInfoRetries = 0;
    token.clear();
    if (isSilentLogin && !pendingToken.isEmpty()) {
        userInfoText = Config::Instance()->getUserInfo();
        QJsonObject info;
        if (parse_json(userInfoText, &info) >= 0) {
            updateData(info);
            updateData2(true);
        }
    } else {
        emit sTokenLoginSuccess(false);
    }
    pendingToken.clear();
    isSilentLogin = false;
}

void User::processResponse(const QString &text)
{
    qDebug() << "[User::processResponse]" << reply_for_log(text);
    const AccountReply answer = read_account_reply(text);
    if (!answer.readable) {
        retry();
        return;
    }
    // A reply nobody waits for any more must not replace the token.
    if (pendingToken.isEmpty()) {
        qDebug() << "[User::processResponse] no request waits for this reply; ignored";
        return;
    }
    if (!answer.success) {
        userInfoRetries = 0;
        token.clear();
        emit sTokenLoginSuccess(false);
        return;
    }
    QJsonObject data = answer.data;
    token = pendingToken;
    pendingToken.clear();
    isSilentLogin = false;

    data.insert(QStringLiteral("token"), token);
    userInfoText = QString::fromUtf8(QJsonDocument(data).toJson(QJsonDocument::Indented));
    Config *config = Config::Instance();
    config->setUserInfo(userInfoText);
    updateData(data);
    if (!pwdNotice.isEmpty() && pwdNotice != QLatin1String("none")) {
        config->setRegisterEmail(accountEmail);
        config->setRegisterPwdNotice(pwdNotice);
    } else {
        pwdNotice = config->getRegisterPwdNotice();
    }
    updateData2(false);
    if (pwdNotice == QLatin1String("reset"))
        emit sUserChangePwd();
    else if (pwdNotice == QLatin1String("password"))
        emit sUserResetPwd();
    qDebug() << "[UserInfo Detail save to JS]" << info_for_log(userInfoText);
    emit sUserInfo(userInfoText);
}

void User::updateData(QJsonObject info)
{
    token = info.value(QStringLiteral("token")).toString();
    userName = info.value(QStringLiteral("username")).toString();
    lastName = info.value(QStringLiteral("lastname")).toString();
    accountEmail = info.value(QStringLiteral("email")).toString();
    pwdNotice = info.value(QStringLiteral("pwd_notice")).toString();
    displayName = userName;
    if (!lastName.isEmpty())
        displayName += QLatin1Char(' ') + lastName;
    Config *config = Config::Instance();
    // Information without a token keeps the stored one.
    if (!token.isEmpty())
        config->setAccountToken(token);
    config->setAccountEmail(accountEmail);
    if (!accountEmail.isEmpty())
        Database::Instance()->insertLoginEmail(accountEmail, QString());
}

void User::updateData2(bool upgradeDlg)
{
    if (!token.isEmpty())
        updateUserInfo(1, userName, upgradeDlg);
    emit sTokenLoginSuccess(true);
}

void User::updateUserInfo(int type, const QString &name, bool upgradeDlg)
{
    if (type == 1) {
        qDebug() << "login normal";
        userType = 1;
        Config::Instance()->setMemberName(name);
        emit sUserInfoUpdate(1, upgradeDlg);
    } else if (type == 0) {
        qDebug() << "login out";
        userType = 0;
        displayName.clear();
        accountEmail.clear();
        emit sUserInfoUpdate(0, upgradeDlg);
        emit sUserInfo(QStringLiteral("{}"));
    }
}

void User::login(const QString &email, const QString &pwd)
{
    // One login at a time: the running one ends as a failure that nobody waits for.
    if (QNetworkReply *running = channelReplies.value(loginCallbackId)) {
        loginCallbackId = 0;
        running->abort();
    }
    loginEmail = email;
    loginPassword = pwd;
    loginCallbackId =
        performRemoteUrl(Parse::Instance()->login_url, loginBody(email, pwd), true, {});
}

void User::onLogin(QString email, QString pwd)
{
    login(email, pwd);
}

void User::onPerformRemoteUrl(int callbackId, int httperror, QString response)
{
    if (callbackId != loginCallbackId)
        return;
    const AccountReply answer = read_account_reply(response);
    qDebug() << "[Login]"
             << "callbackId" << callbackId << "httperror" << httperror << "response"
             << reply_for_log(response);
    if (answer.readable && !answer.success) {
        // The server said no: no retry, the count starts again.
        loginRetries = 0;
        qDebug() << "[Login] refused:" << answer.msg;
        emit sTokenLoginSuccess(false);
        return;
    }
    const QString newToken = answer.data.value(QStringLiteral("token")).toString();
    if (httperror != 200 || !answer.readable || newToken.isEmpty()) {
        loginRetry();
        return;
    }
    setUserToken(newToken);
    Config *config = Config::Instance();
    config->setRememberUserAccount(loginEmail);
    if (config->getRememberUserLogin())
        config->setRememberUserPwd(loginPassword);
    accountEmail = loginEmail;
    config->setAccountEmail(accountEmail);
}

void User::loginRetry()
{
    if (loginRetries < kMaxRetries) {
        ++loginRetries;
        QTimer::singleShot(kLoginRetryDelayMs, this,
                           [this] { emit sLogin(loginEmail, loginPassword); });
        return;
    }
    loginRetries = 0;
}

void User::setUserToken(const QString &t)
{
    token = t;
    Config::Instance()->setAccountToken(t);
    isLoggedOut = false;
    // A token handed over by a window or a re-login is no start-up check, whatever an earlier
    // check left behind: its series ends in a report to the one who waits for it.
    isSilentLogin = false;
    emit sUseUserToken(t);
}

void User::logout()
{
    qDebug() << "log out";
    isLoggedOut = true;
    updateUserInfo(0, QString(), true);
    loginEmail.clear();
    loginPassword.clear();
    Config *config = Config::Instance();
    config->setAccountEmail(QString());
    config->setAccountToken(QString());
    config->setUserInfo(QString());
}

bool User::isLogin()
{
    return userType == 1 && !isLoggedOut;
}

QString User::getUserToken()
{
    return token;
}

QString User::getUserMemberName()
{
    return displayName;
}

QString User::getUserMemberEmail()
{
    return accountEmail;
}

void User::sitePageReady()
{
    isSitePageReady = true;
    if (!userInfoText.isEmpty())
        emit sUserInfo(userInfoText);
}

void User::onUserInfo(QString)
{
    if (isSitePageReady) {
        isWebPageWaiting = false;
        webLoginTimer.stop();
        return;
    }
    isWebPageWaiting = true;
    if (!webLoginTimer.isActive())
        webLoginTimer.start(1000);
}

void User::onTimerWebloginTimeout()
{
    if (isWebPageWaiting)
        emit sUserInfo(userInfoText);
}

int User::performRemoteUrl(const QString &url, const QString &body, bool post,
                           QMap<QString, QString> headers)
{
    const int callbackId = g_callbackCounter.fetch_add(1, std::memory_order_seq_cst) + 1;
    QNetworkRequest request = account_json_request(url);
    for (auto it = headers.cbegin(); it != headers.cend(); ++it)
        request.setRawHeader(it.key().toUtf8(), it.value().toUtf8());
    // A server that accepts and then falls silent must not keep a window waiting for good.
    request.setTransferTimeout(requestTimeoutMs);
    if (!requestManager)
        requestManager = new QNetworkAccessManager(this);
    QNetworkReply *reply =
        post ? requestManager->post(request, body.toUtf8()) : requestManager->get(request);
    reply->setProperty("callbackId", callbackId);
    channelReplies.insert(callbackId, reply);
    connect(reply, &QNetworkReply::finished, this,
            [this, reply] { onChannelReplyFinished(reply); });
    return callbackId;
}

void User::onChannelReplyFinished(QNetworkReply *reply)
{
    const int callbackId = reply->property("callbackId").toInt();
    channelReplies.remove(callbackId);
    const QString body = reply->isOpen() ? QString::fromUtf8(reply->readAll()) : QString();
    const int status = channel_status(reply);
    qDebug() << "[Request]" << url_for_log(reply->url()) << "status" << status
             << reply_for_log(body);
    reply->deleteLater();
    emit sPerformRemoteUrl(callbackId, status, body);
}

QString User::emailErrorCodeMsg(QString)
{
    return QString();
}
