#include "config.h"

#include "database.h"
#include "utils.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

namespace ormel_internal {

Config *Config::_config = nullptr;

namespace {

const QString kMemberName = QStringLiteral("member_name");
const QString kUserInfo = QStringLiteral("user_info");
const QString kRememberLogin = QStringLiteral("member_remember_login");
const QString kRememberAccount = QStringLiteral("member_remember_login_account");
const QString kRememberPwd = QStringLiteral("member_remember_login_pwd");
const QString kRegisterEmail = QStringLiteral("register_email");
const QString kRegisterPwdNotice = QStringLiteral("register_pwd_notice");
const QString kAccountEmail = QStringLiteral("account_email");
const QString kAccountToken = QStringLiteral("account_token");
const QString kAccountPwd = QStringLiteral("account_pwd");

const QString kTokenMember = QStringLiteral("token");

QString secret_service_name()
{
    const QString app = QCoreApplication::applicationName();
    return (app.isEmpty() ? QStringLiteral("ormel_user") : app) + QStringLiteral(" accounts");
}

} // namespace

// The secrets are read once, here; the instance is known before that wait, so a call that comes
// in meanwhile gets it (with the secrets not loaded yet) instead of a second one.
Config *Config::Instance()
{
    if (!_config) {
        _config = new Config;
        _config->loadSecrets();
    }
    return _config;
}

Config::Config()
    : m_database(Database::Instance())
    , m_secretStore(secret_service_name())
{
}

void Config::loadSecrets()
{
    const QStringList keys {kRememberPwd, kAccountToken, kAccountPwd};
    const QHash<QString, QString> stored = m_secretStore.readAll(keys);
    for (const QString &key : keys) {
        Secret &entry = m_secrets[key];
        // A value set while the read was under way is newer.
        if (!entry.set)
            entry.value = stored.value(key);
    }
    moveClearSecretsAway();
}

Config::~Config() = default;

bool Config::isSecretKey(const QString &key)
{
    return key == kRememberPwd || key == kAccountToken || key == kAccountPwd;
}

QString Config::value(const QString &key)
{
    if (isSecretKey(key))
        return secret(key);
    return m_database->configValue(key);
}

void Config::setValue(const QString &key, const QString &value)
{
    if (isSecretKey(key))
        setSecret(key, value);
    else
        m_database->upsertConfig(key, value);
}

QString Config::secret(const QString &key)
{
    return m_secrets.value(key).value;
}

void Config::setSecret(const QString &key, const QString &value)
{
    Secret &entry = m_secrets[key];
    entry.value = value;
    entry.set = true;
    if (!value.isEmpty() && getRememberUserLogin())
        m_secretStore.write(key, value);
    else
        m_secretStore.remove(key);
}

// A store written by an older build may hold secrets in the clear: they move to the secret store
// (when the login is remembered) and leave user.db.
void Config::moveClearSecretsAway()
{
    for (const QString &key : {kRememberPwd, kAccountToken, kAccountPwd}) {
        if (!m_database->hasConfig(key))
            continue;
        const QString clear = m_database->configValue(key);
        if (!clear.isEmpty() && secret(key).isEmpty())
            setSecret(key, clear);
        m_database->upsertConfig(key, QString());
    }
    const QString info = m_database->configValue(kUserInfo);
    QJsonObject object;
    if (parse_json(info, &object) >= 0 && object.contains(kTokenMember))
        setUserInfo(info);
}

QString Config::getMemberName()
{
    return value(kMemberName);
}
void Config::setMemberName(const QString &name)
{
    setValue(kMemberName, name);
}

// The cached user information is kept without its token; the token comes back from the secret
// store.
QString Config::getUserInfo()
{
    const QString info = value(kUserInfo);
    QJsonObject object;
    if (parse_json(info, &object) < 0 || object.contains(kTokenMember))
        return info;
    const QString token = getAccountToken();
    if (token.isEmpty())
        return info;
    object.insert(kTokenMember, token);
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
}

void Config::setUserInfo(const QString &info)
{
    QJsonObject object;
    if (parse_json(info, &object) >= 0 && object.contains(kTokenMember)) {
        object.remove(kTokenMember);
        setValue(kUserInfo,
                 QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented)));
        return;
    }
    setValue(kUserInfo, info);
}

bool Config::getRememberUserLogin()
{
    return value(kRememberLogin) == QLatin1String("1");
}

void Config::setRememberUserLogin(bool remember)
{
    setValue(kRememberLogin, remember ? QStringLiteral("1") : QStringLiteral("0"));
    // Secrets held for this run follow the choice: stored while remembered, removed otherwise.
    for (auto it = m_secrets.cbegin(); it != m_secrets.cend(); ++it) {
        if (remember && !it->value.isEmpty())
            m_secretStore.write(it.key(), it->value);
        else if (!remember)
            m_secretStore.remove(it.key());
    }
}

QString Config::getRememberUserAccount()
{
    return value(kRememberAccount);
}
void Config::setRememberUserAccount(const QString &account)
{
    setValue(kRememberAccount, account);
}
QString Config::getRememberUserPwd()
{
    return value(kRememberPwd);
}
void Config::setRememberUserPwd(const QString &pwd)
{
    setValue(kRememberPwd, pwd);
}
QString Config::getRegisterEmail()
{
    return value(kRegisterEmail);
}
void Config::setRegisterEmail(const QString &email)
{
    setValue(kRegisterEmail, email);
}
QString Config::getRegisterPwdNotice()
{
    return value(kRegisterPwdNotice);
}
void Config::setRegisterPwdNotice(const QString &notice)
{
    setValue(kRegisterPwdNotice, notice);
}
QString Config::getAccountEmail()
{
    return value(kAccountEmail);
}
void Config::setAccountEmail(const QString &email)
{
    setValue(kAccountEmail, email);
}
QString Config::getAccountToken()
{
    return value(kAccountToken);
}
void Config::setAccountToken(const QString &token)
{
    setValue(kAccountToken, token);
}
QString Config::getAccountPwd()
{
    return value(kAccountPwd);
}
void Config::setAccountPwd(const QString &pwd)
{
    setValue(kAccountPwd, pwd);
}

void Config::readConfigKey(QString key)
{
    emit configValueChanged(key, value(key));
}

void Config::setConfigKeyValue(QString key, QString value)
{
    setValue(key, value);
}

QString Config::getConfigValue(QString key)
{
    return value(key);
}

} // namespace ormel_internal
