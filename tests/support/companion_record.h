#pragma once
// What the stand-in download companion (tests/core/companion_standin.cpp) recorded, for the tests
// that start it as the program's companion:
//
//   CompanionRecord companion(dir.filePath("companion.txt"), "relay");  // before the window is
//   made
//   ...
//   QTRY_COMPARE(companion.count(indented_message({{"type", "close"}})), 1);

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include "common/external_program.h"

// The folder that holds the stand-in as "QXDownload".
inline QString companion_dir()
{
    return qEnvironmentVariable("TONVEXA_BUILD_DIR") + "/tests/companion";
}

// A message to the companion as it travels: the indented JSON text of the object.
inline QString indented_message(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson());
}

class CompanionRecord
{
public:
    // Makes the program start the stand-in in `mode`, recording into `path`.
    CompanionRecord(const QString &path, const QByteArray &mode)
        : m_path(path)
    {
        qputenv("TONVEXA_COMPANION_RECORD", path.toUtf8());
        qputenv("TONVEXA_COMPANION_MODE", mode);
        set_external_program_dir(companion_dir());
    }

    QStringList lines() const
    {
        QFile file(m_path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    bool connected() const { return lines().contains("connected"); }

    // All the companion received so far, in order.
    QString received() const
    {
        QString all;
        for (const QString &line : lines())
            if (line.startsWith("received:"))
                all += QString::fromUtf8(QByteArray::fromBase64(line.mid(9).toLatin1()));
        return all;
    }
    int count(const QString &message) const { return received().count(message); }

private:
    QString m_path;
};
