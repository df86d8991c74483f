#include "downloader/download_helper.h"

#include "base/url_config.h"
#include "common/utils_net.h"
#include "downloader/downloader_config.h"
#include "downloader/downloader_data_manage.h"
#include "downloader/downloader_storage_path.h"
#include "downloader/library_item.h"
#include "downloader/ormelmobileutil.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QUrl>
#include <QUuid>

namespace {

const char *const kLoginSiteDomain = "instagram.com";

void open_download_page()
{
    QDesktopServices::openUrl(QUrl(UrlConfig::instance()->downloadPage()));
}

struct FormatMapping
{
    QString format;
    quint32 filetype;
    Ormelmobileutil::FILE_TYPE parseType;
};

FormatMapping map_format(const QString &format)
{
    if (format == QLatin1String("mp4"))
        return {format, LibraryItem::Video, Ormelmobileutil::FILE_VIDEO};
    if (format == QLatin1String("mp3"))
        return {format, LibraryItem::Music, Ormelmobileutil::FILE_MUSIC};
    if (format == QLatin1String("photo"))
        return {format, LibraryItem::Photo, Ormelmobileutil::FILE_PHOTO};
    return {QString(), 0, Ormelmobileutil::FILE_NONE};
}

} // namespace

QSet<QString> DownloadHelper::normalizeUrl(const QString &text)
{
    QSet<QString> urls;
    for (const QString &part : text.split(QLatin1Char('\n'), Qt::KeepEmptyParts)) {
        const QString line = part.trimmed();
        if (is_url(line))
            urls.insert(line);
    }
    return urls;
}

QSet<QString> DownloadHelper::normalizeTiktokUrl(const QString &text)
{
    if (!DownloaderUtils::is_tiktol_url(text))
        return QSet<QString>();
    return normalizeUrl(text);
}

bool DownloadHelper::checkLoginUrlOrListAndShowDialog(const QString &text, const Ask &ask)
{
    if (normalizeUrl(text).size() != 1)
        return false;
    if (text.contains(QLatin1String(kLoginSiteDomain), Qt::CaseSensitive)) {
        const bool download =
            ask
            && ask({QCoreApplication::translate(
                        "QObject", "The link you paste requires login to download. (APP "
                                   "does not support downloading, if you need to "
                                   "download this video, please download other APP)"),
                    QCoreApplication::translate("QObject", "Download"),
                    QCoreApplication::translate("QObject", "OK"), true});
        if (download)
            open_download_page();
        return true;
    }
    if (Ormelmobileutil::IsSearchlistUrl(text)
        || text.contains(QLatin1String("&list="), Qt::CaseSensitive)) {
        const bool clip =
            ask
            && ask({QCoreApplication::translate(
                        "QObject", "This video is a part of a playlist. Would you like "
                                   "to download the whole playlist or only the clip?"),
                    QCoreApplication::translate("QObject", "Clip"),
                    QCoreApplication::translate("QObject", "Playlist"), false});
        if (clip)
            return false;
        open_download_page();
        return true;
    }
    return false;
}

int DownloadHelper::startDownload(const DownloadParam &param)
{
    const QSet<QString> urls = normalizeUrl(param.urls);
    if (urls.isEmpty())
        return NoAddress;
    DownloaderStoragePath::storagePath();
    Ormelmobileutil *library = Ormelmobileutil::Instance();
    const FormatMapping mapping = map_format(param.format);
    for (const QString &url : urls) {
        LibraryItem record;
        record.quality = param.quality;
        record.title = url;
        record.source_url = url;
        record.downloading_path =
            QDir(DownloaderStoragePath::defaultDownloadingPath()).absolutePath() + QLatin1Char('/')
            + QUuid::createUuid().toString() + QLatin1Char('.') + param.format;
        record.filetype = mapping.filetype;
        record.format = mapping.format;
        const LibraryItemPtr item = DownloaderDataManage::instance()->insertLibrary(record);
        if (!item)
            continue;
        if (!library) {
            qWarning() << "[DownloadHelper] no download library bridge";
            continue;
        }
        library->ParseUrl(
            mapping.parseType, url, param.quality,
            param.subtitleLanguage.isEmpty() ? QString() : DownloaderConfig::SUBTITLES_FILE_SUFFIX,
            param.subtitleLanguage, item->downloading_path, false, QString::number(item->fileId));
    }
    return Started;
}

QStringList DownloadHelper::downloaderMediaFormatList()
{
    return {QStringLiteral("MP4"), QStringLiteral("MP3")};
}

QStringList DownloadHelper::downloaderMediaFormatValueList()
{
    return {QStringLiteral("mp4"), QStringLiteral("mp3")};
}

QStringList DownloadHelper::downloaderVideoQualityList()
{
    return {QStringLiteral("Best"), QStringLiteral("8K"),         QStringLiteral("4K"),
            QStringLiteral("2K"),   QStringLiteral("1080p (HD)"), QStringLiteral("720p (HD)"),
            QStringLiteral("480p"), QStringLiteral("360p"),       QStringLiteral("240p")};
}

QList<int> DownloadHelper::downloaderVideoQualityValueList()
{
    return {8640, 4320, 2160, 1440, 1080, 720, 480, 360, 240};
}

QStringList DownloadHelper::downloaderAudioQualityList()
{
    return {QCoreApplication::translate("QObject", "Best"),
            QCoreApplication::translate("QObject", "High"),
            QCoreApplication::translate("QObject", "Medium"),
            QCoreApplication::translate("QObject", "Low")};
}

QList<int> DownloadHelper::downloaderAudioQualityValueList()
{
    return {512, 256, 192, 128};
}
