// The main window's first size and place on screens of several sizes; the program itself opens at
// a scale that makes its form larger than the screen in tst_tonvexa_program.
#include <QtTest>

#include <QWidget>

#include "app/first_window_geometry.h"

class TestFirstWindowGeometry : public QObject
{
    Q_OBJECT

private slots:
    void fittedSize_data()
    {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<QSize>("fitted");
        QTest::newRow("room to spare") << QSize(1920, 1080) << QSize(1044, 680);
        QTest::newRow("exactly the size") << QSize(1044, 680) << QSize(1044, 680);
        QTest::newRow("too low") << QSize(1066, 666) << QSize(1022, 666);
        QTest::newRow("too narrow") << QSize(900, 1000) << QSize(900, 586);
        QTest::newRow("too small both ways") << QSize(522, 300) << QSize(460, 300);
        QTest::newRow("no screen") << QSize() << QSize(1044, 680);
    }

    void fittedSize()
    {
        QFETCH(QSize, available);
        QFETCH(QSize, fitted);
        QCOMPARE(size_fitted_to(QSize(1044, 680), available), fitted);
    }

    void centredPosition_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("position");
        QTest::newRow("centred") << QSize(1044, 680) << QRect(0, 0, 1600, 1000) << QPoint(278, 160);
        QTest::newRow("beside a panel")
            << QSize(1044, 680) << QRect(64, 32, 1536, 968) << QPoint(310, 176);
        // Larger than the screen: the title row stays on it.
        QTest::newRow("taller than the screen")
            << QSize(1280, 800) << QRect(0, 0, 1280, 720) << QPoint(0, 0);
        QTest::newRow("larger, below a panel")
            << QSize(1280, 800) << QRect(0, 27, 1024, 741) << QPoint(0, 27);
    }

    void centredPosition()
    {
        QFETCH(QSize, size);
        QFETCH(QRect, available);
        QFETCH(QPoint, position);
        QCOMPARE(centred_in(size, available), position);
    }

    // The window and its minimum shrink together, so that the window can be as small as it opens;
    // a window that fits keeps the form's minimum.
    void windowShrinksWithItsMinimum()
    {
        QWidget window;
        window.setMinimumSize(1044, 680);
        window.resize(1044, 680);
        fit_first_window(&window, QRect(0, 0, 1600, 1000), 1.0);
        QCOMPARE(window.size(), QSize(1044, 680));
        QCOMPARE(window.minimumSize(), QSize(1044, 680));

        // 1600 x 1000 at 1.5: 1066.67 x 666.67 logical pixels, which the screen gives as 1067 x
        // 667.
        fit_first_window(&window, QRect(0, 0, 1067, 667), 1.5);
        QCOMPARE(window.size(), QSize(1022, 666));
        QCOMPARE(window.minimumSize(), QSize(1022, 666));
    }
};

QTEST_MAIN(TestFirstWindowGeometry)
#include "tst_first_window_geometry.moc"
