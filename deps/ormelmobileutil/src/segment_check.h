#pragma once
// Whether a fetched file of a stream is whole, judged while its bytes arrive: an MPEG-TS segment
// ends on a packet boundary with every packet in sync, an ISO media segment's boxes fill it
// exactly, an ADTS segment's frames fill it exactly (after an ID3 tag), a key holds 16 bytes. A
// file of another kind passes unless it is text (an error page in place of media).
#include "stream_plan.h"

#include <cstdint>
#include <string>
#include <vector>

namespace omu {

class StreamFileCheck
{
public:
    explicit StreamFileCheck(StreamItem::Kind kind);

    // The next bytes of the file.
    void add(const char *data, size_t length);
    // After the last bytes: 0 when the file is whole; CURLE_PARTIAL_FILE (18) when it ends inside
    // a packet, box or frame; kNotDownloaded when it holds no media (or a key of another size).
    int finish() const;
    // The suffix the file takes in the stream's folder, by what it holds ("ts", "m4s", "mp4" for
    // an initialisation segment, "aac", "mp3", "key"): ffmpeg's HLS reader opens local segments
    // whose suffix fits their format only.
    std::string suffix() const;

    // Every suffix suffix() gives.
    static const std::vector<std::string> &suffixes();

private:
    enum class Form { Unknown, Ts, Boxes, Adts, Other, Text };

    void decide();
    void take(const unsigned char *data, size_t length);

    StreamItem::Kind m_kind;
    Form m_form = Form::Unknown;
    bool m_mp3 = false;                   // MPEG audio frames after an ID3 tag
    std::vector<unsigned char> m_head;    // the first bytes, until the form is known
    int64_t m_total = 0;                  // bytes given
    int64_t m_size = 0;                   // bytes judged
    int m_code = 0;                       // a fault found on the way
    int64_t m_skip = 0;                   // of an ID3 tag, before the frames
    int64_t m_left = 0;                   // of the box or frame under way
    std::vector<unsigned char> m_partial; // a box's or frame's header split between chunks
};

} // namespace omu
