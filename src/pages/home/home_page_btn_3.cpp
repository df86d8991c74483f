#include "pages/home/home_page_btn_3.h"

#include "ui_home_page_btn_3.h"

HomePageBtn_3::HomePageBtn_3(QWidget *parent)
    : QPushButton(parent)
    , ui(new Ui::HomePageBtn_3)
{
    ui->setupUi(this);
    // The pointer over the face is over the button: hover looks and clicks belong to it.
    for (QWidget *part : findChildren<QWidget *>())
        part->setAttribute(Qt::WA_TransparentForMouseEvents);
}

HomePageBtn_3::~HomePageBtn_3() { }
