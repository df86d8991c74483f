#pragma once
// What a web page names of its media (files and HLS or DASH streams), read from its markup (its
// scripts never run). Addresses come resolved against the page's address; only http and https ones
// are kept.
#include <string>
#include <vector>

namespace omu {

struct PageTrack
{
    std::string src;
    std::string language; // srclang
    bool isDefault = false;
};

struct PageMedia
{
    std::string title;               // og:title, else <title>
    std::string image;               // og:image
    std::string poster;              // the first poster of a <video>
    std::string favicon;             // the first <link rel="icon">
    std::vector<std::string> videos; // <video src>, its <source>s, then og:video, in page order
    std::vector<std::string> audios; // <audio src>, its <source>s, then og:audio
    std::vector<PageTrack> tracks;   // subtitle and caption <track>s
};

PageMedia read_page(const std::string &html, const std::string &pageUrl);

// The track for a language ("auto": the default track, else the first); "" when none fits.
std::string pick_track(const std::vector<PageTrack> &tracks, const std::string &language);

} // namespace omu
