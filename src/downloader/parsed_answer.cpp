#include "downloader/parsed_answer.h"

#include "common/utils_net.h"
#include "downloader/download_filing.h"
#include "downloader/downloader_config.h"

#include <QDebug>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QUuid>

#include <cmath>

namespace {

// A whole JSON number as 64 bits; 0 for anything else.
qint64 json_int64(const QJsonValue &value)
{
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    if (std::floor(number) != number || number < -9.2e18 || number > 9.2e18)
        return 0;
    return qint64(number);
}

bool is_inside_folder(const QString &path, const QString &folder)
{
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    if (canonicalFolder.isEmpty())
        return false;
    const QString parent = QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath();
    return !parent.isEmpty()
           && (parent == canonicalFolder || parent.startsWith(canonicalFolder + QLatin1Char('/')));
}

// A new file in the downloading folder: a braced UUID, ".", the extension.
QString new_downloading_file(const ParseAnswerFolders &folders, const QString &ext)
{
    return folders.downloading + QUuid::createUuid().toString() + QLatin1Char('.') + ext;
}

int json_text_int(const QJsonValue &value)
{
    return value.isString() ? value.toString().toInt() : value.toInt();
}

} // namespace

QString accepted_save_location(const QString &location, const ParseAnswerFolders &folders)
{
    if (location.trimmed().isEmpty())
        return QString();
    const QString path = QFileInfo(location).absoluteFilePath();
    if (is_inside_folder(path, folders.downloading)
        || (folders.storage && is_inside_folder(path, folders.storage())))
        return path;
    qWarning().noquote() << "[DownloaderDataManage] save location outside the downloader's folders:"
                         << location;
    return QString();
}

QString accepted_extension(const QString &ext)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9]{1,8}$"));
    return plain.match(ext).hasMatch() ? ext : QString();
}

ParseAnswerFailure read_parse_answer_failure(const QJsonObject &answer)
{
    ParseAnswerFailure failure;
    if (!answer.value(QLatin1String("ext")).toString().isEmpty())
        return failure;
    const QJsonObject info = answer.value(QLatin1String("downloadInfo")).toObject();
    const QJsonObject code = info.value(QLatin1String("code")).toObject();
    const QString errorText = code.value(QLatin1String("error")).toString();
    failure.failed = true;
    failure.fileId = json_text_int(answer.value(QLatin1String("param")));
    if (errorText == QLatin1String("10003")) {
        failure.code = 10003;
        failure.redirectUrl = code.value(QLatin1String("redirect_url")).toString();
    } else {
        failure.code = errorText.toInt();
    }
    return failure;
}

ParsedAnswer read_parse_answer(const QJsonObject &answer, bool flag,
                               const ParseAnswerFolders &folders)
{
    ParsedAnswer parsed;
    parsed.fileId = json_text_int(answer.value(QLatin1String("param")));
    const QString givenExt = answer.value(QLatin1String("ext")).toString();
    QString ext = accepted_extension(givenExt);
    const QString name = answer.value(QLatin1String("name")).toString();
    const QJsonValue faviconValue = answer.value(QLatin1String("favicon"));
    QString favicon = faviconValue.isString() ? faviconValue.toString().trimmed() : QString();
    const QJsonValue hideValue = answer.value(QLatin1String("hideThumbnails"));
    const int hideThumbnails = hideValue.isDouble() ? hideValue.toInt() : 0;
    const QJsonValue pageValue = answer.value(QLatin1String("downloadUrl"));
    const QString pageUrl = pageValue.isString() ? pageValue.toString() : QString();
    if (favicon.isEmpty() && !pageUrl.isEmpty())
        favicon = favicon_url(pageUrl);
    parsed.m3u8 = ext.compare(QLatin1String("m3u8"), Qt::CaseInsensitive) == 0;
    parsed.mpd = ext.compare(QLatin1String("mpd"), Qt::CaseInsensitive) == 0;
    const QJsonValue subtitleValue = answer.value(QLatin1String("subtitles"));
    const QString subtitleUrl = (subtitleValue.isNull() || subtitleValue.isUndefined())
                                    ? QString()
                                    : subtitleValue.toString().trimmed();
    int hasSubtitles = subtitleUrl.isEmpty() ? 0 : 1;

    QString mediaUrls;
    int bits = 0;
    int audioQuality = 0;
    const QJsonObject info = answer.value(QLatin1String("downloadInfo")).toObject();
    const QString location =
        accepted_save_location(answer.value(QLatin1String("saveLocation")).toString(), folders);
    if (!info.isEmpty()) {
        if (info.contains(QLatin1String("meta")))
            parsed.task.metaInfo = QString::fromUtf8(
                QJsonDocument(info.value(QLatin1String("meta")).toObject()).toJson());
        bits = json_text_int(info.value(QLatin1String("bit")));
        if (bits == 1 && ext.isEmpty())
            ext = QStringLiteral("mp3");
        const QJsonValue video = info.value(QLatin1String("video"));
        if ((bits & 2) && video.isObject()) {
            mediaUrls = video.toObject().value(QLatin1String("link")).toString();
            parsed.videoQuality = video.toObject().value(QLatin1String("quality")).toInt();
            parsed.hasVideoLink = true;
            ext = QStringLiteral("mp4");
        }
        const QJsonValue audio = info.value(QLatin1String("audio"));
        if ((bits & 1) && audio.isObject()) {
            const QString audioUrl = audio.toObject().value(QLatin1String("link")).toString();
            audioQuality = audio.toObject().value(QLatin1String("quality")).toInt();
            if (flag && audioQuality == 0)
                audioQuality = 128;
            if (!audioUrl.isEmpty()) {
                if (!mediaUrls.isEmpty())
                    mediaUrls += QLatin1Char(';');
                mediaUrls +=
                    audioUrl + QStringLiteral("&kestrov_quality=") + QString::number(audioQuality);
            }
        }
        const QJsonValue image = info.value(QLatin1String("image"));
        if ((bits & 4) && image.isObject()) {
            if (ext.isEmpty())
                ext = QStringLiteral("png");
            parsed.kind = ParsedAnswer::Image;
            parsed.task.title = name;
            parsed.task.format = ext;
            parsed.imageFolder =
                location.isEmpty() ? folders.downloading : QFileInfo(location).absolutePath();
            parsed.imageUrl = image.toObject().value(QLatin1String("link")).toString();
            return parsed;
        }
    }

    quint32 filetype = 0;
    int quality = 0;
    if (bits & 2) {
        qDebug() << "[fileType] FILE_DOWNLOADING_VIDEO";
        filetype = LibraryItem::Video;
        quality = parsed.videoQuality;
    } else if (bits & 1) {
        qDebug() << "[fileType] FILE_DOWNLOADING_MUSIC";
        filetype = LibraryItem::Music;
        quality = audioQuality;
    } else if (bits & 4) {
        qDebug() << "[fileType] FILE_DOWNLOADING_PHOTO";
        filetype = LibraryItem::Photo;
        quality = parsed.videoQuality;
    }
    if (!(filetype & (LibraryItem::Music | LibraryItem::Video)))
        hasSubtitles = 0;
    // An extension that is no plain suffix gives way to the file type's.
    if (ext.isEmpty() && !givenExt.isEmpty())
        ext = archive_extension(filetype);
    if (mediaUrls.isEmpty())
        return parsed;

    parsed.kind = ParsedAnswer::Media;
    LibraryItem &task = parsed.task;
    task.downloading_path = location.isEmpty() ? new_downloading_file(folders, ext) : location;
    // A new task carries both stream bits for MPD; an HLS music stream is filed as MP3.
    if (parsed.m3u8 || parsed.mpd)
        filetype |= LibraryItem::M3u8;
    if (parsed.mpd)
        filetype |= LibraryItem::Mpd;
    if (parsed.m3u8 && bits == 1)
        ext = QStringLiteral("mp3");
    task.snapshot = answer.value(QLatin1String("thumbnail")).toString();
    task.favicon = favicon;
    task.quality = quality;
    task.title = name;
    task.duration = answer.value(QLatin1String("duration")).toString();
    task.download_url = mediaUrls;
    task.filetype = filetype;
    task.has_cc = hasSubtitles;
    task.show_snapshot = hideThumbnails == 0 ? 1 : 0;
    task.filesize = json_int64(answer.value(QLatin1String("totalSize")));
    task.source_url = pageUrl;
    task.format = ext;

    if (subtitleUrl.isEmpty())
        return parsed;
    QString suffix;
    if (filetype & LibraryItem::Video)
        suffix = DownloaderConfig::SUBTITLES_FILE_SUFFIX;
    else if (filetype & LibraryItem::Music)
        suffix = QStringLiteral("lrc");
    else
        return parsed;
    parsed.subtitleUrl = subtitleUrl;
    parsed.subtitlePath = new_downloading_file(folders, suffix);
    return parsed;
}
