#pragma once

// The PCM job's action lives with the widget-free denoise run.
#include "enhancer/av_pcm_post_job_action.h"
#include "media/post_job_action.h"
#include "pages/common/job_output_filing.h"

#include <QString>

class AVEnhancerListWidgetItem;

// Success action of an enhancer row's export job: files the output for the row (see
// JobOutputFilingAction). The row is not owned and must outlive the job.
class AVEnhancerPostJobAction : public JobOutputFilingAction
{
public:
    // `suffixOverride`: "m4r" for ringtones (whose job writes m4a), else empty.
    AVEnhancerPostJobAction(const QString &tempPath, AVEnhancerListWidgetItem *row,
                            QString suffixOverride, bool flag);

private:
    bool m_flag;
};
