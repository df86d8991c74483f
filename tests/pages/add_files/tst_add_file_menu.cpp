#include <QtTest>

#include "widget_test_helpers.h"

#include "app/ormel_translator_manage.h"
#include "pages/add_files/add_file_menu.h"
#include "pages/add_files/add_file_wd.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

using namespace widget_test;

// The add popup and the empty-list area around a page's add button.
class TestAddFileMenu : public QObject
{
    Q_OBJECT

    // A page the popup opens from, shown and active.
    QWidget m_page;

    AddFileMenu *openMenu()
    {
        auto *menu = new AddFileMenu(&m_page);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->move(m_page.mapToGlobal(QPoint(40, 60)) + QPoint(-20, -10));
        menu->show();
        menu->activateWindow();
        menu->setFocus();
        return menu;
    }

private slots:
    void initTestCase()
    {
        m_page.resize(400, 300);
        m_page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_page));
        OrmelTranslatorManage::Instance()->parseTsFile(QStringLiteral(":/ts/en.ts"));
    }

    void choiceHidesSignalsOnceAndCloses_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("folder");
        QTest::newRow("+ Add Files") << "btnAddFile" << false;
        QTest::newRow("+ Add Folder") << "btnAddFolder" << true;
    }

    void choiceHidesSignalsOnceAndCloses()
    {
        QFETCH(QString, button);
        QFETCH(bool, folder);

        QPointer<AddFileMenu> menu = openMenu();
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QStringList heard;
        const auto note = [&](const QString &what) {
            heard << QString("%1 visible=%2").arg(what).arg(menu->isVisible());
        };
        connect(menu, &AddFileMenu::sMenuAddFile, this, [&] { note("file"); });
        connect(menu, &AddFileMenu::sMenuAddFolder, this, [&] { note("folder"); });

        QTest::mouseClick(child<QPushButton>(menu, qPrintable(button)), Qt::LeftButton);
        // Already hidden when the page hears of it, so the page's file dialog comes up alone.
        QCOMPARE(heard, QStringList {QString(folder ? "folder" : "file") + " visible=0"});
        QTRY_VERIFY_WITH_TIMEOUT(menu.isNull(), 2000);
        QCOMPARE(heard.size(), 1);
    }

    void focusLossClosesWithoutSignal()
    {
        QPointer<AddFileMenu> menu = openMenu();
        QVERIFY(QTest::qWaitForWindowActive(menu));
        QTRY_VERIFY_WITH_TIMEOUT(menu->hasFocus(), 2000);
        QSignalSpy files(menu.data(), &AddFileMenu::sMenuAddFile);
        QSignalSpy folders(menu.data(), &AddFileMenu::sMenuAddFolder);

        // The user clicks elsewhere: the page's window becomes the active one.
        m_page.activateWindow();
        QTRY_VERIFY_WITH_TIMEOUT(menu.isNull(), 2000);
        QCOMPARE(files.count(), 0);
        QCOMPARE(folders.count(), 0);
    }

    // Esc closes the popup, and so does a press elsewhere that moves no keyboard focus (without a
    // window manager a press on another window leaves the focus where it was); the press still
    // reaches its widget.
    void closesWithoutTheFocus_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Esc") << true;
        QTest::newRow("press elsewhere") << false;
    }

    void closesWithoutTheFocus()
    {
        QFETCH(bool, escape);
        QPushButton elsewhere(QStringLiteral("Elsewhere"), &m_page);
        elsewhere.setGeometry(200, 200, 120, 30);
        elsewhere.show();
        QSignalSpy pressed(&elsewhere, &QPushButton::clicked);
        m_page.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&m_page));

        QPointer<AddFileMenu> menu = new AddFileMenu(&m_page);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->move(m_page.mapToGlobal(QPoint(40, 60)));
        menu->show();
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QSignalSpy files(menu.data(), &AddFileMenu::sMenuAddFile);

        if (escape)
            QTest::keyClick(menu.data(), Qt::Key_Escape);
        else
            QTest::mouseClick(&elsewhere, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(menu.isNull(), 2000);
        QCOMPARE(files.count(), 0);
        QCOMPARE(pressed.count(), escape ? 0 : 1);
    }

    void areaOffersAddFilesAndTakesNoDrops()
    {
        AddFileWd area;
        QSignalSpy clicked(&area, &AddFileWd::sAddFileClicked);
        QSignalSpy dropped(&area, &AddFileWd::sFileDropped);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        QVERIFY(!child<QLabel>(&area, "lblAddFilesTitle2")->isVisible());
        QTest::mouseClick(child<QPushButton>(&area, "btnAddFile"), Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);

        // A drag over the area is left to what lies beneath it.
        QVERIFY(!area.acceptDrops());
        QMimeData files;
        files.setUrls({QUrl::fromLocalFile("/in/a.mp4")});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &files, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(&area, &enter);
        QVERIFY(!enter.isAccepted());
        QCOMPARE(dropped.count(), 0);
    }

    void titleFollowsLanguage_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");

        // A text of the key file, under its context there.
        QTest::newRow("listed text") << "Are you sure to delete the selected item?"
                                     << "Are you sure to delete the selected item?"
                                     << "Übersetzt";
        QTest::newRow("unlisted text") << "Convert your videos"
                                       << "Convert your videos"
                                       << "Convert your videos";
        QTest::newRow("never set") << ""
                                   << "Title"
                                   << "";
    }

    void titleFollowsLanguage()
    {
        QFETCH(QString, title);
        QFETCH(QString, before);
        QFETCH(QString, after);

        AddFileWd area;
        if (!title.isEmpty())
            area.setTitle(title);
        QLabel *label = child<QLabel>(&area, "lblAddFilesTitle");
        QCOMPARE(label->text(), before);
        QCOMPARE(area.property("txt").toString(), title);

        TableTranslator translator;
        translator.add("StdDeleteFileQuestionDialog", "Are you sure to delete the selected item?",
                       "Übersetzt");
        translator.add("AddFileWd", "+ Add Files", "+ Dateien");
        QVERIFY(QCoreApplication::installTranslator(&translator));
        // The change reaches the widgets through the event loop.
        QTRY_COMPARE_WITH_TIMEOUT(child<QPushButton>(&area, "btnAddFile")->text(),
                                  QString("+ Dateien"), 2000);
        QCOMPARE(label->text(), after);
        QCoreApplication::removeTranslator(&translator);
    }
};

QTEST_MAIN(TestAddFileMenu)
#include "tst_add_file_menu.moc"
