#include "widgets/std_icon_hover_button.h"

#include <QIcon>

StdIconHoverButton::StdIconHoverButton(QWidget *parent)
    : QPushButton(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    connect(this, &QPushButton::toggled, this, &StdIconHoverButton::onToggled);
}

StdIconHoverButton::~StdIconHoverButton() = default;

void StdIconHoverButton::setNormalIcon(QPixmap pixmap)
{
    normalIcon = pixmap;
}

void StdIconHoverButton::setCheckedIcon(QPixmap pixmap)
{
    checkedIcon = pixmap;
}

void StdIconHoverButton::setIconHover(QPixmap pixmap)
{
    hoverIcon = pixmap;
}

void StdIconHoverButton::setCheckedIconHover(QPixmap pixmap)
{
    checkedHoverIcon = pixmap;
}

void StdIconHoverButton::onToggled(bool)
{
    showHoverPicture();
}

void StdIconHoverButton::enterEvent(QEvent *event)
{
    showHoverPicture();
    QPushButton::enterEvent(event);
}

void StdIconHoverButton::leaveEvent(QEvent *event)
{
    showPicture(isCheckedNow() ? checkedIcon : normalIcon);
    QPushButton::leaveEvent(event);
}

void StdIconHoverButton::showHoverPicture()
{
    showPicture(isCheckedNow() ? checkedHoverIcon : hoverIcon);
}

void StdIconHoverButton::showPicture(const QPixmap &pixmap)
{
    setIcon(QIcon(pixmap));
}
