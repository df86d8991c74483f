#include "downloader/row_picture_fetch.h"

#include "common/utils_net.h"
#include "downloader/downloader_storage_path.h"
#include "downloader/library_item.h"
#include "downloader/ormelmobileutil.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QImage>

RowPictureFetch::RowPictureFetch(Kind kind, QObject *parent)
    : QObject(parent)
    , m_kind(kind)
{
    if (Ormelmobileutil *bridge = Ormelmobileutil::Instance()) {
        connect(bridge, &Ormelmobileutil::sDownloadDone, this, &RowPictureFetch::onDownloadDone);
        connect(bridge, &Ormelmobileutil::sDownloadBegin, this, &RowPictureFetch::onDownloadBegin);
        connect(bridge, &Ormelmobileutil::sDownloadOperateState, this,
                &RowPictureFetch::onDownloadOperateState);
    }
}

QString RowPictureFetch::cachePath(const QString &url) const
{
    if (m_kind == Thumbnail)
        return DownloaderStoragePath::urlSnapshotPath(url.section(QLatin1Char('?'), 0, 0));
    return DownloaderStoragePath::urlSnapshotPath(url) + m_iconSuffix;
}

bool RowPictureFetch::cropThumbnail(const QString &path)
{
    QImage image(path);
    if (image.isNull())
        return false;
    const int band = int(image.width() * 70.0 / 124.0);
    if (band < image.height()) {
        image = image.copy(0, (image.height() - band) / 2, image.width(), band);
        image.save(path);
    }
    return true;
}

void RowPictureFetch::request(const QString &url)
{
    if (m_loaded || !contains_url(url))
        return;
    const QString path = cachePath(url);
    if (m_kind == Thumbnail) {
        const QImage image(path);
        if (image.width() > 0 && image.height() > 0) {
            cropThumbnail(path);
            m_loaded = true;
            emit sShow(path);
            return;
        }
        QFile::remove(path);
    } else if (QFileInfo::exists(path)) {
        m_loaded = true;
        emit sShow(path);
        return;
    }
    if (m_savePath.isEmpty()) {
        m_url = url;
        m_savePath = path;
    }
    fetch();
}

void RowPictureFetch::fetch()
{
    int &count = m_fetches[m_url];
    if (count >= maxFetches) {
        qDebug() << "[RowPictureFetch] gave up after" << count << "fetches of one picture";
        m_callbackId = -1;
        m_savePath.clear();
        return;
    }
    ++count;
    Ormelmobileutil *bridge = Ormelmobileutil::Instance();
    m_callbackId = bridge ? bridge->DownloadFile(m_url, m_savePath, QString(), false, 0, 0) : -1;
}

void RowPictureFetch::onDownloadDone(int callbackId, int threadIdx)
{
    if (threadIdx != -1 || callbackId != m_callbackId || m_savePath.isEmpty())
        return;
    const QString path = m_savePath;
    m_savePath.clear();
    if (m_kind == Thumbnail)
        cropThumbnail(path);
    emit sShow(path);
}

void RowPictureFetch::onDownloadBegin(int callbackId, int httpCode, qint64, bool isHttpLive)
{
    if (httpCode == 200 || callbackId != m_callbackId || m_callbackId < 0)
        return;
    emit sBegun(httpCode, isHttpLive);
}

void RowPictureFetch::onDownloadOperateState(int callbackId, int operatecode)
{
    if (operatecode == AVDownloader::Failed && callbackId == m_callbackId && m_callbackId >= 0)
        retry();
}
