#include "segment_check.h"

#include "codes.h"

#include <curl/curl.h>

#include <cctype>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace omu {

namespace {

constexpr int kTsPacket = 188;
constexpr size_t kChunk = 1 << 20;

class Reader
{
public:
    explicit Reader(const std::string &path)
        : m_fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC))
    {
        struct stat st;
        m_size = m_fd >= 0 && ::fstat(m_fd, &st) == 0 ? int64_t(st.st_size) : -1;
    }
    ~Reader()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Reader(const Reader &) = delete;
    Reader &operator=(const Reader &) = delete;

    int64_t size() const { return m_size; }

    // `length` bytes at `at`; false when they are not all there.
    bool read(int64_t at, void *out, size_t length) const
    {
        size_t done = 0;
        while (done < length) {
            const ssize_t n = ::pread(m_fd, static_cast<char *>(out) + done, length - done,
                                      off_t(at + int64_t(done)));
            if (n <= 0)
                return false;
            done += size_t(n);
        }
        return true;
    }

private:
    int m_fd;
    int64_t m_size;
};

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

int check_ts(const Reader &file)
{
    if (file.size() % kTsPacket != 0)
        return CURLE_PARTIAL_FILE;
    std::vector<unsigned char> chunk(kChunk - kChunk % kTsPacket);
    for (int64_t at = 0; at < file.size(); at += int64_t(chunk.size())) {
        const size_t length = size_t(std::min<int64_t>(int64_t(chunk.size()), file.size() - at));
        if (!file.read(at, chunk.data(), length))
            return CURLE_PARTIAL_FILE;
        for (size_t p = 0; p < length; p += kTsPacket) {
            if (chunk[p] != 0x47)
                return kNotDownloaded;
        }
    }
    return 0;
}

int check_boxes(const Reader &file)
{
    int64_t at = 0;
    while (at < file.size()) {
        unsigned char head[16];
        if (file.size() - at < 8 || !file.read(at, head, 8))
            return CURLE_PARTIAL_FILE;
        if (!box_type(head + 4) && !std::isalnum(head[4]))
            return kNotDownloaded;
        uint64_t size = be32(head);
        if (size == 1) {
            if (file.size() - at < 16 || !file.read(at + 8, head + 8, 8))
                return CURLE_PARTIAL_FILE;
            size = uint64_t(be32(head + 8)) << 32 | be32(head + 12);
        } else if (size == 0) {
            size = uint64_t(file.size() - at); // to the end of the file
        }
        if (size < 8)
            return kNotDownloaded;
        if (size > uint64_t(file.size() - at))
            return CURLE_PARTIAL_FILE;
        at += int64_t(size);
    }
    return 0;
}

int check_adts(const Reader &file, int64_t at)
{
    while (at < file.size()) {
        unsigned char head[7];
        if (file.size() - at < 7 || !file.read(at, head, 7))
            return CURLE_PARTIAL_FILE;
        if (head[0] != 0xFF || (head[1] & 0xF6) != 0xF0)
            return kNotDownloaded;
        const int64_t length =
            (int64_t(head[3] & 0x03) << 11) | (int64_t(head[4]) << 3) | (head[5] >> 5);
        if (length < 7)
            return kNotDownloaded;
        if (length > file.size() - at)
            return CURLE_PARTIAL_FILE;
        at += length;
    }
    return 0;
}

} // namespace

int check_stream_file(const std::string &path, StreamItem::Kind kind)
{
    const Reader file(path);
    if (file.size() < 0)
        return CURLE_PARTIAL_FILE;
    if (kind == StreamItem::Key)
        return file.size() == 16 ? 0 : kNotDownloaded;
    if (file.size() == 0)
        return kind == StreamItem::Media ? CURLE_PARTIAL_FILE : kNotDownloaded;
    unsigned char head[64] = {0};
    const size_t length = size_t(std::min<int64_t>(int64_t(sizeof head), file.size()));
    if (!file.read(0, head, length))
        return CURLE_PARTIAL_FILE;
    if (head[0] == 0x47) {
        // MPEG-TS: a sync byte at every packet's start.
        unsigned char next = 0x47;
        if (file.size() > kTsPacket && !file.read(kTsPacket, &next, 1))
            return CURLE_PARTIAL_FILE;
        if (next == 0x47)
            return check_ts(file);
    }
    if (length >= 8 && box_type(head + 4))
        return check_boxes(file);
    if (length >= 10 && std::memcmp(head, "ID3", 3) == 0) {
        // Packed audio with its timestamp tag first: the tag's size is syncsafe.
        const int64_t tag = 10
                            + (int64_t(head[6] & 0x7F) << 21 | int64_t(head[7] & 0x7F) << 14
                               | int64_t(head[8] & 0x7F) << 7 | int64_t(head[9] & 0x7F));
        if (tag > file.size())
            return CURLE_PARTIAL_FILE;
        unsigned char sync[2] = {0, 0};
        if (file.size() - tag >= 2 && file.read(tag, sync, 2) && sync[0] == 0xFF
            && (sync[1] & 0xF6) == 0xF0)
            return check_adts(file, tag);
        return 0;
    }
    if (length >= 2 && head[0] == 0xFF && (head[1] & 0xF6) == 0xF0)
        return check_adts(file, 0);
    return looks_like_text(head, length) ? kNotDownloaded : 0;
}

std::string stream_file_suffix(const std::string &path, StreamItem::Kind kind)
{
    if (kind == StreamItem::Key)
        return "key";
    const Reader file(path);
    unsigned char head[16] = {0};
    const size_t length =
        size_t(std::max<int64_t>(0, std::min<int64_t>(int64_t(sizeof head), file.size())));
    if (length == 0 || !file.read(0, head, length))
        return kind == StreamItem::Init ? "mp4" : "ts";
    if (length >= 8 && box_type(head + 4))
        return kind == StreamItem::Init ? "mp4" : "m4s";
    int64_t at = 0;
    if (length >= 10 && std::memcmp(head, "ID3", 3) == 0)
        at = 10
             + (int64_t(head[6] & 0x7F) << 21 | int64_t(head[7] & 0x7F) << 14
                | int64_t(head[8] & 0x7F) << 7 | int64_t(head[9] & 0x7F));
    unsigned char sync[2] = {0, 0};
    if (file.size() - at >= 2 && file.read(at, sync, 2) && sync[0] == 0xFF
        && (sync[1] & 0xE0) == 0xE0)
        return (sync[1] & 0x06) == 0 ? "aac" : "mp3";
    return "ts";
}

const std::vector<std::string> &stream_file_suffixes()
{
    static const std::vector<std::string> all = {"ts", "m4s", "mp4", "aac", "mp3", "key"};
    return all;
}

} // namespace omu
