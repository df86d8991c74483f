#include "media/av_converter_post_job_action.h"

AVConverterPostJobAction::AVConverterPostJobAction(const QString &tempPath,
                                                   const MediaRowRecord &row,
                                                   QString suffixOverride, bool merge,
                                                   const QPixmap &thumbnail)
    : JobOutputFilingAction(tempPath, row, std::move(suffixOverride), thumbnail)
    , m_merge(merge)
{
}
