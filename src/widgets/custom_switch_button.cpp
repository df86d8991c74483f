#include "widgets/custom_switch_button.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

namespace {

const float kClosedPos = 0.1f;
const float kOpenedPos = 1.0f;
const int kAnimationMs = 150;

} // namespace

custom_switch_button::custom_switch_button(QWidget *parent)
    : QWidget(parent)
{
    initButton();
}

void custom_switch_button::initButton()
{
    m_myEnabled = true;
    m_opened = false;
    m_hovered = false;
    m_buttonPos = kClosedPos;
    m_bodyColor = QStringLiteral("#128CF1");
    m_circleColor = QStringLiteral("#ffffff");
    if (m_animation)
        m_animation->stop();
}

void custom_switch_button::initOpened()
{
    m_opened = true;
    setButtonPos(kOpenedPos);
}

void custom_switch_button::initClosed()
{
    m_opened = false;
    setButtonPos(kClosedPos);
}

void custom_switch_button::setButtonPos(float pos)
{
    m_buttonPos = pos;
    update();
}

void custom_switch_button::setBodyColor(QString color)
{
    m_bodyColor = color;
}

void custom_switch_button::setCircleColor(QString color)
{
    m_circleColor = color;
}

void custom_switch_button::setMyEnabled(bool enabled)
{
    m_myEnabled = enabled;
}

void custom_switch_button::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void custom_switch_button::mouseReleaseEvent(QMouseEvent *)
{
    if (!m_myEnabled) {
        emit disClicked();
        return;
    }
    m_opened = !m_opened;
    emit clicked(m_opened);

    if (!m_animation) {
        m_animation = new QVariantAnimation(this);
        connect(m_animation, &QVariantAnimation::valueChanged, this,
                [this](const QVariant &value) { setButtonPos(value.toFloat()); });
    }
    m_animation->setStartValue(kClosedPos);
    m_animation->setEndValue(kOpenedPos);
    m_animation->setDuration(kAnimationMs);
    // A running animation turns round and continues from where the knob is.
    m_animation->setDirection(m_opened ? QAbstractAnimation::Forward
                                       : QAbstractAnimation::Backward);
    m_animation->start(QAbstractAnimation::KeepWhenStopped);
}

void custom_switch_button::enterEvent(QEvent *)
{
    if (!m_myEnabled)
        return;
    m_hovered = true;
    setCursor(Qt::PointingHandCursor);
    update();
}

void custom_switch_button::leaveEvent(QEvent *)
{
    if (!m_myEnabled)
        return;
    m_hovered = false;
    unsetCursor();
    update();
}

void custom_switch_button::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double r = height() * 0.5;
    const int leftX = int(r);
    const int rightX = int(width() - r);
    const int knobX = int(leftX + (rightX - leftX) * m_buttonPos);
    painter.setPen(Qt::NoPen);

    QColor body(m_bodyColor);
    if (knobX != rightX)
        body.setAlpha(m_myEnabled ? 128 : 64);
    painter.setBrush(body);
    painter.drawRoundedRect(QRectF(0, 0, width(), height()), r, r);

    if (m_hovered) {
        painter.setBrush(QColor(255, 255, 255, 63));
        painter.drawRoundedRect(QRectF(0, 0, width(), height()), r, r);
    }

    const QColor circle(m_circleColor);
    painter.setPen(circle);
    painter.setBrush(circle);
    painter.drawEllipse(QPointF(knobX, r), r - 2, r - 2);
}

#include "moc_custom_switch_button.cpp"
