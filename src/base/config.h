#pragma once

#include <QObject>
#include <QString>

class Database;

// The main program's settings store over the `config` table. No cache: every getter reads the
// table, every setter writes it at once. Texts are stored unchanged, booleans as "1"/"0" (true only
// for exactly "1"), integers as decimal text; the getters apply the defaults.
class Config : public QObject
{
    Q_OBJECT
public:
    static Config *instance();

    // Writes through `db`, or through Database::instance() when none is given.
    explicit Config(Database *db = nullptr, QObject *parent = nullptr);
    ~Config() override;

    Database *database() const { return m_db; }

    QString getGaClientID();
    void setGaClientID(const QString &id);

    QString getFirstInstallTime();
    void setFirstInstallTime(const QString &time);

    QString getLastAddFileDir();
    void setLastAddFileDir(const QString &dir);

    QString getSettingStoragePath();
    void setSettingStoragePath(const QString &path);

    QString getImageConvertLastSelectedImageSuffix();
    void setImageConvertLastSelectedImageSuffix(const QString &suffix);

    // `music`: the Music mode is chosen; `autoVolume`: automatic volume levelling is on.
    void getEnhancerSetting(bool &music, bool &autoVolume);
    void setEnhancerSetting(bool music, bool autoVolume);
    void setEnhancerSetting(QString text);

    bool isHardwareAccelerationEnabled();
    void enableHardwareAcceleration(bool enable);

    bool isUltrafastConversionEnabled();
    void enableUltrafastConversion(bool enable);

    QString getLanguage();
    void setLanguage(const QString &language);

    QString getSettingLanguage();
    void setSettingLanguage(QString language);

    bool isDontShowDeleleMessageBox();
    void setDontShowDeleleMessageBox(bool dontShow);

    int getAVEnhancerMode();
    void setAVEnhancerModer(int mode);

    int isVolumeEqualizer();
    void setVolumeEqualizer(int value);

    QString getAVEnhancerSuffix();
    void setAVEnhancerSuffix(QString suffix);

    // Analytics collection: scheme and host of the endpoint, measurement id and API secret.
    QString getGaEndpoint();
    void setGaEndpoint(const QString &endpoint);
    QString getGaMeasurementId();
    void setGaMeasurementId(const QString &id);
    QString getGaApiSecret();
    void setGaApiSecret(const QString &secret);

    // Remote client configuration: the host serving it (also the account API host) and its AES key
    // and IV.
    QString getConfigHost();
    void setConfigHost(const QString &host);
    QString getConfigAesKey();
    void setConfigAesKey(const QString &key);
    QString getConfigAesIv();
    void setConfigAesIv(const QString &iv);

    // Stored key texts (exact, misspellings included).
    static const char *const kGaClientID;
    static const char *const kFirstInstallTime;
    static const char *const kLastAddFileDir;
    static const char *const kSettingsStoragePath;
    static const char *const kImageConvertLastSelectedImageSuffix;
    static const char *const kEnhancerSetting;
    static const char *const kHardwareAcceleration;
    static const char *const kUltrafastConversion;
    static const char *const kLanguage;
    static const char *const kSettingsLanguage;
    static const char *const kDontShowDeleteMessageBox;
    static const char *const kAVEnhancerMode;
    static const char *const kVolumeEqualizer;
    static const char *const kSettingsEnhancerSuffix;
    static const char *const kGaEndpoint;
    static const char *const kGaMeasurementId;
    static const char *const kGaApiSecret;
    static const char *const kConfigHost;
    static const char *const kConfigAesKey;
    static const char *const kConfigAesIv;

private:
    // One encoding each; a new key needs a constant and a one-line getter and setter.
    QString text(const char *key, const QString &defaultValue = QString());
    void setText(const char *key, const QString &value);
    bool flag(const char *key);
    void setFlag(const char *key, bool value);
    int number(const char *key, int defaultValue);
    void setNumber(const char *key, int value);

    Database *m_db;
};
