#include "widgets/bubble_widget.h"

#include "ui_bubble_widget.h"

BubbleWidget::BubbleWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::BubbleWidget)
{
    ui->setupUi(this);
}

BubbleWidget::~BubbleWidget() { }

void BubbleWidget::setText(const QString &text)
{
    ui->label_text->setText(text);
}

#include "moc_bubble_widget.cpp"
