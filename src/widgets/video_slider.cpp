#include "widgets/video_slider.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

VideoSlider::VideoSlider(QWidget *parent)
    : QSlider(parent)
{
    setMouseTracking(true);
    setOrientation(Qt::Horizontal);
}

void VideoSlider::setLowerValue(qint64 value)
{
    m_lowerValue = value;
    update();
}

void VideoSlider::setUpperValue(qint64 value)
{
    m_upperValue = value;
    update();
}

QString VideoSlider::toString() const
{
    return QStringLiteral("VideoSlider - lower value %1, upper value %2, minimum value %3, maximum "
                          "value %4, current value %5")
        .arg(m_lowerValue)
        .arg(m_upperValue)
        .arg(minimum())
        .arg(maximum())
        .arg(value());
}

int VideoSlider::valueAt(const QPoint &pos) const
{
    return QStyle::sliderValueFromPosition(minimum(), maximum(), pos.x(), width(), false);
}

void VideoSlider::mousePressEvent(QMouseEvent *event)
{
    m_pressed = true;
    const int v = valueAt(event->pos());
    setValue(v);
    emit sliderPressed();
    emit sig_valueChanged(v);
}

void VideoSlider::mouseMoveEvent(QMouseEvent *event)
{
    if (m_pressed) {
        const int v = valueAt(event->pos());
        setValue(v);
        emit sig_valueChanged(v);
    }
    QSlider::mouseMoveEvent(event);
}

void VideoSlider::mouseReleaseEvent(QMouseEvent *)
{
    m_pressed = false;
    emit sliderReleased();
}

void VideoSlider::wheelEvent(QWheelEvent *) { }

void VideoSlider::keyPressEvent(QKeyEvent *) { }

void VideoSlider::enterEvent(QEvent *) { }

void VideoSlider::leaveEvent(QEvent *) { }

void VideoSlider::paintEvent(QPaintEvent *event)
{
    QSlider::paintEvent(event);
    if (maximum() <= 0 || m_upperValue <= 0 || m_upperValue == m_lowerValue)
        return;
    const double max = maximum();
    const int x = int(m_lowerValue / max * width());
    const int w = int((m_upperValue - m_lowerValue) / max * width());
    const QColor colour(116, 25, 227);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(colour);
    painter.setBrush(colour);
    painter.drawRoundedRect(QRectF(x, (height() - 6) / 2, w, 6), 3, 3, Qt::AbsoluteSize);
}

#include "moc_video_slider.cpp"
