// Enhancement of a 10-minute 48 kHz file in Voice and Music mode: wall time and real-time factor
// (seconds of sound per second) of each stage (decode, denoise, WAV, loudness) and of a whole run,
// beside the bare costs (ffmpeg decoding alone, the frame loop alone, the WAV encode alone).
// The denoise stage also reports the peak memory of the process before and after it: the frame
// loop streams through one frame buffer, so the peak does not grow with the file's length.
// BM_MusicRoad is a whole Music run on a 10-minute 44.1 kHz stereo song; besides the wall-time
// factor it reports the factor over the processor time that the run and its ffmpeg children used
// (cpu_realtime_factor: seconds of sound per second of one core's work).
//
// Run by hand: build-x/bench/bin/bench_enhancer [--benchmark_filter=...]
#include "enhancer/enhancer_mode.h"
#include "enhancer/loudnor_mmode.h"
#include "enhancer/rnnoise_mode.h"
#include "enhancer/speexdsp_mode.h"
#include "media/ffmpeg_command.h"
#include "media/ffmpeg_job.h"
#include "media/ffprobe.h"
#include "media/job_manager.h"
#include "pages/av_enhancer/av_enhancer_list_widget_item.h"
#include "storage_path.h"

#include "common/external_program.h"
#include "media_factory.h"

#include "rnnoise.h"
#include <speex/speex_preprocess.h>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <cmath>
#include <map>
#include <memory>
#include <sys/resource.h>
#include <vector>

namespace {

constexpr double kSeconds = 600.0;
constexpr int kLongWaitMs = 30 * 60 * 1000;

struct Fixture
{
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<MediaFactory> media;
    QString input;
    QString song;
    std::map<int, QString> pcm;       // decoded, by rate
    std::map<int, QString> denoised;  // by rate
    std::map<int, QString> wav;       // by rate
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

QString path(const QString &name)
{
    return fixture().dir->filePath(name);
}

// Processor time of this process and of its children that have ended, in seconds.
double cpu_seconds()
{
    auto seconds = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    rusage self {};
    rusage children {};
    getrusage(RUSAGE_SELF, &self);
    getrusage(RUSAGE_CHILDREN, &children);
    return seconds(self.ru_utime) + seconds(self.ru_stime) + seconds(children.ru_utime)
           + seconds(children.ru_stime);
}

long peak_rss_kb()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

bool run_ffmpeg(const QStringList &args)
{
    QProcess process;
    process.start(find_external_program("ffmpeg"), QStringList{"-hide_banner", "-nostdin", "-loglevel", "error"} + args);
    return process.waitForFinished(kLongWaitMs) && process.exitStatus() == QProcess::NormalExit
           && process.exitCode() == 0;
}

QString pcm_parameters(int rate)
{
    return QString(R"({"sampleRate":"%1","channel":"1"})").arg(rate);
}

// The decoded PCM at `rate`, made once.
QString decoded(int rate)
{
    QString &file = fixture().pcm[rate];
    if (file.isEmpty()) {
        const QString out = path(QString("input.%1.pcm").arg(rate));
        if (run_ffmpeg(QStringList{"-y"} + FFmpegCommand::convertAudioToPcm(fixture().input, out, pcm_parameters(rate))))
            file = out;
    }
    return file;
}

// The denoised PCM at `rate` (Voice for 48000, Music for 16000), made once.
QString denoised(int rate)
{
    QString &file = fixture().denoised[rate];
    if (file.isEmpty()) {
        const QString out = path(QString("input.%1.pcm.out.pcm").arg(rate));
        const bool ok = rate == RnnoiseMode::SampleRate ? RnnoiseMode::denoiseFile(decoded(rate), out)
                                                        : SpeexdspMode::denoiseFile(decoded(rate), out);
        if (ok)
            file = out;
    }
    return file;
}

// The stereo WAV made from the denoised PCM at `rate`, made once.
QString wav(int rate)
{
    QString &file = fixture().wav[rate];
    if (file.isEmpty()) {
        const QString out = path(QString("input.%1.out.wav").arg(rate));
        if (run_ffmpeg({"-y", "-f", "s16le", "-ar", QString::number(rate), "-ac", "1", "-i", denoised(rate),
                        "-filter:a", "pan=stereo|c0=c0|c1=c0", out}))
            file = out;
    }
    return file;
}

void set_realtime(benchmark::State &state)
{
    state.counters["realtime_factor"] =
        benchmark::Counter(kSeconds * double(state.iterations()), benchmark::Counter::kIsRate);
}

int rate_of(const benchmark::State &state)
{
    return int(state.range(0));
}

// Bare costs -------------------------------------------------------------------------------------

void BM_BareDecode(benchmark::State &state)
{
    const int rate = rate_of(state);
    for (auto _ : state) {
        if (!run_ffmpeg({"-i", fixture().input, "-vn", "-ar", QString::number(rate), "-ac", "1", "-f", "s16le", "-y", "/dev/null"}))
            state.SkipWithError("ffmpeg decode failed");
    }
    set_realtime(state);
}

void BM_BareEncode(benchmark::State &state)
{
    const int rate = rate_of(state);
    const QString pcm = decoded(rate);
    for (auto _ : state) {
        if (!run_ffmpeg({"-y", "-f", "s16le", "-ar", QString::number(rate), "-ac", "1", "-i", pcm, path("bare.wav")}))
            state.SkipWithError("ffmpeg encode failed");
    }
    set_realtime(state);
}

// The frame loop over one second of sound held in memory, repeated for the file's length.
void BM_BareFrameLoop(benchmark::State &state)
{
    const int rate = rate_of(state);
    const bool voice = rate == RnnoiseMode::SampleRate;
    const int frame = voice ? RnnoiseMode::FrameSize : SpeexdspMode::FrameSize;
    std::vector<qint16> second(static_cast<size_t>(rate));
    for (size_t i = 0; i < second.size(); ++i)
        second[i] = qint16(8000.0 * std::sin(2 * M_PI * 220.0 * double(i) / rate) + (int(i * 7919) % 3000 - 1500));
    const int64_t frames = int64_t(kSeconds) * rate / frame;
    for (auto _ : state) {
        if (voice) {
            DenoiseState *st = rnnoise_create(nullptr);
            float buffer[RnnoiseMode::FrameSize];
            for (int64_t n = 0; n < frames; ++n) {
                const qint16 *in = second.data() + (n * frame) % rate;
                for (int i = 0; i < frame; ++i)
                    buffer[i] = in[i];
                rnnoise_process_frame(st, buffer, buffer);
                benchmark::DoNotOptimize(buffer);
            }
            rnnoise_destroy(st);
        } else {
            SpeexPreprocessState *st = SpeexdspMode::createPreprocessor();
            spx_int16_t buffer[SpeexdspMode::FrameSize];
            for (int64_t n = 0; n < frames; ++n) {
                std::copy_n(second.data() + (n * frame) % rate, frame, buffer);
                speex_preprocess_run(st, buffer);
                benchmark::DoNotOptimize(buffer);
            }
            speex_preprocess_state_destroy(st);
        }
    }
    set_realtime(state);
}

// Stages, as a run does them -----------------------------------------------------------------

// The PCM job, started directly (a run waits for the queue's next pass on top of this).
void BM_StageDecode(benchmark::State &state)
{
    const int rate = rate_of(state);
    for (auto _ : state) {
        FfmpegJob job;
        const QString out = path(QString("stage.%1.pcm").arg(rate));
        QFile::remove(out);
        job.setArguments(FFmpegCommand::convertAudioToPcm(fixture().input, out, pcm_parameters(rate)));
        QEventLoop loop;
        QObject::connect(&job, &AbstractJob::jobStateChanged, &loop, [&](int, AbstractJob::JobState s) {
            if (s == AbstractJob::Finished || s == AbstractJob::Failed)
                loop.quit();
        });
        job.start();
        loop.exec();
        if (job.getJobState() != AbstractJob::Finished)
            state.SkipWithError("PCM job failed");
    }
    set_realtime(state);
}

void BM_StageDenoise(benchmark::State &state)
{
    const int rate = rate_of(state);
    const QString in = decoded(rate);
    const long before = peak_rss_kb();
    for (auto _ : state) {
        const QString out = path(QString("stage.%1.out.pcm").arg(rate));
        const bool ok = rate == RnnoiseMode::SampleRate ? RnnoiseMode::denoiseFile(in, out)
                                                        : SpeexdspMode::denoiseFile(in, out);
        if (!ok)
            state.SkipWithError("denoising failed");
    }
    set_realtime(state);
    state.counters["peak_rss_before_kb"] = double(before);
    state.counters["peak_rss_after_kb"] = double(peak_rss_kb());
    state.counters["pcm_kb"] = double(QFileInfo(in).size() / 1024);
}

// EnhancerMode::toWav on the denoised PCM (its job is removed before the queue could start it).
void BM_StageWav(benchmark::State &state)
{
    const int rate = rate_of(state);
    const QString pcm = denoised(rate);
    AVEnhancerListWidgetItem row(Database::Enhancer);
    row.setFileName(fixture().input);
    for (auto _ : state) {
        const QString out = path(QString("stage.%1.%2.out.wav").arg(rate).arg(state.iterations()));
        QFile::remove(out);
        EnhancerMode mode(out, &row);
        mode.toPcm(rate);
        QFile::link(pcm, mode.getDestFile());
        const int outcome = mode.toWav();
        QFile::remove(mode.getDestFile());
        if (outcome != 1)
            state.SkipWithError("WAV conversion failed");
    }
    set_realtime(state);
}

void BM_StageLoudness(benchmark::State &state)
{
    const int rate = rate_of(state);
    const QString in = wav(rate);
    LoudnorMmode step;
    for (auto _ : state) {
        QString out = path(QString("stage.%1_loudnor.wav").arg(rate));
        step.setParams(in, out);
        QEventLoop loop;
        bool success = false;
        QObject::connect(&step, &LoudnorMmode::finish, &loop, [&](const QString &, bool ok) {
            success = ok;
            loop.quit();
        });
        step.start();
        loop.exec();
        if (!success)
            state.SkipWithError("loudness step failed");
    }
    set_realtime(state);
}

// A whole run through the job queue (its one-second scheduling pass included).
void BM_EnhanceRun(benchmark::State &state)
{
    const int rate = rate_of(state);
    AVEnhancerListWidgetItem row(Database::Enhancer);
    row.setFileName(fixture().input);
    FFProbe::MediaInfo info;
    info.meta.duration = kSeconds;
    row.setMediaInfo(info);
    int n = 0;
    for (auto _ : state) {
        const QString out = path(QString("run.%1.%2.out.wav").arg(rate).arg(n++));
        DenoiseThread *thread = rate == RnnoiseMode::SampleRate
                                    ? static_cast<DenoiseThread *>(new RnnoiseMode(out, &row))
                                    : new SpeexdspMode(out, &row);
        QEventLoop loop;
        int outcome = -1;
        QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
        QObject::connect(thread, &DenoiseThread::sRunState, &loop, [&](int st) { outcome = st; });
        QObject::connect(thread, &QObject::destroyed, &loop, &QEventLoop::quit);
        thread->start();
        loop.exec();
        if (outcome != 1)
            state.SkipWithError("run failed");
    }
    set_realtime(state);
}

// A whole Music run on the stereo song, the row filled from a real probe of the file.
void BM_MusicRoad(benchmark::State &state)
{
    AVEnhancerListWidgetItem row(Database::Enhancer);
    row.setFileName(fixture().song);
    FFProbe probe;
    if (!probe.run(fixture().song, 10000)) {
        state.SkipWithError("cannot probe the song");
        return;
    }
    row.setMediaInfo(probe.getMediaInfo());
    int n = 0;
    double cpu = 0.0;
    for (auto _ : state) {
        const QString out = path(QString("road.%1.out.wav").arg(n++));
        const double before = cpu_seconds();
        auto *thread = new SpeexdspMode(out, &row);
        QEventLoop loop;
        int outcome = -1;
        QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
        QObject::connect(thread, &DenoiseThread::sRunState, &loop, [&](int st) { outcome = st; });
        QObject::connect(thread, &QObject::destroyed, &loop, &QEventLoop::quit);
        thread->start();
        loop.exec();
        cpu += cpu_seconds() - before;
        if (outcome != 1)
            state.SkipWithError("run failed");
        QFile::remove(out);
    }
    set_realtime(state);
    state.counters["cpu_realtime_factor"] = kSeconds * double(state.iterations()) / qMax(cpu, 1e-3);
}

void rates(benchmark::internal::Benchmark *b)
{
    b->ArgName("rate")->Arg(RnnoiseMode::SampleRate)->Arg(SpeexdspMode::SampleRate);
    b->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(BM_BareDecode)->Apply(rates);
BENCHMARK(BM_StageDenoise)->Apply(rates);
BENCHMARK(BM_BareFrameLoop)->Apply(rates);
BENCHMARK(BM_BareEncode)->Apply(rates);
BENCHMARK(BM_StageDecode)->Apply(rates);
BENCHMARK(BM_StageWav)->Apply(rates);
BENCHMARK(BM_StageLoudness)->Apply(rates);
BENCHMARK(BM_EnhanceRun)->Apply(rates);
BENCHMARK(BM_MusicRoad)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    // ffmpeg's progress lines would bury the results.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type != QtDebugMsg)
            fprintf(stderr, "%s\n", qPrintable(text));
    });
    QCoreApplication app(argc, argv);
    Fixture &f = fixture();
    f.dir = std::make_unique<QTemporaryDir>();
    f.media = std::make_unique<MediaFactory>(f.dir->filePath("media"));
    if (!f.media->isValid()) {
        fprintf(stderr, "no ffmpeg: %s\n", qPrintable(f.media->lastError()));
        return 1;
    }
    fprintf(stderr, "making a %g-second 48 kHz file...\n", kSeconds);
    f.input = f.media->toneInNoise("input.wav", 220.0, kSeconds, 48000, 1, 0.05);
    if (f.input.isEmpty()) {
        fprintf(stderr, "%s\n", qPrintable(f.media->lastError()));
        return 1;
    }
    fprintf(stderr, "making a %g-second 44.1 kHz stereo song...\n", kSeconds);
    f.song = f.media->song("song.wav", kSeconds, 44100);
    if (f.song.isEmpty()) {
        fprintf(stderr, "%s\n", qPrintable(f.media->lastError()));
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    JobManager::instance()->cleanup();
    return 0;
}
