// The Finished list's row and its menu over the real task manager and the downloader database of
// the test's own home, with real files in a folder of the test.
#include <QtTest>

#include "downloaded_test_helpers.h"
#include "widget_test_helpers.h"

#include "downloader/ormelmobileutil.h"
#include "downloader/ui/downloaded_list_item_widget.h"
#include "downloader/ui/downloaded_menu.h"
#include "pages/rows/add_to_other_menu.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

using namespace widget_test;
using namespace downloaded_test;

namespace {

// One row shown in a list, as the Finished list holds it.
struct RowHost
{
    QListWidget list;
    QListWidgetItem *entry = nullptr;
    DownloadedListItemWidget *row = nullptr;

    RowHost(int fileId, const QString &path, int width = 1000)
    {
        list.resize(width, 200);
        entry = new QListWidgetItem(&list);
        entry->setSizeHint(QSize(0, 90));
        row = new DownloadedListItemWidget(fileId, entry, &list);
        row->setFileName(path);
        list.setItemWidget(entry, row);
    }
    bool show()
    {
        list.show();
        return QTest::qWaitForWindowExposed(&list);
    }
    QString nameStyle() const { return child<QLabel>(row, "lblFileName")->styleSheet(); }
};

QStringList shown_tools(AddToOtherMenu *menu)
{
    QStringList texts;
    for (QPushButton *button : menu->findChildren<QPushButton *>(QRegularExpression("^btnAddTo")))
        if (!button->isHidden())
            texts << button->text();
    return texts;
}

} // namespace

class TestDownloadedListItemWidget : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    Ormelmobileutil *m_bridge = nullptr;
    QString m_folder;

    QString path(const QString &name) const { return QDir(m_folder).filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_bridge = new Ormelmobileutil();
        QVERIFY(DownloaderDataManage::instance());
    }
    void cleanupTestCase() { delete m_bridge; }
    void init()
    {
        clear_library();
        m_folder = m_dir.filePath(QUuid::createUuid().toString(QUuid::WithoutBraces));
        QVERIFY(QDir().mkpath(m_folder));
    }

    // The five entries from top to bottom; each reports its choice once and closes the menu.
    void menuEntries_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QByteArray>("signal");
        QTest::newRow("play") << "downloadedMenuPlayBtn" << QByteArray(SIGNAL(sPlay()));
        QTest::newRow("copy link")
            << "downloadedMenuCopyLinkBtn" << QByteArray(SIGNAL(sCopyLink()));
        QTest::newRow("open link")
            << "downloadedMenuOpenLinkBtn" << QByteArray(SIGNAL(sOpenLink()));
        QTest::newRow("delete") << "downloadedMenuDeleteBtn" << QByteArray(SIGNAL(sDelete()));
        QTest::newRow("file location")
            << "downloadedMenuFileLocationBtn" << QByteArray(SIGNAL(sFileLocation()));
    }
    void menuEntries()
    {
        QFETCH(QString, button);
        QFETCH(QByteArray, signal);
        QWidget owner;
        QPointer<DownloadedMenu> menu = new DownloadedMenu(&owner);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        QStringList texts;
        QLayout *layout =
            child<QPushButton>(menu, "downloadedMenuPlayBtn")->parentWidget()->layout();
        for (int i = 0; i < layout->count(); ++i)
            texts << qobject_cast<QPushButton *>(layout->itemAt(i)->widget())->text();
        QCOMPARE(texts, QStringList({"Play", "Copy Link", "Open Link in Browse", "Delete",
                                     "Open File Location"}));

        QSignalSpy chosen(menu.data(), signal.constData());
        QSignalSpy others(menu.data(), SIGNAL(sPlay()));
        menu->popupAt(QPoint(100, 100));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QTest::mouseClick(child<QPushButton>(menu, qPrintable(button)), Qt::LeftButton);
        QCOMPARE(chosen.count(), 1);
        if (button != "downloadedMenuPlayBtn")
            QCOMPARE(others.count(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(menu.isNull(), 2000);
    }

    void rename_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("others");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("blanks simplified") << "Clip.mp4" << QStringList() << " my  clip "
                                           << "my clip.mp4";
        QTest::newRow("same name") << "Clip.mp4" << QStringList() << "Clip"
                                   << "Clip.mp4";
        QTest::newRow("only blanks") << "Clip.mp4" << QStringList() << "   "
                                     << "Clip.mp4";
        QTest::newRow("name taken") << "Clip.mp4" << QStringList {"Other.mp4"} << "Other"
                                    << "Other(1).mp4";
        QTest::newRow("leading dot") << "Clip.mp4" << QStringList() << ".x"
                                     << "unknown.x.mp4";
        QTest::newRow("last suffix kept") << "a.b.mp4" << QStringList() << "c"
                                          << "c.mp4";
        QTest::newRow("markup and unusual characters kept")
            << "Clip.mp4" << QStringList() << "a#b?c%d<i>"
            << "a#b?c%d<i>.mp4";
        QTest::newRow("slash refused") << "Clip.mp4" << QStringList() << "a/b"
                                       << "Clip.mp4";
        QTest::newRow("folder above refused") << "Clip.mp4" << QStringList() << "../up"
                                              << "Clip.mp4";
        QTest::newRow("dot refused") << "Clip.mp4" << QStringList() << "."
                                     << "Clip.mp4";
        QTest::newRow("dot dot refused") << "Clip.mp4" << QStringList() << ".."
                                         << "Clip.mp4";
        QTest::newRow("NUL refused") << "Clip.mp4" << QStringList() << QString("a") + QChar(0) + "b"
                                     << "Clip.mp4";
    }
    // Typed into the row's editor and ended with Return: the file on disk, the task's stored path
    // and the shown name follow; the file never leaves its folder.
    void rename()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, others);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QVERIFY(write_file(path(file), "clip"));
        for (const QString &other : others)
            QVERIFY(write_file(path(other), "other"));
        const int fileId = add_finished_task(FinishedTask {"Clip title", path(file)});
        QVERIFY(fileId > 0);
        RowHost host(fileId, path(file));
        QVERIFY(host.show());

        QTest::mouseClick(child<QPushButton>(host.row, "btnRename"), Qt::LeftButton);
        QLineEdit *editor = child<QLineEdit>(host.row, "lineEditRename");
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->text(), QFileInfo(file).completeBaseName());
        editor->setText(typed);
        QTest::keyClick(editor, Qt::Key_Return);

        QVERIFY(!editor->isVisible());
        QVERIFY(child<QLabel>(host.row, "lblFileName")->isVisible());
        QVERIFY(QFile::exists(path(expected)));
        QCOMPARE(QDir(m_folder)
                     .entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot)
                     .size(),
                 1 + others.size());
        QCOMPARE(host.row->filePath(), path(expected));
        QCOMPARE(stored_path(fileId), path(expected));
        QCOMPARE(child<QLabel>(host.row, "lblFileName")->text(),
                 QFileInfo(expected).completeBaseName());
        QVERIFY(DownloaderDataManage::instance()->isCleanDeletedFilesTimerActive());
    }

    // A name longer than the file system takes is cut on a character boundary, with room for "(n)".
    void renameFitsLongNameToFileSystem()
    {
        QVERIFY(write_file(path("Clip.mp4")));
        const int fileId = add_finished_task(FinishedTask {"Clip", path("Clip.mp4")});
        RowHost host(fileId, path("Clip.mp4"));
        QVERIFY(host.show());
        QTest::mouseClick(child<QPushButton>(host.row, "btnRename"), Qt::LeftButton);
        const QString typed = QString(200, QChar(0x732B));
        child<QLineEdit>(host.row, "lineEditRename")->setText(typed);
        QTest::keyClick(child<QLineEdit>(host.row, "lineEditRename"), Qt::Key_Return);

        const QFileInfo renamed(stored_path(fileId));
        QVERIFY(renamed.exists());
        QCOMPARE(renamed.absolutePath(), QFileInfo(m_folder).absoluteFilePath());
        QCOMPARE(renamed.suffix(), QString("mp4"));
        QVERIFY(typed.startsWith(renamed.completeBaseName()));
        QVERIFY(renamed.fileName().toUtf8().size() + 8 <= 255);
        QVERIFY(!QFile::exists(path("Clip.mp4")));
    }

    // Return ends the rename and the editor's loss of focus ends it again: one rename only.
    void returnThenClickRenamesOnce()
    {
        QVERIFY(write_file(path("Clip.mp4")));
        QVERIFY(write_file(path("Other.mp4")));
        const int fileId = add_finished_task(FinishedTask {"Clip", path("Clip.mp4")});
        RowHost host(fileId, path("Clip.mp4"));
        QLineEdit elsewhere(&host.list);
        elsewhere.move(0, 150);
        QVERIFY(host.show());
        QTest::mouseClick(child<QPushButton>(host.row, "btnRename"), Qt::LeftButton);
        QVERIFY(child<QLineEdit>(host.row, "lineEditRename")->hasFocus());
        child<QLineEdit>(host.row, "lineEditRename")->setText("Other");
        QTest::keyClick(child<QLineEdit>(host.row, "lineEditRename"), Qt::Key_Return);
        QTest::mouseClick(&elsewhere, Qt::LeftButton);
        elsewhere.setFocus();

        QCOMPARE(QDir(m_folder).entryList(QDir::Files), QStringList({"Other(1).mp4", "Other.mp4"}));
        QCOMPARE(stored_path(fileId), path("Other(1).mp4"));
    }

    // The file went away before the rename: the user is told, and no editor opens.
    void renameOfMissingFileTellsUser()
    {
        const int fileId = add_finished_task(FinishedTask {"Gone", path("Gone.mp4")});
        RowHost host(fileId, path("Gone.mp4"));
        QVERIFY(host.show());
        QString told;
        QVERIFY(with_modal(
            [&](QWidget *box) {
                for (QLabel *label : box->findChildren<QLabel *>())
                    told += label->text();
                qobject_cast<QDialog *>(box)->reject();
            },
            [&] { QTest::mouseClick(child<QPushButton>(host.row, "btnRename"), Qt::LeftButton); }));
        QVERIFY(told.contains("File does not exist"));
        QVERIFY(!child<QLineEdit>(host.row, "lineEditRename")->isVisible());
        QVERIFY(child<QLabel>(host.row, "lblFileName")->isVisible());
    }

    void duration_data()
    {
        QTest::addColumn<QString>("duration");
        QTest::addColumn<bool>("shown");
        QTest::newRow("zero") << "0:00" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("minutes") << "03:25" << true;
        QTest::newRow("hours") << "1:02:03" << true;
    }
    void duration()
    {
        QFETCH(QString, duration);
        QFETCH(bool, shown);
        RowHost host(1, path("a.mp4"));
        host.row->setDuration("01:00");
        host.row->setDuration(duration);
        QCOMPARE(child<QLabel>(host.row, "lblDuration")->isVisibleTo(host.row), shown);
        if (shown)
            QCOMPARE(child<QLabel>(host.row, "lblDuration")->text(), duration);
    }

    // The name gets the row's width minus 440, minus the CC mark when it shows; the tooltip holds
    // the whole name as text.
    void nameRoomFollowsRowWidth()
    {
        const QString name =
            QString("A very long title of a downloaded clip ").repeated(8) + "<b>end";
        RowHost host(1, path(name + ".mp4"));
        QVERIFY(host.show());
        const QFontMetrics metrics(child<QLabel>(host.row, "lblFileName")->font());
        const auto shownWidth = [&] {
            return metrics.horizontalAdvance(child<QLabel>(host.row, "lblFileName")->text());
        };
        host.row->resize(900, 90);
        const int narrow = shownWidth();
        QVERIFY(narrow <= 460);
        host.row->resize(1000, 90);
        const int wide = shownWidth();
        QVERIFY(wide <= 560);
        QVERIFY(wide > narrow + 60);
        host.row->showCC(true);
        host.row->setElidedTitle();
        QVERIFY(shownWidth() <= 560 - child<QLabel>(host.row, "lblSubtitle")->width());
        QVERIFY(child<QLabel>(host.row, "lblFileName")->text().endsWith(QChar(0x2026)));
        QVERIFY(child<QLabel>(host.row, "lblFileName")->toolTip().contains(name.toHtmlEscaped()));
        QCOMPARE(child<QLabel>(host.row, "lblFileName")->textFormat(), Qt::PlainText);
    }

    void touchingTheRow_data()
    {
        QTest::addColumn<bool>("isNew");
        QTest::addColumn<bool>("missing");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<QString>("colour");
        QTest::newRow("new, click")
            << true << false << "click" << QByteArray(SIGNAL(sClickedItem(int))) << "#101417";
        QTest::newRow("new, double click plays")
            << true << false << "double click" << QByteArray(SIGNAL(sPlayItem(int))) << "#101417";
        QTest::newRow("new, right click")
            << true << false << "right click" << QByteArray(SIGNAL(sRightClickedItem(int)))
            << "#101417";
        QTest::newRow("new, menu copy link")
            << true << false << "copy link" << QByteArray(SIGNAL(sCopyLink(int))) << "#101417";
        QTest::newRow("new, Delete key keeps new")
            << true << false << "delete key" << QByteArray(SIGNAL(sRemoveItem(int))) << "#7419E3";
        QTest::newRow("new, folder button")
            << true << false << "folder" << QByteArray(SIGNAL(sOpenFileLocation(int))) << "#101417";
        QTest::newRow("missing, click")
            << false << true << "click" << QByteArray(SIGNAL(sClickedItem(int))) << "#9C9C9C";
        QTest::newRow("missing, menu play")
            << false << true << "play" << QByteArray(SIGNAL(sPlayItem(int))) << "#9C9C9C";
        QTest::newRow("missing, right click")
            << false << true << "right click" << QByteArray(SIGNAL(sRightClickedItem(int)))
            << "#9C9C9C";
    }
    // What the row reports with its file id, and the name's colour afterwards.
    void touchingTheRow()
    {
        QFETCH(bool, isNew);
        QFETCH(bool, missing);
        QFETCH(QString, action);
        QFETCH(QByteArray, signal);
        QFETCH(QString, colour);
        RowHost host(42, path("a.mp4"));
        host.row->setIsNew(isNew);
        if (missing)
            host.row->setIsDeleted(true);
        QVERIFY(host.show());
        QSignalSpy reported(host.row, signal.constData());
        const QPoint inside(300, 60);
        if (action == "click") {
            QTest::mouseClick(host.row, Qt::LeftButton, Qt::NoModifier, inside);
        } else if (action == "double click") {
            QTest::mouseDClick(host.row, Qt::LeftButton, Qt::NoModifier, inside);
        } else if (action == "right click") {
            QContextMenuEvent event(QContextMenuEvent::Mouse, inside,
                                    host.row->mapToGlobal(inside));
            QApplication::sendEvent(host.row, &event);
            auto *menu = host.row->findChild<DownloadedMenu *>();
            QVERIFY(menu && menu->isVisible());
            menu->close();
        } else if (action == "delete key") {
            host.row->setFocus();
            QTest::keyClick(host.row, Qt::Key_Delete);
        } else if (action == "folder") {
            QTest::mouseClick(child<QPushButton>(host.row, "btnOpenFileLocation"), Qt::LeftButton);
        } else {
            QTest::mouseClick(child<QPushButton>(host.row, "btnShowMenu"), Qt::LeftButton);
            auto *menu = host.row->findChild<DownloadedMenu *>();
            QVERIFY(menu && menu->isVisible());
            const char *entry =
                action == "play" ? "downloadedMenuPlayBtn" : "downloadedMenuCopyLinkBtn";
            QTest::mouseClick(child<QPushButton>(menu, entry), Qt::LeftButton);
        }
        QCOMPARE(reported.count(), 1);
        QCOMPARE(reported.first().first().toInt(), 42);
        QCOMPARE(host.nameStyle(), QString("color: %1;").arg(colour));
    }

    // The menu opens 9 px left of and above the pointer, 186 px further left near the right edge
    // of the screen, and never beyond the available area.
    void menuPlacement()
    {
        RowHost host(1, path("a.mp4"));
        QVERIFY(host.show());
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const auto openAt = [&](const QPoint &global) {
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), global);
            QApplication::sendEvent(host.row, &event);
            auto *menu = host.row->findChild<DownloadedMenu *>();
            const QRect geometry = menu ? menu->geometry() : QRect();
            if (menu)
                delete menu;
            return geometry;
        };
        const QRect middle = openAt(area.topLeft() + QPoint(100, 100));
        QCOMPARE(middle.topLeft(), area.topLeft() + QPoint(91, 91));
        const QPoint nearRight(area.right() - 20, area.top() + 100);
        const QRect right = openAt(nearRight);
        QVERIFY(right.left() <= nearRight.x() - 186 - 9);
        QVERIFY(area.contains(right));
        const QRect bottom = openAt(QPoint(area.left() + 100, area.bottom() - 5));
        QVERIFY(area.contains(bottom));
    }

    void addToAnotherList_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<uint>("filetype");
        QTest::newRow("audio") << "song.mp3" << uint(LibraryItem::Music);
        QTest::newRow("video") << "clip.mp4" << uint(LibraryItem::Video);
    }
    // Music and video files alike are offered all four tools, with the task's file.
    void addToAnotherList()
    {
        QFETCH(QString, file);
        QFETCH(uint, filetype);
        QVERIFY(write_file(path(file)));
        FinishedTask task {"song", path(file)};
        task.filetype = filetype;
        const int fileId = add_finished_task(task);
        RowHost host(fileId, path(file));
        QVERIFY(host.show());
        QTest::mouseClick(child<QPushButton>(host.row, "btnShowAddToOtherMneu"), Qt::LeftButton);
        auto *menu = host.row->findChild<AddToOtherMenu *>();
        QVERIFY(menu && menu->isVisible());
        QCOMPARE(menu->filePath(), path(file));
        QCOMPARE(shown_tools(menu), QStringList({"Add to Converter", "Add to Compressor",
                                                 "Add to Trimmer", "Add to Joiner"}));
        QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(menu->geometry()));
        menu->close();
    }
};

QTEST_MAIN(TestDownloadedListItemWidget)
#include "tst_downloaded_list_item_widget.moc"
