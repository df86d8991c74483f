#include "pages/common/av_converter_post_job_action.h"

#include "pages/common/av_converter_list_widget_item.h"
#include "pages/common/job_output_filing.h"

AVConverterPostJobAction::AVConverterPostJobAction(const QString &tempPath,
                                                   AVConverterListWidgetItem *row,
                                                   QString suffixOverride, bool merge)
    : m_tempPath(tempPath), m_suffixOverride(std::move(suffixOverride)), m_row(row), m_merge(merge)
{
}

bool AVConverterPostJobAction::doAction()
{
    return file_job_output(m_tempPath, m_suffixOverride, m_row);
}
