#include "enhancer/speexdsp_mode.h"

#include "enhancer/enhancer_mode.h"

#include <speex/speex_preprocess.h>

#include <QFile>

#include <cstdio>

SpeexdspMode::SpeexdspMode(const QString &wavPath, const EnhancerInput &input, QObject *parent)
    : DenoiseThread(wavPath, input, pcmFormatFor(input.channels), parent)
{
}

SpeexdspMode::SpeexdspMode(const QString &wavPath, const MediaRowRecord &row, QObject *parent)
    : SpeexdspMode(wavPath, enhancer_input(row), parent)
{
}

PcmFormat SpeexdspMode::pcmFormatFor(int sourceChannels)
{
    const int channels = sourceChannels == 1 ? 1 : 2;
    return {SampleRate, channels, channels};
}

SpeexdspMode::~SpeexdspMode()
{
    endRun();
}

bool SpeexdspMode::doEnhancer()
{
    return denoiseFile(enhancerMode()->getSourceFile(), enhancerMode()->getDestFile(),
                       pcmFormat().channels, cancelFlag());
}

SpeexPreprocessState *SpeexdspMode::createPreprocessor()
{
    SpeexPreprocessState *state = speex_preprocess_state_init(FrameSize, SampleRate);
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

namespace {

// The preprocessors of a run, one a channel.
struct Preprocessors
{
    SpeexPreprocessState *states[SpeexdspMode::MaxChannels] = {};
    int count = 0;

    explicit Preprocessors(int channels)
    {
        for (; count < channels; ++count) {
            states[count] = SpeexdspMode::createPreprocessor();
            if (!states[count])
                break;
        }
    }
    ~Preprocessors()
    {
        for (int c = 0; c < count; ++c)
            speex_preprocess_state_destroy(states[c]);
    }
    Preprocessors(const Preprocessors &) = delete;
    Preprocessors &operator=(const Preprocessors &) = delete;
};

} // namespace

bool SpeexdspMode::denoiseFile(const QString &input, const QString &output, int channels,
                               const std::atomic_bool *cancel)
{
    const QByteArray inputName = QFile::encodeName(input);
    const QByteArray outputName = QFile::encodeName(output);
    if (channels < 1 || channels > MaxChannels) {
        fprintf(stderr, "err Speex channels %d\n", channels);
        return false;
    }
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
    Preprocessors preprocessors(channels);
    if (preprocessors.count < channels) {
        fprintf(stderr, "err Speex \n");
        fclose(in);
        fclose(out);
        return false;
    }

    // Interleaved as read and written; one plane a channel for the preprocessors. A plane keeps
    // what the previous frame left in it, which a partial last frame is processed with.
    spx_int16_t interleaved[FrameSize * MaxChannels] = {};
    spx_int16_t planes[MaxChannels][FrameSize] = {};
    const size_t frameSamples = size_t(FrameSize) * size_t(channels);
    int frames = 0;
    bool written = true;
    bool cancelled = false;
    while (written) {
        if (cancel && cancel->load(std::memory_order_relaxed)) {
            cancelled = true;
            break;
        }
        const size_t count = fread(interleaved, sizeof(spx_int16_t), frameSamples, in);
        const bool full = count == frameSamples;
        if (!full && !feof(in)) {
            fprintf(stderr, "Err speex read\n");
            break;
        }
        const int n = int(count / size_t(channels));
        if (n > 0) {
            for (int c = 0; c < channels; ++c) {
                for (int i = 0; i < n; ++i)
                    planes[c][i] = interleaved[i * channels + c];
                speex_preprocess_run(preprocessors.states[c], planes[c]);
                for (int i = 0; i < n; ++i)
                    interleaved[i * channels + c] = planes[c][i];
            }
            const size_t samples = size_t(n) * size_t(channels);
            written = fwrite(interleaved, sizeof(spx_int16_t), samples, out) == samples;
        }
        if (!full)
            break;
        ++frames;
    }
    fclose(in);
    written = fclose(out) == 0 && written;
    if (!written)
        fprintf(stderr, "Err write: %s\n", outputName.constData());
    printf("com %d \n", frames);
    fflush(stdout);
    return written && !cancelled;
}
