#pragma once

#include "enhancer/av_pcm_post_job_action.h"
#include "enhancer/export_result_check.h"
#include "media/job_output_filing.h"
#include "media/post_job_action.h"

#include <QObject>
#include <QPixmap>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class MediaRowRecord;

// Success action of an enhancer row's export job: files the output for the row (see
// JobOutputFilingAction) once the result has passed its check (check_export_result: it holds
// sound, about as long as the enhanced file the export read, which is as long as the row showed
// the added file unless that changed meanwhile). A result that fails the check is not filed and
// nothing is recorded; the job fails with the reason in its log. It works on a copy of the row's
// record; the job reports the outcome and the row's list stores it.
class AVEnhancerPostJobAction : public JobOutputFilingAction
{
public:
    // `suffixOverride`: "m4r" for ringtones (whose job writes m4a), else empty. `thumbnail`: the
    // row's picture, for the history record.
    AVEnhancerPostJobAction(const QString &tempPath, const MediaRowRecord &row,
                            QString suffixOverride, bool flag, const QPixmap &thumbnail);

    // Told, on the job's thread, why a result was refused.
    void setRefusedHandler(std::function<void(const EnhancerFailure &reason)> handler)
    {
        m_onRefused = std::move(handler);
    }

    bool doAction() override;
    void startAction(Done done) override;
    void cancelAction() override;

private:
    // True when `problem` is unknown; else it is logged and told, and `logLine` gets it.
    bool accept(const EnhancerFailure &problem, QString *logLine);
    // What the export read, from the row (GUI thread).
    ExportSource source() const;

    bool m_flag;
    std::function<void(const EnhancerFailure &)> m_onRefused;
    std::shared_ptr<std::atomic_bool> m_checkCancelled;
    QObject m_checkReceiver; // of the check's result; goes with the action
};
