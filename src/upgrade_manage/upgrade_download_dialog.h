#pragma once

#include <memory>

#include "upgrade_manage/upgrade_dialog_base.h"

namespace Ui {
class UpgradeDownloadDialog;
}

// Progress of the installer download, then of its check. Not modal for an ordinary update: "Hide",
// the close button and Esc only hide it while the download goes on, "Cancel" asks to stop it. For
// a forced update it is application-modal, cannot be hidden, and its one button reads "Quit".
class UpgradeDownloadDialog : public UpgradeDialogBase
{
    Q_OBJECT

public:
    UpgradeDownloadDialog(const QString &version, bool forced, QWidget *parent);
    ~UpgradeDownloadDialog() override;

    // Bytes of the installer on disk and its full size (0 or less when the server gave none).
    void setProgress(qint64 received, qint64 total);
    void setVerifying();
    // Shows the box (again) centred on its parent's window, in front.
    void present();

    Ui::UpgradeDownloadDialog *form() const { return ui.get(); }

signals:
    void sCancelRequested();

public slots:
    void reject() override;

protected:
    void retranslate() override;

private:
    enum class Stage { Connecting, Downloading, Verifying };

    void updateTexts();

    QString m_version;
    bool m_forced;
    Stage m_stage = Stage::Connecting;
    qint64 m_received = 0;
    qint64 m_total = 0;
    const std::unique_ptr<Ui::UpgradeDownloadDialog> ui;
};
