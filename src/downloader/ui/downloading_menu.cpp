#include "downloader/ui/downloading_menu.h"

#include "ui_downloading_menu.h"

#include <QFrame>

DownloadingMenu::DownloadingMenu(QWidget *parent)
    : RowPopupMenu(parent)
    , ui(new Ui::DownloadingMenu)
{
    ui->setupUi(mainFrame);
    finishSetup();
    connect(ui->btnEndDownload, &QPushButton::clicked, this, &DownloadingMenu::onEndBtnClick);
    connect(ui->btnOpenLinkInBrowser, &QPushButton::clicked, this,
            &DownloadingMenu::onOpenLinkClicked);
    connect(ui->btnCopyLink, &QPushButton::clicked, this, &DownloadingMenu::onCopyLinkClicked);
    connect(ui->btnClearTask, &QPushButton::clicked, this, &DownloadingMenu::onClearTasksClicked);
}

DownloadingMenu::~DownloadingMenu() { }

void DownloadingMenu::showEndBtn(bool show)
{
    ui->btnEndDownload->setVisible(show);
    mainFrame->setFixedSize(186, show ? 143 : 96);
    useFrameSize();
}

void DownloadingMenu::onCopyLinkClicked()
{
    choose([this] { emit sCopyLink(); });
}

void DownloadingMenu::onOpenLinkClicked()
{
    choose([this] { emit sOpenLink(); });
}

void DownloadingMenu::onEndBtnClick()
{
    choose([this] { emit sEndClicked(); });
}

void DownloadingMenu::onClearTasksClicked()
{
    choose([this] { emit sClearTasks(); });
}
