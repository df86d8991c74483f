#pragma once

#include <QMap>
#include <QMutex>
#include <QObject>
#include <QSharedPointer>
#include <QString>

// The one object through which the downloader talks to the download library (libormelmobileutil).
// Every library callback becomes a signal of this object, emitted on the library's thread; the
// receivers live on the GUI thread and get them queued, in order. The wrappers convert Qt types to
// the library's C strings and integers and run on the GUI thread.
//
// The owner of the downloader makes it once, before anything else of the downloader is used;
// Instance() answers the object the constructor registered (null before and after it lives). Its
// destructor ends every request of the library, so no callback reaches a deleted bridge.
class Ormelmobileutil : public QObject
{
    Q_OBJECT
public:
    // The media kind asked of ParseUrl.
    enum FILE_TYPE { FILE_NONE = 0, FILE_MUSIC = 1, FILE_VIDEO = 2, FILE_PHOTO = 8 };
    // What getParseUrl looks up: the audio addresses, or (any other value) the backup video ones.
    enum PAGE_TYPE { PAGE_AUDIO = 32, PAGE_VIDEO = 64 };

    // Pending page parses by the library's callback id.
    class ParsePageInfo
    {
    public:
        struct SingleParseInfo
        {
            int page = -1;
            int downloadIdx = -1;
            int callbackId = -1;
            QString url;
            void reset();
        };

        // The lock of the table; held by the bridge across a library call and its record.
        QMutex *mutex() { return &m_mutex; }
        // The caller holds mutex().
        void resetLocked(int callbackId, int page, int downloadIdx, const QString &url);
        // Hands out and forgets the record of the id; false (outputs -1 and empty) without one.
        bool getParsePageInfo(int callbackId, int &page, int &downloadIdx, QString &url);

    private:
        QMutex m_mutex;
        QMap<int, QSharedPointer<SingleParseInfo>> m_infos;
    };

    // Pending searches by the library's callback id, and the same records by search index id.
    class SearchPageInfo
    {
    public:
        struct SinglePageInfo
        {
            int searchIndxId = -1;
            int datetime = -1;
            int callbackId = -1;
            int searchSiteType = -1;
            void reset(); // the callback id stays
        };

        QMutex *mutex() { return &m_mutex; }
        // The caller holds mutex().
        void resetLocked(int callbackId, int searchIndxId, int datetime, int searchSiteType);
        bool getSearchPageInfo(int callbackId, int &searchIndxId, int &datetime,
                               int &searchSiteType);

    private:
        QMutex m_mutex;
        QMap<int, QSharedPointer<SinglePageInfo>> m_byCallback;
        QMap<int, QSharedPointer<SinglePageInfo>> m_byIndex;
    };

    // What a parsed page yielded.
    struct UrlParseInfo
    {
        qint64 created = 0;
        QMap<int, QString> audioUrls;        // by quality
        QMap<int, QString> standbyVideoUrls; // by quality, joined with ";"
    };

    explicit Ormelmobileutil(QObject *parent = nullptr);
    ~Ormelmobileutil() override;

    static Ormelmobileutil *Instance();

    // Downloads. DownloadFile answers the download id, or -1 when the save path is too long for
    // the library (nothing is started then).
    int DownloadFile(const QString &url, const QString &savePath, const QString &extra, bool flag,
                     int flags, int quality);
    static void PauseDownload(int id);
    static void GoonDownload(int id);
    static void CancelDownoad(int id);
    static void StopDownload(int id);
    static void SetHightSpeedDownload(int id, bool on);
    static int SetDownloadTask(int count);
    static void TerminationAll();

    // Parses and searches; each asks the cookie reader for the site's login cookies first.
    int ParseUrl(FILE_TYPE fileType, const QString &url, int quality, const QString &subtitleFormat,
                 const QString &subtitleLanguage, const QString &savePath, bool flag,
                 const QString &param);
    int ParseUtubedlUrl(const QString &url, int page, int downloadIdx, bool flag);
    int RequestFromRemoteWwebServer(const QString &url);
    // Answers the search index id (not the library's).
    int Search(const QString &url, int searchSiteType, int datetime);

    static int Associate(const QString &text);
    static void AssociateHistory();
    static void SaveAssociateHistory(const QString &text);
    static void EraseAssociateHistory(const QString &text);
    static int PerformRemoteUrl(const QString &first, const QString &second, bool flag);
    static int GetMediaDuration(const QString &path);
    static bool IsSearchlistUrl(const QString &url);
    static bool IsSearchMixedUlr(const QString &url);
    static bool IsUrlInSupportedSites(const QString &url);
    static bool IsLoginCookiesTagMatched(const QString &domain, const QString &cookieName);
    static bool SetMediaMetadatas(const QString &first, const QString &second);
    static int ConvertSubtitleToLyrics(const QString &path);
    static int ConvertVideoToMp3(const QString &path, int first, int second);
    static void SetProxyServer(const QString &first, const QString &second);
    static void Unzipfile(const QString &path);
    static void CheckUpdateYoutbueDl(const QString &path);
    static QString RsaEncrypt(const QString &text);
    static QString RsaDecrypt(const QString &text);

    // Batch addresses: the address with `"quality*Q"type*T"subtitleLan*S"param*` appended, and
    // back.
    static QString make_batch_parse_param_for_url(const QString &url, const QString &quality,
                                                  const QString &type, const QString &subtitleLan);
    static QString remove_batch_parse_param_in_url(const QString &url);

    // Addresses a parsed page yielded (empty when there are none).
    QString getParseUrl(int pageType, const QString &url, int quality);
    void pushUrlParseInfo(const QString &url, const QString &response);

    int newSearchIndexId();
    int newTimeIndexId();

    // Handlers of the library's callbacks, called on the library's threads.
    void onDownloading(int callbackId, int threadIdx, qint64 totalSize, qint64 threadBlocksize,
                       qint64 downloadedSize, int downloadSpeed);
    void onDownloadBegin(int callbackId, int code, qint64 totalSize);
    void onDownloadDone(int callbackId, int threadIdx);
    void onDownloadOperateState(int callbackId, int operatecode);
    void onParseUtubedlUrl(int callbackId, int httpcode, const QString &response);
    void onRequestFromRemoteWwebServer(int callbackId, int httperror, const QString &response);
    void onSearchResultCallback(int callbackId, int httpcode, const QString &response);
    void onAssociateCallback(int callbackId, const QString &arrayJson);
    void onAssociateHistoryCallback(int callbackId, const QString &historyArrayJson);
    void onPerformRemoteUrl(int callbackId, int httperror, const QString &response);
    void onConvertProgressCallback(int callbackId, int filetype, int progress);
    void onConvertSubtitleToLyricsCallback(int callbackId, const QString &resultLyricFile);
    void onConvertVideoToMp3Callback(int callbackId, const QString &resultMp3File);
    void onSitesLoginUrlInfoCallback(const QString &json);

    // The address without its last "&kestrov_quality=..." (kept when that starts the text).
    static QString addressWithoutQuality(const QString &url);
    // The mask of a progress report's thread: bit threadIdx for 1 to 31, 0 otherwise.
    static int threadBits(int threadIdx);

public slots:
    // Repeats an operation that waited for a web login (`param` as the wrappers built it).
    void onToOrmelMobileOpearate(const QString &webUrl, const QString &cookies, int op,
                                 const QString &param);

signals:
    void sDownloading(int callbackId, int threadbits, int threadIdx, qint64 totoalSize,
                      qint64 threadBlocksize, qint64 downloadedSize, int downloadSpeed);
    void sDownloadBegin(int callbackId, int httpCode, qint64 totoalSize, bool isHttpLive);
    void sDownloadDone(int callbackId, int threadIdx);
    void sDownloadOperateState(int callbackId, int operatecode);
    void sParseUtubedlUrl(int callbackId, int httpcode, QString response, int page,
                          int downloadIdx);
    void sRequestFromRemoteWwebServer(int callbackId, int httperror, QString response);
    void sSearchResult(int searchIndxId, int datetime, int searchSiteType, int httpcode,
                       QString response);
    void sConvertProgress(int callbackId, int filetype, int progress);
    void sAssociate(int callbackId, QString arrayJson);
    void sAssociateHistory(int callbackId, QString historyArrayJson);
    void sPerformRemoteUrl(int callbackId, int httperror, QString response);
    void sConvertSubtitleToLyric(int callbackId, QString resultLyricFile);
    void sConvertVideoToMp3(int callbackId, QString resultMp3File);
    void sSitesLoginUrlInfo(QString json);
    void sReparseDownloadItem(int fileId);

private:
    void loadLibrary();
    int parseUtubedlUrlAndRecord(const QString &url, const QString &cookies, int page,
                                 int downloadIdx);
    int searchAndRecord(const QString &url, const QString &cookies, int searchIndxId, int datetime,
                        int searchSiteType);

    QMutex m_idMutex;
    ParsePageInfo m_parsePageInfo;
    SearchPageInfo m_searchPageInfo;
    QMutex m_urlMutex;
    QMap<QString, QSharedPointer<UrlParseInfo>> m_urlParseInfos;
};
