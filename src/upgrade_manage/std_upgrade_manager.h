#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <functional>

#include "upgrade_manage/upgrade_checking_dialog.h"
#include "upgrade_manage/upgrade_download_dialog.h"
#include "upgrade_manage/upgrade_failed_dialog.h"
#include "upgrade_manage/upgrade_info.h"

class QThread;
class QWidget;

namespace Quillnet {
class HttpResponse;
}

// The update front-end: fetches the version document, compares its version with the running one,
// offers an ordinary or a forced update, downloads the installer (resuming a partial file),
// verifies it against the document's SHA-256 and, once it is good, shows it in its folder and quits
// the program so that the user can install it. Everything runs on the GUI thread; only the
// checksum of the finished file is computed on a worker thread.
class StdUpgradeManager : public QObject
{
    Q_OBJECT

public:
    static StdUpgradeManager *getInstance();

    // Tests build their own; the program uses getInstance().
    explicit StdUpgradeManager(QObject *parent = nullptr);
    ~StdUpgradeManager() override;

    void setClientFileName(const QString &name);      // installer saved as "<name>-mac.dmg"
    void setClientSingleAppName(const QString &name); // named in the forced-update question
    void setClientCurrentVersion(const QString &version);
    void setServerVersionJsonUrl(const QString &url);
    void setIntallerDownloadUrl(const QString &url);
    void setIntallerDownloadWebUrl(const QString &url);            // manual download web page
    void setIntallerDownloadDefaultCachePath(const QString &path); // folder for forced updates
    void
    setIntallerDownloadDefaultDownloadingPath(const QString &path); // folder for ordinary updates
    void setShowDialogParent(QWidget *parent);

    // The user's check: clears the silent mark; brings back the progress box of a running download,
    // or leaves a check already in flight to report, or else runs the modal checking box and the
    // dialogs that follow from the answer.
    void checkForUpdates();
    // Marks the check silent and starts it: the user only hears of it when there is an update.
    void checkForUpdatesSilently();

    // What quits the program once a verified installer is shown (QCoreApplication::quit()).
    void setQuitHandler(const std::function<void()> &quit);

    bool isIdle() const { return m_state == State::Idle; }
    bool isChecking() const { return m_state == State::Checking; }
    bool isDownloading() const
    {
        return m_state == State::Downloading || m_state == State::Verifying;
    }
    bool isSilent() const { return m_silent; }
    // Where the installer of the update in progress (or the last one) is saved.
    QString installerPath() const { return m_installerPath; }
    UpgradeDownloadDialog *downloadDialog() const { return m_downloadDialog; }

private:
    enum class State { Idle, Checking, Prompting, Downloading, Verifying };

    bool startCheck();
    void cancelCheck();
    void onVersionReply(int serial, bool ok, const QByteArray &body);
    void present(bool ok, const QByteArray &body);

    void startDownload(const UpgradeInfo &info);
    void sendDownload();
    void onDownloadSucceeded(int serial);
    void onDownloadFailed(int serial, const QString &text);
    void onDownloadProgress(int serial, qint64 received, qint64 total);
    void verify();
    void onVerified(const QByteArray &digest);
    void cancelDownload();
    void endDownload();

    void fail(UpgradeFailedDialog::Reason reason, const UpgradeInfo &info);
    void quit();
    QString appName() const;
    QString folderFor(const UpgradeInfo &info) const;

    QString m_clientFileName;
    QString m_appName;
    QString m_currentVersion;
    QString m_versionUrl;
    QString m_installerUrl;
    QString m_webUrl;
    QString m_cachePath;
    QString m_downloadingPath;
    QPointer<QWidget> m_dialogParent;
    std::function<void()> m_quit;

    State m_state = State::Idle;
    bool m_silent = false;
    int m_checkSerial = 0;
    QPointer<Quillnet::HttpResponse> m_checkResponse;
    QPointer<UpgradeCheckingDialog> m_checkingDialog;

    UpgradeInfo m_info; // the update being downloaded
    QUrl m_downloadUrl;
    QString m_installerPath;
    int m_downloadSerial = 0;
    int m_attemptsLeft = 0;
    bool m_startedFromOldFile = false;
    QPointer<Quillnet::HttpResponse> m_download;
    QPointer<UpgradeDownloadDialog> m_downloadDialog;
    QThread *m_hashThread = nullptr;
};
