#include <QElapsedTimer>
#include <QLabel>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include "widget_test_helpers.h"
#include "widgets/clickable_slider.h"

using namespace widget_test;

namespace {

// Gives the test the handle rectangle the style reports, in the slider's coordinates.
class ProbedSlider : public ClickableSlider
{
public:
    using ClickableSlider::ClickableSlider;

    QRect handleRect()
    {
        QStyleOptionSlider option;
        initStyleOption(&option);
        return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    }
};

// Horizontal, 200 x 20, handle length 0, range 0 to 100: the way the pages use it.
struct PageSlider : ClickableSlider
{
    PageSlider()
        : ClickableSlider(nullptr, 0)
    {
        setOrientation(Qt::Horizontal);
        resize(200, 20);
        setRange(0, 100);
    }
};

QString bubble_text(const ClickableSlider &slider)
{
    return child<QLabel>(const_cast<BubbleWidget *>(&slider.bubble()), "label_text")->text();
}

void click(QWidget *w, const QPoint &at, Qt::MouseButton button = Qt::LeftButton)
{
    send_mouse(w, QEvent::MouseButtonPress, at, button, button);
    send_mouse(w, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
}

} // namespace

class TestClickableSlider : public QObject
{
    Q_OBJECT

private slots:
    void clickJumpsToPoint_data();
    void clickJumpsToPoint();
    void rightButtonChangesNothing();
    void dragThenRelease();
    void setSliderValue();
    void degenerateMapsToMinimum_data();
    void degenerateMapsToMinimum();
    void bubbleForm();
    void bubbleFollowsHandle_data();
    void bubbleFollowsHandle();
    void bubbleHidesAfterLastChange();
    void bubbleOnlyWhileEnabled();
};

void TestClickableSlider::clickJumpsToPoint_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("along");
    QTest::addColumn<int>("expected");

    QTest::newRow("left end") << int(Qt::Horizontal) << 0 << 0;
    QTest::newRow("half a handle in") << int(Qt::Horizontal) << 5 << 0;
    QTest::newRow("inside") << int(Qt::Horizontal) << 62 << 30;
    QTest::newRow("middle") << int(Qt::Horizontal) << 100 << 50;
    QTest::newRow("half a handle from the right") << int(Qt::Horizontal) << 195 << 100;
    QTest::newRow("right end") << int(Qt::Horizontal) << 199 << 100;
    // Vertical: the top is the maximum.
    QTest::newRow("vertical top") << int(Qt::Vertical) << 5 << 100;
    QTest::newRow("vertical middle") << int(Qt::Vertical) << 100 << 50;
    QTest::newRow("vertical bottom") << int(Qt::Vertical) << 195 << 0;
}

void TestClickableSlider::clickJumpsToPoint()
{
    QFETCH(int, orientation);
    QFETCH(int, along);
    QFETCH(int, expected);

    ClickableSlider slider(nullptr, 0);
    slider.setOrientation(Qt::Orientation(orientation));
    const bool horizontal = orientation == Qt::Horizontal;
    slider.resize(horizontal ? QSize(200, 20) : QSize(20, 200));
    slider.setRange(0, 100);
    const int start = expected == 37 ? 0 : 37;
    slider.setValue(start);
    const QPoint at = horizontal ? QPoint(along, 10) : QPoint(10, along);
    QCOMPARE(slider.mousePostionToSliderVal(at), expected);

    QSignalSpy moved(&slider, &QSlider::sliderMoved);
    QSignalSpy pressed(&slider, &QSlider::sliderPressed);
    QSignalSpy released(&slider, &QSlider::sliderReleased);
    click(&slider, at);
    QCOMPARE(slider.value(), expected);
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.at(0).at(0).toInt(), expected);
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(released.count(), 1);
    QVERIFY(!slider.isSliderDown());

    // A click on the value it already has reports no move.
    click(&slider, at);
    QCOMPARE(moved.count(), 1);
}

void TestClickableSlider::rightButtonChangesNothing()
{
    PageSlider slider;
    slider.setValue(30);
    QSignalSpy moved(&slider, &QSlider::sliderMoved);
    QSignalSpy pressed(&slider, &QSlider::sliderPressed);
    QSignalSpy changed(&slider, &QSlider::valueChanged);

    click(&slider, QPoint(180, 10), Qt::RightButton);
    click(&slider, QPoint(20, 10), Qt::MiddleButton);
    QCOMPARE(slider.value(), 30);
    QCOMPARE(moved.count(), 0);
    QCOMPARE(pressed.count(), 0);
    QCOMPARE(changed.count(), 0);
}

void TestClickableSlider::dragThenRelease()
{
    PageSlider slider;
    QSignalSpy moved(&slider, &QSlider::sliderMoved);
    QSignalSpy released(&slider, &QSlider::sliderReleased);

    send_mouse(&slider, QEvent::MouseButtonPress, QPoint(5, 10), Qt::LeftButton, Qt::LeftButton);
    QVERIFY(slider.isSliderDown());
    for (int x : {62, 100, 100})
        send_mouse(&slider, QEvent::MouseMove, QPoint(x, 10), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(slider.value(), 50);
    // One report per change, none for a move that lands on the same value.
    QCOMPARE(moved.count(), 2);
    QCOMPARE(moved.at(0).at(0).toInt(), 30);
    QCOMPARE(moved.at(1).at(0).toInt(), 50);

    // After a drag the release does not jump to its own point.
    send_mouse(&slider, QEvent::MouseButtonRelease, QPoint(150, 10), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(slider.value(), 50);
    QCOMPARE(moved.count(), 2);
    QCOMPARE(released.count(), 1);
    QVERIFY(!slider.isSliderDown());

    // The drag is over: the next click jumps again.
    click(&slider, QPoint(195, 10));
    QCOMPARE(slider.value(), 100);
    QCOMPARE(moved.count(), 3);
}

void TestClickableSlider::setSliderValue()
{
    ClickableSlider slider(nullptr, 0);
    slider.setRange(0, 100);
    QSignalSpy moved(&slider, &QSlider::sliderMoved);
    slider.setSliderValue(40, false);
    QCOMPARE(slider.value(), 40);
    QCOMPARE(moved.count(), 0);
    slider.setSliderValue(60, true);
    QCOMPARE(slider.value(), 60);
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.at(0).at(0).toInt(), 60);
}

void TestClickableSlider::degenerateMapsToMinimum_data()
{
    QTest::addColumn<int>("handleLength");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");

    QTest::newRow("as long as its handle") << 20 << QSize(20, 20) << 10 << 90;
    QTest::newRow("shorter than its handle") << 30 << QSize(20, 20) << 10 << 90;
    QTest::newRow("no width at all") << 0 << QSize(0, 20) << 10 << 90;
    QTest::newRow("empty range") << 0 << QSize(200, 20) << 30 << 30;
}

void TestClickableSlider::degenerateMapsToMinimum()
{
    QFETCH(int, handleLength);
    QFETCH(QSize, size);
    QFETCH(int, minimum);
    QFETCH(int, maximum);

    ClickableSlider slider(nullptr, quint16(handleLength));
    slider.setOrientation(Qt::Horizontal);
    slider.setMinimumSize(0, 0);
    slider.resize(size);
    slider.setRange(minimum, maximum);
    for (int x : {-10, 0, 5, 10, 19, 100, 500})
        QCOMPARE(slider.mousePostionToSliderVal(QPoint(x, 10)), minimum);
    slider.setValue(maximum);
    click(&slider, QPoint(15, 10));
    QCOMPARE(slider.value(), minimum);
}

void TestClickableSlider::bubbleForm()
{
    ClickableSlider slider(nullptr, 0);
    const BubbleWidget &bubble = slider.bubble();
    QVERIFY(bubble.isWindow());
    QVERIFY(!bubble.parentWidget());
    QVERIFY(bubble.windowFlags().testFlag(Qt::Tool));
    QVERIFY(bubble.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(bubble.testAttribute(Qt::WA_TranslucentBackground));
    QCOMPARE(bubble.objectName(), QStringLiteral("BubbleWidget"));
    QCOMPARE(bubble.size(), QSize(40, 40));
    QCOMPARE(bubble.windowTitle(), QStringLiteral("Loading"));
    auto *picture = child<QLabel>(const_cast<BubbleWidget *>(&bubble), "label_bubble");
    QVERIFY(!picture->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(picture->pixmap(Qt::ReturnByValue).size(), QSize(80, 80));
    QVERIFY(picture->hasScaledContents());
    QCOMPARE(bubble_text(slider), QStringLiteral("100%"));
    QVERIFY(!bubble.isVisible());
}

void TestClickableSlider::bubbleFollowsHandle_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");

    QTest::newRow("start") << 0 << 100 << 0;
    QTest::newRow("middle") << 0 << 100 << 50;
    QTest::newRow("end") << 0 << 100 << 100;
    QTest::newRow("offset range") << 10 << 100 << 70;
    // Nothing to divide by: the bubble stands over the start, where the handle is.
    QTest::newRow("empty range") << 40 << 40 << 40;
}

void TestClickableSlider::bubbleFollowsHandle()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, value);

    QWidget window;
    window.resize(400, 200);
    ProbedSlider slider(&window, 0);
    slider.setOrientation(Qt::Horizontal);
    slider.setGeometry(50, 100, 200, 20);
    QVERIFY(show_at(&window, QPoint(100, 100)));
    slider.setRange(0, 1000);
    slider.setValue(999);
    slider.showBubble(true);
    // The new range moves the value, so the bubble shows even for an empty range.
    slider.setRange(minimum, maximum);
    slider.setValue(value);

    const BubbleWidget &bubble = slider.bubble();
    QVERIFY(bubble.isVisible());
    QCOMPARE(bubble_text(slider), QStringLiteral("%1%").arg(value));
    const QRect onScreen = bubble.frameGeometry();
    const QPoint sliderTop = slider.mapToGlobal(QPoint(0, 0));
    // 4 px of gap above the slider's top edge; centred within the rounding of the halves.
    QCOMPARE(onScreen.bottom(), sliderTop.y() - 5);
    const int handleCentre = slider.mapToGlobal(slider.handleRect().center()).x();
    QVERIFY2(qAbs(onScreen.center().x() - handleCentre) <= 2,
             qPrintable(QStringLiteral("bubble centre %1, handle centre %2")
                            .arg(onScreen.center().x())
                            .arg(handleCentre)));

    // The bubble follows a dragged dialog.
    const QPoint before = bubble.pos();
    slider.moveBubbleByDiff(QPoint(7, -3));
    QCOMPARE(bubble.pos(), before + QPoint(7, -3));
}

void TestClickableSlider::bubbleHidesAfterLastChange()
{
    PageSlider slider;
    slider.showBubble(true);
    QTimer *hideTimer = slider.findChild<QTimer *>();
    QVERIFY(hideTimer);
    QCOMPARE(hideTimer->interval(), 2000);

    slider.setValue(10);
    QVERIFY(slider.bubble().isVisible());
    QElapsedTimer sinceLast;
    slider.setValue(20);
    sinceLast.start();
    QVERIFY(hideTimer->isActive());
    QVERIFY(hideTimer->remainingTime() > 1500);
    QCOMPARE(bubble_text(slider), QStringLiteral("20%"));

    QTRY_VERIFY_WITH_TIMEOUT(!slider.bubble().isVisible(), 6000);
    QVERIFY(sinceLast.elapsed() >= 1800);
    QVERIFY(!hideTimer->isActive());
}

void TestClickableSlider::bubbleOnlyWhileEnabled()
{
    PageSlider slider;
    slider.setValue(10);
    QVERIFY(!slider.bubble().isVisible());
    click(&slider, QPoint(100, 10));
    QCOMPARE(slider.value(), 50);
    QVERIFY(!slider.bubble().isVisible());

    // Enabling it shows nothing until the value changes.
    slider.showBubble(true);
    QVERIFY(!slider.bubble().isVisible());
    slider.setValue(60);
    QVERIFY(slider.bubble().isVisible());

    // Switched off, the bubble on screen waits for its timer; later changes do not show it again.
    slider.showBubble(false);
    slider.setValue(70);
    QCOMPARE(bubble_text(slider), QStringLiteral("60%"));
    QTRY_VERIFY_WITH_TIMEOUT(!slider.bubble().isVisible(), 6000);
    slider.setValue(80);
    QVERIFY(!slider.bubble().isVisible());
}

QTEST_MAIN(TestClickableSlider)
#include "tst_clickable_slider.moc"
