#include "stream_fetch.h"

#include "callbacks.h"
#include "codes.h"
#include "dispatcher.h"
#include "http.h"
#include "log.h"
#include "process.h"

#include <cmath>
#include <cstdlib>
#include <regex>
#include <sstream>
#include <sys/stat.h>

namespace omu {

namespace {

constexpr size_t kMaxPlaylist = 4 * 1024 * 1024;
// What ffmpeg may open for a stream: never a local file, whatever a playlist names.
const char *const kStreamProtocols = "http,https,tcp,tls,crypto";
const char *const kStallUs = "15000000";

bool starts_with(const std::string &text, const char *prefix)
{
    return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

std::string trimmed(const std::string &line)
{
    const size_t first = line.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
    if (first == std::string::npos)
        return std::string();
    return line.substr(first, line.find_last_not_of(" \t\r\n") + 1 - first);
}

bool is_hls(const std::string &text)
{
    return starts_with(trimmed(text.substr(0, 64)), "#EXTM3U");
}

bool is_dash(const std::string &text)
{
    return text.find("<MPD") != std::string::npos;
}

// The address of the first variant a master playlist names, or "" for a media playlist.
std::string first_variant(const std::string &text)
{
    std::istringstream lines(text);
    std::string line;
    bool next = false;
    while (std::getline(lines, line)) {
        line = trimmed(line);
        if (starts_with(line, "#EXT-X-STREAM-INF"))
            next = true;
        else if (next && !line.empty() && line[0] != '#')
            return line;
    }
    return std::string();
}

// "PT1H2M3.5S" in seconds.
double iso_duration(const std::string &text)
{
    static const std::regex form("P(?:([0-9.]+)D)?T?(?:([0-9.]+)H)?(?:([0-9.]+)M)?(?:([0-9.]+)S)?");
    std::smatch m;
    if (!std::regex_match(text, m, form))
        return 0;
    const double factor[] = {0, 86400, 3600, 60, 1};
    double seconds = 0;
    for (int i = 1; i <= 4; ++i) {
        if (m[i].matched)
            seconds += std::strtod(m[i].str().c_str(), nullptr) * factor[i];
    }
    return seconds;
}

// An attribute of the manifest's MPD element.
std::string mpd_attribute(const std::string &text, const char *name)
{
    const size_t start = text.find("<MPD");
    const size_t end = text.find('>', start);
    if (start == std::string::npos || end == std::string::npos)
        return std::string();
    const std::string tag = text.substr(start, end - start);
    const std::regex form(std::string("\\s") + name + "\\s*=\\s*[\"']([^\"']*)[\"']");
    std::smatch m;
    return std::regex_search(tag, m, form) ? m[1].str() : std::string();
}

int failure_of(const Fetch &f)
{
    if (f.curlCode != CURLE_OK)
        return f.curlCode;
    return f.status >= 300 ? int(f.status) : 0;
}

int64_t file_size(const std::string &path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? int64_t(st.st_size) : -1;
}

int64_t number_after(const std::string &line, size_t at)
{
    const long long value = std::strtoll(line.c_str() + at, nullptr, 10);
    return value > 0 ? value : 0;
}

} // namespace

bool StreamFetch::isLive(const std::string &text)
{
    if (is_hls(text))
        return first_variant(text).empty() && text.find("#EXT-X-ENDLIST") == std::string::npos
               && text.find("#EXT-X-PLAYLIST-TYPE:VOD") == std::string::npos;
    if (is_dash(text))
        return mpd_attribute(text, "type") == "dynamic";
    return false;
}

double StreamFetch::lengthOf(const std::string &text)
{
    if (is_dash(text))
        return iso_duration(mpd_attribute(text, "mediaPresentationDuration"));
    double seconds = 0;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        line = trimmed(line);
        if (starts_with(line, "#EXTINF:"))
            seconds += std::strtod(line.c_str() + 8, nullptr);
    }
    return seconds;
}

std::vector<std::string> StreamFetch::ffmpegArguments(const Plan &plan)
{
    std::vector<std::string> args = {"-nostdin", "-hide_banner", "-v", "error", "-y"};
    const auto input = [&args](const std::string &url) {
        args.insert(args.end(),
                    {"-protocol_whitelist", kStreamProtocols, "-rw_timeout", kStallUs, "-i", url});
    };
    input(plan.url);
    if (!plan.audioUrl.empty()) {
        input(plan.audioUrl);
        args.insert(args.end(), {"-map", "0:v:0", "-map", "1:a:0"});
    }
    // One video and one sound stream (the best of a master playlist), copied as they come. The
    // sound alone goes into Matroska, which holds any codec; the MP3 is made after.
    const bool music = plan.flags & kFlagMusic;
    if (music)
        args.push_back("-vn");
    args.insert(args.end(),
                {"-sn", "-dn", "-c", "copy", "-f", music ? "matroska" : "mp4", "-progress",
                 "pipe:1", "-stats_period", "0.25", "-nostats", "file:" + plan.path});
    return args;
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

int64_t StreamFetch::expectedTotal() const
{
    const int64_t written = m_written;
    const int64_t at = m_outTimeUs;
    const int64_t length = m_lengthUs;
    if (written <= 0 || at <= 0 || length <= 0)
        return 0;
    return std::max<int64_t>(written, int64_t(double(written) * double(length) / double(at)));
}

void StreamFetch::run()
{
    m_code = fetch();
    if (!m_abort)
        m_ended();
}

int StreamFetch::fetch()
{
    const std::string ffmpeg = find_program("ffmpeg");
    if (ffmpeg.empty()) {
        log_line("download %d: ffmpeg was not found", m_plan.id);
        return kNoTool;
    }
    Fetch list;
    list.url = m_plan.url;
    list.cancel = &m_abort;
    list.bodyLimit = [](const Fetch &) { return kMaxPlaylist; };
    omu::fetch(list);
    if (const int code = failure_of(list))
        return code;
    std::string text = list.body;
    if (is_hls(text)) {
        // Whether it is live shows in a media playlist.
        const std::string variant = first_variant(text);
        if (!variant.empty()) {
            Fetch media;
            media.url = resolve_url(list.effectiveUrl, variant);
            media.cancel = &m_abort;
            media.bodyLimit = list.bodyLimit;
            omu::fetch(media);
            if (const int code = failure_of(media))
                return code;
            text = media.body;
        }
    } else if (!is_dash(text)) {
        log_line("download %d: no HLS playlist or DASH manifest", m_plan.id);
        return kNotDownloaded;
    }
    if (isLive(text)) {
        log_line("download %d: live streams are not downloaded", m_plan.id);
        return kNotDownloaded;
    }
    m_lengthUs = int64_t(std::llround(lengthOf(text) * 1e6));

    Event begin;
    begin.kind = Event::DownloadBegin;
    begin.id = m_plan.id;
    begin.a = 200;
    m_dispatcher->post(std::move(begin));
    m_begun = true;

    ProcessRun run;
    run.args = {ffmpeg};
    const std::vector<std::string> args = ffmpegArguments(m_plan);
    run.args.insert(run.args.end(), args.begin(), args.end());
    run.cancel = &m_abort;
    run.interrupt = &m_finish;
    run.onLine = [this](const std::string &line) {
        if (starts_with(line, "total_size="))
            m_written = number_after(line, 11);
        else if (starts_with(line, "out_time_us="))
            m_outTimeUs = number_after(line, 12);
    };
    log_line("download %d: stream %s", m_plan.id, loggable_address(m_plan.url).c_str());
    const bool ok = run_process(run);
    const int64_t size = file_size(m_plan.path);
    if (ok || (m_finish && !m_abort && size > 0)) {
        m_written = std::max<int64_t>(size, 0);
        return 0;
    }
    if (!m_abort)
        log_line("download %d: ffmpeg failed (exit code %d): %s", m_plan.id, run.exitCode,
                 run.err.c_str());
    return kNotDownloaded;
}

} // namespace omu
