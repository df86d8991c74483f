// Closing and quitting where the desktop has no tray (the offscreen platform has none): closing
// the visible window is the quit, and a quit that does not come through the window (the end of
// the session) ends the window as well. The stand-in companion and a long real ffmpeg job in the
// program's queue.
#include <QtTest>

#include <QDialog>
#include <QPointer>

#include "app/ipc_server.h"
#include "base/storage_path.h"
#include "client_configuration.h"
#include "companion_record.h"
#include "job_test_helpers.h"
#include "main_window/main_window.h"
#include "main_window_test_helpers.h"
#include "ormel_user/user_manager.h"
#include "platform/dock_click_listener.h"
#include "widget_test_helpers.h"

using namespace widget_test;

class TestMainWindowWithoutTray : public QObject
{
    Q_OBJECT

    TestHttpServer m_server;
    QTemporaryDir m_dir;
    CompanionRecord m_companion {m_dir.filePath("companion.txt"), "listen"};
    QPointer<MainWindow> m_window;
    int m_quits = 0;
    int m_job = -1;

    AbstractJob *job() { return JobManager::instance()->getJob(m_job); }
    bool jobRuns()
    {
        return job() && job()->getJobState() == AbstractJob::Running
               && job()->state() == QProcess::Running;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_server.start());
        serve_client_configuration(
            m_server,
            {{"productUrl", ""}, {"upgradeJsonMac", m_server.url("/version.json").toString()}});
        m_server.setReply("GET", "/version.json",
                          TestHttpServer::Reply(200, version_document("3.0.0")));

        m_window = MainWindow::instance();
        m_window->setAttribute(Qt::WA_DeleteOnClose);
        m_window->setQuitHandler([this] { ++m_quits; });
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        QVERIFY(DockReopenListener::instance());
        QVERIFY(!DockReopenListener::instance()->hasTray());
        QTRY_VERIFY_WITH_TIMEOUT(IPCServer::instance()->bConnected, 20000);

        m_job = queue_long_ffmpeg_job();
        QTRY_VERIFY_WITH_TIMEOUT(jobRuns(), 20000);
    }

    // Nothing would bring a hidden window back: closing asks at once, and Cancel keeps the window
    // in front with its job.
    void closeAsksAtOnce()
    {
        QuestionAnswerer answerer(false);
        // As the window manager's close button asks.
        m_window->close();
        QCOMPARE(answerer.asked,
                 QStringList {"Converting processing will be canceled after quit. Sure to quit?"});
        QVERIFY(m_window);
        QVERIFY(m_window->isVisible());
        QVERIFY(jobRuns());
        QCOMPARE(m_quits, 0);
        QVERIFY(!m_companion.received().contains("close"));
    }

    // The event loop ends from elsewhere while a job runs and an account report waits for a modal
    // dialog that outlives the window: the job stops, the companion is told "close", the window
    // goes and takes the temporary folder's files with it. The report dies with the window, while
    // the dialog's other watchers still hear of its end.
    void quitFromElsewhereEndsTheWindow()
    {
        auto *modal = new QDialog;
        modal->setModal(true);
        modal->show();
        QTRY_COMPARE(QApplication::activeModalWidget(), modal);
        bool modalGoneSeen = false;
        connect(modal, &QObject::destroyed, [&modalGoneSeen] { modalGoneSeen = true; });
        emit UserManager::Instance()->sUserInfoUpdate(0, false);

        const QString temp = StoragePath::defaultTempPath();
        QVERIFY(touch_file(temp + "left.txt"));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(job()->objectName()), 20000);
        QList<AbstractJob::JobState> states;
        connect(JobManager::instance(), &JobManager::jobStateChanged, this,
                [&states, this](int id, AbstractJob::JobState state) {
                    if (id == m_job)
                        states << state;
                });

        QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        QCOMPARE(QCoreApplication::exec(), 0);

        QVERIFY(!m_window);
        QCOMPARE(states, QList<AbstractJob::JobState> {AbstractJob::Stopped});
        QVERIFY(JobManager::instance()->jobs().isEmpty());
        QCOMPARE(QDir(temp).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
        QCOMPARE(m_quits, 0);
        QTRY_COMPARE_WITH_TIMEOUT(m_companion.count(indented_message({{"type", "close"}})), 1,
                                  10000);

        // The window's waiting report is gone with it; the test's watcher is not.
        delete modal;
        QVERIFY(modalGoneSeen);
    }
};

QTEST_MAIN(TestMainWindowWithoutTray)
#include "tst_main_window_without_tray.moc"
