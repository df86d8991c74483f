#pragma once
// Unpacking a zip file with libzip.
#include <string>

namespace omu {

// Unpacks the zip file at `path` into the folder that holds it and waits until it is done. Only
// folders and regular files are made, each inside that folder: an entry named with "..", from the
// root or with a backslash, a link, or one whose way passes a link is skipped with a log line. A
// file goes in under a temporary name and is renamed over one of its name when whole. True when
// every entry was unpacked.
bool unzip_file(const std::string &path);

} // namespace omu
