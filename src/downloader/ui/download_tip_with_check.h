#pragma once

#include <memory>

#include "downloader/ui/tip_card.h"

namespace Ui {
class DownloadTipWithCheck;
}

// The card that tells the user a download finished, with "Click to check >" to see it.
class DownloadTipWithCheck : public TipCard
{
    Q_OBJECT

public:
    explicit DownloadTipWithCheck(QWidget *parent);
    ~DownloadTipWithCheck() override;

signals:
    void sOpenDownloaded();

public slots:
    void onCloseClicked();
    void onCheckClicked();
    void onTimeout();

private:
    const std::unique_ptr<Ui::DownloadTipWithCheck> ui;
};
