#include "widgets/opaque_window_frame.h"

#include <QChildEvent>
#include <QDialog>
#include <QGraphicsEffect>
#include <QGuiApplication>
#include <QLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QX11Info>

namespace {

// The window's colour of `role`, opaque: a style sheet of a widget the window belongs to (a row
// that makes every widget in it transparent) reaches the window's palette as well.
QColor opaque_colour(const QWidget *window, QPalette::ColorRole role)
{
    for (const QColor &colour :
         {window->palette().color(role), QGuiApplication::palette().color(role)}) {
        if (colour.isValid() && colour.alpha() == 255)
            return colour;
    }
    return role == QPalette::Base ? QColor(Qt::white) : QColor(Qt::gray);
}

} // namespace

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
    // A window that was never placed keeps its toolkit placement (a dialog centres itself on its
    // parent after this show handling): only its size changes.
    if (m_window->testAttribute(Qt::WA_Moved))
        m_window->setGeometry(target);
    else
        m_window->resize(target.size());
}

void OpaqueWindowFrame::placeDialog()
{
    if (!qobject_cast<QDialog *>(m_window))
        return;
    if (m_window->testAttribute(Qt::WA_Moved) && !(m_placed && m_window->pos() == m_placedAt))
        return;
    const QWidget *owner = m_window->parentWidget() ? m_window->parentWidget()->window() : nullptr;
    QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    const QRect area = owner ? owner->geometry() : available;
    QPoint place(area.x() + (area.width() - m_window->width()) / 2,
                 area.y() + (area.height() - m_window->height()) / 2);
    if (available.isValid()) {
        place.setX(qBound(available.left(), place.x(), available.right() + 1 - m_window->width()));
        place.setY(qBound(available.top(), place.y(), available.bottom() + 1 - m_window->height()));
    }
    m_window->move(place);
    m_placedAt = m_window->pos();
    m_placed = true;
}

bool OpaqueWindowFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window)
        return false;
    switch (event->type()) {
    case QEvent::Show:
        decide();
        placeDialog();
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
                             opaque_colour(m_window, QPalette::Base));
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
    painter.setPen(QPen(opaque_colour(m_window, QPalette::Mid), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

#include "moc_opaque_window_frame.cpp"
