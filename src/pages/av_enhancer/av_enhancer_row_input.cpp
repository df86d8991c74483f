#include "pages/av_enhancer/av_enhancer_row_input.h"

#include "enhancer/rnnoise_mode.h"
#include "enhancer/speexdsp_mode.h"
#include "pages/av_enhancer/av_enhancer_list_widget_item.h"

// The denoise run's constructors that take a list row: they copy what the run reads from the row
// and forward to the widget-free constructors.

EnhancerInput enhancer_input(const AVEnhancerListWidgetItem *row)
{
    if (!row)
        return {};
    return {row->getFileName(), row->getDurationSeconds(), row->getMediaInfo().audio.channels};
}

EnhancerMode::EnhancerMode(const QString &wavPath, AVEnhancerListWidgetItem *row, QObject *parent)
    : EnhancerMode(wavPath, enhancer_input(row), parent)
{
}

DenoiseThread::DenoiseThread(const QString &wavPath, AVEnhancerListWidgetItem *row,
                             const PcmFormat &pcmFormat, QObject *parent)
    : DenoiseThread(wavPath, enhancer_input(row), pcmFormat, parent)
{
}

RnnoiseMode::RnnoiseMode(const QString &wavPath, AVEnhancerListWidgetItem *row, QObject *parent)
    : RnnoiseMode(wavPath, enhancer_input(row), parent)
{
}

SpeexdspMode::SpeexdspMode(const QString &wavPath, AVEnhancerListWidgetItem *row, QObject *parent)
    : SpeexdspMode(wavPath, enhancer_input(row), parent)
{
}
