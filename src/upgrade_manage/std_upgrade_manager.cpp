#include "upgrade_manage/std_upgrade_manager.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QTimer>
#include <QtDebug>
#include <memory>

#include "base/storage_path.h"
#include "common/url_policy.h"
#include "common/utils_file.h"
#include "dialogs/message_dialog.h"
#include "network/http_client.h"
#include "network/http_response.h"
#include "upgrade_manage/upgrade_checking_dialog.h"
#include "upgrade_manage/upgrade_dialog.h"
#include "upgrade_manage/upgrade_download_dialog.h"

using Quillnet::HttpClient;
using Quillnet::HttpRequest;
using Quillnet::HttpResponse;

namespace {

constexpr int kCheckTimeoutSeconds = 15;
// Transfers of one download, counting the first; each later one resumes the partial file.
constexpr int kDownloadAttempts = 3;

// The file's SHA-256, or empty when it cannot be read.
QByteArray sha256_of_file(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return QByteArray();
    return hash.result();
}

template<typename F> QVariant callback(F f)
{
    return QVariant::fromValue(f);
}

} // namespace

StdUpgradeManager *StdUpgradeManager::getInstance()
{
    static StdUpgradeManager manager;
    return &manager;
}

StdUpgradeManager::StdUpgradeManager(QObject *parent)
    : QObject(parent)
    , m_quit([] { QCoreApplication::quit(); })
{
    // A progress box without a parent must go while the application still exists.
    if (QCoreApplication *app = QCoreApplication::instance()) {
        connect(app, &QCoreApplication::aboutToQuit, this, [this] {
            QPointer<UpgradeDownloadDialog> dialog = m_downloadDialog;
            endDownload();
            delete dialog.data();
        });
    }
}

StdUpgradeManager::~StdUpgradeManager()
{
    ++m_checkSerial;
    if (m_checkResponse && m_checkResponse->reply())
        m_checkResponse->reply()->abort();
    QPointer<UpgradeDownloadDialog> dialog = m_downloadDialog;
    endDownload();
    delete dialog.data();
    if (m_hashThread) {
        m_hashThread->wait();
        delete m_hashThread;
    }
}

void StdUpgradeManager::setClientFileName(const QString &name)
{
    m_clientFileName = name;
}

void StdUpgradeManager::setClientSingleAppName(const QString &name)
{
    m_appName = name;
}

void StdUpgradeManager::setClientCurrentVersion(const QString &version)
{
    m_currentVersion = version;
}

void StdUpgradeManager::setServerVersionJsonUrl(const QString &url)
{
    m_versionUrl = url;
}

void StdUpgradeManager::setIntallerDownloadUrl(const QString &url)
{
    m_installerUrl = url;
}

void StdUpgradeManager::setIntallerDownloadWebUrl(const QString &url)
{
    m_webUrl = url;
}

void StdUpgradeManager::setIntallerDownloadDefaultCachePath(const QString &path)
{
    m_cachePath = path;
}

void StdUpgradeManager::setIntallerDownloadDefaultDownloadingPath(const QString &path)
{
    m_downloadingPath = path;
}

void StdUpgradeManager::setShowDialogParent(QWidget *parent)
{
    m_dialogParent = parent;
}

void StdUpgradeManager::setQuitHandler(const std::function<void()> &quit)
{
    m_quit = quit;
}

void StdUpgradeManager::checkForUpdates()
{
    m_silent = false;
    if (isDownloading()) {
        if (m_downloadDialog)
            m_downloadDialog->present();
        return;
    }
    if (m_state != State::Idle || !startCheck())
        return;
    UpgradeCheckingDialog dialog(m_dialogParent);
    m_checkingDialog = &dialog;
    const int result = dialog.exec();
    if (result == QDialog::Rejected && m_state == State::Checking)
        cancelCheck();
}

void StdUpgradeManager::checkForUpdatesSilently()
{
    // A check, an offer or a download under way keeps the mode it was started in.
    if (m_state != State::Idle)
        return;
    m_silent = true;
    startCheck();
}

bool StdUpgradeManager::startCheck()
{
    const QUrl url = allowed_fetch_url(m_versionUrl);
    if (url.isEmpty()) {
        qWarning() << "[upgrade] refused version document address" << m_versionUrl;
        if (!m_silent)
            fail(UpgradeFailedDialog::AddressRefused, UpgradeInfo());
        return false;
    }
    const int serial = ++m_checkSerial;
    QPointer<StdUpgradeManager> self(this);
    m_checkResponse =
        HttpClient::instance()
            ->get(url.toString(QUrl::FullyEncoded))
            .timeout(kCheckTimeoutSeconds)
            .attribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::NoLessSafeRedirectPolicy)
            .onResponse(HttpRequest::Finished,
                        callback(std::function<void(QByteArray)>([self, serial](QByteArray body) {
                            if (self)
                                self->onVersionReply(serial, true, body);
                        })))
            .onResponse(HttpRequest::Error,
                        callback(std::function<void(QByteArray)>([self, serial](QByteArray text) {
                            if (self)
                                self->onVersionReply(serial, false, text);
                        })))
            .exec();
    if (!m_checkResponse) {
        qWarning() << "[upgrade] version document request not sent";
        if (!m_silent)
            fail(UpgradeFailedDialog::CheckFailed, UpgradeInfo());
        return false;
    }
    m_state = State::Checking;
    return true;
}

void StdUpgradeManager::cancelCheck()
{
    ++m_checkSerial;
    m_state = State::Idle;
    if (m_checkResponse && m_checkResponse->reply())
        m_checkResponse->reply()->abort();
    m_checkResponse = nullptr;
    qInfo() << "[upgrade] check cancelled";
}

void StdUpgradeManager::onVersionReply(int serial, bool ok, const QByteArray &body)
{
    if (serial != m_checkSerial || m_state != State::Checking)
        return;
    ++m_checkSerial;
    m_state = State::Prompting;
    m_checkResponse = nullptr;
    if (m_checkingDialog)
        m_checkingDialog->accept();
    // The answer's dialogs run from the event loop, not from inside the network callback.
    QTimer::singleShot(0, this, [this, ok, body] { present(ok, body); });
}

void StdUpgradeManager::present(bool ok, const QByteArray &body)
{
    // Until the answer's boxes are closed no other check starts.
    UpgradeInfo info;
    bool update = false;
    if (!ok || !read_upgrade_info(body, &info)) {
        qWarning().noquote() << "[upgrade] no usable version document:"
                             << (ok ? QByteArray("not a JSON object") : body);
        if (!m_silent)
            fail(UpgradeFailedDialog::CheckFailed, UpgradeInfo());
    } else if (!is_newer_version(info.version, m_currentVersion)) {
        qInfo() << "[upgrade] up to date:" << m_currentVersion << "server" << info.version;
        if (!m_silent)
            MessageDialog::information(
                tr("You are using the latest version of %1 (%2).").arg(appName(), m_currentVersion),
                m_dialogParent);
    } else if (info.sha256.isEmpty()) {
        qWarning() << "[upgrade] version" << info.version
                   << "names no installer checksum; no download offered";
        fail(UpgradeFailedDialog::NoChecksum, info);
    } else {
        qInfo() << "[upgrade] version" << info.version << "available, forced:" << info.forceUpdate;
        UpgradeDialog dialog(info, appName(), m_dialogParent);
        update = dialog.exec() == QDialog::Accepted;
        if (!update && info.forceUpdate)
            quit();
    }
    m_state = State::Idle;
    if (update)
        startDownload(info);
}

void StdUpgradeManager::startDownload(const UpgradeInfo &info)
{
    const QUrl url = allowed_fetch_url(m_installerUrl);
    if (url.isEmpty()) {
        qWarning() << "[upgrade] refused installer address" << m_installerUrl;
        fail(UpgradeFailedDialog::AddressRefused, info);
        return;
    }
    const QString folder = folderFor(info);
    if (!QDir().mkpath(folder))
        qWarning() << "[upgrade] cannot create" << folder;
    m_info = info;
    m_downloadUrl = url;
    m_installerPath = QDir(folder).filePath(QStringLiteral("%1-mac.dmg").arg(m_clientFileName));
    m_startedFromOldFile = QFileInfo(m_installerPath).size() > 0;
    m_attemptsLeft = kDownloadAttempts;
    m_state = State::Downloading;

    m_downloadDialog = new UpgradeDownloadDialog(info.version, info.forceUpdate, m_dialogParent);
    connect(m_downloadDialog, &UpgradeDownloadDialog::sCancelRequested, this,
            &StdUpgradeManager::cancelDownload);
    m_downloadDialog->present();
    sendDownload();
}

void StdUpgradeManager::sendDownload()
{
    const int serial = ++m_downloadSerial;
    QPointer<StdUpgradeManager> self(this);
    qInfo() << "[upgrade] downloading" << m_downloadUrl.toString() << "to" << m_installerPath;
    m_download = HttpClient::instance()
                     ->get(m_downloadUrl.toString(QUrl::FullyEncoded))
                     .download(m_installerPath)
                     .enabledBreakpointDownload(true)
                     .onDownloadFileProgress([self, serial](qint64 received, qint64 total) {
                         if (self)
                             self->onDownloadProgress(serial, received, total);
                     })
                     .onDownloadFileSuccess([self, serial](QString) {
                         if (self)
                             self->onDownloadSucceeded(serial);
                     })
                     .onDownloadFileFailed([self, serial](QString text) {
                         if (self)
                             self->onDownloadFailed(serial, text);
                     })
                     .exec();
}

void StdUpgradeManager::onDownloadProgress(int serial, qint64 received, qint64 total)
{
    if (serial == m_downloadSerial && m_state == State::Downloading && m_downloadDialog)
        m_downloadDialog->setProgress(received, total);
}

void StdUpgradeManager::onDownloadFailed(int serial, const QString &text)
{
    if (serial != m_downloadSerial || m_state != State::Downloading)
        return;
    m_download = nullptr; // over; it winds down by itself
    qWarning().noquote() << "[upgrade] installer transfer failed:" << text;
    const int next = ++m_downloadSerial;
    if (--m_attemptsLeft > 0) {
        // Again once this transfer has wound down; the partial file is resumed.
        QTimer::singleShot(0, this, [this, next] {
            if (next == m_downloadSerial && m_state == State::Downloading)
                sendDownload();
        });
        return;
    }
    const UpgradeInfo info = m_info;
    endDownload();
    // Told from the event loop, once the failed transfer has wound down.
    m_state = State::Prompting;
    QTimer::singleShot(0, this, [this, info] {
        fail(UpgradeFailedDialog::DownloadFailed, info);
        m_state = State::Idle;
    });
}

void StdUpgradeManager::onDownloadSucceeded(int serial)
{
    if (serial != m_downloadSerial || m_state != State::Downloading)
        return;
    m_download = nullptr;
    ++m_downloadSerial;
    m_state = State::Verifying;
    if (m_downloadDialog)
        m_downloadDialog->setVerifying();
    verify();
}

void StdUpgradeManager::verify()
{
    const QString path = m_installerPath;
    auto digest = std::make_shared<QByteArray>();
    m_hashThread = QThread::create([path, digest] { *digest = sha256_of_file(path); });
    QThread *thread = m_hashThread;
    connect(thread, &QThread::finished, this, [this, thread, digest] {
        thread->deleteLater();
        if (m_hashThread == thread)
            m_hashThread = nullptr;
        onVerified(*digest);
    });
    thread->start();
}

void StdUpgradeManager::onVerified(const QByteArray &digest)
{
    if (m_state != State::Verifying)
        return;
    if (!digest.isEmpty() && digest == m_info.sha256) {
        qInfo() << "[upgrade] installer verified:" << m_installerPath;
        const UpgradeInfo info = m_info;
        endDownload();
        MessageDialog::information(
            tr("Version %1 has been downloaded and checked. %2 now quits and shows the "
               "installer in its folder, so that you can install it.")
                .arg(info.version, appName()),
            m_dialogParent);
        open_file_folder_and_select_file(m_installerPath);
        quit();
        return;
    }
    qWarning() << "[upgrade] installer checksum mismatch, deleting" << m_installerPath;
    if (QFile::exists(m_installerPath) && !QFile::remove(m_installerPath))
        qWarning() << "[upgrade] cannot delete" << m_installerPath;
    if (m_startedFromOldFile) {
        // The transfer went on from a file of an earlier download, perhaps of another version:
        // once more, from the start.
        m_startedFromOldFile = false;
        m_attemptsLeft = kDownloadAttempts;
        m_state = State::Downloading;
        if (m_downloadDialog)
            m_downloadDialog->setProgress(0, 0);
        sendDownload();
        return;
    }
    const UpgradeInfo info = m_info;
    endDownload();
    fail(UpgradeFailedDialog::NotVerified, info);
}

void StdUpgradeManager::cancelDownload()
{
    if (!isDownloading())
        return;
    qInfo() << "[upgrade] download cancelled";
    const bool forced = m_info.forceUpdate;
    endDownload();
    if (forced)
        quit();
}

void StdUpgradeManager::endDownload()
{
    ++m_downloadSerial;
    if (m_state == State::Downloading || m_state == State::Verifying)
        m_state = State::Idle;
    if (HttpResponse *response = m_download.data()) {
        // A transfer not yet sent (the downloader still probes) is stopped as it starts.
        if (response->reply())
            response->reply()->abort();
        else
            connect(response, &HttpResponse::replyChanged, response, [](QNetworkReply *reply) {
                if (reply)
                    reply->abort();
            });
    }
    m_download = nullptr;
    if (UpgradeDownloadDialog *dialog = m_downloadDialog.data()) {
        dialog->hide();
        dialog->deleteLater();
    }
    m_downloadDialog = nullptr;
}

void StdUpgradeManager::fail(UpgradeFailedDialog::Reason reason, const UpgradeInfo &info)
{
    UpgradeFailedDialog dialog(reason, info.version, appName(), info.forceUpdate,
                               QUrl(m_webUrl.trimmed(), QUrl::TolerantMode), m_dialogParent);
    dialog.exec();
    if (info.forceUpdate)
        quit();
}

void StdUpgradeManager::quit()
{
    if (m_quit)
        m_quit();
}

QString StdUpgradeManager::appName() const
{
    return m_appName.isEmpty() ? QCoreApplication::applicationName() : m_appName;
}

QString StdUpgradeManager::folderFor(const UpgradeInfo &info) const
{
    const QString folder = info.forceUpdate ? m_cachePath : m_downloadingPath;
    return folder.isEmpty() ? StoragePath::defaultCachePath() : folder;
}
