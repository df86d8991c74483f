#include "downloader/ui/download_tip.h"

#include "ui_download_tip.h"

DownloadTip::DownloadTip(QWidget *parent)
    : TipCard(parent)
    , ui(new Ui::DownloadTip)
{
    ui->setupUi(this);
    arm(ui->label_tipText, ui->icon);
    connect(&m_hideTimer, &QTimer::timeout, this, &DownloadTip::onTimeout);
    connect(ui->closeBtn, &QPushButton::clicked, this, &DownloadTip::onCloseClicked);
}

DownloadTip::~DownloadTip() { }

void DownloadTip::onCloseClicked()
{
    hide();
}

void DownloadTip::onTimeout()
{
    expire();
}
