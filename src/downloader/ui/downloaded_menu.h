#pragma once

#include <memory>

#include "pages/rows/row_popup_menu.h"

namespace Ui {
class DownloadedMenu;
}

// A finished download's menu: Play, Copy Link, Open Link in Browse, Delete and Open File Location.
// Each entry hides the menu, tells the row and closes the menu; losing the focus closes it without
// a choice.
class DownloadedMenu : public RowPopupMenu
{
    Q_OBJECT

public:
    explicit DownloadedMenu(QWidget *parent);
    ~DownloadedMenu() override;

signals:
    void sPlay();
    void sFileLocation();
    void sCopyLink();
    void sOpenLink();
    void sDelete();

public slots:
    void onPlayClicked();
    void onFileLocationClicked();
    void onCopyLinkClicked();
    void onOpenLinkClicked();
    void onDeleteClicked();

private:
    const std::unique_ptr<Ui::DownloadedMenu> ui;
};
