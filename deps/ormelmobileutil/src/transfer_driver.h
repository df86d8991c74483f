#pragma once
// Runs the downloads: a queue in order with at most a set number running, one to three ranged
// segments per download (each request on a thread of its own, see Segment), resumes of dropped
// bodies, progress reports, the two parts of a video with its sound, HLS and DASH streams through
// ffmpeg (StreamFetch), and what follows the last byte (MediaStep). The interface's threads hand it
// commands; its own thread keeps every download's state and hands events to the dispatcher.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

typedef void CURL;

namespace omu {

class Dispatcher;
class Segment;

struct DownloadRequest
{
    int id = 0;
    std::string url;
    std::string savePath;
    int flags = 0;
    int quality = 0;
    std::string extra; // backup addresses joined by ";"
};

class TransferDriver
{
public:
    static constexpr int kMaxResumes = 3;
    static constexpr int64_t kSplitAbove = 1024 * 1024;
    static constexpr int kReportMs = 250;
    // The resume record is written again at most this often while bytes arrive, or after this
    // many bytes.
    static constexpr int kRecordEveryMs = 2000;
    static constexpr int64_t kRecordEveryBytes = 1024 * 1024;
    // Records older than this go (their downloads were not asked for again).
    static constexpr int kRecordDays = 30;

    TransferDriver(std::shared_ptr<Dispatcher> dispatcher, int maxRunning);
    ~TransferDriver();
    TransferDriver(const TransferDriver &) = delete;
    TransferDriver &operator=(const TransferDriver &) = delete;

    void add(const DownloadRequest &request);
    // These wait until the driver has acted; pause answers whether the download is now held.
    bool pause(int id);
    void cancel(int id);
    void stop(int id);
    // These do not wait.
    void goOn(int id);
    void setHighSpeed(int id, bool on);
    void setMaxRunning(int count);
    // Cancels every download and ends the thread.
    void terminate();

private:
    using Clock = std::chrono::steady_clock;
    struct Download;
    struct Command;
    using Ended = std::pair<Download *, Segment *>;

    enum class Ranges { Unknown, Taken, Ignored };

    void submit(const std::shared_ptr<Command> &command, bool wait);
    void run();
    bool processCommands(const std::deque<std::shared_ptr<Command>> &commands);
    void processEnded();
    void processStepsEnded();
    void processStreamsEnded();
    void startWaiting();
    void startDueRetries(Clock::time_point now);
    void splitWhereWanted();
    void report(double seconds);
    Clock::time_point wakeAt(Clock::time_point nextReport) const;

    // On a segment's thread.
    int onAnswer(Download &d, Segment &s, CURL *easy, int &fd);
    void requestEnded(Download *d, Segment *s);

    void startRun(Download &d);
    void startSegment(Download &d, Segment &s);
    void onSegmentEnded(Download &d, Segment &s);
    void addressFailed(Download &d, Segment &s, int code);
    void resumeOrFail(Download &d, Segment &s, int code);
    void restartSingle(Download &d);
    // A download of an earlier run: its segments as they were, kept in the library's folder.
    void restore(Download &d);
    void keepForLater(Download &d);
    void keepRecordsWhereDue(Clock::time_point now);
    void forgetRecords(Download &d);
    // Reports the downloads that wait in the queue (operate state 8), once per wait.
    void tellQueued();
    void startOver(Download &d);
    void completeSegment(Download &d, Segment &s);
    void finishDownload(Download &d);
    void startAudioPart(Download &d);
    void startStream(Download &d);
    void streamEnded(Download &d);
    void startStep(Download &d);
    void stepEnded(Download &d);
    void failDownload(Download &d, int code);
    void stopTransfers(Download &d);
    void endRunning(Download &d);
    bool openFile(Download &d);
    void truncateFile(Download &d, int64_t size);
    void closeFile(Download &d);
    void removeFile(Download &d);
    void keepWhatArrived(Download &d);
    void forget(int id);
    void sweepFinished();
    void post(int kind, int id, int a, int64_t total = 0);
    bool segmentFull(const Download &d, const Segment &s) const;

    std::shared_ptr<Dispatcher> m_dispatcher;
    std::atomic<int> m_maxRunning;

    std::mutex m_mutex; // guards the members up to m_thread
    std::condition_variable m_wake;
    std::condition_variable m_doneCv;
    std::deque<std::shared_ptr<Command>> m_commands;
    std::deque<Ended> m_ended;
    std::deque<int> m_stepsEnded;   // ids of downloads whose MediaStep ended
    std::deque<int> m_streamsEnded; // ids of downloads whose StreamFetch ended
    bool m_poked = false;
    bool m_exited = false;
    std::thread m_thread;

    // Owned by the driver thread.
    std::map<int, std::shared_ptr<Download>> m_downloads;
    std::deque<int> m_waiting;
    int m_running = 0;
};

} // namespace omu
