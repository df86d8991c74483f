#include "upgrade_manage/upgrade_dialog.h"

#include "ui_upgrade_dialog.h"

UpgradeDialog::UpgradeDialog(const UpgradeInfo &info, const QString &appName, QWidget *parent)
    : UpgradeDialogBase(parent)
    , m_info(info)
    , m_appName(appName)
    , ui(new Ui::UpgradeDialog)
{
    ui->setupUi(mainFrame);
    // The remark is shown as the server wrote it, never as markup.
    ui->txtRemark->setPlainText(info.remark);
    ui->widget_remark->setVisible(!info.remark.trimmed().isEmpty());
    if (isForced()) {
        ui->btnClose->hide();
        setNeedESC(false);
    }
    ui->btnYes->setAutoDefault(true);
    ui->btnYes->setDefault(true);
    ui->btnYes->setFocus();
    finishSetUp();

    connect(ui->btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->btnYes, &QPushButton::clicked, this, &QDialog::accept);
}

UpgradeDialog::~UpgradeDialog() { }

void UpgradeDialog::retranslate()
{
    ui->retranslateUi(mainFrame);
    ui->lblVersion->setText(m_info.date.isEmpty()
                                ? tr("Version %1").arg(m_info.version)
                                : tr("Version %1, released %2").arg(m_info.version, m_info.date));
    ui->btnYes->setText(tr("Update Now"));
    if (isForced()) {
        ui->lblTitle->setText(tr("An update is required"));
        ui->lblQuestion->setText(
            tr("This version of %1 can no longer be used. Update %1 now, or quit?").arg(m_appName));
        ui->btnCancel->setText(tr("Quit"));
    } else {
        ui->lblTitle->setText(tr("A new version is available"));
        ui->lblQuestion->setText(tr("Would you like to download and install it now?"));
        ui->btnCancel->setText(tr("Later"));
    }
}
