#include "pages/add_files/add_file_menu.h"

#include "ui_add_file_menu.h"

AddFileMenu::AddFileMenu(QWidget *parent)
    : RowPopupMenu(parent)
    , ui(new Ui::AddFileMenu)
{
    ui->setupUi(mainFrame);
    finishSetup();
    setCloseOnClickShadowBorder(true);
    connect(ui->btnAddFile, &QPushButton::clicked, this, &AddFileMenu::onMenuItemAddFileClicked);
    connect(ui->btnAddFolder, &QPushButton::clicked, this,
            &AddFileMenu::onMenuItemAddFolderClicked);
}

AddFileMenu::~AddFileMenu() { }

void AddFileMenu::onMenuItemAddFileClicked()
{
    choose([this] { emit sMenuAddFile(); });
}

void AddFileMenu::onMenuItemAddFolderClicked()
{
    choose([this] { emit sMenuAddFolder(); });
}
