#include "transfer_driver.h"

#include "codes.h"
#include "dispatcher.h"
#include "http.h"
#include "log.h"
#include "media_step.h"
#include "resume_record.h"
#include "segment.h"
#include "stream_fetch.h"

#include <curl/curl.h>

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace omu {

namespace {

// onAnswer: the server ignored the range of a later segment; start again as one from 0.
constexpr int kRestartSingle = -1;
// onAnswer: the file changed on the server since an earlier run; start again from 0.
constexpr int kStartOver = -2;

std::vector<std::string> split_addresses(const std::string &url, const std::string &extra)
{
    std::vector<std::string> out {url};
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

std::string header_value(CURL *easy, const char *name)
{
    struct curl_header *h = nullptr;
    return curl_easy_header(easy, name, 0, CURLH_HEADER, -1, &h) == CURLHE_OK && h->value
               ? h->value
               : std::string();
}

// A weak ETag ("W/...") cannot ask for a range.
std::string strong_etag(const std::string &etag)
{
    return etag.rfind("W/", 0) == 0 ? std::string() : etag;
}

bool has_header_token(CURL *easy, const char *name, const char *token)
{
    struct curl_header *h = nullptr;
    return curl_easy_header(easy, name, 0, CURLH_HEADER, -1, &h) == CURLHE_OK
           && std::strstr(h->value, token);
}

} // namespace

struct TransferDriver::Download : SegmentOwner
{
    enum State { Queued, Running, Paused, Failed, Converting, Finished };

    TransferDriver *driver = nullptr;
    int id = 0;
    std::vector<std::string> addresses;
    size_t addressIndex = 0;
    int firstError = 0;
    std::string savePath;
    int flags = 0;
    int quality = 0;
    bool highSpeed = false;
    State state = Queued;
    bool stopped = false;       // ended early by stopDownload
    bool streamFetched = false; // a stream is at the save path; what follows may be retried
    bool streamMp4 = false;     // ... as an MP4 of streams MP4 holds
    bool toldQueued = false;    // its waiting in the queue was reported

    // The resume record as last written while bytes arrived.
    bool recordSaved = false;
    Clock::time_point recordAt;
    int64_t recordBytes = 0;

    // A video with its sound in two parts: the video into videoPath first, then the sound into
    // audioPath (savePath and addresses follow the part), merged at the end.
    std::string audioUrl;
    std::string videoPath;
    std::string audioPath;
    bool onAudioPart = false;
    bool videoTouched = false;
    int64_t earlierBytes = 0; // the video part's size while the sound part runs

    std::unique_ptr<MediaStep> step;
    std::unique_ptr<StreamFetch> stream; // an HLS or DASH download while it runs

    // While requests run, the members below are shared with the segments' threads.
    std::mutex lock;
    int fd = -1;
    bool fileTouched = false;
    bool truncateOnOpen = true;
    int64_t total = -1;
    Ranges ranges = Ranges::Unknown;
    bool begun = false;
    std::vector<std::unique_ptr<Segment>> segments;

    int64_t reportedBytes = 0;
    double speed = 0;

    // The server's validator of the file (a strong ETag, else Last-Modified), as this run's first
    // answer gave it; and, for a download going on from an earlier run, the one its bytes came
    // with, which every answer must still give.
    std::string etag;
    std::string lastModified;
    std::string earlierEtag;
    std::string earlierLastModified;

    bool isStream() const { return flags & (kFlagM3u8 | kFlagMpd); }
    // Plain files and the parts of a two-part download go on from their bytes; a stream from its
    // segments (StreamFetch).
    bool resumable() const { return !isStream(); }

    ~Download()
    {
        stream.reset();
        step.reset();
        segments.clear(); // ends running requests before anything else goes
    }

    int onAnswer(Segment &segment, CURL *easy, int &fileDescriptor) override
    {
        return driver->onAnswer(*this, segment, easy, fileDescriptor);
    }

    void onRequestEnded(Segment &segment) override { driver->requestEnded(this, &segment); }

    int64_t downloaded() const
    {
        int64_t sum = 0;
        for (const auto &s : segments)
            sum += s->written();
        return sum;
    }

    Segment &addSegment(int64_t start, int64_t end, int64_t written = 0)
    {
        segments.push_back(std::make_unique<Segment>(int(segments.size()), start, end, written));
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
    : m_dispatcher(std::move(dispatcher))
    , m_maxRunning(maxRunning)
{
    m_thread = std::thread([this] { run(); });
}

TransferDriver::~TransferDriver()
{
    terminate();
}

void TransferDriver::submit(const std::shared_ptr<Command> &command, bool wait)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_exited)
        return;
    m_commands.push_back(command);
    m_wake.notify_one();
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
    m_poked = true;
    m_wake.notify_one();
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
    // Records of downloads nobody asked for again go before any download is looked at.
    sweep_resume_records(kRecordDays);
    Clock::time_point lastReport = Clock::now();
    Clock::time_point nextReport = lastReport + std::chrono::milliseconds(kReportMs);
    for (;;) {
        std::deque<std::shared_ptr<Command>> commands;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait_until(lock, wakeAt(nextReport), [this] {
                return m_poked || !m_commands.empty() || !m_ended.empty() || !m_stepsEnded.empty()
                       || !m_streamsEnded.empty();
            });
            commands.swap(m_commands);
            m_poked = false;
        }
        if (!processCommands(commands))
            break;
        processEnded();
        processStepsEnded();
        processStreamsEnded();
        startWaiting();
        tellQueued();
        startDueRetries(Clock::now());
        splitWhereWanted();
        const Clock::time_point now = Clock::now();
        if (now >= nextReport) {
            report(std::chrono::duration<double>(now - lastReport).count());
            lastReport = now;
            nextReport = now + std::chrono::milliseconds(kReportMs);
        }
        keepRecordsWhereDue(now);
        sweepFinished();
    }
    // What arrived stays for a later run (a conversion's temporary file goes with its step).
    for (auto &entry : m_downloads) {
        Download &d = *entry.second;
        stopTransfers(d);
        d.step.reset();
        closeFile(d);
        if (d.state != Download::Finished)
            keepForLater(d);
    }
    m_downloads.clear();
    m_waiting.clear();
    m_running = 0;
}

TransferDriver::Clock::time_point TransferDriver::wakeAt(Clock::time_point nextReport) const
{
    Clock::time_point at = m_running > 0 ? nextReport : Clock::now() + std::chrono::seconds(10);
    for (const auto &entry : m_downloads) {
        for (const auto &s : entry.second->segments) {
            if (s->waitingRetry)
                at = std::min(at, s->retryAt);
        }
    }
    return at;
}

bool TransferDriver::processCommands(const std::deque<std::shared_ptr<Command>> &commands)
{
    bool keepRunning = true;
    for (const auto &c : commands) {
        auto it = m_downloads.find(c->id);
        Download *d = it == m_downloads.end() ? nullptr : it->second.get();
        switch (c->type) {
        case Command::Add: {
            auto download = std::make_shared<Download>();
            download->driver = this;
            download->id = c->request.id;
            const std::string &url = c->request.url;
            const std::string &path = c->request.savePath;
            const size_t urlSep = url.find(';');
            const size_t pathSep = path.find(';');
            if (urlSep != std::string::npos && pathSep != std::string::npos) {
                download->audioUrl = url.substr(urlSep + 1);
                download->videoPath = path.substr(0, pathSep);
                download->audioPath = path.substr(pathSep + 1);
                download->addresses = split_addresses(url.substr(0, urlSep), c->request.extra);
                download->savePath = download->videoPath;
            } else {
                download->addresses = split_addresses(url, c->request.extra);
                download->savePath = path;
            }
            download->flags = c->request.flags;
            download->quality = c->request.quality;
            restore(*download);
            m_downloads[download->id] = download;
            m_waiting.push_back(download->id);
            break;
        }
        case Command::Pause:
            if (d && d->stream && d->stream->live()) {
                // A live stream cannot be held; stopDownload ends it with what arrived.
                log_line("download %d: a live stream is not paused", d->id);
            } else if (d && (d->state == Download::Running || d->state == Download::Queued)) {
                if (d->state == Download::Running) {
                    endRunning(*d);
                    closeFile(*d);
                }
                m_waiting.erase(std::remove(m_waiting.begin(), m_waiting.end(), d->id),
                                m_waiting.end());
                d->state = Download::Paused;
                keepForLater(*d);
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
                    s->answeredThisRun = false;
                    s->waitingRetry = false;
                }
                d->state = Download::Queued;
                m_waiting.push_back(d->id);
                d->toldQueued = true;
                post(Event::OperateState, d->id, kStateWaiting);
            }
            break;
        case Command::Cancel:
            if (d) {
                if (d->state == Download::Running)
                    endRunning(*d);
                if (d->step)
                    d->step->abort();
                closeFile(*d);
                if (d->state != Download::Finished)
                    removeFile(*d);
                forgetRecords(*d);
                log_line("download %d cancelled", d->id);
                forget(c->id);
            }
            break;
        case Command::Stop:
            if (d && d->stream && d->state == Download::Running) {
                // ffmpeg ends the file with what arrived; the step follows its end.
                d->stopped = true;
                d->stream->finishEarly();
            } else if (d && d->state != Download::Finished && d->state != Download::Converting) {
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

void TransferDriver::processEnded()
{
    // One at a time: handling one may stop its download, which takes that download's other entries
    // off the list.
    for (;;) {
        Ended e;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_ended.empty())
                return;
            e = m_ended.front();
            m_ended.pop_front();
        }
        e.second->joinRequest();
        onSegmentEnded(*e.first, *e.second);
    }
}

void TransferDriver::requestEnded(Download *d, Segment *s)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_ended.emplace_back(d, s);
    m_wake.notify_one();
}

void TransferDriver::forget(int id)
{
    m_waiting.erase(std::remove(m_waiting.begin(), m_waiting.end(), id), m_waiting.end());
    m_downloads.erase(id);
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

void TransferDriver::post(int kind, int id, int a, int64_t total)
{
    Event e;
    e.kind = Event::Kind(kind);
    e.id = id;
    e.a = a;
    e.x = total;
    m_dispatcher->post(std::move(e));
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
        for (size_t i = 0; i < d.segments.size() && d.state == Download::Running; ++i) {
            Segment &s = *d.segments[i];
            if (s.waitingRetry && now >= s.retryAt) {
                s.waitingRetry = false;
                startSegment(d, s);
            }
        }
    }
}

void TransferDriver::startRun(Download &d)
{
    d.toldQueued = false;
    if (d.isStream()) {
        if (d.streamFetched)
            startStep(d); // only what follows the fetch failed
        else
            startStream(d);
        return;
    }
    d.state = Download::Running;
    ++m_running;
    if (d.ranges == Ranges::Ignored && !d.segments.empty()
        && (d.segments.size() > 1 || d.segments.front()->written() > 0)) {
        // Without ranges a run can only start over.
        d.segments.clear();
        d.truncateOnOpen = true;
    }
    if (d.segments.empty())
        d.addSegment(0, -1);
    log_line("download %d starts: %s", d.id, loggable_address(d.addresses.front()).c_str());
    for (auto &s : d.segments) {
        if (!s->complete && segmentFull(d, *s))
            s->complete = true;
    }
    bool startedAny = false;
    for (size_t i = 0; i < d.segments.size() && d.state == Download::Running; ++i) {
        if (d.segments[i]->complete)
            continue;
        startSegment(d, *d.segments[i]);
        startedAny = true;
    }
    if (!startedAny)
        finishDownload(d);
}

bool TransferDriver::segmentFull(const Download &d, const Segment &s) const
{
    const int64_t end = s.end();
    if (end >= 0)
        return s.start + s.written() >= end;
    return d.total >= 0 && d.ranges == Ranges::Taken && s.start + s.written() >= d.total;
}

void TransferDriver::startSegment(Download &d, Segment &s)
{
    // Every range after the first answer asks for the same file: the validator its bytes came
    // with (of this run's first answer, or of an earlier run).
    std::string ifRange;
    {
        std::lock_guard<std::mutex> lock(d.lock);
        ifRange = !d.etag.empty() ? d.etag : d.lastModified;
    }
    const bool later = s.start + s.written() > 0;
    s.sentIfRange = later && !s.noRange && !ifRange.empty();
    if (!s.startRequest(d.addresses[d.addressIndex], !s.noRange, &d,
                        later ? ifRange : std::string()))
        failDownload(d, CURLE_FAILED_INIT);
}

void TransferDriver::restore(Download &d)
{
    if (!d.resumable())
        return;
    ResumeRecord record;
    if (!d.audioUrl.empty()) {
        // A two-part download goes on by part: a whole picture part leaves the sound to fetch.
        ResumeRecord video;
        if (load_resume_record(d.videoPath, video) && video.total >= 0) {
            int64_t in = 0;
            for (const ResumeRecord::Part &part : video.parts)
                in += part.written;
            if (in >= video.total) {
                d.earlierBytes = video.total;
                d.onAudioPart = true;
                d.videoTouched = true;
                d.savePath = d.audioPath;
                d.addresses = {d.audioUrl};
                d.addressIndex = 0;
                log_line("download %d: its picture part came in an earlier run", d.id);
                if (!load_resume_record(d.audioPath, record)) {
                    d.truncateOnOpen = true;
                    return;
                }
            } else {
                record = video;
            }
        } else {
            return;
        }
    } else if (!load_resume_record(d.savePath, record)) {
        return;
    }
    for (const ResumeRecord::Part &part : record.parts)
        d.addSegment(part.start, part.end, part.written);
    d.total = record.total;
    d.ranges = Ranges::Taken;
    d.truncateOnOpen = false;
    d.fileTouched = true;
    d.earlierEtag = d.etag = record.etag;
    d.earlierLastModified = d.lastModified = record.lastModified;
    log_line("download %d goes on from an earlier run at %" PRId64 " bytes", d.id, d.downloaded());
}

void TransferDriver::forgetRecords(Download &d)
{
    if (d.isStream()) {
        StreamFetch::discard(d.savePath);
        return;
    }
    remove_resume_record(d.savePath);
    if (!d.videoPath.empty())
        remove_resume_record(d.videoPath);
    if (!d.audioPath.empty())
        remove_resume_record(d.audioPath);
}

void TransferDriver::keepRecordsWhereDue(Clock::time_point now)
{
    for (auto &entry : m_downloads) {
        Download &d = *entry.second;
        if (d.state != Download::Running || !d.resumable())
            continue;
        {
            std::lock_guard<std::mutex> lock(d.lock);
            if (!d.begun || d.ranges == Ranges::Ignored)
                continue;
        }
        const int64_t bytes = d.downloaded();
        if (d.recordSaved
            && (bytes == d.recordBytes
                || (now - d.recordAt < std::chrono::milliseconds(kRecordEveryMs)
                    && bytes - d.recordBytes < kRecordEveryBytes)))
            continue;
        keepForLater(d);
        d.recordSaved = true;
        d.recordAt = now;
        d.recordBytes = bytes;
    }
}

void TransferDriver::tellQueued()
{
    for (const int id : m_waiting) {
        const auto it = m_downloads.find(id);
        if (it != m_downloads.end() && !it->second->toldQueued) {
            it->second->toldQueued = true;
            post(Event::OperateState, id, kStateWaiting);
        }
    }
}

void TransferDriver::keepForLater(Download &d)
{
    if (!d.resumable())
        return;
    ResumeRecord record;
    record.savePath = d.savePath;
    {
        std::lock_guard<std::mutex> lock(d.lock);
        if (d.ranges == Ranges::Ignored)
            return; // without ranges a later run starts over anyway
        record.etag = d.etag;
        record.lastModified = d.lastModified;
        record.total = d.total;
    }
    for (const auto &s : d.segments)
        record.parts.push_back({s->start, s->end(), s->written()});
    save_resume_record(record);
}

void TransferDriver::startOver(Download &d)
{
    stopTransfers(d);
    d.segments.clear();
    {
        std::lock_guard<std::mutex> lock(d.lock);
        d.ranges = Ranges::Unknown;
        d.total = -1;
        d.etag.clear();
        d.lastModified.clear();
        d.earlierEtag.clear();
        d.earlierLastModified.clear();
    }
    if (d.fd >= 0)
        truncateFile(d, 0);
    else
        d.truncateOnOpen = true;
    startSegment(d, d.addSegment(0, -1));
}

int TransferDriver::onAnswer(Download &d, Segment &s, CURL *easy, int &fd)
{
    std::lock_guard<std::mutex> lock(d.lock);
    long code = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
    if (code >= 300)
        return int(code); // a redirect that was not followed, or an error status
    const std::string etag = strong_etag(header_value(easy, "ETag"));
    const std::string lastModified = header_value(easy, "Last-Modified");
    const bool haveValidator = !d.etag.empty() || !d.lastModified.empty();
    if (code == 206) {
        int64_t first = -1, total = -1;
        struct curl_header *h = nullptr;
        if (curl_easy_header(easy, "Content-Range", 0, CURLH_HEADER, -1, &h) != CURLHE_OK
            || !parse_content_range(h->value, &first, &total) || first != s.requestedFrom)
            return CURLE_RANGE_ERROR;
        // Bytes already in the file only go on with the same file.
        const bool sameValidator =
            !haveValidator || (!d.etag.empty() ? etag == d.etag : lastModified == d.lastModified);
        if (s.requestedFrom > 0
            && (!sameValidator || (total >= 0 && d.total >= 0 && total != d.total)))
            return kStartOver;
        d.ranges = Ranges::Taken;
        if (total >= 0)
            d.total = total;
    } else {
        // The whole body to a range from a later byte: with the validator sent, the file changed.
        if (s.sentIfRange && (s.index != 0 || d.segments.size() > 1))
            return kStartOver;
        if (s.index != 0 || d.segments.size() > 1)
            return kRestartSingle;
        if (s.written() > 0) {
            // The whole body again: the file starts over.
            s.clearWritten();
            if (d.fd >= 0)
                truncateFile(d, 0);
            else
                d.truncateOnOpen = true;
        }
        // A server may answer a range from 0 with the whole body and still take later ranges.
        d.ranges = has_header_token(easy, "Accept-Ranges", "bytes") && !s.noRange ? Ranges::Unknown
                                                                                  : Ranges::Ignored;
        curl_off_t length = -1;
        curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        d.total = length >= 0 ? int64_t(length) : -1;
        // The whole body: its validator is the file's from now on.
        d.etag = etag;
        d.lastModified = lastModified;
        d.earlierEtag.clear();
        d.earlierLastModified.clear();
    }
    if (d.etag.empty() && d.lastModified.empty()) {
        d.etag = etag;
        d.lastModified = lastModified;
    }
    if (!openFile(d))
        return kOpenFileError;
    fd = d.fd;
    s.answeredThisRun = true;
    if (!d.begun) {
        d.begun = true;
        post(Event::DownloadBegin, d.id, 200, std::max<int64_t>(d.total, 0));
    }
    {
        // The driver may now plan segments and keep how the download goes on.
        std::lock_guard<std::mutex> wake(m_mutex);
        m_poked = true;
        m_wake.notify_one();
    }
    return 0;
}

void TransferDriver::onSegmentEnded(Download &d, Segment &s)
{
    if (d.state != Download::Running)
        return;
    if (s.reachedEnd) {
        completeSegment(d, s);
        return;
    }
    if (s.abortCode == kStartOver) {
        log_line("download %d: the file changed since it was begun; starting over", d.id);
        startOver(d);
        return;
    }
    if (s.abortCode == kRestartSingle) {
        log_line("download %d: the server ignored a range; starting over as one segment", d.id);
        restartSingle(d);
        return;
    }
    if (s.abortCode == kOpenFileError || s.abortCode == CURLE_WRITE_ERROR) {
        failDownload(d, s.abortCode);
        return;
    }
    if (s.abortCode != 0) {
        addressFailed(d, s, s.abortCode);
        return;
    }
    // Other segments' threads may still be answering.
    int64_t total = 0;
    bool begun = false;
    {
        std::lock_guard<std::mutex> lock(d.lock);
        total = d.total;
        begun = d.begun;
    }
    if (s.curlCode == CURLE_OK) {
        const int64_t end = s.end();
        const int64_t at = s.start + s.written();
        if (end >= 0 ? at >= end : total < 0 || at >= total) {
            if (total < 0) {
                std::lock_guard<std::mutex> lock(d.lock);
                d.total = at; // a body without a length ends where the server closed it
            }
            completeSegment(d, s);
        } else {
            resumeOrFail(d, s, CURLE_PARTIAL_FILE);
        }
        return;
    }
    if (s.curlCode == CURLE_OPERATION_TIMEDOUT) {
        // A stall is not waited out again: the download fails within the stall limit.
        log_line("download %d: no byte for %ld s at %" PRId64, d.id, stall_seconds(),
                 s.start + s.written());
        failDownload(d, CURLE_OPERATION_TIMEDOUT);
        return;
    }
    if (s.curlCode == CURLE_HTTP_RETURNED_ERROR && s.httpCode == 416 && !s.noRange
        && s.requestedFrom == 0) {
        s.noRange = true; // e.g. an empty file: ask for the whole body without a range
        startSegment(d, s);
        return;
    }
    // Once the download has its answer, a broken or refused segment is resumed like a dropped body.
    const int code = s.curlCode == CURLE_HTTP_RETURNED_ERROR ? int(s.httpCode) : s.curlCode;
    if (s.answeredThisRun || begun)
        resumeOrFail(d, s, code);
    else
        addressFailed(d, s, code);
}

void TransferDriver::addressFailed(Download &d, Segment &s, int code)
{
    bool begun = false;
    {
        std::lock_guard<std::mutex> lock(d.lock);
        begun = d.begun;
    }
    if (!begun && d.segments.size() == 1 && d.addressIndex + 1 < d.addresses.size()) {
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
    Ranges ranges = Ranges::Unknown;
    {
        std::lock_guard<std::mutex> lock(d.lock);
        ranges = d.ranges;
    }
    if (ranges == Ranges::Ignored) {
        if (d.segments.size() > 1) {
            restartSingle(d);
            return;
        }
        s.clearWritten();
        s.reportedBytes = 0;
        truncateFile(d, 0);
    }
    s.waitingRetry = true;
    s.retryAt = Clock::now() + std::chrono::milliseconds(250 * s.resumes);
    log_line("download %d: segment %d broke off (code %d) at %" PRId64 "; resume %d of %d", d.id,
             s.index, code, s.start + s.written(), s.resumes, kMaxResumes);
}

void TransferDriver::restartSingle(Download &d)
{
    stopTransfers(d);
    d.segments.clear();
    d.ranges = Ranges::Ignored;
    d.total = -1;
    d.earlierEtag.clear();
    d.earlierLastModified.clear();
    if (d.fd >= 0)
        truncateFile(d, 0);
    else
        d.truncateOnOpen = true;
    startSegment(d, d.addSegment(0, -1));
}

void TransferDriver::completeSegment(Download &d, Segment &s)
{
    s.complete = true;
    post(Event::DownloadDone, d.id, s.index);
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
    if (!d.audioUrl.empty() && !d.onAudioPart) {
        log_line("download %d: video part done, %" PRId64 " bytes", d.id, size);
        d.earlierBytes = size;
        startAudioPart(d);
        return;
    }
    endRunning(d);
    if (!d.begun) {
        d.begun = true;
        post(Event::DownloadBegin, d.id, 200, size + d.earlierBytes);
    }
    // The last report of the transfer: every byte of it.
    Event whole;
    whole.kind = Event::Downloading;
    whole.id = d.id;
    whole.a = -1;
    whole.x = whole.y = whole.z = size + d.earlierBytes;
    m_dispatcher->post(std::move(whole));
    log_line("download %d fetched: %" PRId64 " bytes in %zu segment(s)", d.id, size,
             d.segments.size());
    startStep(d);
}

void TransferDriver::startAudioPart(Download &d)
{
    stopTransfers(d);
    // The whole picture part, for a later run that goes on with the sound.
    keepForLater(d);
    d.onAudioPart = true;
    d.videoTouched = d.fileTouched;
    d.fileTouched = false;
    d.savePath = d.audioPath;
    d.addresses = {d.audioUrl};
    d.addressIndex = 0;
    d.firstError = 0;
    d.segments.clear();
    {
        std::lock_guard<std::mutex> lock(d.lock);
        d.total = -1;
        d.ranges = Ranges::Unknown;
        d.truncateOnOpen = true;
    }
    log_line("download %d: sound part starts: %s", d.id, loggable_address(d.audioUrl).c_str());
    startSegment(d, d.addSegment(0, -1));
}

void TransferDriver::startStream(Download &d)
{
    // A later run fetches only the segments an earlier one did not keep.
    d.state = Download::Running;
    ++m_running;
    StreamFetch::Plan plan;
    plan.id = d.id;
    plan.url = d.addresses.front();
    plan.audioUrl = d.audioUrl;
    plan.path = d.savePath;
    plan.flags = d.flags;
    plan.quality = d.quality;
    const int id = d.id;
    d.stream = std::make_unique<StreamFetch>(std::move(plan), m_dispatcher, [this, id] {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_streamsEnded.push_back(id);
        m_wake.notify_one();
    });
    d.stream->start();
}

void TransferDriver::processStreamsEnded()
{
    std::deque<int> ids;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ids.swap(m_streamsEnded);
    }
    for (const int id : ids) {
        const auto it = m_downloads.find(id);
        if (it != m_downloads.end() && it->second->stream && it->second->state == Download::Running)
            streamEnded(*it->second);
    }
}

void TransferDriver::streamEnded(Download &d)
{
    d.stream->join();
    d.fileTouched = d.fileTouched || d.stream->tookPath();
    const int code = d.stream->code();
    if (code != 0) {
        failDownload(d, code);
        return;
    }
    log_line("download %d fetched: %" PRId64 " bytes of a stream", d.id, d.stream->written());
    d.streamFetched = true;
    d.streamMp4 = d.stream->madeMp4();
    endRunning(d);
    startStep(d);
}

void TransferDriver::startStep(Download &d)
{
    MediaStep::Plan plan;
    plan.id = d.id;
    plan.path = d.onAudioPart ? d.videoPath : d.savePath;
    plan.audioPath = d.onAudioPart ? d.audioPath : std::string();
    plan.flags = d.flags;
    plan.quality = d.quality;
    plan.keepOnFailure = d.stopped;
    plan.knownMp4 = d.isStream() && d.streamMp4;
    if (!MediaStep::needed(plan)) {
        d.state = Download::Finished;
        forgetRecords(d);
        post(Event::OperateState, d.id, kStateDone);
        post(Event::DownloadDone, d.id, -1);
        log_line("download %d done", d.id);
        return;
    }
    d.state = Download::Converting;
    post(Event::OperateState, d.id,
         (d.flags & kFlagMusic) && plan.audioPath.empty() ? kStateConvertingMusic
                                                          : kStateMergingVideo);
    const int id = d.id;
    d.step = std::make_unique<MediaStep>(std::move(plan), m_dispatcher, [this, id] {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stepsEnded.push_back(id);
        m_wake.notify_one();
    });
    d.step->start();
}

void TransferDriver::processStepsEnded()
{
    std::deque<int> ids;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ids.swap(m_stepsEnded);
    }
    for (const int id : ids) {
        const auto it = m_downloads.find(id);
        if (it != m_downloads.end() && it->second->step
            && it->second->state == Download::Converting)
            stepEnded(*it->second);
    }
}

void TransferDriver::stepEnded(Download &d)
{
    d.step->join();
    const int code = d.step->code();
    const std::string path = d.step->plan().path;
    d.step.reset();
    if (code != 0) {
        d.state = Download::Failed;
        post(Event::DownloadBegin, d.id, code);
        log_line("download %d: the file could not be made (code %d)", d.id, code);
        return;
    }
    d.state = Download::Finished;
    forgetRecords(d);
    post(Event::OperateState, d.id, kStateDone);
    post(Event::DownloadDone, d.id, -1);
    if (MediaStep::isLyricsPath(path)) {
        Event e;
        e.kind = Event::SubtitleToLyrics;
        e.id = d.id;
        e.text = path;
        m_dispatcher->post(std::move(e));
    }
    log_line("download %d done", d.id);
}

void TransferDriver::failDownload(Download &d, int code)
{
    endRunning(d);
    closeFile(d);
    d.state = Download::Failed;
    if (d.isStream()) {
        // A stream is whole or missing: nothing of a failed one stays.
        removeFile(d);
        forgetRecords(d);
    } else {
        keepForLater(d);
    }
    post(Event::DownloadBegin, d.id, code);
    log_line("download %d failed: code %d", d.id, code);
}

void TransferDriver::stopTransfers(Download &d)
{
    if (d.stream) {
        d.stream->abort();
        d.fileTouched = d.fileTouched || d.stream->tookPath();
        d.stream.reset();
    }
    for (auto &s : d.segments) {
        s->waitingRetry = false;
        s->abortRequest();
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_ended.erase(std::remove_if(m_ended.begin(), m_ended.end(),
                                 [&d](const Ended &e) { return e.first == &d; }),
                  m_ended.end());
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
    auto remove = [&d](const std::string &path, bool &touched) {
        if (touched && ::unlink(path.c_str()) != 0 && errno != ENOENT)
            log_line("download %d: cannot remove the partial file: %s", d.id, std::strerror(errno));
        touched = false;
    };
    remove(d.savePath, d.fileTouched);
    if (d.onAudioPart)
        remove(d.videoPath, d.videoTouched);
}

void TransferDriver::keepWhatArrived(Download &d)
{
    // The bytes from 0 up to the first gap.
    std::vector<const Segment *> order;
    for (const auto &s : d.segments)
        order.push_back(s.get());
    std::sort(order.begin(), order.end(),
              [](const Segment *a, const Segment *b) { return a->start < b->start; });
    int64_t prefix = 0;
    for (const Segment *s : order) {
        if (s->start > prefix)
            break;
        prefix = std::max(prefix, s->start + s->written());
        if (!s->complete && !segmentFull(d, *s))
            break;
    }
    m_waiting.erase(std::remove(m_waiting.begin(), m_waiting.end(), d.id), m_waiting.end());
    if (openFile(d)) {
        truncateFile(d, prefix);
        closeFile(d);
    }
    log_line("download %d stopped: %" PRId64 " bytes kept", d.id, prefix);
    d.stopped = true;
    if (d.onAudioPart) {
        // The video is kept without the sound that had begun to arrive.
        closeFile(d);
        bool touched = d.fileTouched;
        if (touched && ::unlink(d.audioPath.c_str()) != 0 && errno != ENOENT)
            log_line("download %d: cannot remove the sound part: %s", d.id, std::strerror(errno));
        d.onAudioPart = false;
        d.savePath = d.videoPath;
        d.fileTouched = d.videoTouched;
    }
    d.audioUrl.clear();
    startStep(d);
}

void TransferDriver::splitWhereWanted()
{
    for (auto &entry : m_downloads) {
        Download &d = *entry.second;
        if (d.state != Download::Running || !d.highSpeed || (d.flags & kFlagNoHighSpeed))
            continue;
        Segment *second = nullptr;
        Segment *third = nullptr;
        {
            std::lock_guard<std::mutex> lock(d.lock);
            if (d.ranges != Ranges::Taken || d.total <= 0 || d.segments.size() != 1)
                continue;
            Segment &first = *d.segments.front();
            if (!first.requestRunning() || !first.answered() || first.end() >= 0)
                continue;
            const int64_t at = first.start + first.written();
            const int64_t remaining = d.total - at;
            if (remaining <= kSplitAbove)
                continue;
            const int64_t a = at + remaining / 3;
            const int64_t b = at + 2 * (remaining / 3);
            if (!first.cutAt(a))
                continue;
            second = &d.addSegment(a, b);
            third = &d.addSegment(b, d.total);
            log_line("download %d: high speed, three segments from %" PRId64, d.id, at);
        }
        startSegment(d, *second);
        if (d.state == Download::Running)
            startSegment(d, *third);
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
        if (d.state != Download::Running)
            continue;
        if (d.stream) {
            // One segment, as large as the stream is expected to become.
            d.stream->reportProgress([&](int64_t written, int64_t total) {
                const int speed = speedOf(written, d.reportedBytes, d.speed);
                for (const int thread : {0, -1}) {
                    Event e;
                    e.kind = Event::Downloading;
                    e.id = d.id;
                    e.a = thread;
                    e.x = total;
                    e.y = total;
                    e.z = written;
                    e.b = speed;
                    m_dispatcher->post(std::move(e));
                }
            });
            continue;
        }
        std::lock_guard<std::mutex> lock(d.lock);
        if (!d.begun)
            continue;
        // Both parts of a two-part download count: the video's bytes come before the sound's.
        const int64_t total = d.total >= 0 ? d.total + d.earlierBytes : 0;
        int64_t sum = d.earlierBytes;
        for (auto &s : d.segments) {
            const int64_t written = s->written();
            const int64_t end = s->end();
            sum += written;
            Event e;
            e.kind = Event::Downloading;
            e.id = d.id;
            e.a = s->index;
            e.x = total;
            e.y = end >= 0 ? end - s->start : std::max<int64_t>(0, d.total - s->start);
            e.z = written;
            e.b = speedOf(written, s->reportedBytes, s->speed);
            m_dispatcher->post(std::move(e));
        }
        Event e;
        e.kind = Event::Downloading;
        e.id = d.id;
        e.a = -1;
        e.x = total;
        e.y = total;
        e.z = sum;
        e.b = speedOf(sum, d.reportedBytes, d.speed);
        m_dispatcher->post(std::move(e));
    }
}

} // namespace omu
