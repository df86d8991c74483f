#include "widgets/std_button.h"

#include <QEvent>

#include "widgets/arrow_tip_widget.h"

StdButton::StdButton(QWidget *parent)
    : QPushButton(parent)
{
    m_redPoint.setParent(this);
    m_redPoint.hide();
}

void StdButton::showPixmap(const QPixmap &pixmap)
{
    setIcon(QIcon(pixmap));
}

void StdButton::setNormalIcon(QPixmap pixmap)
{
    m_normalIcon = pixmap;
    showPixmap(m_normalIcon);
}

void StdButton::setHoverIcon(QPixmap pixmap)
{
    m_hoverIcon = pixmap;
}

void StdButton::setPressedIcon(QPixmap pixmap)
{
    m_pressedIcon = pixmap;
}

void StdButton::setDisabledIcon(QPixmap pixmap)
{
    m_disabledIcon = pixmap;
}

void StdButton::placeRedPoint()
{
    m_redPointX = width() - m_redPointRightMargin;
    m_redPoint.move(m_redPointX, 4);
}

void StdButton::showRedPoint(bool show, QString color, QRect rect)
{
    if (!show) {
        m_redPoint.hide();
        return;
    }
    m_redPoint.setGeometry(rect);
    placeRedPoint();
    m_redPoint.raise();
    m_redPoint.setStyleSheet(
        QStringLiteral("background: %1;border-radius: %2px;").arg(color).arg(rect.width() / 2));
    m_redPoint.show();
}

void StdButton::setRedPointRightMargin(int margin)
{
    m_redPointRightMargin = margin;
}

void StdButton::setCustomToolTip(const QString &text)
{
    if (!m_customTip)
        m_customTip = new ArrowTipWidget(this, true);
    m_customTip->setText(text, true, 0, 8, 4, 4, 4, true);
    m_customTip->adjustSize();
    m_customTip->setColor(QColor(92, 92, 92, 255));
    m_customTip->setStartPos(m_customTip->width() / 2 + 4);
}

void StdButton::mousePressEvent(QMouseEvent *event)
{
    if (isEnabled()) {
        m_iconBeforePress = icon().pixmap(iconSize(), QIcon::Normal, QIcon::Off);
        showPixmap(m_pressedIcon);
    }
    QPushButton::mousePressEvent(event);
}

void StdButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (isEnabled())
        showPixmap(m_iconBeforePress);
    QPushButton::mouseReleaseEvent(event);
}

void StdButton::enterEvent(QEvent *event)
{
    if (isEnabled())
        showPixmap(m_hoverIcon);
    if (m_customTip) {
        const QPoint anchor = mapToGlobal(QPoint(0, width() / 2));
        m_customTip->move(anchor.x() - m_customTip->width() / 2,
                          anchor.y() - m_customTip->height() - 10);
        m_customTip->show();
    }
    emit sEnter();
    QPushButton::enterEvent(event);
}

void StdButton::leaveEvent(QEvent *event)
{
    if (isEnabled())
        showPixmap(m_normalIcon);
    if (m_customTip)
        m_customTip->hide();
    QPushButton::leaveEvent(event);
}

void StdButton::resizeEvent(QResizeEvent *event)
{
    placeRedPoint();
    QPushButton::resizeEvent(event);
}

void StdButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange)
        showPixmap(isEnabled() ? m_normalIcon : m_disabledIcon);
    QPushButton::changeEvent(event);
}

#include "moc_std_button.cpp"
