#include "pages/common/job_output_filing.h"

#include "common/move_file.h"
#include "common/utils.h"
#include "database.h"
#include "media/ffprobe.h"
#include "media/image_convert_job.h"
#include "media/output_format_recently.h"
#include "network/ga_events.h"
#include "pages/common/av_media_list_widget_item.h"
#include "storage_path.h"

#include <QDate>
#include <QDebug>
#include <QFileInfo>
#include <QUuid>

namespace {

constexpr int kProbeTimeoutMs = 3000;
constexpr int kThumbnailTimeoutMs = 30000;

// Moves the unfiled output out of the job's way, so that the job's clean-up does not delete it.
void keep_unfiled_output(const QString &tempPath, const QString &wantedName)
{
    if (!QFileInfo(tempPath).isFile())
        return;
    const QString kept = generate_not_duplication_filename(
        QFileInfo(tempPath).absolutePath() + QStringLiteral("/unfiled_") + wantedName);
    QString error;
    if (move_file(tempPath, kept, &error))
        qWarning().noquote() << "[filing] unfiled output kept as" << kept;
    else
        qWarning().noquote() << "[filing] unfiled output cannot be kept:" << error;
}

QPixmap gif_thumbnail(const QString &gifPath)
{
    const QString picture = StoragePath::defaultTempPath()
        + QUuid::createUuid().toString() + QStringLiteral("_thumbnail.png");
    ImageConvertJob job;
    job.startThumbnail(gifPath, picture);
    if (!job.waitForFinished(kThumbnailTimeoutMs))
        qWarning().noquote() << "[filing] no thumbnail of" << gifPath;
    return QPixmap::fromImage(make_thumbnail(picture, 130, 84));
}

} // namespace

QString output_base_name(const AVMediaListWidgetItem &row)
{
    // A typed name is already a base name: a dot in it is part of the name.
    const QString name = row.getNewFileName().isEmpty()
        ? QFileInfo(row.getFileName()).completeBaseName()
        : row.getNewFileName();
    return format_path_name_string(name);
}

bool file_job_output(const QString &tempPath, const QString &suffixOverride,
                     AVMediaListWidgetItem *row)
{
    if (!row) {
        qWarning().noquote() << "[filing] no row for" << tempPath;
        return false;
    }
    const QString source = QFileInfo(tempPath).absoluteFilePath();
    const QString extension =
        suffixOverride.isEmpty() ? QFileInfo(source).suffix() : suffixOverride;
    const QString wanted = output_base_name(*row) + QLatin1Char('.') + extension;
    const QString destination = QFileInfo(
        generate_not_duplication_filename(StoragePath::storagePath() + wanted)).absoluteFilePath();

    QString error;
    if (!move_file(source, destination, &error)) {
        qWarning().noquote() << "[filing] output not filed:" << error;
        keep_unfiled_output(source, QFileInfo(destination).fileName());
        return false;
    }
    row->setOutputFileName(destination);

    Database::ConvertHistoryItem item;
    item.date = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    item.src_path = row->getFileName();
    item.dest_path = row->getOutputFileName();
    item.convertType = row->getConvertType();
    item.thumbnail = row->getThumbnail();
    item.resolution = row->getOutputResolutionText();
    const AVCutInfo cut = row->getVideoCutInfo();
    item.duration = cut.endTime.isEmpty() ? row->getDurationSeconds() : cut.durationSeconds();

    FFProbe probe;
    if (probe.run(destination, kProbeTimeoutMs)) {
        item.duration = qint64(probe.mediaDuration());
        ga_send_event_export_file_resolution(probe.videoWidth(), probe.videoHeight());
        item.resolution = probe.hasVideo()
            ? QStringLiteral("%1*%2").arg(probe.videoWidth()).arg(probe.videoHeight())
            : AVMediaListWidgetItem::audioBitToStr(probe.audioBitRate());
    } else {
        qDebug().noquote() << "[filing] probe of" << destination << "failed";
    }

    if (extension.toLower() == QLatin1String("gif"))
        item.thumbnail = gif_thumbnail(destination);

    if (!Database::instance()->addConvertHistoryItem(item))
        qWarning().noquote() << "[filing] filed" << destination << "but no history record written";

    OutputFormatRecently::instance()->addItem(row->getOutputFormat());
    OutputFormatRecently::instance()->writeConfig();

    ga_send_event_export_file_suffix(extension);
    return true;
}
