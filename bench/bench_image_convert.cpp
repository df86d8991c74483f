// Twelve 4000x3000 PNGs converted to JPG at 1920x1080: through the road the image rows take (each
// queued as its row queues it: the row's arguments, its filing action and failure action, the job
// queue's three jobs at a time and its 1000 ms scheduling passes, the move into the output folder
// and the history record), against the bare image tool run on them one after another. The goal:
// the road no slower than the bare runs.
//
// Run by hand: build/bench/bin/bench_image_convert [--benchmark_filter=...]
// It works in a temporary home of its own, so the user's output folder and history are untouched.
#include "base/storage_path.h"
#include "common/external_program.h"
#include "common/image_output_format.h"
#include "media/image_convert_job.h"
#include "media/job_manager.h"
#include "media/post_job_action.h"
#include "pages/image_converter/converting_list/image_converter_list_item_widget.h"
#include "pages/image_converter/converting_list/image_converter_list_widget_item.h"
#include "pages/image_converter/image_converter_post_job_action.h"

#include "media_factory.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>
#include <vector>

namespace {

constexpr int kImages = 12;
const QSize kSourceSize(4000, 3000);

std::unique_ptr<QTemporaryDir> g_dir;
QStringList g_sources;

ImageOutputFormat jpg_1920x1080()
{
    ImageOutputFormat format;
    format.setSuffix(QStringLiteral("JPG"));
    format.setWidth(1920);
    format.setHeight(1080);
    return format;
}

std::unique_ptr<ImageConverterListWidgetItem> record(const QString &source)
{
    auto item = std::make_unique<ImageConverterListWidgetItem>();
    item->setFileName(source);
    item->setImageSize(kSourceSize);
    item->setImageOutputFormat(jpg_1920x1080());
    QPixmap thumbnail(130, 84);
    thumbnail.fill(Qt::gray);
    item->setThumbnail(thumbnail);
    return item;
}

// A fresh output folder for each pass, so that every pass files under the same names.
void use_new_output_folder()
{
    static int pass = 0;
    const QString folder = g_dir->filePath(QStringLiteral("out-%1").arg(++pass));
    QDir().mkpath(folder);
    StoragePath::setStoragePath(folder);
}

void BM_RowRoad(benchmark::State &state)
{
    int failed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        use_new_output_folder();
        std::vector<std::unique_ptr<ImageConverterListWidgetItem>> items;
        QList<int> ids;
        state.ResumeTiming();

        QEventLoop loop;
        int open = kImages;
        QObject context;
        QObject::connect(JobManager::instance(), &JobManager::jobStateChanged, &context,
                         [&](int jobId, AbstractJob::JobState s) {
                             if (ids.contains(jobId)
                                 && (s == AbstractJob::Finished || s == AbstractJob::Failed)) {
                                 failed += s == AbstractJob::Failed;
                                 if (--open == 0)
                                     loop.quit();
                             }
                         });
        for (const QString &source : qAsConst(g_sources)) {
            items.push_back(record(source));
            ImageConverterListWidgetItem *item = items.back().get();
            auto *job = new ImageConvertJob;
            JobManager::instance()->addJob(job);
            ids << job->getJobId();
            const QString output =
                StoragePath::defaultTempPath() + job->getTempFileName() + QStringLiteral(".jpg");
            job->setObjectName(output);
            job->setPostJobAction(new ImageConverterPostJobAction(output, item, QString()));
            job->setPostJobFailedAction(new ConvertPostJobFailedAction(output));
            job->setArguments(ImageConverterListItemWidget::conversionArguments(*item, output));
            job->waitToStart();
            JobManager::instance()->startNewJob();
        }
        loop.exec();

        state.PauseTiming();
        for (int id : qAsConst(ids))
            JobManager::instance()->removeAndDeleteJob(id);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    if (failed)
        state.SkipWithError("a conversion failed");
    state.SetItemsProcessed(state.iterations() * kImages);
}

void BM_BareConvertOneAfterAnother(benchmark::State &state)
{
    const QString convert = ImageConvertJob::convertProgram();
    int failed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString folder = g_dir->filePath(QStringLiteral("bare"));
        QDir().mkpath(folder);
        state.ResumeTiming();
        for (const QString &source : qAsConst(g_sources)) {
            auto item = record(source);
            const QString output =
                QDir(folder).filePath(QFileInfo(source).completeBaseName() + ".jpg");
            QProcess tool;
            tool.start(convert, ImageConverterListItemWidget::conversionArguments(*item, output));
            if (!tool.waitForFinished(-1) || tool.exitCode() != 0)
                ++failed;
        }
    }
    if (failed)
        state.SkipWithError("a conversion failed");
    state.SetItemsProcessed(state.iterations() * kImages);
}

} // namespace

BENCHMARK(BM_RowRoad)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_BareConvertOneAfterAnother)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    // The tool's verbose lines would bury the results.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type != QtDebugMsg)
            fprintf(stderr, "%s\n", qPrintable(text));
    });
    QApplication app(argc, argv);
    g_dir = std::make_unique<QTemporaryDir>();
    MediaFactory media(g_dir->filePath(QStringLiteral("media")));
    if (!media.isValid() || ImageConvertJob::convertProgram().isEmpty()) {
        fprintf(stderr, "no ffmpeg or convert: %s\n", qPrintable(media.lastError()));
        return 1;
    }
    fprintf(stderr, "making %d %dx%d PNGs...\n", kImages, kSourceSize.width(),
            kSourceSize.height());
    for (int i = 0; i < kImages; ++i) {
        // Each its own picture, so that no run gains from another's caches.
        const QString path =
            media.image(QStringLiteral("photo%1.png").arg(i), kSourceSize,
                        {QStringLiteral("-vf"), QStringLiteral("hue=h=%1").arg(i * 30)});
        if (path.isEmpty()) {
            fprintf(stderr, "%s\n", qPrintable(media.lastError()));
            return 1;
        }
        g_sources << path;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    JobManager::instance()->cleanup();
    return 0;
}
