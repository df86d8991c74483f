#include "lyrics.h"

#include "log.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

namespace omu {

namespace {

std::string trim(const std::string &text)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

// "hh:mm:ss.fff", "mm:ss.fff" (WebVTT) or "hh:mm:ss,fff" (SubRip) in milliseconds; -1 when not one.
long long timestamp_ms(const std::string &text)
{
    std::vector<long long> fields {0};
    long long fraction = 0;
    int fractionDigits = -1;
    for (const char c : trim(text)) {
        if (std::isdigit(static_cast<unsigned char>(c))) {
            if (fractionDigits >= 0) {
                if (fractionDigits < 3) {
                    fraction = fraction * 10 + (c - '0');
                    ++fractionDigits;
                }
            } else {
                fields.back() = fields.back() * 10 + (c - '0');
            }
        } else if (c == ':' && fractionDigits < 0) {
            fields.push_back(0);
        } else if ((c == '.' || c == ',') && fractionDigits < 0) {
            fractionDigits = 0;
        } else {
            return -1;
        }
    }
    if (fields.size() < 2 || fields.size() > 3)
        return -1;
    while (fractionDigits >= 0 && fractionDigits < 3) {
        fraction *= 10;
        ++fractionDigits;
    }
    long long seconds = 0;
    for (const long long field : fields)
        seconds = seconds * 60 + field;
    return seconds * 1000 + fraction;
}

// The cue's text without markup (<i>, <c.x>, <00:00:01.000>, ...) and with the common entities.
std::string plain_text(const std::string &line)
{
    std::string out;
    bool inTag = false;
    for (const char c : line) {
        if (c == '<')
            inTag = true;
        else if (c == '>' && inTag)
            inTag = false;
        else if (!inTag)
            out += c;
    }
    static const std::pair<const char *, const char *> entities[] = {
        {"&lt;", "<"},    {"&gt;", ">"},  {"&nbsp;", " "}, {"&lrm;", ""}, {"&rlm;", ""},
        {"&quot;", "\""}, {"&#39;", "'"}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto &entity : entities) {
        size_t at = 0;
        while ((at = out.find(entity.first, at)) != std::string::npos) {
            out.replace(at, std::strlen(entity.first), entity.second);
            at += std::strlen(entity.second);
        }
    }
    return trim(out);
}

} // namespace

std::string subtitles_to_lrc(const std::string &subtitles)
{
    std::string text = subtitles;
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        text.erase(0, 3);
    std::istringstream in(text);
    std::string line;
    std::string lrc;
    bool inCue = false;
    long long startMs = 0;
    std::string cueText;
    auto endCue = [&] {
        if (inCue && !cueText.empty()) {
            char stamp[48];
            std::snprintf(stamp, sizeof stamp, "[%02lld:%02lld.%02lld] ", startMs / 60000,
                          startMs / 1000 % 60, startMs % 1000 / 10);
            lrc += stamp + cueText + "\n";
        }
        inCue = false;
        cueText.clear();
    };
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (trim(line).empty()) {
            endCue();
            continue;
        }
        const size_t arrow = line.find("-->");
        const long long start =
            arrow == std::string::npos ? -1 : timestamp_ms(line.substr(0, arrow));
        if (start >= 0) {
            endCue(); // also where no blank line closed the cue before
            inCue = true;
            startMs = start;
            continue;
        }
        if (!inCue)
            continue; // the header, cue names, NOTE, STYLE and REGION blocks
        const std::string part = plain_text(line);
        if (!part.empty())
            cueText += (cueText.empty() ? "" : " ") + part;
    }
    endCue();
    return lrc;
}

bool convert_subtitle_file(const std::string &in, const std::string &out)
{
    std::ifstream file(in, std::ios::binary);
    if (!file) {
        log_line("cannot read the subtitles: %s", std::strerror(errno));
        return false;
    }
    std::ostringstream content;
    content << file.rdbuf();
    const std::string lrc = subtitles_to_lrc(content.str());
    if (lrc.empty()) {
        log_line("the subtitles hold no cue");
        return false;
    }
    const std::string temporary = out + ".lrc-part";
    {
        std::ofstream target(temporary, std::ios::binary | std::ios::trunc);
        target << lrc;
        if (!target.flush()) {
            std::remove(temporary.c_str());
            log_line("cannot write the lyrics: %s", std::strerror(errno));
            return false;
        }
    }
    if (std::rename(temporary.c_str(), out.c_str()) != 0) {
        log_line("cannot write the lyrics: %s", std::strerror(errno));
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

} // namespace omu
