#include "widgets/clickable_slider.h"

#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>

ClickableSlider::ClickableSlider(QWidget *parent, unsigned short handleLength)
    : QSlider(parent)
    , m_handleLength(handleLength)
    , m_bubble(nullptr)
    , m_hideTimer(this)
{
    m_bubble.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    m_bubble.setAttribute(Qt::WA_TranslucentBackground);
    m_hideTimer.setInterval(2000);
    connect(&m_hideTimer, &QTimer::timeout, this, &ClickableSlider::onHideTimeout);
    connect(this, &QSlider::valueChanged, this, &ClickableSlider::onValueChanged);
}

void ClickableSlider::showBubble(bool show)
{
    m_bubbleEnabled = show;
}

void ClickableSlider::moveBubbleByDiff(QPoint diff)
{
    m_bubble.move(m_bubble.pos() + diff);
}

void ClickableSlider::setSliderValue(int value, bool emitMoved)
{
    // While the slider is down QAbstractSlider reports the move itself.
    const bool reportedByBase = isSliderDown();
    setSliderPosition(value);
    if (emitMoved && !reportedByBase)
        emit sliderMoved(value);
}

int ClickableSlider::mousePostionToSliderVal(const QPoint &pos) const
{
    const double range = double(maximum()) - double(minimum());
    const bool horizontal = orientation() == Qt::Horizontal;
    const int thickness = horizontal ? height() : width();
    const quint16 handle = m_handleLength != 0 ? m_handleLength : quint16(thickness / 2.0);
    const int span = (horizontal ? width() : height()) - handle;
    // A slider no longer than its handle, or an empty range, has nowhere to move to.
    if (span <= 0 || range <= 0)
        return minimum();
    const int t = qBound(0, (horizontal ? pos.x() : pos.y()) - handle / 2, span);
    if (horizontal)
        return int(minimum() + range * t / span);
    return int(maximum() - range * t / span);
}

void ClickableSlider::jumpTo(int value)
{
    if (value != sliderPosition())
        setSliderValue(value, true);
}

void ClickableSlider::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        setSliderDown(true);
}

void ClickableSlider::mouseMoveEvent(QMouseEvent *event)
{
    m_dragged = true;
    jumpTo(mousePostionToSliderVal(event->pos()));
}

void ClickableSlider::mouseReleaseEvent(QMouseEvent *event)
{
    setSliderDown(false);
    if (isEnabled() && event->button() == Qt::LeftButton) {
        if (m_dragged)
            QSlider::mouseReleaseEvent(event);
        else
            jumpTo(mousePostionToSliderVal(event->pos()));
    }
    m_dragged = false;
}

void ClickableSlider::onValueChanged(int value)
{
    if (!m_bubbleEnabled)
        return;
    m_bubble.show();
    m_bubble.raise();
    m_bubble.setText(QStringLiteral("%1%").arg(value));

    QStyleOptionSlider option;
    initStyleOption(&option);
    const int handleWidth =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this).width();
    const double range = double(maximum()) - double(minimum());
    // An empty range keeps the bubble over the start.
    const double ratio = range > 0 ? (double(value) - minimum()) / range : 0.0;
    const int x = int(ratio * (width() - handleWidth) - m_bubble.width() / 2 + handleWidth / 2);
    const int y = -m_bubble.height() - 4;
    m_bubble.move(mapToGlobal(QPoint(x, y)));

    m_hideTimer.stop();
    m_hideTimer.start();
}

void ClickableSlider::onHideTimeout()
{
    m_bubble.hide();
    m_hideTimer.stop();
}

#include "moc_clickable_slider.cpp"
