// Two 200 MB clips of one format merged by stream copy through the merger's job (its concat
// list, its arguments, its start without the queue, the move of the result into the output
// folder and the history record), against a plain copy of the same bytes into one file and the
// bare ffmpeg run over the same list. The goal: the job's run time close to the copy's, and its
// own share (beyond ffmpeg's) small.
//
// Run by hand: build/bench/bin/bench_merge [--benchmark_filter=...]
// It works in a temporary home of its own, so the user's output folder and history are untouched.
#include "base/storage_path.h"
#include "common/external_program.h"
#include "media/ffmpeg_command.h"
#include "media/ffmpeg_job.h"
#include "media/ffprobe.h"
#include "media/job_manager.h"
#include "media/media_row_record.h"
#include "media/merge_job.h"

#include "media_factory.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

constexpr qint64 kClipBytes = 200LL * 1024 * 1024;

qint64 g_bytes = 0; // both clips together

std::unique_ptr<QTemporaryDir> g_dir;
QStringList g_clips;
FFProbe::MediaInfo g_info;

void use_new_output_folder()
{
    static int pass = 0;
    const QString folder = g_dir->filePath(QStringLiteral("out-%1").arg(++pass));
    QDir().mkpath(folder);
    StoragePath::setStoragePath(folder);
}

void BM_MergeJob(benchmark::State &state)
{
    int failed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        use_new_output_folder();
        std::vector<std::unique_ptr<MediaRowRecord>> records;
        QList<MediaRowRecord *> clips;
        for (const QString &path : qAsConst(g_clips)) {
            records.push_back(std::make_unique<MediaRowRecord>(Database::Merge));
            records.back()->setFileName(path);
            records.back()->setMediaInfo(g_info);
            clips << records.back().get();
        }
        state.ResumeTiming();

        auto *job = new FfmpegJob;
        JobManager::instance()->addJob(job);
        const int id = job->getJobId();
        QEventLoop loop;
        QObject context;
        QObject::connect(JobManager::instance(), &JobManager::jobStateChanged, &context,
                         [&](int jobId, AbstractJob::JobState s) {
                             if (jobId == id
                                 && (s == AbstractJob::Finished || s == AbstractJob::Failed)) {
                                 failed += s == AbstractJob::Failed;
                                 loop.quit();
                             }
                         });
        AVOutputFormat format;
        format.suffix = QStringLiteral("MP4");
        prepare_merge_job(job, clips, format, QPixmap());
        job->start();
        loop.exec();

        state.PauseTiming();
        JobManager::instance()->removeAndDeleteJob(id);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QDir(StoragePath::storagePath()).removeRecursively();
        state.ResumeTiming();
    }
    if (failed)
        state.SkipWithError("a merge failed");
    state.SetBytesProcessed(state.iterations() * g_bytes);
}

void BM_PlainCopy(benchmark::State &state)
{
    int failed = 0;
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (auto _ : state) {
        state.PauseTiming();
        use_new_output_folder();
        state.ResumeTiming();
        QFile out(QDir(StoragePath::storagePath()).filePath(QStringLiteral("copy.mp4")));
        if (!out.open(QIODevice::WriteOnly)) {
            ++failed;
            continue;
        }
        for (const QString &path : qAsConst(g_clips)) {
            QFile in(path);
            if (!in.open(QIODevice::ReadOnly)) {
                ++failed;
                continue;
            }
            for (qint64 n; (n = in.read(block.data(), block.size())) > 0;)
                out.write(block.constData(), n);
        }
        out.close();
        state.PauseTiming();
        QDir(StoragePath::storagePath()).removeRecursively();
        state.ResumeTiming();
    }
    if (failed)
        state.SkipWithError("a copy failed");
    state.SetBytesProcessed(state.iterations() * g_bytes);
}

void BM_BareFfmpegCopy(benchmark::State &state)
{
    const QString list = FFmpegCommand::writeConcatList(g_clips);
    int failed = list.isEmpty();
    for (auto _ : state) {
        state.PauseTiming();
        use_new_output_folder();
        const QString output =
            QDir(StoragePath::storagePath()).filePath(QStringLiteral("bare.mp4"));
        state.ResumeTiming();
        QProcess ffmpeg;
        ffmpeg.start(
            find_external_program(QStringLiteral("ffmpeg")),
            {"-v", "error", "-y", "-f", "concat", "-safe", "0", "-i", list, "-c", "copy", output});
        if (!ffmpeg.waitForFinished(-1) || ffmpeg.exitCode() != 0)
            ++failed;
        state.PauseTiming();
        QDir(StoragePath::storagePath()).removeRecursively();
        state.ResumeTiming();
    }
    QFile::remove(list);
    if (failed)
        state.SkipWithError("a run failed");
    state.SetBytesProcessed(state.iterations() * g_bytes);
}

} // namespace

BENCHMARK(BM_MergeJob)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_BareFfmpegCopy)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type != QtDebugMsg)
            fprintf(stderr, "%s\n", qPrintable(text));
    });
    QGuiApplication app(argc, argv);
    g_dir = std::make_unique<QTemporaryDir>();
    MediaFactory media(g_dir->filePath(QStringLiteral("media")));
    if (!media.isValid()) {
        fprintf(stderr, "no ffmpeg: %s\n", qPrintable(media.lastError()));
        return 1;
    }
    fprintf(stderr, "making two clips of 200 MB...\n");
    // Lossless pictures grow fast: about 200 MB of 1080p video is made in seconds.
    const QString first = media.make(QStringLiteral("clip1.mp4"),
                                     {"-f", "lavfi", "-i", "testsrc2=size=1920x1080:rate=25", "-f",
                                      "lavfi", "-i", "sine=frequency=440"},
                                     {"-c:v", "libx264", "-preset", "ultrafast", "-qp", "0", "-c:a",
                                      "aac", "-fs", QString::number(kClipBytes)});
    const QString second = QFileInfo(first).absolutePath() + QStringLiteral("/clip2.mp4");
    FFProbe probe;
    if (first.isEmpty() || !QFile::copy(first, second) || !probe.run(first, 10000)) {
        fprintf(stderr, "cannot make the clips: %s\n", qPrintable(media.lastError()));
        return 1;
    }
    g_clips = QStringList {first, second};
    g_info = probe.getMediaInfo();
    g_bytes = 2 * QFileInfo(first).size();
    fprintf(stderr, "clips of %lld bytes, %.1f s\n", QFileInfo(first).size(), g_info.meta.duration);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    JobManager::instance()->cleanup();
    return 0;
}
