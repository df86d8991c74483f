#pragma once

#include <QPixmap>
#include <QPushButton>

// Push button with four pictures: normal, checked, hovered, checked and hovered (the password
// fields' eye button). The setters only store; the picture changes at the next toggle, enter or
// leave.
class StdIconHoverButton : public QPushButton
{
    Q_OBJECT

public:
    explicit StdIconHoverButton(QWidget *parent = nullptr);
    ~StdIconHoverButton() override;

    void setNormalIcon(QPixmap pixmap);
    void setCheckedIcon(QPixmap pixmap);
    void setIconHover(QPixmap pixmap);
    void setCheckedIconHover(QPixmap pixmap);

public slots:
    // Shows the hover picture of the current checked state; the argument is not used.
    void onToggled(bool bToggled);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    bool isCheckedNow() const { return isCheckable() && isChecked(); }
    void showHoverPicture();
    void showPicture(const QPixmap &pixmap);

    QPixmap normalIcon;
    QPixmap checkedIcon;
    QPixmap hoverIcon;
    QPixmap checkedHoverIcon;
};
