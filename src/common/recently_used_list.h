#pragma once

#include <QString>
#include <QVector>

#include "common/settings_array.h"

// The recently used values of one kind, newest first and each once (by operator==), kept in one
// array of an INI file. Each entry is read and written by the functions given to the constructor;
// the file holds nothing but that array and its "size" key.
//
// The list in memory is a working copy of the file. It is read from the file before the first
// change, look-up or write, so that adding a value before anything has read the list does not
// wipe the older entries when the list is written.
template<class T> class RecentlyUsedList
{
public:
    using FilePath = QString (*)();
    using ReadEntry = settings_array::ReadEntry<T>;
    using WriteEntry = settings_array::WriteEntry<T>;

    RecentlyUsedList(FilePath filePath, const QString &arrayName, ReadEntry readEntry,
                     WriteEntry writeEntry)
        : m_filePath(filePath)
        , m_arrayName(arrayName)
        , m_readEntry(readEntry)
        , m_writeEntry(writeEntry)
    {
    }

    // Replaces the list by the file's entries (a missing or unreadable file gives none).
    void read()
    {
        m_items = settings_array::read<T>(m_filePath(), m_arrayName, m_readEntry);
        m_loaded = true;
    }

    // Replaces the file's content by the list; false when the file could not be written.
    bool write()
    {
        ensureLoaded();
        return settings_array::replace<T>(m_filePath(), m_arrayName, m_items, m_writeEntry,
                                          settings_array::OtherKeys::Remove);
    }

    // Inserts at the front unless an equal value is listed (which then stays where it is).
    void add(const T &value)
    {
        ensureLoaded();
        if (!m_items.contains(value))
            m_items.prepend(value);
    }

    // Out-of-range indexes are ignored.
    void remove(int index)
    {
        ensureLoaded();
        if (index >= 0 && index < m_items.size())
            m_items.remove(index);
    }

    // Empties the list in memory only; the file is no longer read before the next write.
    void clear()
    {
        m_items.clear();
        m_loaded = true;
    }

    bool contains(const T &value) const
    {
        ensureLoaded();
        return m_items.contains(value);
    }

    QVector<T> items() const
    {
        ensureLoaded();
        return m_items;
    }

private:
    void ensureLoaded() const
    {
        if (!m_loaded)
            const_cast<RecentlyUsedList *>(this)->read();
    }

    FilePath m_filePath;
    QString m_arrayName;
    ReadEntry m_readEntry;
    WriteEntry m_writeEntry;
    QVector<T> m_items;
    bool m_loaded = false;
};
