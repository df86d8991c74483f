#include "dialogs/login_window.h"

#include "account_reply.h"
#include "config.h"
#include "current_user.h"
#include "database.h"
#include "dialogs/login_item_delegate.h"
#include "dialogs/password_rule.h"
#include "parse.h"
#include "user.h"
#include "widgets/auto_close_failed_box.h"
#include "widgets/auto_close_message_box.h"
#include "widgets/loading_wd.h"
#include "widgets/std_lineedit.h"

#include <QDebug>
#include <QEvent>
#include <QListView>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPixmap>
#include <QTimer>

using namespace ormel_internal;

namespace {

const char kDropDown[] = "url(:/image/std_dropdown.png)";
const char kDropUp[] = "url(:/image/std_dropup.png)";

QString combo_style()
{
    return QStringLiteral(
               "QComboBox { padding: 0 15px; background: #FFFFFF; border: 1px solid #E5E3E1; "
               "border-radius: 4px; "
               "font-size: 14px; color: #5C5C5C; }"
               "QComboBox QAbstractItemView { font-size: 12px; }"
               "QComboBox QAbstractItemView::item { min-height: 24px; min-width: 60px; border: 0; "
               "color: #5C5C5C; "
               "padding: 0 26px 0 16px; background: #FFFFFF; }"
               "QAbstractItemView::item:hover { background: rgb(245, 245, 247); color: #9C9C9C; }"
               "QComboBox::drop-down { subcontrol-origin: padding; subcontrol-position: top right; "
               "width: 50px; "
               "border-bottom-right-radius: 4px; }"
               "QComboBox::down-arrow { width: 20px; height: 20px; image: url(%1); }"
               "QComboBox::down-arrow:on { width: 20px; height: 20px; image: url(%1); }"
               "QComboBox QScrollBar:vertical { width: 8px; background: #d0d2d4; }"
               "QScrollBar::handle:vertical { background: #A0A0A0; border-radius: 4px; }"
               "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
               "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }")
        .arg(QStringLiteral(":/image/std_dropdown.png"));
}

// The password the field starts with for an address: the remembered one, only while the login is
// remembered and for exactly the remembered address.
QString remembered_password_for(const QString &email)
{
    Config *config = Config::Instance();
    const QString account = config->getRememberUserAccount();
    if (!config->getRememberUserLogin() || account.isEmpty() || email != account)
        return QString();
    return config->getRememberUserPwd();
}

} // namespace

LoginWindow::LoginWindow(QWidget *parent)
    : BaseDialog(parent, true)
{
    showCaption(false);
    enableCaptionCanMove(true);
    setCaptionHeight(70);
    ui.setupUi(baseMainFrame);
    auto *emailEdit = new StdLineedit(ui.loginEmailComboBox);
    ui.loginEmailComboBox->setLineEdit(emailEdit);
    useFrameSize();
    setCaptionText(tr("Login"));
    setBorderRadius(16);
    setAttribute(Qt::WA_DeleteOnClose, false);

    ui.closeBtn->move(20, 20);
    ui.loginEmailComboBox->setAttribute(Qt::WA_MacShowFocusRect, false);
    ui.loginPwdEdit->setAttribute(Qt::WA_MacShowFocusRect, false);
    emailEdit->setPlaceholderText(tr("Email"));
    ui.loginEmailLabel->clear();
    ui.loginPwdLabel->clear();
    ui.loginPwdLabel->hide();
    ui.closeBtn->setStyleSheet(QStringLiteral("border:0px;border-image:url(%1)")
                                   .arg(QStringLiteral(":/image/nav_close.png")));

    // Before the check is connected: reflecting the stored choice writes nothing.
    if (Config::Instance()->getRememberUserLogin())
        ui.rememberCheck->setChecked(true);

    const QPixmap eyeClosed(QStringLiteral(":/image/pwd_eyes_close.png"));
    const QPixmap eyeOpen(QStringLiteral(":/image/pwd_eyes_open.png"));
    ui.loginPwdEye->setNormalIcon(eyeClosed);
    ui.loginPwdEye->setIconHover(eyeClosed);
    ui.loginPwdEye->setCheckedIcon(eyeOpen);
    ui.loginPwdEye->setCheckedIconHover(eyeOpen);
    ui.loginPwdEye->onToggled(false);

    const Parse *parse = Parse::Instance();
    ui.rememberCheck->setStyleSheet(
        QStringLiteral("QPushButton{border-image:url(%1)}QPushButton:checked{border-image:url(%2)}")
            .arg(QStringLiteral(":/image/checkbox_unchecked.png"), parse->checkbox));
    ui.widget_5->setStyleSheet(
        ui.widget_5->styleSheet()
        + QStringLiteral(
              "QPushButton#loginBtn { border: 0; background: %1; border-radius: 4px; "
              "font-size: 16px; color: white; }QPushButton#loginBtn:hover { background: %2 }")
              .arg(parse->normal_color, parse->hover_color));
    ui.widget_9->setStyleSheet(
        ui.widget_9->styleSheet()
        + QStringLiteral("StdLabel#loginForgetBtn {\tborder: 0; font-size: 14px;  color: #9C9C9C; }"
                         "StdLabel#loginForgetBtn:hover { color: %1;}")
              .arg(parse->normal_color));
    ui.loginSignupBtn->setStyleSheet(
        QStringLiteral("QPushButton { border: 0; font-size: 14px; color: #4F4F4F; "
                       "}QPushButton:hover { color: %1; }")
            .arg(parse->normal_color));
    ui.loginPwdEdit->setStyleSheet(
        ui.loginPwdEdit->styleSheet()
        + QStringLiteral("QLineEdit:focus { border: 1px solid %1; }").arg(parse->normal_color));

    User *user = ormel_internal::current_user();
    auto *delegate = new LoginItemDelegate(this);
    connect(ui.closeBtn, &QPushButton::clicked, this, &LoginWindow::onClose);
    connect(ui.loginPwdEye, &QPushButton::toggled, this, &LoginWindow::onPwdEyeToggle);
    connect(ui.rememberBtn, &StdLabel::sClicked, this, &LoginWindow::onRememberBtnClicked);
    connect(ui.loginForgetBtn, &StdLabel::sClicked, this, &LoginWindow::onLoginForgetBtnClicked);
    connect(ui.loginSignupBtn, &QPushButton::clicked, this, &LoginWindow::onLoginSignupBtnClicked);
    connect(ui.rememberCheck, &QPushButton::toggled, this, &LoginWindow::onRememberCheckToggled);
    connect(ui.loginBtn, &QPushButton::clicked, this, &LoginWindow::onLoginBtnClicked);
    connect(emailEdit, &StdLineedit::sStdLineeditFocusOut, this,
            &LoginWindow::onLoginEmailEditFocusOut);
    connect(emailEdit, &QLineEdit::textChanged, this, &LoginWindow::onLoginEmailText);
    connect(emailEdit, &StdLineedit::sStdLineeditFocusIn, this,
            &LoginWindow::onLoginEmailEditFocusIn);
    connect(emailEdit, &QLineEdit::returnPressed, this, &LoginWindow::onLoginPwdEditEnter);
    // The field keeps Return and Enter for itself and reports them as sEnter.
    connect(emailEdit, &StdLineedit::sEnter, this, &LoginWindow::onLoginPwdEditEnter);
    connect(ui.loginPwdEdit, &StdLineedit::sStdLineeditFocusOut, this,
            &LoginWindow::onLoginPwdEditFocusOut);
    connect(ui.loginPwdEdit, &StdLineedit::sStdLineeditFocusIn, this,
            &LoginWindow::onLoginPwdEditFocusIn);
    connect(ui.loginPwdEdit, &StdLineedit::sEnter, this, &LoginWindow::onLoginPwdEditEnter);
    connect(&networkManager, &QNetworkAccessManager::finished, this,
            &LoginWindow::onNetworkFinished);
    connect(user, &User::sPerformRemoteUrl, this, &LoginWindow::onPerformRemoteUrl);
    connect(this, &LoginWindow::sBeginNetworkLogin, this, &LoginWindow::onBeginNetworkLogin);
    connect(user, &User::sTokenLoginSuccess, this, &LoginWindow::onTokenLoginSuccess);
    connect(delegate, &LoginItemDelegate::deleteItem, this, &LoginWindow::removeLoginItem);

    loadingWd = new ormel_internal::LoadingWd(this);
    loadingWd->hide();

    ui.loginEmailComboBox->addItems(Database::Instance()->allLoginEmailList());
    ui.loginEmailComboBox->setView(new QListView);
    ui.loginEmailComboBox->setItemDelegate(delegate);
    // After the box's own filter, so this one sees the list's mouse events first.
    ui.loginEmailComboBox->view()->viewport()->installEventFilter(this);

    setComboboxStyle();
    hideArrowIfNoAccount();

    // The password sheet's black text would make its placeholder look typed: it shows grey, as the
    // e-mail field's does.
    ui.loginPwdEdit->setPlaceholderColor(QColor(0x9C, 0x9C, 0x9C));

    const QString account = Config::Instance()->getRememberUserAccount();
    ui.loginEmailComboBox->setEditText(account);
    ui.loginPwdEdit->setText(remembered_password_for(account));
}

LoginWindow::~LoginWindow()
{
    delete loadingWd;
}

void LoginWindow::setTimings(int retryDelay, int transferTimeout)
{
    retryDelayMs = retryDelay;
    transferTimeoutMs = transferTimeout;
}

void LoginWindow::setEmail(QString email)
{
    ui.loginEmailComboBox->setEditText(email);
}

QString LoginWindow::typedEmail() const
{
    return ui.loginEmailComboBox->currentText().simplified();
}

bool LoginWindow::checkEmail(bool sendCheck)
{
    const QString email = typedEmail();
    if (email.isEmpty()) {
        ui.loginEmailLabel->setText(missing_email_message());
        return false;
    }
    ui.loginEmailLabel->clear();
    if (sendCheck) {
        const Parse *parse = Parse::Instance();
        const QString body = one_line_body({{QStringLiteral("email"), email},
                                            {QStringLiteral("site"), parse->site},
                                            {QStringLiteral("action"), QStringLiteral("reset")}});
        checkEmailCallbackId = ormel_internal::current_user()->performRemoteUrl(
            parse->check_email_url, body, true, {});
    }
    return true;
}

bool LoginWindow::checkPwd()
{
    ui.loginPwdLabel->clear();
    ui.loginPwdLabel->hide();
    const QString problem = password_problem(sent_password(ui.loginPwdEdit->text()));
    if (problem.isEmpty())
        return true;
    ui.loginPwdLabel->setText(problem);
    ui.loginPwdLabel->show();
    return false;
}

void LoginWindow::hideArrowIfNoAccount()
{
    if (!Database::Instance()->allLoginEmailList().isEmpty()) {
        ui.loginEmailComboBox->setStyleSheet(comboNormalStyle);
        return;
    }
    QString sheet = ui.loginEmailComboBox->styleSheet();
    sheet.replace(QLatin1String(kDropDown), QLatin1String("none"));
    sheet.replace(QLatin1String(kDropUp), QLatin1String("none"));
    ui.loginEmailComboBox->setStyleSheet(sheet);
}

void LoginWindow::setComboboxStyle()
{
    comboNormalStyle = combo_style();
    ui.loginEmailComboBox->setStyleSheet(comboNormalStyle);
}

bool LoginWindow::loginRunning() const
{
    return loadingWd->isShowing();
}

void LoginWindow::showOverlay(bool show)
{
    if (show)
        loadingWd->showOver(baseMainFrame);
    else
        loadingWd->hide();
}

void LoginWindow::onLoginBtnClicked()
{
    // One login at a time: the overlay covers the form, but Return still reaches the fields.
    if (loginRunning())
        return;
    if (!checkEmail(false) || !checkPwd())
        return;
    QString email = typedEmail();
    email.remove(QLatin1Char('"'));
    const QString pwd = sent_password(ui.loginPwdEdit->text());
    showOverlay(true);
    onBeginNetworkLogin(email, pwd);
}

void LoginWindow::onBeginNetworkLogin(QString email, QString pwd)
{
    currentEmail = email;
    currentPwd = pwd;
    QNetworkRequest request = account_json_request(Parse::Instance()->login_url);
    request.setTransferTimeout(transferTimeoutMs);
    qDebug() << "[URL] login_url: [ARG]" << url_for_log(request.url());
    networkManager.post(request, User::loginBody(currentEmail, currentPwd).toUtf8());
}

void LoginWindow::onNetworkFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    QString body;
    if (!finished_reply_body(reply, &body)) {
        retry();
        return;
    }
    qDebug() << "[Login] http return header";
    for (const QNetworkReply::RawHeaderPair &header : reply->rawHeaderPairs())
        qDebug() << "[Login] header" << header.first;
    processResponse(body);
}

void LoginWindow::processResponse(const QString &body)
{
    qDebug() << "[Login]" << reply_for_log(body);
    const AccountReply answer = read_account_reply(body);
    if (!answer.readable) {
        qDebug() << "[login] parse json error retry";
        retry();
        return;
    }
    if (!answer.success) {
        retryCount = 0;
        showOverlay(false);
        ui.loginPwdLabel->setText(answer.msg);
        ui.loginPwdLabel->show();
        return;
    }
    const QString token = answer.data.value(QStringLiteral("token")).toString();
    if (token.isEmpty()) {
        qDebug() << "[Login] success without a token, retry";
        retry();
        return;
    }
    ormel_internal::current_user()->setUserToken(token);
    Config *config = Config::Instance();
    config->setRememberUserAccount(currentEmail);
    const bool remember = ui.rememberCheck->isChecked();
    config->setRememberUserLogin(remember);
    // A password nobody asked to remember is not kept, not even for this run.
    config->setRememberUserPwd(remember ? currentPwd : QString());
    // The overlay stays until the User object reports how the login with the token went.
}

void LoginWindow::retry()
{
    if (retryCount < kMaxRetries) {
        ++retryCount;
        QTimer::singleShot(retryDelayMs, this,
                           [this] { emit sBeginNetworkLogin(currentEmail, currentPwd); });
        return;
    }
    retryCount = 0;
    showOverlay(false);
    ui.loginPwdLabel->setText(network_error_message());
    ui.loginPwdLabel->show();
}

void LoginWindow::onTokenLoginSuccess(bool bSuccess)
{
    showOverlay(false);
    if (!bSuccess) {
        AutoCloseFailedBox::show(tr("Failed to login."), geometry(), this, true);
        return;
    }
    if (isVisible())
        AutoCloseMessageBox::show(tr("Logged in successfully"), geometry(), this, 0,
                                  kSuccessToastMs, false, true);
    close();
}

void LoginWindow::onPerformRemoteUrl(int callbackId, int httperror, QString response)
{
    qDebug() << "[CallbackId]" << callbackId << " [httpRetcode]" << httperror;
    if (callbackId != checkEmailCallbackId)
        return;
    checkEmailCallbackId = 0;
    qDebug() << "[Check Email]" << reply_for_log(response);
    // Only a readable refusal has something to say, whatever the status it came with.
    const AccountReply answer = read_account_reply(response);
    if (!answer.readable || answer.success)
        return;
    QString text = ormel_internal::current_user()->emailErrorCodeMsg(answer.code);
    if (text.isEmpty())
        text = answer.msg;
    ui.loginEmailLabel->setText(text);
}

void LoginWindow::removeLoginItem(QModelIndex index)
{
    const QString email = index.data(Qt::DisplayRole).toString();
    Database::Instance()->deleteLoginEmail(email);
    Config *config = Config::Instance();
    if (email == config->getRememberUserAccount()) {
        config->setRememberUserAccount(QString());
        config->setRememberUserPwd(QString());
    }
    swallowListRelease = true;
    ui.loginEmailComboBox->removeItem(index.row());
    if (ui.loginEmailComboBox->count() == 0)
        ui.loginEmailComboBox->hidePopup();
    hideArrowIfNoAccount();
}

bool LoginWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui.loginEmailComboBox->view()->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            swallowListRelease = false;
        } else if (event->type() == QEvent::MouseButtonRelease && swallowListRelease) {
            // Else the box would pick the row that moved under the pointer.
            swallowListRelease = false;
            return true;
        }
    }
    return BaseDialog::eventFilter(watched, event);
}

void LoginWindow::onLoginEmailText(QString text)
{
    ui.loginEmailComboBox->hidePopup();
    ui.loginPwdEdit->setText(remembered_password_for(text));
}

void LoginWindow::onPwdEyeToggle(bool toggled)
{
    ui.loginPwdEdit->setEchoMode(toggled ? QLineEdit::Normal : QLineEdit::Password);
}

void LoginWindow::onRememberBtnClicked()
{
    ui.rememberCheck->toggle();
}

void LoginWindow::onRememberCheckToggled(bool bToggled)
{
    Config::Instance()->setRememberUserLogin(bToggled);
}

void LoginWindow::onLoginForgetBtnClicked()
{
    forgetPwdChosen = true;
    reject();
}

void LoginWindow::onLoginSignupBtnClicked()
{
    signupChosen = true;
    reject();
}

void LoginWindow::onClose()
{
    reject();
}

void LoginWindow::onLoginEmailEditFocusOut()
{
    checkEmail(true);
}

void LoginWindow::onLoginEmailEditFocusIn()
{
    ui.loginEmailLabel->clear();
}

void LoginWindow::onLoginPwdEditFocusOut()
{
    checkPwd();
}

void LoginWindow::onLoginPwdEditFocusIn()
{
    ui.loginPwdLabel->clear();
    ui.loginPwdLabel->hide();
}

void LoginWindow::onLoginPwdEditEnter()
{
    onLoginBtnClicked();
}

void LoginWindow::changeEvent(QEvent *event)
{
    if (event->type() != QEvent::LanguageChange) {
        BaseDialog::changeEvent(event);
        return;
    }
    ui.parseTipsLabel->setText(tr("Login"));
    ui.loginEmailComboBox->lineEdit()->setPlaceholderText(tr("Email"));
    ui.loginPwdEdit->setPlaceholderText(tr("Password"));
    ui.loginPwdLabel->setText(
        account_message(QT_TRANSLATE_NOOP("AccountMessages", "Password must be 6-18 characters.")));
    ui.rememberBtn->setText(tr("Remember password"));
    ui.loginForgetBtn->setText(tr("Forgot password >"));
    ui.loginBtn->setText(tr("Login"));
    ui.loginSignupBtn->setText(tr("New here? Sign up  >"));
}
