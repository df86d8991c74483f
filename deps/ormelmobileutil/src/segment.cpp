#include "segment.h"

#include "http.h"
#include "log.h"

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace omu {

Segment::Segment(int index, int64_t start, int64_t end, int64_t written)
    : index(index)
    , start(start)
    , m_end(end)
    , m_written(written)
{
}

Segment::~Segment()
{
    abortRequest();
}

int64_t Segment::end() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_end;
}

int64_t Segment::written() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_written;
}

bool Segment::cutAt(int64_t at)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (start + m_written >= at)
        return false;
    m_end = at;
    return true;
}

void Segment::clearWritten()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_written = 0;
}

bool Segment::startRequest(const std::string &url, bool withRange, SegmentOwner *owner,
                           const std::string &ifRange)
{
    abortRequest();
    const int64_t endNow = end();
    requestedFrom = start + written();
    curlCode = CURLE_OK;
    httpCode = 0;
    abortCode = 0;
    reachedEnd = false;
    m_reachedEnd = false;
    m_answered = false;
    m_abort = false;
    m_owner = owner;
    m_fd = -1;

    m_easy = curl_easy_init();
    m_multi = curl_multi_init();
    if (!m_easy || !m_multi) {
        curl_easy_cleanup(m_easy);
        curl_multi_cleanup(m_multi);
        m_easy = nullptr;
        m_multi = nullptr;
        return false;
    }
    CURL *e = m_easy;
    apply_request_defaults(e);
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(e, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(e, CURLOPT_BUFFERSIZE, 256L * 1024L);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Segment::onWrite);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, this);
    if (withRange) {
        char range[64];
        if (endNow >= 0)
            std::snprintf(range, sizeof range, "%" PRId64 "-%" PRId64, requestedFrom, endNow - 1);
        else
            std::snprintf(range, sizeof range, "%" PRId64 "-", requestedFrom);
        curl_easy_setopt(e, CURLOPT_RANGE, range);
        if (!ifRange.empty() && ifRange.find_first_of("\r\n") == std::string::npos) {
            m_headers = curl_slist_append(nullptr, ("If-Range: " + ifRange).c_str());
            curl_easy_setopt(e, CURLOPT_HTTPHEADER, m_headers);
        }
    }
    m_thread = std::thread([this] { run(); });
    return true;
}

void Segment::abortRequest()
{
    if (!m_thread.joinable())
        return;
    m_abort = true;
    curl_multi_wakeup(m_multi);
    joinRequest();
}

void Segment::joinRequest()
{
    if (!m_thread.joinable())
        return;
    m_thread.join();
    curl_multi_cleanup(m_multi); // here, not on the thread: abortRequest may still wake it
    m_multi = nullptr;
    curl_slist_free_all(m_headers);
    m_headers = nullptr;
}

void Segment::run()
{
    curl_multi_add_handle(m_multi, m_easy);
    int running = 1;
    while (!m_abort) {
        curl_multi_perform(m_multi, &running);
        if (!running || m_reachedEnd)
            break;
        curl_multi_poll(m_multi, nullptr, 0, 1000, nullptr);
    }
    if (!running) {
        int left = 0;
        if (CURLMsg *msg = curl_multi_info_read(m_multi, &left))
            curlCode = msg->data.result;
    } else {
        curlCode = CURLE_ABORTED_BY_CALLBACK;
    }
    curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &httpCode);
    if (!m_abort && !running && curlCode == CURLE_OK && !m_answered && abortCode == 0) {
        // An answer without a body.
        abortCode = m_owner->onAnswer(*this, m_easy, m_fd);
        m_answered = abortCode == 0;
    }
    reachedEnd = m_reachedEnd;
    curl_multi_remove_handle(m_multi, m_easy);
    curl_easy_cleanup(m_easy);
    m_easy = nullptr;
    if (!m_abort)
        m_owner->onRequestEnded(*this);
}

size_t Segment::onWrite(char *data, size_t size, size_t count, void *user)
{
    return static_cast<Segment *>(user)->write(data, size * count);
}

size_t Segment::write(const char *data, size_t length)
{
    if (m_abort)
        return 0;
    if (!m_answered) {
        abortCode = m_owner->onAnswer(*this, m_easy, m_fd);
        if (abortCode != 0)
            return 0;
        m_answered = true;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    const int64_t at = start + m_written;
    size_t take = length;
    if (m_end >= 0) {
        if (at >= m_end) {
            m_reachedEnd = true;
            return 0;
        }
        take = size_t(std::min<int64_t>(int64_t(length), m_end - at));
    }
    size_t done = 0;
    while (done < take) {
        const ssize_t n = ::pwrite(m_fd, data + done, take - done, off_t(at + int64_t(done)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            log_line("segment %d: cannot write the file: %s", index, std::strerror(errno));
            m_written += int64_t(done);
            abortCode = CURLE_WRITE_ERROR;
            return 0;
        }
        done += size_t(n);
    }
    m_written += int64_t(take);
    if (m_end >= 0 && start + m_written >= m_end) {
        m_reachedEnd = true;
        if (take < length)
            return 0;
    }
    return length;
}

} // namespace omu
