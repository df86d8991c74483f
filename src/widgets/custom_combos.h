#pragma once

#include <QComboBox>

// Drop-down in the "Windows" style with a white popup list that opens 3 px lower than usual;
// the wheel never changes the selection.
class CustomCombos : public QComboBox
{
    Q_OBJECT

public:
    explicit CustomCombos(QWidget *parent = nullptr);

    void showPopup() override;

protected:
    void wheelEvent(QWheelEvent *event) override;
};
