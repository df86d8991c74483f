#pragma once
// What follows a download's last byte, so that the file is what its name says: lyrics from the
// fetched subtitles for a ".lrc" save path, the merge of a video and its sound, MP3 for a music
// download, MP4 for a video download. Runs on a thread of its own, reports conversion progress and
// tells its owner when it ended.
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace omu {

class Dispatcher;

class MediaStep
{
public:
    struct Plan
    {
        int id = 0;
        std::string path;
        std::string audioPath;      // merged into path, then removed; "" for none
        int flags = 0;              // 1 music, 2 video
        int quality = 0;            // MP3 bit rate in kbps
        bool keepOnFailure = false; // a failed conversion keeps the file as it is
        bool knownMp4 = false;      // the file is an MP4 of streams it holds already
    };

    // Whether the plan asks for any work.
    static bool needed(const Plan &plan);
    static bool isLyricsPath(const std::string &path);

    MediaStep(Plan plan, std::shared_ptr<Dispatcher> dispatcher, std::function<void()> ended);
    ~MediaStep();
    MediaStep(const MediaStep &) = delete;
    MediaStep &operator=(const MediaStep &) = delete;

    void start();
    // Ends the work at once (its temporary file removed) and waits for the thread; `ended` is not
    // called then.
    void abort();
    // Waits for the thread of a step that told its end.
    void join();

    const Plan &plan() const { return m_plan; }
    // 0, or kNoTool / kNotDownloaded (codes.h); valid once ended.
    int code() const { return m_code; }

private:
    void run();
    int convert();
    int replaceWith(const std::string &temporary);

    Plan m_plan;
    std::shared_ptr<Dispatcher> m_dispatcher;
    std::function<void()> m_ended;
    std::atomic<bool> m_abort {false};
    int m_code = 0;
    std::thread m_thread;
};

} // namespace omu
