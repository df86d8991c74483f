#include "dialogs/change_default_password_window.h"

#include "account_reply.h"
#include "config.h"
#include "current_user.h"
#include "dialogs/password_rule.h"
#include "dialogs/password_submission.h"
#include "parse.h"
#include "user.h"

#include <QEvent>
#include <QTimer>

using namespace ormel_internal;

ChangeDefaultPasswordWindow::ChangeDefaultPasswordWindow(QWidget *parent)
    : BaseDialog(parent, true)
{
    // Qt::Popup's bits on top of the dialog's make a frameless tool window.
    setWindowFlags(windowFlags() | Qt::Popup);
    showCaption(false);
    enableCaptionCanMove(true);
    setCaptionHeight(70);
    ui.setupUi(baseMainFrame);
    useFrameSize();
    setCaptionText(tr("Login"));
    setBorderRadius(16);
    setAttribute(Qt::WA_DeleteOnClose, false);

    ui.closeBtn->move(20, 20);
    ui.changePwdLabel->clear();
    ui.changePwd2Label->clear();
    connect(ui.closeBtn, &QPushButton::clicked, this, &ChangeDefaultPasswordWindow::onClose);
    ui.changePwdEdit->setAttribute(Qt::WA_MacShowFocusRect, false);
    ui.changePwd2Edit->setAttribute(Qt::WA_MacShowFocusRect, false);

    set_eye_pictures(ui.changePwdEye);
    set_eye_pictures(ui.changePwd2Eye);
    connect(ui.changePwdEye, &QPushButton::toggled, this,
            &ChangeDefaultPasswordWindow::onPwdEyeToggle);
    connect(ui.changePwd2Eye, &QPushButton::toggled, this,
            &ChangeDefaultPasswordWindow::onPwd2EyeToggle);

    const Parse *parse = Parse::Instance();
    // No shadow under the button: style sheets cannot draw one.
    ui.widget_3->setStyleSheet(
        ui.widget_3->styleSheet()
        + QStringLiteral("QPushButton#submitBtn { border: 0; background: qlineargradient("
                         "spread : pad, x1 : 0, y1 : 0, x2 : 1, y2 : 0, stop : 0 %1, stop : 1 %2); "
                         "border-radius: 20px; font-size: 16px;  color: %5; }"
                         "QPushButton#submitBtn:hover { background: qlineargradient("
                         "spread : pad,x1 : 0,y1 : 0,x2 : 1,y2 : 0,stop : 0 %3,stop : 1 %4); }")
              .arg(parse->normal_color, parse->normal_color, parse->hover_color, parse->hover_color,
                   QStringLiteral("white")));
    for (StdLineedit *field : {ui.changePwdEdit, ui.changePwd2Edit}) {
        add_focus_border(field);
        // The fields' grey text would make their placeholders look typed.
        field->setPlaceholderColor(QColor(0x9C, 0x9C, 0x9C));
    }

    connect(ui.submitBtn, &QPushButton::clicked, this,
            &ChangeDefaultPasswordWindow::onSubmitBtnClicked);
    connect(ui.changePwdEdit, &StdLineedit::sStdLineeditFocusOut, this,
            &ChangeDefaultPasswordWindow::onChangePwdEditFocusOut);
    connect(ui.changePwdEdit, &StdLineedit::sStdLineeditFocusIn, this,
            &ChangeDefaultPasswordWindow::onChangePwdEditFocusIn);
    connect(ui.changePwdEdit, &StdLineedit::sEnter, this,
            &ChangeDefaultPasswordWindow::onChangePwdEditEnter);
    connect(ui.changePwd2Edit, &StdLineedit::sStdLineeditFocusOut, this,
            &ChangeDefaultPasswordWindow::onChangePwd2EditFocusOut);
    connect(ui.changePwd2Edit, &StdLineedit::sStdLineeditFocusIn, this,
            &ChangeDefaultPasswordWindow::onChangePwd2EditFocusIn);
    connect(ui.changePwd2Edit, &StdLineedit::sEnter, this,
            &ChangeDefaultPasswordWindow::onChangePwd2EditEnter);
    connect(this, &ChangeDefaultPasswordWindow::sBeginNetworkLogin, this,
            &ChangeDefaultPasswordWindow::onBeginNetworkLogin);
    connect(ormel_internal::current_user(), &User::sPerformRemoteUrl, this,
            &ChangeDefaultPasswordWindow::onPerformRemoteUrl);

    QTimer::singleShot(10, this, [this] { setStyleSheet(styleSheet()); });

    submission = new PasswordSubmission(this, baseMainFrame, ui.changePwd2Label,
                                        QStringLiteral("[Change Default Pwd]"));
}

ChangeDefaultPasswordWindow::~ChangeDefaultPasswordWindow() = default;

bool ChangeDefaultPasswordWindow::checkPwd()
{
    return PasswordSubmission::checkField({ui.changePwdEdit, ui.changePwdLabel});
}

bool ChangeDefaultPasswordWindow::checkPwd2()
{
    return PasswordSubmission::checkField({ui.changePwd2Edit, ui.changePwd2Label});
}

void ChangeDefaultPasswordWindow::onSubmitBtnClicked()
{
    if (!submission->begin(
            {{ui.changePwdEdit, ui.changePwdLabel}, {ui.changePwd2Edit, ui.changePwd2Label}}))
        return;
    onBeginNetworkLogin(Config::Instance()->getRegisterEmail(),
                        sent_password(ui.changePwdEdit->text()));
}

void ChangeDefaultPasswordWindow::onBeginNetworkLogin(QString email, QString pwd)
{
    currentEmail = email;
    currentPwd = pwd;
    const Parse *parse = Parse::Instance();
    const QString body = one_line_body({{QStringLiteral("email"), currentEmail},
                                        {QStringLiteral("password"), currentPwd},
                                        {QStringLiteral("site"), parse->site}});
    submission->send(parse->default_set_password_url, body, PasswordSubmission::tokenHeader());
}

void ChangeDefaultPasswordWindow::onPerformRemoteUrl(int callbackId, int httperror,
                                                     QString response)
{
    const PasswordSubmission::Outcome outcome = submission->read(callbackId, httperror, response);
    if (outcome == PasswordSubmission::Outcome::Failed) {
        retry();
    } else if (outcome == PasswordSubmission::Outcome::Accepted) {
        Config::Instance()->setRegisterPwdNotice(QString());
        submission->succeed(currentEmail, currentPwd, tr("Changed successfully."), kSuccessToastMs);
    }
}

void ChangeDefaultPasswordWindow::retry()
{
    if (submission->nextAttempt())
        emit sBeginNetworkLogin(currentEmail, currentPwd);
}

void ChangeDefaultPasswordWindow::onClose()
{
    Config::Instance()->setRegisterPwdNotice(QString());
    reject();
}

void ChangeDefaultPasswordWindow::onPwdEyeToggle(bool toggled)
{
    ui.changePwdEdit->setEchoMode(toggled ? QLineEdit::Normal : QLineEdit::Password);
}

void ChangeDefaultPasswordWindow::onPwd2EyeToggle(bool toggled)
{
    ui.changePwd2Edit->setEchoMode(toggled ? QLineEdit::Normal : QLineEdit::Password);
}

void ChangeDefaultPasswordWindow::onChangePwdEditFocusOut()
{
    checkPwd();
}

void ChangeDefaultPasswordWindow::onChangePwdEditFocusIn()
{
    ui.changePwdLabel->clear();
}

void ChangeDefaultPasswordWindow::onChangePwd2EditFocusOut()
{
    checkPwd2();
}

void ChangeDefaultPasswordWindow::onChangePwd2EditFocusIn()
{
    ui.changePwd2Label->clear();
}

void ChangeDefaultPasswordWindow::onChangePwdEditEnter()
{
    onSubmitBtnClicked();
}

void ChangeDefaultPasswordWindow::onChangePwd2EditEnter()
{
    onSubmitBtnClicked();
}

// The texts again, and the field messages for the new language's reader.
void ChangeDefaultPasswordWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui.retranslateUi(baseMainFrame);
        ui.changePwdLabel->clear();
        ui.changePwd2Label->clear();
        checkPwd();
        checkPwd2();
    }
    BaseDialog::changeEvent(event);
}
