// Enhancement of a 10-minute 44.1 kHz stereo song in Voice and Music mode: wall time and
// real-time factor (seconds of sound per second) of each stage (decode, denoise, WAV, loudness)
// and of a whole run, beside the bare costs (ffmpeg decoding alone, the frame loop alone, the WAV
// encode alone). A whole run also reports the factor over the processor time that it and its
// ffmpeg children used (cpu_realtime_factor: seconds of sound per second of one core's work).
// The denoise stage also reports the peak memory of the process before and after it: the frame
// loop streams through one frame buffer, so the peak does not grow with the file's length.
//
// BM_MusicPageVsPlainEncode exports a 10-minute 44.1 kHz stereo MP3 song in Music mode (Auto
// Volume off) to MP3 through the enhancer page's Export All, from the click until the row has
// left the list (filed and recorded), and then encodes the same song plainly to a 48 kHz stereo
// MP3 with the export's own encoder settings: "ratio" is the first time over the second.
//
// Run by hand: build-x/bench/bin/bench_enhancer [--benchmark_filter=...]
#include "base/storage_path.h"
#include "enhancer/enhancer_mode.h"
#include "enhancer/loudnor_mmode.h"
#include "enhancer/rnnoise_mode.h"
#include "enhancer/speexdsp_mode.h"
#include "media/ffmpeg_command.h"
#include "media/ffmpeg_job.h"
#include "media/ffprobe.h"
#include "media/job_manager.h"
#include "media/media_row_record.h"
#include "pages/av_enhancer/av_enhancer_list_widget.h"
#include "pages/av_enhancer/av_enhancer_page.h"
#include "pages/common/add_file_runner.h"

#include "base/config.h"
#include "common/external_program.h"
#include "media_factory.h"
#include "window_stand_in.h"

#include "rnnoise.h"
#include <speex/speex_preprocess.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <cmath>
#include <map>
#include <memory>
#include <sys/resource.h>
#include <vector>

namespace {

constexpr double kSeconds = 600.0;
constexpr int kSongChannels = 2;
constexpr int kLongWaitMs = 30 * 60 * 1000;

enum Mode { Voice = 0, Music = 1 };

struct Fixture
{
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<MediaFactory> media;
    QString input;
    FFProbe::MediaInfo info;
    std::map<int, QString> pcm;      // decoded, by mode
    std::map<int, QString> denoised; // by mode
    std::map<int, QString> wav;      // by mode
    QString songMp3;                 // the song as an MP3, for the page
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
    process.start(find_external_program("ffmpeg"),
                  QStringList {"-hide_banner", "-nostdin", "-loglevel", "error"} + args);
    return process.waitForFinished(kLongWaitMs) && process.exitStatus() == QProcess::NormalExit
           && process.exitCode() == 0;
}

Mode mode_of(const benchmark::State &state)
{
    return Mode(state.range(0));
}

// The PCM a run of that mode makes of the song.
PcmFormat format_of(Mode mode)
{
    return mode == Voice ? RnnoiseMode::pcmFormatFor(kSongChannels)
                         : SpeexdspMode::pcmFormatFor(kSongChannels);
}

QString pcm_parameters(const PcmFormat &format)
{
    return QString(R"({"sampleRate":"%1","channel":"%2"})")
        .arg(format.sampleRate)
        .arg(format.channels);
}

bool denoise_file(Mode mode, const QString &in, const QString &out)
{
    return mode == Voice ? RnnoiseMode::denoiseFile(in, out)
                         : SpeexdspMode::denoiseFile(in, out, format_of(mode).channels);
}

// The decoded PCM of that mode, made once.
QString decoded(Mode mode)
{
    QString &file = fixture().pcm[mode];
    if (file.isEmpty()) {
        const QString out = path(QString("input.%1.pcm").arg(mode));
        if (run_ffmpeg(QStringList {"-y"}
                       + FFmpegCommand::convertAudioToPcm(fixture().input, out,
                                                          pcm_parameters(format_of(mode)))))
            file = out;
    }
    return file;
}

// The denoised PCM of that mode, made once.
QString denoised(Mode mode)
{
    QString &file = fixture().denoised[mode];
    if (file.isEmpty()) {
        const QString out = path(QString("input.%1.pcm.out.pcm").arg(mode));
        if (denoise_file(mode, decoded(mode), out))
            file = out;
    }
    return file;
}

// The WAV a run of that mode makes of its denoised PCM (an EnhancerMode whose job is removed
// before the queue could start it); empty when the conversion failed.
QString to_wav(Mode mode, const QString &out)
{
    QFile::remove(out);
    MediaRowRecord row(Database::Enhancer);
    row.setFileName(fixture().input);
    EnhancerMode enhancer(out, row);
    enhancer.toPcm(format_of(mode));
    QFile::link(denoised(mode), enhancer.getDestFile());
    const int outcome = enhancer.toWav();
    QFile::remove(enhancer.getDestFile());
    return outcome == 1 ? out : QString();
}

// The WAV of that mode, made once.
QString wav(Mode mode)
{
    QString &file = fixture().wav[mode];
    if (file.isEmpty())
        file = to_wav(mode, path(QString("input.%1.out.wav").arg(mode)));
    return file;
}

void set_realtime(benchmark::State &state)
{
    state.counters["realtime_factor"] =
        benchmark::Counter(kSeconds * double(state.iterations()), benchmark::Counter::kIsRate);
}

// Bare costs -------------------------------------------------------------------------------------

void BM_BareDecode(benchmark::State &state)
{
    const PcmFormat format = format_of(mode_of(state));
    for (auto _ : state) {
        if (!run_ffmpeg({"-i", fixture().input, "-vn", "-ar", QString::number(format.sampleRate),
                         "-ac", QString::number(format.channels), "-f", "s16le", "-y",
                         "/dev/null"}))
            state.SkipWithError("ffmpeg decode failed");
    }
    set_realtime(state);
}

void BM_BareEncode(benchmark::State &state)
{
    const PcmFormat format = format_of(mode_of(state));
    const QString pcm = decoded(mode_of(state));
    for (auto _ : state) {
        if (!run_ffmpeg({"-y", "-f", "s16le", "-ar", QString::number(format.sampleRate), "-ac",
                         QString::number(format.channels), "-i", pcm, path("bare.wav")}))
            state.SkipWithError("ffmpeg encode failed");
    }
    set_realtime(state);
}

// The frame loop over one second of sound held in memory, repeated for the file's length and
// for every channel the mode keeps.
void BM_BareFrameLoop(benchmark::State &state)
{
    const bool voice = mode_of(state) == Voice;
    const PcmFormat format = format_of(mode_of(state));
    const int rate = format.sampleRate;
    const int frame = voice ? RnnoiseMode::FrameSize : SpeexdspMode::FrameSize;
    std::vector<qint16> second(static_cast<size_t>(rate));
    for (size_t i = 0; i < second.size(); ++i)
        second[i] = qint16(8000.0 * std::sin(2 * M_PI * 220.0 * double(i) / rate)
                           + (int(i * 7919) % 3000 - 1500));
    const int64_t frames = int64_t(kSeconds) * rate / frame;
    for (auto _ : state) {
        for (int c = 0; c < format.channels; ++c) {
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
    }
    set_realtime(state);
}

// Stages, as a run does them -----------------------------------------------------------------

// The PCM job, started directly (a run waits for the queue's next pass on top of this).
void BM_StageDecode(benchmark::State &state)
{
    const Mode mode = mode_of(state);
    for (auto _ : state) {
        FfmpegJob job;
        const QString out = path(QString("stage.%1.pcm").arg(mode));
        QFile::remove(out);
        job.setArguments(FFmpegCommand::convertAudioToPcm(fixture().input, out,
                                                          pcm_parameters(format_of(mode))));
        QEventLoop loop;
        QObject::connect(&job, &AbstractJob::jobStateChanged, &loop,
                         [&](int, AbstractJob::JobState s) {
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
    const Mode mode = mode_of(state);
    const QString in = decoded(mode);
    const long before = peak_rss_kb();
    for (auto _ : state) {
        if (!denoise_file(mode, in, path(QString("stage.%1.out.pcm").arg(mode))))
            state.SkipWithError("denoising failed");
    }
    set_realtime(state);
    state.counters["peak_rss_before_kb"] = double(before);
    state.counters["peak_rss_after_kb"] = double(peak_rss_kb());
    state.counters["pcm_kb"] = double(QFileInfo(in).size() / 1024);
}

// EnhancerMode::toWav on the denoised PCM.
void BM_StageWav(benchmark::State &state)
{
    const Mode mode = mode_of(state);
    denoised(mode);
    for (auto _ : state) {
        if (to_wav(mode, path(QString("stage.%1.%2.out.wav").arg(mode).arg(state.iterations())))
                .isEmpty())
            state.SkipWithError("WAV conversion failed");
    }
    set_realtime(state);
}

void BM_StageLoudness(benchmark::State &state)
{
    const Mode mode = mode_of(state);
    const QString in = wav(mode);
    LoudnorMmode step;
    for (auto _ : state) {
        QString out = path(QString("stage.%1_loudnor.wav").arg(mode));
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

// A whole run through the job queue (its one-second scheduling pass included), the row filled
// from a real probe of the song.
void BM_EnhanceRun(benchmark::State &state)
{
    const Mode mode = mode_of(state);
    MediaRowRecord row(Database::Enhancer);
    row.setFileName(fixture().input);
    row.setMediaInfo(fixture().info);
    int n = 0;
    double cpu = 0.0;
    for (auto _ : state) {
        const QString out = path(QString("run.%1.%2.out.wav").arg(mode).arg(n++));
        const double before = cpu_seconds();
        DenoiseThread *thread = mode == Voice
                                    ? static_cast<DenoiseThread *>(new RnnoiseMode(out, row))
                                    : new SpeexdspMode(out, row);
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

// Runs the event loop until `done` holds.
void wait_until(const std::function<bool()> &done)
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer::singleShot(kLongWaitMs, &loop, &QEventLoop::quit);
    poll.start(5);
    if (!done())
        loop.exec();
}

// The song as an MP3, made once.
QString song_mp3()
{
    Fixture &f = fixture();
    if (f.songMp3.isEmpty()) {
        const QString mp3 = path("song.mp3");
        if (run_ffmpeg({"-y", "-i", f.input, "-c:a", "libmp3lame", mp3}))
            f.songMp3 = mp3;
    }
    return f.songMp3;
}

void BM_MusicPageVsPlainEncode(benchmark::State &state)
{
    const QString mp3 = song_mp3();
    if (mp3.isEmpty()) {
        state.SkipWithError("no MP3 of the song");
        return;
    }
    Config::instance()->setEnhancerSetting(true, false);
    Config::instance()->enableUltrafastConversion(false);
    StandInWindow window;
    AVEnhancerPage page(window);
    page.show();
    double pageSeconds = 0;
    double plainSeconds = 0;
    for (auto _ : state) {
        const QString out = path(QString("out %1").arg(state.iterations()));
        QDir().mkpath(out);
        StoragePath::setStoragePath(out);
        bool added = false;
        QObject context;
        QObject::connect(page.addFileRunner(), &AddFileRunner::sActionFinished, &context,
                         [&] { added = true; });
        page.doAddFileAsync({mp3});
        wait_until([&] { return added; });
        if (page.listWidget()->count() != 1) {
            state.SkipWithError("the song was not added");
            return;
        }
        // The export job's arguments, for the plain encode.
        QStringList exportArgs;
        QObject::connect(
            JobManager::instance(), &JobManager::jobStateChanged, &context,
            [&](int id, AbstractJob::JobState jobState) {
                auto *job = qobject_cast<FfmpegJob *>(JobManager::instance()->getJob(id));
                if (job && jobState == AbstractJob::Running && job->objectName().endsWith(".mp3"))
                    exportArgs = job->getArguments();
            });
        QElapsedTimer clock;
        clock.start();
        page.findChild<QPushButton *>("btnConvertAll")->click();
        wait_until([&] { return page.listWidget()->count() == 0; });
        pageSeconds = double(clock.elapsed()) / 1000.0;
        if (QDir(out).entryList({"*.mp3"}, QDir::Files).size() != 1 || exportArgs.size() < 2) {
            state.SkipWithError("the export did not file its MP3");
            return;
        }
        // The same encoder settings on the song itself, at 48 kHz in two channels.
        QStringList plain;
        for (int i = 0; i + 1 < exportArgs.size(); ++i) {
            if (exportArgs.at(i) == "-i") {
                plain << "-i" << mp3;
                ++i;
                // What followed the input in a growing read is gone with it.
                continue;
            }
            if (exportArgs.at(i) == "-follow" || exportArgs.at(i) == "-rw_timeout") {
                ++i;
                continue;
            }
            plain << exportArgs.at(i);
        }
        plain << "-ar"
              << "48000"
              << "-ac"
              << "2" << path("plain.mp3");
        clock.restart();
        if (!run_ffmpeg(plain)) {
            state.SkipWithError("the plain encode failed");
            return;
        }
        plainSeconds = double(clock.elapsed()) / 1000.0;
    }
    state.counters["page_s"] = pageSeconds;
    state.counters["plain_s"] = plainSeconds;
    state.counters["ratio"] = pageSeconds / qMax(plainSeconds, 1e-3);
}

void modes(benchmark::internal::Benchmark *b)
{
    b->ArgName("music")->Arg(Voice)->Arg(Music);
    b->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(BM_BareDecode)->Apply(modes);
BENCHMARK(BM_StageDenoise)->Apply(modes);
BENCHMARK(BM_BareFrameLoop)->Apply(modes);
BENCHMARK(BM_BareEncode)->Apply(modes);
BENCHMARK(BM_StageDecode)->Apply(modes);
BENCHMARK(BM_StageWav)->Apply(modes);
BENCHMARK(BM_StageLoudness)->Apply(modes);
BENCHMARK(BM_EnhanceRun)->Apply(modes);
BENCHMARK(BM_MusicPageVsPlainEncode)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    // ffmpeg's progress lines would bury the results.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type != QtDebugMsg)
            fprintf(stderr, "%s\n", qPrintable(text));
    });
    QApplication app(argc, argv);
    Fixture &f = fixture();
    f.dir = std::make_unique<QTemporaryDir>();
    f.media = std::make_unique<MediaFactory>(f.dir->filePath("media"));
    if (!f.media->isValid()) {
        fprintf(stderr, "no ffmpeg: %s\n", qPrintable(f.media->lastError()));
        return 1;
    }
    fprintf(stderr, "making a %g-second 44.1 kHz stereo song...\n", kSeconds);
    f.input = f.media->song("song.wav", kSeconds - 2.0, 1.0, 44100);
    FFProbe probe;
    if (f.input.isEmpty() || !probe.run(f.input, 10000)) {
        fprintf(stderr, "no song: %s\n", qPrintable(f.media->lastError()));
        return 1;
    }
    f.info = probe.getMediaInfo();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    JobManager::instance()->cleanup();
    return 0;
}
