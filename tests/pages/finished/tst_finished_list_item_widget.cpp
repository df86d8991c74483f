#include <QtTest>

#include "history_test_helpers.h"
#include "widget_test_helpers.h"

#include "base/database.h"
#include "common/utils_file.h"
#include "common/utils_format.h"
#include "dialogs/message_dialog.h"
#include "dialogs/std_delete_file_question_dialog.h"
#include "pages/finished/finished_list_item_widget.h"
#include "pages/finished/finished_list_widget.h"
#include "pages/finished/finished_menu.h"
#include "pages/finished/finished_wd.h"
#include "widgets/std_label.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

using namespace widget_test;

Q_DECLARE_METATYPE(Database::ConvertType)

// Takes the "file" addresses that would go to the desktop while it lives.
class FileUrlCatcher : public QObject
{
    Q_OBJECT

public:
    FileUrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~FileUrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    // Local paths of the addresses, in the order they came.
    QStringList paths() const
    {
        QStringList result;
        for (const QUrl &url : urls)
            result << url.toLocalFile();
        return result;
    }

    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls.append(url); }
};

// The rows of a Finished tab and their menu, over a real history file in the test's own data
// folder; what would open on the desktop is caught.
class TestFinishedListItemWidget : public QObject
{
    Q_OBJECT

    QTemporaryDir m_files;
    FileUrlCatcher *m_opened = nullptr;
    std::unique_ptr<FinishedWd> m_tab;

    FinishedListWidget *list()
    {
        return child<FinishedListWidget>(m_tab.get(), "finishedListWidget");
    }

    // A shown and active tab of `type` whose top row is the record of a new file `name` in
    // `folder` (the test's folder by default).
    FinishedListItemWidget *rowFor(Database::ConvertType type, const QString &name,
                                   QString folder = QString(), const QByteArray &bytes = "data")
    {
        if (folder.isEmpty())
            folder = m_files.path();
        if (!add_history_record(folder, name, type, bytes).id)
            return nullptr;
        m_tab.reset(new FinishedWd);
        m_tab->initData(type);
        m_tab->resize(900, 400);
        m_tab->show();
        m_tab->activateWindow();
        if (!QTest::qWaitForWindowActive(m_tab.get()) || list()->count() == 0)
            return nullptr;
        return list()->rowAt(0);
    }

    static FinishedMenu *openMenu(FinishedListItemWidget *row)
    {
        row->onBtnShowMenuClicked();
        auto *menu = row->findChild<FinishedMenu *>();
        if (menu && !QTest::qWaitForWindowActive(menu))
            return nullptr;
        return menu;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_files.isValid());
        m_opened = new FileUrlCatcher;
    }
    void cleanupTestCase() { delete m_opened; }
    void init()
    {
        m_tab.reset();
        clear_history();
        m_opened->urls.clear();
    }

    void rowShowsRecord()
    {
        const QString name = "An interview that goes on and on and on and on and on and on and on "
                             "and on and on and on";
        FinishedListItemWidget *row =
            rowFor(Database::Enhancer, name + ".flac", QString(), QByteArray(1500, 'x'));
        QVERIFY(row);
        auto *label = child<QLabel>(row, "lblFileName");
        QCOMPARE(label->toolTip(), name);
        QCOMPARE(label->text(), format_elide_text(name, label->font(), row->width() - 340));
        QVERIFY(label->text().endsWith(QChar(0x2026)));
        QCOMPARE(child<QLabel>(row, "lblFormat")->text(), QString("FLAC"));
        QCOMPARE(child<QLabel>(row, "lblResolution")->text(), QString("1920*1080"));
        QCOMPARE(child<QLabel>(row, "videoDuration")->text(), QString("02:05"));
        QCOMPARE(child<QLabel>(row, "lblFileSize")->text(), QString("1.46KB"));
        // The list gives its rows their look.
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor("#101417"));
        QCOMPARE(child<QLabel>(row, "lblFormat")->palette().color(QPalette::WindowText),
                 QColor("#797979"));

        // The name follows the row's width.
        const QString before = label->text();
        m_tab->resize(1400, 400);
        QTRY_VERIFY_WITH_TIMEOUT(label->text() != before, 2000);
        QCOMPARE(label->text(), format_elide_text(name, label->font(), row->width() - 340));
    }

    void hover_data()
    {
        QTest::addColumn<Database::ConvertType>("type");
        QTest::addColumn<bool>("playButton");
        QTest::newRow("converter") << Database::Convert << true;
        QTest::newRow("enhancer") << Database::Enhancer << true;
        QTest::newRow("gif") << Database::ToGif << false;
        QTest::newRow("image") << Database::ImageConverter << false;
    }

    // Sound and video rows offer a play button under the pointer; picture rows a clickable
    // thumbnail.
    void hover()
    {
        QFETCH(Database::ConvertType, type);
        QFETCH(bool, playButton);
        FinishedListItemWidget *row = rowFor(type, "out.gif");
        QVERIFY(row);
        auto *play = child<QPushButton>(row, "btnPlay");
        auto *thumbnail = child<StdLabel>(row, "thumbnail");
        QVERIFY(play->isHidden());
        send_enter(row);
        QCOMPARE(!play->isHidden(), playButton);
        QCOMPARE(thumbnail->cursor().shape(),
                 playButton ? Qt::ArrowCursor : Qt::PointingHandCursor);
        send_leave(row);
        QVERIFY(play->isHidden());
    }

    void openActions_data()
    {
        QTest::addColumn<Database::ConvertType>("type");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("opened"); // "file", "folder" or "" for nothing
        QTest::newRow("converter, play") << Database::Convert << "play"
                                         << "file";
        QTest::newRow("converter, thumbnail") << Database::Convert << "thumbnail"
                                              << "";
        QTest::newRow("enhancer, thumbnail") << Database::Enhancer << "thumbnail"
                                             << "";
        QTest::newRow("gif, thumbnail") << Database::ToGif << "thumbnail"
                                        << "file";
        QTest::newRow("image, thumbnail") << Database::ImageConverter << "thumbnail"
                                          << "file";
        QTest::newRow("open folder") << Database::Trim << "folder"
                                     << "folder";
        QTest::newRow("menu, play") << Database::Merge << "finishedMenuPlayBtn"
                                    << "file";
        QTest::newRow("menu, file location")
            << Database::Compressor << "finishedMenuFileLocationBtn"
            << "folder";
    }

    void openActions()
    {
        QFETCH(Database::ConvertType, type);
        QFETCH(QString, action);
        QFETCH(QString, opened);
        QTemporaryDir folder;
        FinishedListItemWidget *row = rowFor(type, "result.mp4", folder.path());
        QVERIFY(row);
        const auto act = [&] {
            if (action == "play") {
                send_enter(row);
                QTest::mouseClick(child<QPushButton>(row, "btnPlay"), Qt::LeftButton);
            } else if (action == "thumbnail") {
                QTest::mouseClick(child<StdLabel>(row, "thumbnail"), Qt::LeftButton);
            } else if (action == "folder") {
                QTest::mouseClick(child<QPushButton>(row, "btnOpenFileLocation"), Qt::LeftButton);
            } else {
                FinishedMenu *menu = openMenu(row);
                QVERIFY(menu);
                QTest::mouseClick(child<QPushButton>(menu, qPrintable(action)), Qt::LeftButton);
            }
        };
        act();
        const QString file = QDir(folder.path()).absoluteFilePath("result.mp4");
        const QStringList expected = opened == "file" ? QStringList {file}
                                     : opened == "folder"
                                         ? QStringList {QFileInfo(file).absolutePath()}
                                         : QStringList();
        QCOMPARE(m_opened->paths(), expected);
        if (opened.isEmpty())
            return;

        // Once the file is gone the row says so and opens nothing. From the menu, the message box
        // takes the focus, so the menu closes (and goes) while the box is up.
        m_opened->urls.clear();
        QVERIFY(QFile::remove(file));
        QString told;
        with_modal(
            [&](QWidget *box) {
                told = child<QLabel>(box, "lblMessage")->text();
                QTest::mouseClick(child<QPushButton>(box, "btnOk"), Qt::LeftButton);
            },
            act);
        QCOMPARE(told, QString("File does not exist"));
        QCOMPARE(m_opened->urls.size(), 0);
    }

    void rename_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("existing"); // other files in the folder
        QTest::addColumn<QString>("result");       // the output's name afterwards
        const QStringList none;
        QTest::newRow("unchanged") << "clip" << none << "clip.mp4";
        QTest::newRow("empty") << "" << none << "clip.mp4";
        QTest::newRow("blanks only") << "   " << none << "clip.mp4";
        QTest::newRow("blanks around") << "  clip  " << none << "clip.mp4";
        QTest::newRow("new name") << "Holiday" << none << "Holiday.mp4";
        QTest::newRow("inner blanks collapse") << " my   new \t name " << none << "my new name.mp4";
        QTest::newRow("taken") << "taken" << QStringList {"taken.mp4"} << "taken(1).mp4";
        QTest::newRow("taken twice")
            << "taken" << QStringList {"taken.mp4", "taken(1).mp4"} << "taken(2).mp4";
        QTest::newRow("underscore") << "my_song" << none << "my_song.mp4";
        QTest::newRow("marks a file name may hold")
            << "it's 100% #1: a*b?c \"d\" <e>|f" << none << "it's 100% #1: a*b?c \"d\" <e>|f.mp4";
        QTest::newRow("marks only") << "***" << none << "***.mp4";
        QTest::newRow("backslash") << "back\\slash" << none << "back\\slash.mp4";
        QTest::newRow("a folder below") << "sub/name" << none << "clip.mp4";
        QTest::newRow("the folder above") << "../escape" << none << "clip.mp4";
        // Cut to what a file name may hold, with room for a count.
        QTest::newRow("too long for a file name")
            << QString(300, 'a') << none << fit_file_base_name(QString(300, 'a'), "mp4") + ".mp4";
        QTest::newRow("NUL") << QString("nul") + QChar(0) + "x" << none << "clip.mp4";
        QTest::newRow("dot") << "." << none << "clip.mp4";
        QTest::newRow("dot dot") << " .. " << none << "clip.mp4";
    }

    void rename()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, existing);
        QFETCH(QString, result);
        QTemporaryDir parent;
        const QString folder = parent.filePath("out");
        for (const QString &name : existing)
            QVERIFY(write_all(QDir(folder).filePath(name), "other"));
        FinishedListItemWidget *row = rowFor(Database::Convert, "clip.mp4", folder, "the output");
        QVERIFY(row);
        const int id = row->getFileId();
        auto *name = child<QLabel>(row, "lblFileName");
        auto *edit = child<QLineEdit>(row, "lineEditRename");
        auto *button = child<QPushButton>(row, "btnRename");

        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!edit->isHidden());
        QVERIFY(name->isHidden() && button->isHidden());
        QCOMPARE(edit->text(), QString("clip"));
        QCOMPARE(edit->width(), qMax(name->width() + 30, 120));
        QTRY_VERIFY_WITH_TIMEOUT(edit->hasFocus(), 2000);
        edit->setText(typed);
        // Return ends it; the focus loss that follows must not rename a second time.
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(edit->isHidden());
        QVERIFY(!name->isHidden() && !button->isHidden());

        const QString target = QDir(folder).absoluteFilePath(result);
        QStringList files = existing;
        files << result;
        if (!existing.contains("taken.mp4") || result == "clip.mp4")
            files.removeAll(QString());
        files.sort();
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name), files);
        QCOMPARE(read_all(target), QByteArray("the output"));
        QCOMPARE(
            QDir(parent.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList {"out"});
        QCOMPARE(row->filePath(), target);
        QCOMPARE(name->toolTip(), QFileInfo(result).completeBaseName());
        QCOMPARE(stored_dest_path(Database::Convert, id), target);
    }

    void renameOfMissingFileTellsTheUser()
    {
        FinishedListItemWidget *row = rowFor(Database::Convert, "gone.mp4");
        QVERIFY(row);
        QVERIFY(QFile::remove(row->filePath()));
        QString told;
        with_modal(
            [&](QWidget *box) {
                told = child<QLabel>(box, "lblMessage")->text();
                QTest::mouseClick(child<QPushButton>(box, "btnOk"), Qt::LeftButton);
            },
            [&] { QTest::mouseClick(child<QPushButton>(row, "btnRename"), Qt::LeftButton); });
        QCOMPARE(told, QString("File does not exist"));
        QVERIFY(child<QLineEdit>(row, "lineEditRename")->isHidden());
    }

    void deleteRow_data()
    {
        QTest::addColumn<QString>("via"); // the row's own Delete key or its menu
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("alsoFile");
        QTest::newRow("key, record only") << "key"
                                          << "btnDelete" << false;
        QTest::newRow("key, record and file") << "key"
                                              << "btnDelete" << true;
        QTest::newRow("key, cancelled") << "key"
                                        << "btnCancel" << true;
        QTest::newRow("menu, record and file") << "menu"
                                               << "btnDelete" << true;
    }

    void deleteRow()
    {
        QFETCH(QString, via);
        QFETCH(QString, answer);
        QFETCH(bool, alsoFile);
        QVERIFY(add_history_record(m_files.path(), "kept.mp4", Database::Convert).id);
        QPointer<FinishedListItemWidget> row = rowFor(Database::Convert, "doomed.mp4");
        QVERIFY(!row.isNull());
        QCOMPARE(list()->count(), 2);
        const int id = row->getFileId();
        const QString file = row->filePath();

        // Heard after the tab: the row has left the list but is not deleted yet.
        int countAtSignal = -1;
        bool rowAliveAtSignal = false;
        QObject probe;
        connect(Database::instance(), &Database::sConvertHistoryItemDeleted, &probe,
                [&](int deleted) {
                    if (deleted != id)
                        return;
                    countAtSignal = list()->count();
                    rowAliveAtSignal = !row.isNull();
                });

        QString question;
        QPointer<FinishedMenu> menu;
        if (via == "menu") {
            menu = openMenu(row);
            QVERIFY(menu);
        }
        row->setFocus();
        with_modal(
            [&](QWidget *box) {
                question = child<QLabel>(box, "lblTitle")->text();
                child<QCheckBox>(box, "checkBox_alsoDeleteFile")->setChecked(alsoFile);
                QTest::mouseClick(child<QPushButton>(box, qPrintable(answer)), Qt::LeftButton);
            },
            [&] {
                if (menu)
                    QTest::mouseClick(child<QPushButton>(menu, "finishedMenuDeleteBtn"),
                                      Qt::LeftButton);
                else
                    QTest::keyClick(row, Qt::Key_Delete);
            });
        QCOMPARE(question, QString("Are you sure to delete the selected item?"));

        if (answer == "btnCancel") {
            QCOMPARE(list()->count(), 2);
            QVERIFY(QFileInfo::exists(file));
            QCOMPARE(stored_dest_path(Database::Convert, id), file);
            return;
        }
        QCOMPARE(countAtSignal, 1);
        QVERIFY(rowAliveAtSignal);
        QCOMPARE(stored_dest_path(Database::Convert, id), QString());
        QCOMPARE(QFileInfo::exists(file), !alsoFile);
        QCOMPARE(list()->rowAt(0)->getFileBaseName(), QString("kept"));
        QTRY_VERIFY_WITH_TIMEOUT(row.isNull(), 2000);
    }

    void menuEntries_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("Play") << "finishedMenuPlayBtn";
        QTest::newRow("Rename") << "finishedMenuRenameBtn";
        QTest::newRow("Delete") << "finishedMenuDeleteBtn";
        QTest::newRow("Open File Location") << "finishedMenuFileLocationBtn";
    }

    // Four entries; each one is hidden when the row hears of it and closed after.
    void menuEntries()
    {
        QFETCH(QString, entry);
        FinishedListItemWidget *row = rowFor(Database::Enhancer, "song.mp3");
        QVERIFY(row);
        QPointer<FinishedMenu> menu = openMenu(row);
        QVERIFY(menu);
        // Wider only where the font needs it.
        QCOMPARE(menu->height(), 168);
        QVERIFY(menu->width() >= 185);
        QStringList texts;
        for (QPushButton *button :
             menu->findChildren<QPushButton *>(QRegularExpression("^finishedMenu")))
            texts << button->text();
        QCOMPARE(texts, QStringList({"Play", "Rename", "Delete", "Open File Location"}));

        bool menuVisibleWhenHeard = true;
        bool renaming = false; // the row's edit, right after the row heard of the entry
        QString dialog;
        auto *edit = child<QLineEdit>(row, "lineEditRename");
        // Heard after the row.
        const auto heard = [&] {
            menuVisibleWhenHeard = menu && menu->isVisible();
            renaming = !edit->isHidden() && edit->text() == "song";
        };
        connect(menu, &FinishedMenu::sPlay, this, heard);
        connect(menu, &FinishedMenu::sRename, this, heard);
        connect(menu, &FinishedMenu::sDelete, this, heard);
        connect(menu, &FinishedMenu::sFileLocation, this, heard);
        const auto click = [&] {
            QTest::mouseClick(child<QPushButton>(menu, qPrintable(entry)), Qt::LeftButton);
        };
        if (entry == "finishedMenuDeleteBtn") {
            with_modal(
                [&](QWidget *box) {
                    dialog = box->metaObject()->className();
                    QTest::mouseClick(child<QPushButton>(box, "btnCancel"), Qt::LeftButton);
                },
                click);
        } else {
            click();
        }
        QVERIFY(!menuVisibleWhenHeard);
        QTRY_VERIFY_WITH_TIMEOUT(menu.isNull(), 2000);

        const QString file = row->filePath();
        if (entry == "finishedMenuPlayBtn")
            QCOMPARE(m_opened->paths(), QStringList {file});
        else if (entry == "finishedMenuFileLocationBtn")
            QCOMPARE(m_opened->paths(), QStringList {QFileInfo(file).absolutePath()});
        else
            QCOMPARE(m_opened->urls.size(), 0);
        QCOMPARE(renaming, entry == "finishedMenuRenameBtn");
        QCOMPARE(dialog, entry == "finishedMenuDeleteBtn" ? QString("StdDeleteFileQuestionDialog")
                                                          : QString());
    }

    void menuClosesOnFocusLossNotOnShadow()
    {
        FinishedListItemWidget *row = rowFor(Database::Convert, "clip.mp4");
        QVERIFY(row);
        QPointer<FinishedMenu> menu = openMenu(row);
        QVERIFY(menu);
        QTRY_VERIFY_WITH_TIMEOUT(menu->hasFocus(), 2000);
        send_mouse(menu, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
        send_mouse(menu, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton, Qt::NoButton);
        QVERIFY(menu->isVisible());

        m_tab->activateWindow();
        QTRY_VERIFY_WITH_TIMEOUT(menu.isNull(), 2000);
        QCOMPARE(m_opened->urls.size(), 0);
        QVERIFY(child<QLineEdit>(row, "lineEditRename")->isHidden());
    }

    void menuPlacement_data()
    {
        QTest::addColumn<QPoint>("click"); // from the screen's available area's top left
        QTest::addColumn<QPoint>("menu");  // the same, or -1 for "against the far edge"
        QTest::newRow("inside") << QPoint(200, 150) << QPoint(191, 141);
        QTest::newRow("near the right edge") << QPoint(-100, 150) << QPoint(-100 - 186 - 9, 141);
        QTest::newRow("near the bottom") << QPoint(200, -20) << QPoint(191, -1);
        QTest::newRow("bottom right corner") << QPoint(-5, -5) << QPoint(-5 - 186 - 9, -1);
    }

    // A right click opens the menu at the pointer, 186 px to the left near the desktop's right
    // edge, and never past the screen's available area.
    void menuPlacement()
    {
        QFETCH(QPoint, click);
        QFETCH(QPoint, menu);
        FinishedListItemWidget *row = rowFor(Database::Convert, "clip.mp4");
        QVERIFY(row);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const QPoint global(
            click.x() < 0 ? area.x() + area.width() + click.x() : area.x() + click.x(),
            click.y() < 0 ? area.y() + area.height() + click.y() : area.y() + click.y());
        QContextMenuEvent event(QContextMenuEvent::Mouse, row->mapFromGlobal(global), global);
        QApplication::sendEvent(row, &event);
        auto *opened = row->findChild<FinishedMenu *>();
        QVERIFY(opened);
        const QPoint expected(
            menu.x() < 0 ? area.x() + area.width() + menu.x() : area.x() + menu.x(),
            menu.y() < 0 ? area.y() + area.height() - opened->height() : area.y() + menu.y());
        QCOMPARE(opened->pos(), expected);
        QVERIFY(area.contains(opened->geometry()));
        opened->close();

        // The More button's menu stays inside the area too.
        opened = openMenu(row);
        QVERIFY(opened);
        QVERIFY(area.contains(opened->geometry()));
    }
};

QTEST_MAIN(TestFinishedListItemWidget)
#include "tst_finished_list_item_widget.moc"
