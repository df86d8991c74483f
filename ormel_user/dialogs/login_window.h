#pragma once

// The login window: e-mail (with the remembered addresses in its list) and password, "Remember
// password", and the ways to the forgotten-password and sign-up windows. It sends its own login
// request, repeats it on failure, hands the token to the User object and closes once that login
// has succeeded. Every way out ends in reject(); the caller reads the two flags afterwards.

#include "ui_login_window.h"
#include "widgets/base_dialog.h"

#include <QModelIndex>
#include <QNetworkAccessManager>
#include <QString>

class QNetworkReply;

namespace ormel_internal {
class LoadingWd;
}

class LoginWindow : public ormel_internal::BaseDialog
{
    Q_OBJECT

public:
    explicit LoginWindow(QWidget *parent);
    ~LoginWindow() override;

    void setEmail(QString email);
    bool checkEmail(bool sendCheck);
    bool checkPwd();
    void hideArrowIfNoAccount();
    void setComboboxStyle();
    void processResponse(const QString &body);
    void retry();

    // Delays and bounds of the login request.
    static constexpr int kMaxRetries = 6;
    static constexpr int kRetryDelayMs = 1000;
    static constexpr int kTransferTimeoutMs = 10000;
    static constexpr int kSuccessToastMs = 800;

    // Replaces the repeat delay and the transfer time-out (shorter test runs).
    Q_DECL_HIDDEN void setTimings(int retryDelayMs, int transferTimeoutMs);

    bool forgetPwdChosen = false;
    bool signupChosen = false;

signals:
    void sBeginNetworkLogin(QString email, QString pwd);

public slots:
    void onClose();
    void onPwdEyeToggle(bool toggled);
    void onRememberBtnClicked();
    void onLoginForgetBtnClicked();
    void onLoginSignupBtnClicked();
    void onLoginBtnClicked();
    void onPerformRemoteUrl(int callbackId, int httperror, QString response);
    void onBeginNetworkLogin(QString email, QString pwd);
    void onTokenLoginSuccess(bool bSuccess);
    void onRememberCheckToggled(bool bToggled);
    void onLoginEmailEditFocusOut();
    void onLoginPwdEditFocusOut();
    void onLoginEmailEditFocusIn();
    void onLoginPwdEditFocusIn();
    void onLoginPwdEditEnter();
    void onLoginEmailText(QString text);

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void onNetworkFinished(QNetworkReply *reply);
    void removeLoginItem(QModelIndex index);

private:
    void showOverlay(bool show);
    bool loginRunning() const;
    // Text of the e-mail field as it is checked and sent.
    QString typedEmail() const;

    Ui_LoginWindow ui;
    int checkEmailCallbackId = 0;
    QNetworkAccessManager networkManager;
    QString comboNormalStyle;
    QString currentEmail;
    QString currentPwd;
    int retryCount = 0;
    ormel_internal::LoadingWd *loadingWd = nullptr;
    // A press on a row's delete icon removed the row: the release that follows selects nothing.
    bool swallowListRelease = false;
    int retryDelayMs = kRetryDelayMs;
    int transferTimeoutMs = kTransferTimeoutMs;
};
