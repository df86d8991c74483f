// Download speed of the download library: a 256 MiB file from the test server on 127.0.0.1, in one
// segment and in three (high speed), beside the `curl` program fetching the same address.
// Goal: one segment within 1.2x of curl's time, three segments not slower than curl.
//
// Run by hand: build/bench/bin/bench_download [--benchmark_filter=...]
#include "common/external_program.h"
#include "test_http_server.h"

#include "libormelmobileutil.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace {

constexpr qint64 kSize = 256LL * 1024 * 1024;

struct Fixture
{
    std::unique_ptr<TestHttpServer> server;
    std::unique_ptr<QTemporaryDir> dir;
    QString url;
    QString curl;
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

// The end of a download: done(-1) or a failure code.
std::mutex g_mutex;
std::condition_variable g_ended;
int g_endedId = 0;
int g_code = 0;

void on_begin(int id, int code, long long)
{
    if (code == 200)
        return;
    std::lock_guard<std::mutex> lock(g_mutex);
    g_endedId = id;
    g_code = code;
    g_ended.notify_all();
}

void on_done(int id, int thread)
{
    if (thread != -1)
        return;
    std::lock_guard<std::mutex> lock(g_mutex);
    g_endedId = id;
    g_code = 200;
    g_ended.notify_all();
}

void set_rate(benchmark::State &state)
{
    state.SetBytesProcessed(int64_t(state.iterations()) * kSize);
}

void BM_Library(benchmark::State &state)
{
    const bool highSpeed = state.range(0) == 3;
    const QString path = fixture().dir->filePath("library.bin");
    for (auto _ : state) {
        QFile::remove(path);
        std::unique_lock<std::mutex> lock(g_mutex);
        const int id = downloadFile(fixture().url.toUtf8().constData(), QFile::encodeName(path).constData(), true,
                                    2, 0, "");
        if (highSpeed)
            setHightSpeedDownload(id, true);
        if (!g_ended.wait_for(lock, std::chrono::minutes(5), [id] { return g_endedId == id; }) || g_code != 200
            || QFileInfo(path).size() != kSize) {
            state.SkipWithError("download failed");
            break;
        }
    }
    set_rate(state);
}

void BM_CurlProgram(benchmark::State &state)
{
    const QString path = fixture().dir->filePath("curl.bin");
    for (auto _ : state) {
        QFile::remove(path);
        QProcess curl;
        curl.start(fixture().curl, {"-s", "-o", path, fixture().url});
        if (!curl.waitForFinished(5 * 60 * 1000) || curl.exitCode() != 0 || QFileInfo(path).size() != kSize) {
            state.SkipWithError("curl failed");
            break;
        }
    }
    set_rate(state);
}

void timing(benchmark::internal::Benchmark *b)
{
    b->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(BM_CurlProgram)->Apply(timing);
BENCHMARK(BM_Library)->ArgName("segments")->Arg(1)->Arg(3)->Apply(timing);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    QCoreApplication app(argc, argv);
    Fixture &f = fixture();
    f.curl = find_external_program("curl");
    if (f.curl.isEmpty()) {
        fprintf(stderr, "no curl program: run scripts/setup\n");
        return 1;
    }
    f.dir = std::make_unique<QTemporaryDir>();
    f.server = std::make_unique<TestHttpServer>();
    if (!f.dir->isValid() || !f.server->start()) {
        fprintf(stderr, "no temporary folder or server\n");
        return 1;
    }
    QByteArray content(int(kSize), Qt::Uninitialized);
    for (qint64 i = 0; i < kSize; ++i)
        content[int(i)] = char((i * 2654435761u) >> 13);
    f.server->serveFile("/big.bin", content);
    content.clear();
    f.url = f.server->url("/big.bin").toString();
    setDownloadBeginCallback(on_begin);
    setDownloadDoneCallback(on_done);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    terminationAll();
    f.server->stop();
    return 0;
}
