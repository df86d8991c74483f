#include "pages/finished/finished_menu.h"

#include "ui_finished_menu.h"

FinishedMenu::FinishedMenu(QWidget *parent)
    : RowPopupMenu(parent)
    , ui(new Ui::FinishedMenu)
{
    ui->setupUi(mainFrame);
    finishSetup();
    connect(ui->finishedMenuPlayBtn, &QPushButton::clicked, this, &FinishedMenu::onPlayClicked);
    connect(ui->finishedMenuRenameBtn, &QPushButton::clicked, this, &FinishedMenu::onRenameClicked);
    connect(ui->finishedMenuDeleteBtn, &QPushButton::clicked, this, &FinishedMenu::onDeleteClicked);
    connect(ui->finishedMenuFileLocationBtn, &QPushButton::clicked, this,
            &FinishedMenu::onFileLocationClicked);
}

FinishedMenu::~FinishedMenu() { }

void FinishedMenu::onPlayClicked()
{
    choose([this] { emit sPlay(); });
}

void FinishedMenu::onFileLocationClicked()
{
    choose([this] { emit sFileLocation(); });
}

void FinishedMenu::onDeleteClicked()
{
    choose([this] { emit sDelete(); });
}

void FinishedMenu::onRenameClicked()
{
    choose([this] { emit sRename(); });
}
