#include "dialogs/change_password_window.h"

#include "account_reply.h"
#include "config.h"
#include "current_user.h"
#include "dialogs/password_rule.h"
#include "dialogs/password_submission.h"
#include "parse.h"
#include "user.h"

#include <QEvent>

using namespace ormel_internal;

ChangePasswordWindow::ChangePasswordWindow(QWidget *parent)
    : BaseDialog(parent, true)
{
    // Qt::Popup's bits on top of the dialog's make a frameless tool window.
    setWindowFlags(windowFlags() | Qt::Popup);
    setNeedESC(true);
    showCaption(false);
    enableCaptionCanMove(true);
    setCaptionHeight(70);
    ui.setupUi(baseMainFrame);
    useFrameSize();
    setCaptionText(tr("Login"));
    setBorderRadius(16);

    ui.closeBtn->move(20, 20);
    ui.changePwdLabel->clear();
    ui.changeNewPwdLabel->clear();
    ui.changeNewPwd2Label->clear();

    const Parse *parse = Parse::Instance();
    ui.submitBtn->setStyleSheet(
        QStringLiteral(
            "QPushButton{border: 0;background:  %1; border-radius: 4px;font-size: 16px; "
            "color: #FFFFFF;}                            QPushButton:hover{background: %2;}")
            .arg(parse->normal_color, parse->hover_color));
    connect(ui.closeBtn, &QPushButton::clicked, this, &ChangePasswordWindow::onClose);
    set_eye_pictures(ui.loginPwdEye);
    connect(ui.loginPwdEye, &QPushButton::toggled, this, &ChangePasswordWindow::onPwdEyeToggle);

    connect(ui.changePwdEdit, &StdLineedit::sStdLineeditFocusOut, this,
            &ChangePasswordWindow::onChangePwdEditFocusOut);
    connect(ui.changePwdEdit, &StdLineedit::sStdLineeditFocusIn, this,
            &ChangePasswordWindow::onChangePwdEditFocusIn);
    connect(ui.changePwdEdit, &StdLineedit::sEnter, this,
            &ChangePasswordWindow::onChangePwdEditEnter);
    connect(ui.changeNewPwdEdit, &StdLineedit::sStdLineeditFocusOut, this,
            &ChangePasswordWindow::onChangeNewPwdEditFocusOut);
    connect(ui.changeNewPwdEdit, &StdLineedit::sStdLineeditFocusIn, this,
            &ChangePasswordWindow::onChangeNewPwdEditFocusIn);
    connect(ui.changeNewPwdEdit, &StdLineedit::sEnter, this,
            &ChangePasswordWindow::onChangeNewPwdEditEnter);
    connect(ui.changeNewPwd2Edit, &StdLineedit::sStdLineeditFocusOut, this,
            &ChangePasswordWindow::onChangeNewPwd2EditFocusOut);
    connect(ui.changeNewPwd2Edit, &StdLineedit::sStdLineeditFocusIn, this,
            &ChangePasswordWindow::onChangeNewPwd2EditFocusIn);
    connect(ui.changeNewPwd2Edit, &StdLineedit::sEnter, this,
            &ChangePasswordWindow::onChangeNewPwd2EditEnter);

    // Built with its pictures, never shown in this window.
    ui.loginPwdEye->hide();
    for (StdLineedit *field : {ui.changePwdEdit, ui.changeNewPwdEdit, ui.changeNewPwd2Edit}) {
        add_focus_border(field);
        field->setAttribute(Qt::WA_MacShowFocusRect, false);
        // The fields' black text would make their placeholders look typed.
        field->setPlaceholderColor(QColor(0x9C, 0x9C, 0x9C));
    }

    connect(ui.submitBtn, &QPushButton::clicked, this, &ChangePasswordWindow::onSubmitBtnClicked);
    connect(this, &ChangePasswordWindow::sBeginNetworkLogin, this,
            &ChangePasswordWindow::onBeginNetworkLogin);
    connect(ormel_internal::current_user(), &User::sPerformRemoteUrl, this,
            &ChangePasswordWindow::onPerformRemoteUrl);
    setStyleSheet(styleSheet());

    submission = new PasswordSubmission(this, baseMainFrame, ui.changeNewPwd2Label,
                                        QStringLiteral("[Change password]"));

    ui.closeBtn->setFixedSize(24, 24);
    ui.closeBtn->setStyleSheet(QStringLiteral("border:0px;border-image:url(%1)")
                                   .arg(QStringLiteral(":/image/nav_close.png")));
}

ChangePasswordWindow::~ChangePasswordWindow() = default;

bool ChangePasswordWindow::checkPwd()
{
    return PasswordSubmission::checkField({ui.changePwdEdit, ui.changePwdLabel});
}

bool ChangePasswordWindow::checkNewPwd()
{
    return PasswordSubmission::checkField({ui.changeNewPwdEdit, ui.changeNewPwdLabel});
}

bool ChangePasswordWindow::checkNewPwd2()
{
    return PasswordSubmission::checkField({ui.changeNewPwd2Edit, ui.changeNewPwd2Label});
}

void ChangePasswordWindow::onSubmitBtnClicked()
{
    if (!submission->begin({{ui.changePwdEdit, ui.changePwdLabel},
                            {ui.changeNewPwdEdit, ui.changeNewPwdLabel},
                            {ui.changeNewPwd2Edit, ui.changeNewPwd2Label}}))
        return;
    onBeginNetworkLogin(Config::Instance()->getAccountEmail(),
                        sent_password(ui.changePwdEdit->text()),
                        sent_password(ui.changeNewPwdEdit->text()));
}

void ChangePasswordWindow::onBeginNetworkLogin(QString email, QString pwd, QString newpwd)
{
    currentEmail = email;
    currentPwd = pwd;
    newPwd = newpwd;
    const Parse *parse = Parse::Instance();
    const QString body = one_line_body({{QStringLiteral("email"), currentEmail},
                                        {QStringLiteral("password"), currentPwd},
                                        {QStringLiteral("new_password"), newPwd},
                                        {QStringLiteral("site"), parse->site}});
    submission->send(parse->reset_password_url, body, PasswordSubmission::tokenHeader());
}

void ChangePasswordWindow::onPerformRemoteUrl(int callbackId, int httperror, QString response)
{
    const PasswordSubmission::Outcome outcome = submission->read(callbackId, httperror, response);
    if (outcome == PasswordSubmission::Outcome::Failed)
        retry();
    else if (outcome == PasswordSubmission::Outcome::Accepted)
        submission->succeed(currentEmail, newPwd, tr("Your password has been changed."), 0);
}

void ChangePasswordWindow::retry()
{
    if (submission->nextAttempt())
        emit sBeginNetworkLogin(currentEmail, currentPwd, newPwd);
}

void ChangePasswordWindow::onClose()
{
    reject();
}

void ChangePasswordWindow::onToLoginBtnClicked()
{
    toLogin = true;
    reject();
}

void ChangePasswordWindow::onPwdEyeToggle(bool toggled)
{
    ui.changeNewPwd2Edit->setEchoMode(toggled ? QLineEdit::Normal : QLineEdit::Password);
}

void ChangePasswordWindow::onChangePwdEditFocusOut()
{
    checkPwd();
}

void ChangePasswordWindow::onChangePwdEditFocusIn()
{
    ui.changePwdLabel->clear();
}

void ChangePasswordWindow::onChangeNewPwdEditFocusOut()
{
    checkNewPwd();
}

void ChangePasswordWindow::onChangeNewPwdEditFocusIn()
{
    ui.changeNewPwdLabel->clear();
}

void ChangePasswordWindow::onChangeNewPwd2EditFocusOut()
{
    checkNewPwd2();
}

void ChangePasswordWindow::onChangeNewPwd2EditFocusIn()
{
    ui.changeNewPwd2Label->clear();
}

void ChangePasswordWindow::onChangePwdEditEnter()
{
    onSubmitBtnClicked();
}

void ChangePasswordWindow::onChangeNewPwdEditEnter()
{
    onSubmitBtnClicked();
}

void ChangePasswordWindow::onChangeNewPwd2EditEnter()
{
    onSubmitBtnClicked();
}

// The message labels and the window title keep their texts.
void ChangePasswordWindow::changeEvent(QEvent *event)
{
    if (event->type() != QEvent::LanguageChange) {
        BaseDialog::changeEvent(event);
        return;
    }
    ui.parseTipsLabel->setText(tr("Change password"));
    ui.signupEmailLabel_3->setText(tr("Current password"));
    ui.changePwdEdit->setPlaceholderText(tr("Enter your current password"));
    ui.signupEmailLabel_4->setText(tr("New password"));
    ui.changeNewPwdEdit->setPlaceholderText(tr("Use 6 or more characters"));
    ui.signupEmailLabel_5->setText(tr("Confirm new password"));
    ui.changeNewPwd2Edit->setPlaceholderText(tr("Use 6 or more characters"));
    ui.submitBtn->setText(tr("Submit"));
}
