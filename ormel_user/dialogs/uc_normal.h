#pragma once

// The user-centre popup: picture, display name and e-mail address of the logged-in user, with
// "Change Password" and "Log out". Both act on the press. It hides when it loses the keyboard
// focus and is never shown again; the owner builds a new one for every request.

#include "ui_uc_normal.h"
#include "widgets/base_dialog.h"

class UcNormal : public BaseDialog
{
    Q_OBJECT

public:
    explicit UcNormal(QWidget *parent);
    ~UcNormal() override;

signals:
    void sChangePwd();

public slots:
    void onChangePwdClicked();
    void onLogoutClicked();

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    Ui_UcNormal ui;
};
