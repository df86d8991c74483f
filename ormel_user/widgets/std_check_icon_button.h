#pragma once

// Checkable push button with a check-box picture at its left that follows the check state.

#include "../ormel_user_global.h"

#include <QPixmap>
#include <QPushButton>

class QHBoxLayout;
class QLabel;

class ORMEL_USER_EXPORT StdCheckIconButton : public QPushButton
{
    Q_OBJECT

public:
    explicit StdCheckIconButton(QWidget *parent = nullptr);

    // Shows `pixmap` until the next toggle; the stored pictures stay.
    void setIcon(QPixmap pixmap, QPixmap checkedPixmap);

public slots:
    // The given sheet with the built-in rules for the current height, each added unless it holds
    // them.
    void setStyleSheet(const QString &styleSheet);
    void onToggled(bool checked);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    int m_iconSize = 30;
    QPixmap m_unchecked;
    QPixmap m_checked;
    QHBoxLayout *m_layout = nullptr;
    QLabel *m_iconLabel = nullptr;
};
