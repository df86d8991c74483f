#pragma once

#include "enhancer/denoise_thread.h"

#include <QString>

struct SpeexPreprocessState_;

// Music mode: the row's sound at 16000 Hz through the speexdsp preprocessor (noise suppression
// and dereverberation), 160 samples a frame.
class SpeexdspMode : public DenoiseThread
{
    Q_OBJECT
public:
    static constexpr int SampleRate = 16000;
    static constexpr int FrameSize = 160;
    // The rate the preprocessor is told.
    static constexpr int PreprocessRate = 8000;

    // GUI thread.
    SpeexdspMode(const QString &wavPath, const EnhancerInput &input, QObject *parent = nullptr);
    // GUI thread; defined beside the row, in pages/av_enhancer/.
    SpeexdspMode(const QString &wavPath, AVEnhancerListWidgetItem *row, QObject *parent = nullptr);
    // Cancels a run still going and waits for its end.
    ~SpeexdspMode() override;

    // Denoises the raw PCM file `input` into `output` of the same length: a final partial frame
    // is processed too. Prints "com %d \n" with the number of full frames. False (with a line on
    // standard error) when a file cannot be opened or written or the preprocessor cannot be made;
    // a read error ends the loop and keeps the frames written so far. When `cancel` becomes true
    // the loop ends at the next frame and the result is false.
    static bool denoiseFile(const QString &input, const QString &output,
                            const std::atomic_bool *cancel = nullptr);

    // A preprocessor with the controls of the Music mode, or null. Free it with
    // speex_preprocess_state_destroy.
    static SpeexPreprocessState_ *createPreprocessor();

protected:
    bool doEnhancer() override;
};
