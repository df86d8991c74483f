#include <QPair>
#include <QSignalSpy>
#include <QTest>

#include "widget_test_helpers.h"
#include "widgets/range_slider.h"

using namespace widget_test;

using Span = QPair<int, int>;
using Spans = QList<Span>;

namespace {

// Runs of columns (rows for a vertical slider) where the grabbed slider shows anything but its
// background: the places of the handle pictures along the axis.
Spans drawn_spans(RangeSlider &slider, Qt::Orientation orientation)
{
    const QImage image = slider.grab().toImage();
    const QColor background = slider.palette().color(QPalette::Window);
    const bool horizontal = orientation == Qt::Horizontal;
    const int length = horizontal ? image.width() : image.height();
    const int across = horizontal ? image.height() : image.width();
    Spans spans;
    int start = -1;
    for (int i = 0; i <= length; ++i) {
        bool marked = false;
        for (int j = 0; i < length && j < across && !marked; ++j)
            marked = image.pixelColor(horizontal ? QPoint(i, j) : QPoint(j, i)) != background;
        if (marked && start < 0)
            start = i;
        if (!marked && start >= 0) {
            spans << Span(start, i - 1);
            start = -1;
        }
    }
    return spans;
}

QPoint on_axis(Qt::Orientation orientation, int along, int across = 10)
{
    return orientation == Qt::Horizontal ? QPoint(along, across) : QPoint(across, along);
}

struct Spies
{
    explicit Spies(RangeSlider *slider)
        : lowerMoved(slider, &RangeSlider::lowerValueMoved)
        , upperMoved(slider, &RangeSlider::upperValueMoved)
        , rangeChanged(slider, &RangeSlider::rangeChanged)
        , pressed(slider, &RangeSlider::mousePressed)
        , released(slider, &RangeSlider::mouseReleased)
    {
    }
    QSignalSpy lowerMoved;
    QSignalSpy upperMoved;
    QSignalSpy rangeChanged;
    QSignalSpy pressed;
    QSignalSpy released;
};

} // namespace

class TestRangeSlider : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void setRangeOrdersEnds();
    void settersClampQuietly();
    void handleGeometry_data();
    void handleGeometry();
    void dragHandles_data();
    void dragHandles();
    void pressOnNoHandlePairs();
    void degenerateMovesNothing_data();
    void degenerateMovesNothing();
};

void TestRangeSlider::defaults()
{
    RangeSlider slider(nullptr);
    QCOMPARE(slider.getMinimun(), int64_t(0));
    QCOMPARE(slider.getMaximun(), int64_t(100));
    QCOMPARE(slider.getLowerValue(), int64_t(0));
    QCOMPARE(slider.getUpperValue(), int64_t(0));
    QVERIFY(slider.hasMouseTracking());
    QCOMPARE(slider.minimumSizeHint(), QSize(24, 11));
    slider.setUpperValue(75);
    slider.setLowerValue(25);
    QCOMPARE(
        slider.toString(),
        QStringLiteral("RangeSlider - lower value: 25, upper value: 75, minimum: 0, maximum: 100"));
}

void TestRangeSlider::setRangeOrdersEnds()
{
    RangeSlider slider(nullptr);
    Spies spies(&slider);
    slider.setRange(50, 10);
    QCOMPARE(slider.getMinimun(), int64_t(10));
    QCOMPARE(slider.getMaximun(), int64_t(50));
    QCOMPARE(spies.rangeChanged.count(), 2);
    QCOMPARE(spies.rangeChanged.at(0).at(0).value<int64_t>(), int64_t(50));
    QCOMPARE(spies.rangeChanged.at(0).at(1).value<int64_t>(), int64_t(100));
    QCOMPARE(spies.rangeChanged.at(1).at(0).value<int64_t>(), int64_t(10));
    QCOMPARE(spies.rangeChanged.at(1).at(1).value<int64_t>(), int64_t(50));

    // A minimum above the maximum swaps the ends.
    slider.setMinimum(80);
    QCOMPARE(slider.getMinimun(), int64_t(50));
    QCOMPARE(slider.getMaximun(), int64_t(80));

    // A range wholly above the present one is taken as given, still with two reports.
    spies.rangeChanged.clear();
    slider.setRange(1000, 2000);
    QCOMPARE(slider.getMinimun(), int64_t(1000));
    QCOMPARE(slider.getMaximun(), int64_t(2000));
    QCOMPARE(spies.rangeChanged.count(), 2);
    QCOMPARE(spies.rangeChanged.last().at(0).value<int64_t>(), int64_t(1000));
    QCOMPARE(spies.rangeChanged.last().at(1).value<int64_t>(), int64_t(2000));
    slider.setRange(300, 200);
    QCOMPARE(slider.getMinimun(), int64_t(200));
    QCOMPARE(slider.getMaximun(), int64_t(300));
    QCOMPARE(spies.lowerMoved.count() + spies.upperMoved.count(), 0);
}

void TestRangeSlider::settersClampQuietly()
{
    RangeSlider slider(nullptr);
    Spies spies(&slider);
    slider.setLowerValue(150);
    QCOMPARE(slider.getLowerValue(), int64_t(100));
    slider.setUpperValue(-7);
    QCOMPARE(slider.getUpperValue(), int64_t(0));
    // Order is the caller's business.
    slider.setUpperValue(30);
    slider.setLowerValue(60);
    QCOMPARE(slider.getLowerValue(), int64_t(60));
    QCOMPARE(slider.getUpperValue(), int64_t(30));
    // A new range leaves the values where they are.
    slider.setMaximum(40);
    QCOMPARE(slider.getLowerValue(), int64_t(60));
    QCOMPARE(spies.lowerMoved.count() + spies.upperMoved.count(), 0);
    QCOMPARE(spies.rangeChanged.count(), 1);
}

void TestRangeSlider::handleGeometry_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("options");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("lower");
    QTest::addColumn<int>("upper");
    QTest::addColumn<Spans>("spans");

    const int both = RangeSlider::DoubleHandles;
    const int h = Qt::Horizontal;
    // 200 long with both handles: 176 to travel; the first picture covers its handle's first 8
    // columns, the second its last 8.
    QTest::newRow("both at the ends")
        << h << both << 200 << 0 << 100 << 0 << 100 << Spans {{1, 8}, {190, 197}};
    QTest::newRow("both in the middle")
        << h << both << 200 << 0 << 100 << 50 << 50 << Spans {{89, 96}, {102, 109}};
    QTest::newRow("offset range") << h << both << 200 << 1000 << 2000 << 1250 << 1750
                                  << Spans {{45, 52}, {146, 153}};
    QTest::newRow("vertical") << int(Qt::Vertical) << both << 200 << 0 << 100 << 0 << 100
                              << Spans {{1, 11}, {188, 198}};
    QTest::newRow("second handle only")
        << h << int(RangeSlider::SecondHandle) << 200 << 0 << 100 << 0 << 100 << Spans {{190, 197}};
    QTest::newRow("first handle only") << h << int(RangeSlider::FirstHandle) << 200 << 0 << 100
                                       << 100 << 100 << Spans {{188, 195}};
    // Nothing to divide by: the handles stay at the start.
    QTest::newRow("zero interval")
        << h << both << 200 << 50 << 50 << 50 << 50 << Spans {{1, 8}, {14, 21}};
    QTest::newRow("too short") << h << both << 23 << 0 << 100 << 40 << 90
                               << Spans {{1, 8}, {14, 21}};
}

void TestRangeSlider::handleGeometry()
{
    QFETCH(int, orientation);
    QFETCH(int, options);
    QFETCH(int, length);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, lower);
    QFETCH(int, upper);
    QFETCH(Spans, spans);

    const auto axis = Qt::Orientation(orientation);
    RangeSlider slider(axis, RangeSlider::Options(options), nullptr);
    slider.resize(axis == Qt::Horizontal ? QSize(length, 20) : QSize(20, length));
    slider.setRange(minimum, maximum);
    slider.setLowerValue(lower);
    slider.setUpperValue(upper);
    QCOMPARE(drawn_spans(slider, axis), spans);
}

void TestRangeSlider::dragHandles_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("lower");
    QTest::addColumn<int>("upper");
    QTest::addColumn<int>("pressAt");
    QTest::addColumn<int>("moveTo");
    QTest::addColumn<bool>("first");
    QTest::addColumn<int>("expected");

    const int h = Qt::Horizontal;
    // Handles at 1 (first) and 188 (second) for 0 and 100; at 53 and 152 for 30 and 80.
    QTest::newRow("first to the middle") << h << 0 << 100 << 6 << 94 << true << 50;
    QTest::newRow("first grabbed off-centre") << h << 0 << 100 << 2 << 90 << true << 50;
    QTest::newRow("first onto the second") << h << 0 << 100 << 6 << 190 << true << 100;
    QTest::newRow("first past the second") << h << 30 << 80 << 58 << 199 << true << 80;
    QTest::newRow("first before the start") << h << 30 << 80 << 58 << -40 << true << 0;
    QTest::newRow("second to the middle") << h << 0 << 100 << 193 << 105 << false << 50;
    QTest::newRow("second onto the first") << h << 30 << 80 << 157 << 60 << false << 30;
    QTest::newRow("second past the end") << h << 30 << 80 << 157 << 400 << false << 100;
    QTest::newRow("vertical first") << int(Qt::Vertical) << 0 << 100 << 6 << 94 << true << 50;
}

void TestRangeSlider::dragHandles()
{
    QFETCH(int, orientation);
    QFETCH(int, lower);
    QFETCH(int, upper);
    QFETCH(int, pressAt);
    QFETCH(int, moveTo);
    QFETCH(bool, first);
    QFETCH(int, expected);

    const auto axis = Qt::Orientation(orientation);
    RangeSlider slider(axis, RangeSlider::DoubleHandles, nullptr);
    slider.resize(axis == Qt::Horizontal ? QSize(200, 20) : QSize(20, 200));
    slider.setUpperValue(upper);
    slider.setLowerValue(lower);
    Spies spies(&slider);

    send_mouse(&slider, QEvent::MouseMove, on_axis(axis, pressAt), Qt::NoButton, Qt::NoButton);
    QCOMPARE(slider.cursor().shape(), Qt::SizeHorCursor);
    send_drag(&slider, on_axis(axis, pressAt), on_axis(axis, moveTo));

    QCOMPARE(first ? slider.getLowerValue() : slider.getUpperValue(), int64_t(expected));
    QCOMPARE(first ? slider.getUpperValue() : slider.getLowerValue(),
             int64_t(first ? upper : lower));
    QSignalSpy &moved = first ? spies.lowerMoved : spies.upperMoved;
    QCOMPARE(moved.count(), 4);
    QCOMPARE(moved.last().at(0).value<int64_t>(), int64_t(expected));
    QCOMPARE((first ? spies.upperMoved : spies.lowerMoved).count(), 0);
    QCOMPARE(spies.pressed.count(), 1);
    QCOMPARE(spies.released.count(), 1);

    // Released and away from the handles, the pointer is an arrow again.
    send_mouse(&slider, QEvent::MouseMove, on_axis(axis, 120, 0), Qt::NoButton, Qt::NoButton);
    QCOMPARE(slider.cursor().shape(), Qt::ArrowCursor);
}

void TestRangeSlider::pressOnNoHandlePairs()
{
    RangeSlider slider(nullptr);
    slider.resize(200, 20);
    slider.setUpperValue(100);
    Spies spies(&slider);

    send_drag(&slider, QPoint(100, 10), QPoint(20, 10));
    QCOMPARE(spies.pressed.count(), 1);
    QCOMPARE(spies.released.count(), 1);
    QCOMPARE(spies.lowerMoved.count() + spies.upperMoved.count(), 0);
    QCOMPARE(slider.getLowerValue(), int64_t(0));
    QCOMPARE(slider.getUpperValue(), int64_t(100));

    // Only the left button presses; a release without a press reports nothing.
    send_mouse(&slider, QEvent::MouseButtonPress, QPoint(5, 10), Qt::RightButton, Qt::RightButton);
    send_mouse(&slider, QEvent::MouseMove, QPoint(90, 10), Qt::NoButton, Qt::RightButton);
    send_mouse(&slider, QEvent::MouseButtonRelease, QPoint(90, 10), Qt::RightButton, Qt::NoButton);
    QCOMPARE(spies.pressed.count(), 1);
    QCOMPARE(spies.released.count(), 1);
    QCOMPARE(slider.getLowerValue(), int64_t(0));
}

void TestRangeSlider::degenerateMovesNothing_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");

    QTest::newRow("zero interval") << 200 << 50 << 50;
    QTest::newRow("no room to travel") << 24 << 0 << 100;
    QTest::newRow("shorter than the handles") << 10 << 0 << 100;
}

void TestRangeSlider::degenerateMovesNothing()
{
    QFETCH(int, length);
    QFETCH(int, minimum);
    QFETCH(int, maximum);

    RangeSlider slider(nullptr);
    slider.resize(length, 20);
    slider.setRange(minimum, maximum);
    slider.setLowerValue(minimum);
    slider.setUpperValue(minimum);
    Spies spies(&slider);

    // Both handles sit at the start; drag from where each one is.
    send_drag(&slider, QPoint(6, 10), QPoint(150, 10));
    send_drag(&slider, QPoint(17, 10), QPoint(150, 10));
    QCOMPARE(slider.getLowerValue(), int64_t(minimum));
    QCOMPARE(slider.getUpperValue(), int64_t(minimum));
    QCOMPARE(spies.lowerMoved.count() + spies.upperMoved.count(), 0);
    QCOMPARE(spies.pressed.count(), 2);
    QCOMPARE(spies.released.count(), 2);
}

QTEST_MAIN(TestRangeSlider)
#include "tst_range_slider.moc"
