#pragma once

#include "enhancer/denoise_thread.h"

#include <QString>

#include <functional>

struct SpeexPreprocessState_;

// Music mode: the row's sound at 48000 Hz through the speexdsp preprocessor (noise suppression
// and dereverberation), 480 samples (10 ms) a frame. A mono source stays mono; more channels
// become stereo (ffmpeg's down-mix), and each channel has a preprocessor of its own, the two of a
// stereo run working beside each other. The run writes its WAV itself, as it denoises, and says
// so once the header declares the WAV's final length (sWavStarted).
class SpeexdspMode : public DenoiseThread
{
    Q_OBJECT
public:
    static constexpr int SampleRate = 48000;
    static constexpr int FrameSize = 480;
    static constexpr int MaxChannels = 2;

    // GUI thread.
    SpeexdspMode(const QString &wavPath, const EnhancerInput &input, QObject *parent = nullptr);
    // GUI thread; copies what the run reads of the row.
    SpeexdspMode(const QString &wavPath, const MediaRowRecord &row, QObject *parent = nullptr);
    // Cancels a run still going and waits for its end.
    ~SpeexdspMode() override;

    // The PCM of a run: one channel for a mono source, else two (also when unknown, 0); the WAV
    // has as many.
    static PcmFormat pcmFormatFor(int sourceChannels);

    // Denoises the raw PCM file `input` of `channels` interleaved channels (1 or 2) into `output`
    // of the same length: a final partial frame is processed too (a last incomplete sample frame
    // is dropped). Prints "com %d \n" with the number of full frames. False (with a line on
    // standard error) when a file cannot be opened or written, the channel count is not 1 or 2 or
    // a preprocessor cannot be made; a read error ends the loop and keeps the frames written so
    // far. When `cancel` becomes true the loop ends at the next frame and the result is false.
    // `writeError` gets the error number of a write that failed (0 otherwise).
    static bool denoiseFile(const QString &input, const QString &output, int channels = 1,
                            const std::atomic_bool *cancel = nullptr, int *writeError = nullptr);
    // The same into the WAV `wavPath` (`channels` channels at SampleRate): a header that declares
    // the WAV's final length, then the samples denoiseFile would write. `started` is told the
    // whole file's length once the header is written. False also when the input ends early (a
    // read error): the WAV does not hold what its header says.
    static bool denoiseToWav(const QString &input, const QString &wavPath, int channels,
                             const std::atomic_bool *cancel = nullptr,
                             const std::function<void(qint64 bytes)> &started = {},
                             int *writeError = nullptr);

    // A preprocessor for one channel with the controls of the Music mode, or null. Free it with
    // speex_preprocess_state_destroy.
    static SpeexPreprocessState_ *createPreprocessor();

protected:
    bool doEnhancer() override;
    bool writesWav() const override { return true; }
};
