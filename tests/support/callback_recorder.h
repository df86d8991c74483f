#pragma once
// The calls a C library makes to a test's callbacks on threads of its own, kept in the order they
// came, for the test thread to wait for and read. `Call` needs an int `id` (and, for `values`, a
// `kind` and an int `a`).
#include <QList>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

template<typename Call> class CallbackRecorder
{
public:
    virtual ~CallbackRecorder() = default;

    void add(Call call)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            stamp(call);
            m_calls.push_back(std::move(call));
        }
        m_changed.notify_all();
    }

    std::vector<Call> where(const std::function<bool(const Call &)> &match)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<Call> out;
        for (const Call &c : m_calls) {
            if (match(c))
                out.push_back(c);
        }
        return out;
    }

    std::vector<Call> of(int id)
    {
        return where([id](const Call &c) { return c.id == id; });
    }

    // The `a` of every call of that id and kind, in order.
    QList<int> values(int id, decltype(Call::kind) kind)
    {
        QList<int> out;
        for (const Call &c : where([&](const Call &c) { return c.id == id && c.kind == kind; }))
            out << c.a;
        return out;
    }

    // True once `done` holds for all calls so far; false when the time ran out first.
    bool waitFor(const std::function<bool(const std::vector<Call> &)> &done, int timeoutMs = 60000)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                  [&] { return done(m_calls); });
    }

    // True once a call that `match` accepts came.
    bool waitForCall(const std::function<bool(const Call &)> &match, int timeoutMs = 60000)
    {
        return waitFor(
            [&](const std::vector<Call> &calls) {
                for (const Call &c : calls) {
                    if (match(c))
                        return true;
                }
                return false;
            },
            timeoutMs);
    }

    void reset()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_calls.clear();
        cleared();
    }

protected:
    // Both run under m_mutex, which also guards what a subclass keeps beside the calls.
    virtual void stamp(Call &) { }
    virtual void cleared() { }

    std::mutex m_mutex;
    std::vector<Call> m_calls;

private:
    std::condition_variable m_changed;
};
