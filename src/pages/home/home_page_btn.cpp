#include "pages/home/home_page_btn.h"

#include "ui_home_page_btn.h"

HomePageBtn::HomePageBtn(QWidget *parent)
    : QPushButton(parent)
    , ui(new Ui::HomePageBtn)
{
    ui->setupUi(this);
    // The pointer over the face is over the button: hover looks and clicks belong to it.
    for (QWidget *part : findChildren<QWidget *>())
        part->setAttribute(Qt::WA_TransparentForMouseEvents);
}

HomePageBtn::~HomePageBtn() { }

void HomePageBtn::setIcon(const QPixmap &icon)
{
    ui->lblIcon->setPixmap(icon);
}

void HomePageBtn::setTitle(const QString &title)
{
    ui->lblTitle->setText(title);
}

void HomePageBtn::setTitle1(const QString &title1)
{
    ui->lblTitle1->setText(title1);
}

void HomePageBtn::setBorder(QString normal, QString hover)
{
    setStyleSheet(QStringLiteral("QPushButton{border:1px solid %1}                        "
                                 "QPushButton:hover{border:1px solid %2}")
                      .arg(normal, hover));
}
