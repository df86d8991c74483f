#pragma once

#include <QPushButton>
#include <memory>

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
    const std::unique_ptr<Ui::HomePageBtn_3> ui;
};
