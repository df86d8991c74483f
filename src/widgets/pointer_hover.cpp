#include "widgets/pointer_hover.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QHoverEvent>
#include <QWidget>

void leave_widgets_left_by_pointer(QWidget *window)
{
    const QPoint pointer = QCursor::pos();
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    // Inner widgets first, as the toolkit tells them.
    for (auto it = widgets.crbegin(); it != widgets.crend(); ++it) {
        QWidget *widget = *it;
        if (widget->window() != window || !widget->testAttribute(Qt::WA_UnderMouse))
            continue;
        const QPoint local = widget->mapFromGlobal(pointer);
        if (widget->isVisible() && widget->rect().contains(local))
            continue;
        widget->setAttribute(Qt::WA_UnderMouse, false);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(widget, &leave);
        if (widget->testAttribute(Qt::WA_Hover)) {
            QHoverEvent hoverLeave(QEvent::HoverLeave, QPointF(-1, -1), local);
            QCoreApplication::sendEvent(widget, &hoverLeave);
        }
    }
}
