// Download speed of the download library from a local server on 127.0.0.1, each case beside the
// `curl` program doing the same work in the same run:
// - a plain file (flags 0): 256 MiB of random bytes, in one segment and in three (high speed),
//   beside curl fetching the same address. Goal: one segment within 1.2x of curl's time, three
//   segments not slower than curl.
// - a converted file (flags 2, to become MP4): a 30 s 720p H.264/AAC Matroska file, fetched and
//   remuxed into MP4 by the library, beside curl fetching it followed by ffmpeg remuxing it with
//   the library's own arguments.
// Counter "x_curl": the case's time over curl's time for the same work.
//
// The server answers every connection on a thread of its own straight from memory, so that the
// clients are measured: the test server copies each answer's body on its one thread before the
// first byte goes out, which makes every ranged request wait for the ranges before it.
//
// Run by hand: build/bench/bin/bench_download [--benchmark_filter=...]
#include "common/external_program.h"

#include "libormelmobileutil.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr qint64 kSize = 256LL * 1024 * 1024;

// Serves one body from memory on 127.0.0.1, each connection on a thread of its own and straight
// from the buffer: GET with "Range: bytes=a-" or "bytes=a-b" (206) or without (200), then the
// connection closes.
class MemoryServer
{
public:
    explicit MemoryServer(QByteArray body)
        : m_body(std::move(body))
    {
    }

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
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_listener < 0
            || ::bind(m_listener, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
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
        const int n =
            ranged ? std::snprintf(reply, sizeof reply,
                                   "HTTP/1.1 206 Partial Content\r\nContent-Length: %lld\r\n"
                                   "Content-Range: bytes %lld-%lld/%lld\r\nAccept-Ranges: bytes\r\n"
                                   "Connection: close\r\n\r\n",
                                   last - first + 1, first, last, size)
                   : std::snprintf(
                       reply, sizeof reply,
                       "HTTP/1.1 200 OK\r\nContent-Length: %lld\r\nAccept-Ranges: bytes\r\n"
                       "Connection: close\r\n\r\n",
                       size);
        bool ok = ::send(client, reply, size_t(n), MSG_NOSIGNAL) == n;
        for (long long at = first; ok && at <= last;) {
            const ssize_t sent =
                ::send(client, m_body.constData() + at, size_t(last + 1 - at), MSG_NOSIGNAL);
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
    std::unique_ptr<MemoryServer> plainServer;
    std::unique_ptr<MemoryServer> mediaServer;
    std::unique_ptr<QTemporaryDir> dir;
    QString plainUrl;
    QString mediaUrl;
    qint64 mediaSize = 0;
    QString curl;
    QString ffmpeg;
    // Seconds per run of the curl cases, by name, for "x_curl".
    std::map<std::string, double> curlSeconds;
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

// Starts a download and waits for its end; true when it reported done(-1).
bool library_download(const QString &url, const QString &path, int flags, bool highSpeed)
{
    std::unique_lock<std::mutex> lock(g_mutex);
    const int id = downloadFile(url.toUtf8().constData(), QFile::encodeName(path).constData(), true,
                                flags, 0, "");
    if (highSpeed)
        setHightSpeedDownload(id, true);
    return g_ended.wait_for(lock, std::chrono::minutes(5), [id] { return g_endedId == id; })
           && g_code == 200;
}

bool run_program(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(5 * 60 * 1000) && process.exitStatus() == QProcess::NormalExit
           && process.exitCode() == 0;
}

bool curl_download(const QString &url, const QString &path)
{
    return run_program(fixture().curl, {"-s", "-o", path, url});
}

// The remux the library runs for a Matroska file of H.264 and AAC (both go into MP4 as they are).
bool ffmpeg_remux(const QString &in, const QString &out)
{
    return run_program(fixture().ffmpeg,
                       {"-nostdin", "-v", "error", "-y", "-i", "file:" + in, "-map", "0:v:0?",
                        "-map", "0:a:0?", "-c:v", "copy", "-c:a", "copy", "-movflags", "+faststart",
                        "-f", "mp4", "file:" + out});
}

// An MP4 file: its first box is "ftyp".
bool is_mp4_file(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(8).mid(4) == "ftyp";
}

// Times the iterations with a clock of its own, so that the curl cases can hand their time on.
class RunClock
{
public:
    void start() { m_clock.start(); }
    void stop() { m_total += double(m_clock.nsecsElapsed()) / 1e9; }
    double perRun(const benchmark::State &state) const
    {
        return m_total / double(qMax<int64_t>(1, state.iterations()));
    }

private:
    QElapsedTimer m_clock;
    double m_total = 0;
};

// Bytes per second; a curl case keeps its time per run, any other case is set against it.
void report(benchmark::State &state, const std::string &work, qint64 bytes, const RunClock &clock,
            bool isCurl)
{
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes);
    const double seconds = clock.perRun(state);
    if (isCurl) {
        fixture().curlSeconds[work] = seconds;
        return;
    }
    const auto curl = fixture().curlSeconds.find(work);
    if (curl != fixture().curlSeconds.end() && curl->second > 0)
        state.counters["x_curl"] = seconds / curl->second;
}

void BM_CurlPlain(benchmark::State &state)
{
    const QString path = fixture().dir->filePath("curl.bin");
    RunClock clock;
    for (auto _ : state) {
        settle(state, path);
        clock.start();
        const bool ok = curl_download(fixture().plainUrl, path);
        clock.stop();
        if (!ok || QFileInfo(path).size() != kSize) {
            state.SkipWithError("curl failed");
            break;
        }
    }
    report(state, "plain", kSize, clock, true);
    QFile::remove(path);
}

void BM_LibraryPlain(benchmark::State &state)
{
    const bool highSpeed = state.range(0) == 3;
    const QString path = fixture().dir->filePath("library.bin");
    RunClock clock;
    for (auto _ : state) {
        settle(state, path);
        clock.start();
        const bool ok = library_download(fixture().plainUrl, path, 0, highSpeed);
        clock.stop();
        if (!ok || QFileInfo(path).size() != kSize) {
            state.SkipWithError("download failed");
            break;
        }
    }
    report(state, "plain", kSize, clock, false);
    QFile::remove(path);
}

void BM_CurlConverted(benchmark::State &state)
{
    const QString fetched = fixture().dir->filePath("curl.mkv");
    const QString path = fixture().dir->filePath("curl.mp4");
    RunClock clock;
    for (auto _ : state) {
        settle(state, path);
        clock.start();
        const bool ok = curl_download(fixture().mediaUrl, fetched) && ffmpeg_remux(fetched, path);
        QFile::remove(fetched);
        clock.stop();
        if (!ok || !is_mp4_file(path)) {
            state.SkipWithError("curl and ffmpeg failed");
            break;
        }
    }
    report(state, "converted", fixture().mediaSize, clock, true);
    QFile::remove(path);
}

void BM_LibraryConverted(benchmark::State &state)
{
    const QString path = fixture().dir->filePath("library.mp4");
    RunClock clock;
    for (auto _ : state) {
        settle(state, path);
        clock.start();
        const bool ok = library_download(fixture().mediaUrl, path, 2, false);
        clock.stop();
        if (!ok || !is_mp4_file(path)) {
            state.SkipWithError("download or conversion failed");
            break;
        }
    }
    report(state, "converted", fixture().mediaSize, clock, false);
    QFile::remove(path);
}

void timing(benchmark::internal::Benchmark *b)
{
    b->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(BM_CurlPlain)->Apply(timing);
BENCHMARK(BM_LibraryPlain)->ArgName("segments")->Arg(1)->Arg(3)->Apply(timing);
BENCHMARK(BM_CurlConverted)->Apply(timing);
BENCHMARK(BM_LibraryConverted)->Apply(timing);

} // namespace

// The served Matroska file, made with ffmpeg; empty on failure.
QByteArray make_media(const QString &folder)
{
    const QString path = QDir(folder).filePath("media.mkv");
    if (!run_program(fixture().ffmpeg,
                     {"-nostdin", "-v",        "error", "-y",
                      "-f",       "lavfi",     "-i",    "testsrc2=size=1280x720:rate=30",
                      "-f",       "lavfi",     "-i",    "sine=frequency=440:sample_rate=48000",
                      "-t",       "30",        "-c:v",  "libx264",
                      "-preset",  "ultrafast", "-crf",  "4",
                      "-c:a",     "aac",       "-b:a",  "192k",
                      path}))
        return QByteArray();
    QFile file(path);
    QByteArray body = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    file.remove();
    return body;
}

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    QCoreApplication app(argc, argv);
    Fixture &f = fixture();
    f.curl = find_external_program("curl");
    f.ffmpeg = find_external_program("ffmpeg");
    if (f.curl.isEmpty() || f.ffmpeg.isEmpty()) {
        fprintf(stderr, "no curl or ffmpeg program: run scripts/setup\n");
        return 1;
    }
    f.dir = std::make_unique<QTemporaryDir>();
    QByteArray content(int(kSize), Qt::Uninitialized);
    for (qint64 i = 0; i < kSize; ++i)
        content[int(i)] = char((i * 2654435761u) >> 13);
    fprintf(stderr, "making the media file...\n");
    const QByteArray media = f.dir->isValid() ? make_media(f.dir->path()) : QByteArray();
    f.mediaSize = media.size();
    f.plainServer = std::make_unique<MemoryServer>(content);
    f.mediaServer = std::make_unique<MemoryServer>(media);
    const quint16 plainPort = f.plainServer->start();
    const quint16 mediaPort = f.mediaServer->start();
    if (!f.dir->isValid() || media.isEmpty() || plainPort == 0 || mediaPort == 0) {
        fprintf(stderr, "no temporary folder, media file or server\n");
        return 1;
    }
    f.plainUrl = QString("http://127.0.0.1:%1/big.bin").arg(plainPort);
    f.mediaUrl = QString("http://127.0.0.1:%1/clip.mkv").arg(mediaPort);
    setDownloadBeginCallback(on_begin);
    setDownloadDoneCallback(on_done);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    terminationAll();
    f.plainServer.reset();
    f.mediaServer.reset();
    return 0;
}
