#pragma once

#include <QObject>
#include <QString>

class DownloaderDatabase;

// The downloader's settings over the `config` table of the downloader database. No cache: every
// getter reads the table, every setter writes it. Booleans are stored as "1"/"0" (true only for
// "1"), numbers as decimal text (0 when missing or not a number); the getters apply the defaults.
// "smart_mode" keys belong to the one-click mode, "settings_" keys to the batch download dialog.
class DownloaderConfig : public QObject
{
    Q_OBJECT
public:
    // Subtitle format asked of the download library, and the extension of subtitle files.
    static const QString SUBTITLES_FILE_SUFFIX;

    static DownloaderConfig *Instance();

    // Works on `db`, or on DownloaderDatabase::Instance() when none is given.
    explicit DownloaderConfig(DownloaderDatabase *db = nullptr, QObject *parent = nullptr);

    bool isDontShowDeleleMessageBox();
    void setDontShowDeleleMessageBox(bool dontShow);

    bool isSmartModeEnabled();
    void enableSmartMode(bool enable);
    int getSmartModeVideoQuality(); // 8640 ("Best") when unset or 0
    void setSmartModeVideoQuality(int quality);
    int getSmartModeAudioQuality(); // 512 ("Best") when unset or 0
    void setSmarModeAudioQuality(int quality);
    QString getSmartModeSubtitleLanguage(); // "en" when unset or empty
    void setSmartModeSubtitleLanguage(const QString &code);
    bool isSmartModeDownloadSubtitle();
    void setSmartModeDownloadSubtitle(bool download);
    QString getSmartModeMediaFormat(); // empty when unset
    void setSmartModeMediaFormat(const QString &format);

    bool isSettingDownloadSubtitle();
    void setSettingDownloadSubtitle(bool download);
    QString getSettingSubtitleLanguage(); // "en" when unset or empty
    void setSettingSubtitleLanguage(const QString &code);
    int getSettingVideoDownloadQuality(); // 8640 when unset or 0
    void setSettingVideoDownloadQuality(int quality);
    int getSettingAudioDownloadQuality(); // 512 when unset or 0
    void setSettingAudioDownloadQuality(int quality);
    QString getSettingSubtitleFormat(); // always SUBTITLES_FILE_SUFFIX
    void setSettingSubtitleFormat(const QString &format);
    int getSettingMaxDownloadTasks();
    // Also emits sSettingMaxDownloadTasksChange.
    void setSettingMaxDownloadTasks(int count);
    QString getSettingLanguage();
    void setSettingLanguage(const QString &language);
    QString getSettingMediaFormat();
    void setSettingMediaFormat(const QString &format);
    QString getSettingStoragePath();
    void setSettingStoragePath(const QString &path);
    // The domain whose cookies CookiesManage::clearGoogleCookie deletes ("google.com" when unset).
    QString getSearchEngineCookieDomain();
    void setSearchEngineCookieDomain(const QString &domain);

signals:
    void sSettingMaxDownloadTasksChange(int nCount);

private:
    QString text(const char *key, const QString &defaultValue = QString());
    void setText(const char *key, const QString &value);
    bool flag(const char *key);
    void setFlag(const char *key, bool value);
    // The stored number, or `defaultValue` for 0.
    int number(const char *key, int defaultValue = 0);
    void setNumber(const char *key, int value);

    static DownloaderConfig *_config;

    DownloaderDatabase *m_db;
};
