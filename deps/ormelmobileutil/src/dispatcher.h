#pragma once
// The thread that makes every callback call, one after another in the order posted: callbacks never
// run on a caller's thread or inside a call of the interface, and the library holds no lock while
// one runs.
#include "callbacks.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace omu {

class Dispatcher : public std::enable_shared_from_this<Dispatcher>
{
public:
    static std::shared_ptr<Dispatcher> create();
    ~Dispatcher();

    void post(Event event);
    // Drops the queued events of an id.
    void purge(int id);
    // Waits while a callback of the id runs; returns at once on the dispatcher thread itself.
    void waitIdle(int id);
    // Drops every queued event and ends the thread, waiting for a running callback unless called
    // from one.
    void shutdown();
    bool onOwnThread() const;

private:
    Dispatcher() = default;
    void run();

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Event> m_queue;
    bool m_stop = false;
    bool m_busy = false;
    int m_inFlightId = 0;
    std::thread m_thread;
    std::thread::id m_threadId;
};

} // namespace omu
