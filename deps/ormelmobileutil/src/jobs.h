#pragma once
// Requests that are not downloads (parses, conversions of files): each runs on a thread of its own,
// at most four at once (the others wait), and ends with the callbacks it posts. A cancelled job
// posts nothing more; its thread ends soon after, without being waited for.
#include "callbacks.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace omu {

class Dispatcher;

class JobRunner
{
public:
    static constexpr int kMaxRunning = 4;

    class Context
    {
    public:
        int id() const { return m_id; }
        const std::atomic<bool> &cancelled() const { return m_cancelled; }
        // Hands the event to the dispatcher unless the job was cancelled.
        void post(Event event);

    private:
        friend class JobRunner;
        JobRunner *m_runner = nullptr;
        int m_id = 0;
        std::atomic<bool> m_cancelled {false};
        std::atomic<bool> m_finished {false};
    };
    using Work = std::function<void(Context &)>;

    explicit JobRunner(std::shared_ptr<Dispatcher> dispatcher);
    ~JobRunner();
    JobRunner(const JobRunner &) = delete;
    JobRunner &operator=(const JobRunner &) = delete;

    void start(int id, Work work);
    // True when the id was a job of this runner.
    bool cancel(int id);
    // Cancels every job and waits for their threads.
    void terminate();

private:
    struct Job
    {
        std::unique_ptr<Context> context;
        std::thread thread;
    };
    void reapFinished();
    bool acquireSlot(const Context &context);
    void releaseSlot();

    std::shared_ptr<Dispatcher> m_dispatcher;
    std::mutex m_mutex; // guards m_jobs and every post against a cancel
    std::map<int, Job> m_jobs;
    std::condition_variable m_slotFree;
    int m_running = 0;
    bool m_terminated = false;
};

} // namespace omu
