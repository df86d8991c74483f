#pragma once

#include <memory>

#include "downloader/ui/tip_card.h"

namespace Ui {
class DownloadTip;
}

// The card that tells the user a download task was queued.
class DownloadTip : public TipCard
{
    Q_OBJECT

public:
    explicit DownloadTip(QWidget *parent);
    ~DownloadTip() override;

public slots:
    void onCloseClicked();
    void onTimeout();

private:
    const std::unique_ptr<Ui::DownloadTip> ui;
};
