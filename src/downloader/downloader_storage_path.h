#pragma once

#include <QObject>
#include <QString>

namespace DownloaderUtils {
// The user's movies folder, without a trailing "/".
QString default_movies_location();
QString default_pictures_location();
// The text names the short-video service's domain (case-sensitive).
bool is_tiktol_url(const QString &text);
} // namespace DownloaderUtils

// Folders and files of the downloader. Every folder path ends with "/" except defaultStoragePath();
// the folders marked "created" are made (with their parents) on every call when missing.
class DownloaderStoragePath : public QObject
{
    Q_OBJECT
public:
    static DownloaderStoragePath *Instance();

    static QString defaultAppDataPath();     // created
    static QString cookiesPath();            // the browser engine's cookie database file
    static QString defaultDBPath();          // the main database's folder, created
    static QString defaultDBPathName();      // defaultDBPath() + ".ormel_downloader.db"
    static QString defaultDownloadingPath(); // partial downloads, created
    static QString defaultCachePath();       // created
    // Local copy of a thumbnail or icon address (the folder is created).
    static QString urlSnapshotPath(const QString &url);
    static QString defaultStoragePath(); // the movies folder

    // Folder of finished downloads, ending with a separator and created when missing; falls back
    // to the movies folder (storing and announcing it) when the stored one is missing or
    // unreadable.
    static QString storagePath();
    // Stores a new folder; emits sStoragePathChanged on Instance() when it differs from the stored
    // one.
    static void setStoragePath(const QString &path);

signals:
    void sStoragePathChanged(QString path);

private:
    explicit DownloaderStoragePath(QObject *parent = nullptr);

    static DownloaderStoragePath *_storagePath;
};
