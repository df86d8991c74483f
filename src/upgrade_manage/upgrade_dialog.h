#pragma once

#include <memory>

#include "upgrade_manage/upgrade_dialog_base.h"
#include "upgrade_manage/upgrade_info.h"

namespace Ui {
class UpgradeDialog;
}

// Modal offer of a newer version: its number, date and remark. An ordinary update offers
// "Update Now" or "Later" (close button, Esc); a forced one offers "Update Now" or "Quit", without
// a close button or Esc. exec() gives Accepted for the update.
class UpgradeDialog : public UpgradeDialogBase
{
    Q_OBJECT

public:
    UpgradeDialog(const UpgradeInfo &info, const QString &appName, QWidget *parent);
    ~UpgradeDialog() override;

    bool isForced() const { return m_info.forceUpdate; }
    Ui::UpgradeDialog *form() const { return ui.get(); }

protected:
    void retranslate() override;

private:
    UpgradeInfo m_info;
    QString m_appName;
    const std::unique_ptr<Ui::UpgradeDialog> ui;
};
