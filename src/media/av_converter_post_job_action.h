#pragma once

#include "media/job_output_filing.h"

#include <QPixmap>
#include <QString>

class MediaRowRecord;

// Success action of the conversion jobs of the video tool pages: files the job's output for its
// row (see JobOutputFilingAction). The row is not owned and must outlive the job.
class AVConverterPostJobAction : public JobOutputFilingAction
{
public:
    // `suffixOverride`: "m4r" for ringtones (whose job writes m4a), "gif" on the GIF page, else
    // empty to keep the temporary file's suffix. `merge` marks the merger's action. `thumbnail`:
    // the row's picture, for the history record.
    AVConverterPostJobAction(const QString &tempPath, MediaRowRecord *row, QString suffixOverride,
                             bool merge, const QPixmap &thumbnail);

    bool isMerge() const { return m_merge; }

private:
    bool m_merge;
};
