// The enhancer page among the window's pages (the tests' stand-in of the main window, with every
// page of the tool page table), run as a user runs it: a 10-minute voice file to MP3 by Export
// All in each mode beside its bare steps (decode, frame loop, WAV, MP3 encode) measured in the
// same run; 12 one-minute files by one Export All; adding 100 and 500 files (wall time,
// peak memory growth, CPU used by the idle window afterwards); adding 1000 files of their own
// (wall time, memory per row, CPU of the window at rest with the 1000 rows); building 1000 rows
// alone, without the add pipeline (wall time, memory per row, rows with a form, dialogs and
// browser views made, CPU used by the idle window afterwards); Export All, Cancel All, Export All
// again and Clear List over 1000 rows, each through its button (the questions answered Yes), with
// the worst lateness of each and the most denoise runs, loudness children and threads at once
// meanwhile; Export All of 120 rows with Auto Volume, with the most denoise runs, loudness
// children, children and threads at once. Every benchmark reports the GUI thread's longest stall
// while it ran: the worst lateness of a 10 ms timer.
//
// Run by hand: build/bench/bin/bench_enhancer_page [--benchmark_filter=...]
#include "base/config.h"
#include "common/external_program.h"
#include "dialogs/question_dialog.h"
#include "enhancer/rnnoise_mode.h"
#include "enhancer/speexdsp_mode.h"
#include "media/ffmpeg_command.h"
#include "media/ffprobe.h"
#include "media/job_manager.h"
#include "pages/add_files/add_file_runner.h"
#include "pages/av_enhancer/av_enhancer_list_item_widget.h"
#include "pages/av_enhancer/av_enhancer_list_widget.h"
#include "pages/av_enhancer/av_enhancer_list_widget_item.h"
#include "pages/av_enhancer/av_enhancer_page.h"
#include "platform/cef_view_widget.h"
#include "widgets/base_dialog.h"

#include "enhancer_work_sampler.h"
#include "media_factory.h"
#include "window_stand_in.h"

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

#include <QFile>

#include <atomic>
#include <chrono>
#include <ctime>
#include <memory>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int kLongWaitMs = 60 * 60 * 1000;

struct Fixture
{
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<MediaFactory> media;
    std::unique_ptr<StandInWindow> window;
    AVEnhancerPage *page = nullptr;
    QString tenMinutes;
    QStringList oneMinute; // 12 files
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

long peak_rss_kb()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

long resident_kb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

double cpu_seconds()
{
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The CPU share the process uses while the window rests for `ms`.
double cpu_share_at_rest(int ms)
{
    const double cpu = cpu_seconds();
    QElapsedTimer rest;
    rest.start();
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    return (cpu_seconds() - cpu) / (double(rest.elapsed()) / 1000.0);
}

// The worst lateness of a 10 ms timer on the GUI thread while it lives.
class StallMeter
{
public:
    StallMeter()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            const qint64 late = now - m_last - 10'000'000;
            m_worst = qMax(m_worst, late);
            m_over100 += late > 100'000'000 ? 1 : 0;
            m_last = now;
        });
        m_clock.start();
        m_last = 0;
        m_timer.start();
    }
    double worstMs() const { return double(m_worst) / 1e6; }
    // Stalls of more than 100 ms.
    int over100() const { return m_over100; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_worst = 0;
    int m_over100 = 0;
};

// Runs the event loop until `done` holds.
void wait_until(const std::function<bool()> &done, int timeoutMs = kLongWaitMs)
{
    if (done())
        return;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    poll.start(20);
    loop.exec();
}

AVEnhancerListWidget *list()
{
    return fixture().page->listWidget();
}

void clear_page()
{
    list()->removeAll();
    fixture().page->updateUI();
    wait_until([] { return JobManager::instance()->jobs().isEmpty(); });
}

// Adds the row of the i-th one-minute file to the page's list as the page would, without a probe.
void add_row(AVEnhancerPage *page, const FFProbe::MediaInfo &info, int i)
{
    auto *record = new AVEnhancerListWidgetItem(Database::Enhancer);
    record->setSizeHint(QSize(600, 116));
    record->setFileName(fixture().oneMinute.at(i % fixture().oneMinute.size()));
    QPixmap thumbnail(130, 84);
    thumbnail.fill(Qt::white);
    record->setThumbnail(thumbnail);
    record->setMediaInfo(info);
    list()->addItem(record);
    auto *row = new AVEnhancerListItemWidget(list()->viewport());
    row->setItem(record);
    row->updateUI();
    list()->setItemWidget(record, row);
    row->setOutputFormat(page->outputFormat());
}

// Adds the files through the page's worker and waits for the action's end.
void add_files(const QStringList &files)
{
    bool finished = false;
    QObject context;
    QObject::connect(fixture().page->addFileRunner(), &AddFileRunner::sActionFinished, &context,
                     [&] { finished = true; });
    fixture().page->doAddFileAsync(files);
    wait_until([&] { return finished; });
}

// Export All on the rows there are, until every row has left the list.
bool export_all()
{
    fixture().page->findChild<QPushButton *>("btnConvertAll")->click();
    wait_until([] { return list()->count() == 0; });
    return list()->count() == 0;
}

bool run_ffmpeg(const QStringList &args)
{
    QProcess process;
    process.start(find_external_program("ffmpeg"),
                  QStringList {"-hide_banner", "-nostdin", "-loglevel", "error", "-y"} + args);
    return process.waitForFinished(kLongWaitMs) && process.exitStatus() == QProcess::NormalExit
           && process.exitCode() == 0;
}

void set_mode(const benchmark::State &state)
{
    Config::instance()->setEnhancerSetting(state.range(0) == 0, false);
    list()->updateAllSetting();
}

// A 10-minute file to MP3 through the page; range(0): 0 Music, 1 Voice.
void BM_PageExportTenMinutes(benchmark::State &state)
{
    StallMeter stall;
    for (auto _ : state) {
        state.PauseTiming();
        clear_page();
        add_files({fixture().tenMinutes});
        set_mode(state);
        state.ResumeTiming();
        if (!export_all())
            state.SkipWithError("the export did not end");
    }
    state.counters["max_stall_ms"] = stall.worstMs();
}

// The same file's bare steps: decode, frame loop, WAV, MP3 encode.
void BM_BareStepsTenMinutes(benchmark::State &state)
{
    const bool voice = state.range(0) == 1;
    // The file is mono: Voice makes a stereo WAV of it, Music keeps one channel.
    const PcmFormat format = voice ? RnnoiseMode::pcmFormatFor(1) : SpeexdspMode::pcmFormatFor(1);
    const QString rate = QString::number(format.sampleRate);
    const QString pcm = fixture().dir->filePath("bare.pcm");
    const QString out = pcm + ".out.pcm";
    const QString wav = fixture().dir->filePath("bare.wav");
    const QStringList toStereo = format.wavChannels == 2
                                     ? QStringList {"-filter:a", "pan=stereo|c0=c0|c1=c0"}
                                     : QStringList();
    for (auto _ : state) {
        const bool ok =
            run_ffmpeg(FFmpegCommand::convertAudioToPcm(
                fixture().tenMinutes, pcm,
                QString(R"({"sampleRate":"%1","channel":"1"})").arg(rate)))
            && (voice ? RnnoiseMode::denoiseFile(pcm, out) : SpeexdspMode::denoiseFile(pcm, out))
            && run_ffmpeg(QStringList {"-f", "s16le", "-ar", rate, "-ac", "1", "-i", out} + toStereo
                          + QStringList {wav})
            && run_ffmpeg({"-i", wav, "-c:a", "libmp3lame", fixture().dir->filePath("bare.mp3")});
        if (!ok)
            state.SkipWithError("a bare step failed");
    }
}

// 12 one-minute files by one Export All (Voice).
void BM_PageExportAllTwelve(benchmark::State &state)
{
    StallMeter stall;
    for (auto _ : state) {
        state.PauseTiming();
        clear_page();
        add_files(fixture().oneMinute);
        Config::instance()->setEnhancerSetting(false, false);
        list()->updateAllSetting();
        state.ResumeTiming();
        if (!export_all())
            state.SkipWithError("the exports did not end");
    }
    state.counters["max_stall_ms"] = stall.worstMs();
}

// Adding range(0) files: wall time, peak memory growth, CPU of one idle second afterwards.
void BM_PageAddFiles(benchmark::State &state)
{
    StallMeter stall;
    QStringList files;
    for (int i = 0; i < state.range(0); ++i)
        files << fixture().oneMinute.at(i % fixture().oneMinute.size());
    long grown = 0;
    double idleCpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        clear_page();
        const long before = peak_rss_kb();
        state.ResumeTiming();
        add_files(files);
        state.PauseTiming();
        grown = peak_rss_kb() - before;
        const double cpu = cpu_seconds();
        QElapsedTimer idle;
        idle.start();
        QEventLoop loop;
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        loop.exec();
        idleCpu = (cpu_seconds() - cpu) / (double(idle.elapsed()) / 1000.0);
        state.ResumeTiming();
    }
    state.counters["rows"] = double(list()->count());
    state.counters["peak_rss_growth_kb"] = double(grown);
    state.counters["idle_cpu_share"] = idleCpu;
    state.counters["max_stall_ms"] = stall.worstMs();
}

// range(0) rows made as the page makes them for accepted files, without the add pipeline: a record
// with its own thumbnail and the probe result, its row widget in the list, the page's format,
// until the events they caused are handled. Wall time, resident memory per row (a thumbnail is
// 43 KB of it), the rows that have their form (those near the list's view), the dialogs and
// browser views that exist afterwards and the CPU share of one idle second once the list's
// batched layout has settled.
void BM_PageBuildRows(benchmark::State &state)
{
    StallMeter stall;
    const int rows = int(state.range(0));
    FFProbe probe;
    if (!probe.run(fixture().oneMinute.first(), 10000)) {
        state.SkipWithError("the probe failed");
        return;
    }
    const FFProbe::MediaInfo info = probe.getMediaInfo();
    AVEnhancerPage *page = fixture().page;
    long perRow = 0;
    for (auto _ : state) {
        state.PauseTiming();
        clear_page();
        const long before = resident_kb();
        state.ResumeTiming();
        for (int i = 0; i < rows; ++i) {
            add_row(page, info, i);
        }
        page->updateUI();
        // The layouts and paints the rows asked for.
        for (int pass = 0; pass < 2; ++pass) {
            QEventLoop loop;
            QTimer::singleShot(0, &loop, &QEventLoop::quit);
            loop.exec();
        }
        state.PauseTiming();
        perRow = (resident_kb() - before) / qMax(1, rows);
        state.ResumeTiming();
    }
    state.counters["rows"] = double(list()->count());
    state.counters["rss_per_row_kb"] = double(perRow);
    int forms = 0;
    for (int i = 0; i < list()->count(); ++i)
        forms += list()->rowAt(i)->hasForm() ? 1 : 0;
    state.counters["rows_with_form"] = double(forms);
    state.counters["dialogs"] = double(page->findChildren<BaseDialog *>().size());
    state.counters["browser_views"] = double(page->findChildren<CefViewWidget *>().size());
    state.counters["max_stall_ms"] = stall.worstMs();
    // The list lays out its entries a batch at a time: settled first, as after an add.
    cpu_share_at_rest(2000);
    state.counters["idle_cpu_share"] = cpu_share_at_rest(1000);
    clear_page();
}

// 1000 files of their own names (hard links to the one-minute files) in one add action: time
// until the last row is made, the worst GUI stall meanwhile, memory per row, and the CPU share
// of the window at rest with the 1000 rows (measured over 5 s, after a 2 s settling, with the
// stall meter stopped). Run it alone for the memory figures: other benchmarks leave their own.
void BM_PageAddThousandFiles(benchmark::State &state)
{
    constexpr int kFiles = 1000;
    QStringList files;
    const QString folder = fixture().dir->filePath(QStringLiteral("thousand"));
    QDir().mkpath(folder);
    for (int i = 0; i < kFiles; ++i) {
        const QString link =
            QDir(folder).filePath(QString("take %1.wav").arg(i, 4, 10, QChar('0')));
        const QString source = fixture().oneMinute.at(i % fixture().oneMinute.size());
        if (!QFileInfo::exists(link)
            && ::link(QFile::encodeName(source).constData(), QFile::encodeName(link).constData())
                   != 0) {
            state.SkipWithError("cannot link the files");
            return;
        }
        files << link;
    }
    long grownKb = 0;
    double stallMs = 0;
    int stalls = 0;
    double restShare = 0;
    for (auto _ : state) {
        state.PauseTiming();
        clear_page();
        const long before = resident_kb();
        auto stall = std::make_unique<StallMeter>();
        state.ResumeTiming();
        add_files(files);
        state.PauseTiming();
        stallMs = stall->worstMs();
        stalls = stall->over100();
        stall.reset();
        grownKb = resident_kb() - before;
        cpu_share_at_rest(2000);
        restShare = cpu_share_at_rest(5000);
        state.ResumeTiming();
    }
    state.counters["rows"] = double(list()->count());
    state.counters["max_stall_ms"] = stallMs;
    state.counters["stalls_over_100ms"] = stalls;
    state.counters["kb_per_row"] = double(grownKb) / kFiles;
    state.counters["rest_cpu_percent"] = restShare * 100.0;
}

// Answers Yes to the next question dialog as soon as it shows.
void answer_yes_soon()
{
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *question = dynamic_cast<QuestionDialog *>(widget);
            if (question && question->isVisible()) {
                question->done(1);
                poll->deleteLater();
                return;
            }
        }
    });
    poll->start(5);
}

// 1000 rows: Export All (with Auto Volume), 3 s of work, Cancel All, Export All again, 3 s, Clear
// List; the worst lateness of the GUI thread over each action and the 3 s after it, and at most
// how many denoise runs, loudness children and threads there were at once.
void BM_PageThousandRowsActions(benchmark::State &state)
{
    constexpr int kRows = 1000;
    FFProbe probe;
    if (!probe.run(fixture().oneMinute.first(), 10000)) {
        state.SkipWithError("the probe failed");
        return;
    }
    const FFProbe::MediaInfo info = probe.getMediaInfo();
    AVEnhancerPage *page = fixture().page;
    QPushButton *action = page->findChild<QPushButton *>("btnConvertAll");
    QPushButton *clear = page->findChild<QPushButton *>("btnClearList");
    double exportMs = 0, cancelMs = 0, againMs = 0, clearMs = 0;
    int runs = 0, loudness = 0, threads = 0;
    for (auto _ : state) {
        state.PauseTiming();
        clear_page();
        Config::instance()->setEnhancerSetting(false, true);
        for (int i = 0; i < kRows; ++i) {
            add_row(page, info, i);
        }
        list()->updateAllSetting();
        page->updateUI();
        cpu_share_at_rest(1000);
        state.ResumeTiming();

        // Counted beside the GUI thread, which reading /proc would make late.
        EnhancerWorkSampler sampler(20);
        const auto timed = [](const std::function<void()> &act) {
            auto stall = std::make_unique<StallMeter>();
            act();
            cpu_share_at_rest(3000);
            return stall->worstMs();
        };
        exportMs = timed([&] { action->click(); });
        cancelMs = timed([&] {
            answer_yes_soon();
            action->click();
        });
        againMs = timed([&] { action->click(); });
        clearMs = timed([&] {
            answer_yes_soon();
            clear->click();
        });
        sampler.stop();
        runs = sampler.mostDenoiseRuns();
        loudness = sampler.mostLoudnessChildren();
        threads = sampler.mostThreads();
        wait_until([] { return JobManager::instance()->jobs().isEmpty(); });
    }
    state.counters["export_all_worst_ms"] = exportMs;
    state.counters["cancel_all_worst_ms"] = cancelMs;
    state.counters["export_again_worst_ms"] = againMs;
    state.counters["clear_list_worst_ms"] = clearMs;
    state.counters["most_denoise_runs"] = runs;
    state.counters["most_loudness_children"] = loudness;
    state.counters["most_threads"] = threads;
}

// Export All of 120 one-minute rows with Auto Volume (Voice), from the click until every row has
// left the list: the most denoise runs, loudness children, children in all and threads there
// were at once, and the worst lateness of the GUI thread.
void BM_PageExportAllHundredTwenty(benchmark::State &state)
{
    constexpr int kRows = 120;
    FFProbe probe;
    if (!probe.run(fixture().oneMinute.first(), 10000)) {
        state.SkipWithError("the probe failed");
        return;
    }
    const FFProbe::MediaInfo info = probe.getMediaInfo();
    AVEnhancerPage *page = fixture().page;
    int runs = 0, loudness = 0, children = 0, threads = 0;
    double stallMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        clear_page();
        Config::instance()->setEnhancerSetting(false, true);
        for (int i = 0; i < kRows; ++i) {
            AVFileParseWorker::AVFileInfo file;
            file.path = fixture().oneMinute.at(i % fixture().oneMinute.size());
            file.mediaInfo = info;
            page->onFileAdded(file);
        }
        list()->updateAllSetting();
        page->updateUI();
        cpu_share_at_rest(1000);
        state.ResumeTiming();
        EnhancerWorkSampler sampler(20);
        std::atomic_int mostChildren {0};
        std::atomic_bool counting {true};
        std::thread childCounter([&] {
            while (counting.load()) {
                mostChildren = qMax(mostChildren.load(), children_running(""));
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
        StallMeter stall;
        page->findChild<QPushButton *>("btnConvertAll")->click();
        wait_until([] { return list()->count() == 0; });
        stallMs = stall.worstMs();
        counting = false;
        childCounter.join();
        sampler.stop();
        runs = sampler.mostDenoiseRuns();
        loudness = sampler.mostLoudnessChildren();
        threads = sampler.mostThreads();
        children = mostChildren;
    }
    state.counters["most_denoise_runs"] = runs;
    state.counters["most_loudness_children"] = loudness;
    state.counters["most_children"] = children;
    state.counters["most_threads"] = threads;
    state.counters["max_stall_ms"] = stallMs;
}

BENCHMARK(BM_PageExportTenMinutes)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();
BENCHMARK(BM_BareStepsTenMinutes)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();
BENCHMARK(BM_PageExportAllTwelve)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_PageAddFiles)
    ->Arg(100)
    ->Arg(500)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();
BENCHMARK(BM_PageBuildRows)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_PageAddThousandFiles)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_PageExportAllHundredTwenty)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();
BENCHMARK(BM_PageThousandRowsActions)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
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
    fprintf(stderr, "making the files...\n");
    f.tenMinutes = f.media->toneInNoise("ten minutes.wav", 220.0, 600.0, 48000, 1, 0.05);
    for (int i = 0; i < 12; ++i)
        f.oneMinute << f.media->toneInNoise(QString("minute %1.wav").arg(i), 200.0 + 10 * i, 60.0,
                                            48000, 1, 0.05);
    if (f.tenMinutes.isEmpty() || f.oneMinute.contains(QString())) {
        fprintf(stderr, "%s\n", qPrintable(f.media->lastError()));
        return 1;
    }
    Config::instance()->enableUltrafastConversion(false);
    f.window = std::make_unique<StandInWindow>(StandInWindow::AllPages);
    f.window->showPage(WindowPage::Enhancer);
    f.window->show();
    f.page = f.window->findChild<AVEnhancerPage *>("audioEnhancerPage");

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    clear_page();
    JobManager::instance()->cleanup();
    f.window.reset();
    return 0;
}
