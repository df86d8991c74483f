// rnnoise speed: frames per second and real-time factor (seconds of 48 kHz audio per CPU second).
#include "rnnoise.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

const int kFrame = 480;
const double kFrameSeconds = 480.0 / 48000.0;

// One second of a voice-like tone that swells and fades, in noise, in the 16-bit range.
std::vector<float> voiceInNoise()
{
    std::vector<float> s(48000);
    std::mt19937 random(7);
    std::normal_distribution<float> noise(0.0f, 1500.0f);
    const double pi = 3.14159265358979323846;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / 48000.0;
        const double envelope = 0.5 - 0.5 * std::cos(2 * pi * 4 * t);
        const double voice = std::sin(2 * pi * 220 * t) + 0.5 * std::sin(4 * pi * 220 * t)
                             + 0.25 * std::sin(6 * pi * 220 * t);
        s[i] = float(8000.0 * envelope * voice) + noise(random);
    }
    return s;
}

void setRates(benchmark::State &state, int64_t frames)
{
    state.counters["frames_per_second"] =
        benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
    state.counters["realtime_factor"] =
        benchmark::Counter(double(frames) * kFrameSeconds, benchmark::Counter::kIsRate);
}

// Frame after frame through one state; with several threads, each has its own state.
void BM_RnnoiseProcessFrame(benchmark::State &state)
{
    static const std::vector<float> signal = voiceInNoise();
    DenoiseState *st = rnnoise_create(nullptr);
    if (!st) {
        state.SkipWithError("rnnoise_create failed");
        return;
    }
    float out[kFrame];
    size_t at = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rnnoise_process_frame(st, out, signal.data() + at));
        benchmark::ClobberMemory();
        at = (at + kFrame) % signal.size();
    }
    rnnoise_destroy(st);
    setRates(state, state.iterations());
}
BENCHMARK(BM_RnnoiseProcessFrame)->ThreadRange(1, 4);

// Making and freeing a state (a whole module instance each).
void BM_RnnoiseCreateDestroy(benchmark::State &state)
{
    for (auto _ : state) {
        DenoiseState *st = rnnoise_create(nullptr);
        benchmark::DoNotOptimize(st);
        rnnoise_destroy(st);
    }
    state.counters["states_per_second"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RnnoiseCreateDestroy);

} // namespace

BENCHMARK_MAIN();
