#pragma once

// The login state of the accounts library: token, user information, silent login at start and
// the request channel to the account API.

#include "ormel_user_global.h"

#include <QHash>
#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class QNetworkAccessManager;
class QNetworkReply;

class ORMEL_USER_EXPORT User : public QObject
{
    Q_OBJECT
public:
    User();
    ~User() override;

    void tryLogin();
    QString getToken();
    void loginImm();
    void login(const QString &email, const QString &pwd);
    void setUserToken(const QString &token);
    void logout();
    bool isLogin();
    QString getUserToken();
    QString getUserMemberName();
    QString getUserMemberEmail();
    void processResponse(const QString &text);
    void updateData(QJsonObject info);
    void updateData2(bool upgradeDlg);
    void updateUserInfo(int type, const QString &name, bool upgradeDlg);
    void loginRetry();
    void sitePageReady();

    int performRemoteUrl(const QString &url, const QString &body, bool post,
                         QMap<QString, QString> headers);
    QString emailErrorCodeMsg(QString code);

    // The body of every login request: the indented JSON object with "email", "password", the
    // product's numbers and "encryption_key", members in key order, as UTF-8 text.
    Q_DECL_HIDDEN static QString loginBody(const QString &email, const QString &pwd);

    // Delays and bounds of the login traffic.
    static constexpr int kMaxRetries = 6;
    static constexpr int kUserInfoRetryDelayMs = 500;
    static constexpr int kLoginRetryDelayMs = 200;
    static constexpr int kUserInfoTimeoutMs = 10000;
    static constexpr int kSilentLoginTimeoutMs = 5000;
    static constexpr int kStartupReportDelayMs = 2000;
    static constexpr int kNoticeDelayMs = 500;
    // A channel request without progress for this long ends as a transport failure.
    static constexpr int kRequestTimeoutMs = 10000;

    // Replaces the start-up report delay and the user-information time-out (shorter test runs).
    Q_DECL_HIDDEN void setTimings(int startupReportDelayMs, int userInfoTimeoutMs);
    // Replaces the channel requests' time-out.
    Q_DECL_HIDDEN void setRequestTimeout(int ms);

public slots:
    void onUseUserToken(QString token);
    void onPerformRemoteUrl(int callbackId, int httperror, QString response);
    void onUserInfo(QString userInfo);
    void onTimerWebloginTimeout();
    void onLogin(QString email, QString pwd);
    void retry();
    void onNetworkFinished(QNetworkReply *reply);

signals:
    void sUserInfoUpdate(int type, bool upgradeDlg = false);
    void sUserInfo(QString userInfo);
    void sUseUserToken(QString token);
    void sTokenLoginSuccess(bool bSuccess);
    void sUserResetPwd();
    void sUserChangePwd();
    void sLogin(QString email, QString pwd);
    void sPerformRemoteUrl(int callbackId, int httperror, QString response);

private:
    void onChannelReplyFinished(QNetworkReply *reply);
    void scheduleStartupReport();

    int userType = 0;
    QString displayName;
    QNetworkAccessManager *userInfoManager = nullptr;
    QString token;
    QString pendingToken;
    int userInfoRetries = 0;
    int loginCallbackId = 0;
    QString userName;
    QString lastName;
    QString accountEmail;
    QString loginEmail;
    QString loginPassword;
    int loginRetries = 0;
    QString pwdNotice;
    QString userInfoText;
    bool isSitePageReady = false;
    QTimer webLoginTimer;
    bool isWebPageWaiting = false;
    bool isSilentLogin = false;
    bool isLoggedOut = false;
    QNetworkAccessManager *requestManager = nullptr;
    // The user-information request in flight; at most one at a time.
    QPointer<QNetworkReply> userInfoReply;
    // Channel requests in flight by callback id; a new login replaces the running one.
    QHash<int, QPointer<QNetworkReply>> channelReplies;
    int startupReportDelayMs = kStartupReportDelayMs;
    int userInfoTimeoutMs = kUserInfoTimeoutMs;
    int requestTimeoutMs = kRequestTimeoutMs;
};
