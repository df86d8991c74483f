#include "parse.h"

#include "http.h"
#include "log.h"
#include "media.h"
#include "page.h"
#include "stream_plan.h"
#include "ytdlp.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <set>
#include <vector>

namespace omu {

namespace {

constexpr size_t kMaxPage = 1024 * 1024;
constexpr size_t kMaxPlaylist = 4 * 1024 * 1024;
constexpr int kProbeMs = 30000;
constexpr size_t kMaxCandidates = 4;

// Stream: an HLS playlist or a DASH manifest.
enum class Kind { None, Page, Video, Audio, Stream };

const std::set<std::string> kVideoSuffixes = {"mp4", "m4v", "mov",  "webm", "mkv", "avi", "flv",
                                              "wmv", "mpg", "mpeg", "ts",   "3gp", "ogv"};
const std::set<std::string> kAudioSuffixes = {"mp3", "m4a", "aac",  "wav", "flac",
                                              "ogg", "oga", "opus", "wma"};

std::string suffix_of(const std::string &name)
{
    const size_t dot = name.rfind('.');
    return dot == std::string::npos || dot == 0 ? std::string() : to_lower(name.substr(dot + 1));
}

std::string without_suffix(const std::string &name)
{
    const size_t dot = name.rfind('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

// The file name a Content-Disposition header gives (filename* before filename), without folders.
std::string disposition_name(const std::string &header)
{
    std::string name;
    const std::string lower = to_lower(header);
    size_t at = lower.find("filename*=");
    if (at != std::string::npos) {
        std::string value = header.substr(at + 10);
        value = value.substr(0, value.find(';'));
        const size_t quote = value.find("''"); // charset''encoded
        name = percent_decode(quote == std::string::npos ? value : value.substr(quote + 2));
    } else if ((at = lower.find("filename=")) != std::string::npos) {
        std::string value = header.substr(at + 9);
        if (!value.empty() && value[0] == '"') {
            const size_t end = value.find('"', 1);
            name = value.substr(1, end == std::string::npos ? std::string::npos : end - 1);
        } else {
            name = value.substr(0, value.find(';'));
        }
    }
    const size_t slash = name.find_last_of("/\\");
    if (slash != std::string::npos)
        name = name.substr(slash + 1);
    const size_t first = name.find_first_not_of(' ');
    return first == std::string::npos ? std::string()
                                      : name.substr(first, name.find_last_not_of(' ') + 1 - first);
}

// The kind of an answer: by its Content-Type, then by the suffix of its file name.
Kind kind_of(const Fetch &f)
{
    const std::string &type = f.contentType;
    if (type.find("mpegurl") != std::string::npos || type.find("dash+xml") != std::string::npos)
        return Kind::Stream;
    if (type.rfind("video/", 0) == 0)
        return Kind::Video;
    if (type.rfind("audio/", 0) == 0)
        return Kind::Audio;
    if (type == "text/html" || type == "application/xhtml+xml")
        return Kind::Page;
    std::string name = disposition_name(f.contentDisposition);
    if (name.empty())
        name = last_path_segment(f.effectiveUrl);
    const std::string suffix = suffix_of(name);
    if (suffix == "m3u8" || suffix == "mpd")
        return Kind::Stream;
    if (kVideoSuffixes.count(suffix))
        return Kind::Video;
    if (kAudioSuffixes.count(suffix))
        return Kind::Audio;
    return type.empty() ? Kind::Page : Kind::None;
}

ParseAnswer failure(int code, const ParseRequest &r)
{
    return {code, r.param};
}

ParseAnswer no_media(const ParseRequest &r)
{
    return {200, no_media_answer(r.param)};
}

// What yt-dlp reads of an address that names no media a simple parse finds.
ParseAnswer no_media_or_ytdlp(const ParseRequest &r, const std::atomic<bool> &cancel)
{
    const std::string found = cancel ? std::string() : ytdlp_parse_answer(r, cancel);
    return found.empty() ? no_media(r) : ParseAnswer {200, found};
}

// The head of a media address, for its kind, size and name.
struct MediaHead
{
    Fetch fetch;
    Kind kind = Kind::None;
};

void fetch_head(MediaHead &head, const std::string &url, const std::string &cookies,
                const std::atomic<bool> &cancel, size_t pageBytes)
{
    head.fetch.url = url;
    head.fetch.cookies = cookies;
    head.fetch.cancel = &cancel;
    head.fetch.bodyLimit = [&head, pageBytes](const Fetch &f) {
        head.kind = kind_of(f);
        return head.kind == Kind::Page ? pageBytes : head.kind == Kind::Stream ? kMaxPlaylist : 0;
    };
    fetch(head.fetch);
}

int failure_code(const Fetch &f)
{
    if (f.curlCode != CURLE_OK)
        return f.curlCode;
    return f.status >= 300 ? int(f.status) : 0;
}

// The length of an HLS media playlist, fetched (0 when it cannot be read or is live).
double playlist_length(const std::string &url, const std::atomic<bool> &cancel)
{
    Fetch f;
    f.url = url;
    f.cancel = &cancel;
    f.bodyLimit = [](const Fetch &) { return kMaxPlaylist; };
    fetch(f);
    if (failure_code(f) != 0)
        return 0;
    const StreamInfo info = read_stream_info(f.body, f.effectiveUrl);
    return info.live ? 0 : info.length; // a live stream has no length yet
}

// The answer for an HLS playlist or a DASH manifest: its picture (or, for file type 1, its sound)
// chosen by the asked quality among its variants or representations. The links name what the
// download fetches: an HLS variant's playlist (with its separate sound rendition as the audio
// link), or the manifest, whose representation the download chooses by the same quality.
ParseAnswer stream_answer(const ParseRequest &r, const Fetch &f, const PageMedia &page,
                          const std::atomic<bool> &cancel)
{
    const StreamInfo info = read_stream_info(f.body, f.effectiveUrl);
    if (info.type == StreamInfo::None || !info.problem.empty() || info.choices.empty()) {
        log_line("parse of %s: a stream that is not downloaded: %s",
                 loggable_address(r.url).c_str(),
                 info.problem.empty() ? "no playlist" : info.problem.c_str());
        return no_media(r);
    }
    const bool music = r.fileType == 1;
    const bool dash = info.type == StreamInfo::Dash;
    nlohmann::ordered_json download;
    int64_t bandwidth = 0;
    double length = info.live ? 0 : info.length; // a live stream has no length yet
    int height = 0;
    if (dash) {
        std::vector<StreamChoice> pictures;
        int64_t sound = 0;
        for (const StreamChoice &c : info.choices) {
            if (c.video)
                pictures.push_back(c);
            else
                sound = std::max(sound, c.bandwidth);
        }
        const int picked = pictures.empty() ? -1 : pick_choice(pictures, r.quality, false);
        height = picked >= 0 ? pictures[size_t(picked)].height : 0;
        bandwidth = sound + (picked >= 0 && !music ? pictures[size_t(picked)].bandwidth : 0);
        if (music || picked < 0)
            download = {{"bit", 1}, {"audio", {{"link", f.url}, {"quality", 0}}}};
        else
            download = {{"bit", 2}, {"video", {{"link", f.url}, {"quality", height}}}};
    } else {
        const StreamChoice &c = info.choices[size_t(pick_choice(info.choices, r.quality, music))];
        height = c.height;
        bandwidth = c.bandwidth;
        if (info.type == StreamInfo::HlsMaster)
            length = playlist_length(music && !c.audioUrl.empty() ? c.audioUrl : c.url, cancel);
        if (music)
            download = {
                {"bit", 1},
                {"audio", {{"link", c.audioUrl.empty() ? c.url : c.audioUrl}, {"quality", 0}}}};
        else if (!c.audioUrl.empty())
            download = {{"bit", 3},
                        {"video", {{"link", c.url}, {"quality", height}}},
                        {"audio", {{"link", c.audioUrl}, {"quality", 0}}}};
        else
            download = {{"bit", 2}, {"video", {{"link", c.url}, {"quality", height}}}};
    }
    std::string name = page.title;
    if (name.empty())
        name = without_suffix(last_path_segment(f.url));
    if (name.empty())
        name = url_part(r.url, CURLUPART_HOST);
    const std::string thumbnail = !page.poster.empty() ? page.poster : page.image;
    const std::string subtitles = pick_track(page.tracks, r.subtitleLanguage);
    nlohmann::ordered_json answer;
    answer["param"] = r.param;
    answer["saveLocation"] = r.savePath;
    answer["ext"] = dash ? "mpd" : "m3u8";
    answer["name"] = name;
    answer["thumbnail"] = thumbnail;
    answer["duration"] = duration_text(length);
    answer["totalSize"] = bandwidth > 0 && length > 0 ? int64_t(double(bandwidth) * length / 8) : 0;
    if (!page.favicon.empty())
        answer["favicon"] = page.favicon;
    answer["hideThumbnails"] = thumbnail.empty() ? 1 : 0;
    answer["downloadUrl"] = r.url;
    answer["subtitles"] =
        subtitles.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(subtitles);
    answer["downloadInfo"] = download;
    log_line("parse of %s: %s stream, %d lines of %zu choice(s)", loggable_address(r.url).c_str(),
             dash ? "DASH" : "HLS", height, info.choices.size());
    return {200, answer.dump()};
}

} // namespace

std::string no_media_answer(const std::string &param)
{
    nlohmann::ordered_json answer;
    answer["param"] = param;
    answer["ext"] = "";
    answer["downloadInfo"] = {{"code", {{"error", "3008"}}}};
    return answer.dump();
}

ParseRequest batch_request(const std::string &address, const std::string &cookies)
{
    ParseRequest r;
    r.cookies = cookies;
    const size_t tail = address.find("\"quality");
    r.url = address.substr(0, tail);
    if (tail == std::string::npos)
        return r;
    size_t from = tail + 1;
    while (from <= address.size()) {
        const size_t end = std::min(address.find('"', from), address.size());
        const std::string field = address.substr(from, end - from);
        const size_t star = field.find('*');
        const std::string key = field.substr(0, star);
        const std::string value =
            star == std::string::npos ? std::string() : field.substr(star + 1);
        if (key == "quality")
            r.quality = std::atoi(value.c_str());
        else if (key == "type")
            r.fileType = value == "music" ? 1 : 2;
        else if (key == "subtitleLan")
            r.subtitleLanguage = value;
        else if (key == "param")
            r.param = address.substr(from + 6); // the rest: the task's file id follows "param*"
        if (key == "param")
            break;
        from = end + 1;
    }
    return r;
}

ParseAnswer run_parse(const ParseRequest &r, const std::atomic<bool> &cancel)
{
    log_line("parse of %s", loggable_address(r.url).c_str());
    MediaHead first;
    fetch_head(first, r.url, r.cookies, cancel, kMaxPage);
    if (const int code = failure_code(first.fetch))
        return failure(code, r);
    if (first.kind == Kind::Stream)
        return stream_answer(r, first.fetch, PageMedia(), cancel);
    if (first.kind == Kind::None)
        return no_media(r);

    PageMedia page;
    MediaHead found;
    const MediaHead *media = &first;
    if (first.kind == Kind::Page) {
        page = read_page(first.fetch.body, first.fetch.effectiveUrl);
        std::vector<std::string> candidates = r.fileType == 1 ? page.audios : page.videos;
        const std::vector<std::string> &others = r.fileType == 1 ? page.videos : page.audios;
        candidates.insert(candidates.end(), others.begin(), others.end());
        int firstFailure = 0;
        media = nullptr;
        for (size_t i = 0; i < candidates.size() && i < kMaxCandidates && !cancel; ++i) {
            found = MediaHead();
            fetch_head(found, candidates[i],
                       same_host(candidates[i], r.url) ? r.cookies : std::string(), cancel, 0);
            if (const int code = failure_code(found.fetch)) {
                firstFailure = firstFailure ? firstFailure : code;
            } else if (found.kind == Kind::Stream) {
                return stream_answer(r, found.fetch, page, cancel);
            } else if (found.kind == Kind::Video || found.kind == Kind::Audio) {
                media = &found;
                break;
            }
        }
        if (!media)
            return firstFailure ? failure(firstFailure, r) : no_media_or_ytdlp(r, cancel);
    }
    if (cancel)
        return failure(CURLE_ABORTED_BY_CALLBACK, r);

    const Fetch &m = media->fetch;
    const MediaInfo info = probe_media(m.effectiveUrl, true, kProbeMs, &cancel);
    const bool audio =
        r.fileType == 1 || media->kind == Kind::Audio || (info.ok && info.videoCodec.empty());
    std::string name = disposition_name(m.contentDisposition);
    if (name.empty())
        name = last_path_segment(m.url);
    if (name.empty())
        name = last_path_segment(m.effectiveUrl);
    name = without_suffix(name);
    if (first.kind == Kind::Page && !page.title.empty())
        name = page.title;
    if (name.empty())
        name = url_part(r.url, CURLUPART_HOST);
    const std::string thumbnail = !page.poster.empty() ? page.poster : page.image;
    const std::string subtitles = pick_track(page.tracks, r.subtitleLanguage);

    nlohmann::ordered_json answer;
    answer["param"] = r.param;
    answer["saveLocation"] = r.savePath;
    answer["ext"] = audio ? "mp3" : "mp4";
    answer["name"] = name;
    answer["thumbnail"] = thumbnail;
    answer["duration"] = duration_text(info.duration);
    answer["totalSize"] = m.length > 0 ? m.length : 0;
    if (!page.favicon.empty())
        answer["favicon"] = page.favicon;
    answer["hideThumbnails"] = thumbnail.empty() ? 1 : 0;
    answer["downloadUrl"] = r.url;
    answer["subtitles"] =
        subtitles.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(subtitles);
    if (audio)
        answer["downloadInfo"] = {{"bit", 1},
                                  {"audio", {{"link", m.url}, {"quality", info.audioKbps}}}};
    else
        answer["downloadInfo"] = {{"bit", 2},
                                  {"video", {{"link", m.url}, {"quality", info.height}}}};
    log_line("parse of %s: %s, %s", loggable_address(r.url).c_str(), audio ? "audio" : "video",
             info.ok ? "probed" : "not probed");
    return {200, answer.dump()};
}

} // namespace omu
