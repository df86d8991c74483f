#include "widgets/std_icon_dropdown.h"

#include "widgets/combo_view.h"

#include <QLabel>
#include <QResizeEvent>
#include <QStyleOptionComboBox>

using namespace ormel_internal;

StdIconDropdown::StdIconDropdown(QWidget *parent)
    : QComboBox(parent)
{
    DropdownParts::prepareBox(this);
    setStyleSheet(QString());
    m_parts.build(this, m_parts.iconSize / 4, QSize(20, 20), false);
    setView(new ComboView);
}

void StdIconDropdown::setIcon(QPixmap pixmap)
{
    m_parts.setIcon(pixmap);
}

void StdIconDropdown::setTailIcon(QPixmap pixmap)
{
    m_parts.tailLabel->setPixmap(pixmap);
}

void StdIconDropdown::hidePopup()
{
    m_parts.popupHidden();
    QComboBox::hidePopup();
}

void StdIconDropdown::setStyleSheet(const QString &styleSheet)
{
    QWidget::setStyleSheet(styleSheet);
}

void StdIconDropdown::onToggled(bool)
{
    setStyleSheet(styleSheet());
}

void StdIconDropdown::mousePressEvent(QMouseEvent *event)
{
    m_parts.press(this);
    QComboBox::mousePressEvent(event);
}

void StdIconDropdown::wheelEvent(QWheelEvent *event)
{
    event->accept();
}

void StdIconDropdown::paintEvent(QPaintEvent *)
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    paint_without_icon(this, option);
}

void StdIconDropdown::resizeEvent(QResizeEvent *event)
{
    m_parts.resized(event->size().height(), QSize(0, 0));
    setStyleSheet(styleSheet());
}

void StdIconDropdown::changeEvent(QEvent *event)
{
    set_popup_minimum_height(this, 28, 28);
    QComboBox::changeEvent(event);
}
