#include "widgets/resizable_widget.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {

const int kZoneMargin = 6;
const QColor kFrameColour(24, 133, 221);

} // namespace

ResizableWidget::ResizableWidget(QWidget *parent, QPoint position, QWidget *child)
    : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setVisible(true);
    setAutoFillBackground(false);
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setFocus();
    move(position);
    m_layout = new QVBoxLayout(this);
    // No margins: an empty layout then asks for no minimum size, so keys can shrink the rectangle.
    m_layout->setContentsMargins(0, 0, 0, 0);
    setChildWidget(child);
    if (parent)
        parent->installEventFilter(this);
}

ResizableWidget::~ResizableWidget()
{
    delete m_layout;
}

void ResizableWidget::setChildWidget(QWidget *child)
{
    if (!child)
        return;
    m_child = child;
    child->setParent(this);
    child->releaseMouse();
    child->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_layout->addWidget(child);
}

bool ResizableWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Paint)
        paintOnParent();
    return QWidget::eventFilter(watched, event);
}

void ResizableWidget::mousePressEvent(QMouseEvent *event)
{
    m_grabOffset = event->globalPos() - pos();
}

void ResizableWidget::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
}

void ResizableWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() == Qt::NoButton)
        setModeFromHover(event->pos() + pos());
    else
        dragTo(event->globalPos(), event->pos());
}

void ResizableWidget::setModeFromHover(const QPoint &parentPos)
{
    const int px = parentPos.x();
    const int py = parentPos.y();
    const int l = x();
    const int t = y();
    const int w = width();
    const int h = height();
    const bool nearLeft = px < l + kZoneMargin;
    const bool nearRight = px > l + w - kZoneMargin;
    const bool nearTop = py < t + kZoneMargin;
    const bool nearBottom = py > t + h - kZoneMargin;

    if (nearBottom && nearLeft)
        m_mode = ResizeBottomLeft;
    else if (nearBottom && nearRight)
        m_mode = ResizeBottomRight;
    else if (nearTop && nearLeft)
        m_mode = ResizeTopLeft;
    else if (nearTop && nearRight)
        m_mode = ResizeTopRight;
    else if (nearLeft)
        m_mode = ResizeLeft;
    else if (nearRight)
        m_mode = ResizeRight;
    else if (nearTop)
        m_mode = ResizeTop;
    else if (nearBottom)
        m_mode = ResizeBottom;
    else
        m_mode = Move;

    switch (m_mode) {
    case Move:
        setCursor(Qt::SizeAllCursor);
        break;
    case ResizeTopLeft:
    case ResizeBottomRight:
        setCursor(Qt::SizeFDiagCursor);
        break;
    case ResizeTopRight:
    case ResizeBottomLeft:
        setCursor(Qt::SizeBDiagCursor);
        break;
    case ResizeTop:
    case ResizeBottom:
        setCursor(Qt::SizeVerCursor);
        break;
    case ResizeLeft:
    case ResizeRight:
        setCursor(Qt::SizeHorCursor);
        break;
    default:
        break;
    }
}

void ResizableWidget::dragTo(const QPoint &globalPos, const QPoint &localPos)
{
    QWidget *parent = parentWidget();
    if (!parent)
        return;
    const QRect g = geometry();
    const QPoint p = globalPos - m_grabOffset;
    const int pw = parent->width();
    const int ph = parent->height();
    const int side = kMinSide - 1;

    if (m_mode == None || m_mode == Move) {
        const int nx = qMax(qMin(p.x(), pw - width()), 0);
        const int ny = qMax(qMin(p.y(), ph - height()), 0);
        move(nx, ny);
        emit newGeometry(geometry());
        repaintParent();
        return;
    }

    // Each edge keeps the minimum side to the opposite edge, but the parent's bounds are applied
    // last, so a parent smaller than the minimum never gets the rectangle pushed outside it.
    const int newLeft = qMax(qMin(p.x(), g.right() - side), 0);
    const int newTop = qMax(qMin(p.y(), g.bottom() - side), 0);
    const int newRight = qMin(qMax(g.left() + localPos.x() - 1, g.left() + side), pw - 1);
    const int newBottom = qMin(qMax(g.top() + localPos.y() - 1, g.top() + side), ph - 1);

    QRect r = g;
    switch (m_mode) {
    case ResizeTopLeft:
        r.setLeft(newLeft);
        r.setTop(newTop);
        break;
    case ResizeTop:
        r.setTop(newTop);
        break;
    case ResizeTopRight:
        r.setTop(newTop);
        r.setRight(newRight);
        break;
    case ResizeRight:
        r.setRight(newRight);
        break;
    case ResizeBottomRight:
        r.setRight(newRight);
        r.setBottom(newBottom);
        break;
    case ResizeBottom:
        r.setBottom(newBottom);
        break;
    case ResizeBottomLeft:
        r.setLeft(newLeft);
        r.setBottom(newBottom);
        break;
    case ResizeLeft:
        r.setLeft(newLeft);
        break;
    default:
        break;
    }
    setGeometry(r);
    repaintParent();
    emit newGeometry(geometry());
}

void ResizableWidget::keyPressEvent(QKeyEvent *event)
{
    QPoint step;
    switch (event->key()) {
    case Qt::Key_Up:
        step = QPoint(0, -1);
        break;
    case Qt::Key_Down:
        step = QPoint(0, 1);
        break;
    case Qt::Key_Left:
        step = QPoint(-1, 0);
        break;
    case Qt::Key_Right:
        step = QPoint(1, 0);
        break;
    default:
        break;
    }
    // Ctrl moves, Shift resizes with the top-left kept; neither is held to the parent or the
    // minimum.
    const Qt::KeyboardModifiers modifiers = QApplication::keyboardModifiers();
    if (modifiers == Qt::ControlModifier)
        move(pos() + step);
    else if (modifiers == Qt::ShiftModifier)
        resize(size() + QSize(step.x(), step.y()));
    repaintParent();
    emit newGeometry(geometry());
}

void ResizableWidget::focusInEvent(QFocusEvent *event)
{
    if (QWidget *parent = parentWidget())
        parent->installEventFilter(this);
    repaintParent();
    QWidget::focusInEvent(event);
    emit inFocus(true);
}

void ResizableWidget::focusOutEvent(QFocusEvent *event)
{
    m_mode = None;
    QWidget::focusOutEvent(event);
    emit outFocus(false);
}

void ResizableWidget::repaintParent()
{
    if (QWidget *parent = parentWidget())
        parent->update();
}

void ResizableWidget::paintOnParent()
{
    QWidget *parent = parentWidget();
    const int x0 = x();
    const int y0 = y();
    const int w = width();
    const int h = height();
    const int x1 = x0 + w;
    const int y1 = y0 + h;

    QPainter painter(parent);
    QPen pen(kFrameColour, 4, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(pen);

    // Corner marks.
    painter.drawLine(x0 + 2, y0 + 2, x0 + 8, y0 + 2);
    painter.drawLine(x0 + 2, y0 + 2, x0 + 2, y0 + 8);
    painter.drawLine(x1 - 2, y0 + 2, x1 - 8, y0 + 2);
    painter.drawLine(x1 - 2, y0 + 2, x1 - 2, y0 + 8);
    painter.drawLine(x0 + 2, y1 - 2, x0 + 8, y1 - 2);
    painter.drawLine(x0 + 2, y1 - 2, x0 + 2, y1 - 8);
    painter.drawLine(x1 - 2, y1 - 2, x1 - 8, y1 - 2);
    painter.drawLine(x1 - 2, y1 - 2, x1 - 2, y1 - 8);

    // Edge-middle marks.
    const int midX = x0 + (w - 10) / 2;
    const int midY = y0 + (h - 10) / 2;
    painter.drawLine(midX, y0 + 2, midX + 10, y0 + 2);
    painter.drawLine(midX, y1 - 2, midX + 10, y1 - 2);
    painter.drawLine(x0 + 2, midY, x0 + 2, midY + 10);
    painter.drawLine(x1 - 2, midY, x1 - 2, midY + 10);

    pen.setWidth(1);
    painter.setPen(pen);
    painter.drawRect(x0, y0, w, h);

    pen.setWidth(2);
    painter.setPen(pen);
    painter.drawLine(x0 + (w - 20) / 2, y0 + h / 2, x0 + (w - 20) / 2 + 20, y0 + h / 2);
    painter.drawLine(x0 + w / 2, y0 + (h - 20) / 2, x0 + w / 2, y0 + (h - 20) / 2 + 20);

    const QColor shade(0, 0, 0, 160);
    const int pw = parent->width();
    const int ph = parent->height();
    painter.fillRect(QRect(0, 0, pw, y0), shade);
    painter.fillRect(QRect(0, y0, x0, h), shade);
    painter.fillRect(QRect(x1, y0, pw - x1, h), shade);
    painter.fillRect(QRect(0, y1, pw, ph - y1), shade);
}

ResizableWidgetContainer::ResizableWidgetContainer(QWidget *parent)
    : QWidget(parent)
    , m_resizableWidget(new ResizableWidget(this, QPoint(0, 0), nullptr))
{
    connect(m_resizableWidget, &ResizableWidget::newGeometry, this,
            &ResizableWidgetContainer::newGeometry);
}

ResizableWidgetContainer::~ResizableWidgetContainer()
{
    delete m_resizableWidget;
}

void ResizableWidgetContainer::setResizeWidgetGeometry(const QRect &rect)
{
    if (m_resizableWidget)
        m_resizableWidget->setGeometry(rect);
}

QRect ResizableWidgetContainer::getResizeWidgetGeometry() const
{
    return m_resizableWidget ? m_resizableWidget->geometry() : QRect();
}

void ResizableWidgetContainer::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_resizableWidget)
        m_resizableWidget->setGeometry(geometry());
}

#include "moc_resizable_widget.cpp"
