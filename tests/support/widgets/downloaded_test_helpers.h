#pragma once

// The downloader's Finished list over its real engine: finished tasks written to the downloader
// database of the test's own home, their files in a folder of the test.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include "downloader/downloader_data_manage.h"
#include "downloader/downloader_database.h"
#include "downloader/library_item.h"

namespace downloaded_test {

inline DownloaderDatabase *db()
{
    return DownloaderDatabase::Instance();
}

// Removes every task of the database.
inline void clear_library()
{
    for (const LibraryItemPtr &task : db()->librarysGet(QStringLiteral("SELECT * FROM library")))
        db()->libraryForceRemove(task->fileId);
}

inline bool write_file(const QString &path, const QByteArray &bytes = QByteArray("data"))
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

struct FinishedTask
{
    FinishedTask(const QString &title, const QString &path)
        : title(title)
        , path(path)
    {
    }

    QString title;
    QString path; // downloaded_path
    QString sourceUrl = QStringLiteral("https://videos.example/watch?v=1");
    quint32 filetype = LibraryItem::Video;
    int displayState = 0; // 1 new
    int quality = 0;
    int hasCc = 0;
    QString duration;
    QString snapshot; // shown when not empty
    QString favicon;
};

// A finished task as the task manager files it; its file id, 0 on failure.
inline int add_finished_task(const FinishedTask &task)
{
    LibraryItem record;
    record.title = task.title;
    record.source_url = task.sourceUrl;
    record.download_url = task.sourceUrl;
    record.filetype = task.filetype;
    record.format = QFileInfo(task.path).suffix();
    record.download_state = 1;
    record.display_state = task.displayState;
    record.quality = task.quality;
    record.has_cc = task.hasCc;
    record.duration = task.duration;
    record.show_snapshot = task.snapshot.isEmpty() ? 0 : 1;
    record.fileId = db()->libraryInsert(record);
    if (record.fileId <= 0)
        return 0;
    record.downloaded_path = task.path;
    record.snapshot = task.snapshot;
    record.favicon = task.favicon;
    return db()->libraryUpdate(record, LibraryItem::DownloadedPath | LibraryItem::Snapshot
                                           | LibraryItem::Favicon)
               ? record.fileId
               : 0;
}

inline QString stored_path(int fileId)
{
    const LibraryItemPtr task = db()->libraryGetByFileId(fileId);
    return task ? task->downloaded_path : QString();
}

} // namespace downloaded_test
