#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <deque>
#include <functional>

// Starts of child processes on the GUI thread, one a turn of the event loop: a start forks this
// program, which takes longer the larger it is, so starts that come together are spread out and
// whatever else waits (input, paints, other timers) runs between them. A start runs in order,
// unless its context object went first. GUI thread only.
class StartPacer : public QObject
{
public:
    static StartPacer *instance();
    explicit StartPacer(QObject *parent = nullptr);

    // Runs `start` at the next free turn (at once is never inside the caller).
    void add(QObject *context, std::function<void()> start);
    int waiting() const { return int(m_starts.size()); }

private:
    void next();

    struct Start
    {
        QPointer<QObject> context;
        std::function<void()> start;
    };
    std::deque<Start> m_starts;
    QTimer m_turn;
};
