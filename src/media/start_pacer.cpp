#include "media/start_pacer.h"

#include <QCoreApplication>

StartPacer *StartPacer::instance()
{
    static StartPacer *pacer = [] {
        auto *p = new StartPacer;
        if (QCoreApplication *app = QCoreApplication::instance())
            p->moveToThread(app->thread());
        return p;
    }();
    return pacer;
}

StartPacer::StartPacer(QObject *parent)
    : QObject(parent)
    , m_turn(this)
{
    // A timer of no interval fires once a turn of the event loop, after the posted events.
    m_turn.setInterval(0);
    connect(&m_turn, &QTimer::timeout, this, &StartPacer::next);
}

void StartPacer::add(QObject *context, std::function<void()> start)
{
    m_starts.push_back(Start {context, std::move(start)});
    if (!m_turn.isActive())
        m_turn.start();
}

void StartPacer::next()
{
    while (!m_starts.empty()) {
        Start start = std::move(m_starts.front());
        m_starts.pop_front();
        if (!start.context)
            continue;
        start.start();
        break;
    }
    if (m_starts.empty())
        m_turn.stop();
}
