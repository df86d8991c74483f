#pragma once

#include <QPushButton>

namespace Ui {
class HomePageBtn_3;
}

// Home page card: a small icon over a title and a subtitle.
class HomePageBtn_3 : public QPushButton
{
    Q_OBJECT

public:
    explicit HomePageBtn_3(QWidget *parent = nullptr);
    ~HomePageBtn_3() override;

private:
    Ui::HomePageBtn_3 *ui;
};
