#include "qcef_setting.h"

QCefSetting::QCefSetting() = default;

void QCefSetting::setWindowlessFrameRate(int rate)
{
    m_windowlessFrameRate = rate;
}
int QCefSetting::windowlessFrameRate() const
{
    return m_windowlessFrameRate;
}
