#pragma once

#include <QPixmap>
#include <QPushButton>
#include <QString>
#include <memory>

namespace Ui {
class HomePageBtn;
}

// Home page tile: a large icon over a title and a subtitle.
class HomePageBtn : public QPushButton
{
    Q_OBJECT

public:
    explicit HomePageBtn(QWidget *parent = nullptr);
    ~HomePageBtn() override;

    void setIcon(const QPixmap &icon);
    void setTitle(const QString &title);
    void setTitle1(const QString &title1);
    void setBorder(QString normal, QString hover);

private:
    const std::unique_ptr<Ui::HomePageBtn> ui;
};
