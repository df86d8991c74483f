#include "widgets/std_icon_dropdown_gray.h"

#include "widgets/combo_view.h"

#include <QLabel>
#include <QResizeEvent>
#include <QStyleOptionComboBox>

using namespace ormel_internal;

StdIconDropdownGray::StdIconDropdownGray(QWidget *parent)
    : QComboBox(parent)
{
    DropdownParts::prepareBox(this);
    setStyleSheet(QString());
    m_parts.build(this, m_parts.iconSize / 4, QSize(), true);
    setView(new ComboView);
}

void StdIconDropdownGray::setIcon(QPixmap pixmap)
{
    m_parts.setIcon(pixmap);
}

void StdIconDropdownGray::setTailIcon(QPixmap pixmap)
{
    m_parts.tailLabel->setPixmap(pixmap);
}

void StdIconDropdownGray::hidePopup()
{
    m_parts.popupHidden();
    QComboBox::hidePopup();
}

void StdIconDropdownGray::setStyleSheet(const QString &styleSheet)
{
    const QString base =
        QStringLiteral(
            "StdIconDropdownGray { background-color: #F3F3F3; color: #000; border-radius: 4px; "
            "padding-left: 12px; "
            "border: 1px solid rgba(243,243,243,1); font-size: 14px;  } "
            "StdIconDropdownGray::drop-down { "
            "border-width: 0px; width: 8px; height: 5px; margin-right: 12px; }StdIconDropdownGray "
            "QListView { "
            "background-color: #FFF; border:1px solid rgba(243,243,243,1); font-size: 14px; "
            "border-radius: 4px; "
            "margin: %1px 0 0 0;}StdIconDropdownGray QListView::item { height: 28px; padding: 0 "
            "15px 0 9px; color: "
            "#000; border-top-left-radius: 4px; border-top-right-radius: 4px; border-bottom: 1px "
            "solid "
            "rgba(0,0,0,0.05); background-color: rgba(247,247,247,1); }StdIconDropdownGray "
            "QListView::item:selected { background-color: rgba(255,255,255,1); }")
            .arg(m_parts.iconSize / 5);
    QWidget::setStyleSheet(rule_in_front(base, styleSheet));
}

void StdIconDropdownGray::onToggled(bool)
{
    setStyleSheet(styleSheet());
}

void StdIconDropdownGray::mousePressEvent(QMouseEvent *event)
{
    m_parts.press(this);
    QComboBox::mousePressEvent(event);
}

void StdIconDropdownGray::wheelEvent(QWheelEvent *event)
{
    event->accept();
}

void StdIconDropdownGray::paintEvent(QPaintEvent *)
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    paint_without_icon(this, option);
}

void StdIconDropdownGray::resizeEvent(QResizeEvent *event)
{
    m_parts.resized(event->size().height(), QSize(8, 5));
    setStyleSheet(styleSheet());
}

void StdIconDropdownGray::changeEvent(QEvent *event)
{
    set_popup_minimum_height(this, 29, 16);
    QComboBox::changeEvent(event);
}
