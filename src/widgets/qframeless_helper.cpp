#include "widgets/qframeless_helper.h"

#include <QDebug>
#include <QEvent>
#include <QGuiApplication>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "widgets/qdraw_shadow_helper.h"

namespace {

const int kShadowSize = 10;
const int kShadowPaddingExtra = 5;

const char *host_kind(const QWidget *widget)
{
    if (widget->inherits("QMainWindow"))
        return "QMainWindow: ";
    if (widget->inherits("QDialog"))
        return "QDialog: ";
    return "QWidget: ";
}

Qt::CursorShape cursor_for(int area)
{
    switch (area) {
    case QFramelessHelper::Left:
    case QFramelessHelper::Right:
        return Qt::SizeHorCursor;
    case QFramelessHelper::Top:
    case QFramelessHelper::Bottom:
        return Qt::SizeVerCursor;
    case QFramelessHelper::TopLeft:
    case QFramelessHelper::BottomRight:
        return Qt::SizeFDiagCursor;
    case QFramelessHelper::TopRight:
    case QFramelessHelper::BottomLeft:
        return Qt::SizeBDiagCursor;
    default:
        return Qt::ArrowCursor;
    }
}

} // namespace

QFramelessHelper::QFramelessHelper(QWidget *widget, bool resizeEnable, bool shadow, bool third,
                                   QObject *parent)
    : QObject(parent)
    , m_widget(widget)
    , m_resizeEnable(resizeEnable)
    , m_shadowEnable(shadow)
    , m_resizeAllowed(resizeEnable)
{
    Q_UNUSED(third)
    for (int i = 0; i < AreaCount; ++i) {
        m_pressedAreas << false;
        m_areaRects << QRect();
    }
    m_savedFlags = m_widget->windowFlags();

    qDebug() << host_kind(m_widget) << m_savedFlags;
    const Qt::WindowFlags typeBits(0x3);
    m_widget->setWindowFlags((m_savedFlags & ~Qt::WindowMinMaxButtonsHint & ~typeBits)
                             | Qt::FramelessWindowHint | Qt::Window);
    qDebug() << "windowFlags: " << m_widget->windowFlags();

    m_widget->installEventFilter(this);
    m_widget->setAttribute(Qt::WA_Hover);

    if (m_shadowEnable) {
        m_shadow = new QDrawShadowHelper(m_widget, kShadowSize, this);
        m_padding = 8 + kShadowPaddingExtra;
    }
}

void QFramelessHelper::setPadding(int padding)
{
    m_padding = padding;
}

void QFramelessHelper::setMoveEnable(bool enable)
{
    m_moveEnable = enable;
}

void QFramelessHelper::setResizeEnable(bool enable)
{
    m_resizeEnable = enable;
    m_resizeAllowed = enable;
}

void QFramelessHelper::setTitleBar(QWidget *titleBar)
{
    m_titleBar = titleBar;
    if (m_titleBar)
        m_titleBar->installEventFilter(this);
}

bool QFramelessHelper::isMaximized() const
{
    return m_widget && m_widget->isMaximized();
}

void QFramelessHelper::showMinimized()
{
    m_widget->setWindowFlags(m_widget->windowFlags() & ~Qt::FramelessWindowHint);
    m_widget->showMinimized();
}

void QFramelessHelper::showMaximized()
{
    m_widget->showMaximized();
}

void QFramelessHelper::showNormal()
{
    m_widget->showNormal();
}

void QFramelessHelper::switchMaximizedNormal()
{
    if (isMaximized()) {
        showNormal();
        emit maximizedChanged(false);
    } else {
        showMaximized();
        emit maximizedChanged(true);
    }
}

void QFramelessHelper::paintEvent(QPaintEvent *)
{
    QPainter painter(m_widget);
    painter.save();
    if (m_shadow)
        m_shadow->paint(&painter);
    painter.restore();
}

bool QFramelessHelper::nativeEvent(const QByteArray &eventType, void *message, long *result)
{
    Q_UNUSED(eventType)
    Q_UNUSED(message)
    Q_UNUSED(result)
    return false;
}

bool QFramelessHelper::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_widget) {
        if (event->type() == QEvent::WindowStateChange) {
            onWindowStateChange();
        } else if (event->type() == QEvent::Show) {
            m_widget->setAttribute(Qt::WA_Mapped);
            updateShadowState();
        } else {
            handlePointer(event);
        }
    } else if (watched == m_titleBar && m_resizeEnable
               && (event->type() == QEvent::MouseButtonDblClick
                   || event->type() == QEvent::NonClientAreaMouseButtonDblClick)) {
        switchMaximizedNormal();
    }
    return false;
}

void QFramelessHelper::handlePointer(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Resize: {
        const int p = m_padding;
        const int w = m_widget->width();
        const int h = m_widget->height();
        m_areaRects[Left] = QRect(0, p, p, h - 2 * p);
        m_areaRects[Right] = QRect(w - p, p, p, h - 2 * p);
        m_areaRects[Top] = QRect(p, 0, w - 2 * p, p);
        m_areaRects[Bottom] = QRect(p, h - p, w - 2 * p, p);
        m_areaRects[TopLeft] = QRect(0, 0, p, p);
        m_areaRects[TopRight] = QRect(w - p, 0, p, p);
        m_areaRects[BottomLeft] = QRect(0, h - p, p, p);
        m_areaRects[BottomRight] = QRect(w - p, h - p, p, p);
        break;
    }
    case QEvent::MouseButtonPress: {
        const QPoint p = static_cast<QMouseEvent *>(event)->pos();
        m_lastPos = p;
        m_pressGeometry = m_widget->geometry();
        for (int i = 0; i < AreaCount; ++i) {
            if (m_areaRects.at(i).contains(p)) {
                m_pressedAreas[i] = true;
                return;
            }
        }
        if (m_titleBar) {
            const QRect title(m_widget->mapFromGlobal(m_titleBar->mapToGlobal(QPoint(0, 0))),
                              m_titleBar->size());
            m_titlePressed = title.contains(p);
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        m_widget->setCursor(Qt::ArrowCursor);
        m_titlePressed = false;
        for (int i = 0; i < AreaCount; ++i)
            m_pressedAreas[i] = false;
        break;
    case QEvent::HoverMove:
        onHoverMove(static_cast<QHoverEvent *>(event)->pos());
        break;
    default:
        break;
    }
}

void QFramelessHelper::onHoverMove(const QPoint &p)
{
    if (m_resizeEnable && m_resizeAllowed) {
        int area = AreaCount;
        for (int i = 0; i < AreaCount; ++i) {
            if (m_areaRects.at(i).contains(p)) {
                area = i;
                break;
            }
        }
        m_widget->setCursor(cursor_for(area));
    }

    const int dx = p.x() - m_lastPos.x();
    const int dy = p.y() - m_lastPos.y();
    if (m_moveEnable && m_titlePressed)
        m_widget->move(m_widget->x() + dx, m_widget->y() + dy);

    // Dragging a maximised window restores it under the pointer, at the same relative x.
    if ((m_pressedAreas.at(Top) || m_titlePressed)
        && m_widget->windowState() == Qt::WindowMaximized) {
        const double ratio = double(p.x()) / m_widget->width();
        // Read while maximised: afterwards the widget reports its current geometry instead.
        const QRect normal = m_widget->normalGeometry();
        m_widget->setWindowState(Qt::WindowNoState);
        m_widget->setGeometry(normal);
        const int x = p.x() - int(ratio * normal.width());
        int y = 0;
        if (m_pressedAreas.at(Top))
            y = y - 8 - (m_shadow ? m_shadow->shadowSize() : 0);
        m_widget->move(x, y);
        m_lastPos = m_widget->mapFromGlobal(p);
        m_pressGeometry = m_widget->geometry();
        m_titlePressed = true;
        m_pressedAreas[Top] = false;
    }

    if (m_resizeEnable && m_resizeAllowed)
        resizeByArea(dx, dy);
}

void QFramelessHelper::resizeByArea(int dx, int dy)
{
    int area = AreaCount;
    for (int i = 0; i < AreaCount; ++i) {
        if (m_pressedAreas.at(i)) {
            area = i;
            break;
        }
    }
    const QRect g = m_pressGeometry;
    const int x = m_widget->x();
    const int y = m_widget->y();
    const int w = m_widget->width();
    const int h = m_widget->height();
    const int minW = m_widget->minimumWidth();
    const int minH = m_widget->minimumHeight();

    switch (area) {
    case Left:
        if (w - dx >= minW)
            m_widget->setGeometry(x + dx, g.y(), w - dx, g.height());
        break;
    case Right:
        m_widget->setGeometry(g.x(), g.y(), g.width() + dx, g.height());
        break;
    case Top:
        if (h - dy >= minH)
            m_widget->setGeometry(g.x(), y + dy, g.width(), h - dy);
        break;
    case Bottom:
        m_widget->setGeometry(g.x(), g.y(), g.width(), g.height() + dy);
        break;
    case TopLeft:
        if (w - dx >= minW)
            m_widget->setGeometry(x + dx, y, w - dx, h - dy);
        if (h - dy >= minH)
            m_widget->setGeometry(m_widget->x(), y + dy, w - dx, h - dy);
        break;
    case TopRight:
        if (h - dy >= minH)
            m_widget->setGeometry(x, y + dy, g.width() + dx, h - dy);
        break;
    case BottomLeft:
        if (w - dx >= minW)
            m_widget->setGeometry(x + dx, y, w - dx, g.height() + dy);
        if (g.height() + dy >= minH)
            m_widget->setGeometry(m_widget->x(), m_widget->y(), w - dx, g.height() + dy);
        break;
    case BottomRight:
        m_widget->setGeometry(x, y, g.width() + dx, g.height() + dy);
        break;
    default:
        break;
    }
}

void QFramelessHelper::onWindowStateChange()
{
    const Qt::WindowStates state = m_widget->windowState();
    m_moveEnable = state == Qt::WindowNoState;
    m_resizeAllowed = m_moveEnable;

    if (state & Qt::WindowMaximized) {
        QScreen *screen = m_widget->screen();
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        // Through the window: QWidget::setGeometry would drop the maximised state and the normal
        // geometry the window returns to.
        if (screen && m_widget->windowHandle())
            m_widget->windowHandle()->setGeometry(screen->availableGeometry());
        else if (screen)
            m_widget->setGeometry(screen->availableGeometry());
    }
    updateShadowState();
    emit maximizedChanged(state != Qt::WindowNoState);

    if (state & Qt::WindowMinimized) {
        m_restoreAfterMinimise = true;
    } else if (m_restoreAfterMinimise) {
        m_widget->setWindowFlags(m_savedFlags | Qt::FramelessWindowHint);
        m_widget->setVisible(true);
        m_restoreAfterMinimise = false;
    }
}

void QFramelessHelper::updateShadowState()
{
    if (!m_shadow)
        return;
    if (m_widget->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        m_shadow->hide();
    else
        m_shadow->show();
}

#include "moc_qframeless_helper.cpp"
