#pragma once

// Light grey drop-down with 14 px text and an arrow that points up while the list is open; its
// list shows each item's icon at the right and the closed box its current text only.

#include "../ormel_user_global.h"
#include "dropdown_parts.h"

#include <QComboBox>
#include <QPixmap>

class ORMEL_USER_EXPORT StdIconDropdownGray : public QComboBox
{
    Q_OBJECT

public:
    explicit StdIconDropdownGray(QWidget *parent = nullptr);

    void setIcon(QPixmap pixmap);
    // Until the list next opens or closes.
    void setTailIcon(QPixmap pixmap);
    void hidePopup() override;

public slots:
    // The given sheet with the built-in rules for the current height in front, unless it holds
    // them.
    void setStyleSheet(const QString &styleSheet);
    void onToggled(bool checked);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    // Ignored: neither the current item nor an enclosing view moves.
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    ormel_internal::DropdownParts m_parts;
};
