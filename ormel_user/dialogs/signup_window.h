#pragma once

// The sign-up window: e-mail, password and user name, each checked when it is left; the e-mail
// is offered to the account API's "store" check, and the registration goes through the User
// object's request channel. A completed sign-up hands the new token to the User object and
// remembers the address and password. Every way out ends in reject(); the caller reads toLogin
// and registeredEmail afterwards.

#include "ui_signup_window.h"
#include "widgets/base_dialog.h"

#include <QString>

namespace ormel_internal {
class LoadingWd;
}

class SignupWindow : public ormel_internal::BaseDialog
{
    Q_OBJECT

public:
    explicit SignupWindow(QWidget *parent);
    ~SignupWindow() override;

    // One "@", no blank, something before it and a dotted domain after it; the server has the
    // last word.
    static bool isValidEmail(const QString &email);
    bool checkEmail(bool send);
    bool checkPwd();
    bool checkName();

    static constexpr int kMaxRetries = 6;
    static constexpr int kSuccessToastMs = 800;

    bool toLogin = false;
    QString registeredEmail;

signals:
    void sBeginNetworkLogin(QString email, QString name, QString pwd);

public slots:
    void onClose();
    void onToLoginBtnClicked();
    void onPwdEyeToggle(bool toggled);
    void onSignupBtnClicked();
    void onPerformRemoteUrl(int callbackId, int httperror, QString response);
    void onBeginNetworkLogin(QString email, QString name, QString pwd);
    void onSignupEmailEditFocusOut();
    void onSignupNameEditFocusOut();
    void onSignupPwdEditFocusOut();
    void onSignupEmailEditFocusIn();
    void onSignupNameEditFocusIn();
    void onSignupPwdEditFocusIn();
    void onSignupEmailEditEnter();
    void onSignupNameEditEnter();
    void onSignupPwdEditEnter();

protected:
    void changeEvent(QEvent *event) override;

private:
    void processRegisterReply(int httperror, const QString &response);
    void processCheckReply(const QString &response);
    void stopRegister(const QString &message);
    void showOverlay(bool show);
    bool registerRunning() const;
    // The address as the "store" check carries it: simplified, quotes kept.
    QString typedEmail() const;
    // The texts as checked and registered.
    QString cleanEmail() const;
    QString cleanName() const;
    QString cleanPwd() const;

    Ui_SignupWindow ui;
    int registerCallbackId = 0;
    int checkEmailCallbackId = 0;
    QString email;
    QString pwd;
    QString userName;
    ormel_internal::LoadingWd *loadingWd = nullptr;
    int retryCount = 0;
};
