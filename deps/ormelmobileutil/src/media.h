#pragma once
// Media files and addresses through ffprobe and ffmpeg: what a file holds, and conversions to MP3
// and MP4 (remuxed where the streams fit, transcoded where they do not).
#include <atomic>
#include <functional>
#include <string>

namespace omu {

struct MediaInfo
{
    bool ok = false;
    std::string format;     // ffprobe's format name, e.g. "mov,mp4,m4a,3gp,3g2,mj2"
    std::string brand;      // the container's major brand, where it has one
    double duration = 0;    // seconds; 0 when unknown
    std::string videoCodec; // of the first video stream (cover pictures do not count); "" none
    std::string audioCodec; // of the first audio stream; "" none
    int height = 0;
    int audioKbps = 0;
};

// A local file, or an http(s) address when `address` is set (no other protocol is opened).
MediaInfo probe_media(const std::string &input, bool address, int timeoutMs,
                      const std::atomic<bool> *cancel = nullptr);
bool is_mp3(const MediaInfo &info);
bool is_mp4(const MediaInfo &info);

enum class Outcome { Done, Failed, Cancelled, NoTool };
using Progress = std::function<void(int percent)>;

// Writes the first audio stream of `in` as MP3 at `kbps` (32 to 320; 0 or less: 128) to `out`.
Outcome convert_to_mp3(const std::string &in, const std::string &out, int kbps,
                       const Progress &progress, const std::atomic<bool> *cancel);
// Writes the first video stream of `video` and the first audio stream of `audio` (or, when it is
// "", of `video`) to `out` as MP4: copied where MP4 holds the codec, else H.264 and AAC.
Outcome make_mp4(const std::string &video, const std::string &audio, const std::string &out,
                 const Progress &progress, const std::atomic<bool> *cancel);

// "mm:ss", or "hh:mm:ss" from an hour on; "" for 0.
std::string duration_text(double seconds);

} // namespace omu
