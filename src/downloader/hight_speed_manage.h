#pragma once

#include <QMap>
#include <QMutex>
#include <QObject>

#include <functional>

// The downloader-wide high-speed switch. Keeps the downloads that may run at high speed (id to
// whether the library was told so at its first progress report) and tells the library the mode of
// each while the switch is on, and "off" for all when it goes off. eraseDownloadId may be called
// on the library's threads; everything else runs on the GUI thread.
class HightSpeedManage : public QObject
{
    Q_OBJECT
public:
    // Tells the library the mode of one download.
    using Switcher = std::function<void(int id, bool on)>;

    // The switch object, made on first use with `parent`; the bridge must exist before.
    static HightSpeedManage *Instance(QObject *parent = nullptr);
    // Drops the download from the object that exists, making none (any thread).
    static void eraseIfPresent(int id);

    // `switcher` replaces the library call (Ormelmobileutil::SetHightSpeedDownload) for tests.
    explicit HightSpeedManage(QObject *parent = nullptr, Switcher switcher = Switcher());
    ~HightSpeedManage() override;

    bool isCurrentHighSpeedUp() const { return m_on; }
    void highSpeedUp();
    void setHightSpeedDownload(bool on);
    void insertDownloadId(int id);
    void eraseDownloadId(int id);
    bool contains(int id);
    bool isApplied(int id);

public slots:
    void onDownloading(int callbackId, int threadbits, int threadIdx, qint64 totoalSize,
                       qint64 threadBlocksize, qint64 downloadedSize, int downloadSpeed);

private:
    void apply(int id, bool on);

    QMutex m_mutex;
    QMap<int, bool> m_downloads;
    bool m_on = false;
    Switcher m_switcher;
};
