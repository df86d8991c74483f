#include "enhancer/speexdsp_mode.h"

#include "enhancer/enhancer_mode.h"

#include <speex/speex_preprocess.h>

#include <QFile>

#include <cstdio>

SpeexdspMode::SpeexdspMode(const QString &wavPath, const EnhancerInput &input, QObject *parent)
    : DenoiseThread(wavPath, input, SampleRate, parent)
{
}

SpeexdspMode::~SpeexdspMode()
{
    endRun();
}

bool SpeexdspMode::doEnhancer()
{
    return denoiseFile(enhancerMode()->getSourceFile(), enhancerMode()->getDestFile(), cancelFlag());
}

SpeexPreprocessState *SpeexdspMode::createPreprocessor()
{
    SpeexPreprocessState *state = speex_preprocess_state_init(FrameSize, PreprocessRate);
    if (!state)
        return nullptr;
    spx_int32_t denoise = 1;
    spx_int32_t agc = 0;
    float agcLevel = 8000.0f;
    spx_int32_t dereverb = 1;
    float dereverbDecay = 0.0f;
    float dereverbLevel = 0.0f;
    spx_int32_t agcMaxGain = 30;
    speex_preprocess_ctl(state, SPEEX_PREPROCESS_SET_DENOISE, &denoise);
    speex_preprocess_ctl(state, SPEEX_PREPROCESS_SET_AGC, &agc);
    speex_preprocess_ctl(state, SPEEX_PREPROCESS_SET_AGC_LEVEL, &agcLevel);
    speex_preprocess_ctl(state, SPEEX_PREPROCESS_SET_DEREVERB, &dereverb);
    speex_preprocess_ctl(state, SPEEX_PREPROCESS_SET_DEREVERB_DECAY, &dereverbDecay);
    speex_preprocess_ctl(state, SPEEX_PREPROCESS_SET_DEREVERB_LEVEL, &dereverbLevel);
    speex_preprocess_ctl(state, SPEEX_PREPROCESS_SET_AGC_MAX_GAIN, &agcMaxGain);
    return state;
}

bool SpeexdspMode::denoiseFile(const QString &input, const QString &output, const std::atomic_bool *cancel)
{
    const QByteArray inputName = QFile::encodeName(input);
    const QByteArray outputName = QFile::encodeName(output);
    FILE *in = fopen(inputName.constData(), "rb");
    if (!in) {
        fprintf(stderr, "Err open: %s\n", inputName.constData());
        return false;
    }
    FILE *out = fopen(outputName.constData(), "wb");
    if (!out) {
        fprintf(stderr, "Err open: %s\n", outputName.constData());
        fclose(in);
        return false;
    }
    SpeexPreprocessState *state = createPreprocessor();
    if (!state) {
        fprintf(stderr, "err Speex \n");
        fclose(in);
        fclose(out);
        return false;
    }

    spx_int16_t frame[FrameSize] = {};
    int frames = 0;
    bool written = true;
    bool cancelled = false;
    while (written) {
        if (cancel && cancel->load(std::memory_order_relaxed)) {
            cancelled = true;
            break;
        }
        const size_t count = fread(frame, sizeof(spx_int16_t), FrameSize, in);
        if (count == size_t(FrameSize)) {
            speex_preprocess_run(state, frame);
            written = fwrite(frame, sizeof(spx_int16_t), FrameSize, out) == size_t(FrameSize);
            ++frames;
            continue;
        }
        if (!feof(in)) {
            fprintf(stderr, "Err speex read\n");
        } else if (count > 0) {
            // The tail is processed with the rest of the buffer behind it; only its samples stay.
            speex_preprocess_run(state, frame);
            written = fwrite(frame, sizeof(spx_int16_t), count, out) == count;
        }
        break;
    }
    speex_preprocess_state_destroy(state);
    fclose(in);
    written = fclose(out) == 0 && written;
    if (!written)
        fprintf(stderr, "Err write: %s\n", outputName.constData());
    printf("com %d \n", frames);
    fflush(stdout);
    return written && !cancelled;
}
