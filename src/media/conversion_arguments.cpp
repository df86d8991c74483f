#include "media/conversion_arguments.h"

#include "base/storage_path.h"
#include "common/av_output_format.h"
#include "media/av_cut_info.h"
#include "media/ffmpeg_command.h"
#include "media/ffmpeg_job.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

QString fast_conversion_audio_options(const AudioFormat &audio)
{
    if (!audio.differsFromSource)
        return QString();
    const QJsonObject options {
        {"codec", audio.codec}, {"sampleRate", audio.sampleRate}, {"channel", audio.channels}};
    return QString::fromUtf8(QJsonDocument(options).toJson(QJsonDocument::Compact));
}

QString conversion_temp_path(const FfmpegJob &job, const QString &suffix)
{
    QString written = suffix.toLower();
    if (written == QLatin1String("m4r"))
        written = QStringLiteral("m4a");
    return QFileInfo(StoragePath::defaultTempPath() + job.getTempFileName() + QLatin1Char('.')
                     + written)
        .absoluteFilePath();
}

void set_conversion_arguments(FfmpegJob *job, const QString &source, const QString &output,
                              const AVOutputFormat &format, const AVCutInfo &cut, bool fast)
{
    const bool ringtone = format.suffix.compare(QLatin1String("m4r"), Qt::CaseInsensitive) == 0;
    const QStringList full =
        ringtone ? FFmpegCommand::convertVideoToM4R(source, output, format, cut)
                 : FFmpegCommand::convertVideo(source, output, format, cut, nullptr);
    if (!fast) {
        job->setArguments(full);
        return;
    }
    const QString audio = fast_conversion_audio_options(format.audioFormat);
    job->setArguments(FFmpegCommand::convertVideoFast(source, output, cut, audio,
                                                      !ringtone && format.disableAudio));
    job->setSecondStageArguments(full);
}
