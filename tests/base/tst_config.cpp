#include "base/config.h"
#include "base/database.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

enum class Kind { Text, Flag, Number };

// One setting: its stored key, encoding, default and accessors (values travel as text here).
struct Setting
{
    const char *key;
    Kind kind;
    QString defaultValue;
    std::function<QString(Config &)> get;
    std::function<void(Config &, const QString &)> set;
};

#define TEXT_SETTING(key, getter, setter) TEXT_SETTING_DEFAULT(key, "", getter, setter)
#define TEXT_SETTING_DEFAULT(key, def, getter, setter)                                             \
    Setting                                                                                        \
    {                                                                                              \
        key, Kind::Text, QStringLiteral(def), [](Config &c) { return c.getter(); },                \
            [](Config &c, const QString &v) { c.setter(v); }                                       \
    }
#define FLAG_SETTING(key, getter, setter)                                                          \
    Setting                                                                                        \
    {                                                                                              \
        key, Kind::Flag, QStringLiteral("0"),                                                      \
            [](Config &c) { return QString::number(c.getter()); },                                 \
            [](Config &c, const QString &v) { c.setter(v == QLatin1String("1")); }                 \
    }
#define NUMBER_SETTING(key, def, getter, setter)                                                   \
    Setting                                                                                        \
    {                                                                                              \
        key, Kind::Number, QStringLiteral(def),                                                    \
            [](Config &c) { return QString::number(c.getter()); },                                 \
            [](Config &c, const QString &v) { c.setter(v.toInt()); }                               \
    }

const QVector<Setting> &settings()
{
    static const QVector<Setting> all = {
        TEXT_SETTING("gaClientID", getGaClientID, setGaClientID),
        TEXT_SETTING("firstIntallTime", getFirstInstallTime, setFirstInstallTime),
        TEXT_SETTING("lastAddFileDir", getLastAddFileDir, setLastAddFileDir),
        TEXT_SETTING("settings_storage_path", getSettingStoragePath, setSettingStoragePath),
        TEXT_SETTING("image_convert_last_selected_image_suffix",
                     getImageConvertLastSelectedImageSuffix,
                     setImageConvertLastSelectedImageSuffix),
        FLAG_SETTING("enalbe_hardware_acceleration", isHardwareAccelerationEnabled,
                     enableHardwareAcceleration),
        FLAG_SETTING("enable_ultrafast_conversion", isUltrafastConversionEnabled,
                     enableUltrafastConversion),
        TEXT_SETTING("language", getLanguage, setLanguage),
        TEXT_SETTING("settings_language", getSettingLanguage, setSettingLanguage),
        FLAG_SETTING("dont_show_delete_messagebox", isDontShowDeleleMessageBox,
                     setDontShowDeleleMessageBox),
        NUMBER_SETTING("av_enhancer_mode", "1", getAVEnhancerMode, setAVEnhancerModer),
        NUMBER_SETTING("volume_equalizer", "0", isVolumeEqualizer, setVolumeEqualizer),
        TEXT_SETTING("settings_enhancer_suffix", getAVEnhancerSuffix, setAVEnhancerSuffix),
        TEXT_SETTING_DEFAULT("ga_endpoint", "https://www.google-analytics.com", getGaEndpoint,
                             setGaEndpoint),
        TEXT_SETTING_DEFAULT("ga_measurement_id", "G-QW7MPX3KD9", getGaMeasurementId,
                             setGaMeasurementId),
        TEXT_SETTING_DEFAULT("ga_api_secret", "Hq9Lm2Zt7RcWx4Nb8Pv-Ka", getGaApiSecret,
                             setGaApiSecret),
        TEXT_SETTING_DEFAULT("cliconf_host", "https://api.tonvexa.com", getConfigHost,
                             setConfigHost),
        TEXT_SETTING_DEFAULT("cliconf_aes_key",
                             "a3c8e1b7d2f04a6c9e5b1d7f3a8c0e2b4d6f8a1c3e5b7d9f0a2c4e6b8d1f3a5c",
                             getConfigAesKey, setConfigAesKey),
        TEXT_SETTING_DEFAULT("cliconf_aes_iv", "7c2e9b4a1f6d3e80", getConfigAesIv, setConfigAesIv),
    };
    return all;
}

int s_connection = 0;

} // namespace

class TestConfig : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_file = m_dir.filePath(QStringLiteral("c%1.db").arg(++s_connection));
        m_db.reset(new Database(m_file, QStringLiteral("tst_config_%1").arg(s_connection)));
        m_config.reset(new Config(m_db.get()));
    }

    void cleanup()
    {
        m_config.reset();
        m_db.reset();
    }

    void everyKeyRoundTripsWithItsDefault_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < settings().size(); ++i)
            QTest::newRow(settings().at(i).key) << i;
    }

    void everyKeyRoundTripsWithItsDefault()
    {
        QFETCH(int, index);
        const Setting &s = settings().at(index);
        const QString key = QString::fromLatin1(s.key);

        QCOMPARE(s.get(*m_config), s.defaultValue);
        QVERIFY(!m_db->hasConfig(key));

        const QString value = s.kind == Kind::Text   ? QStringLiteral("/home/u/it's \"here\"; --")
                              : s.kind == Kind::Flag ? QStringLiteral("1")
                                                     : QStringLiteral("7");
        s.set(*m_config, value);
        QCOMPARE(m_db->configValue(key), value); // stored text is the encoding itself
        QCOMPARE(s.get(*m_config), value);

        const QString second =
            s.kind == Kind::Text ? QStringLiteral("second") : QStringLiteral("0");
        s.set(*m_config, second);
        QCOMPARE(s.get(*m_config), second);
        QCOMPARE(m_db->configValue(key), second);

        // No cache: a new store over a new connection to the same file reads the same value.
        m_config.reset();
        m_db.reset();
        Database reopened(m_file, QStringLiteral("tst_config_reopen_%1").arg(s_connection));
        Config config(&reopened);
        QCOMPARE(s.get(config), second);
    }

    void storedTextsDecode_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected");
        QTest::newRow("flag true") << "enalbe_hardware_acceleration"
                                   << "true"
                                   << "0";
        QTest::newRow("flag yes") << "enalbe_hardware_acceleration"
                                  << "yes"
                                  << "0";
        QTest::newRow("flag 1") << "enalbe_hardware_acceleration"
                                << "1"
                                << "1";
        QTest::newRow("flag 01") << "enable_ultrafast_conversion"
                                 << "01"
                                 << "0";
        QTest::newRow("flag empty") << "dont_show_delete_messagebox"
                                    << ""
                                    << "0";
        QTest::newRow("mode empty") << "av_enhancer_mode"
                                    << ""
                                    << "1";
        QTest::newRow("mode 0") << "av_enhancer_mode"
                                << "0"
                                << "0";
        QTest::newRow("mode no number") << "av_enhancer_mode"
                                        << "abc"
                                        << "0";
        QTest::newRow("equalizer no number") << "volume_equalizer"
                                             << "x1"
                                             << "0";
        QTest::newRow("equalizer negative") << "volume_equalizer"
                                            << "-3"
                                            << "-3";
    }

    void storedTextsDecode()
    {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        m_db->upsertConfig(key, stored);
        for (const Setting &s : settings()) {
            if (key == QLatin1String(s.key))
                QCOMPARE(s.get(*m_config), expected);
        }
    }

    // A key spelt differently is a different setting.
    void misspelledKeysAreExact()
    {
        m_db->upsertConfig("enable_hardware_acceleration", "1");
        m_db->upsertConfig("firstInstallTime", "2020-01-01 00:00:00");
        QVERIFY(!m_config->isHardwareAccelerationEnabled());
        QCOMPARE(m_config->getFirstInstallTime(), QString());
        m_config->enableHardwareAcceleration(true);
        m_config->setFirstInstallTime("2026-12-26 10:00:00");
        QCOMPARE(m_db->configValue("enalbe_hardware_acceleration"), QStringLiteral("1"));
        QCOMPARE(m_db->configValue("firstIntallTime"), QStringLiteral("2026-12-26 10:00:00"));
    }

    void enhancerSettingReads_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("music");
        QTest::addColumn<bool>("autoVolume");
        QTest::newRow("fresh store: voice, no auto volume") << QString() << false << false;
        QTest::newRow("not json: mode counts as 0") << "not json" << true << false;
        QTest::newRow("json array") << "[1, 2]" << true << false;
        QTest::newRow("compact voice with volume")
            << R"({"enhancement_mode":1,"auto_volume":1})" << false << true;
        QTest::newRow("indented music")
            << "{\n  \"auto_volume\": 0,\n  \"enhancement_mode\": 0\n}" << true << false;
        QTest::newRow("volume missing") << R"({"enhancement_mode":0})" << true << false;
        QTest::newRow("volume 2") << R"({"enhancement_mode":1,"auto_volume":2})" << false << true;
    }

    void enhancerSettingReads()
    {
        QFETCH(QString, stored);
        QFETCH(bool, music);
        QFETCH(bool, autoVolume);
        if (!stored.isNull())
            m_config->setEnhancerSetting(stored);
        QCOMPARE(m_db->configValue("enhancer_setting"), stored.isNull() ? QString() : stored);
        bool gotMusic = !music;
        bool gotAutoVolume = !autoVolume;
        m_config->getEnhancerSetting(gotMusic, gotAutoVolume);
        QCOMPARE(gotMusic, music);
        QCOMPARE(gotAutoVolume, autoVolume);
    }

    void enhancerSettingWrites_data()
    {
        QTest::addColumn<bool>("music");
        QTest::addColumn<bool>("autoVolume");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("volume");
        QTest::newRow("music, auto volume") << true << true << 0 << 1;
        QTest::newRow("voice, no auto volume") << false << false << 1 << 0;
        QTest::newRow("voice, auto volume") << false << true << 1 << 1;
    }

    void enhancerSettingWrites()
    {
        QFETCH(bool, music);
        QFETCH(bool, autoVolume);
        QFETCH(int, mode);
        QFETCH(int, volume);
        m_config->setEnhancerSetting(music, autoVolume);
        const QString text = m_db->configValue("enhancer_setting");
        const QJsonObject object = QJsonDocument::fromJson(text.toUtf8()).object();
        QCOMPARE(object.size(), 3);
        QCOMPARE(object.value("enhancement_mode").toInt(-1), mode);
        QCOMPARE(object.value("auto_volume").toInt(-1), volume);
        QCOMPARE(object.value("apply_all").toInt(-1), 0);
        // Written in this member order, over several lines.
        QVERIFY(text.indexOf("enhancement_mode") < text.indexOf("auto_volume"));
        QVERIFY(text.indexOf("auto_volume") < text.indexOf("apply_all"));
        QVERIFY(text.count('\n') >= 4);

        bool gotMusic = !music;
        bool gotAutoVolume = !autoVolume;
        m_config->getEnhancerSetting(gotMusic, gotAutoVolume);
        QCOMPARE(gotMusic, music);
        QCOMPARE(gotAutoVolume, autoVolume);
    }

    void instanceWritesTheMainDatabase()
    {
        Config *config = Config::instance();
        QCOMPARE(Config::instance(), config);
        QCOMPARE(config->database(), Database::instance());
        config->setGaClientID("{00000000-0000-0000-0000-000000000001}");
        QCOMPARE(Database::instance()->configValue("gaClientID"),
                 QStringLiteral("{00000000-0000-0000-0000-000000000001}"));
    }

private:
    QTemporaryDir m_dir;
    QString m_file;
    std::unique_ptr<Database> m_db;
    std::unique_ptr<Config> m_config;
};

QTEST_MAIN(TestConfig)
#include "tst_config.moc"
