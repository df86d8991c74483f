#pragma once
// What yt-dlp's extractors say of an address, by their own address patterns and without the
// network: a helper in yt-dlp's Python runs beside the library on a thread of its own (so that it
// ends with the program), answering one line per address. It starts in the background when the
// host registers its callbacks, or with the first question.
#include <string>

namespace omu {

struct SiteMatch
{
    bool supported = false;   // an extractor other than the generic one takes the address
    bool list = false;        // ... and it reads lists (playlists, channels, searches)
    bool mixedSearch = false; // ... and it reads a site's search result page
};

// Waits for the helper's answer (a few seconds at most); nothing is known without yt-dlp.
SiteMatch match_site(const std::string &url);

// Starts the helper in the background, once.
void warm_site_matcher();

} // namespace omu
