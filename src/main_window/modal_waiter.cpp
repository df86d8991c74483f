#include "main_window/modal_waiter.h"

#include <QEvent>
#include <QWidget>

ModalWaiter::ModalWaiter(QObject *parent)
    : QObject(parent)
{
}

ModalWaiter::~ModalWaiter()
{
    release();
}

void ModalWaiter::waitFor(QWidget *widget, std::function<void()> call)
{
    if (widget != m_widget) {
        release();
        m_widget = widget;
        widget->installEventFilter(this);
        m_destroyed = connect(widget, &QObject::destroyed, this, [this] { fire(); });
    }
    m_call = std::move(call);
}

void ModalWaiter::cancel()
{
    release();
    m_call = nullptr;
}

bool ModalWaiter::isWaiting() const
{
    return bool(m_call);
}

bool ModalWaiter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Hide && watched == m_widget)
        fire();
    return false;
}

void ModalWaiter::release()
{
    disconnect(m_destroyed);
    m_destroyed = {};
    if (m_widget)
        m_widget->removeEventFilter(this);
    m_widget = nullptr;
}

void ModalWaiter::fire()
{
    const std::function<void()> call = std::move(m_call);
    cancel();
    if (call)
        call();
}
