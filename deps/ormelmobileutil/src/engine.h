#pragma once
// The library's process-wide state: the request id counter, the callback dispatcher, the transfer
// driver and the runner of other requests. They start with the first call that needs them and end
// with terminationAll.
#include "callbacks.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace omu {

class Dispatcher;
class JobRunner;
class TransferDriver;

class Engine
{
public:
    static constexpr int kDefaultMaxRunning = 3;
    static constexpr int kMaxRunningLimit = 64;

    static Engine &instance();
    ~Engine();

    // 1, 2, 3 ... for every kind of request; never reused.
    int newId();

    struct Runtime
    {
        std::shared_ptr<Dispatcher> dispatcher;
        std::unique_ptr<TransferDriver> driver;
        std::unique_ptr<JobRunner> jobs;
        ~Runtime();
    };
    // The running threads, started when needed.
    std::shared_ptr<Runtime> runtime();
    // The running threads, or null.
    std::shared_ptr<Runtime> runningRuntime();

    // Hands an event to the dispatcher: the callback comes later, on the library's thread.
    void answer(Event event);

    int setMaxRunning(int count);
    // Cancels everything and ends the library's threads.
    void terminateAll();

private:
    Engine();

    std::atomic<int> m_lastId {0};
    std::atomic<int> m_maxRunning {kDefaultMaxRunning};
    std::mutex m_mutex; // guards m_runtime
    std::shared_ptr<Runtime> m_runtime;
};

} // namespace omu
