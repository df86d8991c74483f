#include "widget_test_helpers.h"

#include <QDialog>
#include <QEventLoop>
#include <QtTest>

using namespace widget_test;

// The dialog helpers of the widget tests: a test waiting for a box that never shows fails at
// once instead of hanging until the suite's time-out.
class TestWidgetTestHelpers : public QObject
{
    Q_OBJECT

private slots:
    void withModalActsOnTheBox()
    {
        QDialog box;
        int result = -1;
        QVERIFY(with_modal(
            [&](QWidget *modal) {
                QCOMPARE(modal, &box);
                box.accept();
            },
            [&] { result = box.exec(); }));
        QCOMPARE(result, int(QDialog::Accepted));
    }

    void withModalFailsWithoutABox()
    {
        QEXPECT_FAIL("", "no box shows", Continue);
        QVERIFY(!with_modal([](QWidget *) { QFAIL("no box to act on"); }, [] {}, 100));
    }

    // `call` waits for a window that is not modal: the helper closes it, so the test goes on.
    void withModalClosesWhatTheCallWaitsFor()
    {
        QDialog window;
        bool acted = true;
        QEXPECT_FAIL("", "the window waited for is not modal", Continue);
        acted = with_modal([](QWidget *) {},
                           [&] {
                               window.show();
                               QEventLoop loop;
                               connect(&window, &QDialog::finished, &loop, &QEventLoop::quit);
                               loop.exec();
                           },
                           100);
        QVERIFY(!acted);
        QVERIFY(!window.isVisible());
    }

    void execWithActsOnTheShownDialog()
    {
        QDialog dialog;
        QCOMPARE(exec_with(&dialog, [&] { dialog.done(7); }), 7);
    }
};

QTEST_MAIN(TestWidgetTestHelpers)
#include "tst_widget_test_helpers.moc"
