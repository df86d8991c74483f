// The main window's mask under modal windows, its reopen on a repeated active state, and closing
// and quitting on a desktop with a tray: an X server of the test's own with a real tray host
// (trayer), the real pointer through xdotool, the stand-in companion, a long real ffmpeg job in the
// program's queue, and a second launch of the real program.
// TONVEXA_TEST_NEEDS_DISPLAY (a display of its own, for the tray host)
#include <QtTest>

#include <QDialog>
#include <QFileDialog>
#include <QPointer>

#include <csignal>

#include "app/ipc_server.h"
#include "app/qt_single_application.h"
#include "base/storage_path.h"
#include "client_configuration.h"
#include "companion_record.h"
#include "job_test_helpers.h"
#include "main_window/main_window.h"
#include "main_window_test_helpers.h"
#include "private_display.h"
#include "tray_test_helpers.h"
#include "widget_test_helpers.h"

using namespace widget_test;

namespace {

const char kQuitQuestion[] = "Converting processing will be canceled after quit. Sure to quit?";

QStringList entries_of(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                               | QDir::NoDotAndDotDot);
}

} // namespace

class TestMainWindowClosing : public QObject
{
    Q_OBJECT

    TestHttpServer m_server;
    TrayHost m_tray;
    QTemporaryDir m_dir;
    CompanionRecord m_companion {m_dir.filePath("companion.txt"), "listen"};
    QPointer<MainWindow> m_window;
    int m_quits = 0;
    int m_job = -1;

    QWidget *mask()
    {
        return m_window->findChild<QWidget *>("maskLayer", Qt::FindDirectChildrenOnly);
    }
    // The mask shows over the whole window and takes the pointer everywhere on it.
    bool masked()
    {
        QWidget *layer = mask();
        return layer && layer->isVisible() && layer->geometry() == m_window->rect()
               && m_window->childAt(m_window->rect().center()) == layer;
    }
    bool maskHidden() { return !mask() || !mask()->isVisible(); }

    static QDialog *openModal(QWidget *parent, bool exempt = false)
    {
        auto *dialog = new QDialog(parent);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->resize(320, 200);
        if (exempt)
            dialog->setProperty("DontEffectMaskLayer", true);
        dialog->setModal(true);
        dialog->show();
        return dialog;
    }
    static QFileDialog *openFileDialog(QWidget *parent)
    {
        auto *dialog = new QFileDialog(parent, "Pick");
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        dialog->setModal(true);
        dialog->show();
        return dialog;
    }

    // False when the window stays shown.
    bool hideWindow()
    {
        if (m_window->isVisible())
            m_window->close();
        return QTest::qWaitFor([&] { return !m_window->isVisible(); }, 5000);
    }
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

        QVERIFY2(m_tray.start(), "trayer is needed");
        QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 10000);

        m_window = MainWindow::instance();
        m_window->setAttribute(Qt::WA_DeleteOnClose);
        m_window->setQuitHandler([this] { ++m_quits; });
        QVERIFY(!mask());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        QVERIFY(tray_test::icon_shown());
        QCOMPARE(tray_test::icon()->toolTip(), QCoreApplication::applicationName());
        QTRY_VERIFY_WITH_TIMEOUT(IPCServer::instance()->bConnected, 20000);
    }

    void unblockBeforeAnyBlockMakesAHiddenMask()
    {
        QEvent unblocked(QEvent::WindowUnblocked);
        QCoreApplication::sendEvent(m_window, &unblocked);
        QVERIFY(mask());
        QVERIFY(!mask()->isVisible());
        QVERIFY(mask()->isHidden());
    }

    void maskUnderModalWindows_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("masks");
        QTest::newRow("ordinary dialog") << "ordinary" << true;
        QTest::newRow("DontEffectMaskLayer") << "exempt" << false;
        QTest::newRow("file dialog") << "file" << false;
    }

    void maskUnderModalWindows()
    {
        QFETCH(QString, kind);
        QFETCH(bool, masks);
        QPointer<QDialog> dialog =
            kind == "file" ? openFileDialog(m_window) : openModal(m_window, kind == "exempt");
        QTRY_COMPARE(QApplication::activeModalWidget(), dialog.data());
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QCOMPARE(masked(), masks);
        QVERIFY(masks || maskHidden());

        dialog->close();
        delete dialog;
        QTRY_VERIFY(maskHidden());
    }

    // A over the window, then a file dialog and B over A: the file dialog leaves the mask as it is,
    // B's closing takes it away while A is still open.
    void nestedDialogs()
    {
        QPointer<QDialog> a = openModal(m_window);
        QTRY_VERIFY(masked());

        QPointer<QFileDialog> files = openFileDialog(a);
        QTRY_COMPARE(QApplication::activeModalWidget(), files.data());
        QVERIFY(masked());
        files->reject();
        QTRY_COMPARE(QApplication::activeModalWidget(), a.data());
        QVERIFY2(masked(), "a closed file dialog that still exists keeps the mask");
        delete files;
        QVERIFY(masked());

        QPointer<QDialog> b = openModal(a);
        QTRY_COMPARE(QApplication::activeModalWidget(), b.data());
        QVERIFY(masked());
        b->close();
        QTRY_COMPARE(QApplication::activeModalWidget(), a.data());
        QTRY_VERIFY(maskHidden());
        QVERIFY(a->isVisible());

        a->close();
        QTRY_VERIFY(!a);
        QVERIFY(maskHidden());
    }

    void maskKeepsItsSizeUntilShownAgain()
    {
        const QSize before = m_window->size();
        QPointer<QDialog> dialog = openModal(m_window);
        QTRY_VERIFY(masked());
        m_window->resize(before + QSize(120, 60));
        QTRY_COMPARE(m_window->size(), before + QSize(120, 60));
        QCOMPARE(mask()->size(), before);
        dialog->close();
        QTRY_VERIFY(maskHidden());

        dialog = openModal(m_window);
        QTRY_VERIFY(masked());
        QCOMPARE(mask()->size(), before + QSize(120, 60));
        dialog->close();
        QTRY_VERIFY(maskHidden());
        m_window->resize(before);
    }

    void twoActiveStatesShowTheWindowNormal_data()
    {
        QTest::addColumn<QString>("state");
        QTest::newRow("hidden") << "hidden";
        QTest::newRow("minimised") << "minimised";
        QTest::newRow("maximised") << "maximised";
    }

    void twoActiveStatesShowTheWindowNormal()
    {
        QFETCH(QString, state);
        const QRect geometry = m_window->geometry();
        if (state == "hidden")
            m_window->hide();
        else if (state == "minimised")
            m_window->showMinimized();
        else
            m_window->showMaximized();
        const auto inState = [&] {
            return state == "hidden"
                       ? !m_window->isVisible()
                       : m_window->windowState()
                             == (state == "minimised" ? Qt::WindowMinimized : Qt::WindowMaximized);
        };
        QVERIFY(inState());

        const auto report = [](Qt::ApplicationState s) {
            QApplicationStateChangeEvent event(s);
            QCoreApplication::sendEvent(QCoreApplication::instance(), &event);
        };
        report(Qt::ApplicationInactive);
        report(Qt::ApplicationActive);
        QVERIFY2(inState(), "one active report after another state is no reopen");
        report(Qt::ApplicationActive);
        QVERIFY(m_window->isVisible());
        QCOMPARE(m_window->windowState(), Qt::WindowNoState);
        m_window->setGeometry(geometry);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }

    // With the tray icon to come back by, closing the visible window only hides it; the job goes
    // on.
    void closeHidesTheWindowWhileAJobRuns()
    {
        m_job = queue_long_ffmpeg_job();
        QTRY_VERIFY_WITH_TIMEOUT(jobRuns(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(job()->objectName()), 20000);

        QuestionAnswerer answerer(true);
        // As the window manager's close button asks.
        m_window->close();
        QVERIFY(!m_window->isVisible());
        QVERIFY(m_window);
        QVERIFY(jobRuns());
        QCOMPARE(answerer.asked, QStringList());
        QCOMPARE(m_quits, 0);
        QCOMPARE(m_companion.count("close"), 0);
    }

    void trayIconBringsTheWindowBack_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("click") << "click";
        QTest::newRow("Show") << "Show";
    }

    void trayIconBringsTheWindowBack()
    {
        QFETCH(QString, how);
        QVERIFY(hideWindow());
        QVERIFY(how == "click" ? tray_test::click_icon() : tray_test::choose(how));
        QTRY_VERIFY(m_window->isVisible());
        QVERIFY(jobRuns());
        // Nothing was sent to the companion: it was not brought forward.
        QCOMPARE(m_companion.count("show"), 0);
    }

    void secondLaunchBringsTheWindowBack()
    {
        QVERIFY(hideWindow());
        QProcess second;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        second.setProcessEnvironment(env);
        // Waited for with the event loop running: this process is the first instance, which
        // answers the second one's request.
        QSignalSpy finished(&second, qOverload<int, QProcess::ExitStatus>(&QProcess::finished));
        second.start(qEnvironmentVariable("TONVEXA_BUILD_DIR") + "/bin/Tonvexa", QStringList());
        QVERIFY(finished.wait(30000));
        QCOMPARE(second.exitCode(), 0);
        QTRY_VERIFY(m_window->isVisible());
        QVERIFY(jobRuns());
    }

    // Quit from the tray while a job runs: Cancel keeps the program, the job and the hidden window;
    // the next quit asks again.
    void quitCancelledKeepsEverything()
    {
        QVERIFY(hideWindow());
        QuestionAnswerer answerer(false);
        for (int round = 1; round <= 2; ++round) {
            QVERIFY(tray_test::choose("Quit"));
            QTRY_COMPARE(answerer.asked.size(), round);
            QTRY_COMPARE(QApplication::activeModalWidget(), nullptr);
        }
        QCOMPARE(answerer.asked.first(), QString(kQuitQuestion));
        QVERIFY(m_window);
        QVERIFY(!m_window->isVisible());
        QVERIFY(jobRuns());
        QCOMPARE(m_quits, 0);
        QCOMPARE(m_companion.count("close"), 0);
    }

    // Yes stops the job and ends: "close" to the companion, the window deleted, the temporary
    // folder emptied, the program asked to quit once.
    void quitConfirmedStopsTheJobAndEnds()
    {
        const QString temp = StoragePath::defaultTempPath();
        QVERIFY(touch_file(temp + "left.txt"));
        QVERIFY(QDir().mkpath(temp + "sub"));
        QVERIFY(touch_file(temp + "sub/inner.txt"));
        QVERIFY(entries_of(temp).contains(QFileInfo(job()->objectName()).fileName()));
        const qint64 ffmpeg = job()->processId();
        QVERIFY(ffmpeg > 0);

        QList<AbstractJob::JobState> states;
        connect(JobManager::instance(), &JobManager::jobStateChanged, this,
                [&states, this](int id, AbstractJob::JobState state) {
                    if (id == m_job)
                        states << state;
                });
        QuestionAnswerer answerer(true);
        QVERIFY(tray_test::choose("Quit"));
        QTRY_VERIFY_WITH_TIMEOUT(!m_window, 20000);

        QCOMPARE(answerer.asked, QStringList {kQuitQuestion});
        QCOMPARE(states, QList<AbstractJob::JobState> {AbstractJob::Stopped});
        QVERIFY(JobManager::instance()->jobs().isEmpty());
        QTRY_COMPARE(::kill(pid_t(ffmpeg), 0), -1);
        QCOMPARE(m_quits, 1);
        QTRY_COMPARE_WITH_TIMEOUT(m_companion.count(indented_message({{"type", "close"}})), 1,
                                  10000);
        QCOMPARE(indented_message({{"type", "close"}}), QString("{\n    \"type\": \"close\"\n}\n"));
        QCOMPARE(entries_of(temp), QStringList());
    }
};

int main(int argc, char **argv)
{
    PrivateDisplay display;
    if (!display.start()) {
        qCritical("cannot start an X server of the test's own");
        return 1;
    }
    QtSingleApplication app(argc, argv);
    // The first instance: a second launch reaches this process.
    if (app.isRunning())
        return 1;
    TestMainWindowClosing test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_main_window_closing.moc"
