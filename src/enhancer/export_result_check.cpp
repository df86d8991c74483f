#include "enhancer/export_result_check.h"

#include "common/child_process.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

ExportResultSound read_export_result_sound(const QString &ffprobe, const QString &path,
                                           int timeoutMs)
{
    ExportResultSound sound;
    if (ffprobe.isEmpty()) {
        qWarning().noquote() << "[enhancer] no ffprobe to read the result" << path;
        return sound;
    }
    // Started at the same cost however large the program has grown.
    ChildProcess probe;
    probe.start(ffprobe, {QStringLiteral("-v"), QStringLiteral("error"),
                          QStringLiteral("-select_streams"), QStringLiteral("a:0"),
                          QStringLiteral("-count_packets"), QStringLiteral("-show_entries"),
                          QStringLiteral("stream=nb_read_packets,duration:format=duration"),
                          QStringLiteral("-of"), QStringLiteral("json"), path});
    if (!probe.waitForFinished(timeoutMs)) {
        qWarning().noquote() << "[enhancer] ffprobe did not read" << path << probe.errorString();
        probe.kill();
        probe.waitForFinished(1000);
        return sound;
    }
    if (probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0) {
        qWarning().noquote() << "[enhancer] ffprobe cannot read" << path << ":"
                             << QString::fromUtf8(probe.readAllStandardError()).trimmed();
        return sound;
    }
    const QJsonObject root = QJsonDocument::fromJson(probe.readAllStandardOutput()).object();
    sound.read = true;
    const QJsonArray streams = root.value(QLatin1String("streams")).toArray();
    double seconds = root.value(QLatin1String("format"))
                         .toObject()
                         .value(QLatin1String("duration"))
                         .toString()
                         .toDouble();
    if (!streams.isEmpty()) {
        const QJsonObject stream = streams.first().toObject();
        sound.audioPackets = stream.value(QLatin1String("nb_read_packets")).toString().toInt();
        const double streamSeconds = stream.value(QLatin1String("duration")).toString().toDouble();
        if (streamSeconds > 0)
            seconds = streamSeconds;
    }
    sound.seconds = sound.audioPackets > 0 ? seconds : 0.0;
    return sound;
}

QString export_result_problem(const ExportResultSound &sound, double inputSeconds)
{
    if (!sound.read || sound.audioPackets <= 0 || sound.seconds <= 0)
        return QCoreApplication::translate("ExportResultCheck",
                                           "The result holds no sound; the file may be too short.");
    const double tolerance =
        std::max(kExportShortfallSeconds, inputSeconds * kExportShortfallShare);
    if (inputSeconds > 0 && sound.seconds < inputSeconds - tolerance) {
        return QCoreApplication::translate("ExportResultCheck",
                                           "The result is shorter than the file (%1 s of %2 s).")
            .arg(sound.seconds, 0, 'f', 1)
            .arg(inputSeconds, 0, 'f', 1);
    }
    return QString();
}

QString check_export_result(const QString &ffprobe, const QString &input, const QString &result)
{
    // An input that is gone gives no length to compare with.
    const double inputSeconds =
        QFileInfo(input).isFile() ? read_export_result_sound(ffprobe, input).seconds : 0.0;
    return export_result_problem(read_export_result_sound(ffprobe, result), inputSeconds);
}
