#include <QtTest>

#include "widget_test_helpers.h"

#include "common/utils_format.h"
#include "dialogs/add_file_dialog.h"
#include "dialogs/add_file_failed_dialog.h"
#include "media/add_file_cancel_delegate.h"

#include <QLabel>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>

using namespace widget_test;

namespace {

struct CountingDelegate : IAddFileCancelDelegate
{
    int calls = 0;
    void setCanceled() override { ++calls; }
};

QStringList listed(QListView *view)
{
    QStringList rows;
    for (int i = 0; view->model() && i < view->model()->rowCount(); ++i)
        rows << view->model()->index(i, 0).data().toString();
    return rows;
}

} // namespace

class TestAddFileDialogs : public QObject
{
    Q_OBJECT

private slots:
    void progressPopupShowsFileAndCreeps()
    {
        AddFileDialog dialog(nullptr);
        QCOMPARE(dialog.property("DontEffectMaskLayer").toBool(), true);
        auto *name = child<QLabel>(&dialog, "lblFileName");
        auto *count = child<QLabel>(&dialog, "lblPercent");
        auto *bar = child<QProgressBar>(&dialog, "progressBar");
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        const QString longPath = "/media/" + QString(80, QChar('x')) + "/holiday.mp4";
        dialog.setFileNameAndProgress(longPath, 2, 5);
        QCOMPARE(count->text(), QString("2/5"));
        QCOMPARE(name->text(), format_middle_elide_text(longPath, name->font(), 300));
        QVERIFY(name->text().endsWith("holiday.mp4") && name->text().size() < longPath.size());
        QCOMPARE(bar->value(), 0);

        // The bar moves by itself while the same file is in hand, and starts again with the next.
        QTRY_VERIFY_WITH_TIMEOUT(bar->value() >= 2, 5000);
        dialog.setFileNameAndProgress("/media/b.mp4", 3, 5);
        QCOMPARE(bar->value(), 0);
        QCOMPARE(count->text(), QString("3/5"));
        QTRY_VERIFY_WITH_TIMEOUT(bar->value() >= 1, 5000);
    }

    void cancelTellsTheDelegateAndCloses_data()
    {
        QTest::addColumn<bool>("withDelegate");
        QTest::newRow("worker set") << true;
        QTest::newRow("no worker") << false;
    }

    void cancelTellsTheDelegateAndCloses()
    {
        QFETCH(bool, withDelegate);
        CountingDelegate delegate;
        AddFileDialog dialog(nullptr);
        if (withDelegate)
            dialog.setCancelDelegate(&delegate);
        dialog.setModal(true);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::mouseClick(child<QPushButton>(&dialog, "btnClose"), Qt::LeftButton);
        QCOMPARE(delegate.calls, withDelegate ? 1 : 0);
        QVERIFY(!dialog.isVisible());
    }

    void failureTipAndList_data()
    {
        QTest::addColumn<QStringList>("unsupported");
        QTest::addColumn<QStringList>("cantParse");
        QTest::addColumn<QString>("tip");

        const QStringList u {"/in/a.txt", "/in/b.doc"};
        const QStringList c {"/in/c.mp4"};
        QTest::newRow("unsupported only") << u << QStringList() << "The format is not supported.";
        QTest::newRow("invalid only") << QStringList() << c << "Invalid file.";
        QTest::newRow("both") << u << c << "The format is not supported or the file is invalid.";
        QTest::newRow("neither")
            << QStringList() << QStringList()
            << "The file is corrupt, or the format is not supported. Please add another file.";
    }

    void failureTipAndList()
    {
        QFETCH(QStringList, unsupported);
        QFETCH(QStringList, cantParse);
        QFETCH(QString, tip);

        AddFileFailedDialog dialog(nullptr);
        dialog.setTitle("Add file");
        dialog.setContent(unsupported, cantParse);
        QCOMPARE(child<QLabel>(&dialog, "lblDialogTitle")->text(), QString("Add file"));
        QCOMPARE(child<QLabel>(&dialog, "lblTip")->text(), tip);
        // The unsupported paths come first.
        QCOMPARE(listed(child<QListView>(&dialog, "listView")), unsupported + cantParse);
    }

    void failureDialogKeysAndButtons()
    {
        AddFileFailedDialog dialog(nullptr);
        dialog.setContent({"/in/a.txt"}, {});
        const int result = exec_with(&dialog, [&] {
            key_click(&dialog, Qt::Key_Return);
            key_click(&dialog, Qt::Key_Enter);
            QVERIFY(dialog.isVisible());
            key_click(&dialog, Qt::Key_Escape);
        });
        QCOMPARE(result, int(QDialog::Rejected));

        for (const char *button : {"btnYes", "btnClose"}) {
            AddFileFailedDialog box(nullptr);
            box.setContent({}, {"/in/c.mp4"});
            exec_with(&box,
                      [&] { QTest::mouseClick(child<QPushButton>(&box, button), Qt::LeftButton); });
            QVERIFY2(!box.isVisible(), button);
        }
    }

    void failureDialogMovesWithTheMouse()
    {
        AddFileFailedDialog dialog(nullptr);
        dialog.setContent({"/in/a.txt"}, {});
        QVERIFY(show_at(&dialog, QPoint(100, 100)));
        // A press on the tip, not on the caption: the whole dialog is a handle.
        QLabel *tip = child<QLabel>(&dialog, "lblTip");
        const QPoint from = tip->mapToGlobal(tip->rect().center());
        drag(&dialog, from, from + QPoint(60, 45));
        QTRY_COMPARE_WITH_TIMEOUT(dialog.pos(), QPoint(160, 145), 2000);
        // Released: moving the mouse again leaves it where it is.
        move_to(&dialog, from + QPoint(100, 100));
        QCOMPARE(dialog.pos(), QPoint(160, 145));
    }
};

QTEST_MAIN(TestAddFileDialogs)
#include "tst_add_file_dialogs.moc"
