#pragma once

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

// Success action of a denoise run's PCM job: the decoded PCM stays where the job wrote it.
class AVPcmPostJobAction : public PostJobAction
{
public:
    AVPcmPostJobAction(const QString &tempPath, AVEnhancerListWidgetItem *row,
                       QString suffixOverride, bool flag);

    // Does nothing; true.
    bool doAction() override;

    QString tempPath() const { return m_tempPath; }

private:
    QString m_tempPath;
    QString m_suffixOverride;
    AVEnhancerListWidgetItem *m_row;
    bool m_flag;
};
