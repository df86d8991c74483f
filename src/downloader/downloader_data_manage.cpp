#include "downloader/downloader_data_manage.h"

#include "common/background_call.h"
#include "common/external_program.h"
#include "common/utils_file.h"
#include "common/utils_format.h"
#include "common/utils_net.h"
#include "downloader/download_filing.h"
#include "downloader/downloader_config.h"
#include "downloader/downloader_database.h"
#include "downloader/downloader_storage_path.h"
#include "downloader/ormelmobileutil.h"
#include "downloader/parsed_answer.h"
#include "downloader/subtitle_downloader.h"

#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QMutexLocker>
#include <QUrl>

namespace {

Ormelmobileutil *bridge()
{
    Ormelmobileutil *instance = Ormelmobileutil::Instance();
    if (!instance)
        qWarning() << "[DownloaderDataManage] no download library bridge";
    return instance;
}

// "folder/name.ext" for a title made fit for a file name.
QString file_path_for_title(const QString &folder, const QString &title, const QString &ext)
{
    const QString base = fit_file_base_name(format_path_name_string(title), ext);
    return QDir(folder).filePath(ext.isEmpty() ? base + QLatin1Char('.')
                                               : base + QLatin1Char('.') + ext);
}

// The folders parse answers are read against.
ParseAnswerFolders downloader_folders()
{
    return {DownloaderStoragePath::defaultDownloadingPath(),
            [] { return DownloaderStoragePath::storagePath(); }};
}

} // namespace

DownloaderDataManage *DownloaderDataManage::instance()
{
    static DownloaderDataManage *manage = nullptr;
    if (!manage)
        manage = new DownloaderDataManage();
    return manage;
}

DownloaderDataManage::DownloaderDataManage(DownloaderDatabase *db, QObject *parent)
    : QObject(parent)
    , m_db(db ? db : DownloaderDatabase::Instance())
{
    if (Ormelmobileutil *library = Ormelmobileutil::Instance()) {
        connect(library, &Ormelmobileutil::sDownloading, this,
                &DownloaderDataManage::onDownloading);
        connect(library, &Ormelmobileutil::sDownloadBegin, this,
                &DownloaderDataManage::onDownloadBegin);
        connect(library, &Ormelmobileutil::sDownloadDone, this,
                &DownloaderDataManage::onDownloadDone);
        connect(library, &Ormelmobileutil::sDownloadOperateState, this,
                &DownloaderDataManage::onDownloadOperateState);
        connect(library, &Ormelmobileutil::sConvertProgress, this,
                &DownloaderDataManage::onOrmelConvertProgress);
        connect(library, &Ormelmobileutil::sReparseDownloadItem, this,
                &DownloaderDataManage::onReparseDownloadItem);
        connect(library, &Ormelmobileutil::sRequestFromRemoteWwebServer, this,
                &DownloaderDataManage::onOrmelDllParseResultCallback);
    } else {
        qWarning() << "[DownloaderDataManage] made before the download library bridge";
    }
    m_cleanTimer.setInterval(kCleanIntervalMs);
    connect(&m_cleanTimer, &QTimer::timeout, this, &DownloaderDataManage::cleanAllDeletedFiles);
    m_cleanTimer.start();
}

DownloaderDataManage::~DownloaderDataManage() = default;

// ---- Download reports ---------------------------------------------------------------------------

void DownloaderDataManage::onDownloading(int callbackId, int threadbits, int threadIdx,
                                         qint64 totalSize, qint64 threadBlocksize,
                                         qint64 downloadedSize, int downloadSpeed)
{
    LibraryItemPtr item = getLibraryItemPtrByCallbackId(callbackId);
    if (!item)
        return;
    item->setHttpCode(200);
    item->setThreadNumber(threadbits);
    item->progressState = AVDownloader::Downloading;
    item->setDownloadedTotalSize(totalSize);
    if (threadIdx == -1) {
        item->setDownloadedSize(downloadedSize);
        item->setDownloadSpeed(downloadSpeed);
    } else {
        item->setThreadBlockAndDownloadSize(threadIdx, threadBlocksize, downloadedSize);
    }
    emit sUpdateLibraryItem(item);
}

void DownloaderDataManage::onDownloadBegin(int callbackId, int httpCode, qint64 totalSize,
                                           bool isHttpLive)
{
    LibraryItemPtr item = getLibraryItemPtrByCallbackId(callbackId);
    if (!item)
        return;
    item->setHttpLive(isHttpLive);
    if (httpCode == 403 && item->notAutoRetryParse()) {
        reparseDownloadItem(item);
        return;
    }
    item->setHttpCode(httpCode);
    item->progressState = item->isOk() ? AVDownloader::Downloading : AVDownloader::Failed;
    if (item->isOk() && totalSize > 0) {
        item->setFilesize(totalSize);
        updateLibrary(item, LibraryItem::FileSize);
    }
    emit sUpdateLibraryItem(item);
}

void DownloaderDataManage::onDownloadDone(int callbackId, int threadIdx)
{
    if (threadIdx != -1)
        return;
    LibraryItemPtr item = getLibraryItemPtrByCallbackId(callbackId);
    if (!item)
        return;
    {
        QMutexLocker locker(&m_mutex);
        m_downloadMap.remove(callbackId);
    }
    // Filing runs on: its end reports the task again.
    archiveLibrary(item->fileId);
}

void DownloaderDataManage::onDownloadOperateState(int callbackId, int operatecode)
{
    LibraryItemPtr item = getLibraryItemPtrByCallbackId(callbackId);
    if (!item)
        return;
    item->progressState = AVDownloader::ProgressState(operatecode);
    emit sUpdateLibraryItem(item);
}

void DownloaderDataManage::onOrmelConvertProgress(int callbackId, int filetype, int progress)
{
    LibraryItemPtr item = getLibraryItemPtrByCallbackId(callbackId);
    if (!item)
        return;
    item->progressState = (filetype & LibraryItem::Music) ? AVDownloader::ConvertingMusic
                                                          : AVDownloader::MergingVideo;
    item->setConvertProgress(progress);
    emit sUpdateLibraryItem(item);
}

// ---- Tasks --------------------------------------------------------------------------------------

LibraryItemPtr DownloaderDataManage::insertLibrary(LibraryItem item)
{
    LibraryItemPtr task(new LibraryItem(item));
    if (task->filesize < 0) {
        qDebug("[Download insertLibrary] filesize(%lld) < 0",
               static_cast<long long>(task->filesize));
        task->filesize = 0;
    }
    task->display_state = 1;
    task->fileId = m_db->libraryInsert(*task);
    if (task->fileId <= 0) {
        qWarning() << "[Download insertLibrary] the task could not be stored";
        return LibraryItemPtr();
    }
    task->progressState = AVDownloader::Waiting;
    task->setAutoRetryParsed();
    {
        QMutexLocker locker(&m_mutex);
        m_fileIdMap.insert(task->fileId, task);
    }
    emit sInsertLibraryItem(task);
    return task;
}

void DownloaderDataManage::removeLibrary(int fileId, bool deleteFile)
{
    LibraryItemPtr item = getLibraryItemPtr(fileId, false);
    if (!item)
        return;
    if (item->downloadCallbackId >= 0)
        Ormelmobileutil::CancelDownoad(item->downloadCallbackId);
    else if (item->parseCallbackId >= 0)
        Ormelmobileutil::CancelDownoad(item->parseCallbackId);
    // A filing under way stops; its end removes what it filed.
    if (const auto filing = m_filing.take(fileId))
        filing->store(true);
    if (item->download_state == 0) {
        if (!item->downloading_path.isEmpty())
            QFile::remove(item->downloading_path);
    } else if (item->download_state == 1 && deleteFile) {
        QFile::remove(item->downloaded_path);
    }
    SubtitleDownloader::Instance()->removeSubtitleOrLrc(fileId);
    dropTask(item);
}

void DownloaderDataManage::dropTask(LibraryItemPtr item)
{
    m_db->libraryForceRemove(item->fileId);
    m_unfiled.remove(item->fileId);
    emit sRemoveLibraryItem(item);
    QMutexLocker locker(&m_mutex);
    if (m_parseMap.value(item->parseCallbackId) == item)
        m_parseMap.remove(item->parseCallbackId);
    if (m_downloadMap.value(item->downloadCallbackId) == item)
        m_downloadMap.remove(item->downloadCallbackId);
    m_fileIdMap.remove(item->fileId);
}

LibraryItemPtr DownloaderDataManage::getLibraryItemPtr(int fileId, bool memoryOnly)
{
    {
        QMutexLocker locker(&m_mutex);
        if (LibraryItemPtr item = m_fileIdMap.value(fileId))
            return item;
    }
    if (memoryOnly)
        return LibraryItemPtr();
    return m_db->libraryGetByFileId(fileId);
}

LibraryItemPtr DownloaderDataManage::getLibraryItemPtrByCallbackId(int id)
{
    QMutexLocker locker(&m_mutex);
    if (LibraryItemPtr item = m_downloadMap.value(id))
        return item;
    return m_parseMap.value(id);
}

LibraryItemPtr DownloaderDataManage::archiveLibrary(int fileId)
{
    LibraryItemPtr item = getLibraryItemPtr(fileId, true);
    if (!item || item->filetype == 0 || item->download_state != 0 || m_filing.contains(fileId))
        return item;

    // Worked out here; the storage folder comes from the database, so not under the lock.
    DownloadFilingPlan plan;
    plan.fileId = fileId;
    plan.source = item->downloading_path;
    const QString ext = archive_extension(item->filetype);
    plan.target = QFileInfo(file_path_for_title(DownloaderStoragePath::storagePath(),
                                                file_title(item->title), ext))
                      .absoluteFilePath();
    plan.ffprobe = find_external_program(QStringLiteral("ffprobe"));
    {
        QMutexLocker locker(&m_mutex);
        item->downloaded_path = plan.target;
    }
    // The probes and a copy onto another disk take long: the GUI thread only waits for the answer.
    const auto cancel = std::make_shared<std::atomic_bool>(false);
    m_filing.insert(fileId, cancel);
    item->progressState = AVDownloader::Processing;
    emit sUpdateLibraryItem(item);
    run_in_background(
        this, [plan, cancel] { return file_download(plan, cancel.get()); },
        [this, item, cancel](const DownloadFilingResult &result) {
            onFiled(item, cancel, result);
        });
    return item;
}

void DownloaderDataManage::onFiled(LibraryItemPtr item, std::shared_ptr<std::atomic_bool> cancel,
                                   const DownloadFilingResult &result)
{
    const int fileId = item->fileId;
    if (m_filing.value(fileId) != cancel || cancel->load()) {
        // Removed meanwhile: what was filed goes as the partial file would have.
        if (result.filed)
            QFile::remove(result.destination);
        return;
    }
    m_filing.remove(fileId);
    if (!result.filed) {
        qWarning().noquote() << QStringLiteral("[DownloaderDataManage] could not file %1 as %2: %3")
                                    .arg(item->downloading_path, result.destination, result.error);
        // The data stays where it is; Start files it again.
        item->downloaded_path.clear();
        item->setHttpCode(kOpenFileError);
        item->progressState = AVDownloader::Failed;
        m_unfiled.insert(fileId);
        emit sUpdateLibraryItem(item);
        return;
    }
    m_unfiled.remove(fileId);
    item->downloaded_path = result.destination;
    item->duration = format_duration_string(result.seconds);
    SubtitleDownloader::Instance()->moveSubtitlesAfterMediaDownloaded(fileId, result.destination);
    if (item->title.isEmpty())
        item->title = QStringLiteral("unknown");
    item->filesize = result.size;
    if (result.probed) {
        if (result.height > 0)
            item->quality = result.height;
        item->duration = seconds_to_hhmmss_v2(qint64(result.probedSeconds));
    }
    item->download_state = 1;
    item->progressState = AVDownloader::Idle;
    updateLibrary(item, LibraryItem::Duration | LibraryItem::Title | LibraryItem::FileSize
                            | LibraryItem::Quality | LibraryItem::DownloadState
                            | LibraryItem::DownloadedPath);
    {
        QMutexLocker locker(&m_mutex);
        if (m_downloadMap.value(item->downloadCallbackId) == item)
            m_downloadMap.remove(item->downloadCallbackId);
        if (m_parseMap.value(item->parseCallbackId) == item)
            m_parseMap.remove(item->parseCallbackId);
        m_fileIdMap.remove(fileId);
    }
    if (!(item->filetype & LibraryItem::Subtitles)) {
        emit sArchivesLibraryItem(item);
        emit sDownloadComplete(item);
    }
    emit sUpdateLibraryItem(item);
}

bool DownloaderDataManage::moveMediaFileToArchivesDir(LibraryItemPtr item)
{
    if (!item)
        return false;
    QString error;
    const QString target = move_into_storage(item->downloading_path, item->downloaded_path, &error);
    if (target.isEmpty()) {
        qWarning().noquote() << QStringLiteral("[DownloaderDataManage] could not file %1 as %2: %3")
                                    .arg(item->downloading_path, item->downloaded_path, error);
        return false;
    }
    item->downloaded_path = target;
    SubtitleDownloader::Instance()->moveSubtitlesAfterMediaDownloaded(item->fileId, target);
    return true;
}

void DownloaderDataManage::updateLibrary(LibraryItemPtr item, LibraryItem::FieldToUpdate fields)
{
    if (item)
        m_db->libraryUpdate(*item, fields);
}

void DownloaderDataManage::saveDownloadingLibraryItem(LibraryItemPtr item)
{
    if (!item)
        return;
    QMutexLocker locker(&m_mutex);
    m_fileIdMap.insert(item->fileId, item);
}

QVector<LibraryItemPtr> DownloaderDataManage::allDownloadingLibrarys()
{
    QVector<LibraryItemPtr> rows = m_db->librarysAllDownloadingLibrarys();
    for (const LibraryItemPtr &row : rows) {
        const LibraryItemPtr live = getLibraryItemPtr(row->fileId, true);
        if (live && live->downloadCallbackId != row->downloadCallbackId) {
            row->downloadCallbackId = live->downloadCallbackId;
            row->progressState = live->progressState;
            row->parseCallbackId = live->parseCallbackId;
        }
    }
    return rows;
}

QVector<LibraryItemPtr> DownloaderDataManage::allDownloadedLibrarys()
{
    QVector<LibraryItemPtr> rows = m_db->librarysAllDownloadedLibrarys();
    for (const LibraryItemPtr &row : rows) {
        // A task that is not live is the row itself: no second read of it.
        const LibraryItemPtr live = getLibraryItemPtr(row->fileId, true);
        if (live && live->downloadCallbackId != row->downloadCallbackId)
            row->downloadCallbackId = live->downloadCallbackId;
    }
    return rows;
}

LibraryItemPtr DownloaderDataManage::getLibraryItemPtrByDownloadUrl(const QString &url)
{
    LibraryItemPtr row = m_db->libraryGetByDownloadUrl(url);
    if (!row)
        return row;
    const LibraryItemPtr known = getLibraryItemPtr(row->fileId, false);
    if (known && known->downloadCallbackId != row->downloadCallbackId)
        row->downloadCallbackId = known->downloadCallbackId;
    return row;
}

void DownloaderDataManage::viewSourceLink(int fileId)
{
    const LibraryItemPtr row = m_db->libraryGetByFileId(fileId);
    if (!row)
        return;
    const QString text =
        Ormelmobileutil::remove_batch_parse_param_in_url(row->source_url).trimmed();
    const QUrl url = text.startsWith(QLatin1String("www."), Qt::CaseInsensitive)
                         ? QUrl::fromUserInput(text)
                         : QUrl(text);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        qWarning().noquote() << "[DownloaderDataManage] not opened, no web address:" << text;
        return;
    }
    QDesktopServices::openUrl(url);
}

void DownloaderDataManage::copySourceLink(int fileId)
{
    const LibraryItemPtr row = m_db->libraryGetByFileId(fileId);
    if (row)
        clipboard_set_text(Ormelmobileutil::remove_batch_parse_param_in_url(row->source_url));
}

bool DownloaderDataManage::isFilesDownloading()
{
    QMutexLocker locker(&m_mutex);
    for (const QMap<int, LibraryItemPtr> *map : {&m_parseMap, &m_downloadMap}) {
        for (const LibraryItemPtr &item : *map) {
            switch (item->progressState) {
            case AVDownloader::Downloading:
            case AVDownloader::Waiting:
            case AVDownloader::MergingVideo:
            case AVDownloader::ConvertingMusic:
            case AVDownloader::Processing:
            case AVDownloader::Reparsing:
                return true;
            default:
                break;
            }
        }
    }
    return false;
}

void DownloaderDataManage::stopCleanDeletedFilesTimer()
{
    m_cleanTimer.stop();
}

void DownloaderDataManage::startCleanDeletedFilesTimer()
{
    m_cleanTimer.start();
}

void DownloaderDataManage::cleanAllDeletedFiles()
{
    // Records only: a file moved away by the user takes nothing of its own (subtitles) with it.
    for (const LibraryItemPtr &item : m_db->librarysAllDownloadedLibrarys()) {
        if (item->fileExists())
            continue;
        // A folder that is gone as a whole (an unmounted disk) may come back.
        if (!QFileInfo(item->downloaded_path).absoluteDir().exists())
            continue;
        SubtitleDownloader::Instance()->forgetSubtitles(item->fileId);
        const LibraryItemPtr live = getLibraryItemPtr(item->fileId, true);
        dropTask(live ? live : item);
    }
}

// ---- Parse answers and download start -----------------------------------------------------------

void DownloaderDataManage::onOrmelDllParseResultCallback(int callbackId, int httperror,
                                                         const QString &response)
{
    if (httperror != 200) {
        batchParseError(callbackId, response.trimmed().toInt(), httperror);
        removeParseItemInfo(callbackId);
        return;
    }
    removeParseItemInfo(callbackId);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(response.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return;
    qDebug().noquote() << "[Json]: " + response;
    const QJsonObject answer = document.object();
    const ParseAnswerFailure failure = read_parse_answer_failure(answer);
    if (failure.failed)
        batchParseErrorByFileId(failure.fileId, failure.code, failure.redirectUrl);
    download(answer, false);
}

void DownloaderDataManage::onReparseDownloadItem(int fileId)
{
    if (LibraryItemPtr item = getLibraryItemPtr(fileId, false))
        reparseDownloadItem(item);
}

void DownloaderDataManage::download(const QJsonObject &answer, bool flag)
{
    startParsedAnswer(read_parse_answer(answer, flag, downloader_folders()));
}

void DownloaderDataManage::startParsedAnswer(const ParsedAnswer &parsed)
{
    if (parsed.kind == ParsedAnswer::Image) {
        downloadImage(parsed.imageFolder, parsed.task.title, parsed.task.format, parsed.imageUrl);
        return;
    }
    if (parsed.kind != ParsedAnswer::Media)
        return;
    const LibraryItem &answer = parsed.task;
    QString backupUrls;
    if (parsed.hasVideoLink) {
        if (Ormelmobileutil *library = Ormelmobileutil::Instance())
            backupUrls = library->getParseUrl(Ormelmobileutil::PAGE_VIDEO, answer.source_url,
                                              parsed.videoQuality);
    }
    int fileId = parsed.fileId;
    if (fileId != 0) {
        LibraryItemPtr item = getLibraryItemPtr(fileId, true);
        if (!item)
            return;
        item->title = answer.title;
        item->filesize = answer.filesize;
        item->duration = answer.duration;
        item->download_url = answer.download_url;
        item->snapshot = answer.snapshot;
        item->favicon = answer.favicon;
        item->quality = answer.quality;
        item->has_cc = answer.has_cc;
        item->show_snapshot = answer.show_snapshot;
        item->backupUrls = backupUrls;
        item->metaInfo = answer.metaInfo;
        if (parsed.m3u8)
            item->filetype |= LibraryItem::M3u8;
        if (parsed.mpd)
            item->filetype |= LibraryItem::Mpd;
        updateLibrary(item, LibraryItem::FieldToUpdate(0x6FF));
        if (!item->isPause())
            download(item);
    } else {
        LibraryItem record = answer;
        record.metaInfo.clear();
        LibraryItemPtr item = insertLibrary(record);
        if (!item)
            return;
        item->backupUrls = backupUrls;
        item->metaInfo = answer.metaInfo;
        download(item);
        fileId = item->fileId;
    }

    if (parsed.subtitlePath.isEmpty())
        return;
    if (answer.filetype & LibraryItem::Video)
        qDebug().noquote() << QStringLiteral("[Download Subtitles] %1").arg(parsed.subtitleUrl);
    else
        qDebug().noquote() << QStringLiteral("[Download LRC] %1").arg(parsed.subtitleUrl);
    SubtitleDownloader::Instance()->download(fileId, parsed.subtitleUrl, parsed.subtitlePath);
}

void DownloaderDataManage::download(LibraryItemPtr item)
{
    if (!item)
        return;
    switch (item->progressState) {
    case AVDownloader::Downloading:
    case AVDownloader::ConvertingMusic:
    case AVDownloader::MergingVideo:
        return;
    default:
        break;
    }
    if (m_filing.contains(item->fileId))
        return;
    if (m_unfiled.contains(item->fileId)) {
        // Downloaded before; only its filing failed.
        item->setHttpCode(200);
        archiveLibrary(item->fileId);
        return;
    }
    item->progressState = AVDownloader::Waiting;
    if (item->downloadCallbackId >= 0) {
        Ormelmobileutil::GoonDownload(item->downloadCallbackId);
        return;
    }
    if (item->download_url.isEmpty()) {
        if (!item->isParseValid())
            downloadBeforeParse(item);
        emit sUpdateLibraryItem(item);
        return;
    }
    Ormelmobileutil *library = bridge();
    if (!library)
        return;
    QString savePath = item->downloading_path;
    if (item->download_url.contains(QLatin1Char(';'))
        && !item->download_url.contains(QLatin1String("&brivanetype=")))
        savePath = item->downloading_path + QLatin1Char(';') + item->downloading_path
                   + QStringLiteral(".mp3");
    int id;
    if (item->isSubtitles()) {
        id = library->DownloadFile(item->download_url, savePath, QString(), false, 0, 0);
    } else {
        int flags = item->isM3u8() ? 4 : item->isMPD() ? 8 : 0;
        flags |= item->isVideo() ? 2 : 1;
        id = library->DownloadFile(item->download_url, savePath, item->backupUrls, true, flags,
                                   item->quality);
    }
    if (id < 0) {
        item->setHttpCode(kOpenFileError);
        item->progressState = AVDownloader::Failed;
        emit sUpdateLibraryItem(item);
        return;
    }
    item->setDownloadCallbackId(id);
    {
        QMutexLocker locker(&m_mutex);
        m_downloadMap.insert(id, item);
    }
    item->progressState = AVDownloader::Waiting;
    emit sUpdateLibraryItem(item);
    emit sInsertLibraryItem(item);
}

void DownloaderDataManage::downloadBeforeParse(LibraryItemPtr item)
{
    if (!item)
        return;
    Ormelmobileutil *library = bridge();
    if (!library)
        return;
    QString subtitleFormat;
    QString subtitleLanguage;
    if (item->has_cc == 1) {
        subtitleFormat = DownloaderConfig::Instance()->getSettingSubtitleFormat();
        subtitleLanguage = DownloaderConfig::Instance()->getSettingSubtitleLanguage();
    }
    int id;
    if (item->source_url.indexOf(QLatin1String("\"quality")) <= 0) {
        id = library->ParseUrl(item->isMusic() ? Ormelmobileutil::FILE_MUSIC
                                               : Ormelmobileutil::FILE_VIDEO,
                               item->source_url, item->quality, subtitleFormat, subtitleLanguage,
                               item->downloading_path, false, QString::number(item->fileId));
    } else {
        id = library->RequestFromRemoteWwebServer(item->source_url + QString::number(item->fileId));
    }
    item->resetParseCallbackId(id);
    item->progressState = AVDownloader::Waiting;
    saveParseItemInfo(id, item);
    emit sInsertLibraryItem(item);
}

void DownloaderDataManage::downloadPause(LibraryItemPtr item)
{
    if (!item || item->isHttpLive())
        return;
    item->setPauseState(true);
    Ormelmobileutil::PauseDownload(item->downloadCallbackId);
    emit sUpdateLibraryItem(item);
}

void DownloaderDataManage::reparseDownloadItem(LibraryItemPtr item)
{
    if (!item)
        return;
    Ormelmobileutil *library = bridge();
    if (!library)
        return;
    item->setAutoRetryParsed();
    const bool music = item->isDownloadingMusic();
    QString qualityText;
    if (item->quality < 1)
        qualityText = music ? QStringLiteral("128k") : QStringLiteral("1080p");
    else
        qualityText =
            QString::number(item->quality) + (music ? QLatin1Char('k') : QLatin1Char('p'));
    const QString request =
        Ormelmobileutil::make_batch_parse_param_for_url(
            item->source_url, qualityText,
            music ? QStringLiteral("music") : QStringLiteral("video"), QStringLiteral("auto"))
        + QString::number(item->fileId);
    {
        QMutexLocker locker(&m_mutex);
        if (m_downloadMap.value(item->downloadCallbackId) == item)
            m_downloadMap.remove(item->downloadCallbackId);
    }
    item->setDownloadCallbackId(-1);
    const int id = library->RequestFromRemoteWwebServer(request);
    item->resetParseCallbackId(id);
    saveParseItemInfo(id, item);
    item->progressState = AVDownloader::Reparsing;
    emit sUpdateLibraryItem(item);
}

void DownloaderDataManage::downloadImage(const QString &folder, const QString &title,
                                         const QString &ext, const QString &url)
{
    Ormelmobileutil *library = bridge();
    if (!library)
        return;
    const QString plain = file_path_for_title(folder, file_title(title), ext);
    const QString path = generate_not_duplication_filename(plain);
    qDebug("[Download Image] %s \n ------> %s\n", qUtf8Printable(url), qUtf8Printable(path));
    library->DownloadFile(url, path, QString(), false, 0, 0);
}

void DownloaderDataManage::batchParseError(int callbackId, int fileId, int httpCode)
{
    Q_UNUSED(callbackId)
    batchParseErrorByFileId(fileId, httpCode);
}

void DownloaderDataManage::batchParseErrorByFileId(int fileId, int code, const QString &redirectUrl)
{
    LibraryItemPtr item = getLibraryItemPtr(fileId, false);
    if (!item)
        return;
    item->resetParseCallbackId(-1);
    item->setHttpCode(code);
    item->progressState = AVDownloader::Failed;
    if (!redirectUrl.isEmpty())
        item->redirectUrl = redirectUrl;
    emit sUpdateLibraryItem(item);
}

void DownloaderDataManage::batchParseErrorByFileId(int fileId, int code)
{
    batchParseErrorByFileId(fileId, code, QString());
}

void DownloaderDataManage::saveParseItemInfo(int parseCallbackId, LibraryItemPtr item)
{
    QMutexLocker locker(&m_mutex);
    m_parseMap.insert(parseCallbackId, item);
}

void DownloaderDataManage::removeParseItemInfo(int parseCallbackId)
{
    QMutexLocker locker(&m_mutex);
    const auto found = m_parseMap.find(parseCallbackId);
    if (found == m_parseMap.end())
        return;
    found.value()->resetParseCallbackId(-1);
    m_parseMap.erase(found);
}
