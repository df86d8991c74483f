#pragma once

// The change-password window of a logged-in user: current password, new password and its
// confirmation. It sends them with the account's address and token, and after a success keeps
// the new credentials, logs in again with them, shows a toast and closes. Esc and the close
// button reject it.

#include "ui_change_password_window.h"
#include "widgets/base_dialog.h"

#include <QString>

class PasswordSubmission;

class ChangePasswordWindow : public ormel_internal::BaseDialog
{
    Q_OBJECT

public:
    explicit ChangePasswordWindow(QWidget *parent);
    ~ChangePasswordWindow() override;

    bool checkPwd();
    bool checkNewPwd();
    bool checkNewPwd2();
    void retry();

    // Set by onToLoginBtnClicked() just before the window is rejected.
    bool toLogin = false;

signals:
    void sBeginNetworkLogin(QString email, QString pwd, QString newpwd);

public slots:
    void onClose();
    void onToLoginBtnClicked();
    void onPwdEyeToggle(bool toggled);
    void onSubmitBtnClicked();
    void onBeginNetworkLogin(QString email, QString pwd, QString newpwd);
    void onPerformRemoteUrl(int callbackId, int httperror, QString response);
    void onChangePwdEditFocusOut();
    void onChangePwdEditFocusIn();
    void onChangeNewPwdEditFocusOut();
    void onChangeNewPwdEditFocusIn();
    void onChangeNewPwd2EditFocusOut();
    void onChangeNewPwd2EditFocusIn();
    void onChangePwdEditEnter();
    void onChangeNewPwdEditEnter();
    void onChangeNewPwd2EditEnter();

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui_ChangePasswordWindow ui;
    QString currentEmail;
    QString currentPwd;
    QString newPwd;
    PasswordSubmission *submission = nullptr;
};
