#include "downloader/downloader_config.h"

#include "downloader/downloader_database.h"

namespace {

const int kBestVideoQuality = 8640;
const int kBestAudioQuality = 512;
const char *const kDefaultSubtitleLanguage = "en";

} // namespace

const QString DownloaderConfig::SUBTITLES_FILE_SUFFIX = QStringLiteral("vtt");

DownloaderConfig *DownloaderConfig::_config = nullptr;

DownloaderConfig *DownloaderConfig::Instance()
{
    if (!_config)
        _config = new DownloaderConfig();
    return _config;
}

DownloaderConfig::DownloaderConfig(DownloaderDatabase *db, QObject *parent)
    : QObject(parent)
    , m_db(db ? db : DownloaderDatabase::Instance())
{
}

QString DownloaderConfig::text(const char *key, const QString &defaultValue)
{
    const QString value = m_db->configValue(QString::fromLatin1(key));
    return value.isEmpty() ? defaultValue : value;
}

void DownloaderConfig::setText(const char *key, const QString &value)
{
    m_db->upsertConfig(QString::fromLatin1(key), value);
}

bool DownloaderConfig::flag(const char *key)
{
    return text(key) == QLatin1String("1");
}

void DownloaderConfig::setFlag(const char *key, bool value)
{
    setText(key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

int DownloaderConfig::number(const char *key, int defaultValue)
{
    const int value = text(key).toInt(nullptr, 10);
    return value == 0 ? defaultValue : value;
}

void DownloaderConfig::setNumber(const char *key, int value)
{
    setText(key, QString::number(value));
}

bool DownloaderConfig::isDontShowDeleleMessageBox()
{
    return flag("dont_show_delete_messagebox");
}
void DownloaderConfig::setDontShowDeleleMessageBox(bool dontShow)
{
    setFlag("dont_show_delete_messagebox", dontShow);
}

bool DownloaderConfig::isSmartModeEnabled()
{
    return flag("smart_mode");
}
void DownloaderConfig::enableSmartMode(bool enable)
{
    setFlag("smart_mode", enable);
}

int DownloaderConfig::getSmartModeVideoQuality()
{
    return number("smart_mode_video_quality", kBestVideoQuality);
}
void DownloaderConfig::setSmartModeVideoQuality(int quality)
{
    setNumber("smart_mode_video_quality", quality);
}

int DownloaderConfig::getSmartModeAudioQuality()
{
    return number("smart_mode_audio_quality", kBestAudioQuality);
}
void DownloaderConfig::setSmarModeAudioQuality(int quality)
{
    setNumber("smart_mode_audio_quality", quality);
}

QString DownloaderConfig::getSmartModeSubtitleLanguage()
{
    return text("smart_mode_subtitle_language", QLatin1String(kDefaultSubtitleLanguage));
}
void DownloaderConfig::setSmartModeSubtitleLanguage(const QString &code)
{
    setText("smart_mode_subtitle_language", code);
}

bool DownloaderConfig::isSmartModeDownloadSubtitle()
{
    return flag("is_smart_mode_download_subtitle");
}
void DownloaderConfig::setSmartModeDownloadSubtitle(bool download)
{
    setFlag("is_smart_mode_download_subtitle", download);
}

QString DownloaderConfig::getSmartModeMediaFormat()
{
    return text("smart_mode_media_format");
}
void DownloaderConfig::setSmartModeMediaFormat(const QString &format)
{
    setText("smart_mode_media_format", format);
}

bool DownloaderConfig::isSettingDownloadSubtitle()
{
    return flag("is_settings_download_subtitle");
}
void DownloaderConfig::setSettingDownloadSubtitle(bool download)
{
    setFlag("is_settings_download_subtitle", download);
}

QString DownloaderConfig::getSettingSubtitleLanguage()
{
    return text("settings_subtitle_language", QLatin1String(kDefaultSubtitleLanguage));
}
void DownloaderConfig::setSettingSubtitleLanguage(const QString &code)
{
    setText("settings_subtitle_language", code);
}

int DownloaderConfig::getSettingVideoDownloadQuality()
{
    return number("settings_video_download_quality", kBestVideoQuality);
}
void DownloaderConfig::setSettingVideoDownloadQuality(int quality)
{
    setNumber("settings_video_download_quality", quality);
}

int DownloaderConfig::getSettingAudioDownloadQuality()
{
    return number("settings_audio_download_quality", kBestAudioQuality);
}
void DownloaderConfig::setSettingAudioDownloadQuality(int quality)
{
    setNumber("settings_audio_download_quality", quality);
}

QString DownloaderConfig::getSettingSubtitleFormat()
{
    // Only one subtitle format is offered; whatever was stored reads as it.
    return SUBTITLES_FILE_SUFFIX;
}
void DownloaderConfig::setSettingSubtitleFormat(const QString &format)
{
    setText("settings_subtitle_format", format);
}

int DownloaderConfig::getSettingMaxDownloadTasks()
{
    return number("settings_max_download_tasks");
}
void DownloaderConfig::setSettingMaxDownloadTasks(int count)
{
    setNumber("settings_max_download_tasks", count);
    emit sSettingMaxDownloadTasksChange(count);
}

QString DownloaderConfig::getSettingLanguage()
{
    return text("settings_language");
}
void DownloaderConfig::setSettingLanguage(const QString &language)
{
    setText("settings_language", language);
}

QString DownloaderConfig::getSettingMediaFormat()
{
    return text("settings_media_format");
}
void DownloaderConfig::setSettingMediaFormat(const QString &format)
{
    setText("settings_media_format", format);
}

QString DownloaderConfig::getSettingStoragePath()
{
    return text("settings_storage_path");
}
void DownloaderConfig::setSettingStoragePath(const QString &path)
{
    setText("settings_storage_path", path);
}

QString DownloaderConfig::getSearchEngineCookieDomain()
{
    return text("search_engine_cookie_domain", QStringLiteral("google.com"));
}
void DownloaderConfig::setSearchEngineCookieDomain(const QString &domain)
{
    setText("search_engine_cookie_domain", domain);
}
