#include <QtTest>

#include "history_test_helpers.h"
#include "main_window_test_helpers.h"
#include "media_factory.h"
#include "widget_test_helpers.h"
#include "window_stand_in.h"

#include "dialogs/add_file_dialog.h"
#include "pages/finished/finished_list_item_widget.h"
#include "pages/finished/finished_list_widget.h"
#include "pages/finished/finished_wd.h"
#include "pages/rows/add_to_other_menu.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>

using namespace widget_test;

// The popup that sends a finished file to another tool page of the window it is handed.
class TestAddToOtherMenu : public QObject
{
    Q_OBJECT

    QTemporaryDir m_files;
    StandInWindow *m_window = nullptr;

    QStackedWidget *pages() { return child<QStackedWidget>(m_window, "rightWd"); }

    static QStringList shownEntries(AddToOtherMenu *menu)
    {
        QStringList texts;
        for (QPushButton *button :
             menu->findChildren<QPushButton *>(QRegularExpression("^btnAddTo")))
            if (!button->isHidden())
                texts << button->text();
        return texts;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_files.isValid());
        m_window = &test_window();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }
    void init() { clear_history(); }

    void entriesBySuffix_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("height");
        QTest::newRow("MKV") << "out.mkv" << 168;
        QTest::newRow("MP4") << "out.mp4" << 168;
        QTest::newRow("MOV, upper case") << "out.MOV" << 168;
        QTest::newRow("MP3") << "out.mp3" << 140;
        QTest::newRow("FLAC") << "out.flac" << 140;
        QTest::newRow("WAV") << "out.wav" << 140;
        QTest::newRow("GIF") << "out.gif" << 140;
    }

    // Opened from a finished row: the joiner only takes video.
    void entriesBySuffix()
    {
        QFETCH(QString, file);
        QFETCH(int, height);
        QVERIFY(add_history_record(m_files.path(), file, Database::Convert).id);
        FinishedWd tab;
        tab.initData(Database::Convert);
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        FinishedListItemWidget *row =
            child<FinishedListWidget>(&tab, "finishedListWidget")->rowAt(0);
        QTest::mouseClick(child<QPushButton>(row, "btnShowAddToOtherMneu"), Qt::LeftButton);
        auto *menu = row->findChild<AddToOtherMenu *>();
        QVERIFY(menu);
        QVERIFY(menu->isVisible());
        QCOMPARE(menu->filePath(), row->filePath());

        QStringList expected {"Add to Converter", "Add to Compressor", "Add to Trimmer"};
        if (height == 168)
            expected << "Add to Joiner";
        QCOMPARE(shownEntries(menu), expected);
        QCOMPARE(menu->height(), height);
        // Wider only where the font needs it.
        QVERIFY(menu->width() >= 202);
        QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(menu->geometry()));
    }

    // A finished row inside a window finds that window's services: the entry hands them the file.
    void rowInAWindowHandsTheFileToIt()
    {
        QVERIFY(add_history_record(m_files.path(), "out.mp4", Database::Convert).id);
        StandInWindow window;
        auto *tab = new FinishedWd(&window);
        tab->initData(Database::Convert);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        FinishedListItemWidget *row =
            child<FinishedListWidget>(tab, "finishedListWidget")->rowAt(0);
        QTest::mouseClick(child<QPushButton>(row, "btnShowAddToOtherMneu"), Qt::LeftButton);
        auto *menu = row->findChild<AddToOtherMenu *>();
        QVERIFY(menu);
        QTest::mouseClick(child<QPushButton>(menu, "btnAddToCompressor"), Qt::LeftButton);
        QCOMPARE(window.handedFiles.size(), 1);
        QCOMPARE(window.handedFiles.first().first, WindowPage::Compressor);
        QCOMPARE(window.handedFiles.first().second, row->filePath());
        QVERIFY(window.shownPages.isEmpty());
    }

    void entryHandsAbsolutePathToPage_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("page");
        QTest::newRow("converter") << "btnAddToConverter"
                                   << "videoConvertPage";
        QTest::newRow("compressor") << "btnAddToCompressor"
                                    << "avCompressorPage";
        QTest::newRow("trimmer") << "btnAddToTrimmer"
                                 << "videoTrimmerPage";
        QTest::newRow("merger") << "btnAddToMerger"
                                << "videoMergerPage";
    }

    // The page's add pipeline gets the file's absolute path; this file is no media, so the page
    // lists it as failed.
    void entryHandsAbsolutePathToPage()
    {
        QFETCH(QString, entry);
        QFETCH(QString, page);
        MediaFactory media(m_files.path());
        const QString file = media.corrupt("broken.mkv");
        QVERIFY(!file.isEmpty());
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_files.path()));
        QPointer<AddToOtherMenu> menu = new AddToOtherMenu("broken.mkv", m_window, m_window);
        QDir::setCurrent(previous);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popupAt(QPoint(100, 100));
        QVERIFY(QTest::qWaitForWindowExposed(menu));

        DialogAnswerer answerer;
        QTest::mouseClick(child<QPushButton>(menu, qPrintable(entry)), Qt::LeftButton);
        QWidget *receiver = page_showing_add_popup(pages());
        QVERIFY2(receiver, "a page's add-file popup shows");
        QVERIFY(!menu || !menu->isVisible());
        QCOMPARE(receiver->objectName(), page);
        auto *popup = receiver->findChild<AddFileDialog *>();
        QTRY_VERIFY_WITH_TIMEOUT(!popup->isVisible(), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(answerer.failures,
                                  QStringList {QFileInfo(file).absoluteFilePath()}, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(menu.isNull(), 2000);
    }

    void closesWithoutChoice_data()
    {
        QTest::addColumn<bool>("shadowPress");
        QTest::newRow("press on the shadow") << true;
        QTest::newRow("focus elsewhere") << false;
    }

    void closesWithoutChoice()
    {
        QFETCH(bool, shadowPress);
        QPointer<AddToOtherMenu> menu =
            new AddToOtherMenu(m_files.filePath("any.mp4"), m_window, m_window);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popupAt(QPoint(100, 100));
        QVERIFY(QTest::qWaitForWindowActive(menu));
        if (shadowPress)
            send_mouse(menu, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton,
                       Qt::LeftButton);
        else
            m_window->activateWindow();
        QTRY_VERIFY_WITH_TIMEOUT(menu.isNull(), 2000);
        QCOMPARE(page_showing_add_popup(pages()), nullptr);
    }
};

QTEST_MAIN(TestAddToOtherMenu)
#include "tst_add_to_other_menu.moc"
