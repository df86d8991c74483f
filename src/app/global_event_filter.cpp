#include "app/global_event_filter.h"

#include <QEvent>
#include <QMouseEvent>

GlobalEventFilter::GlobalEventFilter() = default;

GlobalEventFilter::~GlobalEventFilter() = default;

GlobalEventFilter *GlobalEventFilter::instance()
{
    static GlobalEventFilter filter;
    return &filter;
}

bool GlobalEventFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove)
        emit sMouseMove(static_cast<QMouseEvent *>(event));
    return QObject::eventFilter(watched, event);
}
