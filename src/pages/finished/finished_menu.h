#pragma once

#include <memory>

#include "pages/rows/row_popup_menu.h"

namespace Ui {
class FinishedMenu;
}

// A finished row's menu: Play, Rename, Delete and Open File Location. Each entry hides the menu,
// tells the row and closes the menu; losing the focus closes it without a choice. A press on the
// shadow around it does nothing.
class FinishedMenu : public RowPopupMenu
{
    Q_OBJECT

public:
    explicit FinishedMenu(QWidget *parent);
    ~FinishedMenu() override;

    Ui::FinishedMenu *form() const { return ui.get(); }

signals:
    void sPlay();
    void sFileLocation();
    void sDelete();
    void sRename();

public slots:
    void onPlayClicked();
    void onFileLocationClicked();
    void onDeleteClicked();
    void onRenameClicked();

private:
    const std::unique_ptr<Ui::FinishedMenu> ui;
};
