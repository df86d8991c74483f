#pragma once

#include "media/job_output_filing.h"

#include <QPixmap>
#include <QString>

class MediaRowRecord;

// Success action of the conversion jobs of the video tool pages: files the job's output for its
// row (see JobOutputFilingAction), working on a copy of the row's record; the job reports the
// outcome and the row's list stores it.
class AVConverterPostJobAction : public JobOutputFilingAction
{
public:
    // `row`: the row's record as the job is built. `suffixOverride`: "m4r" for ringtones (whose
    // job writes m4a), "gif" on the GIF page, else empty to keep the temporary file's suffix.
    // `merge` marks the merger's action. `thumbnail`: the row's picture, for the history record.
    AVConverterPostJobAction(const QString &tempPath, const MediaRowRecord &row,
                             QString suffixOverride, bool merge, const QPixmap &thumbnail);

    bool isMerge() const { return m_merge; }

private:
    bool m_merge;
};
