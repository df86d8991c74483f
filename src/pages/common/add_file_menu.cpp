#include "pages/common/add_file_menu.h"

#include "ui_add_file_menu.h"

AddFileMenu::AddFileMenu(QWidget *parent)
    : BaseDialog(parent, true)
    , ui(new Ui::AddFileMenu)
{
    setCaptionHeight(0);
    showCaption(false);
    ui->setupUi(mainFrame);
    useFrameSize();
    setBorderRadius(6);
    setCloseOnClickShadowBorder(true);
    setFocusPolicy(Qt::StrongFocus);
    setFocus();
    connect(ui->btnAddFile, &QPushButton::clicked, this, &AddFileMenu::onMenuItemAddFileClicked);
    connect(ui->btnAddFolder, &QPushButton::clicked, this, &AddFileMenu::onMenuItemAddFolderClicked);
}

AddFileMenu::~AddFileMenu()
{
    delete ui;
}

void AddFileMenu::onMenuItemAddFileClicked()
{
    hide();
    emit sMenuAddFile();
    close();
}

void AddFileMenu::onMenuItemAddFolderClicked()
{
    hide();
    emit sMenuAddFolder();
    close();
}

void AddFileMenu::focusOutEvent(QFocusEvent *event)
{
    BaseDialog::focusOutEvent(event);
    close();
}
