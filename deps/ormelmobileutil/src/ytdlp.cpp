#include "ytdlp.h"

#include "folder.h"
#include "http.h"
#include "log.h"
#include "media.h"
#include "process.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace omu {

namespace {

constexpr int kRunMs = 60000;
constexpr int kVersionMs = 15000;
constexpr int kProbeMs = 30000;
constexpr int kMaxProbes = 4;

using Json = nlohmann::json;

std::string text_of(const Json &object, const char *key)
{
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

double number_of(const Json &object, const char *key)
{
    const auto it = object.find(key);
    return it != object.end() && it->is_number() ? it->get<double>() : 0;
}

bool web_address(const std::string &url)
{
    const std::string scheme = to_lower(url_part(url, CURLUPART_SCHEME));
    return (scheme == "http" || scheme == "https") && !url.empty() && url[0] != '-';
}

// "a=1; b=2" as a Netscape cookie file for the address's host alone; "" when nothing fits.
std::string cookie_file_text(const std::string &url, const std::string &cookies)
{
    const std::string host = to_lower(url_part(url, CURLUPART_HOST));
    if (host.empty())
        return std::string();
    std::string lines;
    std::istringstream pairs(cookies);
    std::string pair;
    while (std::getline(pairs, pair, ';')) {
        const size_t first = pair.find_first_not_of(' ');
        if (first == std::string::npos)
            continue;
        pair = pair.substr(first, pair.find_last_not_of(' ') + 1 - first);
        const size_t equals = pair.find('=');
        // A tab or line break would make fields or lines of its own.
        if (equals == 0 || equals == std::string::npos
            || pair.find_first_of("\t\r\n") != std::string::npos)
            continue;
        lines += host + "\tFALSE\t/\tFALSE\t0\t" + pair.substr(0, equals) + "\t"
                 + pair.substr(equals + 1) + "\n";
    }
    return lines.empty() ? std::string() : "# Netscape HTTP Cookie File\n" + lines;
}

// What yt-dlp says of the address, or null.
Json dump(const std::string &url, const std::string &cookies, const std::atomic<bool> &cancel)
{
    const std::string program = ytdlp_program();
    if (program.empty() || !web_address(url))
        return Json();
    ProcessRun run;
    run.args = {program,          "--dump-single-json", "--no-playlist",    "--ignore-config",
                "--no-cache-dir", "--no-warnings",      "--socket-timeout", "15"};
    std::string cookieFile;
    const std::string cookieText = cookies.empty() ? std::string() : cookie_file_text(url, cookies);
    if (!cookieText.empty()) {
        cookieFile = write_private_file("cookies", cookieText);
        if (!cookieFile.empty())
            run.args.insert(run.args.end(), {"--cookies", cookieFile});
    }
    run.args.insert(run.args.end(), {"--", url});
    run.timeoutMs = kRunMs;
    run.cancel = &cancel;
    const bool ok = run_process(run);
    if (!cookieFile.empty())
        ::unlink(cookieFile.c_str());
    if (!ok) {
        if (!run.cancelled)
            log_line("yt-dlp found nothing at %s (exit code %d%s)", loggable_address(url).c_str(),
                     run.exitCode, run.timedOut ? ", out of time" : "");
        return Json();
    }
    Json doc = Json::parse(run.out, nullptr, false);
    return doc.is_object() ? doc : Json();
}

struct Format
{
    std::string url;
    std::string protocol;
    bool video = false;
    bool audio = false;
    int height = 0;
    int kbps = 0;
    int64_t size = 0;

    bool hls() const { return protocol.rfind("m3u8", 0) == 0; }
    bool dash() const { return protocol == "http_dash_segments"; }
    bool stream() const { return hls() || dash(); }
};

// What yt-dlp's readers of any page (the generic one and its HTML5 media reader) add to a title
// that the page gives once: " (1)" after the page's title.
std::string title_of(const Json &info)
{
    std::string title = text_of(info, "title");
    const std::string extractor = text_of(info, "extractor");
    if (extractor != "html5" && extractor != "generic")
        return title;
    static const std::regex counted("^(.*) \\([0-9]+\\)$");
    std::smatch m;
    return std::regex_match(title, m, counted) ? m[1].str() : title;
}

// A list (a page with several media): its entries; else the info itself.
std::vector<Json> entries_of(const Json &info)
{
    const auto it = info.find("entries");
    std::vector<Json> out;
    if (text_of(info, "_type") == "playlist" && it != info.end() && it->is_array()) {
        for (const Json &entry : *it) {
            if (entry.is_object())
                out.push_back(entry);
        }
        return out;
    }
    out.push_back(info);
    return out;
}

// The formats a download of this library can take: http, https, HLS and DASH addresses.
std::vector<Format> formats_of(const Json &info)
{
    std::vector<Json> list;
    const auto it = info.find("formats");
    if (it != info.end() && it->is_array() && !it->empty())
        list.assign(it->begin(), it->end());
    else
        list.push_back(info);
    std::vector<Format> out;
    for (const Json &f : list) {
        if (!f.is_object())
            continue;
        Format format;
        format.url = text_of(f, "url");
        format.protocol = text_of(f, "protocol");
        if (format.protocol.empty())
            format.protocol = "https";
        // A DASH format names the manifest: the download chooses its representation by quality.
        if (format.dash() && !text_of(f, "manifest_url").empty())
            format.url = text_of(f, "manifest_url");
        if (!web_address(format.url)
            || (format.protocol != "http" && format.protocol != "https" && !format.stream()))
            continue;
        // yt-dlp says "none" for a kind a format lacks; nothing said, it may hold both.
        format.video = text_of(f, "vcodec") != "none";
        format.audio = text_of(f, "acodec") != "none";
        format.height = int(number_of(f, "height"));
        format.kbps =
            int(std::lround(number_of(f, "abr") > 0 ? number_of(f, "abr") : number_of(f, "tbr")));
        format.size = int64_t(number_of(f, "filesize") > 0 ? number_of(f, "filesize")
                                                           : number_of(f, "filesize_approx"));
        out.push_back(format);
    }
    return out;
}

// Heights yt-dlp did not give, by ffprobe on the address (a few at most).
void probe_heights(std::vector<Format> &formats, const std::atomic<bool> &cancel)
{
    int probes = 0;
    for (Format &f : formats) {
        if (!f.video || f.height > 0 || f.stream() || probes >= kMaxProbes || cancel)
            continue;
        ++probes;
        const MediaInfo info = probe_media(f.url, true, kProbeMs, &cancel);
        f.height = info.height;
        if (info.ok && info.videoCodec.empty())
            f.video = false;
    }
}

// The best of `formats` that `fits` for a video of `quality` lines (0: the highest).
const Format *pick(const std::vector<Format> &formats, int quality, bool (*fits)(const Format &))
{
    const Format *best = nullptr;
    for (const Format &f : formats) {
        if (!fits(f))
            continue;
        if (!best) {
            best = &f;
            continue;
        }
        const bool under = quality <= 0 || f.height <= quality;
        const bool bestUnder = quality <= 0 || best->height <= quality;
        if (under != bestUnder ? under
                               : (under ? f.height > best->height : f.height < best->height))
            best = &f;
    }
    return best;
}

std::string subtitle_of(const Json &info, const std::string &language)
{
    const auto subs = info.find("subtitles");
    if (language.empty() || subs == info.end() || !subs->is_object())
        return std::string();
    for (auto it = subs->begin(); it != subs->end(); ++it) {
        if (language != "auto" && it.key() != language && it.key().rfind(language + "-", 0) != 0)
            continue;
        if (!it->is_array())
            continue;
        for (const Json &track : *it) {
            if (track.is_object() && text_of(track, "ext") == "vtt"
                && web_address(text_of(track, "url")))
                return text_of(track, "url");
        }
    }
    return std::string();
}

} // namespace

std::string ytdlp_program()
{
    return find_program("yt-dlp");
}

std::string ytdlp_version()
{
    const std::string program = ytdlp_program();
    if (program.empty())
        return std::string();
    ProcessRun run;
    run.args = {program, "--ignore-config", "--version"};
    run.timeoutMs = kVersionMs;
    if (!run_process(run))
        return std::string();
    return run.out.substr(0, run.out.find_first_of("\r\n"));
}

std::string ytdlp_page_answer(const std::string &url, const std::string &cookies,
                              const std::atomic<bool> &cancel)
{
    const Json info = dump(url, cookies, cancel);
    if (info.is_null())
        return std::string();
    const std::vector<Json> entries = entries_of(info);
    // The qualities of the first media; a list names every media of the page beside them.
    std::map<int, std::vector<std::string>> byHeight;
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Json &entry : entries) {
        std::vector<Format> formats = formats_of(entry);
        if (formats.empty())
            continue;
        if (byHeight.empty()) {
            probe_heights(formats, cancel);
            for (const Format &f : formats) {
                if (f.video)
                    byHeight[f.height].push_back(f.url);
            }
        }
        const Format *best = pick(formats, 0, [](const Format &f) { return f.video; });
        if (!best)
            best = &formats.front();
        list.push_back({{"title", entries.size() > 1 ? text_of(entry, "title") : title_of(entry)},
                        {"url", best->url},
                        {"thumbnail", text_of(entry, "thumbnail")},
                        {"duration", duration_text(number_of(entry, "duration"))}});
    }
    if (byHeight.empty())
        return std::string();
    nlohmann::ordered_json videos = nlohmann::ordered_json::array();
    for (auto it = byHeight.rbegin(); it != byHeight.rend(); ++it) {
        nlohmann::ordered_json items = nlohmann::ordered_json::array();
        for (const std::string &address : it->second)
            items.push_back({{"url", address}});
        videos.push_back({{"formatNote", std::to_string(it->first) + "p"},
                          {"quality", it->first},
                          {"standby_items", items}});
    }
    const Json &first = entries.front();
    nlohmann::ordered_json answer;
    answer["code"] = {{"error", "0000"}};
    answer["data"] = {{"title", entries.size() > 1 ? text_of(info, "title") : title_of(first)},
                      {"thumbnail", text_of(first, "thumbnail")},
                      {"duration", duration_text(number_of(first, "duration"))},
                      {"videos", videos}};
    if (list.size() > 1)
        answer["data"]["entries"] = list;
    return answer.dump();
}

std::string ytdlp_parse_answer(const ParseRequest &r, const std::atomic<bool> &cancel)
{
    const Json dumped = dump(r.url, r.cookies, cancel);
    if (dumped.is_null())
        return std::string();
    // A page with several media: the first one that can be fetched.
    const std::vector<Json> entries = entries_of(dumped);
    std::vector<Format> formats;
    const Json *chosen = nullptr;
    for (const Json &entry : entries) {
        formats = formats_of(entry);
        if (!formats.empty()) {
            chosen = &entry;
            break;
        }
    }
    if (!chosen)
        return std::string();
    const Json &info = *chosen;
    probe_heights(formats, cancel);
    const bool music = r.fileType == 1;
    const Format *video = nullptr;
    const Format *audio = nullptr;
    if (music) {
        audio = pick(formats, 0, [](const Format &f) { return f.audio && !f.video; });
        if (!audio)
            audio = pick(formats, 0, [](const Format &f) { return f.audio; });
    } else {
        video = pick(formats, r.quality, [](const Format &f) { return f.video && f.audio; });
        if (!video) {
            // The picture and the sound apart: fetched both and merged.
            video =
                pick(formats, r.quality, [](const Format &f) { return f.video && !f.stream(); });
            audio = pick(formats, 0,
                         [](const Format &f) { return f.audio && !f.video && !f.stream(); });
        }
        if (!video) {
            // A manifest holds both: the download takes its sound beside the chosen picture.
            video = pick(formats, r.quality, [](const Format &f) { return f.video && f.dash(); });
            audio = nullptr;
        }
    }
    if (!video && !audio)
        return std::string();

    const std::string title = entries.size() > 1 ? text_of(info, "title") : title_of(info);
    const std::string thumbnail =
        web_address(text_of(info, "thumbnail")) ? text_of(info, "thumbnail") : std::string();
    const std::string subtitles = subtitle_of(info, r.subtitleLanguage);
    const Format &main = video ? *video : *audio;
    nlohmann::ordered_json answer;
    answer["param"] = r.param;
    answer["saveLocation"] = r.savePath;
    answer["ext"] = main.dash() ? "mpd" : main.hls() ? "m3u8" : music ? "mp3" : "mp4";
    answer["name"] = title.empty() ? url_part(r.url, CURLUPART_HOST) : title;
    answer["thumbnail"] = thumbnail;
    answer["duration"] = duration_text(number_of(info, "duration"));
    answer["totalSize"] = (video ? video->size : 0) + (audio ? audio->size : 0);
    answer["hideThumbnails"] = thumbnail.empty() ? 1 : 0;
    answer["downloadUrl"] = r.url;
    answer["subtitles"] =
        subtitles.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(subtitles);
    nlohmann::ordered_json download = {{"bit", (video ? 2 : 0) | (audio ? 1 : 0)}};
    if (video)
        download["video"] = {{"link", video->url}, {"quality", video->height}};
    if (audio)
        download["audio"] = {{"link", audio->url}, {"quality", audio->kbps}};
    answer["downloadInfo"] = download;
    log_line("parse of %s by yt-dlp: %s%s", loggable_address(r.url).c_str(),
             video ? "video" : "audio",
             main.dash()  ? " (DASH)"
             : main.hls() ? " (HLS)"
                          : "");
    return answer.dump();
}

} // namespace omu
