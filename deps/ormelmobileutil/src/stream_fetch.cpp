#include "stream_fetch.h"

#include "callbacks.h"
#include "codes.h"
#include "dispatcher.h"
#include "http.h"
#include "log.h"
#include "process.h"
#include "resume_record.h"
#include "segment_check.h"
#include "stream_plan.h"

#include <curl/curl.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cinttypes>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <pthread.h>
#include <sstream>
#include <sys/sendfile.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace omu {

namespace {

constexpr int kPollMs = 200;

// What a file of a stream is in the fetch.
constexpr char kMissing = 0;
constexpr char kIn = 1;    // whole, in the folder
constexpr char kAsked = 2; // its request runs

std::string file_name(size_t track, size_t index, const char *suffix)
{
    char name[64];
    std::snprintf(name, sizeof name, "t%zu-%06zu.%s", track, index, suffix);
    return name;
}

std::string track_file(size_t track, const char *suffix)
{
    return "t" + std::to_string(track) + "." + suffix;
}

int64_t size_of(const std::string &path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) ? int64_t(st.st_size) : -1;
}

bool folder_exists(const std::string &path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

const char *kind_name(StreamItem::Kind kind)
{
    switch (kind) {
    case StreamItem::Init:
        return "initialisation segment";
    case StreamItem::Key:
        return "key";
    case StreamItem::Media:
        break;
    }
    return "segment";
}

bool retriable(int code)
{
    return code == CURLE_PARTIAL_FILE || code == CURLE_RECV_ERROR || code == CURLE_GOT_NOTHING
           || code == CURLE_SEND_ERROR;
}

// Sends the file into the socket (the caller's thread blocks SIGPIPE: a reader that went makes
// this fail instead); false when the reader went or `cancel` came.
bool send_file(const std::string &path, int socket, const std::atomic<bool> &cancel)
{
    const int in = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return false;
    static constexpr size_t kChunk = 1024 * 1024;
    bool ok = true;
    while (!cancel) {
        const ssize_t n = ::sendfile(socket, in, nullptr, kChunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
    }
    ::close(in);
    return ok && !cancel;
}

} // namespace

struct StreamFetch::Transfer
{
    StreamFetch *owner = nullptr;
    size_t track = 0;
    size_t index = 0;
    CURL *easy = nullptr;
    int fd = -1;
    std::string part;
    int attempts = 0;
    int64_t received = 0;     // bytes kept
    int64_t offsetWanted = 0; // where the range starts
    int64_t skip = 0;         // of a whole answer to a range request, before the range
    int64_t keep = -1;        // the range's length
    bool headRead = false;
    bool complete = false;
    bool writeFailed = false;
    std::unique_ptr<StreamFileCheck> check; // judges the bytes as they come

    ~Transfer()
    {
        if (easy)
            curl_easy_cleanup(easy);
        if (fd >= 0)
            ::close(fd);
    }

    static size_t onWrite(char *data, size_t size, size_t count, void *user)
    {
        return static_cast<Transfer *>(user)->write(data, size * count);
    }

    size_t write(const char *data, size_t length)
    {
        if (owner->m_abort || owner->m_finish)
            return 0;
        if (!headRead) {
            headRead = true;
            long status = 0;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
            if (status == 200 && keep >= 0)
                skip = offsetWanted; // the server sent the whole file: the range is cut from it
        }
        size_t at = 0;
        if (skip > 0) {
            const size_t dropped = size_t(std::min<int64_t>(skip, int64_t(length)));
            skip -= int64_t(dropped);
            at = dropped;
        }
        size_t take = length - at;
        if (keep >= 0)
            take = size_t(std::min<int64_t>(int64_t(take), keep - received));
        size_t done = 0;
        while (done < take) {
            const ssize_t n = ::write(fd, data + at + done, take - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                writeFailed = true;
                return 0;
            }
            done += size_t(n);
        }
        check->add(data + at, take);
        received += int64_t(take);
        owner->m_written += int64_t(take);
        if (keep >= 0 && received >= keep) {
            complete = true;
            return at + take == length ? length : 0; // the rest of a whole answer is not wanted
        }
        return length;
    }
};

// Joins the plan's files with an ffmpeg child into a temporary file of the stream's folder. A track
// of segments is fed into a socket in order, file by file as they come in, while the fetch goes
// on; a track with keys, several maps or gaps is read from a local playlist and a whole file as it
// is, both once the fetch is over.
class StreamFetch::Joiner
{
public:
    enum class Input { Feed, Playlist, File };

    Joiner(StreamFetch &owner, const StreamPlan &plan, std::string folder, bool mp4)
        : m_owner(owner)
        , m_plan(plan)
        , m_folder(std::move(folder))
        , m_mp4(mp4)
    {
    }
    ~Joiner() { abort(); }
    Joiner(const Joiner &) = delete;
    Joiner &operator=(const Joiner &) = delete;

    static Input inputOf(const StreamTrack &track)
    {
        if (track.form == StreamTrack::Fragments)
            return track.items.size() == 1 ? Input::File : Input::Feed;
        int maps = 0;
        for (const StreamItem &item : track.items) {
            maps += item.kind == StreamItem::Init ? 1 : 0;
            if (item.kind == StreamItem::Key || item.discontinuity || maps > 1)
                return Input::Playlist;
        }
        return Input::Feed;
    }

    // Whether every track can be fed while it is fetched.
    static bool feedable(const StreamPlan &plan)
    {
        if (plan.live)
            return false;
        for (const StreamTrack &track : plan.tracks) {
            if (inputOf(track) != Input::Feed)
                return false;
        }
        return true;
    }

    bool mp4() const { return m_mp4; }
    std::string output() const { return m_folder + "/assembled.tmp"; }

    // Starts ffmpeg and the feeders; false when no track has media to join or ffmpeg could not
    // be started. `whileFetching`: every track is taken, its files to come.
    bool start(bool whileFetching)
    {
        std::vector<std::string> inputs;
        std::vector<const StreamTrack *> used;
        for (size_t k = 0; k < m_plan.tracks.size(); ++k) {
            const StreamTrack &track = m_plan.tracks[k];
            const Input input = inputOf(track);
            if (!whileFetching && !hasMedia(k))
                continue;
            if (input == Input::Feed) {
                int ends[2] = {-1, -1};
                if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
                    return false;
                inputs.insert(inputs.end(),
                              {"-i", "pipe:" + std::to_string(3 + m_childEnds.size())});
                m_childEnds.push_back(ends[1]);
                m_feeders.emplace_back([this, k, socket = ends[0]] { feed(k, socket); });
            } else if (input == Input::File) {
                inputs.insert(inputs.end(), {"-protocol_whitelist", "file", "-i",
                                             "file:" + m_folder + "/" + nameOf(k, 0)});
            } else {
                const std::string text = localPlaylist(k);
                const std::string playlist = m_folder + "/" + track_file(k, "m3u8");
                std::ofstream out(playlist, std::ios::trunc);
                out << text;
                if (!out)
                    return false;
                // Local files only; their suffixes fit what they hold, keys included.
                inputs.insert(inputs.end(),
                              {"-f", "hls", "-allowed_extensions", "ALL", "-protocol_whitelist",
                               "file,crypto", "-i", "file:" + playlist});
            }
            used.push_back(&track);
        }
        if (used.empty()) {
            log_line("download %d: nothing of the stream arrived", m_owner.m_plan.id);
            return false;
        }
        int video = -1, audio = -1;
        for (size_t j = 0; j < used.size(); ++j) {
            if (used[j]->video && video < 0)
                video = int(j);
            if (used[j]->audio && !used[j]->video && audio < 0)
                audio = int(j);
        }
        std::vector<std::string> maps;
        if (!m_mp4 && (m_owner.m_plan.flags & kFlagMusic)) {
            maps = {"-map", std::to_string(audio >= 0 ? audio : 0) + ":a:0", "-vn"};
        } else {
            if (video >= 0)
                maps.insert(maps.end(), {"-map", std::to_string(video) + ":v:0"});
            if (audio >= 0)
                maps.insert(maps.end(), {"-map", std::to_string(audio) + ":a:0"});
            else if (video >= 0)
                maps.insert(maps.end(), {"-map", std::to_string(video) + ":a:0?"});
            if (video < 0 && audio < 0)
                maps.insert(maps.end(), {"-map", "0"});
        }
        ProcessRun run;
        run.args = {find_program("ffmpeg"), "-nostdin", "-hide_banner", "-v", "error", "-y"};
        run.args.insert(run.args.end(), inputs.begin(), inputs.end());
        run.args.insert(run.args.end(), maps.begin(), maps.end());
        // MP4 where the streams fit it (the file then needs nothing more), else Matroska, which
        // holds any codec (the conversion after makes it what its name says).
        run.args.insert(run.args.end(),
                        {"-sn", "-dn", "-c", "copy", "-f", m_mp4 ? "mp4" : "matroska", "-progress",
                         "pipe:1", "-nostats", "file:" + output()});
        run.extraFds = m_childEnds;
        m_thread = std::thread([this, run = std::move(run)]() mutable { runFfmpeg(run); });
        return true;
    }

    // The fetch is over: what follows is the joining alone, reported as such.
    void fetchOver() { m_reporting = true; }

    // Ends ffmpeg and the feeders at once and waits for them.
    void abort()
    {
        m_cancel = true;
        wake();
        waitAll();
        std::remove(output().c_str());
    }

    // Waits for ffmpeg and the feeders; 0 when ffmpeg made the file.
    int wait()
    {
        waitAll();
        return m_ok && !m_cancel ? 0 : kNotDownloaded;
    }

private:
    void wake()
    {
        std::lock_guard<std::mutex> lock(m_owner.m_stateMutex);
        m_owner.m_stateChanged.notify_all();
    }

    void waitAll()
    {
        if (m_thread.joinable())
            m_thread.join();
        closeChildEnds();
        for (std::thread &t : m_feeders) {
            if (t.joinable())
                t.join();
        }
        m_feeders.clear();
    }

    void closeChildEnds()
    {
        std::lock_guard<std::mutex> lock(m_endsMutex);
        for (int &fd : m_childEnds) {
            if (fd >= 0)
                ::close(fd);
            fd = -1;
        }
    }

    bool hasMedia(size_t k)
    {
        std::lock_guard<std::mutex> lock(m_owner.m_stateMutex);
        const StreamTrack &track = m_plan.tracks[k];
        for (size_t i = 0; i < track.items.size(); ++i) {
            if (m_owner.m_done[k][i] != kIn)
                return false;
            if (track.items[i].kind == StreamItem::Media)
                return true;
        }
        return false;
    }

    std::string nameOf(size_t k, size_t i)
    {
        std::lock_guard<std::mutex> lock(m_owner.m_stateMutex);
        return m_owner.m_names[k][i];
    }

    // The track's files in order into the socket, each once it is in; ends at the first that
    // will not come.
    void feed(size_t k, int socket)
    {
        // A send to ffmpeg when it has gone fails (EPIPE) instead of ending the program.
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
        const StreamTrack &track = m_plan.tracks[k];
        for (size_t i = 0; i < track.items.size() && !m_cancel; ++i) {
            std::string name;
            {
                std::unique_lock<std::mutex> lock(m_owner.m_stateMutex);
                m_owner.m_stateChanged.wait(lock, [&] {
                    return m_cancel || m_owner.m_done[k][i] == kIn || m_owner.m_fetchOver;
                });
                if (m_cancel || m_owner.m_done[k][i] != kIn)
                    break;
                name = m_owner.m_names[k][i];
            }
            if (!send_file(m_folder + "/" + name, socket, m_cancel))
                break;
        }
        ::close(socket); // the end of the track for ffmpeg
    }

    void runFfmpeg(ProcessRun &run)
    {
        run.cancel = &m_cancel;
        run.onStarted = [this] { closeChildEnds(); };
        int reported = -1;
        const double length = m_plan.length;
        run.onLine = [&](const std::string &line) {
            if (!m_reporting || line.rfind("out_time_us=", 0) != 0 || length <= 0)
                return;
            const double seconds = std::strtod(line.c_str() + 12, nullptr) / 1e6;
            const int percent = std::clamp(int(seconds * 100 / length), 0, 99);
            if (percent > reported) {
                reported = percent;
                m_owner.post(Event::ConvertProgress, 2, percent);
            }
        };
        m_ok = run_process(run);
        if (m_ok) {
            m_owner.post(Event::ConvertProgress, 2, 100);
        } else if (!run.cancelled) {
            log_line("download %d: ffmpeg could not join the stream as %s (exit code %d): %s",
                     m_owner.m_plan.id, m_mp4 ? "MP4" : "Matroska", run.exitCode, run.err.c_str());
        }
        // A feeder whose reader is gone stops at its next send.
        closeChildEnds();
    }

    // The local playlist of an HLS track: its segments up to the first that is not in, by their
    // files' names; "" when none is in.
    std::string localPlaylist(size_t k)
    {
        std::lock_guard<std::mutex> lock(m_owner.m_stateMutex);
        const StreamTrack &track = m_plan.tracks[k];
        std::map<std::string, std::string> local; // item id -> file name, of the files in
        for (size_t i = 0; i < track.items.size(); ++i) {
            if (m_owner.m_done[k][i] == kIn)
                local[track.items[i].id] = m_owner.m_names[k][i];
        }
        // A key or map line with its file's local name; "" when that file is not in.
        auto localized = [&local](std::string line) {
            size_t open = line.find('\x1F');
            while (open != std::string::npos) {
                const size_t close = line.find('\x1F', open + 1);
                if (close == std::string::npos)
                    return std::string();
                const auto found = local.find(line.substr(open + 1, close - open - 1));
                if (found == local.end())
                    return std::string();
                line.replace(open, close + 1 - open, found->second);
                open = line.find('\x1F', open + found->second.size());
            }
            return line;
        };
        std::string body;
        std::string lastKey, lastMap;
        int64_t firstSequence = -1;
        double longest = 1;
        bool first = true;
        // The segments up to the first one that is not in (with its key and map).
        for (size_t i = 0; i < track.items.size(); ++i) {
            const StreamItem &item = track.items[i];
            if (item.kind != StreamItem::Media)
                continue;
            const std::string key = localized(item.keyLine);
            const std::string map = localized(item.mapLine);
            if (m_owner.m_done[k][i] != kIn || (!item.keyLine.empty() && key.empty())
                || (!item.mapLine.empty() && map.empty()))
                break;
            if (firstSequence < 0)
                firstSequence = item.sequence;
            if (item.discontinuity && !first)
                body += "#EXT-X-DISCONTINUITY\n";
            if (key.find("METHOD=AES-128") != std::string::npos
                && key.find(",IV=") == std::string::npos) {
                // The key's default IV is the segment's sequence number: written out, so that it
                // holds across the gaps of a live stream.
                char iv[40];
                std::snprintf(iv, sizeof iv, ",IV=0x%032" PRIx64,
                              uint64_t(std::max<int64_t>(0, item.sequence)));
                body += key + iv + "\n";
                lastKey.clear();
            } else if (key != lastKey) {
                body += key + "\n";
                lastKey = key;
            }
            if (map != lastMap) {
                body += map + "\n";
                lastMap = map;
            }
            body += item.hlsLines.find("#EXTINF:") == std::string::npos
                        ? "#EXTINF:" + std::to_string(item.duration) + ",\n" + item.hlsLines
                        : item.hlsLines;
            body += m_owner.m_names[k][i] + "\n";
            longest = std::max(longest, item.duration);
            first = false;
        }
        if (first)
            return std::string();
        return "#EXTM3U\n#EXT-X-VERSION:7\n#EXT-X-TARGETDURATION:"
               + std::to_string(int64_t(std::ceil(longest)))
               + "\n#EXT-X-MEDIA-SEQUENCE:" + std::to_string(std::max<int64_t>(0, firstSequence))
               + "\n#EXT-X-PLAYLIST-TYPE:VOD\n" + body + "#EXT-X-ENDLIST\n";
    }

    StreamFetch &m_owner;
    const StreamPlan &m_plan;
    const std::string m_folder;
    const bool m_mp4;
    std::atomic<bool> m_cancel {false};
    std::atomic<bool> m_reporting {false};
    bool m_ok = false;
    std::mutex m_endsMutex;
    std::vector<int> m_childEnds; // ffmpeg's ends of the sockets, until it runs
    std::vector<std::thread> m_feeders;
    std::thread m_thread;
};

std::string StreamFetch::partsFolder(const std::string &savePath)
{
    const size_t slash = savePath.rfind('/');
    const std::string folder =
        slash == std::string::npos ? std::string() : savePath.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? savePath : savePath.substr(slash + 1);
    return folder + "." + name + ".parts";
}

void StreamFetch::discard(const std::string &savePath)
{
    remove_folder(partsFolder(savePath));
    remove_resume_record(savePath);
}

StreamFetch::StreamFetch(Plan plan, std::shared_ptr<Dispatcher> dispatcher,
                         std::function<void()> ended)
    : m_plan(std::move(plan))
    , m_dispatcher(std::move(dispatcher))
    , m_ended(std::move(ended))
{
}

StreamFetch::~StreamFetch()
{
    abort();
}

void StreamFetch::start()
{
    m_thread = std::thread([this] { run(); });
}

void StreamFetch::abort()
{
    m_abort = true;
    join();
}

void StreamFetch::finishEarly()
{
    m_finish = true;
}

void StreamFetch::join()
{
    if (m_thread.joinable())
        m_thread.join();
}

void StreamFetch::run()
{
    m_code = fetch();
    if (!m_abort)
        m_ended();
}

void StreamFetch::post(int kind, int a, int b, int64_t x, int64_t z)
{
    Event e;
    e.kind = Event::Kind(kind);
    e.id = m_plan.id;
    e.a = a;
    e.b = b;
    e.x = x;
    e.y = x;
    e.z = z;
    m_dispatcher->post(std::move(e));
}

void StreamFetch::reportProgress(const std::function<void(int64_t, int64_t)> &report)
{
    std::lock_guard<std::mutex> lock(m_reportMutex);
    if (m_begun && !m_fetchEnded)
        report(m_written, m_expected);
}

void StreamFetch::setState(size_t track, size_t index, char state)
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    m_done[track][index] = state;
}

void StreamFetch::fileIn(size_t track, size_t index, const std::string &name, int64_t size)
{
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        m_done[track][index] = kIn;
        m_sizes[track][index] = size;
        m_names[track][index] = name;
    }
    m_stateChanged.notify_all();
}

int StreamFetch::fetch()
{
    if (find_program("ffmpeg").empty()) {
        log_line("download %d: ffmpeg was not found", m_plan.id);
        return kNoTool;
    }
    const bool music = m_plan.flags & kFlagMusic;
    StreamPlan plan = plan_stream(m_plan.url, m_plan.audioUrl, m_plan.quality, music, m_abort);
    if (m_abort)
        return kNotDownloaded;
    if (plan.code != 0) {
        log_line("download %d: the stream %s is not downloaded: %s (code %d)", m_plan.id,
                 loggable_address(m_plan.url).c_str(),
                 plan.problem.empty() ? "its playlist was refused" : plan.problem.c_str(),
                 plan.code);
        return plan.code;
    }

    // What an earlier run fetched counts while the stream is the same.
    const std::string folder = partsFolder(m_plan.path);
    std::string recordedFolder, fingerprint;
    const bool earlier = load_stream_record(m_plan.path, &recordedFolder, &fingerprint)
                         && recordedFolder == folder && fingerprint == plan.fingerprint
                         && folder_exists(folder);
    if (!earlier)
        remove_folder(folder);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        log_line("download %d: cannot make the folder of its segments: %s", m_plan.id,
                 std::strerror(errno));
        return kOpenFileError;
    }
    save_stream_record(m_plan.path, folder, plan.fingerprint);
    // The save path is taken while the stream downloads (its owner's removal of it tells a later
    // run that the download is gone).
    const int placeholder = ::open(m_plan.path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (placeholder < 0) {
        log_line("download %d: cannot open the save path: %s", m_plan.id, std::strerror(errno));
        return kOpenFileError;
    }
    ::close(placeholder);
    m_tookPath = true;

    size_t have = 0, count = 0;
    int64_t written = 0;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        m_fetchOver = false;
        m_done.assign(plan.tracks.size(), {});
        m_sizes.assign(plan.tracks.size(), {});
        m_names.assign(plan.tracks.size(), {});
        for (size_t k = 0; k < plan.tracks.size(); ++k) {
            const StreamTrack &track = plan.tracks[k];
            m_done[k].assign(track.items.size(), kMissing);
            m_sizes[k].assign(track.items.size(), 0);
            m_names[k].assign(track.items.size(), std::string());
            count += track.items.size();
            for (size_t i = 0; earlier && i < track.items.size(); ++i) {
                for (const std::string &suffix : StreamFileCheck::suffixes()) {
                    const std::string name = file_name(k, i, suffix.c_str());
                    const int64_t size = size_of(folder + "/" + name);
                    if (size >= 0) {
                        m_done[k][i] = kIn;
                        m_sizes[k][i] = size;
                        m_names[k][i] = name;
                        ++have;
                        written += size;
                        break;
                    }
                }
            }
        }
    }
    m_written = written;
    if (earlier)
        log_line("download %d goes on from an earlier run: %zu of %zu files fetched", m_plan.id,
                 have, count);
    updateExpected(plan);
    m_live = plan.live;
    // A live stream's begin code tells it: 10000 and the HTTP status.
    post(Event::DownloadBegin, plan.live ? 10000 + 200 : 200, 0, m_expected);
    m_begun = true;
    log_line("download %d: stream %s, %zu file(s) in %zu track(s)", m_plan.id,
             loggable_address(m_plan.url).c_str(), count, plan.tracks.size());

    // Joined while it is fetched where every track can be fed so.
    std::unique_ptr<Joiner> joiner;
    if (Joiner::feedable(plan)) {
        joiner = std::make_unique<Joiner>(*this, plan, folder, !music);
        if (!joiner->start(true))
            joiner.reset();
    }
    int code = fetchFiles(plan, folder, joiner.get());
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        m_fetchOver = true;
    }
    m_stateChanged.notify_all();
    if (m_abort || code != 0) {
        if (joiner)
            joiner->abort();
        return m_abort ? kNotDownloaded : code;
    }
    // The last report of the transfer: every byte it fetched.
    {
        std::lock_guard<std::mutex> lock(m_reportMutex);
        m_fetchEnded = true;
        updateExpected(plan);
        const int64_t total =
            m_finish ? int64_t(m_written) : std::max<int64_t>(m_expected, m_written);
        for (const int thread : {0, -1})
            post(Event::Downloading, thread, 0, total, m_written);
    }
    post(Event::DownloadDone, 0);
    post(Event::OperateState, kStateMergingVideo);
    code = finishJoin(plan, folder, std::move(joiner));
    if (code == 0 && !m_abort)
        discard(m_plan.path);
    return code;
}

int StreamFetch::finishJoin(const StreamPlan &plan, const std::string &folder,
                            std::unique_ptr<Joiner> joiner)
{
    const bool music = m_plan.flags & kFlagMusic;
    if (!joiner) {
        joiner = std::make_unique<Joiner>(*this, plan, folder, !music);
        if (!joiner->start(false))
            return kNotDownloaded;
    }
    joiner->fetchOver();
    int code = joiner->wait();
    if (code != 0 && !m_abort && joiner->mp4()) {
        // Streams MP4 does not hold: into Matroska, which the step after makes MP4.
        joiner = std::make_unique<Joiner>(*this, plan, folder, false);
        if (!joiner->start(false))
            return kNotDownloaded;
        joiner->fetchOver();
        code = joiner->wait();
    }
    if (code != 0 || m_abort)
        return kNotDownloaded;
    if (std::rename(joiner->output().c_str(), m_plan.path.c_str()) != 0) {
        log_line("download %d: cannot put the stream at its save path: %s", m_plan.id,
                 std::strerror(errno));
        std::remove(joiner->output().c_str());
        return kOpenFileError;
    }
    m_madeMp4 = joiner->mp4();
    return 0;
}

int StreamFetch::fetchFiles(StreamPlan &plan, const std::string &folder, Joiner *joiner)
{
    (void)joiner; // fed through the state the files are marked in
    using Clock = std::chrono::steady_clock;
    CURLM *multi = curl_multi_init();
    if (!multi)
        return CURLE_FAILED_INIT;
    std::vector<std::unique_ptr<Transfer>> running;
    std::vector<size_t> cursor(plan.tracks.size(), 0); // the first file of a track not asked for
    std::vector<double> cursorTime(plan.tracks.size(), 0); // the stream time at the cursor
    int failure = 0;
    const auto reloadEvery = std::chrono::milliseconds(
        std::max<int64_t>(1000, int64_t(std::llround(plan.reloadSeconds * 1000))));
    Clock::time_point nextReload = Clock::now() + reloadEvery;
    int reloadFailures = 0;

    auto label = [&plan](size_t track, size_t index) {
        const StreamItem &item = plan.tracks[track].items[index];
        return std::string(kind_name(item.kind)) + " " + std::to_string(index + 1) + " of "
               + std::to_string(plan.tracks[track].items.size()) + " ("
               + loggable_address(item.url.empty() ? item.named : item.url) + ")";
    };
    auto startTransfer = [&](std::unique_ptr<Transfer> t) {
        const StreamItem &item = plan.tracks[t->track].items[t->index];
        if (item.url.empty()) {
            log_line("download %d: %s is no web address; the download is not whole", m_plan.id,
                     label(t->track, t->index).c_str());
            return int(CURLE_UNSUPPORTED_PROTOCOL);
        }
        setState(t->track, t->index, kAsked);
        t->owner = this;
        t->check = std::make_unique<StreamFileCheck>(item.kind);
        t->part = folder + "/" + file_name(t->track, t->index, "part");
        t->fd = ::open(t->part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        t->easy = curl_easy_init();
        if (t->fd < 0 || !t->easy)
            return t->fd < 0 ? kOpenFileError : int(CURLE_FAILED_INIT);
        CURL *e = t->easy;
        apply_request_defaults(e);
        curl_easy_setopt(e, CURLOPT_URL, item.url.c_str());
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(e, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(e, CURLOPT_BUFFERSIZE, 256L * 1024L);
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::onWrite);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
        curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
        if (item.length >= 0) {
            char range[64];
            std::snprintf(range, sizeof range, "%" PRId64 "-%" PRId64, item.offset,
                          item.offset + item.length - 1);
            curl_easy_setopt(e, CURLOPT_RANGE, range);
            t->keep = item.length;
            t->offsetWanted = item.offset;
        }
        curl_multi_add_handle(multi, e);
        running.push_back(std::move(t));
        return 0;
    };
    auto removeTransfer = [&](Transfer *t) {
        curl_multi_remove_handle(multi, t->easy);
        running.erase(
            std::remove_if(running.begin(), running.end(),
                           [t](const std::unique_ptr<Transfer> &r) { return r.get() == t; }),
            running.end());
    };
    // In each track in order, the tracks kept abreast by stream time (so that the joiner, which
    // reads them side by side, gets what it reads next); a live stream's tracks grow at their ends.
    auto nextItem = [&](size_t *track, size_t *index) {
        int best = -1;
        for (size_t k = 0; k < plan.tracks.size(); ++k) {
            size_t &i = cursor[k];
            while (i < plan.tracks[k].items.size() && m_done[k][i] != kMissing) {
                cursorTime[k] += plan.tracks[k].items[i].duration;
                ++i;
            }
            if (i < plan.tracks[k].items.size()
                && (best < 0 || cursorTime[k] < cursorTime[size_t(best)]))
                best = int(k);
        }
        if (best < 0)
            return false;
        *track = size_t(best);
        *index = cursor[size_t(best)];
        return true;
    };

    for (;;) {
        while (failure == 0 && running.size() < size_t(kParallel) && !m_finish && !m_abort) {
            auto t = std::make_unique<Transfer>();
            if (!nextItem(&t->track, &t->index))
                break;
            failure = startTransfer(std::move(t));
        }
        if (failure != 0 || m_abort || m_finish || (running.empty() && !plan.live))
            break;
        if (plan.live && Clock::now() >= nextReload) {
            // What the live playlist or manifest names since it was read.
            const int code = reload_stream(plan, m_abort);
            nextReload = Clock::now() + reloadEvery;
            if (code != 0 && ++reloadFailures >= kRetries + 1) {
                log_line("download %d: the live stream %s could not be read again (code %d)",
                         m_plan.id, loggable_address(m_plan.url).c_str(), code);
                failure = code;
                break;
            }
            if (code == 0)
                reloadFailures = 0;
            {
                std::lock_guard<std::mutex> lock(m_stateMutex);
                for (size_t k = 0; k < plan.tracks.size(); ++k) {
                    const size_t count = plan.tracks[k].items.size();
                    m_done[k].resize(count, kMissing);
                    m_sizes[k].resize(count, 0);
                    m_names[k].resize(count);
                }
            }
            continue;
        }
        int active = 0;
        curl_multi_perform(multi, &active);
        int left = 0;
        while (CURLMsg *msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE)
                continue;
            Transfer *t = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char **>(&t));
            const CURLcode result = msg->data.result;
            long status = 0;
            curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
            ::close(t->fd);
            t->fd = -1;
            int code = 0;
            if (t->writeFailed)
                code = CURLE_WRITE_ERROR;
            else if (result == CURLE_WRITE_ERROR && t->complete)
                code = 0;
            else if (result == CURLE_HTTP_RETURNED_ERROR)
                code = int(status);
            else if (result != CURLE_OK)
                code = result;
            else if (t->keep >= 0 && t->received != t->keep)
                code = CURLE_PARTIAL_FILE;
            if (code == 0)
                code = t->check->finish();
            if (code == 0) {
                const std::string name = file_name(t->track, t->index, t->check->suffix().c_str());
                if (std::rename(t->part.c_str(), (folder + "/" + name).c_str()) != 0)
                    code = kOpenFileError;
                else
                    fileIn(t->track, t->index, name, t->received);
            }
            if (code != 0) {
                m_written -= t->received;
                std::remove(t->part.c_str());
            }
            if (code != 0 && retriable(code) && t->attempts < kRetries) {
                log_line("download %d: %s broke off (code %d); fetching it again", m_plan.id,
                         label(t->track, t->index).c_str(), code);
                auto again = std::make_unique<Transfer>();
                again->track = t->track;
                again->index = t->index;
                again->attempts = t->attempts + 1;
                removeTransfer(t);
                failure = startTransfer(std::move(again));
                continue;
            }
            if (code != 0)
                log_line("download %d: %s failed with code %d; the download is not whole",
                         m_plan.id, label(t->track, t->index).c_str(), code);
            removeTransfer(t);
            if (code != 0) {
                failure = code;
                break;
            }
        }
        if (failure != 0)
            break;
        updateExpected(plan);
        if (failure != 0)
            break;
        int waitMs = kPollMs;
        if (plan.live) {
            const auto untilReload =
                std::chrono::duration_cast<std::chrono::milliseconds>(nextReload - Clock::now());
            waitMs = int(std::clamp<int64_t>(untilReload.count(), 1, kPollMs));
        }
        curl_multi_poll(multi, nullptr, 0, waitMs, nullptr);
    }
    // What did not arrive whole goes.
    for (const auto &t : running) {
        setState(t->track, t->index, kMissing);
        curl_multi_remove_handle(multi, t->easy);
        ::close(t->fd);
        t->fd = -1;
        m_written -= t->received;
        std::remove(t->part.c_str());
    }
    running.clear();
    curl_multi_cleanup(multi);
    return failure;
}

void StreamFetch::updateExpected(const StreamPlan &plan)
{
    if (plan.live) {
        m_expected = 0; // a live stream's end is not known
        return;
    }
    bool allKnown = true;
    int64_t known = 0;
    double estimate = 0;
    bool estimable = true;
    for (size_t k = 0; k < plan.tracks.size(); ++k) {
        const StreamTrack &track = plan.tracks[k];
        int64_t bytes = 0;
        double seconds = 0;
        for (size_t i = 0; i < track.items.size(); ++i) {
            const StreamItem &item = track.items[i];
            if (item.length >= 0)
                known += item.length;
            else
                allKnown = false;
            if (m_done[k][i] == kIn) {
                bytes += m_sizes[k][i];
                seconds += item.duration;
            }
        }
        if (seconds > 0 && track.length > 0)
            estimate += double(bytes) * track.length / seconds;
        else
            estimable = false;
    }
    const int64_t written = m_written;
    if (allKnown)
        m_expected = std::max(known, written);
    else if (estimable)
        m_expected = std::max(int64_t(std::llround(estimate)), written);
}

} // namespace omu
