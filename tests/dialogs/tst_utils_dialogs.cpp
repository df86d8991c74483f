// The warning box of an output path that cannot be written.
#include <QtTest>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

#include <unistd.h>

#include "dialogs/utils_dialogs.h"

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
};

QTEST_MAIN(TestUtilsDialogs)
#include "tst_utils_dialogs.moc"
