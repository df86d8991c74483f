#pragma once
// The library's log: one line per call on stderr, tagged. Never given cookies, header values or
// query strings.
#include <string>

namespace omu {

void log_line(const char *format, ...) __attribute__((format(printf, 1, 2)));

// "scheme://host/path" of an address: no user information, query or fragment.
std::string loggable_address(const std::string &url);

} // namespace omu
