#pragma once

#include <QPushButton>
#include <QString>
#include <memory>

namespace Ui {
class LoadingButton;
}

class QLabel;
class StdLoading;

// Button with a small turning picture and a text label of its own; the spinner runs on request.
class LoadingButton : public QPushButton
{
    Q_OBJECT

public:
    explicit LoadingButton(QWidget *parent = nullptr);
    ~LoadingButton() override;

    void setText(QString text);
    void startLoading();
    void stopLoading();

    StdLoading *spinner() const;
    QLabel *textLabel() const;

private:
    const std::unique_ptr<Ui::LoadingButton> ui;
};
