#pragma once

#include <QUrl>
#include <memory>

#include "upgrade_manage/upgrade_dialog_base.h"

namespace Ui {
class UpgradeFailedDialog;
}

// Modal report of an update that cannot go on, with the manual download web page as the way out
// ("Open Download Page", shown only for a web address the program may open). For a forced update
// the other button reads "Quit": the caller quits once the box is closed.
class UpgradeFailedDialog : public UpgradeDialogBase
{
    Q_OBJECT

public:
    enum Reason {
        CheckFailed,    // version document unreachable or unreadable
        AddressRefused, // an update address that is not https (nor http to this machine)
        NoChecksum,     // newer version without a usable "sha256"
        DownloadFailed, // the installer transfer failed
        NotVerified,    // the installer did not match its checksum and was deleted
    };

    UpgradeFailedDialog(Reason reason, const QString &version, const QString &appName, bool forced,
                        const QUrl &webPage, QWidget *parent);
    ~UpgradeFailedDialog() override;

    Reason reason() const { return m_reason; }
    Ui::UpgradeFailedDialog *form() const { return ui.get(); }

protected:
    void retranslate() override;

private:
    void onOpenWebPage();

    Reason m_reason;
    QString m_version;
    QString m_appName;
    bool m_forced;
    QUrl m_webPage;
    const std::unique_ptr<Ui::UpgradeFailedDialog> ui;
};
