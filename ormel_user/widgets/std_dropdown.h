#pragma once

// Grey drop-down whose corners, padding, font, arrow and list rows follow its height; an optional
// picture at its left and an arrow at its right that points up while the list is open.

#include "../ormel_user_global.h"
#include "dropdown_parts.h"

#include <QComboBox>
#include <QPixmap>
#include <QVariant>

class ORMEL_USER_EXPORT StdDropdown : public QComboBox
{
    Q_OBJECT

public:
    explicit StdDropdown(QWidget *parent = nullptr);

    void setIcon(QPixmap pixmap);
    // Until the list next opens or closes.
    void setTailIcon(QPixmap pixmap);
    using QComboBox::addItem;
    void addItem(const QString &text, const QVariant &userData = QVariant());
    void hidePopup() override;

public slots:
    // The given sheet with the rules for the current height, each added unless it holds them.
    void setStyleSheet(const QString &styleSheet);
    void onToggled(bool checked);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    ormel_internal::DropdownParts m_parts;
};
