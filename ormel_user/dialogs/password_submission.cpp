#include "dialogs/password_submission.h"

#include "account_reply.h"
#include "config.h"
#include "current_user.h"
#include "dialogs/password_rule.h"
#include "parse.h"
#include "user.h"
#include "widgets/auto_close_message_box.h"
#include "widgets/base_dialog.h"
#include "widgets/loading_wd.h"
#include "widgets/std_icon_hover_button.h"

#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

using namespace ormel_internal;

PasswordSubmission::PasswordSubmission(ormel_internal::BaseDialog *window, QWidget *overlayArea,
                                       QLabel *replyLabel, const QString &logTag)
    : QObject(window)
    , window(window)
    , overlayArea(overlayArea)
    , replyLabel(replyLabel)
    , logTag(logTag)
    , overlay(new ormel_internal::LoadingWd(window))
{
    overlay->hide();
}

PasswordSubmission::~PasswordSubmission()
{
    delete overlay;
}

bool PasswordSubmission::checkField(const Field &field)
{
    const QString problem = password_problem(sent_password(field.first->text()));
    if (problem.isEmpty())
        return true;
    field.second->setText(problem);
    return false;
}

bool PasswordSubmission::begin(const QList<Field> &fields)
{
    // One submission at a time: the overlay covers the button, but Enter still reaches the fields.
    if (running())
        return false;
    for (const Field &field : fields)
        field.second->clear();
    for (const Field &field : fields) {
        if (!checkField(field))
            return false;
    }
    const QLineEdit *password = fields.at(fields.size() - 2).first;
    const QLineEdit *confirmation = fields.last().first;
    if (sent_password(password->text()) != sent_password(confirmation->text())) {
        replyLabel->setText(account_message(
            QT_TRANSLATE_NOOP("AccountMessages", "The password does not match the previous one.")));
        return false;
    }
    overlay->setGeometry(QRect(overlayArea->mapTo(window, QPoint(0, 0)), overlayArea->size()));
    overlay->raise();
    overlay->show();
    return true;
}

bool PasswordSubmission::running() const
{
    return !overlay->isHidden();
}

void PasswordSubmission::send(const QString &url, const QString &body,
                              const QMap<QString, QString> &headers)
{
    callbackId = ormel_internal::current_user()->performRemoteUrl(url, body, true, headers);
}

PasswordSubmission::Outcome PasswordSubmission::read(int id, int httperror, const QString &response)
{
    if (callbackId == 0 || id != callbackId)
        return Outcome::NotOurs;
    callbackId = 0;
    qDebug().noquote() << logTag << "status" << httperror << reply_for_log(response);
    const AccountReply answer = read_account_reply(response);
    // A refusal is an answer whatever status it came with; a success only with 200.
    if (!answer.readable || (answer.success && httperror != 200))
        return Outcome::Failed;
    if (!answer.success) {
        retryCount = 0;
        stop(answer.msg);
        return Outcome::Refused;
    }
    return Outcome::Accepted;
}

bool PasswordSubmission::nextAttempt()
{
    if (retryCount < kMaxRetries) {
        ++retryCount;
        return true;
    }
    retryCount = 0;
    stop(network_error_message());
    return false;
}

void PasswordSubmission::stop(const QString &message)
{
    overlay->hide();
    replyLabel->setText(message);
}

void PasswordSubmission::succeed(const QString &email, const QString &pwd, const QString &toast,
                                 int toastMs)
{
    overlay->hide();
    retryCount = 0;
    Config *config = Config::Instance();
    config->setRememberUserAccount(email);
    // The user's choice holds: a password nobody asked to remember is not kept.
    config->setRememberUserPwd(config->getRememberUserLogin() ? pwd : QString());
    ormel_internal::current_user()->login(email, pwd);
    QPointer<ormel_internal::BaseDialog> alive(window);
    AutoCloseMessageBox::show(toast, window->geometry(), window, 0, toastMs, false, true);
    if (alive)
        alive->close();
}

QMap<QString, QString> PasswordSubmission::tokenHeader()
{
    const QString token = Config::Instance()->getAccountToken();
    if (token.isEmpty())
        return {};
    return {{QStringLiteral("token"), token}};
}

void set_eye_pictures(StdIconHoverButton *eye)
{
    eye->setNormalIcon(QPixmap(QStringLiteral(":/image/pwd_normal@2x.png")));
    eye->setIconHover(QPixmap(QStringLiteral(":/image/pwd_normal_active@2x.png")));
    eye->setCheckedIcon(QPixmap(QStringLiteral(":/image/pwd_open@2x.png")));
    eye->setCheckedIconHover(QPixmap(QStringLiteral(":/image/pwd_open_active@2x.png")));
}

void add_focus_border(QLineEdit *field)
{
    field->setStyleSheet(field->styleSheet()
                         + QStringLiteral("QLineEdit:focus { border: 1px solid %1; }")
                               .arg(Parse::Instance()->normal_color));
}
