#pragma once

#include "enhancer/denoise_thread.h"

#include <QString>

// Voice mode: the row's sound at 48000 Hz in one channel through the rnnoise network, 480
// samples (10 ms) a frame; the WAV carries it in both channels.
class RnnoiseMode : public DenoiseThread
{
    Q_OBJECT
public:
    static constexpr int SampleRate = 48000;
    static constexpr int FrameSize = 480;

    // The PCM of a run, whatever the source's channels.
    static PcmFormat pcmFormatFor(int sourceChannels);

    // GUI thread.
    RnnoiseMode(const QString &wavPath, const EnhancerInput &input, QObject *parent = nullptr);
    // GUI thread; copies what the run reads of the row.
    RnnoiseMode(const QString &wavPath, const MediaRowRecord &row, QObject *parent = nullptr);
    // Cancels a run still going and waits for its end.
    ~RnnoiseMode() override;

    // Denoises the raw PCM file `input` into `output`. A final partial frame is dropped and the
    // first frame's output is not written, so k full frames give (k - 1) * 480 samples. False
    // (with a line on standard error) when a file cannot be opened or written or the network
    // cannot be made; a read error ends the loop and keeps the frames written so far. When `cancel`
    // becomes true the loop ends at the next frame and the result is false. `writeError` gets the
    // error number of a write that failed (0 otherwise).
    static bool denoiseFile(const QString &input, const QString &output,
                            const std::atomic_bool *cancel = nullptr, int *writeError = nullptr);

    // A network output back to a sample: truncated toward zero, limited to the 16-bit range.
    static qint16 toSample(float value);

protected:
    bool doEnhancer() override;
};
