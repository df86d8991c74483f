#pragma once
// An HLS or DASH stream fetched by the library itself: the playlists or the manifest are read
// (stream_plan.h), every file they name is fetched over HTTP (a few at once) into a folder beside
// the save path and checked (segment_check.h), and an ffmpeg child joins the local files into the
// save path, copying the streams: from sockets the files are fed into in order as they come (so
// that joining keeps pace with fetching), or, for a track of keys or gaps, from a local playlist
// once every file is in. A file that is missing, refused, stalls, breaks off or is not whole ends
// the download with its code and a log line naming it; so the file at the save path is whole or
// missing. The fetched files stay for a later run while the download is paused or the library ends
// (also when the program is killed), and a later run fetches only what is missing. Runs on a
// thread of its own and tells its owner when it ended; the owner reads the progress while it runs.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace omu {

class Dispatcher;
struct StreamPlan;

class StreamFetch
{
public:
    struct Plan
    {
        int id = 0;
        std::string url;      // the playlist or manifest
        std::string audioUrl; // a second one with the sound, or ""
        std::string path;
        int flags = 0;   // kFlagMusic: the sound alone
        int quality = 0; // the picture's lines (0: the best)
    };

    static constexpr int kParallel = 4;
    static constexpr int kRetries = 2; // of a file that broke off

    // The folder beside `savePath` that holds what a stream download of it fetched.
    static std::string partsFolder(const std::string &savePath);
    // Removes what a stream download of `savePath` keeps: its folder and its record.
    static void discard(const std::string &savePath);

    StreamFetch(Plan plan, std::shared_ptr<Dispatcher> dispatcher, std::function<void()> ended);
    ~StreamFetch();
    StreamFetch(const StreamFetch &) = delete;
    StreamFetch &operator=(const StreamFetch &) = delete;

    void start();
    // Ends the transfers and ffmpeg at once and waits for the thread; `ended` is not called then.
    // What was fetched stays for a later run.
    void abort();
    // Stops fetching: the files fetched up to the first missing one make the file; `ended`
    // follows as usual.
    void finishEarly();
    // Waits for the thread of a fetch that told its end.
    void join();

    // The begin report was posted: progress may follow it.
    bool begun() const { return m_begun; }
    // Bytes fetched (of this run and earlier ones).
    int64_t written() const { return m_written; }
    // The bytes the fetched files are heading for; 0 while unknown.
    int64_t expectedTotal() const { return m_expected; }
    // 0, an HTTP status or libcurl code (of a playlist or a file), kNoTool or kNotDownloaded;
    // valid once ended.
    int code() const { return m_code; }
    // The save path was taken (made or opened) by this fetch.
    bool tookPath() const { return m_tookPath; }
    // The stream is live: it runs until it is stopped or its playlists end.
    bool live() const { return m_live; }
    // The file at the save path is an MP4 of streams MP4 holds (valid once ended well).
    bool madeMp4() const { return m_madeMp4; }
    // While files are being fetched, runs `report` with the bytes written and the expected total
    // (the owner's progress reports); never after the fetch's own last report.
    void reportProgress(const std::function<void(int64_t written, int64_t total)> &report);

private:
    struct Transfer;
    class Joiner;

    void run();
    int fetch();
    int fetchFiles(StreamPlan &plan, const std::string &folder, Joiner *joiner);
    // Waits for the joiner (or joins the files now), into the save path.
    int finishJoin(const StreamPlan &plan, const std::string &folder,
                   std::unique_ptr<Joiner> joiner);
    void updateExpected(const StreamPlan &plan);
    void post(int kind, int a, int b = 0, int64_t x = 0, int64_t z = 0);
    // Marks a file of a track as in (under the state lock, waking the joiner's feeders).
    void fileIn(size_t track, size_t index, const std::string &name, int64_t size);
    void setState(size_t track, size_t index, char state);

    Plan m_plan;
    std::shared_ptr<Dispatcher> m_dispatcher;
    std::function<void()> m_ended;
    std::atomic<bool> m_abort {false};
    std::atomic<bool> m_finish {false};
    std::atomic<bool> m_begun {false};
    std::atomic<int64_t> m_written {0};
    std::atomic<int64_t> m_expected {0};
    std::atomic<bool> m_tookPath {false};
    std::atomic<bool> m_live {false};
    std::atomic<bool> m_madeMp4 {false};
    std::mutex m_reportMutex; // the owner's reports against the fetch's last one
    bool m_fetchEnded = false;
    int m_code = 0;
    std::thread m_thread;

    // Per track, which files are in, their sizes and their names in the folder: written by the
    // fetch's thread, read by the joiner's feeders, under m_stateMutex.
    std::mutex m_stateMutex;
    std::condition_variable m_stateChanged;
    bool m_fetchOver = false; // no more files come
    std::vector<std::vector<char>> m_done;
    std::vector<std::vector<int64_t>> m_sizes;
    std::vector<std::vector<std::string>> m_names;
};

} // namespace omu
