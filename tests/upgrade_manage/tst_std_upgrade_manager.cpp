// The update manager against a local server: the silent and the user's check, the ordinary and the
// forced offer, the installer download with resume, its verification and the addresses it refuses.
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDialog>
#include <QLabel>
#include <QNetworkProxyFactory>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "network/http_client.h"
#include "network/http_response.h"
#include "test_http_server.h"
#include "upgrade_manage/std_upgrade_manager.h"
#include "upgrade_manage/upgrade_dialog.h"
#include "upgrade_manage/upgrade_download_dialog.h"
#include "upgrade_manage/upgrade_failed_dialog.h"
#include "widget_test_helpers.h"

using namespace widget_test;

namespace {

const char kVersionPath[] = "/version.json";
const char kInstallerPath[] = "/setup.dmg";
const char kWebPage[] = "https://www.example.com/download/";

// Answers the boxes the manager shows, in the expected order: each box is recorded as it shows,
// then its named button is clicked. The checking and the progress box are only recorded (the
// manager closes them); an unexpected box is recorded and rejected, so a test fails, not hangs.
class ModalAnswerer : public QObject
{
public:
    struct Seen
    {
        QString className;
        bool forced = false;
        int reason = -1;
        QString text; // the box's label texts, one a line
    };

    ModalAnswerer() { qApp->installEventFilter(this); }
    ~ModalAnswerer() override { qApp->removeEventFilter(this); }

    void expect(const QString &className, const char *button)
    {
        m_expected << qMakePair(className, QString(button));
    }
    bool done() const { return m_expected.isEmpty(); }

    QStringList answered() const
    {
        QStringList names;
        for (const Seen &s : seen)
            names << s.className;
        return names;
    }
    int shows(const char *className) const { return m_shows.value(QString::fromLatin1(className)); }

    QList<Seen> seen;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *dialog = qobject_cast<QDialog *>(watched);
        if (event->type() != QEvent::Show || !dialog || !dialog->isWindow())
            return false;
        const QString name = QString::fromLatin1(dialog->metaObject()->className());
        m_shows[name] += 1;
        if (name == QLatin1String("UpgradeCheckingDialog")
            || name == QLatin1String("UpgradeDownloadDialog"))
            return false;
        Seen s;
        s.className = name;
        if (auto *offer = qobject_cast<UpgradeDialog *>(dialog))
            s.forced = offer->isForced();
        if (auto *failed = qobject_cast<UpgradeFailedDialog *>(dialog))
            s.reason = failed->reason();
        for (QLabel *label : dialog->findChildren<QLabel *>())
            if (!label->text().isEmpty())
                s.text += label->text() + QLatin1Char('\n');
        seen << s;
        QString button;
        if (!m_expected.isEmpty() && m_expected.first().first == name)
            button = m_expected.takeFirst().second;
        // Answered from the box's own loop, once it runs.
        QPointer<QDialog> box(dialog);
        QTimer::singleShot(0, dialog, [box, button] {
            if (!box)
                return;
            if (auto *target = button.isEmpty() ? nullptr : box->findChild<QPushButton *>(button))
                target->click();
            else
                box->reject();
        });
        return false;
    }

private:
    QList<QPair<QString, QString>> m_expected;
    QHash<QString, int> m_shows;
};

// Addresses the program hands to the desktop.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};

// Sends every request for a host other than this machine through the given proxy.
class RemoteThroughProxy : public QNetworkProxyFactory
{
public:
    explicit RemoteThroughProxy(quint16 port)
        : m_port(port)
    {
    }
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery &query) override
    {
        const QString host = query.peerHostName();
        if (host == QLatin1String("127.0.0.1") || host == QLatin1String("localhost"))
            return {QNetworkProxy(QNetworkProxy::NoProxy)};
        return {QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), m_port)};
    }

private:
    quint16 m_port;
};

QByteArray installer_bytes(int size)
{
    QByteArray bytes;
    bytes.reserve(size);
    for (int i = 0; i < size; ++i)
        bytes.append(char((i * 37 + i / 11) % 251));
    return bytes;
}

QByteArray read_file(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

bool write_file(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QString canonical(const QString &path)
{
    return QFileInfo(path).canonicalFilePath();
}

} // namespace

class TestStdUpgradeManager : public QObject
{
    Q_OBJECT

private:
    TestHttpServer m_server;
    UrlCatcher m_catcher;
    std::unique_ptr<QTemporaryDir> m_downloads; // ordinary updates
    std::unique_ptr<QTemporaryDir> m_cache;     // forced updates
    std::unique_ptr<StdUpgradeManager> m_manager;
    int m_quits = 0;
    const QByteArray m_installer = installer_bytes(96 * 1024);
    const QByteArray m_sha256 =
        QCryptographicHash::hash(m_installer, QCryptographicHash::Sha256).toHex();

    static QByteArray document(const QByteArray &version, bool forced, const QByteArray &sha256)
    {
        QByteArray text = "{\"forceUpdate\": " + QByteArray(forced ? "true" : "false")
                          + ", \"version\": \"" + version
                          + "\", \"date\": \"2026-01-15\", \"remark\": \"Faster noise removal.\"";
        if (!sha256.isEmpty())
            text += ", \"sha256\": \"" + sha256 + "\"";
        return text + "}";
    }

    void serveDocument(const QByteArray &version, bool forced, bool withSum = true, int delayMs = 0)
    {
        TestHttpServer::Reply reply(200,
                                    document(version, forced, withSum ? m_sha256 : QByteArray()));
        reply.header("Content-Type", "application/json");
        reply.delayMs = delayMs;
        m_server.setReply("GET", kVersionPath, reply);
    }

    // Serves the installer; every answer stalls half-way, so the download stays under way.
    void serveStallingInstaller()
    {
        const QByteArray content = m_installer;
        m_server.setHandler("*", kInstallerPath, [content](const TestHttpServer::Request &request) {
            TestHttpServer::Reply reply = TestHttpServer::fileReply(request, content);
            reply.drop = TestHttpServer::StallMidBody;
            reply.dropAfterBytes = content.size() / 2;
            return reply;
        });
    }

    QString ordinaryInstaller() const
    {
        return QDir(m_downloads->path()).filePath("corlith-mac.dmg");
    }

    QList<QByteArray> installerRanges() const
    {
        QList<QByteArray> ranges;
        for (const TestHttpServer::Request &r : m_server.requestsFor(kInstallerPath))
            ranges << r.header("Range");
        return ranges;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_catcher, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_catcher, "open");
    }

    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }

    void init()
    {
        m_server.clearRoutes();
        m_server.clearRequests();
        m_catcher.opened.clear();
        m_quits = 0;
        m_downloads.reset(new QTemporaryDir);
        m_cache.reset(new QTemporaryDir);
        m_manager.reset(new StdUpgradeManager);
        m_manager->setQuitHandler([this] { ++m_quits; });
        m_manager->setClientFileName("corlith");
        m_manager->setClientSingleAppName("Tonvexa");
        m_manager->setClientCurrentVersion("3.0.9");
        m_manager->setServerVersionJsonUrl(m_server.url(kVersionPath).toString());
        m_manager->setIntallerDownloadUrl(m_server.url(kInstallerPath).toString());
        m_manager->setIntallerDownloadWebUrl(kWebPage);
        m_manager->setIntallerDownloadDefaultCachePath(m_cache->path());
        m_manager->setIntallerDownloadDefaultDownloadingPath(m_downloads->path());
        m_server.serveFile(kInstallerPath, m_installer);
    }

    void cleanup() { m_manager.reset(); }

    // What each answer of the server leads to, for the silent and the user's check.
    void outcomes_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<bool>("forced");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<QString>("shown"); // the box the user sees, if any

        QTest::newRow("newer, silent")
            << 200 << QByteArray("3.0.10") << false << true << "UpgradeDialog";
        QTest::newRow("newer, user")
            << 200 << QByteArray("3.1") << false << false << "UpgradeDialog";
        QTest::newRow("newer and forced, silent")
            << 200 << QByteArray("3.1.0") << true << true << "UpgradeDialog";
        QTest::newRow("equal, silent") << 200 << QByteArray("3.0.9") << false << true << "";
        QTest::newRow("equal, user")
            << 200 << QByteArray("3.0.9.0") << false << false << "MessageDialog";
        QTest::newRow("older, silent") << 200 << QByteArray("3.0.1") << false << true << "";
        QTest::newRow("older but forced, user")
            << 200 << QByteArray("3.0.1") << true << false << "MessageDialog";
        QTest::newRow("unparsable, silent")
            << 200 << QByteArray("3.1.0-rc1") << false << true << "";
        QTest::newRow("unparsable, user")
            << 200 << QByteArray("3.1.0-rc1") << false << false << "MessageDialog";
        QTest::newRow("server error, silent") << 500 << QByteArray("3.1.0") << false << true << "";
        QTest::newRow("server error, user")
            << 500 << QByteArray("3.1.0") << false << false << "UpgradeFailedDialog";
    }

    void outcomes()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, version);
        QFETCH(bool, forced);
        QFETCH(bool, silent);
        QFETCH(QString, shown);
        m_server.setReply("GET", kVersionPath,
                          TestHttpServer::Reply(status, document(version, forced, m_sha256)));
        ModalAnswerer answerer;
        // The offer is declined: "Later", or "Quit" for a forced one.
        if (!shown.isEmpty())
            answerer.expect(shown, shown == QLatin1String("MessageDialog") ? "btnOk" : "btnCancel");

        if (silent)
            m_manager->checkForUpdatesSilently();
        else
            m_manager->checkForUpdates();
        QTRY_VERIFY_WITH_TIMEOUT(m_manager->isIdle() && answerer.done(), 10000);

        QCOMPARE(answerer.answered(), shown.isEmpty() ? QStringList() : QStringList {shown});
        QCOMPARE(answerer.shows("UpgradeCheckingDialog"), silent ? 0 : 1);
        if (shown == QLatin1String("UpgradeDialog")) {
            QCOMPARE(answerer.seen.first().forced, forced);
            QVERIFY(answerer.seen.first().text.contains(QString::fromLatin1(version)));
        }
        if (shown == QLatin1String("UpgradeFailedDialog"))
            QCOMPARE(answerer.seen.first().reason, int(UpgradeFailedDialog::CheckFailed));
        QCOMPARE(m_quits, shown == QLatin1String("UpgradeDialog") && forced ? 1 : 0);
        QCOMPARE(m_server.requestCount(kVersionPath), 1);
        QCOMPARE(m_server.requestCount(kInstallerPath), 0);
    }

    // A second call while a check is in flight sends nothing; a user's call makes it report.
    void checkInFlight_data()
    {
        QTest::addColumn<bool>("firstSilent");
        QTest::addColumn<bool>("secondSilent");
        QTest::addColumn<int>("checkingShown");
        QTest::newRow("user joins a silent check") << true << false << 0;
        QTest::newRow("silent call during the user's check") << false << true << 1;
        QTest::newRow("user's call during the user's check") << false << false << 1;
    }

    void checkInFlight()
    {
        QFETCH(bool, firstSilent);
        QFETCH(bool, secondSilent);
        QFETCH(int, checkingShown);
        serveDocument("3.0.9", false, true, 200);
        StdUpgradeManager *manager = m_manager.get();
        auto call = [manager](bool silent) {
            if (silent)
                manager->checkForUpdatesSilently();
            else
                manager->checkForUpdates();
        };
        ModalAnswerer answerer;
        answerer.expect("MessageDialog", "btnOk");
        if (firstSilent) {
            call(true);
            call(secondSilent);
        } else {
            // The second call comes while the checking box of the first is up.
            QTimer::singleShot(0, [call, secondSilent] { call(secondSilent); });
            call(false);
        }
        QTRY_VERIFY_WITH_TIMEOUT(m_manager->isIdle() && answerer.done(), 10000);
        QCOMPARE(answerer.answered(), QStringList {"MessageDialog"});
        QVERIFY(answerer.seen.first().text.contains("3.0.9"));
        QCOMPARE(answerer.shows("UpgradeCheckingDialog"), checkingShown);
        QCOMPARE(m_server.requestCount(kVersionPath), 1);
    }

    // Cancelling the checking box drops the check: its answer shows nothing, a new check works.
    void cancelledCheck()
    {
        serveDocument("3.1.0", false, true, 300);
        ModalAnswerer answerer;
        QTimer::singleShot(0, [] {
            if (QWidget *checking = QApplication::activeModalWidget())
                child<QPushButton>(checking, "btnCancel")->click();
        });
        m_manager->checkForUpdates();
        QVERIFY(m_manager->isIdle());
        QCOMPARE(answerer.shows("UpgradeCheckingDialog"), 1);

        serveDocument("3.0.9", false);
        answerer.expect("MessageDialog", "btnOk");
        m_manager->checkForUpdates();
        QTRY_VERIFY_WITH_TIMEOUT(m_manager->isIdle() && answerer.done(), 10000);
        QCOMPARE(answerer.answered(), QStringList {"MessageDialog"});
        QCOMPARE(m_server.requestCount(kVersionPath), 2);
    }

    // An ordinary download leaves the window usable; its box can be hidden and comes back on the
    // user's check, which starts nothing new.
    void ordinaryDownloadRunsBehind()
    {
        serveDocument("3.1.0", false);
        serveStallingInstaller();
        ModalAnswerer answerer;
        answerer.expect("UpgradeDialog", "btnYes");
        m_manager->checkForUpdatesSilently();
        QTRY_VERIFY_WITH_TIMEOUT(
            m_manager->downloadDialog()
                && child<QProgressBar>(m_manager->downloadDialog(), "progressBar")->value() == 500,
            10000);
        QPointer<UpgradeDownloadDialog> box = m_manager->downloadDialog();
        QVERIFY(box->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(m_manager->installerPath(), ordinaryInstaller());
        const int installerRequests = m_server.requestCount(kInstallerPath);

        child<QPushButton>(box, "btnYes")->click(); // "Hide"
        QVERIFY(!box->isVisible());
        QVERIFY(m_manager->isDownloading());
        m_manager->checkForUpdatesSilently();
        m_manager->checkForUpdates();
        QVERIFY(box->isVisible());
        QCOMPARE(answerer.shows("UpgradeDownloadDialog"), 2);
        QCOMPARE(answerer.shows("UpgradeCheckingDialog"), 0);
        QCOMPARE(m_server.requestCount(kVersionPath), 1);
        QCOMPARE(m_server.requestCount(kInstallerPath), installerRequests);

        child<QPushButton>(box, "btnCancel")->click();
        QVERIFY(!m_manager->isDownloading());
        QTRY_VERIFY(!box);
        // What arrived stays for a later resume.
        QCOMPARE(read_file(ordinaryInstaller()), m_installer.left(m_installer.size() / 2));
        QCOMPARE(m_quits, 0);
    }

    // A forced download holds the program: modal, not to be hidden; its one button quits.
    void forcedDownloadHoldsTheWindow()
    {
        serveDocument("3.1.0", true);
        serveStallingInstaller();
        ModalAnswerer answerer;
        answerer.expect("UpgradeDialog", "btnYes");
        m_manager->checkForUpdatesSilently();
        QTRY_VERIFY_WITH_TIMEOUT(
            m_manager->downloadDialog() && m_manager->downloadDialog()->isVisible(), 10000);
        QPointer<UpgradeDownloadDialog> box = m_manager->downloadDialog();
        QCOMPARE(QApplication::activeModalWidget(), box.data());
        QCOMPARE(m_manager->installerPath(), QDir(m_cache->path()).filePath("corlith-mac.dmg"));
        QVERIFY(child<QPushButton>(box, "btnYes")->isHidden());
        QVERIFY(child<QPushButton>(box, "btnClose")->isHidden());
        key_click(box, Qt::Key_Escape);
        box->close();
        QVERIFY(box->isVisible());

        child<QPushButton>(box, "btnCancel")->click(); // "Quit"
        QCOMPARE(m_quits, 1);
        QVERIFY(!m_manager->isDownloading());
    }

    // A transfer dropped half-way goes on from where it stopped and ends verified: the installer
    // is shown in its folder and the program quits.
    void droppedTransferResumes()
    {
        serveDocument("3.1.0", false);
        // Every answer with the whole file breaks off half-way; only a resumed transfer completes.
        const QByteArray content = m_installer;
        m_server.setHandler("*", kInstallerPath, [content](const TestHttpServer::Request &request) {
            TestHttpServer::Reply reply = TestHttpServer::fileReply(request, content);
            if (!request.hasHeader("Range")) {
                reply.drop = TestHttpServer::DropMidBody;
                reply.dropAfterBytes = content.size() / 2;
            }
            return reply;
        });
        ModalAnswerer answerer;
        answerer.expect("UpgradeDialog", "btnYes");
        answerer.expect("MessageDialog", "btnOk");
        m_manager->checkForUpdatesSilently();
        QTRY_COMPARE_WITH_TIMEOUT(m_quits, 1, 15000);

        QCOMPARE(answerer.answered(), (QStringList {"UpgradeDialog", "MessageDialog"}));
        QCOMPARE(read_file(ordinaryInstaller()), m_installer);
        QVERIFY2(installerRanges().contains(
                     QByteArray("bytes=%1-").replace("%1", QByteArray::number(content.size() / 2))),
                 installerRanges().join(", ").constData());
        QCOMPARE(m_catcher.opened.size(), 1);
        QCOMPARE(canonical(m_catcher.opened.first().toLocalFile()), canonical(m_downloads->path()));
        QVERIFY(m_manager->isIdle());
    }

    // The finished file is checked against the document's digest before it is used.
    void verification_data()
    {
        QTest::addColumn<QByteArray>("existing"); // file left in the folder before; empty for none
        QTest::addColumn<bool>("corruptServed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("corrupted on the server") << QByteArray() << true << false;
        QTest::newRow("stale file of an earlier download")
            << QByteArray(1000, 'z') << false << true;
        QTest::newRow("stale file, corrupted on the server")
            << QByteArray(1000, 'z') << true << false;
    }

    void verification()
    {
        QFETCH(QByteArray, existing);
        QFETCH(bool, corruptServed);
        QFETCH(bool, accepted);
        if (!existing.isEmpty())
            QVERIFY(write_file(ordinaryInstaller(), existing));
        QByteArray served = m_installer;
        if (corruptServed)
            served[served.size() / 3] = char(served.at(served.size() / 3) ^ 0x5a);
        m_server.serveFile(kInstallerPath, served);
        serveDocument("3.1.0", false);
        ModalAnswerer answerer;
        answerer.expect("UpgradeDialog", "btnYes");
        // A refused file: the download web page is offered and taken.
        answerer.expect(accepted ? "MessageDialog" : "UpgradeFailedDialog",
                        accepted ? "btnOk" : "btnYes");
        m_manager->checkForUpdatesSilently();
        QTRY_VERIFY_WITH_TIMEOUT(m_manager->isIdle() && answerer.done(), 15000);

        QCOMPARE(answerer.seen.size(), 2);
        if (accepted) {
            QCOMPARE(read_file(ordinaryInstaller()), m_installer);
            QCOMPARE(m_quits, 1);
            QCOMPARE(m_catcher.opened.size(), 1);
            QVERIFY(m_catcher.opened.first().isLocalFile());
        } else {
            QCOMPARE(answerer.seen.last().reason, int(UpgradeFailedDialog::NotVerified));
            QVERIFY(!QFile::exists(ordinaryInstaller()));
            QCOMPARE(m_quits, 0);
            QCOMPARE(m_catcher.opened, QList<QUrl> {QUrl(kWebPage)});
        }
    }

    // Offers that cannot end in a verified installer: the user is told, also after a silent
    // check, and a forced update quits once the box is closed.
    void offerEndsInFailure_data()
    {
        QTest::addColumn<bool>("withSum");
        QTest::addColumn<bool>("forced");
        QTest::addColumn<int>("reason");
        QTest::newRow("no checksum") << false << false << int(UpgradeFailedDialog::NoChecksum);
        QTest::newRow("no checksum, forced")
            << false << true << int(UpgradeFailedDialog::NoChecksum);
        QTest::newRow("installer missing")
            << true << false << int(UpgradeFailedDialog::DownloadFailed);
        QTest::newRow("installer missing, forced")
            << true << true << int(UpgradeFailedDialog::DownloadFailed);
    }

    void offerEndsInFailure()
    {
        QFETCH(bool, withSum);
        QFETCH(bool, forced);
        QFETCH(int, reason);
        serveDocument("3.1.0", forced, withSum);
        m_server.setReply("*", kInstallerPath, TestHttpServer::Reply(404, "gone"));
        ModalAnswerer answerer;
        if (withSum)
            answerer.expect("UpgradeDialog", "btnYes");
        answerer.expect("UpgradeFailedDialog", "btnCancel");
        m_manager->checkForUpdatesSilently();
        QTRY_VERIFY_WITH_TIMEOUT(m_manager->isIdle() && answerer.done(), 15000);

        QCOMPARE(answerer.seen.last().className, QStringLiteral("UpgradeFailedDialog"));
        QCOMPARE(answerer.seen.last().reason, reason);
        QCOMPARE(answerer.seen.size(), withSum ? 2 : 1);
        QCOMPARE(m_server.requestCount(kInstallerPath) > 0, withSum);
        QVERIFY(!QFile::exists(ordinaryInstaller()) || QFileInfo(ordinaryInstaller()).size() == 0);
        QCOMPARE(m_quits, forced ? 1 : 0);
    }

    // Plain http to another host is refused before any request leaves: all such traffic would go
    // through a proxy here, which sees only the control request sent afterwards.
    void refusedAddresses_data()
    {
        QTest::addColumn<QString>("versionUrl"); // empty: the local server's
        QTest::addColumn<QString>("installerUrl");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("version document, user")
            << "http://updates.example.com/version.json" << QString() << false
            << QStringList {"UpgradeFailedDialog"};
        QTest::newRow("version document, silent")
            << "http://updates.example.com/version.json" << QString() << true << QStringList();
        QTest::newRow("installer") << QString() << "http://download.example.com/setup.dmg" << true
                                   << QStringList {"UpgradeDialog", "UpgradeFailedDialog"};
    }

    void refusedAddresses()
    {
        QFETCH(QString, versionUrl);
        QFETCH(QString, installerUrl);
        QFETCH(bool, silent);
        QFETCH(QStringList, shown);
        TestHttpServer proxy;
        QVERIFY(proxy.start());
        QNetworkProxyFactory::setApplicationProxyFactory(new RemoteThroughProxy(proxy.port()));
        struct Restore
        {
            ~Restore() { QNetworkProxyFactory::setApplicationProxyFactory(nullptr); }
        } restore;

        serveDocument("3.1.0", false);
        if (!versionUrl.isEmpty())
            m_manager->setServerVersionJsonUrl(versionUrl);
        if (!installerUrl.isEmpty())
            m_manager->setIntallerDownloadUrl(installerUrl);
        ModalAnswerer answerer;
        for (const QString &name : shown)
            answerer.expect(name, name == QLatin1String("UpgradeDialog") ? "btnYes" : "btnCancel");
        if (silent)
            m_manager->checkForUpdatesSilently();
        else
            m_manager->checkForUpdates();
        QTRY_VERIFY_WITH_TIMEOUT(m_manager->isIdle() && answerer.done(), 10000);
        QCOMPARE(answerer.answered(), shown);
        if (!shown.isEmpty())
            QCOMPARE(answerer.seen.last().reason, int(UpgradeFailedDialog::AddressRefused));
        QCOMPARE(answerer.shows("UpgradeCheckingDialog"), 0);
        QCOMPARE(answerer.shows("UpgradeDownloadDialog"), 0);

        bool controlDone = false;
        Quillnet::HttpClient::instance()
            ->get("http://control.example.com/ping")
            .onResponse(Quillnet::HttpRequest::Error, QVariant::fromValue(std::function<void()>(
                                                          [&controlDone] { controlDone = true; })))
            .exec();
        QTRY_VERIFY_WITH_TIMEOUT(controlDone, 10000);
        QCOMPARE(proxy.requests().size(), 1);
        QVERIFY(proxy.requests().first().path.contains("control.example.com"));
        QCOMPARE(m_server.requestCount(kInstallerPath), 0);
    }
};

QTEST_MAIN(TestStdUpgradeManager)
#include "tst_std_upgrade_manager.moc"
