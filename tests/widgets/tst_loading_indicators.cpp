#include <QLabel>
#include <QPainter>
#include <QTest>
#include <QtMath>

#include "widget_test_helpers.h"
#include "widgets/loading_button.h"
#include "widgets/loading_wd.h"
#include "widgets/std_loading.h"

using namespace widget_test;

namespace {

// One paint of the spinner on white.
QImage paint_once(StdLoading *spinner)
{
    QImage image(spinner->size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    spinner->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Ink around a point: the summed darkness of the pixels within `reach`; for a black dot in
// reach, about the dot's area.
double ink_near(const QImage &image, QPointF centre, double reach = 5)
{
    double ink = 0;
    for (int y = qFloor(centre.y() - reach); y <= qCeil(centre.y() + reach); ++y)
        for (int x = qFloor(centre.x() - reach); x <= qCeil(centre.x() + reach); ++x) {
            if (!image.rect().contains(x, y)
                || QLineF(QPointF(x + 0.5, y + 0.5), centre).length() > reach)
                continue;
            ink += (255 - qGray(image.pixel(x, y))) / 255.0;
        }
    return ink;
}

double total_ink(const QImage &image)
{
    double ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += (255 - qGray(image.pixel(x, y))) / 255.0;
    return ink;
}

// Ink of a dot of that radius with its 1 px outline.
double dot_ink(double radius)
{
    return M_PI * (radius + 0.5) * (radius + 0.5);
}

// Ring position k of a spinner, k steps of 45 degrees clockwise on screen from 3 o'clock.
QPointF ring_point(QPointF centre, double radius, double degreesClockwise)
{
    const double a = qDegreesToRadians(degreesClockwise);
    return centre + QPointF(radius * qCos(a), radius * qSin(a));
}

int largest_dot(const QImage &image, QPointF centre, double radius)
{
    int best = 0;
    for (int k = 1; k < 8; ++k)
        if (ink_near(image, ring_point(centre, radius, 45 * k))
            > ink_near(image, ring_point(centre, radius, 45 * best)))
            best = k;
    return best;
}

StdLoading *laid_out_spinner(QWidget *window, QSize size)
{
    auto *spinner = new StdLoading(window);
    spinner->setDotColor(Qt::black);
    spinner->setGeometry(QRect(QPoint(0, 0), size));
    window->resize(size + QSize(20, 20));
    window->show();
    return QTest::qWaitForWindowExposed(window) ? spinner : nullptr;
}

} // namespace

class TestLoadingIndicators : public QObject
{
    Q_OBJECT

private slots:
    void dotsTravelClockwise();
    void dotSettingsWaitForLayout();
    void pictureTurnsFiveDegreesPerPaint();
    void timerDrivesPaints();
    void turnsOnlyWhileShown();
    void overlayPanelFollowsWidth_data();
    void overlayPanelFollowsWidth();
    void overlayBackgroundAndLanguage();
    void loadingButton();
};

void TestLoadingIndicators::dotsTravelClockwise()
{
    QWidget window;
    StdLoading *spinner = laid_out_spinner(&window, QSize(40, 40));
    QVERIFY(spinner);
    const QPointF centre(20, 20);

    for (int paint = 0; paint < 10; ++paint) {
        const int frame = spinner->frame();
        const QImage image = paint_once(spinner);
        QCOMPARE(spinner->frame(), frame + 1);
        // Every dot sits on the circle of radius 15; the largest one is a full 8 px dot.
        for (int k = 0; k < 8; ++k)
            QVERIFY2(ink_near(image, ring_point(centre, 15, 45 * k)) > 5,
                     qPrintable(QString::number(k)));
        const int head = largest_dot(image, centre, 15);
        QCOMPARE(head, (frame) % 8);
        QVERIFY(qAbs(ink_near(image, ring_point(centre, 15, 45 * head)) - dot_ink(4)) < 5);
        // Behind the head, counter-clockwise, each dot is smaller than the one before.
        for (int back = 1; back < 8; ++back)
            QVERIFY(ink_near(image, ring_point(centre, 15, 45 * (head - back)))
                    < ink_near(image, ring_point(centre, 15, 45 * (head - back + 1))));
    }
    // The first paint put the head at 3 o'clock: (35, 20).
    StdLoading fresh(nullptr);
    fresh.setDotColor(Qt::black);
    fresh.resize(40, 40);
    const QImage first = paint_once(&fresh);
    QCOMPARE(largest_dot(first, centre, 15), 0);
    QVERIFY(qAbs(ink_near(first, QPointF(35, 20)) - dot_ink(4)) < 5);
}

void TestLoadingIndicators::dotSettingsWaitForLayout()
{
    QWidget window;
    StdLoading *spinner = laid_out_spinner(&window, QSize(40, 40));
    QVERIFY(spinner);
    const double eightDots = total_ink(paint_once(spinner));

    // A dot count set between layouts paints the dots laid out, and the next layout makes eight
    // again.
    spinner->setDotCount(12);
    const QImage twelveAsked = paint_once(spinner);
    QVERIFY(qAbs(total_ink(twelveAsked) - eightDots) < 3);
    spinner->resize(40, 41);
    spinner->resize(40, 40);
    const QImage afterLayout = paint_once(spinner);
    QVERIFY(qAbs(total_ink(afterLayout) - eightDots) < 3);

    // A new diameter shows after the next resize: a 10 px head on a circle of radius 14.
    const QPointF centre(20, 20);
    spinner->setMaxDiameter(10);
    int head = spinner->frame() % 8;
    QImage image = paint_once(spinner);
    QCOMPARE(largest_dot(image, centre, 15), head);
    QVERIFY(qAbs(ink_near(image, ring_point(centre, 15, 45 * head)) - dot_ink(4)) < 5);
    spinner->resize(40, 41);
    spinner->resize(40, 40);
    head = spinner->frame() % 8;
    image = paint_once(spinner);
    QCOMPARE(largest_dot(image, centre, 14), head);
    // The 5 px reach sees the inside of the 10 px dot.
    QVERIFY(qAbs(ink_near(image, ring_point(centre, 14, 45 * head)) - M_PI * 25) < 6);
}

void TestLoadingIndicators::pictureTurnsFiveDegreesPerPaint()
{
    QWidget window;
    StdLoading *spinner = laid_out_spinner(&window, QSize(16, 16));
    QVERIFY(spinner);
    spinner->setPaintByPng();
    QImage turn[145];
    const int start = spinner->frame();
    for (int paint = 1; paint <= 144; ++paint)
        turn[paint] = paint_once(spinner);
    QCOMPARE(spinner->frame(), start + 144 * 5);
    QVERIFY(total_ink(turn[1]) > 10); // the picture shows
    // 72 paints make one full turn; half way it shows turned round.
    QCOMPARE(turn[144], turn[72]);
    QVERIFY(turn[71] != turn[72]);
    QVERIFY(turn[36] != turn[72]);
}

void TestLoadingIndicators::timerDrivesPaints()
{
    QWidget window;
    StdLoading *spinner = laid_out_spinner(&window, QSize(40, 40));
    QVERIFY(spinner);
    QVERIFY(!spinner->isRunning());
    const int before = spinner->frame();
    spinner->start();
    QTRY_VERIFY_WITH_TIMEOUT(spinner->frame() >= before + 3, 3000);
    spinner->stop();
    QVERIFY(!spinner->isRunning());
}

void TestLoadingIndicators::turnsOnlyWhileShown()
{
    // Started before it is ever shown, as an overlay's spinner is: no timer yet.
    QWidget window;
    window.resize(300, 200);
    auto *overlay = new LoadingWd(&window);
    StdLoading *spinner = overlay->spinner();
    QVERIFY(spinner->isRunning());
    QVERIFY(!spinner->isTurning());

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(spinner->isTurning());
    const int shown = spinner->frame();
    QTRY_VERIFY_WITH_TIMEOUT(spinner->frame() >= shown + 3, 3000);

    // Hidden with its window, or on its own: no timer, still started; shown again: turning.
    for (QWidget *hidden : {static_cast<QWidget *>(&window), static_cast<QWidget *>(overlay)}) {
        hidden->hide();
        QVERIFY(spinner->isRunning());
        QVERIFY(!spinner->isTurning());
        hidden->show();
        QVERIFY(spinner->isTurning());
    }
    spinner->stop();
    QVERIFY(!spinner->isTurning());
    overlay->hide();
    overlay->show();
    QVERIFY(!spinner->isTurning());
}

void TestLoadingIndicators::overlayPanelFollowsWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QSize>("panel");
    QTest::addColumn<int>("spinner");

    QTest::newRow("300") << 300 << QSize(260, 107) << 39;
    QTest::newRow("869") << 869 << QSize(260, 107) << 39;
    QTest::newRow("1000") << 1000 << QSize(300, 124) << 45;
    QTest::newRow("1280") << 1280 << QSize(384, 159) << 58;
}

void TestLoadingIndicators::overlayPanelFollowsWidth()
{
    QFETCH(int, width);
    QFETCH(QSize, panel);
    QFETCH(int, spinner);

    QWidget window;
    window.resize(width, 500);
    auto *overlay = new LoadingWd(&window);
    QVERIFY(overlay->spinner()->isRunning());
    overlay->setGeometry(0, 0, width, 500);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE_WITH_TIMEOUT(overlay->backgroundWidget()->size(), panel, 2000);
    QCOMPARE(overlay->spinner()->size(), QSize(spinner, spinner));
    // Both stand in the middle.
    QVERIFY((overlay->backgroundWidget()->geometry().center() - overlay->rect().center())
                .manhattanLength()
            <= 1);
    QVERIFY((overlay->spinner()->geometry().center() - overlay->backgroundWidget()->rect().center())
                .manhattanLength()
            <= 1);
}

void TestLoadingIndicators::overlayBackgroundAndLanguage()
{
    QWidget window;
    window.resize(600, 300);
    auto *overlay = new LoadingWd(&window);
    overlay->setGeometry(0, 0, 600, 300);
    overlay->setBackground(QStringLiteral("#FF0000"), 8);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWidget *panel = overlay->backgroundWidget();
    QTRY_COMPARE_WITH_TIMEOUT(panel->size(), QSize(260, 107), 2000);
    const QImage shown = window.grab().toImage();
    QCOMPARE(shown.pixelColor(panel->geometry().center() - QPoint(100, 0)), QColor(Qt::red));
    QVERIFY(shown.pixelColor(panel->geometry().topLeft()) != QColor(Qt::red)); // rounded corner

    QCOMPARE(overlay->windowTitle(), QStringLiteral("Loading"));
    TableTranslator translator;
    translator.add("LoadingWd", QStringLiteral("Loading"), QStringLiteral("Laden"));
    QCoreApplication::installTranslator(&translator);
    QTRY_COMPARE_WITH_TIMEOUT(overlay->windowTitle(), QStringLiteral("Laden"), 2000);
    QCoreApplication::removeTranslator(&translator);
}

void TestLoadingIndicators::loadingButton()
{
    QWidget window;
    auto *button = new LoadingButton(&window);
    QCOMPARE(button->size(), QSize(200, 24));
    QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(button->spinner()->geometry(), QRect(16, 4, 16, 16));
    QCOMPARE(button->textLabel()->geometry(), QRect(40, 0, 151, 24));
    QCOMPARE(button->textLabel()->text(), QStringLiteral("Text"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    button->setText(QStringLiteral("Compressing 45%"));
    QCOMPARE(button->textLabel()->text(), QStringLiteral("Compressing 45%"));
    QCOMPARE(button->QAbstractButton::text(), QString());
    QVERIFY(!button->spinner()->isRunning());

    // The spinner turns its picture (5 degrees a step) while loading.
    const int before = button->spinner()->frame();
    button->startLoading();
    QTRY_VERIFY_WITH_TIMEOUT(button->spinner()->frame() >= before + 15, 3000);
    QCOMPARE((button->spinner()->frame() - before) % 5, 0);
    button->stopLoading();
    QVERIFY(!button->spinner()->isRunning());
    QCOMPARE(button->textLabel()->text(), QStringLiteral("Compressing 45%"));
}

QTEST_MAIN(TestLoadingIndicators)
#include "tst_loading_indicators.moc"
