#include "upgrade_manage/upgrade_download_dialog.h"

#include "common/utils_format.h"
#include "ui_upgrade_download_dialog.h"

UpgradeDownloadDialog::UpgradeDownloadDialog(const QString &version, bool forced, QWidget *parent)
    : UpgradeDialogBase(parent)
    , m_version(version)
    , m_forced(forced)
    , ui(new Ui::UpgradeDownloadDialog)
{
    ui->setupUi(mainFrame);
    if (forced) {
        setWindowModality(Qt::ApplicationModal);
        setNeedESC(false);
        ui->btnClose->hide();
        ui->btnYes->hide();
    }
    finishSetUp();

    connect(ui->btnClose, &QPushButton::clicked, this, &QDialog::hide);
    connect(ui->btnYes, &QPushButton::clicked, this, &QDialog::hide);
    connect(ui->btnCancel, &QPushButton::clicked, this, &UpgradeDownloadDialog::sCancelRequested);
}

UpgradeDownloadDialog::~UpgradeDownloadDialog() { }

void UpgradeDownloadDialog::setProgress(qint64 received, qint64 total)
{
    m_stage = Stage::Downloading;
    m_received = received;
    m_total = total;
    updateTexts();
}

void UpgradeDownloadDialog::setVerifying()
{
    m_stage = Stage::Verifying;
    updateTexts();
}

void UpgradeDownloadDialog::present()
{
    centerWindow(false);
    show();
    raise();
    activateWindow();
}

void UpgradeDownloadDialog::reject()
{
    // Esc or a close request: the download goes on; a forced update cannot be put aside.
    if (!m_forced)
        hide();
}

void UpgradeDownloadDialog::retranslate()
{
    ui->retranslateUi(mainFrame);
    updateTexts();
}

void UpgradeDownloadDialog::updateTexts()
{
    ui->lblVersion->setText(tr("Version %1").arg(m_version));
    ui->btnCancel->setText(m_forced ? tr("Quit") : tr("Cancel"));
    ui->btnCancel->setEnabled(m_stage != Stage::Verifying);
    switch (m_stage) {
    case Stage::Connecting:
        ui->lblTitle->setText(tr("Downloading the update"));
        ui->lblProgress->setText(tr("Connecting…"));
        ui->progressBar->setValue(0);
        break;
    case Stage::Downloading:
        ui->lblTitle->setText(tr("Downloading the update"));
        if (m_total > 0) {
            const int permille = int(qBound<qint64>(0, m_received * 1000 / m_total, 1000));
            ui->progressBar->setValue(permille);
            ui->lblProgress->setText(
                tr("%1 of %2").arg(format_size_string(m_received), format_size_string(m_total)));
        } else {
            ui->progressBar->setValue(0);
            ui->lblProgress->setText(format_size_string(m_received));
        }
        break;
    case Stage::Verifying:
        ui->lblTitle->setText(tr("Checking the download…"));
        ui->lblProgress->setText(QString());
        ui->progressBar->setValue(1000);
        break;
    }
}
