// Conversions through a converter row beside bare ffmpeg runs of the same arguments:
// - a 2-minute 1280x720 clip to MP4 (full conversion), through the row (its job, the queue's
//   1000 ms scheduling pass, the move into the output folder and the history record) and bare;
// - a 60 s cut of the same clip with ultra-fast conversion on (the stream-copy first stage) beside
//   a plain copy of the file.
// The row benchmarks report the job's own run time (AbstractJob::time(), from the job's start to
// its end) as the counter "job_ms" apart from the wall time, which includes the queue's pass.
//
// Run by hand: build/bench/bin/bench_convert [--benchmark_filter=...]
// It works in a temporary home of its own, so the user's output folder and history are untouched.
#include "base/config.h"
#include "base/storage_path.h"
#include "common/external_program.h"
#include "media/conversion_arguments.h"
#include "media/ffmpeg_job.h"
#include "media/ffprobe.h"
#include "media/job_manager.h"
#include "pages/rows/av_converter_list_item_widget.h"
#include "pages/rows/av_converter_list_widget_item.h"

#include "media_factory.h"
#include "window_stand_in.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

namespace {

std::unique_ptr<QTemporaryDir> g_dir;
QString g_clip;
FFProbe::MediaInfo g_info;

std::unique_ptr<AVConverterListWidgetItem> record(bool cut)
{
    auto item = std::make_unique<AVConverterListWidgetItem>(Database::Convert);
    item->setFileName(g_clip);
    item->setMediaInfo(g_info);
    AVOutputFormat format;
    format.suffix = QStringLiteral("MP4");
    item->setOutputFormat(format);
    if (cut) {
        AVCutInfo info = item->getVideoCutInfo();
        info.startTime = QStringLiteral("00:00:30.000");
        info.endTime = QStringLiteral("00:01:30.000");
        item->setVideoCutInfo(info);
    }
    return item;
}

void use_new_output_folder()
{
    static int pass = 0;
    const QString folder = g_dir->filePath(QStringLiteral("out-%1").arg(++pass));
    QDir().mkpath(folder);
    StoragePath::setStoragePath(folder);
}

// Converts through a row; false when the job failed. `jobMs` takes the job's own run time.
bool run_row(AVConverterListWidgetItem *item, qint64 *jobMs)
{
    StandInWindow window;
    AVConverterListItemWidget row(window);
    row.setItem(item);
    QEventLoop loop;
    bool ok = false;
    QObject context;
    QObject::connect(JobManager::instance(), &JobManager::jobStateChanged, &context,
                     [&](int jobId, AbstractJob::JobState s) {
                         if (jobId != row.getJobId()
                             || (s != AbstractJob::Finished && s != AbstractJob::Failed))
                             return;
                         ok = s == AbstractJob::Finished;
                         if (const AbstractJob *job = JobManager::instance()->getJob(jobId))
                             *jobMs = job->time().elapsed();
                         loop.quit();
                     });
    row.onBtnConvertClicked();
    loop.exec();
    return ok;
}

void BM_Row(benchmark::State &state, bool fast)
{
    Config::instance()->enableUltrafastConversion(fast);
    int failed = 0;
    qint64 jobMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        use_new_output_folder();
        auto item = record(fast);
        state.ResumeTiming();
        qint64 ms = 0;
        failed += run_row(item.get(), &ms) ? 0 : 1;
        jobMs += ms;
        state.PauseTiming();
        QFile::remove(item->getOutputFileName());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    Config::instance()->enableUltrafastConversion(false);
    if (failed)
        state.SkipWithError("a conversion failed");
    state.counters["job_ms"] =
        benchmark::Counter(double(jobMs), benchmark::Counter::kAvgIterations);
}

// ffmpeg run bare with the arguments the row's job would get.
void BM_BareFfmpeg(benchmark::State &state)
{
    const QString ffmpeg = find_external_program(QStringLiteral("ffmpeg"));
    const QString output = g_dir->filePath(QStringLiteral("bare.mp4"));
    auto item = record(false);
    FfmpegJob job;
    set_conversion_arguments(&job, g_clip, output, item->getOutputFormat(), item->getVideoCutInfo(),
                             false);
    const QStringList args = job.getArguments();
    int failed = 0;
    for (auto _ : state) {
        QProcess p;
        p.start(QStringLiteral("nice"), QStringList {"-n", "3", ffmpeg} + args);
        if (!p.waitForFinished(-1) || p.exitCode() != 0)
            ++failed;
    }
    if (failed)
        state.SkipWithError("ffmpeg failed");
}

void BM_PlainCopy(benchmark::State &state)
{
    const QString copy = g_dir->filePath(QStringLiteral("copy.mp4"));
    for (auto _ : state) {
        QFile::remove(copy);
        if (!QFile::copy(g_clip, copy))
            state.SkipWithError("copy failed");
    }
}

} // namespace

BENCHMARK_CAPTURE(BM_Row, full_mp4, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);
BENCHMARK(BM_BareFfmpeg)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK_CAPTURE(BM_Row, fast_cut_60s, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type != QtDebugMsg)
            fprintf(stderr, "%s\n", qPrintable(text));
    });
    QApplication app(argc, argv);
    g_dir = std::make_unique<QTemporaryDir>();
    MediaFactory media(g_dir->filePath(QStringLiteral("media")));
    if (!media.isValid()) {
        fprintf(stderr, "no ffmpeg: %s\n", qPrintable(media.lastError()));
        return 1;
    }
    fprintf(stderr, "making a 2-minute 1280x720 clip...\n");
    g_clip = media.video(QStringLiteral("clip.mp4"), QSize(1280, 720), 25, 120.0, true);
    FFProbe probe;
    if (g_clip.isEmpty() || !probe.run(g_clip, 10000)) {
        fprintf(stderr, "%s\n", qPrintable(media.lastError()));
        return 1;
    }
    g_info = probe.getMediaInfo();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    JobManager::instance()->cleanup();
    return 0;
}
