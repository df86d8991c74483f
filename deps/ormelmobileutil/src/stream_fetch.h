#pragma once
// An HLS or DASH stream fetched by an ffmpeg child: the playlist or manifest is read first (its
// HTTP status, whether it is live, its length), then ffmpeg copies the streams into the save path
// and tells its progress on a pipe. Runs on a thread of its own and tells its owner when it ended;
// the owner reads the progress while it runs.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace omu {

class Dispatcher;

class StreamFetch
{
public:
    struct Plan
    {
        int id = 0;
        std::string url;      // the playlist or manifest
        std::string audioUrl; // a second one with the sound, or ""
        std::string path;
        int flags = 0; // kFlagMusic: the sound alone
    };

    // Whether the text is an HLS playlist or a DASH manifest that is still being written.
    static bool isLive(const std::string &text);
    // The length a VOD playlist or manifest gives, in seconds; 0 when it gives none.
    static double lengthOf(const std::string &text);
    // The arguments after the program for fetching the plan's streams, the progress on stdout.
    static std::vector<std::string> ffmpegArguments(const Plan &plan);

    StreamFetch(Plan plan, std::shared_ptr<Dispatcher> dispatcher, std::function<void()> ended);
    ~StreamFetch();
    StreamFetch(const StreamFetch &) = delete;
    StreamFetch &operator=(const StreamFetch &) = delete;

    void start();
    // Kills ffmpeg and waits for the thread; `ended` is not called then.
    void abort();
    // Asks ffmpeg to end the file with what arrived; `ended` follows as usual.
    void finishEarly();
    // Waits for the thread of a fetch that told its end.
    void join();

    // The begin report was posted: progress may follow it.
    bool begun() const { return m_begun; }
    int64_t written() const { return m_written; }
    // The size the file is heading for, from the share of the length written; 0 while unknown.
    int64_t expectedTotal() const;
    // 0, an HTTP status or libcurl code of the playlist, kNoTool or kNotDownloaded; valid once
    // ended.
    int code() const { return m_code; }

private:
    void run();
    int fetch();

    Plan m_plan;
    std::shared_ptr<Dispatcher> m_dispatcher;
    std::function<void()> m_ended;
    std::atomic<bool> m_abort {false};
    std::atomic<bool> m_finish {false};
    std::atomic<bool> m_begun {false};
    std::atomic<int64_t> m_written {0};
    std::atomic<int64_t> m_outTimeUs {0};
    std::atomic<int64_t> m_lengthUs {0};
    int m_code = 0;
    std::thread m_thread;
};

} // namespace omu
