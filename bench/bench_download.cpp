// Download speed of the download library: a 256 MiB file from a local server on 127.0.0.1, in one
// segment and in three (high speed), beside the `curl` program fetching the same address.
// Goal: one segment within 1.2x of curl's time, three segments not slower than curl.
//
// The server answers every connection on a thread of its own straight from memory, so that the
// clients are measured: the test server copies each answer's body on its one thread before the first
// byte goes out, which makes every ranged request wait for the ranges before it.
//
// Run by hand: build/bench/bin/bench_download [--benchmark_filter=...]
#include "common/external_program.h"

#include "libormelmobileutil.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr qint64 kSize = 256LL * 1024 * 1024;

// Serves one body from memory on 127.0.0.1, each connection on a thread of its own and straight from
// the buffer: GET with "Range: bytes=a-" or "bytes=a-b" (206) or without (200), then the connection
// closes.
class MemoryServer
{
public:
    explicit MemoryServer(QByteArray body) : m_body(std::move(body)) {}

    ~MemoryServer()
    {
        if (m_listener >= 0) {
            ::shutdown(m_listener, SHUT_RDWR);
            ::close(m_listener);
        }
        if (m_acceptor.joinable())
            m_acceptor.join();
        for (std::thread &t : m_connections)
            t.join();
    }

    quint16 start()
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
            || ::listen(m_listener, 16) != 0
            || ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            return 0;
        m_acceptor = std::thread([this] {
            for (;;) {
                const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
                if (client < 0)
                    return;
                m_connections.emplace_back([this, client] { serve(client); });
            }
        });
        return ntohs(address.sin_port);
    }

private:
    void serve(int client)
    {
        std::string head;
        char buffer[4096];
        while (head.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) {
                ::close(client);
                return;
            }
            head.append(buffer, size_t(n));
        }
        const long long size = m_body.size();
        long long first = 0, last = size - 1;
        bool ranged = false;
        const size_t range = head.find("Range: bytes=");
        if (range != std::string::npos) {
            ranged = true;
            const char *spec = head.c_str() + range + 13;
            char *end = nullptr;
            first = std::strtoll(spec, &end, 10);
            if (end && *end == '-' && end[1] >= '0' && end[1] <= '9')
                last = std::min(last, std::strtoll(end + 1, nullptr, 10));
        }
        char reply[256];
        const int n = ranged ? std::snprintf(reply, sizeof reply,
                                             "HTTP/1.1 206 Partial Content\r\nContent-Length: %lld\r\n"
                                             "Content-Range: bytes %lld-%lld/%lld\r\nAccept-Ranges: bytes\r\n"
                                             "Connection: close\r\n\r\n",
                                             last - first + 1, first, last, size)
                             : std::snprintf(reply, sizeof reply,
                                             "HTTP/1.1 200 OK\r\nContent-Length: %lld\r\nAccept-Ranges: bytes\r\n"
                                             "Connection: close\r\n\r\n",
                                             size);
        bool ok = ::send(client, reply, size_t(n), MSG_NOSIGNAL) == n;
        for (long long at = first; ok && at <= last;) {
            const ssize_t sent = ::send(client, m_body.constData() + at, size_t(last + 1 - at), MSG_NOSIGNAL);
            ok = sent > 0;
            at += sent;
        }
        ::close(client);
    }

    QByteArray m_body;
    int m_listener = -1;
    std::thread m_acceptor;
    std::vector<std::thread> m_connections; // touched by the acceptor only, until it ends
};

struct Fixture
{
    std::unique_ptr<MemoryServer> server;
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

// Outside the timing: the last file goes, and what earlier runs left unwritten reaches the disk, so
// that no run pays for another's writeback.
void settle(benchmark::State &state, const QString &path)
{
    state.PauseTiming();
    QFile::remove(path);
    ::sync();
    state.ResumeTiming();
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
        settle(state, path);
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
    QFile::remove(path);
}

void BM_CurlProgram(benchmark::State &state)
{
    const QString path = fixture().dir->filePath("curl.bin");
    for (auto _ : state) {
        settle(state, path);
        QProcess curl;
        curl.start(fixture().curl, {"-s", "-o", path, fixture().url});
        if (!curl.waitForFinished(5 * 60 * 1000) || curl.exitCode() != 0 || QFileInfo(path).size() != kSize) {
            state.SkipWithError("curl failed");
            break;
        }
    }
    set_rate(state);
    QFile::remove(path);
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
    QByteArray content(int(kSize), Qt::Uninitialized);
    for (qint64 i = 0; i < kSize; ++i)
        content[int(i)] = char((i * 2654435761u) >> 13);
    f.server = std::make_unique<MemoryServer>(content);
    const quint16 port = f.server->start();
    if (!f.dir->isValid() || port == 0) {
        fprintf(stderr, "no temporary folder or server\n");
        return 1;
    }
    f.url = QString("http://127.0.0.1:%1/big.bin").arg(port);
    setDownloadBeginCallback(on_begin);
    setDownloadDoneCallback(on_done);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    terminationAll();
    f.server.reset();
    return 0;
}
