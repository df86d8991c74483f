#pragma once

#include <QString>

#include <atomic>

// The filing of a finished download into the storage folder. The plan is made on the GUI thread;
// the work (the length by the download library, the move under a free name, the probe of the filed
// file) runs on any thread with the plan's copies, and its result is applied on the GUI thread.
struct DownloadFilingPlan
{
    int fileId = -1;
    QString source;  // the downloading path
    QString target;  // the wanted path in the storage folder; a free name near it is taken
    QString ffprobe; // found on the GUI thread
};

struct DownloadFilingResult
{
    bool filed = false;
    QString destination; // where the file went (or would have gone)
    QString error;
    int seconds = 0; // the length by the download library, before the move
    qint64 size = 0;
    bool probed = false; // the filed file was probed: the two below hold
    int height = 0;
    double probedSeconds = 0;
};

// Any thread: files the plan's source. A copy across file systems stops when `cancel` becomes
// true; then nothing is filed.
DownloadFilingResult file_download(const DownloadFilingPlan &plan, const std::atomic_bool *cancel);

// Moves `source` to a free name near `wanted`, making its folder; the name taken, or empty (with
// `error` set) when the file stays where it is. Any thread.
QString move_into_storage(const QString &source, const QString &wanted, QString *error,
                          const std::atomic_bool *cancel = nullptr);

// A page's title fit to name a file: no control characters, no leading dots or blanks (no hidden
// file), "unknown" when nothing is left. Separators and the like are left to
// format_path_name_string.
QString file_title(const QString &title);

// The extension a finished task of this file type is filed with (empty for none of music,
// video, subtitles and photo).
QString archive_extension(quint32 filetype);
