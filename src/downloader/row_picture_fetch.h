#pragma once

#include <QHash>
#include <QObject>
#include <QString>

// One picture of a download row, its thumbnail or its site icon, kept in the snapshot cache and
// fetched through the download library bridge when the cache has none. A fetch that fails is asked
// again with the address stored first, but one address is fetched at most maxFetches times per
// row: after that the row keeps its placeholder.
//
// The row shows what sShow names; a begin with a status other than 200 is handed to the row
// (sBegun), which decides whether to retry(); a fetch the bridge reports as failed is retried here.
class RowPictureFetch : public QObject
{
    Q_OBJECT
public:
    enum Kind {
        Thumbnail, // cache file of the address without its query; must be an image; cut to the
                   // row's ratio
        Icon,      // cache file of the whole address plus a suffix; must only exist
    };
    static constexpr int maxFetches = 3;

    // Listens to the bridge that exists now (Ormelmobileutil::Instance()).
    explicit RowPictureFetch(Kind kind, QObject *parent = nullptr);

    // Suffix appended to an icon's cache file name (none by default).
    void setIconSuffix(const QString &suffix) { m_iconSuffix = suffix; }

    // Shows the cached picture of `url`, or fetches it. Nothing when the picture is shown already
    // or when the text holds no address.
    void request(const QString &url);
    // Asks again for the address stored first.
    void retry() { request(m_url); }

    QString cachePath(const QString &url) const;
    bool isLoaded() const { return m_loaded; }
    bool isRunning() const { return !m_savePath.isEmpty(); }
    int callbackId() const { return m_callbackId; }
    QString url() const { return m_url; }
    QString savePath() const { return m_savePath; }
    // How often `url` was asked of the bridge by this object.
    int fetchCount(const QString &url) const { return m_fetches.value(url); }

    // Cuts a thumbnail file to the band of the row's 124 x 70 ratio in its middle and saves it
    // back; false when the file is not a readable image.
    static bool cropThumbnail(const QString &path);

signals:
    // The label shows the picture of this file.
    void sShow(const QString &path);
    // A fetch of this object began with a status other than 200.
    void sBegun(int httpCode, bool isHttpLive);

private slots:
    void onDownloadDone(int callbackId, int threadIdx);
    void onDownloadBegin(int callbackId, int httpCode, qint64 totalSize, bool isHttpLive);
    void onDownloadOperateState(int callbackId, int operatecode);

private:
    void fetch();

    const Kind m_kind;
    QString m_iconSuffix;
    int m_callbackId = -1;
    QString m_url;
    QString m_savePath;
    bool m_loaded = false;
    QHash<QString, int> m_fetches;
};
