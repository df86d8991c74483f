#include "pages/image_converter/image_converter_post_job_action.h"

#include "base/database.h"
#include "base/storage_path.h"
#include "media/image_probe.h"
#include "pages/image_converter/converting_list/image_converter_list_widget_item.h"
#include "pages/image_converter/output_format/image_output_format_recently.h"

#include <QDate>
#include <QDebug>
#include <QFileInfo>
#include <QSize>

namespace {

constexpr int kProbeTimeoutMs = 3000;

// What a filing needs, read on the GUI thread.
struct ImageFilingPlan
{
    QString source;     // absolute
    QString wantedName; // base name + "." + suffix
    QString folder;     // absolute output folder, ending with "/"
    QString unfiledFolder;
    QString identify;
};

// What the worker did.
struct ImageFilingResult
{
    OutputMove move;
    QSize size; // measured; invalid when the probe failed
};

ImageFilingPlan plan_filing(const QString &tempPath, const QString &outputSuffix,
                            const ImageRowRecord &item)
{
    ImageFilingPlan plan;
    plan.source = QFileInfo(tempPath).absoluteFilePath();
    const QString suffix = outputSuffix.isEmpty() ? QFileInfo(tempPath).suffix() : outputSuffix;
    plan.wantedName =
        output_base_name(item.fileName(), item.outputFileName()) + QLatin1Char('.') + suffix;
    plan.folder = QFileInfo(StoragePath::storagePath()).absoluteFilePath() + QLatin1Char('/');
    plan.unfiledFolder = StoragePath::unfiledOutputPath();
    plan.identify = ImageProbe::identifyProgram();
    return plan;
}

// Any thread: the move and the measuring of the filed image.
ImageFilingResult carry_out(const ImageFilingPlan &plan, const std::atomic_bool *cancel)
{
    ImageFilingResult result;
    const QFileInfo output(plan.source);
    if (!output.isFile() || output.size() == 0) {
        // The tool can end well without writing anything (a coder it lacks).
        result.move.destination = plan.folder + plan.wantedName;
        result.move.error = output.isFile() ? QStringLiteral("the conversion wrote an empty file")
                                            : QStringLiteral("the conversion wrote no file");
        return result;
    }
    result.move =
        move_job_output(plan.source, plan.folder, plan.wantedName, plan.unfiledFolder, cancel);
    if (!result.move.filed)
        return result;
    ImageProbe probe;
    probe.setProgram(plan.identify);
    if (probe.run(result.move.destination, kProbeTimeoutMs) && probe.getMetaInfo().isValidImage())
        result.size = probe.getMetaInfo().size;
    return result;
}

// GUI thread: the history record and the recently used formats; the outcome says what became of
// the output.
FilingOutcome record_filing(const ImageFilingPlan &plan, const ImageFilingResult &result,
                            const ImageRowRecord &item, QString *logLine)
{
    if (!result.move.filed)
        return unfiled_outcome(plan.source, result.move, logLine);

    Database::ConvertHistoryItem history;
    history.date = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    history.src_path = item.fileName();
    history.dest_path = result.move.destination;
    history.convertType = item.getConvertType();
    history.duration = 0;
    history.thumbnail = item.thumbnail();
    if (result.size.isValid()) {
        history.resolution =
            QStringLiteral("%1*%2").arg(result.size.width()).arg(result.size.height());
    } else {
        qDebug().noquote() << "[filing] no size measured of" << result.move.destination;
        history.resolution = item.outputImageSizeString();
    }
    const FilingOutcome outcome = filed_outcome(
        result.move.destination, Database::instance()->addConvertHistoryItem(history), logLine);

    ImageOutputFormatRecently::instance()->addItem(item.imageOutputFormat());
    ImageOutputFormatRecently::instance()->writeConfig();
    return outcome;
}

} // namespace

ImageConverterPostJobAction::ImageConverterPostJobAction(const QString &tempFilePath,
                                                         const ImageRowRecord &row,
                                                         const QString &outputSuffix)
    : m_tempFilePath(tempFilePath)
    , m_outputSuffix(outputSuffix)
    , m_row(row)
    , m_hasRow(true)
{
}

ImageConverterPostJobAction::ImageConverterPostJobAction(const QString &tempFilePath,
                                                         ImageConverterListWidgetItem *item,
                                                         const QString &outputSuffix)
    : ImageConverterPostJobAction(tempFilePath, item ? item->record() : ImageRowRecord(),
                                  outputSuffix)
{
    m_hasRow = item != nullptr;
}

bool ImageConverterPostJobAction::doAction()
{
    if (!m_hasRow) {
        qWarning().noquote() << "[filing] no row for" << m_tempFilePath;
        return false;
    }
    const ImageFilingPlan plan = plan_filing(m_tempFilePath, m_outputSuffix, m_row);
    m_outcome = record_filing(plan, carry_out(plan, nullptr), m_row, nullptr);
    followLateRecord();
    return m_outcome.isSaved();
}

void ImageConverterPostJobAction::startAction(Done done)
{
    if (!m_hasRow) {
        done(doAction(), QString());
        return;
    }
    const ImageFilingPlan plan = plan_filing(m_tempFilePath, m_outputSuffix, m_row);
    startInBackground([plan](const std::atomic_bool *cancel) { return carry_out(plan, cancel); },
                      [this, plan](const ImageFilingResult &result, QString *logLine) {
                          return record_filing(plan, result, m_row, logLine);
                      },
                      std::move(done));
}
