#pragma once

// Shared by the tests of the finished lists: records of real files in the process-wide history.

#include "base/database.h"
#include "filing_test_helpers.h"

#include <QDir>
#include <QPixmap>
#include <QSignalSpy>

// Writes `bytes` to `folder`/`name` and stores a history record of `type` for it; returns the
// stored copy (with its id), or an item with id 0 when either step failed.
//   const auto item = add_history_record(m_dir.path(), "clip.mp4", Database::Convert);
inline Database::ConvertHistoryItem
add_history_record(const QString &folder, const QString &name, Database::ConvertType type,
                   const QByteArray &bytes = "data",
                   const QString &resolution = QStringLiteral("1920*1080"), qint64 duration = 125)
{
    Database::ConvertHistoryItem item;
    item.date = QStringLiteral("2024-05-01");
    item.src_path = QStringLiteral("/source/") + name;
    item.dest_path = QDir(folder).absoluteFilePath(name);
    item.convertType = type;
    item.resolution = resolution;
    item.duration = duration;
    item.thumbnail = QPixmap(130, 84);
    item.thumbnail.fill(Qt::darkCyan);
    if (!write_all(item.dest_path, bytes))
        return Database::ConvertHistoryItem();
    QSignalSpy added(Database::instance(), &Database::sConvertHistoryItemAdded);
    if (!Database::instance()->addConvertHistoryItem(item) || added.count() != 1)
        return Database::ConvertHistoryItem();
    return added.first().first().value<Database::ConvertHistoryItem>();
}

// Removes every record of every tool.
inline void clear_history()
{
    for (int type = Database::Convert; type <= Database::Enhancer; ++type)
        Database::instance()->clearConvertHistoryItems(Database::ConvertType(type));
}

// The stored output path of the record `id`, empty when there is no such record of `type`.
inline QString stored_dest_path(Database::ConvertType type, int id)
{
    for (const Database::ConvertHistoryItem &item :
         Database::instance()->getConvertHistoryItems(type))
        if (item.id == id)
            return item.dest_path;
    return QString();
}
