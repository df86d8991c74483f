// The warning box of an output path that cannot be written, the box of what nothing on the
// desktop could open, and the folder the file dialogs start in.
#include <QtTest>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <unistd.h>

#include "app/startup_services.h"
#include "dialogs/message_dialog.h"
#include "dialogs/utils_dialogs.h"
#include "widget_test_helpers.h"

class TestUtilsDialogs : public QObject
{
    Q_OBJECT

private slots:
    void notWritableWithoutBox_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("empty") << QString();
        QTest::newRow("address") << "https://example.com/out";
        QTest::newRow("writable folder") << QDir::tempPath();
        QTest::newRow("file in writable folder") << QDir::tempPath() + "/not-there.mp4";
    }
    void notWritableWithoutBox()
    {
        QFETCH(QString, path);
        QVERIFY(!warn_if_not_writable(path, nullptr, "Title"));
    }

    void notWritableShowsBox_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("parent is a regular file") << "parent file";
        QTest::newRow("read-only folder") << "read-only";
        // Its permission bits let root write; no file can be made in it all the same.
        QTest::newRow("folder that takes no file") << "proc";
    }
    void notWritableShowsBox()
    {
        QFETCH(QString, kind);
        const bool viaParentFile = kind == "parent file";
        QTemporaryDir dir;
        QString path;
        if (viaParentFile) {
            QFile plain(dir.filePath("plain"));
            QVERIFY2(plain.open(QIODevice::WriteOnly), qPrintable(plain.fileName()));
            plain.write("x");
            plain.close();
            path = dir.filePath("plain/sub/out put.mp4");
        } else if (kind == "proc") {
            path = "/proc/out put.mp4";
        } else {
            if (geteuid() == 0)
                QSKIP("permission bits do not stop root");
            const QString ro = dir.filePath("ro");
            QVERIFY(QDir().mkdir(ro));
            QVERIFY(QFile::setPermissions(ro, QFile::ReadOwner | QFile::ExeOwner));
            path = ro + "/out put.mp4";
        }

        QString title;
        QString text;
        bool seen = false;
        int buttons = 0;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            seen = true;
            title = box->windowTitle();
            text = box->text();
            buttons = box->buttons().size();
            // Closed whatever it offers: a wrong box fails the test below, it does not hold it.
            if (QAbstractButton *ok = box->button(QMessageBox::Ok))
                ok->click();
            else
                box->reject();
        });
        poll.start(10);
        QVERIFY(warn_if_not_writable(path, nullptr, "Output folder"));
        poll.stop();
        if (kind == "read-only")
            QFile::setPermissions(dir.filePath("ro"),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QVERIFY(seen);
        QCOMPARE(buttons, 1);
        QCOMPARE(title, QStringLiteral("Output folder"));
        QCOMPARE(text, QStringLiteral(
                           "Unable to write file out put.mp4\nPerhaps you do not have permission.\n"
                           "Try again with a different folder."));
    }

    void openFailureNamesWhat_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<QString>("text");
        const QString folder = QDir::tempPath();
        QTest::newRow("folder") << QUrl::fromLocalFile(folder)
                                << "The folder could not be opened, because no program to open it "
                                   "was found:\n"
                                       + folder;
        QTest::newRow("file") << QUrl::fromLocalFile(folder + "/<b>take</b> one.mp3")
                              << "The file could not be opened, because no program to open it was "
                                 "found:\n"
                                     + folder + "/<b>take</b> one.mp3";
        QTest::newRow("web page")
            << QUrl("https://www.example.org/help/guide/?lang=de&x=1")
            << "The web page could not be opened, because no web browser was found:\n"
               "https://www.example.org/help/guide/?lang=de&x=1";
        QTest::newRow("mail")
            << QUrl("mailto:support@example.org?subject=Tonvexa%20Feedback")
            << "No e-mail program was found. Please write to support@example.org.";
    }
    // Shown in the program's look without waiting: the whole text as it is (never as markup), the
    // OK button below it inside the box, over the window it belongs to.
    void openFailureNamesWhat()
    {
        QFETCH(QUrl, url);
        QFETCH(QString, text);
        QVERIFY(load_application_style_sheet());
        set_application_font();
        const auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
        QCOMPARE(open_failure_text(url).remove(QChar(0x200B)), text);

        QWidget window;
        window.setGeometry(100, 80, 1044, 680);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        tell_open_failure(url, &window);
        MessageDialog *box = nullptr;
        QTRY_VERIFY((box = window.findChild<MessageDialog *>()) && box->isVisible());
        auto *label = widget_test::child<QLabel>(box, "lblMessage");
        QCOMPARE(label->text().remove(QChar(0x200B)), text);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QVERIFY2(label->height() >= label->heightForWidth(label->width()),
                 qPrintable(QString::number(label->height())));
        auto *ok = widget_test::child<QPushButton>(box, "btnOk");
        QVERIFY(label->mapTo(box, QPoint(0, label->height())).y() <= ok->mapTo(box, QPoint()).y());
        QVERIFY(ok->mapTo(box, QPoint(0, ok->height())).y() + 24 <= box->height());
        QCOMPARE(box->geometry().center().x(), window.geometry().center().x());
        ok->click();
        QTRY_VERIFY(!window.findChild<MessageDialog *>());
    }

    // A folder that does not exist yet (the user's Videos folder of a fresh home) is not typed in
    // as a file name: the dialog starts in the nearest folder above it.
    void fileDialogsStartInAFolderThatExists()
    {
        QTemporaryDir home;
        const QString missing = home.filePath("Videos/more");
        QString start;
        QString typed;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *dialog = qobject_cast<QFileDialog *>(w);
                if (!dialog || !dialog->isVisible())
                    continue;
                start = dialog->directory().absolutePath();
                if (auto *name = dialog->findChild<QLineEdit *>("fileNameEdit"))
                    typed = name->text();
                dialog->reject();
            }
        });
        poll.start(10);
        QVERIFY(getOpenFileNames(nullptr, "Add Files", missing, "Files (*.mp3)").isEmpty());
        QCOMPARE(start, home.path());
        QCOMPARE(typed, QString());
        start.clear();
        QVERIFY(getExistingDirectory(nullptr, "Add Folder", missing).isEmpty());
        QCOMPARE(start, home.path());
    }
};

QTEST_MAIN(TestUtilsDialogs)
#include "tst_utils_dialogs.moc"
