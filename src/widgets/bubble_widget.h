#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class BubbleWidget;
}

// Small speech bubble with one line of text, shown above a slider's handle.
class BubbleWidget : public QWidget
{
    Q_OBJECT

public:
    explicit BubbleWidget(QWidget *parent = nullptr);
    ~BubbleWidget() override;

    void setText(const QString &text);

private:
    const std::unique_ptr<Ui::BubbleWidget> ui;
};
