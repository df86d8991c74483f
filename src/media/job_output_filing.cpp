#include "media/job_output_filing.h"

#include "base/database.h"
#include "base/storage_path.h"
#include "common/external_program.h"
#include "common/move_file.h"
#include "common/utils_file.h"
#include "common/utils_format.h"
#include "common/utils_image.h"
#include "media/ffprobe.h"
#include "media/image_convert_job.h"
#include "media/media_row_record.h"
#include "media/output_format_recently.h"
#include "media/tied_process.h"
#include "network/ga_events.h"

#include <QDate>
#include <QDebug>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QUuid>

namespace {

constexpr int kProbeTimeoutMs = 3000;
constexpr int kThumbnailTimeoutMs = 30000;
// Free names chosen again when another file takes one before the move.
constexpr int kNameAttempts = 5;

// What a filing needs, read on the GUI thread.
struct FilingPlan
{
    QString source; // absolute
    QString extension;
    QString wantedName; // base name + "." + extension
    QString folder;     // absolute output folder, ending with "/"
    QString unfiledFolder;
    QString ffprobe;
    QString convert; // for GIF outputs only, with
    QString picture; // the temporary path of their thumbnail picture
};

// What the worker did.
struct FilingResult
{
    OutputMove move;
    bool probed = false;
    FFProbe::MediaInfo info;
    QImage thumbnail;
};

FilingPlan plan_filing(const QString &tempPath, const QString &suffixOverride,
                       const MediaRowRecord &row)
{
    FilingPlan plan;
    plan.source = QFileInfo(tempPath).absoluteFilePath();
    plan.extension = suffixOverride.isEmpty() ? QFileInfo(plan.source).suffix() : suffixOverride;
    plan.wantedName = output_base_name(row) + QLatin1Char('.') + plan.extension;
    plan.folder = QFileInfo(StoragePath::storagePath()).absoluteFilePath() + QLatin1Char('/');
    plan.unfiledFolder = StoragePath::unfiledOutputPath();
    plan.ffprobe = find_external_program(QStringLiteral("ffprobe"));
    if (plan.extension.toLower() == QLatin1String("gif")) {
        plan.convert = ImageConvertJob::convertProgram();
        plan.picture = StoragePath::defaultTempPath() + QUuid::createUuid().toString()
                       + QStringLiteral("_thumbnail.png");
    }
    return plan;
}

QImage gif_thumbnail(const QString &gifPath, const FilingPlan &plan)
{
    TiedProcess tool;
    tool.start(plan.convert, ImageConvertJob::thumbnailArguments(gifPath, plan.picture));
    if (!tool.waitForFinished(kThumbnailTimeoutMs)) {
        qWarning().noquote() << "[filing] no thumbnail of" << gifPath;
        tool.kill();
        tool.waitForFinished(1000);
    }
    const QImage thumbnail = make_thumbnail(plan.picture, 130, 84);
    QFile::remove(plan.picture);
    return thumbnail;
}

// Any thread: the move (or the keeping of an output that could not be filed), the probe and the
// GIF thumbnail.
FilingResult carry_out(const FilingPlan &plan, const std::atomic_bool *cancel)
{
    FilingResult result;
    result.move =
        move_job_output(plan.source, plan.folder, plan.wantedName, plan.unfiledFolder, cancel);
    if (!result.move.filed)
        return result;

    FFProbe probe;
    probe.setProgram(plan.ffprobe);
    result.probed = probe.run(result.move.destination, kProbeTimeoutMs);
    if (result.probed)
        result.info = probe.getMediaInfo();
    if (!plan.picture.isEmpty())
        result.thumbnail = gif_thumbnail(result.move.destination, plan);
    return result;
}

// GUI thread: the history record, the recently used formats and the events; the outcome says what
// became of the output.
FilingOutcome record_filing(const FilingPlan &plan, const FilingResult &result,
                            const MediaRowRecord &row, const QPixmap &thumbnail, QString *logLine)
{
    if (!result.move.filed)
        return unfiled_outcome(plan.source, result.move, logLine);
    const QString &destination = result.move.destination;

    Database::ConvertHistoryItem item;
    item.date = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    item.src_path = row.getFileName();
    item.dest_path = destination;
    item.convertType = row.getConvertType();
    item.thumbnail = thumbnail;
    item.resolution = row.getOutputResolutionText();
    const AVCutInfo cut = row.getVideoCutInfo();
    item.duration = cut.endTime.isEmpty() ? row.getDurationSeconds() : cut.durationSeconds();

    if (result.probed) {
        const FFProbe::MediaInfo &info = result.info;
        item.duration = qint64(info.meta.duration);
        ga_send_event_export_file_resolution(info.video.width, info.video.height);
        item.resolution = info.video.hasVideo
                              ? QStringLiteral("%1*%2").arg(info.video.width).arg(info.video.height)
                              : MediaRowRecord::audioBitToStr(info.audio.bitRate);
    } else {
        qDebug().noquote() << "[filing] probe of" << destination << "failed";
    }

    if (!plan.picture.isEmpty())
        item.thumbnail = QPixmap::fromImage(result.thumbnail);

    const FilingOutcome outcome =
        filed_outcome(destination, Database::instance()->addConvertHistoryItem(item), logLine);

    OutputFormatRecently::instance()->addItem(row.getOutputFormat());
    OutputFormatRecently::instance()->writeConfig();

    ga_send_event_export_file_suffix(plan.extension);
    return outcome;
}

} // namespace

OutputMove move_job_output(const QString &source, const QString &folder, const QString &wantedName,
                           const QString &unfiledFolder, const std::atomic_bool *cancel)
{
    OutputMove result;
    for (int attempt = 0; attempt < kNameAttempts && !result.filed; ++attempt) {
        result.destination =
            QFileInfo(generate_not_duplication_filename(folder + wantedName)).absoluteFilePath();
        result.filed = move_file(source, result.destination, &result.error, cancel);
        // Another file may have taken the name since it was chosen: choose again.
        if (!result.filed
            && (!QFileInfo::exists(result.destination) || !QFileInfo(source).isFile()
                || (cancel && cancel->load())))
            break;
    }
    if (result.filed)
        return result;
    result.cancelled = cancel && cancel->load();
    // Out of the job's way, so that its clean-up does not delete it.
    if (!result.cancelled && QFileInfo(source).isFile()) {
        const QString kept = generate_not_duplication_filename(
            unfiledFolder + QFileInfo(result.destination).fileName());
        if (move_file(source, kept, &result.keepError))
            result.kept = kept;
    }
    return result;
}

FilingOutcome unfiled_outcome(const QString &source, const OutputMove &move, QString *logLine)
{
    FilingOutcome outcome;
    outcome.state = FilingOutcome::NotFiled;
    outcome.reason = move.error;
    if (move.cancelled) {
        qDebug().noquote() << "[filing] stopped before" << source << "was filed";
        outcome.reason = QStringLiteral("cancelled");
        return outcome;
    }
    qWarning().noquote() << "[filing] output not filed:" << move.error;
    QString line = QStringLiteral("Output not filed: %1").arg(move.error);
    if (!move.kept.isEmpty()) {
        qWarning().noquote() << "[filing] unfiled output kept as" << move.kept;
        line += QStringLiteral("; the result is kept as %1").arg(move.kept);
        outcome.state = FilingOutcome::Kept;
        outcome.path = move.kept;
    } else if (!move.keepError.isEmpty() && QFileInfo(source).isFile()) {
        // Never deleted: the job leaves it alone, and the row says where it is.
        qWarning().noquote() << "[filing] unfiled output cannot be kept:" << move.keepError
                             << "; left as" << source;
        line += QStringLiteral("; the result is left as %1").arg(source);
        outcome.state = FilingOutcome::LeftInPlace;
        outcome.path = source;
    }
    if (logLine)
        *logLine = line;
    return outcome;
}

FilingOutcome filed_outcome(const QString &destination, bool recorded, QString *logLine)
{
    FilingOutcome outcome;
    outcome.state = recorded ? FilingOutcome::Filed : FilingOutcome::NotRecorded;
    outcome.path = destination;
    if (!recorded) {
        qWarning().noquote() << "[filing] filed" << destination << "but no history record written";
        outcome.reason = QStringLiteral("the history record could not be written");
        if (logLine)
            *logLine =
                QStringLiteral("Saved as %1, but no history record written").arg(destination);
        if (Database::instance()->isWaitingToRecord(destination)) {
            outcome.reason = QStringLiteral("the history is locked; the record waits");
            if (logLine)
                *logLine += QStringLiteral("; it is written once the history is free");
        }
    }
    return outcome;
}

QString output_base_name(const QString &sourcePath, const QString &typedName)
{
    return format_path_name_string(typedName.isEmpty() ? QFileInfo(sourcePath).completeBaseName()
                                                       : typedName);
}

QString output_base_name(const MediaRowRecord &row)
{
    return output_base_name(row.getFileName(), row.getNewFileName());
}

FilingOutcome file_job_output(const QString &tempPath, const QString &suffixOverride,
                              const MediaRowRecord &row, const QPixmap &thumbnail, QString *logLine)
{
    const FilingPlan plan = plan_filing(tempPath, suffixOverride, row);
    return record_filing(plan, carry_out(plan, nullptr), row, thumbnail, logLine);
}

void BackgroundFilingAction::followLateRecord()
{
    Database *db = Database::instance();
    if (m_outcome.state != FilingOutcome::NotRecorded || !db->isWaitingToRecord(m_outcome.path))
        return;
    QObject::connect(db, &Database::sConvertHistoryItemRecordedLate, &m_lateRecord,
                     [this](const Database::ConvertHistoryItem &item) {
                         if (m_outcome.state != FilingOutcome::NotRecorded
                             || item.dest_path != m_outcome.path)
                             return;
                         QObject::disconnect(Database::instance(), nullptr, &m_lateRecord, nullptr);
                         m_outcome.state = FilingOutcome::Filed;
                         m_outcome.reason.clear();
                         if (m_listener)
                             m_listener(m_outcome);
                     });
}

JobOutputFilingAction::JobOutputFilingAction(const QString &tempPath, const MediaRowRecord &row,
                                             QString suffixOverride, const QPixmap &thumbnail)
    : m_tempPath(tempPath)
    , m_suffixOverride(std::move(suffixOverride))
    , m_row(row)
    , m_thumbnail(thumbnail)
{
}

bool JobOutputFilingAction::doAction()
{
    const FilingPlan plan = plan_filing(m_tempPath, m_suffixOverride, m_row);
    m_outcome = record_filing(plan, carry_out(plan, nullptr), m_row, m_thumbnail, nullptr);
    followLateRecord();
    return m_outcome.isSaved();
}

void JobOutputFilingAction::startAction(Done done)
{
    const FilingPlan plan = plan_filing(m_tempPath, m_suffixOverride, m_row);
    startInBackground([plan](const std::atomic_bool *cancel) { return carry_out(plan, cancel); },
                      [this, plan](const FilingResult &result, QString *logLine) {
                          return record_filing(plan, result, m_row, m_thumbnail, logLine);
                      },
                      std::move(done));
}
