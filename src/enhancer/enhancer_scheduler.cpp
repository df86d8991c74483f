#include "enhancer/enhancer_scheduler.h"

#include <QCoreApplication>
#include <QDebug>
#include <QThread>

namespace {

// The key of a waiting unit: previews before the others, each in the order queued.
constexpr quint64 kNotPreview = quint64(1) << 62;

} // namespace

EnhancerScheduler *EnhancerScheduler::instance()
{
    static EnhancerScheduler *scheduler = [] {
        auto *s = new EnhancerScheduler;
        if (QCoreApplication *app = QCoreApplication::instance())
            s->moveToThread(app->thread());
        return s;
    }();
    return scheduler;
}

EnhancerScheduler::EnhancerScheduler(QObject *parent)
    : QObject(parent)
    , m_self(std::make_shared<EnhancerScheduler *>(this))
{
    const int cores = qMax(1, QThread::idealThreadCount());
    m_limit[0] = cores;
    m_limit[1] = cores;
}

EnhancerScheduler::~EnhancerScheduler()
{
    *m_self = nullptr;
    for (auto &waiting : m_waiting) {
        for (EnhancerUnit *unit : qAsConst(waiting)) {
            unit->m_scheduler = nullptr;
            unit->setState(EnhancerUnit::State::New);
        }
        waiting.clear();
    }
}

void EnhancerScheduler::setLimit(Kind kind, int limit)
{
    m_limit[index(kind)] = qMax(1, limit);
    askForPass();
}

int EnhancerScheduler::waitingCount(Kind kind) const
{
    return m_waiting[index(kind)].size();
}

void EnhancerScheduler::enqueue(EnhancerUnit *unit)
{
    const quint64 key = (unit->isPreview() ? 0 : kNotPreview) + m_nextKey++;
    unit->m_queueKey = key;
    m_waiting[index(unit->kind())].insert(key, unit);
    askForPass();
}

void EnhancerScheduler::withdraw(EnhancerUnit *unit)
{
    m_waiting[index(unit->kind())].remove(unit->m_queueKey);
}

void EnhancerScheduler::release(Kind kind)
{
    int &running = m_running[index(kind)];
    running = qMax(0, running - 1);
    askForPass();
}

void EnhancerScheduler::askForPass()
{
    if (m_passAsked)
        return;
    m_passAsked = true;
    QMetaObject::invokeMethod(this, &EnhancerScheduler::pass, Qt::QueuedConnection);
}

void EnhancerScheduler::pass()
{
    m_passAsked = false;
    for (const Kind kind : {Kind::Denoise, Kind::Loudness}) {
        QMap<quint64, EnhancerUnit *> &waiting = m_waiting[index(kind)];
        while (!waiting.isEmpty() && m_running[index(kind)] < m_limit[index(kind)]) {
            EnhancerUnit *unit = waiting.take(waiting.firstKey());
            ++m_running[index(kind)];
            // The place is free again when its last holder goes, wherever that is.
            std::weak_ptr<EnhancerScheduler *> self = m_self;
            std::shared_ptr<void> place(nullptr, [self, kind](void *) {
                const std::shared_ptr<EnhancerScheduler *> scheduler = self.lock();
                if (!scheduler || !*scheduler)
                    return;
                EnhancerScheduler *s = *scheduler;
                if (QThread::currentThread() == s->thread())
                    s->release(kind);
                else
                    QMetaObject::invokeMethod(s, [s, kind] { s->release(kind); });
            });
            unit->start(std::move(place));
            emit sUnitStarted(unit);
        }
    }
}
