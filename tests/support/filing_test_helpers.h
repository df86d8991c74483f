#pragma once

// Shared by the tests of the actions that file a finished job's output.

#include "base/database.h"
#include "base/storage_path.h"
#include "network/ganalytics.h"
#include "sqlite_test_helpers.h"

#include <QByteArray>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <QUuid>

#include <memory>

#include <sys/stat.h>

// Names of the analytics events queued so far, oldest first.
inline QStringList queued_event_names()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << *GAnalytics::instance();
    }
    QDataStream in(bytes);
    QStringList entries;
    in >> entries;
    QStringList names;
    for (int i = 0; i < entries.size(); i += 2) {
        const QJsonObject message = QJsonDocument::fromJson(entries.at(i).toUtf8()).object();
        for (const QJsonValue &event : message.value("events").toArray())
            names << event.toObject().value("name").toString();
    }
    return names;
}

// The events queued after the first `before` ones.
inline QStringList events_since(int before)
{
    return queued_event_names().mid(before);
}

inline QByteArray read_all(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool write_all(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Copies `fixture` (or writes `bytes` when it is empty) to a new job output name in `folder`:
// ".pending_" + UUID + "." + suffix, as a job would have written it.
inline QString make_pending(const QString &folder, const QString &suffix,
                            const QString &fixture = QString(), const QByteArray &bytes = "junk")
{
    const QString path = QDir(folder).absoluteFilePath(
        ".pending_" + QUuid::createUuid().toString(QUuid::WithoutBraces) + "." + suffix);
    const QByteArray content = fixture.isEmpty() ? bytes : read_all(fixture);
    return write_all(path, content) ? path : QString();
}

// A new folder below `base`, made the output folder; its absolute path.
inline QString use_new_output_folder(const QString &base)
{
    static int folders = 0;
    const QString folder = QDir(base).absoluteFilePath(QString("out-%1").arg(++folders));
    QDir().mkpath(folder);
    StoragePath::setStoragePath(folder);
    return folder;
}

inline bool same_device(const QString &a, const QString &b)
{
    struct stat sa, sb;
    if (::stat(QFile::encodeName(a).constData(), &sa) != 0
        || ::stat(QFile::encodeName(b).constData(), &sb) != 0)
        return true;
    return sa.st_dev == sb.st_dev;
}

// True when the current user can create a file in `folder` (root can in a read-only one).
inline bool can_create_in(const QString &folder)
{
    QFile probe(
        QDir(folder).absoluteFilePath(".probe-" + QUuid::createUuid().toString(QUuid::Id128)));
    if (!probe.open(QIODevice::WriteOnly))
        return false;
    probe.close();
    probe.remove();
    return true;
}

// The hidden files in `folder`: a copy under way lies there under a hidden name.
inline QStringList hidden_files_in(const QString &folder)
{
    return QDir(folder).entryList({".*"}, QDir::Files | QDir::Hidden);
}

// A new folder in /dev/shm when that is another file system than `base`'s, else null.
inline std::unique_ptr<QTemporaryDir> folder_on_other_file_system(const QString &base)
{
    if (!QFileInfo("/dev/shm").isDir() || !can_create_in("/dev/shm")
        || same_device("/dev/shm", base))
        return nullptr;
    auto folder = std::make_unique<QTemporaryDir>("/dev/shm/tonvexa-test-XXXXXX");
    return folder->isValid() ? std::move(folder) : nullptr;
}

// The outputs the filing could not file and kept.
inline QStringList unfiled_outputs()
{
    return QDir(StoragePath::unfiledOutputPath()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Keeps the history database from being written while it lives: another connection holds its
// write lock.
class HistoryLock : public SqliteLock
{
public:
    HistoryLock()
        : SqliteLock(Database::instance()->filePath(), QStringLiteral("other writer"))
    {
    }
};
