// Filing a 1 GB result onto another file system (the temporary folder's disk and /dev/shm, both
// ways) with move_file, beside `cp` of the same file in the same run. move_file also flushes the
// copy to disk before it renames it into place, which `cp` does not: BM_CpAndSync adds that.
//
// Run by hand: build/bench/bin/bench_file_move [--benchmark_filter=...]; needs about 2 GB free
// in /dev/shm and beside the temporary folder.
#include "common/move_file.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>
#include <sys/stat.h>

namespace {

constexpr qint64 kSize = qint64(1) << 30;

struct Fixture
{
    std::unique_ptr<QTemporaryDir> disk;
    std::unique_ptr<QTemporaryDir> memory;
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

dev_t device_of(const QString &path)
{
    struct stat st
    { };
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_dev : 0;
}

// Real bytes (not a sparse file, which `cp` would copy as holes).
bool write_result(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray block(1 << 20, '\0');
    for (int i = 0; i < block.size(); ++i)
        block[i] = char((i * 2654435761u) >> 24);
    for (qint64 written = 0; written < kSize; written += block.size()) {
        block[0] = char(written >> 20);
        if (f.write(block) != block.size())
            return false;
    }
    return true;
}

// 0: from the temporary folder's disk to /dev/shm; 1: back.
QString from_folder(const benchmark::State &state)
{
    return state.range(0) == 0 ? fixture().disk->path() : fixture().memory->path();
}

QString to_folder(const benchmark::State &state)
{
    return state.range(0) == 0 ? fixture().memory->path() : fixture().disk->path();
}

void set_labels(benchmark::State &state)
{
    state.SetLabel(state.range(0) == 0 ? "disk to tmpfs" : "tmpfs to disk");
    state.SetBytesProcessed(int64_t(state.iterations()) * kSize);
}

// Times `file(source, target)` on a fresh source, written to disk before each run as a job's
// output would be, the same way for every contender.
template<typename File>
void run_filing(benchmark::State &state, const QString &targetName, File file)
{
    const QString master = from_folder(state) + "/master.mp4";
    const QString source = from_folder(state) + "/result.mp4";
    const QString target = to_folder(state) + "/" + targetName;
    if (!write_result(master)) {
        state.SkipWithError("cannot write the result");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(target);
        const bool fresh =
            QProcess::execute("cp", {master, source}) == 0 && QProcess::execute("sync", {}) == 0;
        state.ResumeTiming();
        QString error;
        if (!fresh || !file(source, target, &error)) {
            state.SkipWithError(fresh ? qPrintable(error) : "cannot copy the result");
            break;
        }
    }
    for (const QString &path : {master, source, target})
        QFile::remove(path);
    set_labels(state);
}

void BM_MoveFile(benchmark::State &state)
{
    run_filing(state, "Filed result.mp4",
               [](const QString &from, const QString &to, QString *error) {
                   return move_file(from, to, error);
               });
}

void BM_Cp(benchmark::State &state)
{
    run_filing(state, "Copied result.mp4",
               [](const QString &from, const QString &to, QString *error) {
                   *error = "cp failed";
                   return QProcess::execute("cp", {from, to}) == 0;
               });
}

void BM_CpAndSync(benchmark::State &state)
{
    run_filing(
        state, "Copied result.mp4", [](const QString &from, const QString &to, QString *error) {
            *error = "cp failed";
            return QProcess::execute("cp", {from, to}) == 0 && QProcess::execute("sync", {to}) == 0;
        });
}

void directions(benchmark::internal::Benchmark *b)
{
    b->Arg(0)->Arg(1)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_MoveFile)->Apply(directions);
BENCHMARK(BM_Cp)->Apply(directions);
BENCHMARK(BM_CpAndSync)->Apply(directions);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    QCoreApplication app(argc, argv);
    Fixture &f = fixture();
    f.disk = std::make_unique<QTemporaryDir>();
    f.memory = std::make_unique<QTemporaryDir>("/dev/shm/tonvexa-bench-XXXXXX");
    if (!f.disk->isValid() || !f.memory->isValid()
        || device_of(f.disk->path()) == device_of(f.memory->path())) {
        fprintf(stderr, "needs the temporary folder and /dev/shm on two file systems\n");
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
