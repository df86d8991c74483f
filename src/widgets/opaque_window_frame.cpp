#include "widgets/opaque_window_frame.h"

#include <QChildEvent>
#include <QGraphicsEffect>
#include <QGuiApplication>
#include <QLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QX11Info>

bool window_system_composites()
{
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return QX11Info::isCompositingManagerRunning();
    return true;
}

OpaqueWindowFrame::OpaqueWindowFrame(QWidget *window, QLayout *marginLayout)
    : QWidget(window)
    , m_window(window)
    , m_marginLayout(marginLayout)
{
    setObjectName(QStringLiteral("opaqueWindowFrame"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    window->installEventFilter(this);
}

void OpaqueWindowFrame::addShadowWidget(QWidget *widget)
{
    m_shadowWidgets << widget;
    suppressShadows();
}

void OpaqueWindowFrame::decide()
{
    setOpaque(!window_system_composites());
}

void OpaqueWindowFrame::suppressShadows()
{
    if (!m_opaque)
        return;
    for (const QPointer<QWidget> &widget : qAsConst(m_shadowWidgets)) {
        QGraphicsEffect *effect = widget ? widget->graphicsEffect() : nullptr;
        if (effect && effect->isEnabled()) {
            effect->setEnabled(false);
            m_suppressed << effect;
        }
    }
}

void OpaqueWindowFrame::restoreShadows()
{
    for (const QPointer<QGraphicsEffect> &effect : qAsConst(m_suppressed)) {
        if (effect)
            effect->setEnabled(true);
    }
    m_suppressed.clear();
}

void OpaqueWindowFrame::setOpaque(bool opaque)
{
    if (opaque != m_opaque) {
        m_opaque = opaque;
        if (m_marginLayout) {
            if (opaque) {
                m_margins = m_marginLayout->contentsMargins();
                m_marginLayout->setContentsMargins(0, 0, 0, 0);
                resizeWindow(m_margins);
            } else {
                m_marginLayout->setContentsMargins(m_margins);
                resizeWindow(-m_margins);
            }
        }
        if (opaque)
            suppressShadows();
        else
            restoreShadows();
        emit sOpaqueChanged(opaque);
    }
    setGeometry(m_window->rect());
    setVisible(opaque);
    raise();
    m_window->update();
}

// The content keeps its place on the screen: the window loses (or, with negative margins, gains)
// the margins around it.
void OpaqueWindowFrame::resizeWindow(const QMargins &removed)
{
    if (m_window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    // Taken first: a new minimum may resize the window meanwhile.
    const QRect target = m_window->geometry().marginsRemoved(removed);
    const QSize minimum = m_window->minimumSize();
    const QSize maximum = m_window->maximumSize();
    if (minimum.width() == maximum.width())
        m_window->setFixedWidth(minimum.width() - removed.left() - removed.right());
    if (minimum.height() == maximum.height())
        m_window->setFixedHeight(minimum.height() - removed.top() - removed.bottom());
    // A minimum the layouts give follows the new margins before the window takes its new size.
    QWidget *holder = m_marginLayout->parentWidget();
    if (holder && holder != m_window)
        holder->updateGeometry();
    if (QLayout *top = m_window->layout())
        top->activate();
    m_window->setGeometry(target);
}

bool OpaqueWindowFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window)
        return false;
    switch (event->type()) {
    case QEvent::Show:
        decide();
        break;
    case QEvent::Resize:
        setGeometry(m_window->rect());
        break;
    case QEvent::ChildAdded:
        if (m_opaque && static_cast<QChildEvent *>(event)->child() != this)
            raise();
        break;
    case QEvent::Paint:
        // Below the window's own painting and its children: no clear pixel is left.
        if (m_opaque) {
            QPainter painter(m_window);
            painter.fillRect(static_cast<QPaintEvent *>(event)->rect(),
                             m_window->palette().color(QPalette::Base));
        }
        break;
    default:
        break;
    }
    return false;
}

void OpaqueWindowFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(m_window->palette().color(QPalette::Mid), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

#include "moc_opaque_window_frame.cpp"
