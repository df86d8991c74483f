#pragma once

#include "enhancer/enhancer_unit.h"

#include <QMap>
#include <QObject>

#include <memory>

// Decides how much of the enhancer's own work runs at once, however long the list: at most
// limit(kind) units of each kind run (one per core unless set), the others wait their turn. The
// units of an open dialog's preview go first, then the others in the order they were queued, so
// the rows of an Export All start in list order. A place taken by a unit is free again once its
// work has ended, also when that was stopped and tidies in the background.
//
// Starting and queueing are cheap at any length: a stop takes its unit out of the queue by key. A
// pass over the queue runs from the event loop after each change, never inside the handler that
// changed it. GUI thread only.
class EnhancerScheduler : public QObject
{
    Q_OBJECT

public:
    using Kind = EnhancerUnit::Kind;

    static EnhancerScheduler *instance();
    // Tests make their own; the program uses instance().
    explicit EnhancerScheduler(QObject *parent = nullptr);
    // The units still waiting stay New; nothing runs on.
    ~EnhancerScheduler() override;

    // How many units of the kind may run at once (at least 1).
    int limit(Kind kind) const { return m_limit[index(kind)]; }
    void setLimit(Kind kind, int limit);
    // Places of the kind taken now (units running, or stopped ones still tidying).
    int runningCount(Kind kind) const { return m_running[index(kind)]; }
    int waitingCount(Kind kind) const;

signals:
    // The scheduler has just started `unit`.
    void sUnitStarted(EnhancerUnit *unit);

private:
    friend class EnhancerUnit;

    static int index(Kind kind) { return kind == Kind::Denoise ? 0 : 1; }
    void enqueue(EnhancerUnit *unit);
    void withdraw(EnhancerUnit *unit);
    void release(Kind kind);
    void askForPass();
    void pass();

    int m_limit[2];
    int m_running[2] = {0, 0};
    // Waiting units of each kind by key: previews first, then in the order queued.
    QMap<quint64, EnhancerUnit *> m_waiting[2];
    quint64 m_nextKey = 0;
    bool m_passAsked = false;
    // Outlives the scheduler in the places it gave, so a late release finds it gone.
    std::shared_ptr<EnhancerScheduler *> m_self;
};
