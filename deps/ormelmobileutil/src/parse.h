#pragma once
// Parsing an address: a direct media address, or a simple page that names its media. The answer is
// what the remote-server callback brings: 200 and the parse answer's JSON, or a failure code and
// the task's param as the text.
#include <atomic>
#include <string>

namespace omu {

struct ParseRequest
{
    int fileType = 2; // 1 music: the sound is asked for, also of a video
    std::string url;
    int quality = 0;
    std::string subtitleLanguage; // "" none, "auto" the page's default track
    std::string savePath;
    std::string cookies; // for the address's own host only
    std::string param;
};

// A batch address: the address before its '"quality*…"type*…"subtitleLan*…"param*N' tail, with the
// tail's values.
ParseRequest batch_request(const std::string &address, const std::string &cookies);

struct ParseAnswer
{
    int code = 200;
    std::string text;
};

ParseAnswer run_parse(const ParseRequest &request, const std::atomic<bool> &cancel);

// The answer that names no media.
std::string no_media_answer(const std::string &param);

} // namespace omu
