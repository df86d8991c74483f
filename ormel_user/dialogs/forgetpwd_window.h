#pragma once

// The forgotten-password window: the user's address, offered to the account API's "reset" check
// when the field is left, and the request for a reset mail, repeated on failure. It talks to the
// server through two managers of its own and stays open after a reset mail went out. Every way
// out ends in reject(); toLogin tells the caller whether to open the login window.

#include "ui_forgetpwd_window.h"
#include "widgets/base_dialog.h"

#include <QNetworkAccessManager>
#include <QString>

class QJsonObject;
class QNetworkReply;

namespace ormel_internal {
class LoadingWd;
}

class ForgetpwdWindow : public ormel_internal::BaseDialog
{
    Q_OBJECT

public:
    explicit ForgetpwdWindow(QWidget *parent);
    ~ForgetpwdWindow() override;

    bool checkEmail(bool send);
    void processResponseEmailCheck(const QString &body);
    void processResponseEmailForget(const QString &body);
    void retry();

    // Delays and bounds of the reset-mail request.
    static constexpr int kMaxRetries = 6;
    static constexpr int kRetryDelayMs = 1000;
    static constexpr int kTransferTimeoutMs = 10000;

    // Replaces the repeat delay and the transfer time-out (shorter test runs).
    Q_DECL_HIDDEN void setTimings(int retryDelayMs, int transferTimeoutMs);

    bool toLogin = false;

signals:
    void sBeginNetworkLogin(QString email);

public slots:
    void onClose();
    void onToLoginBtn();
    void onSendMailBtnClicked();
    void onBeginNetworkLogin(QString email);
    void onLoginEmailEditFocusOut();
    void onLoginEmailEditEnter();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void onNetworkFinishedEmailCheck(QNetworkReply *reply);
    void onNetworkFinishedEmailForget(QNetworkReply *reply);

private:
    // The address as the "reset" check carries it: simplified, quotes kept.
    QString typedEmail() const;
    void post(QNetworkAccessManager &manager, const QString &address, const QJsonObject &body);
    void stopSending(const QString &message);

    Ui_ForgetpwdWindow ui;
    ormel_internal::LoadingWd *loadingWd = nullptr;
    QString forgetEmail;
    int retryCount = 0;
    int retryDelayMs = kRetryDelayMs;
    int transferTimeoutMs = kTransferTimeoutMs;
    QNetworkAccessManager forgetManager;
    QNetworkAccessManager checkManager;
};
