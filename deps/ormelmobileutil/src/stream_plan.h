#pragma once
// What an HLS playlist or a DASH manifest names, read by the library itself: the variants of a
// master playlist and the representations of a manifest with their heights, and, for the one
// chosen by quality, every file a download fetches (media segments, initialisation segments, keys)
// in order, with its byte range and length. The download fetches those files itself and checks
// each, then ffmpeg joins them from local files only (stream_fetch.h). A live playlist or manifest
// is read again while it runs (reload_stream), adding the files it names since.
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace omu {

// One file of a stream.
struct StreamItem
{
    enum Kind { Media, Init, Key };
    Kind kind = Media;
    std::string id;      // the same file in every reading of the playlist or manifest
    std::string url;     // absolute http or https; "" when the playlist names another scheme
    std::string named;   // the address as the playlist names it, for log lines
    int64_t offset = -1; // a byte range: from offset, length bytes; -1 for the whole file
    int64_t length = -1;
    double duration = 0; // seconds of a media segment

    // A media segment of an HLS playlist: the tag lines it comes after (its duration and the
    // like), the key and map lines in force for it, which name their files by "\x1F<id>\x1F".
    std::string hlsLines;
    std::string keyLine;
    std::string mapLine;
    bool discontinuity = false;
    int64_t sequence = -1; // its media sequence number
};

// One stream of the output: a media playlist, or a representation of a manifest.
struct StreamTrack
{
    // Hls: joined from a local playlist of its files; Fragments: the files one after another make
    // one file (an initialisation segment and its fragments, or a whole file).
    enum Form { Hls, Fragments };
    Form form = Hls;
    bool video = true; // holds the picture (and maybe the sound)
    bool audio = true; // holds the sound
    std::vector<StreamItem> items;
    double length = 0;
    double targetDuration = 0; // of an HLS playlist

    // Where a live track is read again: its playlist, or its manifest and representation.
    std::string source;
    std::string representation;
};

// A variant of a master playlist or a representation of a manifest, as a choice.
struct StreamChoice
{
    std::string url;      // the variant's media playlist; the manifest's own address for DASH
    std::string audioUrl; // a separate audio rendition of an HLS variant, or ""
    int height = 0;
    int64_t bandwidth = 0;
    bool video = true;
    bool audio = true;
};

// An HLS playlist or DASH manifest, with its choices.
struct StreamInfo
{
    enum Type { None, HlsMaster, HlsMedia, Dash };
    Type type = None;
    bool live = false;
    double length = 0; // seconds; 0 when unknown
    std::vector<StreamChoice> choices;
    std::string problem; // why the text cannot be downloaded ("" when it can)
};

// `text` as it came from `url` (after redirects).
StreamInfo read_stream_info(const std::string &text, const std::string &url);

// The choice for a quality: the highest at most `quality` lines (0: the highest), else the lowest
// above it; for the sound alone (`music`), an audio-only choice, else the lightest. -1 for none.
int pick_choice(const std::vector<StreamChoice> &choices, int quality, bool music);

struct StreamPlan
{
    std::vector<StreamTrack> tracks;
    double length = 0;
    // A live stream starts a few segments before its live edge and is read again every
    // reloadSeconds while it runs.
    bool live = false;
    double reloadSeconds = 0;
    // The same for the same playlists (addresses aside, which may carry tokens of their own).
    std::string fingerprint;
    int code = 0; // 0, an HTTP status or libcurl code of a playlist, or kNotDownloaded
    std::string problem;
};

// Fetches the playlist or manifest at `url` (and, for a master playlist, the chosen variant's
// playlists) and plans the files of the chosen streams. `audioUrl`: a second playlist with the
// sound. `music`: the sound alone is wanted.
StreamPlan plan_stream(const std::string &url, const std::string &audioUrl, int quality, bool music,
                       const std::atomic<bool> &cancel);

// Reads a live plan's playlists or manifest again and adds the files they name that the plan does
// not have (gaps marked as discontinuities). Answers 0, or the code of a reading that failed; the
// plan is no longer live once its playlists end.
int reload_stream(StreamPlan &plan, const std::atomic<bool> &cancel);

} // namespace omu
