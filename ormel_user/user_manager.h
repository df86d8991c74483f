#pragma once

// The accounts library's entry object: the one User of the process plus what the host needs
// around it (configuration, parent window, translations, dialogs).

#include "ormel_user_global.h"
#include "user.h"

#include <QPoint>
#include <QPointer>
#include <QString>
#include <QTranslator>

class QWidget;
class UcNormal;

class ORMEL_USER_EXPORT UserManager : public User
{
    Q_OBJECT
public:
    static UserManager *Instance();
    ~UserManager() override;

    void setConfig(QString urlsJson, QString styleJson);
    void setParentDlg(QWidget *parent);
    void showLoginDlg(QString email);
    void showUserDetailsDlg();
    void changeLanguage(QString code);
    void showForgetPwdDialog();
    void showSignupDialog();
    QPoint centerPoint(QWidget *widget, QWidget *dialog);

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void showMask(bool show);

public slots:
    void onShowChangePwdDlg();
    void onChangeDefaultPwdDlg();

private:
    UserManager();
    static void destroyInstance();

    QWidget *parentWindow = nullptr;
    QTranslator translator;
    // The user-centre popup, made on the first request and shown again on the next ones.
    QPointer<UcNormal> userCentre;
};
