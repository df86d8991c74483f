#include "downloader/ui/downloaded_menu.h"

#include "ui_downloaded_menu.h"

DownloadedMenu::DownloadedMenu(QWidget *parent)
    : RowPopupMenu(parent)
    , ui(new Ui::DownloadedMenu)
{
    ui->setupUi(mainFrame);
    finishSetup();
    connect(ui->downloadedMenuPlayBtn, &QPushButton::clicked, this, &DownloadedMenu::onPlayClicked);
    connect(ui->downloadedMenuCopyLinkBtn, &QPushButton::clicked, this,
            &DownloadedMenu::onCopyLinkClicked);
    connect(ui->downloadedMenuOpenLinkBtn, &QPushButton::clicked, this,
            &DownloadedMenu::onOpenLinkClicked);
    connect(ui->downloadedMenuDeleteBtn, &QPushButton::clicked, this,
            &DownloadedMenu::onDeleteClicked);
    connect(ui->downloadedMenuFileLocationBtn, &QPushButton::clicked, this,
            &DownloadedMenu::onFileLocationClicked);
}

DownloadedMenu::~DownloadedMenu() { }

void DownloadedMenu::onPlayClicked()
{
    choose([this] { emit sPlay(); });
}

void DownloadedMenu::onFileLocationClicked()
{
    choose([this] { emit sFileLocation(); });
}

void DownloadedMenu::onCopyLinkClicked()
{
    choose([this] { emit sCopyLink(); });
}

void DownloadedMenu::onOpenLinkClicked()
{
    choose([this] { emit sOpenLink(); });
}

void DownloadedMenu::onDeleteClicked()
{
    choose([this] { emit sDelete(); });
}
