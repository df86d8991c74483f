#include <QFileDialog>
#include <QLabel>
#include <QListView>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include "client_configuration.h"
#include "dialogs/add_file_dialog.h"
#include "dialogs/add_file_failed_dialog.h"
#include "filing_test_helpers.h"
#include "main_window/main_window.h"
#include "main_window_test_helpers.h"
#include "media_factory.h"
#include "platform/cef_view_widget.h"
#include "upgrade_manage/std_upgrade_manager.h"
#include "widget_test_helpers.h"
#include "widgets/menu_button.h"

using namespace widget_test;

namespace {

const char *const kNavigationButtons[] = {
    "btnHome",   "btnConverter",      "btnDownloader", "btnCompressor", "btnTrimmer",
    "btnMerger", "btnImageConverter", "btnVideoToGif", "btnEnhancer",   "btnProduct"};

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

    MainWindow *m_window = nullptr;
    QTemporaryDir m_media;
    // Configuration host and version document; the configuration names no product page.
    TestHttpServer m_server;

    QString currentPage()
    {
        return child<QStackedWidget>(m_window, "rightWd")->currentWidget()->objectName();
    }
    MenuButton *button(const char *name) { return child<MenuButton>(m_window, name); }
    QStringList checkedButtons()
    {
        QStringList checked;
        for (const char *name : kNavigationButtons)
            if (button(name)->isChecked())
                checked << name;
        return checked;
    }
    // The enhancer page in front, as after start.
    void backToEnhancer()
    {
        m_window->onBtnEnhancerClicked();
        QCOMPARE(currentPage(), QString("audioEnhancerPage"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        serve_client_configuration(
            m_server,
            {{"productUrl", ""}, {"upgradeJsonMac", m_server.url("/version.json").toString()}});
        m_server.setReply("GET", "/version.json",
                          TestHttpServer::Reply(200, version_document("3.0.0")));
    }

    // Every function finds the window made, shown and on the enhancer once its start has run;
    // the first one makes it itself, to see it before it shows.
    void init()
    {
        if (m_window
            || QLatin1String(QTest::currentTestFunction()) == QLatin1String("startsOnTheEnhancer"))
            return;
        m_window = MainWindow::instance();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        QTRY_COMPARE(queued_event_names().count("home_enhancer"), 1);
    }

    void startsOnTheEnhancer()
    {
        m_window = MainWindow::instance();
        QCOMPARE(MainWindow::instance(), m_window);
        QCOMPARE(m_window->size(), QSize(1044, 680));
        QCOMPARE(m_window->minimumSize(), QSize(1044, 680));
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));

        QStringList shown;
        for (const char *name : kNavigationButtons)
            if (button(name)->isVisible())
                shown << name;
        QCOMPARE(shown, QStringList {"btnEnhancer"});
        QCOMPARE(button("btnEnhancer")->titleLabel()->text(), QString("Audio Enhancer"));
        QVERIFY(!child<QWidget>(m_window, "line")->isVisible());
        QCOMPARE(checkedButtons(), QStringList {"btnEnhancer"});
        QCOMPARE(currentPage(), QString("audioEnhancerPage"));

        // The pages by index, the enhancer last.
        auto *stack = child<QStackedWidget>(m_window, "rightWd");
        QStringList pages;
        for (int i = 0; i < stack->count(); ++i)
            pages << stack->widget(i)->objectName();
        QCOMPARE(pages, QStringList({"homePage", "avCompressorPage", "videoTrimmerPage",
                                     "videoConvertPage", "videoToGifPage", "videoMergerPage",
                                     "downloaderPage", "imageConverterPage", "productPage",
                                     "audioEnhancerPage"}));

        // Once the loop runs the enhancer entry is clicked once more.
        QTRY_COMPARE(queued_event_names().count("home_enhancer"), 1);
        QCOMPARE(checkedButtons(), QStringList {"btnEnhancer"});
        QCOMPARE(currentPage(), QString("audioEnhancerPage"));
    }

    // The configuration names no product page: no Products entry and no browser view. The
    // start-up login's report then starts one silent update check.
    void startUpWithoutProductsPage()
    {
        QTRY_COMPARE_WITH_TIMEOUT(m_server.requestCount("/version.json"), 1, 15000);
        QCOMPARE(m_server.requestCount("/cliconf/clarivo"), 1);
        QVERIFY(!button("btnProduct")->isVisible());
        QVERIFY(!child<QWidget>(m_window, "line")->isVisible());
        QWidget *productPage = child<QWidget>(m_window, "productPage");
        QVERIFY(!productPage->findChild<CefViewWidget *>());
        QVERIFY(!productPage->layout());

        // The badge is made all the same, hidden with its button.
        QLabel *badge = nullptr;
        for (QLabel *label :
             button("btnProduct")->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
            if (label->geometry() == QRect(106, 3, 36, 24))
                badge = label;
        QVERIFY(badge);
        QVERIFY(badge->hasScaledContents());
        QVERIFY(!badge->pixmap(Qt::ReturnByValue).isNull());

        // Up to date: nothing to show.
        QTRY_VERIFY(StdUpgradeManager::getInstance()->isIdle());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(m_server.requestCount("/version.json"), 1);
    }

    void navigationSlots_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("event");
        QTest::newRow("home") << "onBtnHomeClicked"
                              << "btnHome"
                              << "homePage"
                              << "";
        QTest::newRow("converter") << "onBtnConverterClicked"
                                   << "btnConverter"
                                   << "videoConvertPage"
                                   << "home_Converter";
        QTest::newRow("gif") << "onBtnVideoToGifClicked"
                             << "btnVideoToGif"
                             << "videoToGifPage"
                             << "home_GIF";
        QTest::newRow("trimmer") << "onBtnTrimmerClicked"
                                 << "btnTrimmer"
                                 << "videoTrimmerPage"
                                 << "home_trimmer";
        QTest::newRow("merger") << "onBtnMergerClicked"
                                << "btnMerger"
                                << "videoMergerPage"
                                << "home_merger";
        QTest::newRow("image") << "onBtnImageConverterClicked"
                               << "btnImageConverter"
                               << "imageConverterPage"
                               << "home_image_converter";
        QTest::newRow("compressor") << "onBtnCompressorClicked"
                                    << "btnCompressor"
                                    << "avCompressorPage"
                                    << "home_compressor";
        QTest::newRow("products") << "onBtnPorductClicked"
                                  << "btnProduct"
                                  << "productPage"
                                  << "home_products";
        QTest::newRow("enhancer") << "onBtnEnhancerClicked"
                                  << "btnEnhancer"
                                  << "audioEnhancerPage"
                                  << "home_enhancer";
    }

    // Every call counts, for a hidden button and for the page already in front.
    void navigationSlots()
    {
        QFETCH(QString, slot);
        QFETCH(QString, button);
        QFETCH(QString, page);
        QFETCH(QString, event);
        const int eventsBefore = queued_event_names().size();
        for (int call = 0; call < 2; ++call) {
            QVERIFY(QMetaObject::invokeMethod(m_window, qPrintable(slot)));
            QCOMPARE(currentPage(), page);
            QCOMPARE(checkedButtons(), QStringList {button});
        }
        const QStringList expected = event.isEmpty() ? QStringList() : QStringList({event, event});
        QCOMPARE(events_since(eventsBefore), expected);
        QCOMPARE(button == "btnEnhancer", this->button(qPrintable(button))->isVisible());
        backToEnhancer();
    }

    void homePageRequests_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("openFile");
        QTest::addColumn<bool>("openAudioSetting");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QStringList>("fileDialogs");
        const QStringList none;
        const QStringList converter {"home_Converter"};
        QTest::newRow("converter")
            << 1 << false << false << "videoConvertPage" << converter << none;
        QTest::newRow("converter, files") << 1 << true << false << "videoConvertPage" << converter
                                          << QStringList {"multi Select files"};
        QTest::newRow("converter, audio") << 1 << false << true << "videoConvertPage" << converter
                                          << QStringList {"single Select file"};
        QTest::newRow("converter, both") << 1 << true << true << "videoConvertPage" << converter
                                         << QStringList {"single Select file"};
        QTest::newRow("compressor, both")
            << 3 << true << true << "avCompressorPage" << QStringList {"home_compressor"} << none;
        QTest::newRow("gif") << 4 << false << false << "videoToGifPage" << QStringList {"home_GIF"}
                             << none;
        QTest::newRow("trimmer, files")
            << 5 << true << false << "videoTrimmerPage" << QStringList {"home_trimmer"}
            << QStringList {"multi Select files"};
        QTest::newRow("trimmer, audio only")
            << 5 << false << true << "videoTrimmerPage" << QStringList {"home_trimmer"} << none;
        QTest::newRow("merger") << 6 << true << false << "videoMergerPage"
                                << QStringList {"home_merger"} << none;
        QTest::newRow("image") << 7 << false << false << "imageConverterPage"
                               << QStringList {"home_image_converter"} << none;
        QTest::newRow("0") << 0 << true << true << "audioEnhancerPage" << none << none;
        QTest::newRow("8") << 8 << true << true << "audioEnhancerPage" << none << none;
    }

    void homePageRequests()
    {
        QFETCH(int, type);
        QFETCH(bool, openFile);
        QFETCH(bool, openAudioSetting);
        DialogAnswerer answerer;
        const int eventsBefore = queued_event_names().size();

        // As the home page asks.
        auto *home = child<HomePage>(m_window, "homePage");
        emit home->sButtonClicked(HomePage::HomePageType(type), openFile, openAudioSetting);

        QTEST(currentPage(), "page");
        QTEST(events_since(eventsBefore), "events");
        QTEST(answerer.fileDialogs, "fileDialogs");
        backToEnhancer();
    }

    void addFileToPages_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("page"); // empty: the file is refused, the page stays
        QTest::addColumn<QString>("event");
        QTest::newRow("converter") << "addFileToConverter"
                                   << "v.mp4"
                                   << "videoConvertPage"
                                   << "home_Converter";
        QTest::newRow("converter, corrupt") << "addFileToConverter"
                                            << "bad.mp4"
                                            << ""
                                            << "";
        QTest::newRow("compressor") << "addFileToCompressor"
                                    << "a.wav"
                                    << "avCompressorPage"
                                    << "home_compressor";
        QTest::newRow("compressor, text") << "addFileToCompressor"
                                          << "note.txt"
                                          << ""
                                          << "";
        QTest::newRow("trimmer") << "addFileToTrimmer"
                                 << "v.mp4"
                                 << "videoTrimmerPage"
                                 << "home_trimmer";
        QTest::newRow("trimmer, corrupt") << "addFileToTrimmer"
                                          << "bad.mp4"
                                          << ""
                                          << "";
        QTest::newRow("merger") << "addFileToMerger"
                                << "v.mp4"
                                << "videoMergerPage"
                                << "home_merger";
        QTest::newRow("merger, sound only") << "addFileToMerger"
                                            << "sound.mp4"
                                            << ""
                                            << "";
        QTest::newRow("merger, audio file") << "addFileToMerger"
                                            << "a.wav"
                                            << ""
                                            << "";
    }

    void addFileToPages()
    {
        QFETCH(QString, slot);
        QFETCH(QString, file);
        QFETCH(QString, page);
        QFETCH(QString, event);
        QVERIFY(m_media.isValid());
        MediaFactory media(m_media.path());
        QVERIFY2(media.isValid(), qPrintable(media.lastError()));
        QString path;
        if (file == "v.mp4")
            path = media.video(file, QSize(160, 120), 25, 1.5, true);
        else if (file == "sound.mp4")
            path = media.tone(file, 440, 1.0);
        else if (file == "a.wav")
            path = media.tone(file, 440, 1.0);
        else if (file == "bad.mp4")
            path = media.corrupt(file);
        else
            QVERIFY(write_all(path = m_media.filePath(file), "text"));
        QVERIFY(!path.isEmpty());

        DialogAnswerer answerer;
        const int eventsBefore = queued_event_names().size();
        QVERIFY(QMetaObject::invokeMethod(m_window, qPrintable(slot), Q_ARG(QString, path)));
        // The page itself decides, once its worker is through.
        QCOMPARE(currentPage(), QString("audioEnhancerPage"));

        QWidget *receiver = page_showing_add_popup(child<QStackedWidget>(m_window, "rightWd"));
        QVERIFY2(receiver, "the page's add-file popup shows");
        auto *popup = receiver->findChild<AddFileDialog *>();
        QTRY_VERIFY_WITH_TIMEOUT(!popup->isVisible(), 30000);
        // One path was handed over.
        QCOMPARE(child<QLabel>(popup, "lblPercent")->text(), QString("1/1"));

        if (page.isEmpty()) {
            QCOMPARE(answerer.failures, QStringList {QFileInfo(path).absoluteFilePath()});
            QCOMPARE(currentPage(), QString("audioEnhancerPage"));
            for (const QString &sent : events_since(eventsBefore))
                QVERIFY2(!sent.startsWith("home_"), qPrintable(sent));
        } else {
            QTRY_COMPARE(currentPage(), page);
            QCOMPARE(receiver->objectName(), page);
            QCOMPARE(answerer.failures, QStringList());
            // A single file added to the trimmer opens its cut editor.
            QCOMPARE(answerer.cutEditors, page == "videoTrimmerPage" ? 1 : 0);
            QCOMPARE(events_since(eventsBefore).count(event), 1);
            backToEnhancer();
        }
    }

    void languageChange()
    {
        for (const char *name : kNavigationButtons)
            button(name)->setText("stale");
        TableTranslator translator;
        translator.add("MainWindow", "Audio Enhancer", "Audio-Verbesserer");
        translator.add("MainWindow", "Converter", "Konverter");
        QVERIFY(QCoreApplication::installTranslator(&translator));

        // The change reaches the widgets through the event loop.
        QTRY_COMPARE_WITH_TIMEOUT(button("btnEnhancer")->titleLabel()->text(),
                                  QString("Audio-Verbesserer"), 2000);
        for (const char *name : kNavigationButtons)
            QCOMPARE(button(name)->text(), QString());
        QCOMPARE(child<QLabel>(m_window, "label")->text(), QString());
        QCOMPARE(button("btnConverter")->titleLabel()->text(), QString("Konverter"));
        QCOMPARE(button("btnMerger")->titleLabel()->text(), QString("Joiner"));
        QCOMPARE(m_window->windowTitle(), QString());

        QCoreApplication::removeTranslator(&translator);
        QTRY_COMPARE_WITH_TIMEOUT(button("btnEnhancer")->titleLabel()->text(),
                                  QString("Audio Enhancer"), 2000);
        QCOMPARE(checkedButtons(), QStringList {"btnEnhancer"});
    }

    // The title bar's window-button slots and the menu's old language slot stay slots that change
    // nothing: state, size, page and the checked entry are as before.
    void slotsThatDoNothing_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::newRow("onBtnMinClicked") << "onBtnMinClicked";
        QTest::newRow("onBtnMaxRestoreClicked") << "onBtnMaxRestoreClicked";
        QTest::newRow("onChangeLanguage") << "onChangeLanguage";
    }

    void slotsThatDoNothing()
    {
        QFETCH(QString, slot);
        const QRect geometry = m_window->geometry();
        const int events = queued_event_names().size();
        QVERIFY(QMetaObject::invokeMethod(m_window, qPrintable(slot)));
        QCOMPARE(m_window->windowState(), Qt::WindowNoState);
        QCOMPARE(m_window->geometry(), geometry);
        QVERIFY(m_window->isVisible());
        QCOMPARE(currentPage(), QString("audioEnhancerPage"));
        QCOMPARE(checkedButtons(), QStringList {"btnEnhancer"});
        QCOMPARE(queued_event_names().size(), events);
    }

    // One window without a parent, which comes back from the task bar when asked.
    void mainWindowIsOneAndComesBack()
    {
        QCOMPARE(MainWindow::instance(), m_window);
        QVERIFY(!m_window->parent());

        m_window->showMinimized();
        m_window->showInstance();
        QTRY_VERIFY(m_window->isVisible());
        QVERIFY(!(m_window->windowState() & Qt::WindowMinimized));
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
