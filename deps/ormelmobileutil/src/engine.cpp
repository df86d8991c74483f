#include "engine.h"

#include "dispatcher.h"
#include "jobs.h"
#include "transfer_driver.h"

#include <curl/curl.h>

#include <algorithm>

namespace omu {

Engine &Engine::instance()
{
    static Engine engine;
    return engine;
}

Engine::Engine()
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

Engine::~Engine()
{
    terminateAll();
    curl_global_cleanup();
}

Engine::Runtime::~Runtime()
{
    driver.reset();
    jobs.reset();
    if (dispatcher)
        dispatcher->shutdown();
}

int Engine::newId()
{
    return ++m_lastId;
}

std::shared_ptr<Engine::Runtime> Engine::runtime()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_runtime) {
        auto r = std::make_shared<Runtime>();
        r->dispatcher = Dispatcher::create();
        r->driver = std::make_unique<TransferDriver>(r->dispatcher, m_maxRunning.load());
        r->jobs = std::make_unique<JobRunner>(r->dispatcher);
        m_runtime = r;
    }
    return m_runtime;
}

std::shared_ptr<Engine::Runtime> Engine::runningRuntime()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_runtime;
}

void Engine::answer(Event event)
{
    runtime()->dispatcher->post(std::move(event));
}

int Engine::setMaxRunning(int count)
{
    const int n = std::clamp(count, 1, kMaxRunningLimit);
    m_maxRunning = n;
    if (auto r = runningRuntime())
        r->driver->setMaxRunning(n);
    return n;
}

void Engine::terminateAll()
{
    std::shared_ptr<Runtime> r;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        r.swap(m_runtime);
    }
    if (!r)
        return;
    r->driver->terminate();
    r->jobs->terminate();
    r->dispatcher->shutdown();
}

} // namespace omu
