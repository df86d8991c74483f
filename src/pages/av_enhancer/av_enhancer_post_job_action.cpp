#include "pages/av_enhancer/av_enhancer_post_job_action.h"

#include "pages/av_enhancer/av_enhancer_list_widget_item.h"
#include "pages/common/job_output_filing.h"

AVEnhancerPostJobAction::AVEnhancerPostJobAction(const QString &tempPath,
                                                 AVEnhancerListWidgetItem *row,
                                                 QString suffixOverride, bool flag)
    : JobOutputFilingAction(tempPath, row, std::move(suffixOverride)), m_flag(flag)
{
}
