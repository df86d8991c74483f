#include "enhancer/av_pcm_post_job_action.h"

AVPcmPostJobAction::AVPcmPostJobAction(const QString &tempPath, const MediaRowRecord &row,
                                       QString suffixOverride, bool flag)
    : m_tempPath(tempPath)
    , m_suffixOverride(std::move(suffixOverride))
    , m_row(row)
    , m_flag(flag)
{
}

bool AVPcmPostJobAction::doAction()
{
    return true;
}
