#include "upgrade_manage/upgrade_failed_dialog.h"

#include "common/url_policy.h"
#include "common/utils_file.h"
#include "ui_upgrade_failed_dialog.h"

UpgradeFailedDialog::UpgradeFailedDialog(Reason reason, const QString &version,
                                         const QString &appName, bool forced, const QUrl &webPage,
                                         QWidget *parent)
    : UpgradeDialogBase(parent)
    , m_reason(reason)
    , m_version(version)
    , m_appName(appName)
    , m_forced(forced)
    , m_webPage(is_https_or_loopback_url(webPage) ? webPage : QUrl())
    , ui(new Ui::UpgradeFailedDialog)
{
    ui->setupUi(mainFrame);
    ui->btnYes->setVisible(!m_webPage.isEmpty());
    ui->btnClose->setVisible(!forced);
    QPushButton *preferred = m_webPage.isEmpty() ? ui->btnCancel : ui->btnYes;
    preferred->setAutoDefault(true);
    preferred->setDefault(true);
    preferred->setFocus();
    finishSetUp();

    connect(ui->btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->btnYes, &QPushButton::clicked, this, &UpgradeFailedDialog::onOpenWebPage);
}

UpgradeFailedDialog::~UpgradeFailedDialog() { }

void UpgradeFailedDialog::onOpenWebPage()
{
    open_with_desktop(m_webPage);
    accept();
}

void UpgradeFailedDialog::retranslate()
{
    ui->retranslateUi(mainFrame);
    QString title;
    QString message;
    switch (m_reason) {
    case CheckFailed:
        title = tr("Could not check for updates");
        message =
            tr("The update server could not be reached or gave no usable answer. Please check your "
               "network connection and try again later.");
        break;
    case AddressRefused:
        title = tr("Unsafe update address");
        message = tr("The update address is not a secure (https) address, so %1 did not connect to "
                     "it. You can "
                     "get the latest version from the download page.")
                      .arg(m_appName);
        break;
    case NoChecksum:
        title = tr("A new version is available");
        message = tr("Version %1 is available, but the update server gives no checksum to verify "
                     "its installer, "
                     "so it is not downloaded here. Please get it from the download page.")
                      .arg(m_version);
        break;
    case DownloadFailed:
        title = tr("Download failed");
        message = tr("Version %1 could not be downloaded. Please check your network connection and "
                     "try again, "
                     "or get it from the download page.")
                      .arg(m_version);
        break;
    case NotVerified:
        title = tr("Download damaged");
        message = tr("The downloaded installer of version %1 did not pass the integrity check and "
                     "was deleted. "
                     "Please try again, or get it from the download page.")
                      .arg(m_version);
        break;
    }
    if (m_forced)
        message += QLatin1Char(' ') + tr("%1 quits when you close this message.").arg(m_appName);
    ui->lblTitle->setText(title);
    ui->lblMessage->setText(message);
    ui->btnCancel->setText(m_forced ? tr("Quit") : tr("Close"));
}
