#pragma once

#include "common/av_output_format.h"
#include "common/recently_used_list.h"

#include <QObject>
#include <QVector>

// The output formats that finished jobs used, newest first and each once, kept in an INI file of
// the local data folder. GUI thread only.
//
// The list in memory is a working copy of the file, read before its first use (RecentlyUsedList).
class OutputFormatRecently : public QObject
{
    Q_OBJECT
public:
    static OutputFormatRecently *instance();

    // Tests make their own; the program uses instance().
    explicit OutputFormatRecently(QObject *parent = nullptr);

    // AppLocalDataLocation + "/data/output_format_recently.ini", computed anew each time.
    static QString getConfigFilePath();

    // Replaces the list by the file's entries (a missing or unreadable file gives none).
    void readConfig();
    // Replaces the file's content by the list, then emits dataChanged (also after a failed write).
    void writeConfig();

    // Inserts at the front unless an equal format is listed (which then stays where it is).
    void addItem(const AVOutputFormat &format);
    // Out-of-range indexes are ignored.
    void removeItem(int index);
    // Empties the list in memory only.
    void clear();
    bool hasItem(const AVOutputFormat &format) const;
    QVector<AVOutputFormat> getItems() const;

signals:
    void dataChanged();

private:
    RecentlyUsedList<AVOutputFormat> m_list;
};
