#include "dialogs/signup_window.h"

#include "account_reply.h"
#include "config.h"
#include "current_user.h"
#include "dialogs/password_rule.h"
#include "parse.h"
#include "user.h"
#include "widgets/auto_close_message_box.h"
#include "widgets/loading_wd.h"
#include "widgets/std_lineedit.h"

#include <QDebug>
#include <QEvent>
#include <QPixmap>
#include <QRegularExpression>
#include <QTimer>

using namespace ormel_internal;

SignupWindow::SignupWindow(QWidget *parent)
    : BaseDialog(parent, true)
{
    // Qt::Popup's bits on top of the dialog's make a frameless tool window.
    setWindowFlags(windowFlags() | Qt::Popup);
    showCaption(false);
    enableCaptionCanMove(true);
    setCaptionHeight(70);
    ui.setupUi(baseMainFrame);
    useFrameSize();
    setBorderRadius(16);

    ui.closeBtn->move(20, 20);
    ui.closeBtn->setStyleSheet(QStringLiteral("border:0px;border-image:url(%1)")
                                   .arg(QStringLiteral(":/image/nav_close.png")));
    ui.signupEmailLabel->clear();
    ui.signupPwdLabel->clear();
    ui.signupNameLabel->clear();

    ui.loginPwdEye->setNormalIcon(QPixmap(QStringLiteral(":/image/pwd_normal@2x.png")));
    ui.loginPwdEye->setIconHover(QPixmap(QStringLiteral(":/image/pwd_normal_active@2x.png")));
    ui.loginPwdEye->setCheckedIcon(QPixmap(QStringLiteral(":/image/pwd_open@2x.png")));
    ui.loginPwdEye->setCheckedIconHover(QPixmap(QStringLiteral(":/image/pwd_open_active@2x.png")));
    ui.loginPwdEye->onToggled(false);

    const Parse *parse = Parse::Instance();
    ui.widget_5->setStyleSheet(
        ui.widget_5->styleSheet()
        + QStringLiteral(
              "QPushButton#signupBtn{ border: 0; background:%1;color:white;border-radius:4px; "
              "font-size: 16px;}QPushButton#signupBtn:hover{ background: %2; }")
              .arg(parse->normal_color, parse->hover_color));
    ui.signupToLoginBtn->setStyleSheet(
        ui.signupToLoginBtn->styleSheet()
        + QStringLiteral("QPushButton:hover { color: %1; }").arg(parse->normal_color));
    for (StdLineedit *field : {ui.signupEmailEdit, ui.signupPwdEdit, ui.signupNameEdit}) {
        field->setAttribute(Qt::WA_MacShowFocusRect, false);
        field->setStyleSheet(
            field->styleSheet()
            + QStringLiteral("QLineEdit:focus { border: 1px solid %1; }").arg(parse->normal_color));
    }

    connect(ui.closeBtn, &QPushButton::clicked, this, &SignupWindow::onClose);
    connect(ui.loginPwdEye, &QPushButton::toggled, this, &SignupWindow::onPwdEyeToggle);
    connect(ui.signupToLoginBtn, &QPushButton::clicked, this, &SignupWindow::onToLoginBtnClicked);
    connect(ui.signupEmailEdit, &StdLineedit::sStdLineeditFocusOut, this,
            &SignupWindow::onSignupEmailEditFocusOut);
    connect(ui.signupEmailEdit, &StdLineedit::sStdLineeditFocusIn, this,
            &SignupWindow::onSignupEmailEditFocusIn);
    connect(ui.signupEmailEdit, &StdLineedit::sEnter, this, &SignupWindow::onSignupEmailEditEnter);
    connect(ui.signupNameEdit, &StdLineedit::sStdLineeditFocusOut, this,
            &SignupWindow::onSignupNameEditFocusOut);
    connect(ui.signupNameEdit, &StdLineedit::sStdLineeditFocusIn, this,
            &SignupWindow::onSignupNameEditFocusIn);
    connect(ui.signupNameEdit, &StdLineedit::sEnter, this, &SignupWindow::onSignupNameEditEnter);
    connect(ui.signupPwdEdit, &StdLineedit::sStdLineeditFocusOut, this,
            &SignupWindow::onSignupPwdEditFocusOut);
    connect(ui.signupPwdEdit, &StdLineedit::sStdLineeditFocusIn, this,
            &SignupWindow::onSignupPwdEditFocusIn);
    connect(ui.signupPwdEdit, &StdLineedit::sEnter, this, &SignupWindow::onSignupPwdEditEnter);
    connect(ui.signupBtn, &QPushButton::clicked, this, &SignupWindow::onSignupBtnClicked);
    connect(ormel_internal::current_user(), &User::sPerformRemoteUrl, this,
            &SignupWindow::onPerformRemoteUrl);
    connect(this, &SignupWindow::sBeginNetworkLogin, this, &SignupWindow::onBeginNetworkLogin);

    QTimer::singleShot(10, this, [this] { setStyleSheet(styleSheet()); });
    QTimer::singleShot(0, this, [this] {
        activateWindow();
        raise();
        ui.signupEmailEdit->setFocus();
    });

    loadingWd = new ormel_internal::LoadingWd(this);
    loadingWd->hide();
}

SignupWindow::~SignupWindow()
{
    delete loadingWd;
}

bool SignupWindow::isValidEmail(const QString &address)
{
    static const QRegularExpression rule(QStringLiteral("^[^@\\s]+@[^@\\s.]+(\\.[^@\\s.]+)+$"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    return rule.match(address).hasMatch();
}

QString SignupWindow::typedEmail() const
{
    return ui.signupEmailEdit->text().simplified();
}

QString SignupWindow::cleanEmail() const
{
    return sent_text(ui.signupEmailEdit->text());
}

QString SignupWindow::cleanName() const
{
    return sent_text(ui.signupNameEdit->text());
}

QString SignupWindow::cleanPwd() const
{
    return sent_password(ui.signupPwdEdit->text());
}

bool SignupWindow::checkEmail(bool send)
{
    const QString address = cleanEmail();
    if (address.isEmpty()) {
        ui.signupEmailLabel->setText(missing_email_message());
        return false;
    }
    if (!isValidEmail(address)) {
        ui.signupEmailLabel->setText(account_message(
            QT_TRANSLATE_NOOP("AccountMessages", "Please enter a valid email address.")));
        return false;
    }
    if (send) {
        const Parse *parse = Parse::Instance();
        const QString body = one_line_body({{QStringLiteral("email"), typedEmail()},
                                            {QStringLiteral("site"), parse->site},
                                            {QStringLiteral("action"), QStringLiteral("store")}});
        checkEmailCallbackId = ormel_internal::current_user()->performRemoteUrl(
            parse->check_email_url, body, true, {});
    }
    return true;
}

bool SignupWindow::checkPwd()
{
    const QString problem = password_problem(cleanPwd());
    if (problem.isEmpty())
        return true;
    ui.signupPwdLabel->setText(problem);
    return false;
}

bool SignupWindow::checkName()
{
    if (!cleanName().isEmpty())
        return true;
    ui.signupNameLabel->setText(
        account_message(QT_TRANSLATE_NOOP("AccountMessages", "Please enter your name.")));
    return false;
}

bool SignupWindow::registerRunning() const
{
    return loadingWd->isShowing();
}

void SignupWindow::showOverlay(bool show)
{
    if (show)
        loadingWd->showOver(baseMainFrame);
    else
        loadingWd->hide();
}

void SignupWindow::onSignupBtnClicked()
{
    // One register at a time: the overlay covers the form, but Enter still reaches the fields.
    if (registerRunning())
        return;
    ui.signupEmailLabel->clear();
    ui.signupPwdLabel->clear();
    ui.signupNameLabel->clear();
    const bool emailOk = checkEmail(true);
    const bool pwdOk = checkPwd();
    const bool nameOk = checkName();
    if (!emailOk || !pwdOk || !nameOk)
        return;
    showOverlay(true);
    onBeginNetworkLogin(cleanEmail(), cleanName(), cleanPwd());
}

void SignupWindow::onBeginNetworkLogin(QString newEmail, QString name, QString newPwd)
{
    email = newEmail;
    userName = name;
    pwd = newPwd;
    const Parse *parse = Parse::Instance();
    const QString body = one_line_body({{QStringLiteral("email"), email},
                                        {QStringLiteral("username"), userName},
                                        {QStringLiteral("lastname"), QString()},
                                        {QStringLiteral("password"), pwd},
                                        {QStringLiteral("site"), parse->site},
                                        {QStringLiteral("product"), parse->product},
                                        {QStringLiteral("platform"), parse->platform}});
    registerCallbackId =
        ormel_internal::current_user()->performRemoteUrl(parse->register_url, body, true, {});
}

void SignupWindow::onPerformRemoteUrl(int callbackId, int httperror, QString response)
{
    if (callbackId == registerCallbackId) {
        registerCallbackId = 0;
        processRegisterReply(httperror, response);
    } else if (callbackId == checkEmailCallbackId) {
        checkEmailCallbackId = 0;
        processCheckReply(response);
    }
}

void SignupWindow::processRegisterReply(int httperror, const QString &response)
{
    qDebug() << "[Register]"
             << "status" << httperror << reply_for_log(response);
    const AccountReply answer = read_account_reply(response);
    // A refusal is an answer, whatever status it came with.
    if (answer.readable && !answer.success) {
        retryCount = 0;
        stopRegister(answer.msg);
        return;
    }
    if (httperror != 200 || !answer.readable) {
        if (retryCount >= kMaxRetries) {
            retryCount = 0;
            stopRegister(network_error_message());
            return;
        }
        ++retryCount;
        emit sBeginNetworkLogin(email, userName, pwd);
        return;
    }
    const QString token = answer.data.value(QStringLiteral("token")).toString();
    if (token.isEmpty()) {
        // Accepted without a token: nobody is logged in, so nothing is stored.
        qDebug() << "[Register] success without a token";
        retryCount = 0;
        stopRegister(answer.msg);
        return;
    }
    ormel_internal::current_user()->setUserToken(token);
    Config *config = Config::Instance();
    config->setRememberUserAccount(email);
    config->setRememberUserPwd(pwd);
    showOverlay(false);
    AutoCloseMessageBox::show(tr("Sign up successfully."), geometry(), this, 0, kSuccessToastMs,
                              false, true);
    registeredEmail = email;
    close();
}

void SignupWindow::stopRegister(const QString &message)
{
    showOverlay(false);
    ui.signupNameLabel->setText(message);
}

void SignupWindow::processCheckReply(const QString &response)
{
    qDebug() << "[Check Email]" << reply_for_log(response);
    const AccountReply answer = read_account_reply(response);
    if (answer.readable && !answer.success)
        ui.signupEmailLabel->setText(answer.msg);
}

void SignupWindow::onClose()
{
    reject();
}

void SignupWindow::onToLoginBtnClicked()
{
    toLogin = true;
    reject();
}

void SignupWindow::onPwdEyeToggle(bool toggled)
{
    ui.signupPwdEdit->setEchoMode(toggled ? QLineEdit::Normal : QLineEdit::Password);
}

void SignupWindow::onSignupEmailEditFocusOut()
{
    checkEmail(true);
}

void SignupWindow::onSignupNameEditFocusOut()
{
    checkName();
}

void SignupWindow::onSignupPwdEditFocusOut()
{
    checkPwd();
}

void SignupWindow::onSignupEmailEditFocusIn()
{
    ui.signupEmailLabel->clear();
}

void SignupWindow::onSignupNameEditFocusIn()
{
    ui.signupNameLabel->clear();
}

void SignupWindow::onSignupPwdEditFocusIn()
{
    ui.signupPwdLabel->clear();
}

void SignupWindow::onSignupEmailEditEnter()
{
    onSignupBtnClicked();
}

void SignupWindow::onSignupNameEditEnter()
{
    onSignupBtnClicked();
}

void SignupWindow::onSignupPwdEditEnter()
{
    onSignupBtnClicked();
}

// The error lines keep their texts.
void SignupWindow::changeEvent(QEvent *event)
{
    if (event->type() != QEvent::LanguageChange) {
        BaseDialog::changeEvent(event);
        return;
    }
    ui.retranslateUi(baseMainFrame);
}
