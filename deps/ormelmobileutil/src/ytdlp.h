#pragma once
// Pages that name their media in ways a simple parse does not read, through the yt-dlp program
// when it is installed: run with an argument list, the address after "--", within a time limit,
// the site's cookies in a file of the library's folder that is removed afterwards.
#include "parse.h"

#include <atomic>
#include <string>

namespace omu {

// The program's full path, or "" when it is not installed.
std::string ytdlp_program();
// Its version ("2023.03.04"), or "" when it is not installed or does not answer.
std::string ytdlp_version();

// The answer of parseUtubedlUrl for an address: {"code": {"error": "0000"}, "data": {"title",
// "thumbnail", "duration", "videos": [{"formatNote": "720p", "quality": 720, "standby_items":
// [{"url"}]}]}}, by video height; "" when yt-dlp is missing or finds nothing.
std::string ytdlp_page_answer(const std::string &url, const std::string &cookies,
                              const std::atomic<bool> &cancel);

// The parse answer (see parse.h) of the media yt-dlp finds at the request's address; "" when it
// is missing or finds nothing.
std::string ytdlp_parse_answer(const ParseRequest &request, const std::atomic<bool> &cancel);

} // namespace omu
