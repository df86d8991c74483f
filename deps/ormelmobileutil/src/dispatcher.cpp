#include "dispatcher.h"

#include <algorithm>

namespace omu {

std::shared_ptr<Dispatcher> Dispatcher::create()
{
    std::shared_ptr<Dispatcher> d(new Dispatcher);
    std::lock_guard<std::mutex> lock(d->m_mutex);
    // The thread keeps its object alive until it ends, also when shut down from a callback.
    d->m_thread = std::thread([self = d] { self->run(); });
    d->m_threadId = d->m_thread.get_id();
    return d;
}

Dispatcher::~Dispatcher()
{
    if (m_thread.joinable()) {
        if (std::this_thread::get_id() == m_thread.get_id())
            m_thread.detach();
        else
            m_thread.join();
    }
}

void Dispatcher::post(Event event)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stop)
            return;
        m_queue.push_back(std::move(event));
    }
    m_wake.notify_one();
}

void Dispatcher::purge(int id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_queue.erase(
        std::remove_if(m_queue.begin(), m_queue.end(), [id](const Event &e) { return e.id == id; }),
        m_queue.end());
}

void Dispatcher::waitIdle(int id)
{
    if (onOwnThread())
        return;
    std::unique_lock<std::mutex> lock(m_mutex);
    m_idle.wait(lock, [&] { return !m_busy || m_inFlightId != id; });
}

void Dispatcher::shutdown()
{
    std::thread thread;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
        m_queue.clear();
        thread = std::move(m_thread);
    }
    m_wake.notify_one();
    if (!thread.joinable())
        return;
    if (thread.get_id() == std::this_thread::get_id())
        thread.detach(); // inside a callback: the thread ends when it returns
    else
        thread.join();
}

bool Dispatcher::onOwnThread() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::this_thread::get_id() == m_threadId;
}

void Dispatcher::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
        if (m_stop)
            break;
        Event event = std::move(m_queue.front());
        m_queue.pop_front();
        m_busy = true;
        m_inFlightId = event.id;
        lock.unlock();
        event.deliver();
        lock.lock();
        m_busy = false;
        m_inFlightId = 0;
        m_idle.notify_all();
    }
    m_busy = false;
    m_idle.notify_all();
}

} // namespace omu
