#pragma once
// Runs every download on one thread over one libcurl multi handle: a queue in order, at most a set
// number running, one to three ranged segments per download, resumes of dropped bodies and progress
// reports. The interface's threads hand it commands; it hands events to the dispatcher.
#include <curl/curl.h>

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
#include <vector>

namespace omu {

class Dispatcher;

struct DownloadRequest
{
    int id = 0;
    std::string url;
    std::string savePath;
    int flags = 0;
    std::string extra; // backup addresses joined by ";"
};

class TransferDriver
{
public:
    static constexpr int kMaxResumes = 3;
    static constexpr int64_t kSplitAbove = 1024 * 1024;
    static constexpr int kReportMs = 250;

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
    struct Segment;
    struct Command;

    enum class Ranges { Unknown, Taken, Ignored };

    void submit(const std::shared_ptr<Command> &command, bool wait);
    void run();
    bool processCommands();
    void startWaiting();
    void startDueRetries(Clock::time_point now);
    void collectFinished();
    void finishReachedEnds();
    void splitWhereWanted();
    void report(double seconds);
    int pollTimeoutMs(Clock::time_point now, Clock::time_point nextReport) const;

    void startRun(Download &d);
    void startSegment(Download &d, Segment &s);
    int onResponse(Download &d, Segment &s);
    void onSegmentEnded(Download &d, Segment &s, int curlCode, long httpCode);
    void addressFailed(Download &d, Segment &s, int code);
    void resumeOrFail(Download &d, Segment &s, int code);
    void restartSingle(Download &d);
    void completeSegment(Download &d, Segment &s);
    void finishDownload(Download &d);
    void failDownload(Download &d, int code);
    void failBeforeStart(Download &d, int code, const char *why);
    void stopTransfers(Download &d);
    void endRunning(Download &d);
    bool openFile(Download &d);
    void truncateFile(Download &d, int64_t size);
    void closeFile(Download &d);
    void removeFile(Download &d);
    void keepWhatArrived(Download &d);
    void forget(int id);
    void sweepFinished();
    bool segmentFull(const Download &d, const Segment &s) const;

    static size_t onWrite(char *data, size_t size, size_t count, void *user);

    std::shared_ptr<Dispatcher> m_dispatcher;
    CURLM *m_multi = nullptr;
    std::atomic<int> m_maxRunning;

    std::mutex m_mutex; // guards m_commands, m_exited
    std::condition_variable m_doneCv;
    std::deque<std::shared_ptr<Command>> m_commands;
    bool m_exited = false;
    std::thread m_thread;

    // Owned by the driver thread.
    std::map<int, std::shared_ptr<Download>> m_downloads;
    std::deque<int> m_waiting;
    int m_running = 0;
};

} // namespace omu
