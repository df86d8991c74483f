#pragma once

#include <QObject>
#include <QString>

#include <memory>

class EnhancerScheduler;

// One stage of an enhancer row's work that the scheduler starts and stops: a denoise run or a
// loudness step. A unit has one state:
//
//   New --queue()--> Waiting --(a place of its kind is free)--> Running --(work ended)--> Ended
//
// stop() ends it at once from any state: a waiting unit leaves the queue, a running one ends its
// work (what the work still has to tidy, it tidies in the background, keeping its place until
// then). A stopped unit reports nothing more, also not a report that was already on its way.
// Deleting a unit stops it. GUI thread only.
//
// A subclass does its work in begin() and halt() and calls finish() once its work has ended.
class EnhancerUnit : public QObject
{
    Q_OBJECT

public:
    enum class Kind { Denoise, Loudness };
    Q_ENUM(Kind)
    enum class State { New, Waiting, Running, Ended };
    Q_ENUM(State)

    ~EnhancerUnit() override;

    Kind kind() const { return m_kind; }
    State state() const { return m_state; }
    // Served before the units that are not: the work an open dialog shows.
    bool isPreview() const { return m_preview; }
    // Ended by stop() (or by its deletion), not by its work.
    bool isStopped() const { return m_stopped; }

    // Hands the unit to `scheduler` (the process-wide one when null): it waits for a place of its
    // kind, then the scheduler starts it. Only from New.
    void queue(EnhancerScheduler *scheduler = nullptr);
    // Ends the unit at once, whatever its state; nothing is reported afterwards.
    void stop();

signals:
    void sStateChanged(EnhancerUnit::State state);

protected:
    EnhancerUnit(Kind kind, bool preview, QObject *parent);

    // The scheduler's start (the state is Running already).
    virtual void begin() = 0;
    // Ends the work now; called once, while Running, before the state becomes Ended. A subclass
    // whose work ends in the background keeps its place until then with keepPlace().
    virtual void halt() = 0;
    // The work has ended on its own: Ended, and its place goes to the next unit.
    void finish();
    // While halting: the place stays taken until the returned holder goes (its last copy).
    std::shared_ptr<void> keepPlace();

    // Reports of a stopped unit are dropped: a subclass emits through this.
    bool mayReport() const { return !m_stopped && m_state == State::Running; }

private:
    friend class EnhancerScheduler;

    void setState(State state);
    // By the scheduler.
    void start(std::shared_ptr<void> place);

    const Kind m_kind;
    const bool m_preview;
    State m_state = State::New;
    bool m_stopped = false;
    EnhancerScheduler *m_scheduler = nullptr;
    quint64 m_queueKey = 0;
    // Held while Running: its last copy frees the place.
    std::shared_ptr<void> m_place;
};
