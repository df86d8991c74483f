#include "downloader/ui/download_tip_with_check.h"

#include "ui_download_tip_with_check.h"

DownloadTipWithCheck::DownloadTipWithCheck(QWidget *parent)
    : TipCard(parent)
    , ui(new Ui::DownloadTipWithCheck)
{
    ui->setupUi(this);
    arm(ui->label_tipText, ui->icon);
    connect(&m_hideTimer, &QTimer::timeout, this, &DownloadTipWithCheck::onTimeout);
    connect(ui->closeBtn, &QPushButton::clicked, this, &DownloadTipWithCheck::onCloseClicked);
    connect(ui->downloadtips_checkBtn, &QPushButton::clicked, this,
            &DownloadTipWithCheck::onCheckClicked);
}

DownloadTipWithCheck::~DownloadTipWithCheck() { }

void DownloadTipWithCheck::onCloseClicked()
{
    hide();
}

void DownloadTipWithCheck::onCheckClicked()
{
    emit sOpenDownloaded();
    hide();
}

void DownloadTipWithCheck::onTimeout()
{
    expire();
}
