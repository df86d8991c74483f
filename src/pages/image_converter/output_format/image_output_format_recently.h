#pragma once

#include "common/image_output_format.h"
#include "common/recently_used_list.h"

#include <QObject>
#include <QVector>

// The image output formats that conversions used, newest first and each once, kept in an INI file
// of the local data folder (array "ImageHistoryList": width, height, suffix, custom per entry; the
// description is not stored). GUI thread only.
//
// The list in memory is a working copy of the file, read before its first use (RecentlyUsedList).
class ImageOutputFormatRecently : public QObject
{
    Q_OBJECT
public:
    static ImageOutputFormatRecently *instance();

    // Tests make their own; the program uses instance().
    explicit ImageOutputFormatRecently(QObject *parent = nullptr);

    // AppLocalDataLocation + "/data/image_output_format_recently.ini", computed anew each time.
    static QString getConfigFilePath();

    // Replaces the list by the file's entries (a missing file gives none); emits nothing.
    void readConfig();
    // Replaces the file's content by the list, then emits dataChanged (also after a failed write).
    void writeConfig();

    QVector<ImageOutputFormat> getItems() const;
    // Inserts at the front unless an equal format (all five fields) is listed.
    void addItem(const ImageOutputFormat &format);
    // Out-of-range indexes are ignored.
    void removeItem(int index);
    // Empties the list in memory only.
    void clearItems();
    bool hasItem(const ImageOutputFormat &format) const;

signals:
    void dataChanged();

private:
    RecentlyUsedList<ImageOutputFormat> m_list;
};
