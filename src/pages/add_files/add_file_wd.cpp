#include "pages/add_files/add_file_wd.h"

#include "widgets/run_time_translation.h"

#include "ui_add_file_wd.h"

AddFileWd::AddFileWd(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::AddFileWd)
{
    ui->setupUi(this);
    setAcceptDrops(false);
    ui->lblAddFilesTitle2->hide();
    connect(ui->btnAddFile, &QPushButton::clicked, this, &AddFileWd::sAddFileClicked);
    ui->widget->setStyleSheet(
        QStringLiteral("QWidget#widget {background-color: rgba(252, 249, 255, 1);}"));
}

AddFileWd::~AddFileWd() { }

void AddFileWd::setTitle(const QString &title)
{
    ui->lblAddFilesTitle->setText(title);
    setProperty("txt", title);
}

void AddFileWd::setImage(const QPixmap &image)
{
    ui->lblAddFilesImage->setPixmap(image);
}

void AddFileWd::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        const QString title = property("txt").toString();
        ui->lblAddFilesTitle->setText(
            title.isEmpty() ? QString() : translate_run_time_text(title, "AddFileWd"));
    }
    QWidget::changeEvent(event);
}
