#include "base/config.h"

#include "base/database.h"
#include "common/utils_net.h"

#include <QJsonObject>
#include <QJsonValue>

const char *const Config::kGaClientID = "gaClientID";
const char *const Config::kFirstInstallTime = "firstIntallTime";
const char *const Config::kLastAddFileDir = "lastAddFileDir";
const char *const Config::kSettingsStoragePath = "settings_storage_path";
const char *const Config::kImageConvertLastSelectedImageSuffix =
    "image_convert_last_selected_image_suffix";
const char *const Config::kEnhancerSetting = "enhancer_setting";
const char *const Config::kHardwareAcceleration = "enalbe_hardware_acceleration";
const char *const Config::kUltrafastConversion = "enable_ultrafast_conversion";
const char *const Config::kLanguage = "language";
const char *const Config::kSettingsLanguage = "settings_language";
const char *const Config::kDontShowDeleteMessageBox = "dont_show_delete_messagebox";
const char *const Config::kAVEnhancerMode = "av_enhancer_mode";
const char *const Config::kVolumeEqualizer = "volume_equalizer";
const char *const Config::kSettingsEnhancerSuffix = "settings_enhancer_suffix";
const char *const Config::kGaEndpoint = "ga_endpoint";
const char *const Config::kGaMeasurementId = "ga_measurement_id";
const char *const Config::kGaApiSecret = "ga_api_secret";
const char *const Config::kConfigHost = "cliconf_host";
const char *const Config::kConfigAesKey = "cliconf_aes_key";
const char *const Config::kConfigAesIv = "cliconf_aes_iv";

namespace {

// The enhancer object, members in their stored order, laid out over several lines.
QString enhancerSettingText(int mode, int autoVolume)
{
    return QStringLiteral("{\n    \"enhancement_mode\": %1,\n    \"auto_volume\": %2,\n    "
                          "\"apply_all\": 0\n}\n")
        .arg(mode)
        .arg(autoVolume);
}

} // namespace

Config *Config::instance()
{
    static Config *const config = new Config();
    return config;
}

Config::Config(Database *db, QObject *parent)
    : QObject(parent)
    , m_db(db ? db : Database::instance())
{
}

Config::~Config() = default;

QString Config::text(const char *key, const QString &defaultValue)
{
    const QString value = m_db->configValue(QString::fromLatin1(key));
    return value.isEmpty() ? defaultValue : value;
}

void Config::setText(const char *key, const QString &value)
{
    m_db->upsertConfig(QString::fromLatin1(key), value);
}

bool Config::flag(const char *key)
{
    return text(key) == QLatin1String("1");
}

void Config::setFlag(const char *key, bool value)
{
    setText(key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

int Config::number(const char *key, int defaultValue)
{
    const QString value = text(key);
    return value.isEmpty() ? defaultValue : value.toInt(nullptr, 10);
}

void Config::setNumber(const char *key, int value)
{
    setText(key, QString::number(value));
}

QString Config::getGaClientID()
{
    return text(kGaClientID);
}
void Config::setGaClientID(const QString &id)
{
    setText(kGaClientID, id);
}

QString Config::getFirstInstallTime()
{
    return text(kFirstInstallTime);
}
void Config::setFirstInstallTime(const QString &time)
{
    setText(kFirstInstallTime, time);
}

QString Config::getLastAddFileDir()
{
    return text(kLastAddFileDir);
}
void Config::setLastAddFileDir(const QString &dir)
{
    setText(kLastAddFileDir, dir);
}

QString Config::getSettingStoragePath()
{
    return text(kSettingsStoragePath);
}
void Config::setSettingStoragePath(const QString &path)
{
    setText(kSettingsStoragePath, path);
}

QString Config::getImageConvertLastSelectedImageSuffix()
{
    return text(kImageConvertLastSelectedImageSuffix);
}
void Config::setImageConvertLastSelectedImageSuffix(const QString &suffix)
{
    setText(kImageConvertLastSelectedImageSuffix, suffix);
}

void Config::getEnhancerSetting(bool &music, bool &autoVolume)
{
    QString value = text(kEnhancerSetting);
    if (value.isEmpty())
        value = enhancerSettingText(1, 0);
    QJsonObject object;
    parse_json(value, &object);
    music = object.value(QStringLiteral("enhancement_mode")).toInt(0) == 0;
    autoVolume = object.value(QStringLiteral("auto_volume")).toInt(0) != 0;
}

void Config::setEnhancerSetting(bool music, bool autoVolume)
{
    setText(kEnhancerSetting, enhancerSettingText(music ? 0 : 1, autoVolume ? 1 : 0));
}

void Config::setEnhancerSetting(QString text)
{
    setText(kEnhancerSetting, text);
}

bool Config::isHardwareAccelerationEnabled()
{
    return flag(kHardwareAcceleration);
}
void Config::enableHardwareAcceleration(bool enable)
{
    setFlag(kHardwareAcceleration, enable);
}

bool Config::isUltrafastConversionEnabled()
{
    return flag(kUltrafastConversion);
}
void Config::enableUltrafastConversion(bool enable)
{
    setFlag(kUltrafastConversion, enable);
}

QString Config::getLanguage()
{
    return text(kLanguage);
}
void Config::setLanguage(const QString &language)
{
    setText(kLanguage, language);
}

QString Config::getSettingLanguage()
{
    return text(kSettingsLanguage);
}
void Config::setSettingLanguage(QString language)
{
    setText(kSettingsLanguage, language);
}

bool Config::isDontShowDeleleMessageBox()
{
    return flag(kDontShowDeleteMessageBox);
}
void Config::setDontShowDeleleMessageBox(bool dontShow)
{
    setFlag(kDontShowDeleteMessageBox, dontShow);
}

int Config::getAVEnhancerMode()
{
    return number(kAVEnhancerMode, 1);
}
void Config::setAVEnhancerModer(int mode)
{
    setNumber(kAVEnhancerMode, mode);
}

int Config::isVolumeEqualizer()
{
    return number(kVolumeEqualizer, 0);
}
void Config::setVolumeEqualizer(int value)
{
    setNumber(kVolumeEqualizer, value);
}

QString Config::getAVEnhancerSuffix()
{
    return text(kSettingsEnhancerSuffix);
}
void Config::setAVEnhancerSuffix(QString suffix)
{
    setText(kSettingsEnhancerSuffix, suffix);
}

QString Config::getGaEndpoint()
{
    return text(kGaEndpoint, QStringLiteral("https://www.google-analytics.com"));
}
void Config::setGaEndpoint(const QString &endpoint)
{
    setText(kGaEndpoint, endpoint);
}

QString Config::getGaMeasurementId()
{
    return text(kGaMeasurementId, QStringLiteral("G-QW7MPX3KD9"));
}
void Config::setGaMeasurementId(const QString &id)
{
    setText(kGaMeasurementId, id);
}

QString Config::getGaApiSecret()
{
    return text(kGaApiSecret, QStringLiteral("Hq9Lm2Zt7RcWx4Nb8Pv-Ka"));
}
void Config::setGaApiSecret(const QString &secret)
{
    setText(kGaApiSecret, secret);
}

QString Config::getConfigHost()
{
    return text(kConfigHost, QStringLiteral("https://api.tonvexa.com"));
}
void Config::setConfigHost(const QString &host)
{
    setText(kConfigHost, host);
}
QString Config::getConfigAesKey()
{
    return text(kConfigAesKey,
                QStringLiteral("a3c8e1b7d2f04a6c9e5b1d7f3a8c0e2b4d6f8a1c3e5b7d9f0a2c4e6b8d1f3a5c"));
}
void Config::setConfigAesKey(const QString &key)
{
    setText(kConfigAesKey, key);
}
QString Config::getConfigAesIv()
{
    return text(kConfigAesIv, QStringLiteral("7c2e9b4a1f6d3e80"));
}
void Config::setConfigAesIv(const QString &iv)
{
    setText(kConfigAesIv, iv);
}
