#pragma once

// The library's plain drop-down: no look of its own (the host's sheet decides) and no arrows; its
// list shows each item's icon at the right and the closed box its current text only. A class of
// the library, apart from the program's widget of the same name.

#include "../ormel_user_global.h"
#include "dropdown_parts.h"

#include <QComboBox>
#include <QPixmap>

class ORMEL_USER_EXPORT StdIconDropdown : public QComboBox
{
    Q_OBJECT

public:
    explicit StdIconDropdown(QWidget *parent = nullptr);

    void setIcon(QPixmap pixmap);
    void setTailIcon(QPixmap pixmap);
    void hidePopup() override;

public slots:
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
