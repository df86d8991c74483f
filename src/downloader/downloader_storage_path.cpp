#include "downloader/downloader_storage_path.h"

#include "base/storage_path.h"
#include "common/utils_file.h"
#include "common/utils_net.h"
#include "downloader/downloader_config.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const char *const kDownloaderRoot = ".10c5d0172/5a869/58bb80/";

QString withSeparator(const QString &path)
{
    if (path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\')))
        return path;
    return path + QLatin1Char('/');
}

// The folder itself as an absolute path with a trailing "/".
QString absoluteFolder(const QString &path)
{
    return withSeparator(QDir(path).absolutePath());
}

bool usableFolder(const QString &path)
{
    const QFileInfo info(path);
    return info.isDir() && info.isReadable();
}

} // namespace

namespace DownloaderUtils {

QString default_movies_location()
{
    return QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
}

QString default_pictures_location()
{
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

bool is_tiktol_url(const QString &text)
{
    return text.contains(QLatin1String("tiktok.com"), Qt::CaseSensitive);
}

} // namespace DownloaderUtils

DownloaderStoragePath *DownloaderStoragePath::_storagePath = nullptr;

DownloaderStoragePath *DownloaderStoragePath::Instance()
{
    if (!_storagePath)
        _storagePath = new DownloaderStoragePath();
    return _storagePath;
}

DownloaderStoragePath::DownloaderStoragePath(QObject *parent)
    : QObject(parent)
{
}

QString DownloaderStoragePath::defaultAppDataPath()
{
    return check_and_makedir(StoragePath::defaultAppDataPath());
}

QString DownloaderStoragePath::cookiesPath()
{
    return defaultAppDataPath() + QStringLiteral("QtWebEngine/Default/Cookies");
}

QString DownloaderStoragePath::defaultDBPath()
{
    return StoragePath::defaultDBPath();
}

QString DownloaderStoragePath::defaultDBPathName()
{
    return defaultDBPath() + QStringLiteral(".ormel_downloader.db");
}

QString DownloaderStoragePath::defaultDownloadingPath()
{
    return check_and_makedir(defaultAppDataPath() + QLatin1String(kDownloaderRoot)
                             + QStringLiteral("downloading/"));
}

QString DownloaderStoragePath::defaultCachePath()
{
    return StoragePath::defaultCachePath();
}

QString DownloaderStoragePath::urlSnapshotPath(const QString &url)
{
    const QString folder = check_and_makedir(defaultAppDataPath() + QLatin1String(kDownloaderRoot)
                                             + QStringLiteral("snapshot/"));
    return folder + md5(url) + QStringLiteral(".png");
}

QString DownloaderStoragePath::defaultStoragePath()
{
    return DownloaderUtils::default_movies_location();
}

QString DownloaderStoragePath::storagePath()
{
    QString path = DownloaderConfig::Instance()->getSettingStoragePath();
    if (!path.isEmpty()) {
        path = absoluteFolder(path);
        check_and_makedir(path);
    }
    if (path.isEmpty() || !usableFolder(path)) {
        const QString unusable = path;
        path = absoluteFolder(defaultStoragePath());
        setStoragePath(path);
        // Made now, so that a download filed right after the fallback has a folder to land in.
        check_and_makedir(path);
        qWarning().noquote() << "[downloader] storage folder" << unusable << "unusable, now"
                             << path;
    }
    return path;
}

void DownloaderStoragePath::setStoragePath(const QString &path)
{
    DownloaderConfig *config = DownloaderConfig::Instance();
    if (path == config->getSettingStoragePath())
        return;
    config->setSettingStoragePath(path);
    emit Instance()->sStoragePathChanged(path);
}
