// The main window's side of the download companion: its messages, the Downloader entry's wait for
// the connection, and reopen requests after the companion was brought forward. The stand-in
// companion speaks what the test relays to it through the real socket; an X server of the test's
// own carries a real tray host (trayer), used with the real pointer through xdotool.
// TONVEXA_TEST_NEEDS_DISPLAY (a display of its own, for the tray host)
#include <QtTest>

#include <QJsonDocument>
#include <QPointer>
#include <QStackedWidget>

#include "app/ipc_server.h"
#include "client_configuration.h"
#include "companion_record.h"
#include "filing_test_helpers.h"
#include "main_window/main_window.h"
#include "main_window_test_helpers.h"
#include "media_factory.h"
#include "pages/add_files/add_file_runner.h"
#include "private_display.h"
#include "tray_test_helpers.h"
#include "widget_test_helpers.h"
#include "widgets/menu_button.h"

using namespace widget_test;

namespace {

const QString kShow = indented_message({{"type", "show"}});

QString compact(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace

class TestMainWindowCompanion : public QObject
{
    Q_OBJECT

    TestHttpServer m_server;
    TrayHost m_tray;
    QTemporaryDir m_dir;
    CompanionRecord m_companion {m_dir.filePath("companion.txt"), "relay"};
    QPointer<MainWindow> m_window;

    // The main window, or a window whose parent chain leads into it.
    bool withinWindow(QWidget *window) const
    {
        for (QWidget *w = window; w; w = w->parentWidget())
            if (w == m_window)
                return true;
        return false;
    }
    // A window of the test's own, active while the main window must not be.
    QWidget m_other;
    int m_quits = 0;

    QWidget *overlay() { return child<QWidget>(m_window, "dimOverlay"); }
    QStackedWidget *pages() { return child<QStackedWidget>(m_window, "rightWd"); }
    QString currentPage() { return pages()->currentWidget()->objectName(); }
    QList<QTimer *> waitTimers()
    {
        QList<QTimer *> timers;
        for (QTimer *timer :
             m_window->findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly))
            if (timer->isActive() && timer->interval() == 100)
                timers << timer;
        return timers;
    }
    bool overlayCovers(const QSize &size)
    {
        return overlay()->isVisible() && overlay()->geometry() == QRect(QPoint(), size)
               && m_window->childAt(m_window->rect().center()) == overlay();
    }

    // The companion writes `message` (after `afterMs`); true once the window has received it.
    bool companionSays(const QString &text, int afterMs = 0, int waitMs = 10000)
    {
        QSignalSpy received(IPCServer::instance(), &IPCServer::sReceived);
        IPCServer::instance()->sendData(
            QJsonObject {{"type", "relay"}, {"text", text}, {"after", afterMs}});
        return received.wait(afterMs + waitMs) && received.last().at(0).toString() == text;
    }
    // Everything sent to the companion before this call has been recorded when it returns.
    bool companionCaughtUp() { return companionSays(compact({{"type", "noop"}})); }

    // False when another window could not take the focus from the main window.
    bool activateOther()
    {
        m_other.show();
        m_other.raise();
        m_other.activateWindow();
        return QTest::qWaitForWindowActive(&m_other) && !m_window->isActiveWindow();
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
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        QVERIFY(tray_test::icon_shown());
        m_other.setGeometry(1300, 50, 200, 100);

        // Connected, but the companion has not announced itself.
        QTRY_VERIFY_WITH_TIMEOUT(m_companion.connected(), 20000);
        // The companion's end connects before the server has taken the connection; until then
        // what the window sends goes nowhere.
        QVERIFY(QTest::qWaitFor(
            [this] {
                return companionSays(compact({{"type", "noop"}}), 0, 500);
            },
            20000));
        QVERIFY(!IPCServer::instance()->bConnected);
        QTRY_COMPARE(currentPage(), QString("audioEnhancerPage"));
    }

    // From the home page's Downloader tile, with no companion connection: the window is dimmed,
    // the home page current; 51 ticks look for the connection, then the wait ends without a word
    // to the companion and the window is usable again.
    void downloaderWithoutConnection()
    {
        const int eventsBefore = queued_event_names().size();
        child<QAbstractButton>(child<QWidget>(m_window, "homePage"), "btnDownloader")->click();
        QCOMPARE(currentPage(), QString("homePage"));
        QVERIFY(child<MenuButton>(m_window, "btnHome")->isChecked());
        const QSize size = m_window->size();
        QVERIFY(overlayCovers(size));

        QCOMPARE(waitTimers().size(), 1);
        QTimer *timer = waitTimers().first();
        QSignalSpy ticks(timer, &QTimer::timeout);
        QSignalSpy gone(timer, &QObject::destroyed);
        // The overlay keeps the size it got at the click.
        m_window->resize(size + QSize(80, 40));
        QTRY_COMPARE(m_window->size(), size + QSize(80, 40));
        QCOMPARE(overlay()->size(), size);

        QVERIFY(gone.wait(15000));
        QCOMPARE(ticks.count(), 51);
        QVERIFY(!overlay()->isVisible());
        QVERIFY(companionCaughtUp());
        QCOMPARE(m_companion.count(kShow), 0);
        QCOMPARE(events_since(eventsBefore), QStringList());
        m_window->resize(size);

        // The companion was never brought forward: a reopen request tells it nothing.
        QVERIFY(tray_test::click_icon());
        QVERIFY(companionCaughtUp());
        QCOMPARE(m_companion.count(kShow), 0);
        QVERIFY(!overlay()->isVisible());
    }

    // Two clicks start two waits over one counter; "connect_suc" a second later: each wait sends
    // "show" on its next tick.
    void downloaderTwiceThenLateConnection()
    {
        const int eventsBefore = queued_event_names().size();
        m_window->onBtnDownloaderClicked();
        m_window->onBtnDownloaderClicked();
        QCOMPARE(waitTimers().size(), 2);
        QList<QPointer<QTimer>> timers;
        for (QTimer *timer : waitTimers())
            timers << timer;

        int waitsWhenConnected = -1;
        QMetaObject::Connection noting =
            connect(IPCServer::instance(), &IPCServer::sReceived, this, [&](const QString &data) {
                if (data.contains("connect_suc"))
                    waitsWhenConnected = waitTimers().size();
            });
        QVERIFY(companionSays(compact({{"type", "connect_suc"}}), 1000));
        disconnect(noting);
        QCOMPARE(waitsWhenConnected, 2);
        QVERIFY(IPCServer::instance()->bConnected);

        QTRY_VERIFY_WITH_TIMEOUT(!timers.at(0) && !timers.at(1), 5000);
        QVERIFY(companionCaughtUp());
        QCOMPARE(m_companion.count(kShow), 2);
        QCOMPARE(events_since(eventsBefore), QStringList({"home_downloader", "home_downloader"}));
        QVERIFY(overlayCovers(m_window->size()));
    }

    // Connected: "show" and the event at once, no wait.
    void downloaderWhenConnected()
    {
        QVERIFY(companionSays(compact({{"type", "show"}})));
        m_window->onBtnEnhancerClicked();
        const int eventsBefore = queued_event_names().size();
        const int shows = m_companion.count(kShow);

        m_window->onBtnDownloaderClicked();
        QCOMPARE(events_since(eventsBefore), QStringList {"home_downloader"});
        QCOMPARE(waitTimers().size(), 0);
        QCOMPARE(currentPage(), QString("homePage"));
        QVERIFY(overlayCovers(m_window->size()));
        QVERIFY(companionCaughtUp());
        QCOMPARE(m_companion.count(kShow), shows + 1);
    }

    // The companion is in front: a tray click shows the window under its overlay and asks the
    // companion forward again.
    void trayClickAfterDownloaderSendsShow()
    {
        const int shows = m_companion.count(kShow);
        m_window->hide();
        QVERIFY(tray_test::click_icon());
        QTRY_VERIFY(m_window->isVisible());
        QVERIFY(companionCaughtUp());
        QCOMPARE(m_companion.count(kShow), shows + 1);
        QVERIFY(overlay()->isVisible());
    }

    // "show": the overlay goes, the window shows with the home page and is activated a second
    // later; the companion is no longer in front, so the next reopen tells it nothing.
    void showAfterDownloader()
    {
        m_window->onBtnEnhancerClicked();
        m_window->hide();
        QVERIFY(activateOther());
        QVERIFY(companionSays(compact({{"type", "show"}})));
        QVERIFY(!overlay()->isVisible());
        QVERIFY(m_window->isVisible());
        QCOMPARE(currentPage(), QString("homePage"));
        QVERIFY(child<MenuButton>(m_window, "btnHome")->isChecked());
        QVERIFY(!child<MenuButton>(m_window, "btnDownloader")->isChecked());
        QVERIFY(!m_window->isActiveWindow());
        QTRY_VERIFY_WITH_TIMEOUT(m_window->isActiveWindow(), 5000);

        const int shows = m_companion.count(kShow);
        m_window->hide();
        QVERIFY(tray_test::click_icon());
        QTRY_VERIFY(m_window->isVisible());
        QVERIFY(companionCaughtUp());
        QCOMPARE(m_companion.count(kShow), shows);
    }

    void fileMessages_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("page");
        QTest::newRow("converter") << "video_converter"
                                   << "v.mp4"
                                   << "videoConvertPage";
        QTest::newRow("compressor") << "video_compressor"
                                    << "v.mp4"
                                    << "avCompressorPage";
        QTest::newRow("trimmer") << "video_trimmer"
                                 << "v.mp4"
                                 << "videoTrimmerPage";
        QTest::newRow("merger") << "video_merger"
                                << "v.mp4"
                                << "videoMergerPage";
        // A real file, named relative to the test's folder: the page is handed an empty path and
        // adds nothing.
        QTest::newRow("relative path") << "video_converter"
                                       << "relative"
                                       << "";
    }

    // The home page shows first and the overlay goes; the page shows itself once it has the file;
    // the window is activated a second later.
    void fileMessages()
    {
        QFETCH(QString, type);
        QFETCH(QString, file);
        QFETCH(QString, page);
        MediaFactory media(m_dir.path());
        QVERIFY2(media.isValid(), qPrintable(media.lastError()));
        const QString video = media.video("v.mp4", QSize(160, 120), 25, 1.0, true);
        QVERIFY(!video.isEmpty());
        const QString path = file == "v.mp4" ? video : QDir::current().relativeFilePath(video);
        if (file != "v.mp4")
            QVERIFY(QFileInfo(path).isRelative() && QFileInfo::exists(path));
        QSignalSpy converterAdds(
            child<QWidget>(m_window, "videoConvertPage")->findChild<AddFileRunner *>(),
            &AddFileRunner::sActionFinished);

        m_window->onBtnDownloaderClicked();
        QVERIFY(overlay()->isVisible());
        m_window->onBtnEnhancerClicked();
        m_window->hide();
        QVERIFY(activateOther());
        DialogAnswerer answerer;

        QVERIFY(companionSays(compact({{"type", type}, {"filePath", path}})));
        QCOMPARE(currentPage(), QString("homePage"));
        QVERIFY(!overlay()->isVisible());
        QVERIFY(m_window->isVisible());
        QVERIFY(!m_window->isActiveWindow());
        // A page's add-file popup or dialog, a window inside the main window, may be the one in
        // front.
        QTRY_VERIFY_WITH_TIMEOUT(
            QApplication::activeWindow() && withinWindow(QApplication::activeWindow()), 5000);

        if (page.isEmpty()) {
            // A page shows itself before its add action ends.
            QVERIFY(converterAdds.count() == 1 || converterAdds.wait(30000));
            QCOMPARE(converterAdds.first(), QVariantList({QStringList(), QStringList()}));
            QCOMPARE(currentPage(), QString("homePage"));
            QCOMPARE(answerer.failures, QStringList());
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(currentPage(), page, 30000);
            QCOMPARE(answerer.failures, QStringList());
        }
        // Every add action ends while the answerer is here: a dialog one opened later would wait
        // for an answer for ever.
        const auto adding = [this] {
            for (const AddFileRunner *runner : m_window->findChildren<AddFileRunner *>())
                if (runner->runningCount() > 0 || runner->waitingRowCount() > 0)
                    return true;
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(!adding(), 30000);
    }

    void otherMessagesIgnored_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("Show") << compact({{"type", "Show"}});
        QTest::newRow("SHOW") << compact({{"type", "SHOW"}});
        QTest::newRow("Video_Converter")
            << compact({{"type", "Video_Converter"}, {"filePath", "v.mp4"}});
        QTest::newRow("Type") << compact({{"Type", "show"}});
        QTest::newRow("number") << compact({{"type", 1}});
        QTest::newRow("unknown") << compact({{"type", "open"}});
    }

    void otherMessagesIgnored()
    {
        QFETCH(QString, text);
        m_window->onBtnEnhancerClicked();
        m_window->hide();
        QVERIFY(companionSays(text.replace("v.mp4", m_dir.filePath("v.mp4"))));
        QVERIFY(!m_window->isVisible());
        QCOMPARE(currentPage(), QString("audioEnhancerPage"));
        QCOMPARE(page_showing_add_popup(pages()), nullptr);
        m_window->show();
    }

    // "active" brings the window forward at once and asks the accounts library for its login box
    // (which this build of the library does not have: the call returns at once).
    void activeBringsTheWindowForward()
    {
        m_window->hide();
        QVERIFY(activateOther());
        // Nobody is logged in: the login window opens over the window; the user closes it.
        QString modalShown;
        bool overTheWindow = false;
        QTimer closer;
        closer.setInterval(50);
        connect(&closer, &QTimer::timeout, [&] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                modalShown = QString::fromLatin1(modal->metaObject()->className());
                overTheWindow =
                    modal->parentWidget() && modal->parentWidget()->window() == m_window;
                modal->close();
            }
        });
        closer.start();
        QVERIFY(companionSays(compact({{"type", "active"}})));
        QVERIFY(m_window->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(modalShown.endsWith("LoginWindow"), 10000);
        QVERIFY(overTheWindow);
        closer.stop();
        QTRY_COMPARE(QApplication::activeModalWidget(), nullptr);
    }

    // Without jobs the tray's Quit asks nothing: "close" to the companion, the window goes.
    void quitWithoutJobs()
    {
        QuestionAnswerer answerer(false);
        QVERIFY(tray_test::choose("Quit"));
        QTRY_VERIFY_WITH_TIMEOUT(!m_window, 10000);
        QCOMPARE(answerer.asked, QStringList());
        QCOMPARE(m_quits, 1);
        QTRY_COMPARE_WITH_TIMEOUT(m_companion.count(indented_message({{"type", "close"}})), 1,
                                  10000);
    }
};

int main(int argc, char **argv)
{
    PrivateDisplay display;
    if (!display.start()) {
        qCritical("cannot start an X server of the test's own");
        return 1;
    }
    QApplication app(argc, argv);
    TestMainWindowCompanion test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_main_window_companion.moc"
