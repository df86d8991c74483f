#include "jobs.h"

#include "dispatcher.h"
#include "log.h"

#include <vector>

namespace omu {

void JobRunner::Context::post(Event event)
{
    std::lock_guard<std::mutex> lock(m_runner->m_mutex);
    if (!m_cancelled)
        m_runner->m_dispatcher->post(std::move(event));
}

JobRunner::JobRunner(std::shared_ptr<Dispatcher> dispatcher)
    : m_dispatcher(std::move(dispatcher))
{
}

JobRunner::~JobRunner()
{
    terminate();
}

void JobRunner::start(int id, Work work)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_terminated) {
        log_line("request %d refused: the library is shutting down", id);
        return;
    }
    reapFinished();
    Job &job = m_jobs[id];
    job.context = std::make_unique<Context>();
    job.context->m_runner = this;
    job.context->m_id = id;
    Context *context = job.context.get();
    job.thread = std::thread([this, context, work = std::move(work)] {
        if (acquireSlot(*context)) {
            work(*context);
            releaseSlot();
        }
        context->m_finished = true;
    });
}

bool JobRunner::cancel(int id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_jobs.find(id);
    if (it == m_jobs.end())
        return false;
    it->second.context->m_cancelled = true;
    m_slotFree.notify_all();
    return true;
}

void JobRunner::terminate()
{
    std::map<int, Job> jobs;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_terminated = true;
        for (auto &entry : m_jobs)
            entry.second.context->m_cancelled = true;
        jobs.swap(m_jobs);
    }
    m_slotFree.notify_all();
    for (auto &entry : jobs) {
        if (entry.second.thread.joinable())
            entry.second.thread.join();
    }
}

bool JobRunner::acquireSlot(const Context &context)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_slotFree.wait(lock, [&] { return context.m_cancelled || m_running < kMaxRunning; });
    if (context.m_cancelled)
        return false;
    ++m_running;
    return true;
}

void JobRunner::releaseSlot()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        --m_running;
    }
    m_slotFree.notify_all();
}

void JobRunner::reapFinished()
{
    for (auto it = m_jobs.begin(); it != m_jobs.end();) {
        if (it->second.context->m_finished) {
            it->second.thread.join();
            it = m_jobs.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace omu
