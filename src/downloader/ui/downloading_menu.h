#pragma once

#include <memory>

#include "pages/rows/row_popup_menu.h"

namespace Ui {
class DownloadingMenu;
}

// The popup of a running download's row: end download, open or copy the source address, clear
// all tasks. It only reports the choice; it closes (and is deleted by its opener) afterwards or
// when it loses the focus.
class DownloadingMenu : public RowPopupMenu
{
    Q_OBJECT
public:
    explicit DownloadingMenu(QWidget *parent);
    ~DownloadingMenu() override;

    // With the end entry the menu is 186 x 143, without it 186 x 96.
    void showEndBtn(bool show);

signals:
    void sCopyLink();
    void sOpenLink();
    void sEndClicked();
    void sClearTasks();

public slots:
    void onCopyLinkClicked();
    void onOpenLinkClicked();
    void onEndBtnClick();
    void onClearTasksClicked();

private:
    const std::unique_ptr<Ui::DownloadingMenu> ui;
};
