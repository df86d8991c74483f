#pragma once

#include <memory>

#include "pages/rows/row_popup_menu.h"

namespace Ui {
class AddFileMenu;
}

// The popup beside a page's add button: "+ Add Files" or "+ Add Folder". It hides before it tells
// the page (whose file dialog then comes up), and closes after a choice, a press on its shadow or
// the loss of the focus.
//
//   auto *menu = new AddFileMenu(page);
//   menu->setAttribute(Qt::WA_DeleteOnClose);
//   menu->move(button->mapToGlobal(button->rect().bottomLeft()) + QPoint(-20, -10));
//   menu->show();
//   menu->setFocus();
//   connect(menu, &AddFileMenu::sMenuAddFile, page, &Page::onBtnAddFilesClicked);
class AddFileMenu : public RowPopupMenu
{
    Q_OBJECT

public:
    explicit AddFileMenu(QWidget *parent);
    ~AddFileMenu() override;

    Ui::AddFileMenu *form() const { return ui.get(); }

signals:
    void sMenuAddFile();
    void sMenuAddFolder();

public slots:
    void onMenuItemAddFileClicked();
    void onMenuItemAddFolderClicked();

private:
    const std::unique_ptr<Ui::AddFileMenu> ui;
};
