#include "widgets/loading_button.h"

#include "ui_loading_button.h"

LoadingButton::LoadingButton(QWidget *parent)
    : QPushButton(parent)
    , ui(new Ui::LoadingButton)
{
    ui->setupUi(this);
    ui->widgetLoading->setPaintByPng();
}

LoadingButton::~LoadingButton() { }

StdLoading *LoadingButton::spinner() const
{
    return ui->widgetLoading;
}

QLabel *LoadingButton::textLabel() const
{
    return ui->lblText;
}

void LoadingButton::setText(QString text)
{
    ui->lblText->setText(text);
}

void LoadingButton::startLoading()
{
    ui->widgetLoading->start();
}

void LoadingButton::stopLoading()
{
    ui->widgetLoading->stop();
}

#include "moc_loading_button.cpp"
