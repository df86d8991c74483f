#include "enhancer/speexdsp_mode.h"

#include "enhancer/enhancer_mode.h"
#include "enhancer/wav_file.h"

#include <speex/speex_preprocess.h>

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <pthread.h>
#include <thread>
#include <vector>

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
    int writeError = 0;
    const QString wav = enhancerMode()->getWavFile();
    const bool ok = denoiseToWav(
        enhancerMode()->getSourceFile(), wav, pcmFormat().channels, cancelFlag(),
        [this](qint64 bytes) { emit sWavStarted(bytes); }, &writeError);
    if (!ok && writeError == ENOSPC)
        setEnhanceFailure(EnhancerFailure::noSpace(QFileInfo(wav).absolutePath()));
    return ok;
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

constexpr int kFrame = SpeexdspMode::FrameSize;
// The loop reads, denoises and writes this many frames at a time (one second).
constexpr int kBlockFrames = 100;

// One channel's preprocessor and the frame it processed last, which a partial last frame is
// processed with (zeros before the first).
struct Channel
{
    SpeexPreprocessState *state = nullptr;
    spx_int16_t frame[kFrame] = {};

    // Denoises `count` samples of `plane` in place, frame by frame.
    void process(spx_int16_t *plane, int count)
    {
        for (int at = 0; at < count; at += kFrame) {
            const int n = std::min(kFrame, count - at);
            std::copy_n(plane + at, n, frame);
            speex_preprocess_run(state, frame);
            std::copy_n(frame, n, plane + at);
        }
    }
};

// Runs one task at a time on a thread of its own: the second channel of a stereo block, while the
// loop's own thread does the first.
class ChannelWorker
{
public:
    ChannelWorker()
        : m_thread([this] { loop(); })
    {
    }
    ~ChannelWorker()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_quit = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    void post(std::function<void()> task)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_task = std::move(task);
            m_done = false;
        }
        m_wake.notify_all();
    }
    void wait()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_wake.wait(lock, [this] { return m_done; });
    }

private:
    void loop()
    {
        pthread_setname_np(pthread_self(), "speex channel");
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_quit || m_task; });
            if (m_quit)
                return;
            std::function<void()> task = std::move(m_task);
            m_task = nullptr;
            lock.unlock();
            task();
            lock.lock();
            m_done = true;
            m_wake.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::function<void()> m_task;
    bool m_done = true;
    bool m_quit = false;
    std::thread m_thread;
};

// The frame loop of a run: reads interleaved samples, denoises each channel on its own and writes
// them interleaved again.
class FrameLoop
{
public:
    explicit FrameLoop(int channels)
        : m_channels(channels)
        , m_interleaved(size_t(kBlockFrames) * kFrame * size_t(channels))
    {
        for (int c = 0; c < channels; ++c) {
            m_channel[c].state = SpeexdspMode::createPreprocessor();
            m_plane[c].resize(size_t(kBlockFrames) * kFrame);
        }
    }
    ~FrameLoop()
    {
        for (int c = 0; c < m_channels; ++c) {
            if (m_channel[c].state)
                speex_preprocess_state_destroy(m_channel[c].state);
        }
    }
    FrameLoop(const FrameLoop &) = delete;
    FrameLoop &operator=(const FrameLoop &) = delete;

    bool isReady() const
    {
        for (int c = 0; c < m_channels; ++c) {
            if (!m_channel[c].state)
                return false;
        }
        return true;
    }

    enum class End { Input, ReadError, WriteError, Cancelled };

    // From `in` to `out` until the input ends; `frames` counts the full frames.
    End run(FILE *in, FILE *out, const std::atomic_bool *cancel, int *frames, int *writeError)
    {
        std::unique_ptr<ChannelWorker> worker;
        if (m_channels > 1)
            worker = std::make_unique<ChannelWorker>();
        const size_t blockSamples = m_interleaved.size();
        *frames = 0;
        for (;;) {
            if (cancel && cancel->load(std::memory_order_relaxed))
                return End::Cancelled;
            const size_t count = fread(m_interleaved.data(), sizeof(spx_int16_t), blockSamples, in);
            const bool full = count == blockSamples;
            const bool readError = !full && !feof(in);
            int n = int(count / size_t(m_channels));
            // A partial frame cut by a read error is not processed.
            if (readError)
                n -= n % kFrame;
            if (n > 0) {
                split(n);
                if (worker)
                    worker->post([this, n] { m_channel[1].process(m_plane[1].data(), n); });
                m_channel[0].process(m_plane[0].data(), n);
                if (worker)
                    worker->wait();
                join(n);
                const size_t samples = size_t(n) * size_t(m_channels);
                if (fwrite(m_interleaved.data(), sizeof(spx_int16_t), samples, out) != samples) {
                    *writeError = errno;
                    return End::WriteError;
                }
                *frames += n / kFrame;
            }
            if (readError)
                return End::ReadError;
            if (!full)
                return End::Input;
        }
    }

private:
    void split(int n)
    {
        for (int c = 0; c < m_channels; ++c) {
            spx_int16_t *plane = m_plane[c].data();
            for (int i = 0; i < n; ++i)
                plane[i] = m_interleaved[size_t(i * m_channels + c)];
        }
    }
    void join(int n)
    {
        for (int c = 0; c < m_channels; ++c) {
            const spx_int16_t *plane = m_plane[c].data();
            for (int i = 0; i < n; ++i)
                m_interleaved[size_t(i * m_channels + c)] = plane[i];
        }
    }

    const int m_channels;
    Channel m_channel[SpeexdspMode::MaxChannels];
    std::vector<spx_int16_t> m_plane[SpeexdspMode::MaxChannels];
    std::vector<spx_int16_t> m_interleaved;
};

// Opens the two files of a loop; false (with a line on standard error) when one cannot be.
bool open_files(const QByteArray &inputName, const QByteArray &outputName, FILE **in, FILE **out)
{
    *in = fopen(inputName.constData(), "rb");
    if (!*in) {
        fprintf(stderr, "Err open: %s\n", inputName.constData());
        return false;
    }
    *out = fopen(outputName.constData(), "wb");
    if (!*out) {
        fprintf(stderr, "Err open: %s\n", outputName.constData());
        fclose(*in);
        return false;
    }
    return true;
}

// Runs the loop between the open files and closes them; true when the input was read to its end
// and everything was written.
bool loop_and_close(FrameLoop &loop, FILE *in, FILE *out, const QByteArray &outputName,
                    const std::atomic_bool *cancel, int *writeError)
{
    int frames = 0;
    int error = 0;
    const FrameLoop::End end = loop.run(in, out, cancel, &frames, &error);
    if (end == FrameLoop::End::ReadError)
        fprintf(stderr, "Err speex read\n");
    fclose(in);
    if (fclose(out) != 0 && error == 0)
        error = errno;
    const bool written = error == 0;
    if (!written)
        fprintf(stderr, "Err write: %s\n", outputName.constData());
    if (writeError)
        *writeError = error;
    printf("com %d \n", frames);
    fflush(stdout);
    return written && end != FrameLoop::End::Cancelled;
}

bool channels_fit(int channels)
{
    if (channels >= 1 && channels <= SpeexdspMode::MaxChannels)
        return true;
    fprintf(stderr, "err Speex channels %d\n", channels);
    return false;
}

// The loop of `channels` channels between the two files, opened; null (with a line on standard
// error, and nothing left open) when the channels do not fit, a file cannot be opened or the
// preprocessors cannot be made.
std::unique_ptr<FrameLoop> open_loop(const QString &input, const QByteArray &outputName,
                                     int channels, FILE **in, FILE **out)
{
    if (!channels_fit(channels) || !open_files(QFile::encodeName(input), outputName, in, out))
        return nullptr;
    auto loop = std::make_unique<FrameLoop>(channels);
    if (loop->isReady())
        return loop;
    fprintf(stderr, "err Speex \n");
    fclose(*in);
    fclose(*out);
    return nullptr;
}

} // namespace

bool SpeexdspMode::denoiseFile(const QString &input, const QString &output, int channels,
                               const std::atomic_bool *cancel, int *writeError)
{
    if (writeError)
        *writeError = 0;
    const QByteArray outputName = QFile::encodeName(output);
    FILE *in = nullptr;
    FILE *out = nullptr;
    const std::unique_ptr<FrameLoop> loop = open_loop(input, outputName, channels, &in, &out);
    if (!loop)
        return false;
    return loop_and_close(*loop, in, out, outputName, cancel, writeError);
}

bool SpeexdspMode::denoiseToWav(const QString &input, const QString &wavPath, int channels,
                                const std::atomic_bool *cancel,
                                const std::function<void(qint64)> &started, int *writeError)
{
    if (writeError)
        *writeError = 0;
    const QByteArray outputName = QFile::encodeName(wavPath);
    FILE *in = nullptr;
    FILE *out = nullptr;
    const std::unique_ptr<FrameLoop> loop = open_loop(input, outputName, channels, &in, &out);
    if (!loop)
        return false;
    // Every whole sample frame of the input comes out.
    const qint64 frameBytes = 2LL * channels;
    const qint64 dataBytes = QFileInfo(input).size() / frameBytes * frameBytes;
    const QByteArray header = wav_header(dataBytes, channels, SampleRate);
    if (fwrite(header.constData(), 1, size_t(header.size()), out) != size_t(header.size())
        || fflush(out) != 0) {
        if (writeError)
            *writeError = errno;
        fprintf(stderr, "Err write: %s\n", outputName.constData());
        fclose(in);
        fclose(out);
        return false;
    }
    if (started)
        started(header.size() + dataBytes);
    if (!loop_and_close(*loop, in, out, outputName, cancel, writeError))
        return false;
    // A read error cut the sound short of what the header says.
    return QFileInfo(wavPath).size() == header.size() + dataBytes;
}
