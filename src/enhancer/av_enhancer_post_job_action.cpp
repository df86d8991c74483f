#include "enhancer/av_enhancer_post_job_action.h"

#include "common/background_call.h"
#include "common/external_program.h"
#include "enhancer/export_result_check.h"
#include "media/job_output_filing.h"
#include "media/media_row_record.h"

#include <QDebug>
#include <QFileInfo>

AVEnhancerPostJobAction::AVEnhancerPostJobAction(const QString &tempPath, const MediaRowRecord &row,
                                                 QString suffixOverride, bool flag,
                                                 const QPixmap &thumbnail)
    : JobOutputFilingAction(tempPath, row, std::move(suffixOverride), thumbnail)
    , m_flag(flag)
{
}

bool AVEnhancerPostJobAction::accept(const EnhancerFailure &problem, QString *logLine)
{
    if (!problem.isKnown())
        return true;
    qWarning().noquote() << "[enhancer] export result" << tempPath()
                         << "refused:" << problem.detail;
    if (logLine)
        *logLine = QStringLiteral("Result refused: %1").arg(problem.detail);
    if (m_onRefused)
        m_onRefused(problem);
    return false;
}

ExportSource AVEnhancerPostJobAction::source() const
{
    ExportSource source;
    source.wav = row().getSourceFileName();
    source.addedFile = row().getFileName();
    const FFProbe::MediaInfo info = row().getMediaInfo();
    source.addedSeconds = info.meta.duration;
    source.addedSize = info.meta.size > 0 ? info.meta.size : -1;
    return source;
}

bool AVEnhancerPostJobAction::doAction()
{
    if (!accept(check_export_result(find_external_program(QStringLiteral("ffprobe")), source(),
                                    tempPath()),
                nullptr))
        return false;
    return JobOutputFilingAction::doAction();
}

void AVEnhancerPostJobAction::startAction(Done done)
{
    const QString ffprobe = find_external_program(QStringLiteral("ffprobe"));
    const ExportSource input = source();
    const QString result = tempPath();
    auto cancelled = std::make_shared<std::atomic_bool>(false);
    m_checkCancelled = cancelled;
    run_in_background(
        &m_checkReceiver,
        [ffprobe, input, result] { return check_export_result(ffprobe, input, result); },
        [this, cancelled, done = std::move(done)](const EnhancerFailure &problem) mutable {
            m_checkCancelled.reset();
            if (cancelled->load()) {
                done(false, QString());
                return;
            }
            QString logLine;
            if (!accept(problem, &logLine)) {
                done(false, logLine);
                return;
            }
            JobOutputFilingAction::startAction(std::move(done));
        });
}

void AVEnhancerPostJobAction::cancelAction()
{
    if (m_checkCancelled)
        m_checkCancelled->store(true);
    JobOutputFilingAction::cancelAction();
}
