#pragma once
// Whether a fetched file of a stream is whole: an MPEG-TS segment ends on a packet boundary with
// every packet in sync, an ISO media segment's boxes fill it exactly, an ADTS segment's frames
// fill it exactly, a key holds 16 bytes. A file of another kind passes unless it is text (an error
// page in place of media).
#include "stream_plan.h"

#include <string>
#include <vector>

namespace omu {

// 0 when the file is whole; CURLE_PARTIAL_FILE (18) when it ends inside a packet, box or frame;
// kNotDownloaded when it holds no media (or a key of another size).
int check_stream_file(const std::string &path, StreamItem::Kind kind);

// The suffix a local file of this kind takes, by what it holds ("ts", "m4s", "mp4" for an
// initialisation segment, "aac", "mp3", "key"): ffmpeg's HLS reader opens local segments whose
// suffix fits their format only.
std::string stream_file_suffix(const std::string &path, StreamItem::Kind kind);

// Every suffix stream_file_suffix gives.
const std::vector<std::string> &stream_file_suffixes();

} // namespace omu
