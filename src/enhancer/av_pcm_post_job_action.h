#pragma once

#include "media/media_row_record.h"
#include "media/post_job_action.h"

#include <QString>

// Success action of a denoise run's PCM job: the decoded PCM stays where the job wrote it.
class AVPcmPostJobAction : public PostJobAction
{
public:
    // `row`: a copy of the row's record, kept and not read.
    AVPcmPostJobAction(const QString &tempPath, const MediaRowRecord &row, QString suffixOverride,
                       bool flag);

    // Does nothing; true.
    bool doAction() override;

    QString tempPath() const { return m_tempPath; }

private:
    QString m_tempPath;
    QString m_suffixOverride;
    MediaRowRecord m_row;
    bool m_flag;
};
