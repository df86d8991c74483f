#include "enhancer/export_result_check.h"

#include "common/child_process.h"
#include "enhancer/wav_file.h"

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

namespace {

double shortfall_tolerance(double seconds)
{
    return std::max(kExportShortfallSeconds, seconds * kExportShortfallShare);
}

// The added file is no longer what the row was made of.
bool added_file_changed(const ExportSource &source)
{
    if (source.addedFile.isEmpty())
        return false;
    const QFileInfo now(source.addedFile);
    return !now.isFile() || (source.addedSize >= 0 && now.size() != source.addedSize);
}

} // namespace

EnhancerFailure export_result_problem(const ExportResultSound &sound, double inputSeconds)
{
    if (!sound.read || sound.audioPackets <= 0 || sound.seconds <= 0)
        return EnhancerFailure::noSound();
    if (inputSeconds > 0 && sound.seconds < inputSeconds - shortfall_tolerance(inputSeconds))
        return EnhancerFailure::resultShort(sound.seconds, inputSeconds);
    return {};
}

EnhancerFailure check_export_result(const QString &ffprobe, const ExportSource &source,
                                    const QString &result)
{
    // An input that is gone gives no length to compare with.
    const double wavSeconds = wav_seconds(source.wav);
    if (wavSeconds >= 0 && source.addedSeconds > 0
        && wavSeconds < source.addedSeconds - shortfall_tolerance(source.addedSeconds)
        && added_file_changed(source))
        return EnhancerFailure::sourceChanged();
    return export_result_problem(read_export_result_sound(ffprobe, result), qMax(0.0, wavSeconds));
}
