// What starting a child process costs as this program grows: the start and end of `true` by
// QProcess (which forks: the page tables of the whole program are copied for the child) and by
// ChildProcess (the vfork way: the child shares the memory until it execs), with 0, 256, 1024 and
// 2048 MiB of memory in use. Goal: ChildProcess costs the same at every size.
//
// Run by hand: build/bench/bin/bench_process_start [--benchmark_filter=...]
#include "common/child_process.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr size_t kMiB = 1024 * 1024;

QString g_true;
std::vector<std::unique_ptr<char[]>> g_held;

// Grows the memory in use (touched, so it is resident) to `mib` MiB; it never shrinks.
void hold(size_t mib)
{
    while (g_held.size() < mib) {
        g_held.emplace_back(new char[kMiB]);
        std::memset(g_held.back().get(), 1, kMiB);
    }
}

void BM_QProcess(benchmark::State &state)
{
    hold(size_t(state.range(0)));
    QProcess process;
    for (auto _ : state) {
        process.start(g_true, QStringList());
        if (!process.waitForFinished(10000) || process.exitCode() != 0) {
            state.SkipWithError("true did not run");
            break;
        }
    }
}

void BM_ChildProcess(benchmark::State &state)
{
    hold(size_t(state.range(0)));
    ChildProcess process;
    for (auto _ : state) {
        if (!process.start(g_true, {}) || !process.waitForFinished(10000)
            || process.exitCode() != 0) {
            state.SkipWithError("true did not run");
            break;
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    QCoreApplication app(argc, argv);
    g_true = QStandardPaths::findExecutable(QStringLiteral("true"));
    if (g_true.isEmpty())
        return 1;
    // Size by size, both ways each: the memory held only grows.
    for (int mib : {0, 256, 1024, 2048}) {
        for (auto [name, function] : {std::make_pair("BM_ChildProcess", &BM_ChildProcess),
                                      std::make_pair("BM_QProcess", &BM_QProcess)})
            benchmark::RegisterBenchmark(name, function)
                ->ArgName("MiB")
                ->Arg(mib)
                ->Unit(benchmark::kMillisecond)
                ->MinTime(1.0);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
