#include "downloader/ui/download_guide_wd.h"

#include "downloader/downloader_data_manage.h"
#include "ui_download_guide_wd.h"

#include <QPixmap>

DownloadGuideWd::DownloadGuideWd(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DownloadGuideWd)
{
    ui->setupUi(this);
    DownloaderDataManage *manage = DownloaderDataManage::instance();
    connect(ui->widget_guide, &StdWidget::sClicked, manage,
            &DownloaderDataManage::sPasteLinkClicked);
    connect(ui->label_step2, &StdLabel::sClicked, manage, &DownloaderDataManage::sPasteLinkClicked);

    ui->label_icon->setPixmap(QPixmap(QStringLiteral(":/image/download@2x.png")));
    ui->label_title->setText(tr("Download MP4/MP3"));
    ui->label_step1->setText(tr("Step 1: Copy the link of audio or video."));
    ui->label_step2->setText(tr("<p>Step 2: Click <span style=\" font-weight:bold;\">+ Paste Link "
                                "</span> to download from website.</p>"));
    // Polished first: a sheet set on an unpolished box kept the rules of the form's sheet.
    ui->widget_guide->ensurePolished();
    ui->widget_guide->setStyleSheet(QStringLiteral("\n            QWidget#widget_guide{\n"
                                                   "                background: rgb(247,249,252);\n"
                                                   "                border:none;\n"
                                                   "                border-radius: 4px;\n"
                                                   "            }\n"
                                                   "            QWidget#widget_guide:hover{\n"
                                                   "                border: 1px solid #BD7DFF;\n"
                                                   "            }\n"
                                                   "            "));
}

DownloadGuideWd::~DownloadGuideWd() { }
