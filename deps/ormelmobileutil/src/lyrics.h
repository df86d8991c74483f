#pragma once
// Subtitles (WebVTT, also SubRip) as lyrics: one "[mm:ss.xx] text" line per cue.
#include <string>

namespace omu {

// The LRC text of the subtitles' cues, in their order; "" when the text holds no cue.
std::string subtitles_to_lrc(const std::string &subtitles);

// Reads the subtitle file `in` and writes its lyrics to `out` (through a file beside it, so that
// `in` may be `out`). False, with `out` untouched, when `in` cannot be read or holds no cue.
bool convert_subtitle_file(const std::string &in, const std::string &out);

} // namespace omu
