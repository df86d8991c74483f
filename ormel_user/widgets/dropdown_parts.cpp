#include "widgets/dropdown_parts.h"

#include "widgets/opaque_window_frame.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace ormel_internal {

void DropdownParts::prepareBox(QComboBox *box)
{
    box->setAttribute(Qt::WA_TranslucentBackground);
    QWidget *popup = box->view()->window();
    popup->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    popup->setAttribute(Qt::WA_TranslucentBackground);
    // Without a compositing manager: no clear corners, an opaque frame.
    new OpaqueWindowFrame(popup, nullptr);
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, false);
    box->setMaxVisibleItems(6);
}

void DropdownParts::build(QComboBox *box, int rightMargin, QSize tailSize, bool withArrows)
{
    const int s = iconSize;
    layout = new QHBoxLayout(box);
    layout->setSpacing(0);
    layout->setContentsMargins(s / 2, 0, rightMargin, 0);

    iconLabel = new QLabel(box);
    iconLabel->setMinimumSize(2 * s / 3, 2 * s / 3);
    iconLabel->setMaximumSize(2 * s / 3, 2 * s / 3);
    iconLabel->setScaledContents(true);
    iconLabel->hide();
    layout->addWidget(iconLabel);
    layout->addStretch();

    tailLabel = new QLabel(box);
    tailLabel->setFixedSize(tailSize.isValid() ? tailSize : QSize(2 * s / 3, 2 * s / 3));
    tailLabel->setScaledContents(true);
    layout->addWidget(tailLabel);

    popupShown = false;
    if (withArrows) {
        closedArrow = QPixmap(QStringLiteral(":/image/std_dropdown.png"));
        openArrow = QPixmap(QStringLiteral(":/image/std_dropup.png"));
        tailLabel->setPixmap(closedArrow);
    }
}

void DropdownParts::press(QComboBox *box)
{
    if (popupShown) {
        popupShown = false;
        box->clearFocus();
        return;
    }
    popupShown = true;
    if (!openArrow.isNull())
        tailLabel->setPixmap(openArrow);
}

void DropdownParts::popupHidden()
{
    if (!closedArrow.isNull())
        tailLabel->setPixmap(closedArrow);
    popupShown = false;
}

void DropdownParts::resized(int height, QSize tailSize)
{
    const int s = iconSize = height;
    layout->setContentsMargins(s / 2, 0, s / 2, 0);
    iconLabel->setFixedSize(2 * s / 3, 2 * s / 3);
    if (!tailSize.isValid())
        tailLabel->setFixedSize(2 * s / 3, 2 * s / 3);
    else if (!tailSize.isEmpty())
        tailLabel->setFixedSize(tailSize);
}

void DropdownParts::setIcon(const QPixmap &pixmap)
{
    iconLabel->show();
    iconLabel->setPixmap(pixmap);
}

QString rule_in_front(const QString &rule, const QString &sheet)
{
    return sheet.contains(rule) ? sheet : rule + sheet;
}

QString rule_after(const QString &sheet, const QString &given, const QString &rule)
{
    return given.contains(rule) ? sheet : sheet + rule;
}

void paint_without_icon(QComboBox *box, QStyleOptionComboBox option)
{
    QStylePainter painter(box);
    painter.setPen(box->palette().color(QPalette::Text));
    option.currentIcon = QIcon();
    option.iconSize = QSize();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void set_popup_minimum_height(QComboBox *box, int perItem, int extra)
{
    const int n = qMin(box->count(), 8);
    box->view()->window()->setMinimumHeight(n * perItem + extra);
}

} // namespace ormel_internal
