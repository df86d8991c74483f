#include "segment_check.h"

#include "codes.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstring>

namespace omu {

namespace {

constexpr int kTsPacket = 188;
// What decides the form: a TS sync byte one packet on, a box header, an ID3 tag's size.
constexpr size_t kHeadBytes = kTsPacket + 1;

uint32_t be32(const unsigned char *p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

bool box_type(const unsigned char *p)
{
    for (const char *type : {"ftyp", "styp", "moof", "moov", "mdat", "sidx", "emsg", "prft", "free",
                             "skip", "uuid", "mfra", "meta", "ssix", "pdin"}) {
        if (std::memcmp(p, type, 4) == 0)
            return true;
    }
    return false;
}

bool adts_sync(const unsigned char *p)
{
    return p[0] == 0xFF && (p[1] & 0xF6) == 0xF0;
}

bool mpeg_audio_sync(const unsigned char *p)
{
    return p[0] == 0xFF && (p[1] & 0xE0) == 0xE0 && (p[1] & 0x06) != 0;
}

int64_t id3_size(const unsigned char *p)
{
    return 10
           + (int64_t(p[6] & 0x7F) << 21 | int64_t(p[7] & 0x7F) << 14 | int64_t(p[8] & 0x7F) << 7
              | int64_t(p[9] & 0x7F));
}

bool looks_like_text(const unsigned char *bytes, size_t length)
{
    if (length == 0)
        return false;
    if (bytes[0] == '<' || bytes[0] == '{'
        || (length >= 7 && std::memcmp(bytes, "#EXTM3U", 7) == 0))
        return true;
    size_t printable = 0;
    for (size_t i = 0; i < length; ++i)
        printable += std::isprint(bytes[i]) || std::isspace(bytes[i]) ? 1 : 0;
    return printable == length;
}

} // namespace

StreamFileCheck::StreamFileCheck(StreamItem::Kind kind)
    : m_kind(kind)
{
}

void StreamFileCheck::add(const char *data, size_t length)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(data);
    m_total += int64_t(length);
    if (m_kind == StreamItem::Key)
        return;
    if (m_form == Form::Unknown) {
        const size_t part = std::min(length, kHeadBytes - m_head.size());
        m_head.insert(m_head.end(), bytes, bytes + part);
        if (m_head.size() < kHeadBytes)
            return;
        decide();
        // The head again, in the form now known, then the rest.
        const std::vector<unsigned char> head = std::move(m_head);
        m_head.clear();
        take(head.data(), head.size());
        take(bytes + part, length - part);
        return;
    }
    take(bytes, length);
}

void StreamFileCheck::decide()
{
    const unsigned char *h = m_head.data();
    const size_t n = m_head.size();
    if (n >= 1 && h[0] == 0x47 && (n <= size_t(kTsPacket) || h[kTsPacket] == 0x47))
        m_form = Form::Ts;
    else if (n >= 8 && box_type(h + 4))
        m_form = Form::Boxes;
    else if (n >= 10 && std::memcmp(h, "ID3", 3) == 0) {
        m_skip = id3_size(h);
        const size_t at = size_t(m_skip);
        if (at + 2 <= n && adts_sync(h + at))
            m_form = Form::Adts;
        else {
            m_form = Form::Other;
            m_mp3 = at + 2 <= n && mpeg_audio_sync(h + at);
        }
    } else if (n >= 2 && adts_sync(h))
        m_form = Form::Adts;
    else if (looks_like_text(h, n))
        m_form = Form::Text;
    else {
        m_form = Form::Other;
        m_mp3 = n >= 2 && mpeg_audio_sync(h);
    }
}

void StreamFileCheck::take(const unsigned char *data, size_t length)
{
    const int64_t start = m_size;
    m_size += int64_t(length);
    if (m_code != 0)
        return;
    switch (m_form) {
    case Form::Ts:
        // A sync byte at every packet's start.
        for (int64_t at = (kTsPacket - start % kTsPacket) % kTsPacket; at < int64_t(length);
             at += kTsPacket) {
            if (data[at] != 0x47) {
                m_code = kNotDownloaded;
                return;
            }
        }
        return;
    case Form::Boxes:
    case Form::Adts: {
        size_t at = 0;
        while (at < length) {
            if (m_skip > 0) {
                const size_t n = size_t(std::min<int64_t>(m_skip, int64_t(length - at)));
                m_skip -= int64_t(n);
                at += n;
                continue;
            }
            if (m_left > 0) {
                const size_t n = size_t(std::min<int64_t>(m_left, int64_t(length - at)));
                m_left -= int64_t(n);
                at += n;
                continue;
            }
            // A header: 8 bytes of a box (16 with a large size), 7 of an ADTS frame.
            const size_t need = m_form == Form::Adts                                   ? 7
                                : m_partial.size() >= 4 && be32(m_partial.data()) == 1 ? 16
                                                                                       : 8;
            const size_t n = std::min(need - m_partial.size(), length - at);
            m_partial.insert(m_partial.end(), data + at, data + at + n);
            at += n;
            if (m_partial.size() < need)
                continue;
            const unsigned char *p = m_partial.data();
            int64_t size = 0;
            if (m_form == Form::Adts) {
                if (!adts_sync(p)) {
                    m_code = kNotDownloaded;
                    return;
                }
                size = (int64_t(p[3] & 0x03) << 11) | (int64_t(p[4]) << 3) | (p[5] >> 5);
                if (size < 7) {
                    m_code = kNotDownloaded;
                    return;
                }
            } else {
                if (need == 8 && be32(p) == 1)
                    continue; // a large size follows: 8 more bytes
                if (!box_type(p + 4) && !std::isalnum(p[4])) {
                    m_code = kNotDownloaded;
                    return;
                }
                size = need == 16 ? int64_t(uint64_t(be32(p + 8)) << 32 | be32(p + 12))
                                  : int64_t(be32(p));
                if (size == 0) {
                    size = INT64_MAX / 2; // to the end of the file
                } else if (size < int64_t(need)) {
                    m_code = kNotDownloaded;
                    return;
                }
            }
            m_left = size - int64_t(need);
            m_partial.clear();
        }
        return;
    }
    case Form::Unknown:
    case Form::Other:
    case Form::Text:
        return;
    }
}

int StreamFileCheck::finish() const
{
    if (m_kind == StreamItem::Key)
        return m_total == 16 ? 0 : kNotDownloaded;
    if (m_total == 0)
        return m_kind == StreamItem::Media ? CURLE_PARTIAL_FILE : kNotDownloaded;
    if (m_code != 0)
        return m_code;
    Form form = m_form;
    if (form == Form::Unknown) {
        // Shorter than the head: judged as it is.
        StreamFileCheck whole(m_kind);
        whole.m_head = m_head;
        whole.decide();
        whole.take(m_head.data(), m_head.size());
        if (whole.m_code != 0)
            return whole.m_code;
        form = whole.m_form;
        if (form == Form::Ts)
            return m_total % kTsPacket == 0 ? 0 : CURLE_PARTIAL_FILE;
        if (form == Form::Boxes || form == Form::Adts)
            return whole.m_left > 0 && whole.m_left < INT64_MAX / 4 ? CURLE_PARTIAL_FILE
                   : !whole.m_partial.empty() || whole.m_skip > 0   ? CURLE_PARTIAL_FILE
                                                                    : 0;
        return form == Form::Text ? kNotDownloaded : 0;
    }
    switch (form) {
    case Form::Ts:
        return m_size % kTsPacket == 0 ? 0 : CURLE_PARTIAL_FILE;
    case Form::Boxes:
    case Form::Adts:
        if (m_skip > 0 || !m_partial.empty() || (m_left > 0 && m_left < INT64_MAX / 4))
            return CURLE_PARTIAL_FILE;
        return 0;
    case Form::Text:
        return kNotDownloaded;
    case Form::Unknown:
    case Form::Other:
        break;
    }
    return 0;
}

std::string StreamFileCheck::suffix() const
{
    if (m_kind == StreamItem::Key)
        return "key";
    Form form = m_form;
    bool mp3 = m_mp3;
    if (form == Form::Unknown) {
        StreamFileCheck whole(m_kind);
        whole.m_head = m_head;
        whole.decide();
        form = whole.m_form;
        mp3 = whole.m_mp3;
    }
    switch (form) {
    case Form::Boxes:
        return m_kind == StreamItem::Init ? "mp4" : "m4s";
    case Form::Adts:
        return "aac";
    case Form::Other:
        return mp3 ? "mp3" : "ts";
    case Form::Ts:
    case Form::Text:
    case Form::Unknown:
        break;
    }
    return m_kind == StreamItem::Init ? "mp4" : "ts";
}

const std::vector<std::string> &StreamFileCheck::suffixes()
{
    static const std::vector<std::string> all = {"ts", "m4s", "mp4", "aac", "mp3", "key"};
    return all;
}

} // namespace omu
