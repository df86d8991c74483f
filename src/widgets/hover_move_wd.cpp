#include "widgets/hover_move_wd.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QStyleOption>

HoverMoveWd::HoverMoveWd(QWidget *parent)
    : QWidget(parent)
{
}

void HoverMoveWd::animateMove()
{
    if (m_restingPosTaken && m_animation)
        m_animation->stop();
    // The place the card has before its first movement, the origin included.
    if (!m_restingPosTaken) {
        m_restingPos = pos();
        m_restingPosTaken = true;
    }
    const QPoint target = m_hovered ? m_restingPos + QPoint(0, -3) : m_restingPos;

    auto *animation = new QPropertyAnimation(this, "pos");
    m_animation = animation;
    animation->setDuration(100);
    animation->setStartValue(pos());
    animation->setEndValue(target);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void HoverMoveWd::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit sClicked();
    QWidget::mousePressEvent(event);
}

void HoverMoveWd::enterEvent(QEvent *event)
{
    m_hovered = true;
    animateMove();
    QWidget::enterEvent(event);
}

void HoverMoveWd::leaveEvent(QEvent *event)
{
    m_hovered = false;
    animateMove();
    QWidget::leaveEvent(event);
}

void HoverMoveWd::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

#include "moc_hover_move_wd.cpp"
