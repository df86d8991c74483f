#pragma once

// The library's settings: one getter and setter per key of the config table of user.db.
// The remembered password and the account token are secrets: they live in memory for the run and
// in the desktop's secret store while the login is remembered, never in user.db.

#include "secret_store.h"

#include <QHash>
#include <QObject>
#include <QString>

namespace ormel_internal {

class Database;

class Config : public QObject
{
    Q_OBJECT
public:
    static Config *Instance();
    ~Config() override;

    QString getMemberName();
    void setMemberName(const QString &name);
    QString getUserInfo();
    void setUserInfo(const QString &info);
    bool getRememberUserLogin();
    void setRememberUserLogin(bool remember);
    QString getRememberUserAccount();
    void setRememberUserAccount(const QString &account);
    QString getRememberUserPwd();
    void setRememberUserPwd(const QString &pwd);
    QString getRegisterEmail();
    void setRegisterEmail(const QString &email);
    QString getRegisterPwdNotice();
    void setRegisterPwdNotice(const QString &notice);
    QString getAccountEmail();
    void setAccountEmail(const QString &email);
    QString getAccountToken();
    void setAccountToken(const QString &token);
    QString getAccountPwd();
    void setAccountPwd(const QString &pwd);

    static bool isSecretKey(const QString &key);

    static Config *_config;

signals:
    void configValueChanged(QString key, QString value);
    void sAccountInfoChange();

public slots:
    void readConfigKey(QString key);
    void setConfigKeyValue(QString key, QString value);
    QString getConfigValue(QString key);

private:
    Config();

    QString value(const QString &key);
    void setValue(const QString &key, const QString &value);
    QString secret(const QString &key);
    void setSecret(const QString &key, const QString &value);
    void loadSecrets();
    void moveClearSecretsAway();

    struct Secret
    {
        QString value;
        bool set = false; // written in this run
    };

    Database *m_database = nullptr;
    SecretStore m_secretStore;
    QHash<QString, Secret> m_secrets;
};

} // namespace ormel_internal
