#pragma once
// One segment of a download: a byte range of the file and the HTTP request that fills it. Each
// request runs on a thread of its own, so that the segments of a download receive and write in
// parallel; the transfer driver owns the segments and judges how each request ended.
#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

namespace omu {

class Segment;

// What a segment's thread asks of the download it belongs to.
class SegmentOwner
{
public:
    // An answer's first bytes arrived, or an answer without a body ended: 0 takes it, any other
    // value ends the request with that code. Sets fd to the file to write into.
    virtual int onAnswer(Segment &segment, CURL *easy, int &fd) = 0;
    // The request ended by itself; the last thing the segment's thread does.
    virtual void onRequestEnded(Segment &segment) = 0;

protected:
    ~SegmentOwner() = default;
};

class Segment
{
public:
    using Clock = std::chrono::steady_clock;

    // `written` bytes from `start` are in the file already (from an earlier run).
    Segment(int index, int64_t start, int64_t end, int64_t written = 0);
    ~Segment();
    Segment(const Segment &) = delete;
    Segment &operator=(const Segment &) = delete;

    const int index;
    const int64_t start;

    // The range's end (exclusive; -1: the end of the body) and the bytes written from its start.
    int64_t end() const;
    int64_t written() const;
    // Makes `at` the end, unless the request has already written up to it.
    bool cutAt(int64_t at);
    // Forgets what was written (the server sent the whole body again).
    void clearWritten();

    // Starts a request for the rest of the range on a new thread; false when libcurl cannot. With
    // `ifRange`, the server sends the range only while its validator is still that.
    bool startRequest(const std::string &url, bool withRange, SegmentOwner *owner,
                      const std::string &ifRange = std::string());
    // Ends a running request at once and waits for its thread; it reports nothing.
    void abortRequest();
    // Waits for the thread of a request that reported its end.
    void joinRequest();
    bool requestRunning() const { return m_thread.joinable(); }
    bool answered() const { return m_answered; }

    // How the last request ended, valid once it reported its end.
    int curlCode = CURLE_OK;
    long httpCode = 0;
    int abortCode = 0; // the code onAnswer or a write failure ended it with
    bool reachedEnd = false;
    int64_t requestedFrom = 0;

    // Kept by the driver.
    bool complete = false;
    bool noRange = false;     // ask without a Range header
    bool sentIfRange = false; // the last request asked for its range with the file's validator
    bool answeredThisRun = false;
    int resumes = 0;
    bool waitingRetry = false;
    Clock::time_point retryAt;
    int64_t reportedBytes = 0;
    double speed = 0;

private:
    static size_t onWrite(char *data, size_t size, size_t count, void *user);
    size_t write(const char *data, size_t length);
    void run();

    mutable std::mutex m_mutex; // guards m_end and m_written against the driver
    int64_t m_end;
    int64_t m_written = 0;

    SegmentOwner *m_owner = nullptr;
    CURL *m_easy = nullptr;
    CURLM *m_multi = nullptr;
    struct curl_slist *m_headers = nullptr;
    int m_fd = -1;
    std::atomic<bool> m_abort {false};
    std::atomic<bool> m_answered {false};
    std::atomic<bool> m_reachedEnd {false};
    std::thread m_thread;
};

} // namespace omu
