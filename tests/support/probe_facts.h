#pragma once

// What the real ffprobe says of a media file, for tests that check outputs.

#include "common/external_program.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QString>

// "format", "brand", "duration" and per stream type "<type>.codec", "<type>.size" ("WxH"); empty
// when ffprobe fails.
inline QMap<QString, QString> probe_facts(const QString &path)
{
    QProcess p;
    p.start(find_external_program("ffprobe"), {"-v", "error", "-show_entries",
                                               "format=format_name,duration:format_tags=major_"
                                               "brand:stream=codec_type,codec_name,width,height",
                                               "-of", "json", path});
    QMap<QString, QString> facts;
    if (!p.waitForFinished(10000))
        return facts;
    const QJsonObject root = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    const QJsonObject format = root.value("format").toObject();
    facts["format"] = format.value("format_name").toString();
    facts["brand"] = format.value("tags").toObject().value("major_brand").toString();
    facts["duration"] = format.value("duration").toString();
    for (const QJsonValue &v : root.value("streams").toArray()) {
        const QJsonObject s = v.toObject();
        const QString type = s.value("codec_type").toString();
        facts[type + ".codec"] = s.value("codec_name").toString();
        if (s.contains("width"))
            facts[type + ".size"] =
                QString("%1x%2").arg(s.value("width").toInt()).arg(s.value("height").toInt());
    }
    return facts;
}
