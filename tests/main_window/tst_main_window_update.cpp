// The update's quit on the main window: once a downloaded installer is verified and shown, the
// program quits, but while a job runs only after the window's quit question. No keeps the
// program, its job and the installer, which the next update shows again. A local server as
// configuration host, version document and installer, the stand-in companion and a long real
// ffmpeg job in the program's queue.
#include <QtTest>

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "app/ipc_server.h"
#include "base/storage_path.h"
#include "client_configuration.h"
#include "companion_record.h"
#include "dialogs/message_dialog.h"
#include "dialogs/question_dialog.h"
#include "job_test_helpers.h"
#include "main_window/main_window.h"
#include "upgrade_manage/std_upgrade_manager.h"
#include "upgrade_manage/upgrade_dialog.h"
#include "widget_test_helpers.h"

using namespace widget_test;

namespace {

const char kQuitQuestion[] = "Converting processing will be canceled after quit. Sure to quit?";
const char kInstallerPath[] = "/setup.dmg";

QByteArray installer_bytes()
{
    QByteArray bytes(64 * 1024, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 31 + i / 7) % 251);
    return bytes;
}

// Records the addresses handed to the desktop instead of opening them.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};

// Answers the update's boxes while it lives: "Update Now" on the offer, OK on the message, and
// Yes or No on the quit question; the texts of the message and the question are noted.
struct UpdateAnswerer
{
    QTimer timer;
    int offers = 0;
    QStringList messages;
    QStringList questions;

    explicit UpdateAnswerer(bool quit)
    {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this, quit] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (!w->isVisible())
                    continue;
                if (dynamic_cast<UpgradeDialog *>(w)) {
                    ++offers;
                    QTest::mouseClick(child<QPushButton>(w, "btnYes"), Qt::LeftButton);
                } else if (dynamic_cast<MessageDialog *>(w)) {
                    messages << child<QLabel>(w, "lblMessage")->text();
                    QTest::mouseClick(child<QPushButton>(w, "btnOk"), Qt::LeftButton);
                } else if (dynamic_cast<QuestionDialog *>(w)) {
                    questions << child<QLabel>(w, "lblMessage")->text();
                    QTest::mouseClick(child<QPushButton>(w, quit ? "btnYes" : "btnCancel"),
                                      Qt::LeftButton);
                }
            }
        });
        timer.start();
    }
};

} // namespace

class TestMainWindowUpdate : public QObject
{
    Q_OBJECT

    TestHttpServer m_server;
    QTemporaryDir m_dir;
    CompanionRecord m_companion {m_dir.filePath("companion.txt"), "listen"};
    QPointer<MainWindow> m_window;
    UrlRecorder m_urls;
    int m_quits = 0;
    int m_job = -1;
    const QByteArray m_installer = installer_bytes();

    AbstractJob *job() { return JobManager::instance()->getJob(m_job); }
    bool jobRuns()
    {
        return job() && job()->getJobState() == AbstractJob::Running
               && job()->state() == QProcess::Running;
    }
    QString installer() const
    {
        return QDir(StoragePath::defaultCachePath()).absoluteFilePath("corlith-mac.dmg");
    }
    // How often the installer's folder was handed to the desktop.
    int installerShown() const
    {
        const QString folder = QFileInfo(installer()).canonicalPath();
        int shown = 0;
        for (const QUrl &url : m_urls.opened)
            shown +=
                !folder.isEmpty() && QFileInfo(url.toLocalFile()).canonicalFilePath() == folder;
        return shown;
    }
    // The user's check up to the quit: the offer taken, the installer fetched (or found complete)
    // and verified, its message confirmed, the installer shown and the question, if any, answered.
    bool updateUntilTheQuit(UpdateAnswerer &answerer)
    {
        const int shown = installerShown();
        const int messages = answerer.messages.size();
        StdUpgradeManager::getInstance()->checkForUpdates();
        return QTest::qWaitFor(
            [&] {
                return installerShown() == shown + 1 && answerer.messages.size() == messages + 1
                       && StdUpgradeManager::getInstance()->isIdle()
                       && !QApplication::activeModalWidget();
            },
            30000);
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationVersion("3.0.0");
        QVERIFY(m_dir.isValid());
        QVERIFY(m_server.start());
        serve_client_configuration(
            m_server, {{"productUrl", ""},
                       {"upgradeJsonMac", m_server.url("/version.json").toString()},
                       {"downloadFileUrlMac", m_server.url(kInstallerPath).toString()}});
        m_server.setReply("GET", "/version.json",
                          TestHttpServer::Reply(200, version_document("3.0.0")));
        m_server.serveFile(kInstallerPath, m_installer);
        QDesktopServices::setUrlHandler("file", &m_urls, "open");

        m_window = MainWindow::instance();
        m_window->setQuitHandler([this] { ++m_quits; });
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        QTRY_VERIFY_WITH_TIMEOUT(IPCServer::instance()->bConnected, 20000);
        // The start-up's silent check has found nothing; from now on there is an update.
        QTRY_VERIFY_WITH_TIMEOUT(m_server.requestCount("/version.json") == 1
                                     && StdUpgradeManager::getInstance()->isIdle(),
                                 20000);
        const QByteArray sha256 =
            QCryptographicHash::hash(m_installer, QCryptographicHash::Sha256).toHex();
        m_server.setReply(
            "GET", "/version.json",
            TestHttpServer::Reply(200, "{\"forceUpdate\": false, \"version\": \"3.1.0\", \"date\": "
                                       "\"2026-01-15\", \"remark\": \"\", \"sha256\": \""
                                           + sha256 + "\"}"));
    }

    void cleanupTestCase() { QDesktopServices::unsetUrlHandler("file"); }

    void init() { m_quits = 0; }

    // While a job runs the quit asks first, and No keeps the program: the window, the job and the
    // installer. The next update finds the installer complete, shows it again and asks again.
    void quitQuestionNoKeepsEverything()
    {
        if (!jobRuns())
            m_job = queue_long_ffmpeg_job();
        QTRY_VERIFY_WITH_TIMEOUT(jobRuns(), 20000);
        const int closes = m_companion.count("close");
        UpdateAnswerer answerer(false);
        for (int round = 1; round <= 2; ++round) {
            QVERIFY(updateUntilTheQuit(answerer));
            QCOMPARE(answerer.questions.size(), round);
            QCOMPARE(answerer.questions.last(), QString(kQuitQuestion));
            QVERIFY(m_window && m_window->isVisible());
            QVERIFY(jobRuns());
            QFile file(installer());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), m_installer);
        }
        QCOMPARE(answerer.offers, 2);
        QCOMPARE(m_quits, 0);
        QCOMPARE(m_companion.count("close"), closes);
    }

    // Yes stops the job, tells the companion "close" and quits.
    void quitQuestionYesStopsTheJobAndQuits()
    {
        if (!jobRuns())
            m_job = queue_long_ffmpeg_job();
        QTRY_VERIFY_WITH_TIMEOUT(jobRuns(), 20000);
        QList<AbstractJob::JobState> states;
        connect(JobManager::instance(), &JobManager::jobStateChanged, this,
                [&states, this](int id, AbstractJob::JobState state) {
                    if (id == m_job)
                        states << state;
                });
        UpdateAnswerer answerer(true);
        QVERIFY(updateUntilTheQuit(answerer));
        QCOMPARE(answerer.questions, QStringList {kQuitQuestion});
        QCOMPARE(states, QList<AbstractJob::JobState> {AbstractJob::Stopped});
        QVERIFY(JobManager::instance()->jobs().isEmpty());
        QCOMPARE(m_quits, 1);
        QTRY_COMPARE_WITH_TIMEOUT(m_companion.count(indented_message({{"type", "close"}})), 1,
                                  10000);
        disconnect(JobManager::instance(), &JobManager::jobStateChanged, this, nullptr);
    }

    // With no job waiting or running the update quits once the installer is shown, asking nothing.
    void quitsAtOnceWithoutJobs()
    {
        JobManager::instance()->cleanup();
        UpdateAnswerer answerer(false);
        QVERIFY(updateUntilTheQuit(answerer));
        QVERIFY2(
            answerer.messages.first().startsWith("Version 3.1.0 has been downloaded and checked."),
            qPrintable(answerer.messages.first()));
        QCOMPARE(answerer.offers, 1);
        QCOMPARE(answerer.questions, QStringList());
        QCOMPARE(m_quits, 1);
    }
};

QTEST_MAIN(TestMainWindowUpdate)
#include "tst_main_window_update.moc"
