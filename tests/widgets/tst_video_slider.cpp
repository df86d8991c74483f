#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include "widget_test_helpers.h"
#include "widgets/video_slider.h"

using namespace widget_test;

namespace {

const QColor kRangeColour(116, 25, 227);

} // namespace

class TestVideoSlider : public QObject
{
    Q_OBJECT

private slots:
    void pressedPointerSetsValue();
    void otherInputSwallowed();
    void rangeDrawing_data();
    void rangeDrawing();
    void describesItself();
};

void TestVideoSlider::pressedPointerSetsValue()
{
    VideoSlider slider(nullptr);
    QCOMPARE(slider.orientation(), Qt::Horizontal);
    QVERIFY(slider.hasMouseTracking());
    slider.resize(200, 20);
    slider.setRange(0, 1000);
    QSignalSpy changed(&slider, &VideoSlider::sig_valueChanged);
    QSignalSpy pressed(&slider, &QSlider::sliderPressed);
    QSignalSpy released(&slider, &QSlider::sliderReleased);

    // Moves before a press only track the pointer.
    send_mouse(&slider, QEvent::MouseMove, QPoint(150, 10), Qt::NoButton, Qt::NoButton);
    QCOMPARE(slider.value(), 0);
    QCOMPARE(changed.count(), 0);

    send_mouse(&slider, QEvent::MouseButtonPress, QPoint(50, 10), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(slider.value(), 250);
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), 250);

    for (int x : {100, 160, 400})
        send_mouse(&slider, QEvent::MouseMove, QPoint(x, 10), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(slider.value(), 1000);
    QCOMPARE(changed.count(), 4);
    QCOMPARE(changed.at(1).at(0).toInt(), 500);
    QCOMPARE(changed.at(2).at(0).toInt(), 800);

    send_mouse(&slider, QEvent::MouseButtonRelease, QPoint(400, 10), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(released.count(), 1);
    send_mouse(&slider, QEvent::MouseMove, QPoint(20, 10), Qt::NoButton, Qt::NoButton);
    QCOMPARE(slider.value(), 1000);
    QCOMPARE(changed.count(), 4);

    // Any button seeks.
    send_mouse(&slider, QEvent::MouseButtonPress, QPoint(0, 10), Qt::RightButton, Qt::RightButton);
    QCOMPARE(slider.value(), 0);
    QCOMPARE(pressed.count(), 2);
}

void TestVideoSlider::otherInputSwallowed()
{
    QWidget window;
    VideoSlider slider(&window);
    slider.setGeometry(0, 0, 200, 20);
    slider.setRange(0, 100);
    slider.setValue(40);
    QSignalSpy changed(&slider, &QSlider::valueChanged);
    QSignalSpy own(&slider, &VideoSlider::sig_valueChanged);

    for (Qt::Key key :
         {Qt::Key_Right, Qt::Key_Left, Qt::Key_Up, Qt::Key_PageUp, Qt::Key_Home, Qt::Key_End}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&slider, &press);
        QVERIFY(press.isAccepted());
    }
    QWheelEvent wheel(QPointF(100, 10), QPointF(100, 10), QPoint(0, 0), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&slider, &wheel);
    send_enter(&slider);
    send_leave(&slider);

    QCOMPARE(slider.value(), 40);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(own.count(), 0);
}

void TestVideoSlider::rangeDrawing_data()
{
    QTest::addColumn<int>("maximum");
    QTest::addColumn<qint64>("lower");
    QTest::addColumn<qint64>("upper");
    QTest::addColumn<bool>("drawn");

    QTest::newRow("a range") << 100 << qint64(20) << qint64(60) << true;
    QTest::newRow("nothing set") << 100 << qint64(0) << qint64(0) << false;
    QTest::newRow("upper equal to lower") << 100 << qint64(40) << qint64(40) << false;
    QTest::newRow("no maximum") << 0 << qint64(20) << qint64(60) << false;
}

void TestVideoSlider::rangeDrawing()
{
    QFETCH(int, maximum);
    QFETCH(qint64, lower);
    QFETCH(qint64, upper);
    QFETCH(bool, drawn);

    VideoSlider slider(nullptr);
    slider.resize(200, 20);
    slider.setRange(0, maximum);
    slider.setValue(0);
    slider.setLowerValue(lower);
    slider.setUpperValue(upper);
    QCOMPARE(slider.getLowerValue(), lower);
    QCOMPARE(slider.getUpperValue(), upper);

    // The range of 20 to 60 of 100 covers x 40 to 120 of 200, 6 px high in the middle (y 7 to 12).
    const QImage image = slider.grab().toImage();
    QCOMPARE(image.pixelColor(80, 10) == kRangeColour, drawn);
    if (!drawn)
        return;
    for (const QPoint &inside : {QPoint(42, 9), QPoint(118, 11), QPoint(80, 8), QPoint(80, 11)})
        QCOMPARE(image.pixelColor(inside), kRangeColour);
    for (const QPoint &outside : {QPoint(36, 10), QPoint(124, 10), QPoint(80, 5), QPoint(80, 14)})
        QVERIFY2(image.pixelColor(outside) != kRangeColour,
                 qPrintable(QStringLiteral("%1,%2").arg(outside.x()).arg(outside.y())));
}

void TestVideoSlider::describesItself()
{
    VideoSlider slider(nullptr);
    slider.setRange(0, 900);
    slider.setValue(300);
    slider.setLowerValue(100);
    slider.setUpperValue(800);
    QCOMPARE(slider.toString(),
             QStringLiteral("VideoSlider - lower value 100, upper value 800, minimum value 0, "
                            "maximum value 900, current value 300"));
}

QTEST_MAIN(TestVideoSlider)
#include "tst_video_slider.moc"
