#include "pages/common/av_converter_post_job_action.h"

#include "pages/common/av_converter_list_widget_item.h"

AVConverterPostJobAction::AVConverterPostJobAction(const QString &tempPath,
                                                   AVConverterListWidgetItem *row,
                                                   QString suffixOverride, bool merge)
    : JobOutputFilingAction(tempPath, row, std::move(suffixOverride))
    , m_merge(merge)
{
}
