#pragma once

// The window for an account that still has its default password: the new password twice. It
// sends it with the address kept with the password notice, and after a success clears the notice,
// keeps the new credentials, logs in again with them, shows a toast and closes. Closing it
// dismisses the notice until the server reports the default password again.

#include "ui_change_default_password_window.h"
#include "widgets/base_dialog.h"

#include <QString>

class PasswordSubmission;

class ChangeDefaultPasswordWindow : public ormel_internal::BaseDialog
{
    Q_OBJECT

public:
    explicit ChangeDefaultPasswordWindow(QWidget *parent);
    ~ChangeDefaultPasswordWindow() override;

    bool checkPwd();
    bool checkPwd2();
    void retry();

    static constexpr int kSuccessToastMs = 800;

signals:
    void sBeginNetworkLogin(QString email, QString pwd);

public slots:
    void onClose();
    void onPwdEyeToggle(bool toggled);
    void onPwd2EyeToggle(bool toggled);
    void onSubmitBtnClicked();
    void onPerformRemoteUrl(int callbackId, int httperror, QString response);
    void onBeginNetworkLogin(QString email, QString pwd);
    void onChangePwdEditFocusOut();
    void onChangePwdEditFocusIn();
    void onChangePwd2EditFocusOut();
    void onChangePwd2EditFocusIn();
    void onChangePwdEditEnter();
    void onChangePwd2EditEnter();

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui_ChangeDefaultPasswordWindow ui;
    QString currentEmail;
    QString currentPwd;
    PasswordSubmission *submission = nullptr;
};
