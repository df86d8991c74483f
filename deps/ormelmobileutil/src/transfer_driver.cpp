#include "transfer_driver.h"

#include "dispatcher.h"
#include "log.h"

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace omu {

namespace {

// Codes of the download-begin report besides HTTP statuses and libcurl's results.
constexpr int kOpenFileError = 98;
constexpr int kDownloadError = 3007;

// Flags of downloadFile.
constexpr int kFlagM3u8 = 0x4;
constexpr int kFlagMpd = 0x8;
constexpr int kFlagNoHighSpeed = 0x40;

// onResponse: the server ignored the range of a later segment; start again as one from 0.
constexpr int kRestartSingle = -1;

const char *const kUserAgent = "Mozilla/5.0 (X11; Linux x86_64) ormelmobileutil/1.0";

std::vector<std::string> split_addresses(const std::string &url, const std::string &extra)
{
    std::vector<std::string> out{url};
    size_t from = 0;
    while (from <= extra.size()) {
        const size_t sep = std::min(extra.find(';', from), extra.size());
        std::string part = extra.substr(from, sep - from);
        if (!part.empty() && part != url)
            out.push_back(std::move(part));
        from = sep + 1;
    }
    return out;
}

// "bytes first-last/total" (total may be "*": -1).
bool parse_content_range(const char *value, int64_t *first, int64_t *total)
{
    long long a = 0, b = 0;
    char tail[32] = {0};
    if (std::sscanf(value, " bytes %lld-%lld/%31s", &a, &b, tail) != 3)
        return false;
    *first = a;
    *total = tail[0] == '*' ? -1 : std::strtoll(tail, nullptr, 10);
    return true;
}

} // namespace

struct TransferDriver::Segment
{
    Download *download = nullptr;
    int index = 0;
    int64_t start = 0;
    int64_t end = -1; // exclusive; -1: up to the end of the body
    int64_t written = 0;
    bool complete = false;

    CURL *easy = nullptr;
    int64_t requestedFrom = 0;
    bool noRange = false;   // the server refused "bytes=0-": ask without a range
    bool responded = false; // this request's answer has been accepted
    bool respondedThisRun = false;
    bool reachedEnd = false;
    int abortCode = 0;
    int resumes = 0;
    bool waitingRetry = false;
    Clock::time_point retryAt;

    int64_t reportedBytes = 0;
    double speed = 0;
};

struct TransferDriver::Download
{
    enum State { Queued, Running, Paused, Failed, Finished };

    TransferDriver *driver = nullptr;
    int id = 0;
    std::vector<std::string> addresses;
    size_t addressIndex = 0;
    int firstError = 0;
    std::string savePath;
    int flags = 0;
    bool highSpeed = false;
    State state = Queued;

    int fd = -1;
    bool fileTouched = false;
    bool truncateOnOpen = true;
    int64_t total = -1;
    Ranges ranges = Ranges::Unknown;
    bool begun = false;
    std::vector<std::unique_ptr<Segment>> segments;

    int64_t reportedBytes = 0;
    double speed = 0;

    int64_t downloaded() const
    {
        int64_t sum = 0;
        for (const auto &s : segments)
            sum += s->written;
        return sum;
    }

    Segment &addSegment(int64_t start, int64_t end)
    {
        auto s = std::make_unique<Segment>();
        s->download = this;
        s->index = int(segments.size());
        s->start = start;
        s->end = end;
        segments.push_back(std::move(s));
        return *segments.back();
    }
};

struct TransferDriver::Command
{
    enum Type { Add, Pause, GoOn, Cancel, Stop, HighSpeed, Terminate };
    Type type = Add;
    int id = 0;
    bool on = false;
    DownloadRequest request;
    bool done = false;
    bool result = false;
};

TransferDriver::TransferDriver(std::shared_ptr<Dispatcher> dispatcher, int maxRunning)
    : m_dispatcher(std::move(dispatcher)), m_multi(curl_multi_init()), m_maxRunning(maxRunning)
{
    m_thread = std::thread([this] { run(); });
}

TransferDriver::~TransferDriver()
{
    terminate();
    curl_multi_cleanup(m_multi);
}

void TransferDriver::submit(const std::shared_ptr<Command> &command, bool wait)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_exited)
        return;
    m_commands.push_back(command);
    curl_multi_wakeup(m_multi);
    if (wait)
        m_doneCv.wait(lock, [&] { return command->done; });
}

void TransferDriver::add(const DownloadRequest &request)
{
    auto c = std::make_shared<Command>();
    c->type = Command::Add;
    c->id = request.id;
    c->request = request;
    submit(c, false);
}

bool TransferDriver::pause(int id)
{
    auto c = std::make_shared<Command>();
    c->type = Command::Pause;
    c->id = id;
    submit(c, true);
    return c->result;
}

void TransferDriver::cancel(int id)
{
    auto c = std::make_shared<Command>();
    c->type = Command::Cancel;
    c->id = id;
    submit(c, true);
}

void TransferDriver::stop(int id)
{
    auto c = std::make_shared<Command>();
    c->type = Command::Stop;
    c->id = id;
    submit(c, true);
}

void TransferDriver::goOn(int id)
{
    auto c = std::make_shared<Command>();
    c->type = Command::GoOn;
    c->id = id;
    submit(c, false);
}

void TransferDriver::setHighSpeed(int id, bool on)
{
    auto c = std::make_shared<Command>();
    c->type = Command::HighSpeed;
    c->id = id;
    c->on = on;
    submit(c, false);
}

void TransferDriver::setMaxRunning(int count)
{
    m_maxRunning = count;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_exited)
        curl_multi_wakeup(m_multi);
}

void TransferDriver::terminate()
{
    if (!m_thread.joinable())
        return;
    auto c = std::make_shared<Command>();
    c->type = Command::Terminate;
    submit(c, true);
    m_thread.join();
}

void TransferDriver::run()
{
    Clock::time_point lastReport = Clock::now();
    Clock::time_point nextReport = lastReport + std::chrono::milliseconds(kReportMs);
    while (processCommands()) {
        startWaiting();
        startDueRetries(Clock::now());
        int active = 0;
        curl_multi_perform(m_multi, &active);
        collectFinished();
        finishReachedEnds();
        splitWhereWanted();
        const Clock::time_point now = Clock::now();
        if (now >= nextReport) {
            report(std::chrono::duration<double>(now - lastReport).count());
            lastReport = now;
            nextReport = now + std::chrono::milliseconds(kReportMs);
        }
        sweepFinished();
        curl_multi_poll(m_multi, nullptr, 0, pollTimeoutMs(Clock::now(), nextReport), nullptr);
    }
    for (auto &entry : m_downloads) {
        Download &d = *entry.second;
        stopTransfers(d);
        closeFile(d);
        if (d.state != Download::Finished)
            removeFile(d);
    }
    m_downloads.clear();
    m_waiting.clear();
    m_running = 0;
}

bool TransferDriver::processCommands()
{
    std::deque<std::shared_ptr<Command>> commands;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        commands.swap(m_commands);
    }
    bool keepRunning = true;
    for (const auto &c : commands) {
        auto it = m_downloads.find(c->id);
        Download *d = it == m_downloads.end() ? nullptr : it->second.get();
        switch (c->type) {
        case Command::Add: {
            auto download = std::make_shared<Download>();
            download->driver = this;
            download->id = c->request.id;
            download->addresses = split_addresses(c->request.url, c->request.extra);
            download->savePath = c->request.savePath;
            download->flags = c->request.flags;
            m_downloads[download->id] = download;
            m_waiting.push_back(download->id);
            break;
        }
        case Command::Pause:
            if (d && (d->state == Download::Running || d->state == Download::Queued)) {
                if (d->state == Download::Running) {
                    endRunning(*d);
                    closeFile(*d);
                }
                m_waiting.erase(std::remove(m_waiting.begin(), m_waiting.end(), d->id), m_waiting.end());
                d->state = Download::Paused;
                c->result = true;
                log_line("download %d paused at %" PRId64 " bytes", d->id, d->downloaded());
            }
            break;
        case Command::GoOn:
            if (d && (d->state == Download::Paused || d->state == Download::Failed)) {
                d->addressIndex = 0;
                d->firstError = 0;
                d->begun = false;
                for (auto &s : d->segments) {
                    s->resumes = 0;
                    s->respondedThisRun = false;
                    s->waitingRetry = false;
                }
                d->state = Download::Queued;
                m_waiting.push_back(d->id);
            }
            break;
        case Command::Cancel:
            if (d) {
                if (d->state == Download::Running)
                    endRunning(*d);
                closeFile(*d);
                if (d->state != Download::Finished)
                    removeFile(*d);
                log_line("download %d cancelled", d->id);
                forget(c->id);
            }
            break;
        case Command::Stop:
            if (d && d->state != Download::Finished) {
                if (d->state == Download::Running)
                    endRunning(*d);
                keepWhatArrived(*d);
            }
            break;
        case Command::HighSpeed:
            if (d)
                d->highSpeed = c->on;
            break;
        case Command::Terminate:
            keepRunning = false;
            break;
        }
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto &c : commands)
        c->done = true;
    if (!keepRunning) {
        m_exited = true;
        for (const auto &c : m_commands)
            c->done = true;
        m_commands.clear();
    }
    m_doneCv.notify_all();
    return keepRunning;
}

void TransferDriver::sweepFinished()
{
    for (auto it = m_downloads.begin(); it != m_downloads.end();) {
        if (it->second->state == Download::Finished)
            it = m_downloads.erase(it);
        else
            ++it;
    }
}

void TransferDriver::forget(int id)
{
    m_waiting.erase(std::remove(m_waiting.begin(), m_waiting.end(), id), m_waiting.end());
    m_downloads.erase(id);
}

void TransferDriver::startWaiting()
{
    while (m_running < std::max(1, m_maxRunning.load()) && !m_waiting.empty()) {
        const int id = m_waiting.front();
        m_waiting.pop_front();
        auto it = m_downloads.find(id);
        if (it != m_downloads.end())
            startRun(*it->second);
    }
}

void TransferDriver::startDueRetries(Clock::time_point now)
{
    for (auto &entry : m_downloads) {
        Download &d = *entry.second;
        if (d.state != Download::Running)
            continue;
        for (auto &s : d.segments) {
            if (s->waitingRetry && now >= s->retryAt) {
                s->waitingRetry = false;
                startSegment(d, *s);
                if (d.state != Download::Running)
                    break;
            }
        }
    }
}

void TransferDriver::startRun(Download &d)
{
    if (d.flags & (kFlagM3u8 | kFlagMpd)) {
        failBeforeStart(d, kDownloadError, "streams are not supported");
        return;
    }
    if (d.addresses.front().find(';') != std::string::npos && d.savePath.find(';') != std::string::npos) {
        failBeforeStart(d, kDownloadError, "two-part downloads are not supported");
        return;
    }
    d.state = Download::Running;
    ++m_running;
    if (d.segments.empty())
        d.addSegment(0, -1);
    if (d.ranges == Ranges::Ignored && (d.segments.size() > 1 || d.segments.front()->written > 0)) {
        // Without ranges a run can only start over.
        d.segments.clear();
        d.addSegment(0, -1);
        d.truncateOnOpen = true;
    }
    log_line("download %d starts: %s", d.id, loggable_address(d.addresses.front()).c_str());
    for (auto &s : d.segments) {
        if (!s->complete && segmentFull(d, *s))
            s->complete = true;
    }
    bool startedAny = false;
    for (auto &s : d.segments) {
        if (s->complete)
            continue;
        startSegment(d, *s);
        startedAny = true;
        if (d.state != Download::Running)
            return;
    }
    if (!startedAny)
        finishDownload(d);
}

bool TransferDriver::segmentFull(const Download &d, const Segment &s) const
{
    if (s.end >= 0)
        return s.start + s.written >= s.end;
    return d.total >= 0 && d.ranges == Ranges::Taken && s.start + s.written >= d.total;
}

void TransferDriver::startSegment(Download &d, Segment &s)
{
    CURL *e = curl_easy_init();
    if (!e) {
        failDownload(d, CURLE_FAILED_INIT);
        return;
    }
    s.easy = e;
    s.requestedFrom = s.start + s.written;
    s.responded = false;
    s.reachedEnd = false;
    s.abortCode = 0;
    curl_easy_setopt(e, CURLOPT_URL, d.addresses[d.addressIndex].c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, 30L);
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, 60L);
    curl_easy_setopt(e, CURLOPT_BUFFERSIZE, 512L * 1024L);
    curl_easy_setopt(e, CURLOPT_USERAGENT, kUserAgent);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &TransferDriver::onWrite);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &s);
    curl_easy_setopt(e, CURLOPT_PRIVATE, &s);
    if (!s.noRange) {
        char range[64];
        if (s.end >= 0)
            std::snprintf(range, sizeof range, "%" PRId64 "-%" PRId64, s.requestedFrom, s.end - 1);
        else
            std::snprintf(range, sizeof range, "%" PRId64 "-", s.requestedFrom);
        curl_easy_setopt(e, CURLOPT_RANGE, range);
    }
    curl_multi_add_handle(m_multi, e);
}

int TransferDriver::onResponse(Download &d, Segment &s)
{
    long code = 0;
    curl_easy_getinfo(s.easy, CURLINFO_RESPONSE_CODE, &code);
    if (code >= 300)
        return int(code); // a redirect that was not followed, or an error status
    if (code == 206) {
        int64_t first = -1, total = -1;
        struct curl_header *h = nullptr;
        if (curl_easy_header(s.easy, "Content-Range", 0, CURLH_HEADER, -1, &h) != CURLHE_OK
            || !parse_content_range(h->value, &first, &total) || first != s.requestedFrom)
            return CURLE_RANGE_ERROR;
        d.ranges = Ranges::Taken;
        if (total >= 0)
            d.total = total;
    } else {
        if (s.index != 0 || d.segments.size() > 1)
            return kRestartSingle;
        if (s.written > 0) {
            // The whole body again: start the file over.
            s.written = 0;
            s.reportedBytes = 0;
            if (d.fd >= 0)
                truncateFile(d, 0);
            else
                d.truncateOnOpen = true;
        }
        // A server may answer a range from 0 with the whole body and still take later ranges.
        struct curl_header *h = nullptr;
        const bool offered = curl_easy_header(s.easy, "Accept-Ranges", 0, CURLH_HEADER, -1, &h) == CURLHE_OK
                             && std::strstr(h->value, "bytes") != nullptr;
        d.ranges = offered && !s.noRange ? Ranges::Unknown : Ranges::Ignored;
        curl_off_t length = -1;
        curl_easy_getinfo(s.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        d.total = length >= 0 ? int64_t(length) : -1;
    }
    if (!openFile(d))
        return kOpenFileError;
    s.responded = true;
    s.respondedThisRun = true;
    if (!d.begun) {
        d.begun = true;
        Event e;
        e.kind = Event::DownloadBegin;
        e.id = d.id;
        e.a = 200;
        e.x = std::max<int64_t>(d.total, 0);
        m_dispatcher->post(std::move(e));
    }
    return 0;
}

size_t TransferDriver::onWrite(char *data, size_t size, size_t count, void *user)
{
    Segment &s = *static_cast<Segment *>(user);
    Download &d = *s.download;
    const size_t length = size * count;
    if (!s.responded) {
        const int code = d.driver->onResponse(d, s);
        if (code != 0) {
            s.abortCode = code;
            return 0;
        }
    }
    const int64_t at = s.start + s.written;
    size_t take = length;
    if (s.end >= 0) {
        if (at >= s.end) {
            s.reachedEnd = true;
            return 0;
        }
        take = size_t(std::min<int64_t>(int64_t(length), s.end - at));
    }
    size_t done = 0;
    while (done < take) {
        const ssize_t n = ::pwrite(d.fd, data + done, take - done, off_t(at + int64_t(done)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            log_line("download %d: cannot write the file: %s", d.id, std::strerror(errno));
            s.written += int64_t(done);
            s.abortCode = CURLE_WRITE_ERROR;
            return 0;
        }
        done += size_t(n);
    }
    s.written += int64_t(take);
    if (s.end >= 0 && s.start + s.written >= s.end) {
        s.reachedEnd = true;
        if (take < length)
            return 0;
    }
    return length;
}

void TransferDriver::collectFinished()
{
    int left = 0;
    while (CURLMsg *msg = curl_multi_info_read(m_multi, &left)) {
        if (msg->msg != CURLMSG_DONE)
            continue;
        CURL *e = msg->easy_handle;
        const int result = msg->data.result;
        Segment *s = nullptr;
        long httpCode = 0;
        curl_easy_getinfo(e, CURLINFO_PRIVATE, reinterpret_cast<char **>(&s));
        curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &httpCode);
        if (result == CURLE_OK && !s->responded && s->abortCode == 0 && s->download->state == Download::Running)
            s->abortCode = onResponse(*s->download, *s); // an answer without a body
        curl_multi_remove_handle(m_multi, e);
        curl_easy_cleanup(e);
        s->easy = nullptr;
        onSegmentEnded(*s->download, *s, result, httpCode);
    }
}

void TransferDriver::finishReachedEnds()
{
    for (auto &entry : m_downloads) {
        Download &d = *entry.second;
        if (d.state != Download::Running)
            continue;
        for (size_t i = 0; i < d.segments.size() && d.state == Download::Running; ++i) {
            Segment &s = *d.segments[i];
            if (s.easy && s.reachedEnd)
                completeSegment(d, s);
        }
    }
}

void TransferDriver::onSegmentEnded(Download &d, Segment &s, int curlCode, long httpCode)
{
    if (d.state != Download::Running)
        return;
    if (s.reachedEnd) {
        completeSegment(d, s);
        return;
    }
    const int abortCode = s.abortCode;
    if (abortCode == kRestartSingle) {
        log_line("download %d: the server ignored a range; starting over as one segment", d.id);
        restartSingle(d);
        return;
    }
    if (abortCode == kOpenFileError || abortCode == CURLE_WRITE_ERROR) {
        failDownload(d, abortCode);
        return;
    }
    if (abortCode != 0) {
        addressFailed(d, s, abortCode);
        return;
    }
    if (curlCode == CURLE_OK) {
        const bool full = s.end >= 0 ? s.start + s.written >= s.end
                                     : d.total < 0 || s.start + s.written >= d.total;
        if (full) {
            if (d.total < 0)
                d.total = s.start + s.written;
            completeSegment(d, s);
        } else {
            resumeOrFail(d, s, CURLE_PARTIAL_FILE);
        }
        return;
    }
    if (curlCode == CURLE_HTTP_RETURNED_ERROR && httpCode == 416 && !s.noRange && s.requestedFrom == 0) {
        s.noRange = true; // e.g. an empty file: ask for the whole body without a range
        startSegment(d, s);
        return;
    }
    // Once the download has its answer, a broken or refused segment is resumed like a dropped body.
    const int code = curlCode == CURLE_HTTP_RETURNED_ERROR ? int(httpCode) : curlCode;
    if (s.respondedThisRun || d.begun)
        resumeOrFail(d, s, code);
    else
        addressFailed(d, s, code);
}

void TransferDriver::addressFailed(Download &d, Segment &s, int code)
{
    if (!d.begun && d.segments.size() == 1 && d.addressIndex + 1 < d.addresses.size()) {
        if (d.firstError == 0)
            d.firstError = code;
        ++d.addressIndex;
        log_line("download %d: code %d, trying backup address %zu", d.id, code, d.addressIndex);
        startSegment(d, s);
        return;
    }
    failDownload(d, d.firstError != 0 ? d.firstError : code);
}

void TransferDriver::resumeOrFail(Download &d, Segment &s, int code)
{
    if (s.resumes >= kMaxResumes) {
        failDownload(d, code);
        return;
    }
    ++s.resumes;
    if (d.ranges == Ranges::Ignored) {
        if (d.segments.size() > 1) {
            restartSingle(d);
            return;
        }
        s.written = 0;
        s.reportedBytes = 0;
        if (d.fd >= 0)
            truncateFile(d, 0);
    }
    s.waitingRetry = true;
    s.retryAt = Clock::now() + std::chrono::milliseconds(250 * s.resumes);
    log_line("download %d: segment %d broke off (code %d) at %" PRId64 "; resume %d of %d", d.id, s.index, code,
             s.start + s.written, s.resumes, kMaxResumes);
}

void TransferDriver::restartSingle(Download &d)
{
    stopTransfers(d);
    d.segments.clear();
    d.ranges = Ranges::Ignored;
    d.total = -1;
    if (d.fd >= 0)
        truncateFile(d, 0);
    else
        d.truncateOnOpen = true;
    startSegment(d, d.addSegment(0, -1));
}

void TransferDriver::completeSegment(Download &d, Segment &s)
{
    if (s.easy) {
        curl_multi_remove_handle(m_multi, s.easy);
        curl_easy_cleanup(s.easy);
        s.easy = nullptr;
    }
    s.complete = true;
    Event e;
    e.kind = Event::DownloadDone;
    e.id = d.id;
    e.a = s.index;
    m_dispatcher->post(std::move(e));
    for (const auto &other : d.segments) {
        if (!other->complete)
            return;
    }
    finishDownload(d);
}

void TransferDriver::finishDownload(Download &d)
{
    if (!openFile(d)) {
        failDownload(d, kOpenFileError);
        return;
    }
    const int64_t size = d.total >= 0 ? d.total : d.downloaded();
    truncateFile(d, size);
    closeFile(d);
    endRunning(d);
    d.state = Download::Finished;
    if (!d.begun) {
        d.begun = true;
        Event b;
        b.kind = Event::DownloadBegin;
        b.id = d.id;
        b.a = 200;
        b.x = size;
        m_dispatcher->post(std::move(b));
    }
    Event e;
    e.kind = Event::DownloadDone;
    e.id = d.id;
    e.a = -1;
    m_dispatcher->post(std::move(e));
    log_line("download %d done: %" PRId64 " bytes in %zu segment(s)", d.id, size, d.segments.size());
}

void TransferDriver::failDownload(Download &d, int code)
{
    endRunning(d);
    closeFile(d);
    d.state = Download::Failed;
    Event e;
    e.kind = Event::DownloadBegin;
    e.id = d.id;
    e.a = code;
    m_dispatcher->post(std::move(e));
    log_line("download %d failed: code %d", d.id, code);
}

void TransferDriver::failBeforeStart(Download &d, int code, const char *why)
{
    d.state = Download::Failed;
    Event e;
    e.kind = Event::DownloadBegin;
    e.id = d.id;
    e.a = code;
    m_dispatcher->post(std::move(e));
    log_line("download %d refused: %s", d.id, why);
}

void TransferDriver::stopTransfers(Download &d)
{
    for (auto &s : d.segments) {
        s->waitingRetry = false;
        if (s->easy) {
            curl_multi_remove_handle(m_multi, s->easy);
            curl_easy_cleanup(s->easy);
            s->easy = nullptr;
        }
    }
}

void TransferDriver::endRunning(Download &d)
{
    stopTransfers(d);
    if (d.state == Download::Running) {
        d.state = Download::Queued; // the caller sets the state that follows
        --m_running;
    }
}

bool TransferDriver::openFile(Download &d)
{
    if (d.fd >= 0)
        return true;
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (d.truncateOnOpen ? O_TRUNC : 0);
    d.fd = ::open(d.savePath.c_str(), flags, 0644);
    if (d.fd < 0) {
        log_line("download %d: cannot open the save path: %s", d.id, std::strerror(errno));
        return false;
    }
    d.fileTouched = true;
    d.truncateOnOpen = false;
    return true;
}

void TransferDriver::truncateFile(Download &d, int64_t size)
{
    if (d.fd >= 0 && ::ftruncate(d.fd, off_t(size)) != 0)
        log_line("download %d: cannot set the file's size: %s", d.id, std::strerror(errno));
}

void TransferDriver::closeFile(Download &d)
{
    if (d.fd >= 0) {
        ::close(d.fd);
        d.fd = -1;
    }
}

void TransferDriver::removeFile(Download &d)
{
    if (d.fileTouched && ::unlink(d.savePath.c_str()) != 0 && errno != ENOENT)
        log_line("download %d: cannot remove the partial file: %s", d.id, std::strerror(errno));
    d.fileTouched = false;
}

void TransferDriver::keepWhatArrived(Download &d)
{
    // The bytes from 0 up to the first gap.
    std::vector<const Segment *> order;
    for (const auto &s : d.segments)
        order.push_back(s.get());
    std::sort(order.begin(), order.end(), [](const Segment *a, const Segment *b) { return a->start < b->start; });
    int64_t prefix = 0;
    for (const Segment *s : order) {
        if (s->start > prefix)
            break;
        prefix = std::max(prefix, s->start + s->written);
        if (!s->complete && !segmentFull(d, *s))
            break;
    }
    m_waiting.erase(std::remove(m_waiting.begin(), m_waiting.end(), d.id), m_waiting.end());
    if (openFile(d)) {
        truncateFile(d, prefix);
        closeFile(d);
    }
    d.state = Download::Finished;
    Event e;
    e.kind = Event::DownloadDone;
    e.id = d.id;
    e.a = -1;
    m_dispatcher->post(std::move(e));
    log_line("download %d stopped: %" PRId64 " bytes kept", d.id, prefix);
}

void TransferDriver::splitWhereWanted()
{
    for (auto &entry : m_downloads) {
        Download &d = *entry.second;
        if (d.state != Download::Running || !d.highSpeed || (d.flags & kFlagNoHighSpeed)
            || d.ranges != Ranges::Taken || d.total <= 0 || d.segments.size() != 1)
            continue;
        Segment &first = *d.segments.front();
        if (!first.easy || !first.responded || first.end >= 0)
            continue;
        const int64_t at = first.start + first.written;
        const int64_t remaining = d.total - at;
        if (remaining <= kSplitAbove)
            continue;
        const int64_t a = at + remaining / 3;
        const int64_t b = at + 2 * (remaining / 3);
        first.end = a;
        Segment &second = d.addSegment(a, b);
        Segment &third = d.addSegment(b, d.total);
        log_line("download %d: high speed, three segments from %" PRId64, d.id, at);
        startSegment(d, second);
        if (d.state == Download::Running)
            startSegment(d, third);
    }
}

void TransferDriver::report(double seconds)
{
    if (seconds <= 0)
        return;
    auto speedOf = [seconds](int64_t now, int64_t &before, double &speed) {
        const double instant = double(std::max<int64_t>(0, now - before)) / seconds;
        before = now;
        speed = speed <= 0 ? instant : 0.5 * speed + 0.5 * instant;
        return int(std::min(speed, 2147483647.0));
    };
    for (auto &entry : m_downloads) {
        Download &d = *entry.second;
        if (d.state != Download::Running || !d.begun)
            continue;
        const int64_t total = std::max<int64_t>(d.total, 0);
        for (auto &s : d.segments) {
            Event e;
            e.kind = Event::Downloading;
            e.id = d.id;
            e.a = s->index;
            e.x = total;
            e.y = s->end >= 0 ? s->end - s->start : std::max<int64_t>(0, total - s->start);
            e.z = s->written;
            e.b = speedOf(s->written, s->reportedBytes, s->speed);
            m_dispatcher->post(std::move(e));
        }
        Event e;
        e.kind = Event::Downloading;
        e.id = d.id;
        e.a = -1;
        e.x = total;
        e.y = total;
        e.z = d.downloaded();
        e.b = speedOf(e.z, d.reportedBytes, d.speed);
        m_dispatcher->post(std::move(e));
    }
}

int TransferDriver::pollTimeoutMs(Clock::time_point now, Clock::time_point nextReport) const
{
    if (m_running == 0)
        return 10000; // nothing runs: a command wakes the thread
    long ms = long(std::chrono::ceil<std::chrono::milliseconds>(nextReport - now).count());
    long curlMs = -1;
    curl_multi_timeout(m_multi, &curlMs);
    if (curlMs >= 0)
        ms = std::min(ms, curlMs);
    for (const auto &entry : m_downloads) {
        for (const auto &s : entry.second->segments) {
            if (s->waitingRetry)
                ms = std::min<long>(ms, long(std::chrono::ceil<std::chrono::milliseconds>(s->retryAt - now).count()));
        }
    }
    return int(std::max<long>(0, ms));
}

} // namespace omu
