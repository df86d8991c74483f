#pragma once

#include <memory>

#include "upgrade_manage/upgrade_dialog_base.h"

namespace Ui {
class UpgradeCheckingDialog;
}

// Modal box shown while the user's update check waits for the version document. The update
// manager accepts it when the answer is in; Cancel, the close button and Esc reject it.
class UpgradeCheckingDialog : public UpgradeDialogBase
{
    Q_OBJECT

public:
    explicit UpgradeCheckingDialog(QWidget *parent);
    ~UpgradeCheckingDialog() override;

    Ui::UpgradeCheckingDialog *form() const { return ui.get(); }

protected:
    void retranslate() override;

private:
    const std::unique_ptr<Ui::UpgradeCheckingDialog> ui;
};
