#include "downloader/ormelmobileutil.h"

#include "downloader/cookies_manage.h"
#include "downloader/hight_speed_manage.h"

#include <libormelmobileutil.h>

#include <QAtomicPointer>
#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>
#include <QStringList>

#include <cstring>
#include <vector>

namespace {

QAtomicPointer<Ormelmobileutil> g_instance;
int g_searchIndexCounter = 0;
int g_timeIndexCounter = 0;

const int kSavePathBufferSize = 2160;
const int kRsaBufferSize = 4096;
const QString kQualitySuffix = QStringLiteral("&kestrov_quality=");

QString text_of(const char *text)
{
    return text ? QString::fromUtf8(text) : QString();
}

// The C callbacks: each hands its report to the bridge that is alive, if any.
void sDownloadingCallback(int id, int threadIdx, long long total, long long block,
                          long long downloaded, int speed)
{
    if (Ormelmobileutil *bridge = Ormelmobileutil::Instance())
        bridge->onDownloading(id, threadIdx, total, block, downloaded, speed);
}
void sDownloadBeginCallback(int id, int code, long long total)
{
    if (Ormelmobileutil *bridge = Ormelmobileutil::Instance())
        bridge->onDownloadBegin(id, code, total);
}
void sDownloadDoneCallback(int id, int threadIdx)
{
    if (Ormelmobileutil *bridge = Ormelmobileutil::Instance())
        bridge->onDownloadDone(id, threadIdx);
}
void sDownloadOperateStateCallback(int id, int code)
{
    if (Ormelmobileutil *bridge = Ormelmobileutil::Instance())
        bridge->onDownloadOperateState(id, code);
}
void sParseUtubedlUrlCallback(int id, int httpcode, const char *response)
{
    if (Ormelmobileutil *bridge = Ormelmobileutil::Instance())
        bridge->onParseUtubedlUrl(id, httpcode, text_of(response));
}
void sRequestFromRemoteWwebServerCallback(int id, int httperror, const char *response)
{
    if (Ormelmobileutil *bridge = Ormelmobileutil::Instance())
        bridge->onRequestFromRemoteWwebServer(id, httperror, text_of(response));
}
void sSearchResultCallback(int id, int httpcode, const char *response)
{
    if (Ormelmobileutil *bridge = Ormelmobileutil::Instance())
        bridge->onSearchResultCallback(id, httpcode, text_of(response));
}
void sAssociateCallback(int id, const char *json)
{
    if (Ormelmobileutil *bridge = Ormelmobileutil::Instance())
        bridge->onAssociateCallback(id, text_of(json));
}
void sAssociateHistoryCallback(int id, const char *json)
{
    if (Ormelmobileutil *bridge = Ormelmobileutil::Instance())
        bridge->onAssociateHistoryCallback(id, text_of(json));
}
void sPerformRemoteUrlCallback(int id, int httperror, const char *response)
{
    if (Ormelmobileutil *bridge = Ormelmobileutil::Instance())
        bridge->onPerformRemoteUrl(id, httperror, text_of(response));
}
void sConvertProgressCallback(int id, int filetype, int progress)
{
    if (Ormelmobileutil *bridge = Ormelmobileutil::Instance())
        bridge->onConvertProgressCallback(id, filetype, progress);
}
void sConvertSubtitleToLyricsCallback(int id, const char *file)
{
    if (Ormelmobileutil *bridge = Ormelmobileutil::Instance())
        bridge->onConvertSubtitleToLyricsCallback(id, text_of(file));
}
void sConvertVideoToMp3Callback(int id, const char *file)
{
    if (Ormelmobileutil *bridge = Ormelmobileutil::Instance())
        bridge->onConvertVideoToMp3Callback(id, text_of(file));
}
void sSitesLoginUrlInfoCallback(const char *json)
{
    if (Ormelmobileutil *bridge = Ormelmobileutil::Instance())
        bridge->onSitesLoginUrlInfoCallback(text_of(json));
}

QString rsa(void (*call)(const char *, char *), const QString &text)
{
    std::vector<char> out(kRsaBufferSize, '\0');
    call(text.toUtf8().constData(), out.data());
    out.back() = '\0';
    return QString::fromUtf8(out.data());
}

} // namespace

// ---- Pending tables ----------------------------------------------------------------------------

void Ormelmobileutil::ParsePageInfo::SingleParseInfo::reset()
{
    page = -1;
    downloadIdx = -1;
    callbackId = -1;
    url.clear();
}

void Ormelmobileutil::ParsePageInfo::resetLocked(int callbackId, int page, int downloadIdx,
                                                 const QString &url)
{
    auto info = QSharedPointer<SingleParseInfo>::create();
    info->callbackId = callbackId;
    info->page = page;
    info->downloadIdx = downloadIdx;
    info->url = url;
    m_infos.insert(callbackId, info);
}

bool Ormelmobileutil::ParsePageInfo::getParsePageInfo(int callbackId, int &page, int &downloadIdx,
                                                      QString &url)
{
    page = -1;
    downloadIdx = -1;
    url.clear();
    QMutexLocker lock(&m_mutex);
    const QSharedPointer<SingleParseInfo> info = m_infos.value(callbackId);
    if (!info || info->callbackId != callbackId)
        return false;
    page = info->page;
    downloadIdx = info->downloadIdx;
    url = info->url;
    info->reset();
    m_infos.remove(callbackId);
    return true;
}

void Ormelmobileutil::SearchPageInfo::SinglePageInfo::reset()
{
    searchIndxId = -1;
    datetime = -1;
    searchSiteType = -1;
}

void Ormelmobileutil::SearchPageInfo::resetLocked(int callbackId, int searchIndxId, int datetime,
                                                  int searchSiteType)
{
    QSharedPointer<SinglePageInfo> info = m_byIndex.value(searchIndxId);
    if (!info) {
        info = QSharedPointer<SinglePageInfo>::create();
        m_byIndex.insert(searchIndxId, info);
    }
    info->callbackId = callbackId;
    info->searchIndxId = searchIndxId;
    info->datetime = datetime;
    info->searchSiteType = searchSiteType;
    m_byCallback.insert(callbackId, info);
}

bool Ormelmobileutil::SearchPageInfo::getSearchPageInfo(int callbackId, int &searchIndxId,
                                                        int &datetime, int &searchSiteType)
{
    searchIndxId = -1;
    datetime = -1;
    searchSiteType = -1;
    QMutexLocker lock(&m_mutex);
    const QSharedPointer<SinglePageInfo> info = m_byCallback.value(callbackId);
    if (!info || info->callbackId != callbackId)
        return false;
    searchIndxId = info->searchIndxId;
    datetime = info->datetime;
    searchSiteType = info->searchSiteType;
    info->reset();
    m_byCallback.remove(callbackId);
    return true;
}

// ---- Life
// ----------------------------------------------------------------------------------------

Ormelmobileutil::Ormelmobileutil(QObject *parent)
    : QObject(parent)
{
    g_instance.storeRelease(this);
    loadLibrary();
    CookiesManage *cookies = CookiesManage::Instance(nullptr);
    connect(cookies, &CookiesManage::toOrmelMobileOpearate, this,
            &Ormelmobileutil::onToOrmelMobileOpearate);
    connect(this, &Ormelmobileutil::sSitesLoginUrlInfo, cookies,
            &CookiesManage::onSitesLoginUrlInfo);
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &Ormelmobileutil::TerminationAll);
}

Ormelmobileutil::~Ormelmobileutil()
{
    // No callback runs once this returns; the callbacks then find no bridge.
    TerminationAll();
    g_instance.testAndSetOrdered(this, nullptr);
}

Ormelmobileutil *Ormelmobileutil::Instance()
{
    return g_instance.loadAcquire();
}

void Ormelmobileutil::loadLibrary()
{
    setDownloadingCallback(&sDownloadingCallback);
    setDownloadBeginCallback(&sDownloadBeginCallback);
    setDownloadDoneCallback(&sDownloadDoneCallback);
    setDownloadOperateStateCallback(&sDownloadOperateStateCallback);
    setParseUtubedlUrlCallback(&sParseUtubedlUrlCallback);
    setRequestFromRemoteWwebServerCallback(&sRequestFromRemoteWwebServerCallback);
    setSearchResultCallback(&sSearchResultCallback);
    setAssociateCallback(&sAssociateCallback);
    setAssociateHistoryCallback(&sAssociateHistoryCallback);
    setPerformRemoteUrlCallback(&sPerformRemoteUrlCallback);
    setConvertProgressCallback(&sConvertProgressCallback);
    setConvertSubtitleToLyricsCallback(&sConvertSubtitleToLyricsCallback);
    setConvertVideoToMp3Callback(&sConvertVideoToMp3Callback);
    setSitesLoginUrlInfoCallback(&sSitesLoginUrlInfoCallback);
}

// ---- Downloads
// -----------------------------------------------------------------------------------

int Ormelmobileutil::DownloadFile(const QString &url, const QString &savePath, const QString &extra,
                                  bool flag, int flags, int quality)
{
    const QString address = addressWithoutQuality(url);
    const QByteArray path = savePath.toLocal8Bit();
    if (path.size() >= kSavePathBufferSize) {
        qWarning() << "[Ormelmobileutil] save path too long for the download library:"
                   << path.size() << "bytes";
        return -1;
    }
    std::vector<char> buffer(kSavePathBufferSize, '\0');
    std::memcpy(buffer.data(), path.constData(), size_t(path.size()));

    const int id = downloadFile(address.toLocal8Bit().constData(), buffer.data(), flag, flags,
                                quality, extra.toLocal8Bit().constData());
    if (flags != 0 && !(flags & 0x40) && !savePath.endsWith(QLatin1String(".exe"))
        && !savePath.endsWith(QLatin1String(".dmg")) && !savePath.endsWith(QLatin1String(".json")))
        HightSpeedManage::Instance(this)->insertDownloadId(id);
    return id;
}

void Ormelmobileutil::PauseDownload(int id)
{
    pauseDownload(id);
    HightSpeedManage::eraseIfPresent(id);
}

void Ormelmobileutil::GoonDownload(int id)
{
    goonDownload(id);
    HightSpeedManage::Instance(Instance())->insertDownloadId(id);
}

void Ormelmobileutil::CancelDownoad(int id)
{
    cancelDownoad(id);
    HightSpeedManage::eraseIfPresent(id);
}

void Ormelmobileutil::StopDownload(int id)
{
    stopDownload(id);
}
void Ormelmobileutil::SetHightSpeedDownload(int id, bool on)
{
    setHightSpeedDownload(id, on);
}
int Ormelmobileutil::SetDownloadTask(int count)
{
    return setDownloadTask(count);
}
void Ormelmobileutil::TerminationAll()
{
    terminationAll();
}

// ---- Parses and searches
// -------------------------------------------------------------------------

int Ormelmobileutil::ParseUrl(FILE_TYPE fileType, const QString &url, int quality,
                              const QString &subtitleFormat, const QString &subtitleLanguage,
                              const QString &savePath, bool flag, const QString &param)
{
    QString parameter;
    CookiesManage::serail(fileType, parameter);
    CookiesManage::serail(quality, parameter);
    CookiesManage::serialStr(subtitleFormat, parameter);
    CookiesManage::serialStr(subtitleLanguage, parameter);
    CookiesManage::serialStr(savePath, parameter);
    CookiesManage::serail(flag ? 1 : 0, parameter);
    CookiesManage::serialStr(param, parameter);
    QString cookies;
    CookiesManage::Instance()->checkCookies(url, cookies, parameter, CookiesManage::ParseUrl);
    return parseUrl(fileType, url.toUtf8().constData(), quality,
                    subtitleFormat.toUtf8().constData(), subtitleLanguage.toUtf8().constData(),
                    savePath.toUtf8().constData(), cookies.toUtf8().constData(), flag,
                    param.toUtf8().constData());
}

int Ormelmobileutil::parseUtubedlUrlAndRecord(const QString &url, const QString &cookies, int page,
                                              int downloadIdx)
{
    // Held across the call: an answer that comes at once waits for its record.
    QMutexLocker lock(m_parsePageInfo.mutex());
    const int id = parseUtubedlUrl(url.toUtf8().constData(), cookies.toUtf8().constData());
    m_parsePageInfo.resetLocked(id, page, downloadIdx, url);
    return id;
}

int Ormelmobileutil::searchAndRecord(const QString &url, const QString &cookies, int searchIndxId,
                                     int datetime, int searchSiteType)
{
    QMutexLocker lock(m_searchPageInfo.mutex());
    const int id = search(url.toUtf8().constData(), cookies.toUtf8().constData());
    m_searchPageInfo.resetLocked(id, searchIndxId, datetime, searchSiteType);
    return id;
}

int Ormelmobileutil::ParseUtubedlUrl(const QString &url, int page, int downloadIdx, bool flag)
{
    QString parameter;
    CookiesManage::serail(page, parameter);
    CookiesManage::serail(downloadIdx, parameter);
    QString cookies;
    CookiesManage::Instance()->checkCookies(
        url, cookies, parameter, flag ? CookiesManage::ParsePageFlagged : CookiesManage::ParsePage);
    return parseUtubedlUrlAndRecord(url, cookies, page, downloadIdx);
}

int Ormelmobileutil::RequestFromRemoteWwebServer(const QString &url)
{
    QString cookies;
    CookiesManage::Instance()->checkCookies(url, cookies, url, CookiesManage::ParseUrl);
    return requestFromRemoteWwebServer(url.toUtf8().constData(), cookies.toUtf8().constData());
}

int Ormelmobileutil::Search(const QString &url, int searchSiteType, int datetime)
{
    qDebug().noquote() << QStringLiteral("search url: %1").arg(url);
    const int searchIndxId = newSearchIndexId();
    QString parameter;
    CookiesManage::serail(searchIndxId, parameter);
    CookiesManage::serail(datetime, parameter);
    CookiesManage::serail(searchSiteType, parameter);
    QString cookies;
    if (url.endsWith(QLatin1String("&BrivaneSearch = 1"))
        || url.endsWith(QLatin1String("&BrivaneSearch=1")))
        CookiesManage::Instance()->checkCookies(url, cookies, parameter, CookiesManage::Search);
    else
        qDebug() << "[Cookies check failed]";
    searchAndRecord(url, cookies, searchIndxId, datetime, searchSiteType);
    return searchIndxId;
}

void Ormelmobileutil::onToOrmelMobileOpearate(const QString &webUrl, const QString &cookies, int op,
                                              const QString &param)
{
    const QStringList f = param.split(QLatin1Char(';'));
    switch (op) {
    case CookiesManage::Search:
        if (f.size() == 3)
            searchAndRecord(webUrl, cookies, f[0].toInt(), f[1].toInt(), f[2].toInt());
        break;
    case CookiesManage::ParsePage:
    case CookiesManage::ParsePageFlagged:
        if (f.size() == 2)
            parseUtubedlUrlAndRecord(webUrl, cookies, f[0].toInt(), f[1].toInt());
        break;
    case CookiesManage::ParseUrl:
        if (f.size() == 7)
            parseUrl(f[0].toInt(), webUrl.toUtf8().constData(), f[1].toInt(),
                     f[2].toUtf8().constData(), f[3].toUtf8().constData(),
                     f[4].toUtf8().constData(), cookies.toUtf8().constData(), f[5].toInt() != 0,
                     f[6].toUtf8().constData());
        break;
    case CookiesManage::Reparse:
        emit sReparseDownloadItem(param.toInt());
        break;
    default:
        break;
    }
}

// ---- Plain wrappers
// ------------------------------------------------------------------------------

int Ormelmobileutil::Associate(const QString &text)
{
    return associate(text.toUtf8().constData());
}
void Ormelmobileutil::AssociateHistory()
{
    associateHistory();
}
void Ormelmobileutil::SaveAssociateHistory(const QString &text)
{
    saveAssociateHistory(text.toUtf8().constData());
}
void Ormelmobileutil::EraseAssociateHistory(const QString &text)
{
    eraseAssociateHistory(text.toUtf8().constData());
}

int Ormelmobileutil::PerformRemoteUrl(const QString &first, const QString &second, bool flag)
{
    return performRemoteUrl(first.toUtf8().constData(), second.toUtf8().constData(), flag);
}

int Ormelmobileutil::GetMediaDuration(const QString &path)
{
    return getMediaDuration(path.toLocal8Bit().constData());
}
bool Ormelmobileutil::IsSearchlistUrl(const QString &url)
{
    return isSearchlistUrl(url.toUtf8().constData());
}
bool Ormelmobileutil::IsSearchMixedUlr(const QString &url)
{
    return isSearchMixedUlr(url.toUtf8().constData());
}

bool Ormelmobileutil::IsUrlInSupportedSites(const QString &url)
{
    return isUrlInSupportedSites(url.toUtf8().constData());
}

bool Ormelmobileutil::IsLoginCookiesTagMatched(const QString &domain, const QString &cookieName)
{
    return isLoginCookiesTagMatched(domain.toLocal8Bit().constData(),
                                    cookieName.toLocal8Bit().constData());
}

bool Ormelmobileutil::SetMediaMetadatas(const QString &first, const QString &second)
{
    return setMediaMetadatas(first.toUtf8().constData(), second.toUtf8().constData());
}

int Ormelmobileutil::ConvertSubtitleToLyrics(const QString &path)
{
    return convertSubtitleToLyrics(path.toLocal8Bit().constData());
}

int Ormelmobileutil::ConvertVideoToMp3(const QString &path, int first, int second)
{
    return convertVideoToMp3(second, path.toLocal8Bit().constData(), first);
}

void Ormelmobileutil::SetProxyServer(const QString &first, const QString &second)
{
    setProxyServer(first.toLocal8Bit().constData(), second.toLocal8Bit().constData());
}

void Ormelmobileutil::Unzipfile(const QString &path)
{
    unzipfile(path.toLocal8Bit().constData());
}
void Ormelmobileutil::CheckUpdateYoutbueDl(const QString &path)
{
    checkUpdateYoutbueDl(path.toLocal8Bit().constData());
}
QString Ormelmobileutil::RsaEncrypt(const QString &text)
{
    return rsa(&rsaEncrypt, text);
}
QString Ormelmobileutil::RsaDecrypt(const QString &text)
{
    return rsa(&rsaDecrypt, text);
}

QString Ormelmobileutil::addressWithoutQuality(const QString &url)
{
    const int cut = url.lastIndexOf(kQualitySuffix);
    return cut > 0 ? url.left(cut) : url;
}

// ---- Batch addresses and parsed pages
// ------------------------------------------------------------

QString Ormelmobileutil::make_batch_parse_param_for_url(const QString &url, const QString &quality,
                                                        const QString &type,
                                                        const QString &subtitleLan)
{
    return url + QLatin1String("\"quality*") + quality + QLatin1String("\"type*") + type
           + QLatin1String("\"subtitleLan*") + subtitleLan + QLatin1String("\"param*");
}

QString Ormelmobileutil::remove_batch_parse_param_in_url(const QString &url)
{
    const int at = url.indexOf(QLatin1String("\"quality"));
    return at < 0 ? url : url.left(at);
}

void Ormelmobileutil::pushUrlParseInfo(const QString &url, const QString &response)
{
    const QJsonDocument doc = QJsonDocument::fromJson(response.toUtf8());
    if (!doc.isObject())
        return;
    const QJsonObject root = doc.object();
    if (root.value(QLatin1String("code")).toObject().value(QLatin1String("error"))
        != QJsonValue(QStringLiteral("0000")))
        return;

    auto info = QSharedPointer<UrlParseInfo>::create();
    info->created = QDateTime::currentMSecsSinceEpoch();
    const QJsonArray videos =
        root.value(QLatin1String("data")).toObject().value(QLatin1String("videos")).toArray();
    for (const QJsonValue &video : videos) {
        QString note = video.toObject().value(QLatin1String("formatNote")).toString();
        note.chop(1);
        const int quality = note.toInt(nullptr, 10);
        const QJsonArray standby = video.toObject().value(QLatin1String("standby_items")).toArray();
        for (const QJsonValue &item : standby) {
            const QString address = item.toObject().value(QLatin1String("url")).toString();
            QString &joined = info->standbyVideoUrls[quality];
            joined = joined.isEmpty() ? address : joined + QLatin1Char(';') + address;
        }
    }
    QMutexLocker lock(&m_urlMutex);
    m_urlParseInfos.insert(url, info);
}

QString Ormelmobileutil::getParseUrl(int pageType, const QString &url, int quality)
{
    QMutexLocker lock(&m_urlMutex);
    const QSharedPointer<UrlParseInfo> info = m_urlParseInfos.value(url);
    if (!info)
        return QString();
    if (pageType == PAGE_AUDIO) {
        if (quality == 0)
            return info->audioUrls.isEmpty() ? QString() : info->audioUrls.first();
        return info->audioUrls.value(quality);
    }
    return info->standbyVideoUrls.value(quality);
}

int Ormelmobileutil::newSearchIndexId()
{
    QMutexLocker lock(&m_idMutex);
    return ++g_searchIndexCounter;
}

int Ormelmobileutil::newTimeIndexId()
{
    QMutexLocker lock(&m_idMutex);
    return ++g_timeIndexCounter;
}

// ---- Callback handlers
// ---------------------------------------------------------------------------

int Ormelmobileutil::threadBits(int threadIdx)
{
    return threadIdx > 0 && threadIdx < 32 ? int(1u << threadIdx) : 0;
}

void Ormelmobileutil::onDownloading(int callbackId, int threadIdx, qint64 totalSize,
                                    qint64 threadBlocksize, qint64 downloadedSize,
                                    int downloadSpeed)
{
    qDebug().noquote() << QStringLiteral("[Ormelmobileutil] downloading %1 thread %2: %3 %4 %5 %6")
                              .arg(callbackId)
                              .arg(threadIdx)
                              .arg(totalSize)
                              .arg(threadBlocksize)
                              .arg(downloadedSize)
                              .arg(downloadSpeed);
    emit sDownloading(callbackId, threadBits(threadIdx), threadIdx, totalSize, threadBlocksize,
                      downloadedSize, downloadSpeed);
}

void Ormelmobileutil::onDownloadBegin(int callbackId, int code, qint64 totalSize)
{
    const bool live = code > 10000;
    const int httpCode = live ? code % 10000 : code;
    emit sDownloadBegin(callbackId, httpCode, totalSize, live);
    if (httpCode != 200)
        HightSpeedManage::eraseIfPresent(callbackId);
}

void Ormelmobileutil::onDownloadDone(int callbackId, int threadIdx)
{
    emit sDownloadDone(callbackId, threadIdx);
    if (threadIdx == -1)
        HightSpeedManage::eraseIfPresent(callbackId);
}

void Ormelmobileutil::onDownloadOperateState(int callbackId, int operatecode)
{
    emit sDownloadOperateState(callbackId, operatecode);
}

void Ormelmobileutil::onParseUtubedlUrl(int callbackId, int httpcode, const QString &response)
{
    int page = -1;
    int downloadIdx = -1;
    QString url;
    if (!m_parsePageInfo.getParsePageInfo(callbackId, page, downloadIdx, url))
        return;
    emit sParseUtubedlUrl(callbackId, httpcode, response, page, downloadIdx);
    pushUrlParseInfo(url, response);
}

void Ormelmobileutil::onRequestFromRemoteWwebServer(int callbackId, int httperror,
                                                    const QString &response)
{
    emit sRequestFromRemoteWwebServer(callbackId, httperror, response);
}

void Ormelmobileutil::onSearchResultCallback(int callbackId, int httpcode, const QString &response)
{
    int searchIndxId = -1;
    int datetime = -1;
    int searchSiteType = -1;
    if (m_searchPageInfo.getSearchPageInfo(callbackId, searchIndxId, datetime, searchSiteType))
        emit sSearchResult(searchIndxId, datetime, searchSiteType, httpcode, response);
}

void Ormelmobileutil::onAssociateCallback(int callbackId, const QString &arrayJson)
{
    qDebug().noquote() << QStringLiteral("[Ormelmobileutil] associate: ") + arrayJson;
    emit sAssociate(callbackId, arrayJson);
}

void Ormelmobileutil::onAssociateHistoryCallback(int callbackId, const QString &historyArrayJson)
{
    qDebug().noquote() << QStringLiteral("[Ormelmobileutil] associate history: ")
                              + historyArrayJson;
    emit sAssociateHistory(callbackId, historyArrayJson);
}

void Ormelmobileutil::onPerformRemoteUrl(int callbackId, int httperror, const QString &response)
{
    emit sPerformRemoteUrl(callbackId, httperror, response);
}

void Ormelmobileutil::onConvertProgressCallback(int callbackId, int filetype, int progress)
{
    emit sConvertProgress(callbackId, filetype, progress);
}

void Ormelmobileutil::onConvertSubtitleToLyricsCallback(int callbackId,
                                                        const QString &resultLyricFile)
{
    emit sConvertSubtitleToLyric(callbackId, resultLyricFile);
}

void Ormelmobileutil::onConvertVideoToMp3Callback(int callbackId, const QString &resultMp3File)
{
    emit sConvertVideoToMp3(callbackId, resultMp3File);
}

void Ormelmobileutil::onSitesLoginUrlInfoCallback(const QString &json)
{
    emit sSitesLoginUrlInfo(json);
}
