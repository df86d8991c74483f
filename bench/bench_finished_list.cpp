// The start of a Finished tab: every tool page reads its whole history when it is built. Time of
// FinishedWd::initData for 1000 and 5000 enhancer records (each with its 130x84 thumbnail and an
// output file on disk), and the memory the filled tab holds (resident size before and after).
// One pass per size: a second pass would reuse the memory the first one gave back.
//
// Run by hand: build/bench/bin/bench_finished_list [--benchmark_filter=...]
// It works in a temporary home of its own, so the user's history is never touched.
#include "database.h"
#include "pages/common/finished_wd.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <memory>
#include <unistd.h>

namespace {

std::unique_ptr<QTemporaryDir> g_home;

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

// Makes the history hold exactly `count` enhancer records.
void fill_history(int count)
{
    Database *db = Database::instance();
    db->clearConvertHistoryItems(Database::Enhancer);
    const QString folder = g_home->filePath(QStringLiteral("out"));
    QDir().mkpath(folder);
    db->transaction();
    for (int i = 0; i < count; ++i) {
        Database::ConvertHistoryItem item;
        item.date = QStringLiteral("2024-05-01");
        item.src_path = QStringLiteral("/music/take %1.wav").arg(i);
        item.dest_path = QDir(folder).filePath(QStringLiteral("take %1 enhanced.mp3").arg(i));
        item.convertType = Database::Enhancer;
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

void BM_InitialLoad(benchmark::State &state)
{
    const int count = int(state.range(0));
    fill_history(count);
    long grown = 0;
    for (auto _ : state) {
        const long before = resident_kb();
        auto tab = std::make_unique<FinishedWd>();
        tab->initData(Database::Enhancer);
        grown = resident_kb() - before;
        state.PauseTiming();
        tab.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = count;
    state.counters["resident_kb_grown"] = double(grown);
    state.counters["kb_per_row"] = double(grown) / count;
}

BENCHMARK(BM_InitialLoad)->ArgName("rows")->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    // A home of its own before anything asks where the data lives.
    g_home = std::make_unique<QTemporaryDir>();
    const QByteArray home = g_home->path().toLocal8Bit();
    qputenv("HOME", home);
    qputenv("XDG_DATA_HOME", home + "/data");
    qputenv("XDG_CONFIG_HOME", home + "/config");
    qputenv("XDG_CACHE_HOME", home + "/cache");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type != QtDebugMsg)
            fprintf(stderr, "%s\n", qPrintable(text));
    });
    QApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
