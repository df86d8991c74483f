#pragma once

// Per-view browser settings handed to a QCefView when it is created.
class QCefSetting
{
public:
    QCefSetting();

    // Frames per second of windowless rendering. Recorded only: QtWebEngine paints at the display's
    // own rate.
    void setWindowlessFrameRate(int rate);
    int windowlessFrameRate() const;

private:
    int m_windowlessFrameRate = 30;
};
