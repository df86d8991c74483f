#pragma once

// How much of the enhancer's work runs at once, counted from outside the code that runs it: the
// denoise threads of this process (found by their names, which QThread gives them from their
// class) and this process's children that run ffmpeg's loudness filter.

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

// Denoise runs going now: threads named RnnoiseMode or SpeexdspMode.
inline int enhancer_denoise_threads_now()
{
    int count = 0;
    const QStringList tasks =
        QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &task : tasks) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        if (!comm.open(QIODevice::ReadOnly))
            continue;
        const QByteArray name = comm.readAll().trimmed();
        count += name == "RnnoiseMode" || name == "SpeexdspMode";
    }
    return count;
}

// Threads of this process now.
inline int process_threads_now()
{
    return QDir(QStringLiteral("/proc/self/task"))
        .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
        .size();
}

// Children of this process running now whose command line holds `part`.
inline int children_running(const QByteArray &part)
{
    const qint64 self = QCoreApplication::applicationPid();
    int count = 0;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &pid : entries) {
        if (pid.isEmpty() || !pid.at(0).isDigit())
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        // After the name in parentheses: the state, then the parent's id.
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() < 2 || fields.at(0) == "Z" || fields.at(1).toLongLong() != self)
            continue;
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().contains(part))
            ++count;
    }
    return count;
}

inline int loudness_children_now()
{
    return children_running("loudnorm=");
}

// Samples the counts above on a thread of its own every `periodMs` while it lives, and keeps the
// most of each (the GUI thread is not made late by reading /proc).
class EnhancerWorkSampler
{
public:
    explicit EnhancerWorkSampler(int periodMs = 5)
        : m_thread([this, periodMs] {
            while (m_sampling.load()) {
                raise(m_denoise, enhancer_denoise_threads_now());
                raise(m_loudness, loudness_children_now());
                raise(m_threads, process_threads_now());
                std::this_thread::sleep_for(std::chrono::milliseconds(periodMs));
            }
        })
    {
    }
    ~EnhancerWorkSampler() { stop(); }
    EnhancerWorkSampler(const EnhancerWorkSampler &) = delete;
    EnhancerWorkSampler &operator=(const EnhancerWorkSampler &) = delete;

    void stop()
    {
        m_sampling = false;
        if (m_thread.joinable())
            m_thread.join();
    }
    int mostDenoiseRuns() const { return m_denoise.load(); }
    int mostLoudnessChildren() const { return m_loudness.load(); }
    int mostThreads() const { return m_threads.load(); }

private:
    static void raise(std::atomic_int &most, int now)
    {
        int seen = most.load();
        while (now > seen && !most.compare_exchange_weak(seen, now)) {
        }
    }

    std::atomic_bool m_sampling {true};
    std::atomic_int m_denoise {0};
    std::atomic_int m_loudness {0};
    std::atomic_int m_threads {0};
    std::thread m_thread;
};
