#include "downloader/subtitle_downloader.h"

#include "downloader/downloader_database.h"
#include "downloader/ormelmobileutil.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <mutex>

namespace {

// "folder/base.suffix", or "folder/base(n).suffix" with the first n that is free.
QString free_path(const QString &folder, const QString &base, const QString &suffix)
{
    const QString tail = suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix;
    QString candidate = folder + QLatin1Char('/') + base + tail;
    for (int n = 1; QFileInfo::exists(candidate); ++n)
        candidate = folder + QLatin1Char('/') + base + QStringLiteral("(%1)").arg(n) + tail;
    return candidate;
}

} // namespace

SubtitleDownloader *SubtitleDownloader::Instance()
{
    static SubtitleDownloader *instance = nullptr;
    static std::once_flag once;
    std::call_once(once, [] { instance = new SubtitleDownloader(); });
    return instance;
}

SubtitleDownloader::SubtitleDownloader(DownloaderDatabase *db, QObject *parent)
    : QObject(parent)
    , m_db(db)
{
    if (Ormelmobileutil *bridge = Ormelmobileutil::Instance()) {
        connect(bridge, &Ormelmobileutil::sDownloadDone, this, &SubtitleDownloader::onDownloadDone);
        connect(bridge, &Ormelmobileutil::sConvertSubtitleToLyric, this,
                &SubtitleDownloader::onConvertSubtitleToLyric);
        connect(bridge, &Ormelmobileutil::sDownloadBegin, this,
                &SubtitleDownloader::onDownloadBegin);
    } else {
        qWarning() << "[SubtitleDownloader] made before the download library bridge";
    }
}

DownloaderDatabase *SubtitleDownloader::database() const
{
    return m_db ? m_db : DownloaderDatabase::Instance();
}

int SubtitleDownloader::download(int fileId, const QString &url, const QString &savePath)
{
    qDebug().noquote()
        << QStringLiteral("[SubtitleDownloader::download] %1 %2 %3").arg(url, savePath).arg(fileId);
    Ormelmobileutil *bridge = Ormelmobileutil::Instance();
    if (!bridge)
        return -1;
    const int id = bridge->DownloadFile(url, savePath, QString(), false, 0, 0);
    if (id < 0)
        return -1;
    SubtiteItem item;
    item.path = savePath;
    item.needConvert = QFileInfo(savePath).suffix() != QLatin1String("vtt");
    item.fileId = fileId;
    m_items.insert(id, item);
    return id;
}

void SubtitleDownloader::onDownloadDone(int callbackId, int threadIdx)
{
    if (threadIdx != -1 || !m_items.contains(callbackId))
        return;
    if (!m_items.value(callbackId).needConvert)
        doInsertDB(callbackId);
}

void SubtitleDownloader::onConvertSubtitleToLyric(int callbackId, QString resultfile)
{
    Q_UNUSED(resultfile)
    if (m_items.contains(callbackId))
        doInsertDB(callbackId);
}

void SubtitleDownloader::onDownloadBegin(int callbackId, int httpCode, qint64, bool)
{
    // A failed subtitle download never completes: stop waiting for it.
    if (httpCode == 200 || httpCode == 206 || !m_items.contains(callbackId))
        return;
    qDebug().noquote() << QStringLiteral("[SubtitleDownloader] download %1 failed with %2")
                              .arg(callbackId)
                              .arg(httpCode);
    m_items.remove(callbackId);
}

void SubtitleDownloader::doInsertDB(int callbackId)
{
    const SubtiteItem item = m_items.value(callbackId);
    m_items.remove(callbackId);
    if (item.fileId == -1)
        return;
    database()->insertDownloadedSubtitles(item.fileId, item.path);
    // Its media was filed before this file was complete.
    if (m_filedMedia.contains(item.fileId))
        moveBeside(item.fileId, item.path, m_filedMedia.value(item.fileId));
}

void SubtitleDownloader::moveSubtitlesAfterMediaDownloaded(int fileId, const QString &mediaPath)
{
    m_filedMedia.insert(fileId, mediaPath);
    for (const QString &path : database()->getDownloadedSubtitles(fileId))
        moveBeside(fileId, path, mediaPath);
}

void SubtitleDownloader::moveBeside(int fileId, const QString &subtitlePath,
                                    const QString &mediaPath)
{
    const QFileInfo media(mediaPath);
    const QFileInfo subtitle(subtitlePath);
    const QString folder = media.absolutePath();
    if (subtitle.absolutePath() == folder)
        return; // already beside its media
    const QString target = free_path(folder, media.completeBaseName(), subtitle.suffix());
    if (!QFile::rename(subtitlePath, target)) {
        qWarning().noquote() << QStringLiteral("[SubtitleDownloader] could not move %1 to %2")
                                    .arg(subtitlePath, target);
        return;
    }
    database()->updateDownloadedSubtitles(fileId, subtitlePath, target);
}

void SubtitleDownloader::removeSubtitleOrLrc(int fileId)
{
    cancelDownloads(fileId);
    for (const QString &path : database()->getDownloadedSubtitles(fileId))
        QFile::remove(path);
    database()->removeDownloadedSubtitles(fileId);
    m_filedMedia.remove(fileId);
}

void SubtitleDownloader::forgetSubtitles(int fileId)
{
    cancelDownloads(fileId);
    database()->removeDownloadedSubtitles(fileId);
    m_filedMedia.remove(fileId);
}

void SubtitleDownloader::cancelDownloads(int fileId)
{
    for (auto it = m_items.begin(); it != m_items.end();) {
        if (it.value().fileId != fileId) {
            ++it;
            continue;
        }
        // Reports already on their way find no entry.
        Ormelmobileutil::CancelDownoad(it.key());
        // A lyrics file may be complete and wait for its conversion report.
        QFile::remove(it.value().path);
        it = m_items.erase(it);
    }
}
