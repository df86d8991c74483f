// The Finished tabs and the history behind them.
//
// BM_InitialLoad: a Finished tab given 1000 and 5000 enhancer records (each with its 130x84
// thumbnail and an output file on disk), from FinishedWd::initData until it is shown and the
// event loop is idle, and the memory the filled tab holds (resident size before and after). One
// pass per size: a second pass would reuse the memory the first one gave back.
//
// BM_WindowStart: every page of the tool page table made and shown in the tests' stand-in of the
// main window, with 0, 1000 and 5000 records for each of the seven tools, each start in a fresh
// process of this program: time from the first line of the window's making until it is shown and
// the event loop is idle again, the resident memory it took, the cost of that start over the start
// with no records (counter "over_empty_ms"), the time until the enhancer's Finished tab, clicked
// once the window is up, has painted its rows, and the CPU share of the window at rest afterwards
// (over 3 s).
//
// Run by hand: build/bench/bin/bench_finished_list [--benchmark_filter=...]
// It works in a temporary home of its own, so the user's history is never touched.
#include "base/database.h"
#include "pages/av_enhancer/av_enhancer_page.h"
#include "pages/finished/finished_wd.h"

#include "window_stand_in.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <ctime>
#include <map>
#include <memory>
#include <unistd.h>

namespace {

const char kWindowStartOption[] = "--window-start";
constexpr int kChildWaitMs = 10 * 60 * 1000;

QString g_program;
std::map<int, double> g_startMs; // per record count, for the cost over the empty start

long resident_kb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

QPixmap thumbnail(int n)
{
    QPixmap picture(130, 84);
    picture.fill(QColor::fromHsv(n * 7 % 360, 120, 200));
    QPainter painter(&picture);
    painter.drawText(picture.rect(), Qt::AlignCenter, QString::number(n));
    return picture;
}

// Makes the history hold exactly `count` records of each tool in `types`; their output files
// exist (an entry without its file is removed by the history's clean-up).
void fill_history(int count, const QList<Database::ConvertType> &types)
{
    Database *db = Database::instance();
    const QString folder = QDir::home().filePath(QStringLiteral("out"));
    QDir().mkpath(folder);
    for (Database::ConvertType type : types) {
        db->clearConvertHistoryItems(type);
        const QString name = Database::typeName(type);
        db->transaction();
        for (int i = 0; i < count; ++i) {
            Database::ConvertHistoryItem item;
            item.date = QStringLiteral("2024-05-01");
            item.src_path = QStringLiteral("/music/take %1.wav").arg(i);
            item.dest_path =
                QDir(folder).filePath(QStringLiteral("%1 take %2 done.mp3").arg(name).arg(i));
            item.convertType = type;
            item.resolution = QStringLiteral("320kbps");
            item.duration = 60 + i % 600;
            item.thumbnail = thumbnail(i);
            QFile file(item.dest_path);
            if (file.open(QIODevice::WriteOnly))
                file.write("ID3");
            db->addConvertHistoryItem(item);
        }
        db->commit();
    }
}

const QList<Database::ConvertType> kAllTools = {
    Database::Convert,        Database::Trim,       Database::Merge,   Database::ToGif,
    Database::ImageConverter, Database::Compressor, Database::Enhancer};

// Runs the event loop until nothing is pending: one zero-time timer after another until one
// comes back within a millisecond.
void wait_until_idle()
{
    for (int round = 0; round < 1000; ++round) {
        QElapsedTimer turn;
        turn.start();
        QEventLoop loop;
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
        loop.exec();
        if (turn.elapsed() < 1)
            return;
    }
}

void BM_InitialLoad(benchmark::State &state)
{
    const int count = int(state.range(0));
    fill_history(count, {Database::Enhancer});
    long grown = 0;
    for (auto _ : state) {
        const long before = resident_kb();
        auto tab = std::make_unique<FinishedWd>();
        tab->initData(Database::Enhancer);
        // The tab reads its history when it is first shown.
        tab->resize(762, 551);
        tab->show();
        wait_until_idle();
        grown = resident_kb() - before;
        state.PauseTiming();
        tab.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = count;
    state.counters["resident_kb_grown"] = double(grown);
    state.counters["kb_per_row"] = double(grown) / count;
}

double cpu_seconds()
{
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// In the child: makes and shows the window, prints "<start ms> <resident kb grown> <tab ms>
// <CPU percent at rest>".
int window_start()
{
    Database::instance();
    const long before = resident_kb();
    QElapsedTimer clock;
    clock.start();
    auto window = std::make_unique<StandInWindow>(StandInWindow::AllPages);
    window->showPage(WindowPage::Enhancer);
    window->show();
    wait_until_idle();
    const double startMs = double(clock.nsecsElapsed()) / 1e6;
    const long grown = resident_kb() - before;

    // What the pages start once shown has run.
    QEventLoop settle;
    QTimer::singleShot(500, &settle, &QEventLoop::quit);
    settle.exec();
    auto *page = window->findChild<AVEnhancerPage *>(QStringLiteral("audioEnhancerPage"));
    auto *finished =
        page ? page->findChild<QAbstractButton *>(QStringLiteral("btnFinished")) : nullptr;
    if (!finished)
        return 1;
    clock.restart();
    finished->click();
    window->repaint();
    wait_until_idle();
    const double tabMs = double(clock.nsecsElapsed()) / 1e6;

    const double cpu = cpu_seconds();
    clock.restart();
    QEventLoop rest;
    QTimer::singleShot(3000, &rest, &QEventLoop::quit);
    rest.exec();
    const double restPercent = (cpu_seconds() - cpu) / (double(clock.nsecsElapsed()) / 1e9) * 100.0;
    printf("%.3f %ld %.3f %.3f\n", startMs, grown, tabMs, restPercent);
    fflush(stdout);
    return 0;
}

void BM_WindowStart(benchmark::State &state)
{
    const int count = int(state.range(0));
    fill_history(count, kAllTools);
    double startMs = 0;
    double grownKb = 0;
    double tabMs = 0;
    double restPercent = 0;
    for (auto _ : state) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(g_program, {QString::fromLatin1(kWindowStartOption)});
        const QList<QByteArray> figures =
            child.waitForFinished(kChildWaitMs) && child.exitCode() == 0
                ? child.readAllStandardOutput().trimmed().split(' ')
                : QList<QByteArray>();
        if (figures.size() != 4) {
            state.SkipWithError("the window did not start");
            return;
        }
        startMs = figures.at(0).toDouble();
        grownKb = figures.at(1).toDouble();
        tabMs = figures.at(2).toDouble();
        restPercent = figures.at(3).toDouble();
        state.SetIterationTime(startMs / 1000.0);
    }
    g_startMs[count] = startMs;
    state.counters["records_per_tool"] = count;
    state.counters["start_ms"] = startMs;
    state.counters["resident_kb_grown"] = grownKb;
    state.counters["finished_tab_ms"] = tabMs;
    state.counters["rest_cpu_percent"] = restPercent;
    if (g_startMs.count(0))
        state.counters["over_empty_ms"] = startMs - g_startMs[0];
}

BENCHMARK(BM_InitialLoad)
    ->ArgName("rows")
    ->Arg(1000)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_WindowStart)
    ->ArgName("records")
    ->Arg(0)
    ->Arg(1000)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();

} // namespace

int main(int argc, char **argv)
{
    const bool child = argc > 1 && qstrcmp(argv[1], kWindowStartOption) == 0;
    if (!child)
        benchmark::Initialize(&argc, argv);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type != QtDebugMsg)
            fprintf(stderr, "%s\n", qPrintable(text));
    });
    QApplication app(argc, argv);
    if (child)
        return window_start();
    g_program = QCoreApplication::applicationFilePath();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
