#include "widgets/std_dropdown.h"

#include <QLabel>
#include <QListView>
#include <QResizeEvent>

using namespace ormel_internal;

StdDropdown::StdDropdown(QWidget *parent)
    : QComboBox(parent)
{
    DropdownParts::prepareBox(this);
    setStyleSheet(QString());
    m_parts.build(this, m_parts.iconSize / 2, QSize(), true);
    setView(new QListView(this));
}

void StdDropdown::setIcon(QPixmap pixmap)
{
    m_parts.setIcon(pixmap);
}

void StdDropdown::setTailIcon(QPixmap pixmap)
{
    m_parts.tailLabel->setPixmap(pixmap);
}

void StdDropdown::addItem(const QString &text, const QVariant &userData)
{
    QComboBox::addItem(text, userData);
    setStyleSheet(styleSheet());
}

void StdDropdown::hidePopup()
{
    m_parts.popupHidden();
    QComboBox::hidePopup();
}

void StdDropdown::setStyleSheet(const QString &styleSheet)
{
    const int s = m_parts.iconSize;
    const QString base =
        QStringLiteral(
            "StdDropdown { background-color: #E7E7E7; color: #707070; } StdDropdown::drop-down { "
            "border-width: 0px; width: %1px; height: %1px; margin-right: %1px; }StdDropdown "
            "QListView "
            "{ background-color: #F1F1F1; border: 1px solid #E7E7E7; border-radius: 6px; margin: "
            "%2px "
            "%1px 0 %1px;}StdDropdown QListView::item{ height: %3px; padding-left: 2px; color: "
            "#707070; "
            "border-radius: 6px; }StdDropdown QListView::item:selected { background-color: "
            "#B7B7B7; "
            "color:#ffffff; }")
            .arg(s / 2 - 6)
            .arg(s / 5)
            .arg(5 * s / 6);
    const QString font = QStringLiteral("StdDropdown{ font-size: %1px; } StdDropdown QListView { "
                                        "font-size: %1px; font-weight: 400; } ")
                             .arg(3 * s / 5);
    const QString corners =
        QStringLiteral("StdDropdown { border-radius: %1px; padding-left: %1px;} ").arg(s / 2);
    QString sheet = rule_in_front(base, styleSheet);
    sheet = rule_after(sheet, styleSheet, font);
    sheet = rule_after(sheet, styleSheet, corners);
    QWidget::setStyleSheet(sheet);
}

void StdDropdown::onToggled(bool)
{
    setStyleSheet(styleSheet());
}

void StdDropdown::mousePressEvent(QMouseEvent *event)
{
    m_parts.press(this);
    QComboBox::mousePressEvent(event);
}

void StdDropdown::resizeEvent(QResizeEvent *event)
{
    m_parts.resized(event->size().height(), QSize());
    setStyleSheet(styleSheet());
}
