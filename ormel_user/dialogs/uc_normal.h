#pragma once

// The user-centre popup: picture, display name and e-mail address of the logged-in user, with
// "Change Password" and "Log out". Both act on the press. It hides when it loses the keyboard
// focus; its owner shows it again on the next request.

#include "ui_uc_normal.h"
#include "widgets/base_dialog.h"

class UcNormal : public ormel_internal::BaseDialog
{
    Q_OBJECT

public:
    explicit UcNormal(QWidget *parent);
    ~UcNormal() override;

    // Shows the name and the address the library holds now.
    void showUser();

signals:
    void sChangePwd();

public slots:
    void onChangePwdClicked();
    void onLogoutClicked();

protected:
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    Ui_UcNormal ui;
};
