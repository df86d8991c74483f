#pragma once

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QString>
#include <QVector>

// Named arrays of an INI file (Qt's settings arrays: "1\key=..." entries and a "size" key),
// read and written entry by entry with the caller's functions. Each call opens the file afresh.
namespace settings_array {

template<class T> using ReadEntry = T (*)(const QSettings &entry);
template<class T> using WriteEntry = void (*)(QSettings &entry, const T &value);

// The array's entries in stored order; none when the file or the array is missing.
template<class T> QVector<T> read(const QString &path, const QString &array, ReadEntry<T> readEntry)
{
    QVector<T> items;
    QSettings settings(path, QSettings::IniFormat);
    const int size = settings.beginReadArray(array);
    for (int i = 0; i < size; ++i) {
        settings.setArrayIndex(i);
        items.append(readEntry(settings));
    }
    settings.endArray();
    return items;
}

enum class OtherKeys { Keep, Remove };

// Replaces the array by `items`; the file's other keys stay unless `others` says Remove. A missing
// folder is made. False, with a log line, when the file could not be written.
template<class T>
bool replace(const QString &path, const QString &array, const QVector<T> &items,
             WriteEntry<T> writeEntry, OtherKeys others = OtherKeys::Keep)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSettings settings(path, QSettings::IniFormat);
    if (others == OtherKeys::Remove)
        settings.clear();
    else
        settings.remove(array);
    settings.beginWriteArray(array);
    for (int i = 0; i < items.size(); ++i) {
        settings.setArrayIndex(i);
        writeEntry(settings, items.at(i));
    }
    settings.endArray();
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return true;
    qWarning().noquote() << "[settings] cannot write" << path;
    return false;
}

} // namespace settings_array
