#pragma once

#include "media/post_job_action.h"

#include <QString>

class AVConverterListWidgetItem;

// Success action of the conversion jobs of the video tool pages: files the job's output for its
// row (see file_job_output). The row is not owned and must outlive the job.
class AVConverterPostJobAction : public PostJobAction
{
public:
    // `suffixOverride`: "m4r" for ringtones (whose job writes m4a), "gif" on the GIF page, else
    // empty to keep the temporary file's suffix. `merge` marks the merger's action.
    AVConverterPostJobAction(const QString &tempPath, AVConverterListWidgetItem *row,
                             QString suffixOverride, bool merge);

    // False when the output could not be filed; the job then ends as failed.
    bool doAction() override;

    QString tempPath() const { return m_tempPath; }
    QString suffixOverride() const { return m_suffixOverride; }
    bool isMerge() const { return m_merge; }

private:
    QString m_tempPath;
    QString m_suffixOverride;
    AVConverterListWidgetItem *m_row;
    bool m_merge;
};
