// How long a call on the main database waits while another program holds the file: the window
// makes these calls, so each must give up within 100 ms (the busy timeout of the connection).
// With the write lock of another connection: a history record (the filing's write) and a setting
// written; with its exclusive lock: a setting read.
//
// Run by hand: build/bench/bin/bench_database
#include "base/database.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <memory>

namespace {

struct Fixture
{
    QTemporaryDir dir;
    std::unique_ptr<Database> db;
    QSqlDatabase other;
};

Fixture &fixture()
{
    static Fixture f;
    if (!f.db) {
        f.db = std::make_unique<Database>(f.dir.filePath(".ormel.db"), QStringLiteral("bench"));
        f.other =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other program"));
        f.other.setDatabaseName(f.db->filePath());
        f.other.open();
    }
    return f;
}

// Runs `call` while the other connection holds `lock` ("IMMEDIATE" or "EXCLUSIVE").
template<typename Call> void while_held(benchmark::State &state, const char *lock, Call call)
{
    Fixture &f = fixture();
    if (!QSqlQuery(f.other).exec(QStringLiteral("BEGIN %1").arg(QLatin1String(lock)))) {
        state.SkipWithError("cannot take the lock");
        return;
    }
    for (auto _ : state)
        call(*f.db);
    QSqlQuery(f.other).exec(QStringLiteral("ROLLBACK"));
}

void BM_HistoryRecordWhileWriteLocked(benchmark::State &state)
{
    Database::ConvertHistoryItem item;
    item.date = QStringLiteral("2024-05-01");
    item.src_path = QStringLiteral("/in/voice.wav");
    item.dest_path = QStringLiteral("/out/voice.mp3");
    item.convertType = Database::Enhancer;
    while_held(state, "IMMEDIATE",
               [&item](Database &db) { benchmark::DoNotOptimize(db.addConvertHistoryItem(item)); });
}

void BM_SettingWrittenWhileWriteLocked(benchmark::State &state)
{
    while_held(state, "IMMEDIATE", [](Database &db) {
        db.upsertConfig(QStringLiteral("settings_storage_path"), QStringLiteral("/out"));
    });
}

void BM_SettingReadWhileExclusivelyLocked(benchmark::State &state)
{
    while_held(state, "EXCLUSIVE", [](Database &db) {
        benchmark::DoNotOptimize(db.configValue(QStringLiteral("settings_storage_path")));
    });
}

BENCHMARK(BM_HistoryRecordWhileWriteLocked)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->UseRealTime();
BENCHMARK(BM_SettingWrittenWhileWriteLocked)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->UseRealTime();
BENCHMARK(BM_SettingReadWhileExclusivelyLocked)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    // The failed statements log; the figures are what counts here.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    QCoreApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
