#include "media.h"

#include "log.h"
#include "process.h"
#include "proxy.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <vector>

namespace omu {

namespace {

constexpr int kLocalProbeMs = 30000;

// What MP4 holds and common players read from it.
const std::set<std::string> kMp4Video = {"h264", "hevc", "mpeg4", "av1", "vp9"};
const std::set<std::string> kMp4Audio = {"aac", "mp3", "ac3", "eac3", "opus", "alac"};

std::string local(const std::string &path)
{
    return "file:" + path; // never read as another protocol or as "-"
}

std::string json_text(const nlohmann::json &object, const char *key)
{
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

double json_number(const nlohmann::json &object, const char *key)
{
    const auto it = object.find(key);
    if (it == object.end())
        return 0;
    if (it->is_number())
        return it->get<double>();
    if (it->is_string())
        return std::strtod(it->get<std::string>().c_str(), nullptr);
    return 0;
}

// Runs ffmpeg with its progress on standard output, turned into percent of `duration`.
Outcome run_ffmpeg(std::vector<std::string> args, double duration, const Progress &progress,
                   const std::atomic<bool> *cancel)
{
    const std::string ffmpeg = find_program("ffmpeg");
    if (ffmpeg.empty()) {
        log_line("ffmpeg was not found");
        return Outcome::NoTool;
    }
    ProcessRun run;
    run.args = {ffmpeg, "-nostdin", "-hide_banner", "-v", "error", "-y"};
    run.args.insert(run.args.end(), args.begin(), args.end());
    run.cancel = cancel;
    int reported = -1;
    auto report = [&](int percent) {
        if (percent > reported && progress) {
            reported = percent;
            progress(percent);
        }
    };
    report(0);
    run.onLine = [&](const std::string &line) {
        if (line.rfind("out_time_us=", 0) == 0 && duration > 0) {
            const double seconds = std::strtod(line.c_str() + 12, nullptr) / 1e6;
            report(std::clamp(int(seconds * 100 / duration), 0, 99));
        }
    };
    // The output goes last, after the progress options.
    const std::string out = run.args.back();
    run.args.pop_back();
    run.args.insert(run.args.end(), {"-progress", "pipe:1", "-nostats", out});
    if (run_process(run)) {
        report(100);
        return Outcome::Done;
    }
    if (run.cancelled)
        return Outcome::Cancelled;
    log_line("ffmpeg failed (exit code %d): %s", run.exitCode, run.err.c_str());
    return Outcome::Failed;
}

} // namespace

MediaInfo probe_media(const std::string &input, bool address, int timeoutMs,
                      const std::atomic<bool> *cancel)
{
    MediaInfo info;
    const std::string ffprobe = find_program("ffprobe");
    if (ffprobe.empty()) {
        log_line("ffprobe was not found");
        return info;
    }
    if (address && !proxy_reachable_by_ffmpeg()) {
        // ffprobe would go around a proxy it cannot use.
        log_line("ffprobe does not reach addresses through this kind of proxy: not probed");
        return info;
    }
    ProcessRun run;
    run.args = {ffprobe, "-v", "error", "-print_format", "json", "-show_format", "-show_streams"};
    if (address)
        run.args.insert(run.args.end(), {"-protocol_whitelist", "http,https,tcp,tls", "-rw_timeout",
                                         "15000000", input});
    else
        run.args.insert(run.args.end(), {"-protocol_whitelist", "file", local(input)});
    run.timeoutMs = timeoutMs > 0 ? timeoutMs : kLocalProbeMs;
    run.cancel = cancel;
    if (!run_process(run))
        return info;
    const nlohmann::json doc = nlohmann::json::parse(run.out, nullptr, false);
    if (!doc.is_object() || !doc.contains("format") || !doc["format"].is_object())
        return info;
    const nlohmann::json &format = doc["format"];
    info.ok = true;
    info.format = json_text(format, "format_name");
    if (format.contains("tags") && format["tags"].is_object())
        info.brand = json_text(format["tags"], "major_brand");
    info.duration = json_number(format, "duration");
    if (doc.contains("streams") && doc["streams"].is_array()) {
        for (const nlohmann::json &stream : doc["streams"]) {
            if (!stream.is_object())
                continue;
            const std::string type = json_text(stream, "codec_type");
            const bool picture = stream.contains("disposition") && stream["disposition"].is_object()
                                 && json_number(stream["disposition"], "attached_pic") != 0;
            if (type == "video" && !picture && info.videoCodec.empty()) {
                info.videoCodec = json_text(stream, "codec_name");
                info.height = int(json_number(stream, "height"));
            } else if (type == "audio" && info.audioCodec.empty()) {
                info.audioCodec = json_text(stream, "codec_name");
                info.audioKbps = int(std::lround(json_number(stream, "bit_rate") / 1000));
            }
        }
    }
    if (info.duration <= 0 || std::isnan(info.duration))
        info.duration = 0;
    return info;
}

bool is_mp3(const MediaInfo &info)
{
    return info.ok && info.format == "mp3" && info.audioCodec == "mp3";
}

bool is_mp4(const MediaInfo &info)
{
    // The mp4 demuxer also reads QuickTime files, which carry their own brand.
    return info.ok && info.format.find("mp4") != std::string::npos && info.brand != "qt  "
           && (info.videoCodec.empty() || kMp4Video.count(info.videoCodec))
           && (info.audioCodec.empty() || kMp4Audio.count(info.audioCodec));
}

Outcome convert_to_mp3(const std::string &in, const std::string &out, int kbps,
                       const Progress &progress, const std::atomic<bool> *cancel)
{
    const MediaInfo info = probe_media(in, false, 0, cancel);
    if (!info.ok || info.audioCodec.empty()) {
        log_line("no sound to convert to MP3");
        return cancel && cancel->load() ? Outcome::Cancelled : Outcome::Failed;
    }
    const int rate = kbps <= 0 ? 128 : std::clamp(kbps, 32, 320);
    return run_ffmpeg({"-i", local(in), "-map", "0:a:0", "-c:a", "libmp3lame", "-b:a",
                       std::to_string(rate) + "k", "-f", "mp3", local(out)},
                      info.duration, progress, cancel);
}

Outcome make_mp4(const std::string &video, const std::string &audio, const std::string &out,
                 const Progress &progress, const std::atomic<bool> *cancel)
{
    const MediaInfo v = probe_media(video, false, 0, cancel);
    const MediaInfo a = audio.empty() ? v : probe_media(audio, false, 0, cancel);
    if (cancel && cancel->load())
        return Outcome::Cancelled;
    if (!v.ok || !a.ok || (!audio.empty() && (v.videoCodec.empty() || a.audioCodec.empty()))) {
        log_line("the media to make an MP4 of cannot be read");
        return Outcome::Failed;
    }
    std::vector<std::string> args = {"-i", local(video)};
    if (audio.empty()) {
        args.insert(args.end(), {"-map", "0:v:0?", "-map", "0:a:0?"});
    } else {
        args.insert(args.end(), {"-i", local(audio), "-map", "0:v:0", "-map", "1:a:0"});
    }
    if (kMp4Video.count(v.videoCodec))
        args.insert(args.end(), {"-c:v", "copy"});
    else
        args.insert(args.end(), {"-c:v", "libx264", "-preset", "veryfast", "-crf", "23", "-pix_fmt",
                                 "yuv420p"});
    if (kMp4Audio.count(a.audioCodec))
        args.insert(args.end(), {"-c:a", "copy"});
    else
        args.insert(args.end(), {"-c:a", "aac", "-b:a", "192k"});
    args.insert(args.end(), {"-movflags", "+faststart", "-f", "mp4", local(out)});
    return run_ffmpeg(args, std::max(v.duration, audio.empty() ? 0.0 : a.duration), progress,
                      cancel);
}

std::string duration_text(double seconds)
{
    const long long whole = seconds > 0 ? std::llround(seconds) : 0;
    if (whole <= 0)
        return std::string();
    char text[32];
    if (whole >= 3600)
        std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", whole / 3600, whole / 60 % 60,
                      whole % 60);
    else
        std::snprintf(text, sizeof text, "%02lld:%02lld", whole / 60, whole % 60);
    return text;
}

} // namespace omu
