#include "enhancer/rnnoise_mode.h"

#include "enhancer/enhancer_mode.h"

#include "rnnoise.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cmath>
#include <cstdio>

RnnoiseMode::RnnoiseMode(const QString &wavPath, const EnhancerInput &input, QObject *parent)
    : DenoiseThread(wavPath, input, pcmFormatFor(input.channels), parent)
{
}

RnnoiseMode::RnnoiseMode(const QString &wavPath, const MediaRowRecord &row, QObject *parent)
    : RnnoiseMode(wavPath, enhancer_input(row), parent)
{
}

PcmFormat RnnoiseMode::pcmFormatFor(int)
{
    return {SampleRate, 1, 2};
}

RnnoiseMode::~RnnoiseMode()
{
    endRun();
}

bool RnnoiseMode::doEnhancer()
{
    int writeError = 0;
    const QString out = enhancerMode()->getDestFile();
    const bool ok = denoiseFile(enhancerMode()->getSourceFile(), out, cancelFlag(), &writeError);
    if (!ok && writeError == ENOSPC)
        setEnhanceFailure(EnhancerFailure::noSpace(QFileInfo(out).absolutePath()));
    return ok;
}

qint16 RnnoiseMode::toSample(float value)
{
    // Wrapping a loud sample round would turn it into a click.
    if (std::isnan(value))
        return 0;
    if (value >= 32767.0f)
        return 32767;
    if (value <= -32768.0f)
        return -32768;
    return qint16(value);
}

bool RnnoiseMode::denoiseFile(const QString &input, const QString &output,
                              const std::atomic_bool *cancel, int *writeError)
{
    if (writeError)
        *writeError = 0;
    const QByteArray inputName = QFile::encodeName(input);
    const QByteArray outputName = QFile::encodeName(output);
    DenoiseState *state = rnnoise_create(nullptr);
    if (!state) {
        fprintf(stderr, "err rnnoise\n");
        return false;
    }
    FILE *in = fopen(inputName.constData(), "rb");
    if (!in) {
        fprintf(stderr, "err: %s\n", inputName.constData());
        rnnoise_destroy(state);
        return false;
    }
    FILE *out = fopen(outputName.constData(), "wb");
    if (!out) {
        fprintf(stderr, "err: %s\n", outputName.constData());
        fclose(in);
        rnnoise_destroy(state);
        return false;
    }

    qint16 samples[FrameSize];
    float frame[FrameSize];
    bool first = true;
    bool written = true;
    bool cancelled = false;
    while (written) {
        if (cancel && cancel->load(std::memory_order_relaxed)) {
            cancelled = true;
            break;
        }
        const size_t count = fread(samples, sizeof(qint16), FrameSize, in);
        if (count < size_t(FrameSize)) {
            if (!feof(in))
                fprintf(stderr, "err\n");
            break;
        }
        for (int i = 0; i < FrameSize; ++i)
            frame[i] = samples[i];
        rnnoise_process_frame(state, frame, frame);
        for (int i = 0; i < FrameSize; ++i)
            samples[i] = toSample(frame[i]);
        // The network's first frame is its warm-up.
        if (!first) {
            written = fwrite(samples, sizeof(qint16), FrameSize, out) == size_t(FrameSize);
            if (!written && writeError)
                *writeError = errno;
        }
        first = false;
    }
    rnnoise_destroy(state);
    fclose(in);
    if (fclose(out) != 0 && written) {
        written = false;
        if (writeError)
            *writeError = errno;
    }
    if (!written)
        fprintf(stderr, "err write: %s\n", outputName.constData());
    return written && !cancelled;
}
