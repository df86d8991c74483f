#include "upgrade_manage/upgrade_checking_dialog.h"

#include "ui_upgrade_checking_dialog.h"

UpgradeCheckingDialog::UpgradeCheckingDialog(QWidget *parent)
    : UpgradeDialogBase(parent)
    , ui(new Ui::UpgradeCheckingDialog)
{
    ui->setupUi(mainFrame);
    finishSetUp();
    connect(ui->btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

UpgradeCheckingDialog::~UpgradeCheckingDialog() { }

void UpgradeCheckingDialog::retranslate()
{
    ui->retranslateUi(mainFrame);
}
