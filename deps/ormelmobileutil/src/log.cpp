#include "log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace omu {

void log_line(const char *format, ...)
{
    static std::mutex mutex;
    char text[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    std::lock_guard<std::mutex> lock(mutex);
    std::fprintf(stderr, "[ormelmobileutil] %s\n", text);
}

std::string loggable_address(const std::string &url)
{
    std::string out = url.substr(0, url.find_first_of("?#"));
    const size_t scheme = out.find("://");
    if (scheme != std::string::npos) {
        const size_t hostStart = scheme + 3;
        const size_t pathStart = out.find('/', hostStart);
        const size_t at = out.rfind('@', pathStart == std::string::npos ? out.size() : pathStart);
        if (at != std::string::npos && at >= hostStart)
            out.erase(hostStart, at + 1 - hostStart);
    }
    return out;
}

} // namespace omu
