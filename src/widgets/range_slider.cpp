#include "widgets/range_slider.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace {

const int kHandleSide = 11;

} // namespace

RangeSlider::RangeSlider(QWidget *parent)
    : RangeSlider(Qt::Horizontal, DoubleHandles, parent)
{
}

RangeSlider::RangeSlider(Qt::Orientation orientation, QFlags<RangeSlider::Option> options,
                         QWidget *parent)
    : QWidget(parent)
    , m_orientation(orientation)
    , m_options(options)
{
    // Lets queued connections and signal spies carry the 64-bit values under their written name.
    qRegisterMetaType<int64_t>("int64_t");
    setMouseTracking(true);
}

QSize RangeSlider::minimumSizeHint() const
{
    return QSize(24, kHandleSide);
}

QString RangeSlider::toString() const
{
    return QStringLiteral(
               "RangeSlider - lower value: %1, upper value: %2, minimum: %3, maximum: %4")
        .arg(m_lowerValue)
        .arg(m_upperValue)
        .arg(m_minimum)
        .arg(m_maximum);
}

int64_t RangeSlider::clamped(int64_t value) const
{
    if (value > m_maximum)
        return m_maximum;
    if (value < m_minimum)
        return m_minimum;
    return value;
}

void RangeSlider::setLowerValue(int64_t value)
{
    m_lowerValue = clamped(value);
    update();
}

void RangeSlider::setUpperValue(int64_t value)
{
    m_upperValue = clamped(value);
    update();
}

void RangeSlider::setMinimum(int64_t value)
{
    if (value > m_maximum) {
        m_minimum = m_maximum;
        m_maximum = value;
    } else {
        m_minimum = value;
    }
    rangeSet();
}

void RangeSlider::setMaximum(int64_t value)
{
    if (value < m_minimum) {
        m_maximum = m_minimum;
        m_minimum = value;
    } else {
        m_maximum = value;
    }
    rangeSet();
}

void RangeSlider::rangeSet()
{
    m_interval = m_maximum - m_minimum;
    update();
    emit rangeChanged(m_minimum, m_maximum);
}

void RangeSlider::setRange(int64_t min, int64_t max)
{
    // A new minimum above the present maximum would otherwise turn that maximum into the minimum.
    if (min > m_maximum) {
        setMaximum(max);
        setMinimum(min);
        return;
    }
    setMinimum(min);
    setMaximum(max);
}

bool RangeSlider::bothHandles() const
{
    return m_options.testFlag(FirstHandle) && m_options.testFlag(SecondHandle);
}

int RangeSlider::validLength() const
{
    const int length = m_orientation == Qt::Horizontal ? width() : height();
    return length - 2 - kHandleSide * (bothHandles() ? 2 : 1);
}

// The mapping between values and handle places divides by both.
bool RangeSlider::canMove() const
{
    return m_interval > 0 && validLength() > 0;
}

int RangeSlider::handlePosition(int64_t value, int extra) const
{
    const float ratio = canMove() ? float(double(value - m_minimum) / double(m_interval)) : 0.0f;
    return int(ratio * float(validLength()) + 1.0f + float(extra));
}

QRect RangeSlider::handleRect(int position) const
{
    if (m_orientation == Qt::Horizontal)
        return QRect(position, (height() - kHandleSide) / 2, kHandleSide, kHandleSide);
    return QRect((width() - kHandleSide) / 2, position, kHandleSide, kHandleSide);
}

QRect RangeSlider::firstHandleRect() const
{
    return handleRect(handlePosition(m_lowerValue, 0));
}

QRect RangeSlider::secondHandleRect() const
{
    return handleRect(
        handlePosition(m_upperValue, m_options.testFlag(FirstHandle) ? kHandleSide : 0));
}

int RangeSlider::axisCoordinate(const QPoint &pos) const
{
    return m_orientation == Qt::Horizontal ? pos.x() : pos.y();
}

int RangeSlider::axisCoordinate(const QRect &rect) const
{
    return m_orientation == Qt::Horizontal ? rect.left() : rect.top();
}

int64_t RangeSlider::valueAt(double handleOffset) const
{
    return int64_t(handleOffset / validLength() * double(m_interval) + double(m_minimum));
}

void RangeSlider::mousePressEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const int p = axisCoordinate(event->pos());
    const QRect first = firstHandleRect();
    const QRect second = secondHandleRect();
    m_secondHandlePressed = second.contains(event->pos());
    m_firstHandlePressed = !m_secondHandlePressed && first.contains(event->pos());
    if (m_firstHandlePressed)
        m_delta = p - axisCoordinate(first) - 5;
    else if (m_secondHandlePressed)
        m_delta = p - axisCoordinate(second) - 5;
    m_mousePressed = true;
    emit mousePressed();
}

void RangeSlider::mouseMoveEvent(QMouseEvent *event)
{
    const QRect first = firstHandleRect();
    const QRect second = secondHandleRect();
    const bool overHandle = first.contains(event->pos()) || second.contains(event->pos());
    setCursor(overHandle || m_firstHandlePressed || m_secondHandlePressed ? Qt::SizeHorCursor
                                                                          : Qt::ArrowCursor);

    if (!(event->buttons() & Qt::LeftButton) || !canMove())
        return;
    const int p = axisCoordinate(event->pos());
    const bool both = bothHandles();
    if (m_firstHandlePressed && m_options.testFlag(FirstHandle)) {
        const int64_t b = p - m_delta;
        if (b + 5 > axisCoordinate(second))
            setLowerValue(m_upperValue);
        else
            setLowerValue(valueAt(double(b - 6)));
        emit lowerValueMoved(m_lowerValue);
    } else if (m_secondHandlePressed && m_options.testFlag(SecondHandle)) {
        const int64_t d = p - m_delta;
        const double threshold = axisCoordinate(first) + kHandleSide * (both ? 1.5 : 0.5);
        if (d >= threshold)
            setUpperValue(valueAt(double(d - 6 - (both ? kHandleSide : 0))));
        else
            setUpperValue(m_lowerValue);
        emit upperValueMoved(m_upperValue);
    }
}

void RangeSlider::mouseReleaseEvent(QMouseEvent *)
{
    m_firstHandlePressed = false;
    m_secondHandlePressed = false;
    if (m_mousePressed) {
        m_mousePressed = false;
        emit mouseReleased();
    }
}

void RangeSlider::paintEvent(QPaintEvent *)
{
    const QPixmap handle(QStringLiteral(":/image/dialog.cut.png"));
    QPainter painter(this);
    if (m_options.testFlag(FirstHandle))
        painter.drawPixmap(firstHandleRect().topLeft(), handle);
    if (m_options.testFlag(SecondHandle))
        painter.drawPixmap(secondHandleRect().topRight() - QPoint(8, 0), handle);
}

#include "moc_range_slider.cpp"
