// Download speed of the download library from a local server on 127.0.0.1, each case beside the
// `curl` program doing the same work in the same run:
// - a plain file (flags 0): 256 MiB of random bytes, in one segment and in three (high speed),
//   beside curl fetching the same address. Goal: one segment within 1.2x of curl's time, three
//   segments not slower than curl.
// - a converted file (flags 2, to become MP4): a 30 s 720p H.264/AAC Matroska file, fetched and
//   remuxed into MP4 by the library, beside curl fetching it followed by ffmpeg remuxing it with
//   the library's own arguments.
// - a stream (flags 4 | 2 and 8 | 2): that file as an HLS playlist and as a DASH manifest of 2 s
//   segments, fetched and checked segment by segment and joined into MP4 by the library, beside
//   `ffmpeg -i <playlist> -c copy` writing the same MP4, from a server as fast as it goes and from
//   one that gives each connection 16 MB/s (as a server sharing its line does). Goal: not slower
//   than ffmpeg. The library writes the segments (kept for a later run) and the MP4, ffmpeg the MP4
//   alone: where nothing limits the transfer, the disk's writes decide.
// Counter "x_curl" ("x_ffmpeg"): the case's time over curl's (ffmpeg's) time for the same work.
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
#include <QDirIterator>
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

// Serves one body (or, with files, the body of each path) from memory on 127.0.0.1, each
// connection on a thread of its own and straight from the buffer: GET with "Range: bytes=a-" or
// "bytes=a-b" (206) or without (200), then the connection closes.
class MemoryServer
{
public:
    explicit MemoryServer(QByteArray body)
        : m_body(std::move(body))
    {
    }
    // Each connection at most `bytesPerSecond` (0: as fast as it goes), like a server that shares
    // its line by connection.
    explicit MemoryServer(std::map<std::string, QByteArray> files, long long bytesPerSecond = 0)
        : m_files(std::move(files))
        , m_bytesPerSecond(bytesPerSecond)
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
        const QByteArray *body = &m_body;
        if (!m_files.empty()) {
            const size_t start = head.find(' ') + 1;
            const auto found = m_files.find(head.substr(start, head.find(' ', start) - start));
            if (found == m_files.end()) {
                const char missing[] = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n"
                                       "Connection: close\r\n\r\n";
                ::send(client, missing, sizeof missing - 1, MSG_NOSIGNAL);
                ::close(client);
                return;
            }
            body = &found->second;
        }
        const long long size = body->size();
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
        // With a rate, in pieces of a tenth of a second's worth.
        const long long piece = m_bytesPerSecond > 0 ? m_bytesPerSecond / 10 : last + 1;
        const auto began = std::chrono::steady_clock::now();
        for (long long at = first; ok && at <= last;) {
            if (m_bytesPerSecond > 0)
                std::this_thread::sleep_until(
                    began + std::chrono::microseconds((at - first) * 1000000 / m_bytesPerSecond));
            const ssize_t sent = ::send(client, body->constData() + at,
                                        size_t(std::min(piece, last + 1 - at)), MSG_NOSIGNAL);
            ok = sent > 0;
            at += sent;
        }
        ::close(client);
    }

    QByteArray m_body;
    std::map<std::string, QByteArray> m_files;
    long long m_bytesPerSecond = 0;
    int m_listener = -1;
    std::thread m_acceptor;
    std::vector<std::thread> m_connections; // touched by the acceptor only, until it ends
};

struct Fixture
{
    std::unique_ptr<MemoryServer> plainServer;
    std::unique_ptr<MemoryServer> mediaServer;
    std::unique_ptr<MemoryServer> streamServer;
    std::unique_ptr<MemoryServer> limitedServer;
    QString hlsUrl;
    QString dashUrl;
    QString limitedHlsUrl;
    QString limitedDashUrl;
    qint64 streamSize = 0;
    std::unique_ptr<QTemporaryDir> dir;
    QString plainUrl;
    QString mediaUrl;
    qint64 mediaSize = 0;
    QString curl;
    QString ffmpeg;
    // Seconds per run of the reference cases (curl, ffmpeg), by name, for "x_curl" and "x_ffmpeg".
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

// Bytes per second; a reference case keeps its time per run, any other case is set against it.
void report(benchmark::State &state, const std::string &work, qint64 bytes, const RunClock &clock,
            bool isReference, const char *counter = "x_curl")
{
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes);
    const double seconds = clock.perRun(state);
    if (isReference) {
        fixture().curlSeconds[work] = seconds;
        return;
    }
    const auto reference = fixture().curlSeconds.find(work);
    if (reference != fixture().curlSeconds.end() && reference->second > 0)
        state.counters[counter] = seconds / reference->second;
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

// Arg 0: the HLS playlist (0) or the DASH manifest (1); arg 1: the server without (0) or with (1)
// its rate per connection.
QString stream_url(const benchmark::State &state)
{
    const Fixture &f = fixture();
    if (state.range(1) == 1)
        return state.range(0) == 0 ? f.limitedHlsUrl : f.limitedDashUrl;
    return state.range(0) == 0 ? f.hlsUrl : f.dashUrl;
}

std::string stream_work(const benchmark::State &state)
{
    return "stream" + std::to_string(state.range(0)) + std::to_string(state.range(1));
}

void BM_FfmpegStream(benchmark::State &state)
{
    const QString path = fixture().dir->filePath("ffmpeg-stream.mp4");
    RunClock clock;
    for (auto _ : state) {
        settle(state, path);
        clock.start();
        const bool ok =
            run_program(fixture().ffmpeg, {"-nostdin", "-v", "error", "-y", "-i", stream_url(state),
                                           "-c", "copy", "-f", "mp4", "file:" + path});
        clock.stop();
        if (!ok || !is_mp4_file(path)) {
            state.SkipWithError("ffmpeg failed");
            break;
        }
    }
    report(state, stream_work(state), fixture().streamSize, clock, true);
    QFile::remove(path);
}

void BM_LibraryStream(benchmark::State &state)
{
    const QString path = fixture().dir->filePath("library-stream.mp4");
    const int flags = (state.range(0) == 0 ? 4 : 8) | 2;
    RunClock clock;
    for (auto _ : state) {
        settle(state, path);
        clock.start();
        const bool ok = library_download(stream_url(state), path, flags, false);
        clock.stop();
        if (!ok || !is_mp4_file(path)) {
            state.SkipWithError("download failed");
            break;
        }
    }
    report(state, stream_work(state), fixture().streamSize, clock, false, "x_ffmpeg");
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
BENCHMARK(BM_FfmpegStream)
    ->ArgNames({"dash", "limited"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Apply(timing);
BENCHMARK(BM_LibraryStream)
    ->ArgNames({"dash", "limited"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Apply(timing);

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

// The media file cut into an HLS playlist and a DASH manifest of 2 s segments, by path.
std::map<std::string, QByteArray> make_streams(const QString &folder, const QByteArray &media,
                                               qint64 *size)
{
    std::map<std::string, QByteArray> files;
    const QDir dir(folder);
    QFile source(dir.filePath("source.mkv"));
    if (!source.open(QIODevice::WriteOnly) || source.write(media) != media.size())
        return files;
    source.close();
    QDir().mkpath(dir.filePath("hls"));
    QDir().mkpath(dir.filePath("dash"));
    const bool ok =
        run_program(fixture().ffmpeg,
                    {"-nostdin", "-v", "error", "-y", "-i", source.fileName(), "-c", "copy", "-f",
                     "hls", "-hls_time", "2", "-hls_playlist_type", "vod", "-hls_segment_filename",
                     dir.filePath("hls/seg%d.ts"), dir.filePath("hls/index.m3u8")})
        && run_program(fixture().ffmpeg,
                       {"-nostdin", "-v", "error", "-y", "-i", source.fileName(), "-c", "copy",
                        "-f", "dash", "-seg_duration", "2", dir.filePath("dash/manifest.mpd")});
    source.remove();
    if (!ok)
        return files;
    *size = 0;
    for (const char *sub : {"hls", "dash"}) {
        QDirIterator found(dir.filePath(sub), QDir::Files);
        while (found.hasNext()) {
            QFile file(found.next());
            if (file.open(QIODevice::ReadOnly))
                files["/" + std::string(sub) + "/" + QFileInfo(file).fileName().toStdString()] =
                    file.readAll();
            if (QByteArray(sub) == "hls")
                *size += file.size();
        }
    }
    return files;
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
    fprintf(stderr, "making the streams...\n");
    const std::map<std::string, QByteArray> streams =
        make_streams(f.dir->path(), media, &f.streamSize);
    f.streamServer = std::make_unique<MemoryServer>(streams);
    f.limitedServer = std::make_unique<MemoryServer>(streams, 16LL * 1024 * 1024);
    const quint16 streamPort = f.streamServer->start();
    const quint16 limitedPort = f.limitedServer->start();
    if (f.streamSize <= 0 || streamPort == 0 || limitedPort == 0) {
        fprintf(stderr, "no streams or stream server\n");
        return 1;
    }
    f.hlsUrl = QString("http://127.0.0.1:%1/hls/index.m3u8").arg(streamPort);
    f.dashUrl = QString("http://127.0.0.1:%1/dash/manifest.mpd").arg(streamPort);
    f.limitedHlsUrl = QString("http://127.0.0.1:%1/hls/index.m3u8").arg(limitedPort);
    f.limitedDashUrl = QString("http://127.0.0.1:%1/dash/manifest.mpd").arg(limitedPort);
    setDownloadBeginCallback(on_begin);
    setDownloadDoneCallback(on_done);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    terminationAll();
    f.plainServer.reset();
    f.mediaServer.reset();
    f.streamServer.reset();
    f.limitedServer.reset();
    return 0;
}
