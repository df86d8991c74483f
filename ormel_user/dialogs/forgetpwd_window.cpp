#include "dialogs/forgetpwd_window.h"

#include "account_reply.h"
#include "dialogs/password_rule.h"
#include "parse.h"
#include "widgets/auto_close_message_box.h"
#include "widgets/loading_wd.h"
#include "widgets/std_lineedit.h"

#include <QDebug>
#include <QEvent>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

using namespace ormel_internal;

ForgetpwdWindow::ForgetpwdWindow(QWidget *parent)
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
    ui.forgetEmailLabel->clear();
    ui.forgetEmailEdit->setAttribute(Qt::WA_MacShowFocusRect, false);
    const Parse *parse = Parse::Instance();
    ui.widget_5->setStyleSheet(
        ui.widget_5->styleSheet()
        + QStringLiteral(
              "QPushButton#sendMailBtn { border: 0; background: %1; border-radius: 4px; "
              "font-size: 16px;  color: white; }QPushButton#sendMailBtn:hover { background: %2; }")
              .arg(parse->normal_color, parse->hover_color));
    ui.forgetEmailEdit->setStyleSheet(
        ui.forgetEmailEdit->styleSheet()
        + QStringLiteral("QLineEdit:focus { border: 1px solid %1; }").arg(parse->normal_color));

    connect(ui.closeBtn, &QPushButton::clicked, this, &ForgetpwdWindow::onClose);
    connect(ui.signupToLoginBtn, &QPushButton::clicked, this, &ForgetpwdWindow::onToLoginBtn);
    connect(ui.sendMailBtn, &QPushButton::clicked, this, &ForgetpwdWindow::onSendMailBtnClicked);
    connect(ui.forgetEmailEdit, &StdLineedit::sStdLineeditFocusOut, this,
            &ForgetpwdWindow::onLoginEmailEditFocusOut);
    connect(ui.forgetEmailEdit, &StdLineedit::sEnter, this,
            &ForgetpwdWindow::onLoginEmailEditEnter);
    connect(this, &ForgetpwdWindow::sBeginNetworkLogin, this,
            &ForgetpwdWindow::onBeginNetworkLogin);

    QTimer::singleShot(10, this, [this] { setStyleSheet(styleSheet()); });

    loadingWd = new ormel_internal::LoadingWd(this);
    loadingWd->hide();

    connect(&checkManager, &QNetworkAccessManager::finished, this,
            &ForgetpwdWindow::onNetworkFinishedEmailCheck);
    connect(&forgetManager, &QNetworkAccessManager::finished, this,
            &ForgetpwdWindow::onNetworkFinishedEmailForget);

    ui.closeBtn->setFixedSize(24, 24);
    ui.closeBtn->setStyleSheet(QStringLiteral("border:0px;border-image:url(%1)")
                                   .arg(QStringLiteral(":/image/nav_close.png")));

    QTimer::singleShot(0, this, [this] {
        activateWindow();
        raise();
        ui.forgetEmailEdit->setFocus();
    });
}

ForgetpwdWindow::~ForgetpwdWindow()
{
    delete loadingWd;
}

void ForgetpwdWindow::setTimings(int retryDelay, int transferTimeout)
{
    retryDelayMs = retryDelay;
    transferTimeoutMs = transferTimeout;
}

QString ForgetpwdWindow::typedEmail() const
{
    return ui.forgetEmailEdit->text().simplified();
}

bool ForgetpwdWindow::checkEmail(bool send)
{
    // A field of blanks or quotes holds no address: the reset mail would go out without one.
    if (sent_text(ui.forgetEmailEdit->text()).isEmpty()) {
        ui.forgetEmailLabel->setText(missing_email_message());
        return false;
    }
    if (send) {
        const Parse *parse = Parse::Instance();
        post(checkManager, parse->check_email_url,
             {{QStringLiteral("action"), QStringLiteral("reset")},
              {QStringLiteral("email"), typedEmail()},
              {QStringLiteral("site"), parse->site}});
    }
    return true;
}

void ForgetpwdWindow::onSendMailBtnClicked()
{
    // One request at a time: the overlay covers the form, but Enter still reaches the field.
    if (loadingWd->isShowing())
        return;
    ui.forgetEmailLabel->clear();
    if (!checkEmail(false))
        return;
    loadingWd->showOver(baseMainFrame);
    onBeginNetworkLogin(sent_text(ui.forgetEmailEdit->text()));
}

void ForgetpwdWindow::onBeginNetworkLogin(QString email)
{
    forgetEmail = email;
    const Parse *parse = Parse::Instance();
    post(forgetManager, parse->forget_password_email_url,
         {{QStringLiteral("email"), forgetEmail},
          {QStringLiteral("product"), parse->product},
          {QStringLiteral("site"), parse->site}});
}

void ForgetpwdWindow::post(QNetworkAccessManager &manager, const QString &address,
                           const QJsonObject &body)
{
    QNetworkRequest request = account_json_request(address);
    request.setTransferTimeout(transferTimeoutMs);
    const QByteArray text = QJsonDocument(body).toJson(QJsonDocument::Indented);
    qDebug() << "[Forget Password]" << url_for_log(request.url()) << "[Args]"
             << object_for_log(body);
    manager.post(request, text);
}

void ForgetpwdWindow::onNetworkFinishedEmailCheck(QNetworkReply *reply)
{
    reply->deleteLater();
    QString body;
    if (finished_reply_body(reply, &body))
        processResponseEmailCheck(body);
}

void ForgetpwdWindow::onNetworkFinishedEmailForget(QNetworkReply *reply)
{
    reply->deleteLater();
    QString body;
    if (finished_reply_body(reply, &body)) {
        processResponseEmailForget(body);
    } else if (reply->error() == QNetworkReply::OperationCanceledError
               || reply->error() == QNetworkReply::TimeoutError) {
        // The network did not answer within the transfer time-out: six more would keep the form
        // covered for over a minute. The user is told at once.
        retryCount = 0;
        stopSending(network_error_message());
    } else {
        retry();
    }
}

void ForgetpwdWindow::processResponseEmailCheck(const QString &body)
{
    qDebug() << "[Check Email]" << reply_for_log(body);
    const AccountReply answer = read_account_reply(body);
    if (answer.readable && !answer.success)
        ui.forgetEmailLabel->setText(answer.msg);
}

void ForgetpwdWindow::processResponseEmailForget(const QString &body)
{
    qDebug() << "[Forget Password]" << reply_for_log(body);
    const AccountReply answer = read_account_reply(body);
    if (!answer.readable) {
        retry();
        return;
    }
    if (!answer.success) {
        retryCount = 0;
        stopSending(answer.msg);
        return;
    }
    loadingWd->hide();
    AutoCloseMessageBox::show(tr("Please check your inbox/spam to reset password."), geometry(),
                              this, 0, 0, false, true);
}

void ForgetpwdWindow::retry()
{
    if (retryCount < kMaxRetries) {
        ++retryCount;
        QTimer::singleShot(retryDelayMs, this, [this] { emit sBeginNetworkLogin(forgetEmail); });
        return;
    }
    retryCount = 0;
    stopSending(network_error_message());
}

void ForgetpwdWindow::stopSending(const QString &message)
{
    loadingWd->hide();
    ui.forgetEmailLabel->setText(message);
}

void ForgetpwdWindow::onClose()
{
    reject();
}

void ForgetpwdWindow::onToLoginBtn()
{
    toLogin = true;
    reject();
}

void ForgetpwdWindow::onLoginEmailEditFocusOut()
{
    checkEmail(true);
}

void ForgetpwdWindow::onLoginEmailEditEnter()
{
    onSendMailBtnClicked();
}

// The error line keeps its text.
void ForgetpwdWindow::changeEvent(QEvent *event)
{
    if (event->type() != QEvent::LanguageChange) {
        BaseDialog::changeEvent(event);
        return;
    }
    ui.retranslateUi(baseMainFrame);
    ui.loginEmailLabel_3->setText(
        tr("Don't worry. We will send an email to help\nyou reset your password."));
}
