#include "enhancer/enhancer_unit.h"

#include "enhancer/enhancer_scheduler.h"

#include <utility>

EnhancerUnit::EnhancerUnit(Kind kind, bool preview, QObject *parent)
    : QObject(parent)
    , m_kind(kind)
    , m_preview(preview)
{
}

EnhancerUnit::~EnhancerUnit()
{
    // A subclass halts its own work in its destructor (see stop()); what is left here is the
    // queue and the place.
    if (m_state == State::Waiting && m_scheduler)
        m_scheduler->withdraw(this);
    m_stopped = true;
    m_state = State::Ended;
    m_place.reset();
}

void EnhancerUnit::queue(EnhancerScheduler *scheduler)
{
    if (m_state != State::New || m_stopped)
        return;
    m_scheduler = scheduler ? scheduler : EnhancerScheduler::instance();
    setState(State::Waiting);
    m_scheduler->enqueue(this);
}

void EnhancerUnit::start(std::shared_ptr<void> place)
{
    m_place = std::move(place);
    setState(State::Running);
    begin();
}

void EnhancerUnit::stop()
{
    if (m_stopped || m_state == State::Ended) {
        m_stopped = true;
        return;
    }
    m_stopped = true;
    const State was = m_state;
    if (was == State::Waiting && m_scheduler)
        m_scheduler->withdraw(this);
    if (was == State::Running)
        halt();
    m_place.reset();
    setState(State::Ended);
}

void EnhancerUnit::finish()
{
    if (m_state != State::Running)
        return;
    m_place.reset();
    setState(State::Ended);
}

std::shared_ptr<void> EnhancerUnit::keepPlace()
{
    return m_place;
}

void EnhancerUnit::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit sStateChanged(state);
}
