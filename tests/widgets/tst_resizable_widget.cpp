#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "widget_test_helpers.h"
#include "widgets/resizable_widget.h"

using namespace widget_test;

namespace {

const QColor kFrame(24, 133, 221);

// A 300 x 200 parent holding a rectangle at (10, 10) of 100 x 80; pointer positions are given in
// the parent's coordinates, as the user sees them.
struct Crop
{
    explicit Crop(const QSize &parentSize = QSize(300, 200),
                  const QRect &start = QRect(10, 10, 100, 80))
    {
        parent.resize(parentSize);
        parent.move(100, 100);
        rect = new ResizableWidget(&parent, start.topLeft(), nullptr);
        rect->resize(start.size());
    }

    void mouse(QEvent::Type type, const QPoint &at, Qt::MouseButton button,
               Qt::MouseButtons buttons)
    {
        send_mouse_at(rect, type, at - rect->pos(), parent.mapToGlobal(at), button, buttons);
    }
    void hover(const QPoint &at) { mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton); }
    // Press, a few moves and release, without a hover first.
    void drag(const QPoint &from, const QPoint &to)
    {
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        for (int i = 1; i <= 4; ++i)
            mouse(QEvent::MouseMove, from + (to - from) * i / 4, Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }

    QWidget parent;
    ResizableWidget *rect;
};

bool near(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) <= 2 && qAbs(a.green() - b.green()) <= 2
           && qAbs(a.blue() - b.blue()) <= 2;
}

} // namespace

class TestResizableWidget : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void hoverThenDrag_data();
    void hoverThenDrag();
    void mouseKeepsLimits_data();
    void mouseKeepsLimits();
    void smallParentWins_data();
    void smallParentWins();
    void dragWithoutHoverMoves();
    void keys_data();
    void keys();
    void keysIgnoreLimits();
    void focus();
    void painting();
    void container();
};

void TestResizableWidget::construction()
{
    QWidget parent;
    auto *content = new QLabel(QStringLiteral("content"));
    auto *rect = new ResizableWidget(&parent, QPoint(30, 40), content);
    QCOMPARE(rect->parentWidget(), &parent);
    QCOMPARE(rect->pos(), QPoint(30, 40));
    QVERIFY(rect->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(!rect->autoFillBackground());
    QVERIFY(rect->hasMouseTracking());
    QCOMPARE(rect->focusPolicy(), Qt::ClickFocus);
    QVERIFY(!rect->isHidden());
    QCOMPARE(content->parentWidget(), rect);
    QVERIFY(content->testAttribute(Qt::WA_TransparentForMouseEvents));

    // The content fills the rectangle.
    rect->resize(120, 90);
    parent.resize(300, 200);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QTRY_COMPARE(content->geometry(), QRect(0, 0, 120, 90));

    auto *later = new QLabel;
    rect->setChildWidget(nullptr);
    rect->setChildWidget(later);
    QCOMPARE(later->parentWidget(), rect);
    QVERIFY(later->testAttribute(Qt::WA_TransparentForMouseEvents));
}

void TestResizableWidget::hoverThenDrag_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QRect>("afterDrag");

    // Each drag goes 10 px right and 10 px down from the hover point. Right and bottom edges land
    // on the column and row just before the pointer.
    QTest::newRow("left") << QPoint(12, 50) << int(Qt::SizeHorCursor) << QRect(20, 10, 90, 80);
    QTest::newRow("top-left") << QPoint(12, 12) << int(Qt::SizeFDiagCursor)
                              << QRect(20, 20, 90, 70);
    QTest::newRow("move") << QPoint(60, 50) << int(Qt::SizeAllCursor) << QRect(20, 20, 100, 80);
    QTest::newRow("bottom-right") << QPoint(105, 89) << int(Qt::SizeFDiagCursor)
                                  << QRect(10, 10, 105, 89);
    QTest::newRow("top") << QPoint(60, 12) << int(Qt::SizeVerCursor) << QRect(10, 20, 100, 70);
    QTest::newRow("top-right") << QPoint(105, 12) << int(Qt::SizeBDiagCursor)
                               << QRect(10, 20, 105, 70);
    QTest::newRow("right") << QPoint(105, 50) << int(Qt::SizeHorCursor) << QRect(10, 10, 105, 80);
    QTest::newRow("bottom") << QPoint(60, 89) << int(Qt::SizeVerCursor) << QRect(10, 10, 100, 89);
    QTest::newRow("bottom-left") << QPoint(12, 89) << int(Qt::SizeBDiagCursor)
                                 << QRect(20, 10, 90, 89);
}

void TestResizableWidget::hoverThenDrag()
{
    QFETCH(QPoint, at);
    QFETCH(int, cursor);
    QFETCH(QRect, afterDrag);

    Crop crop;
    QSignalSpy geometry(crop.rect, &ResizableWidget::newGeometry);
    crop.hover(at);
    QCOMPARE(int(crop.rect->cursor().shape()), cursor);
    QCOMPARE(crop.rect->geometry(), QRect(10, 10, 100, 80));
    QCOMPARE(geometry.count(), 0);

    crop.drag(at, at + QPoint(10, 10));
    QCOMPARE(crop.rect->geometry(), afterDrag);
    QCOMPARE(geometry.count(), 4);
    QCOMPARE(geometry.last().at(0).toRect(), afterDrag);

    // The mode outlives the release: the next drag does the same again.
    crop.drag(at + QPoint(10, 10), at + QPoint(15, 15));
    QCOMPARE(geometry.count(), 8);
    QVERIFY(crop.rect->geometry() != afterDrag);
}

void TestResizableWidget::mouseKeepsLimits_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QRect>("expected");

    QTest::newRow("right edge over the left")
        << QPoint(105, 50) << QPoint(-30, 50) << QRect(10, 10, 20, 80);
    QTest::newRow("right edge out of the parent")
        << QPoint(105, 50) << QPoint(450, 50) << QRect(10, 10, 290, 80);
    QTest::newRow("left edge over the right")
        << QPoint(12, 50) << QPoint(250, 50) << QRect(90, 10, 20, 80);
    QTest::newRow("left edge out of the parent")
        << QPoint(12, 50) << QPoint(-50, 50) << QRect(0, 10, 110, 80);
    QTest::newRow("top edge over the bottom")
        << QPoint(60, 12) << QPoint(60, 190) << QRect(10, 70, 100, 20);
    QTest::newRow("top edge out of the parent")
        << QPoint(60, 12) << QPoint(60, -40) << QRect(10, 0, 100, 90);
    QTest::newRow("bottom edge over the top")
        << QPoint(60, 89) << QPoint(60, -10) << QRect(10, 10, 100, 20);
    QTest::newRow("bottom edge out of the parent")
        << QPoint(60, 89) << QPoint(60, 300) << QRect(10, 10, 100, 190);
    QTest::newRow("corner inwards") << QPoint(105, 89) << QPoint(0, 0) << QRect(10, 10, 20, 20);
    QTest::newRow("corner outwards") << QPoint(12, 12) << QPoint(-90, -90) << QRect(0, 0, 110, 90);
    QTest::newRow("move past the bottom-right")
        << QPoint(60, 50) << QPoint(400, 400) << QRect(200, 120, 100, 80);
    QTest::newRow("move past the top-left")
        << QPoint(60, 50) << QPoint(-100, -100) << QRect(0, 0, 100, 80);
}

void TestResizableWidget::mouseKeepsLimits()
{
    QFETCH(QPoint, at);
    QFETCH(QPoint, to);
    QFETCH(QRect, expected);

    Crop crop;
    crop.hover(at);
    crop.drag(at, to);
    QCOMPARE(crop.rect->geometry(), expected);
}

void TestResizableWidget::smallParentWins_data()
{
    QTest::addColumn<QRect>("start");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QRect>("expected");

    // A 15 x 12 parent cannot hold the minimum side of 20: its bounds win.
    QTest::newRow("bottom-right outwards")
        << QRect(0, 0, 10, 10) << QPoint(8, 8) << QPoint(40, 40) << QRect(0, 0, 15, 12);
    QTest::newRow("bottom-right inwards")
        << QRect(0, 0, 10, 10) << QPoint(8, 8) << QPoint(1, 1) << QRect(0, 0, 15, 12);
    QTest::newRow("top-left outwards")
        << QRect(5, 2, 10, 10) << QPoint(6, 3) << QPoint(-20, -20) << QRect(0, 0, 15, 12);
    QTest::newRow("top-left inwards")
        << QRect(5, 2, 10, 10) << QPoint(6, 3) << QPoint(14, 11) << QRect(0, 0, 15, 12);
}

void TestResizableWidget::smallParentWins()
{
    QFETCH(QRect, start);
    QFETCH(QPoint, at);
    QFETCH(QPoint, to);
    QFETCH(QRect, expected);

    Crop crop(QSize(15, 12), start);
    crop.hover(at);
    crop.drag(at, to);
    QCOMPARE(crop.rect->geometry(), expected);
    QVERIFY(QRect(QPoint(0, 0), crop.parent.size()).contains(crop.rect->geometry()));
}

void TestResizableWidget::dragWithoutHoverMoves()
{
    Crop crop;
    // (12, 50) would be the left edge after a hover; without one the rectangle moves.
    crop.drag(QPoint(12, 50), QPoint(22, 60));
    QCOMPARE(crop.rect->geometry(), QRect(20, 20, 100, 80));
}

void TestResizableWidget::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QRect>("expected");

    const int ctrl = Qt::ControlModifier;
    const int shift = Qt::ShiftModifier;
    QTest::newRow("ctrl up") << int(Qt::Key_Up) << ctrl << QRect(10, 9, 100, 80);
    QTest::newRow("ctrl down") << int(Qt::Key_Down) << ctrl << QRect(10, 11, 100, 80);
    QTest::newRow("ctrl left") << int(Qt::Key_Left) << ctrl << QRect(9, 10, 100, 80);
    QTest::newRow("ctrl right") << int(Qt::Key_Right) << ctrl << QRect(11, 10, 100, 80);
    QTest::newRow("shift up") << int(Qt::Key_Up) << shift << QRect(10, 10, 100, 79);
    QTest::newRow("shift down") << int(Qt::Key_Down) << shift << QRect(10, 10, 100, 81);
    QTest::newRow("shift left") << int(Qt::Key_Left) << shift << QRect(10, 10, 99, 80);
    QTest::newRow("shift right") << int(Qt::Key_Right) << shift << QRect(10, 10, 101, 80);
    QTest::newRow("arrow alone") << int(Qt::Key_Up) << 0 << QRect(10, 10, 100, 80);
    QTest::newRow("ctrl and shift") << int(Qt::Key_Up) << (ctrl | shift) << QRect(10, 10, 100, 80);
    QTest::newRow("another key") << int(Qt::Key_A) << ctrl << QRect(10, 10, 100, 80);
}

void TestResizableWidget::keys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QRect, expected);

    Crop crop;
    QSignalSpy geometry(crop.rect, &ResizableWidget::newGeometry);
    // The arrow's press alone, with the modifiers already held.
    QTest::simulateEvent(crop.rect, true, key, Qt::KeyboardModifiers(modifiers), QString(), false);
    QTest::simulateEvent(crop.rect, false, key, Qt::KeyboardModifiers(modifiers), QString(), false);
    QCOMPARE(crop.rect->geometry(), expected);
    QCOMPARE(geometry.count(), 1);
    QCOMPARE(geometry.at(0).at(0).toRect(), expected);
}

void TestResizableWidget::keysIgnoreLimits()
{
    Crop crop(QSize(300, 200), QRect(0, 0, 100, 30));
    QTest::keyClick(crop.rect, Qt::Key_Left, Qt::ControlModifier);
    QTest::keyClick(crop.rect, Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(crop.rect->pos(), QPoint(-1, -1));
    for (int i = 0; i < 25; ++i)
        QTest::keyClick(crop.rect, Qt::Key_Up, Qt::ShiftModifier);
    QCOMPARE(crop.rect->size(), QSize(100, 5));
    for (int i = 0; i < 250; ++i)
        QTest::keyClick(crop.rect, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(crop.rect->size(), QSize(350, 5));
}

void TestResizableWidget::focus()
{
    Crop crop;
    auto *other = new QLineEdit(&crop.parent);
    other->move(200, 150);
    QSignalSpy in(crop.rect, &ResizableWidget::inFocus);
    QSignalSpy out(crop.rect, &ResizableWidget::outFocus);
    // The rectangle takes the focus when it is made.
    QVERIFY(show_at(&crop.parent, QPoint(100, 100)));
    QVERIFY(QTest::qWaitForWindowActive(&crop.parent));
    QTRY_COMPARE(in.count(), 1);
    QCOMPARE(in.at(0).at(0).toBool(), true);

    // Losing the focus forgets the hovered edge: the next drag moves.
    crop.hover(QPoint(12, 50));
    other->setFocus();
    QTRY_COMPARE(out.count(), 1);
    QCOMPARE(out.at(0).at(0).toBool(), false);
    crop.drag(QPoint(12, 50), QPoint(22, 60));
    QCOMPARE(crop.rect->geometry(), QRect(20, 20, 100, 80));

    crop.rect->setFocus();
    QTRY_COMPARE(in.count(), 2);
}

void TestResizableWidget::painting()
{
    Crop crop;
    crop.parent.setAutoFillBackground(true);
    QPalette palette = crop.parent.palette();
    palette.setColor(QPalette::Window, Qt::white);
    crop.parent.setPalette(palette);

    const QImage image = crop.parent.grab().toImage();
    const QColor shaded(95, 95, 95); // black at 160 of 255 over white
    const QColor clear(Qt::white);
    const struct
    {
        QPoint at;
        QColor colour;
        const char *what;
    } expected[] = {
        {{5, 5}, shaded, "surround above"},
        {{5, 50}, shaded, "surround left"},
        {{200, 50}, shaded, "surround right"},
        {{150, 150}, shaded, "surround below"},
        {{40, 30}, clear, "inside"},
        {{10, 30}, kFrame, "outline left"},
        {{40, 10}, kFrame, "outline top"},
        {{15, 12}, kFrame, "top-left corner mark"},
        {{12, 15}, kFrame, "top-left corner mark, down"},
        {{105, 87}, kFrame, "bottom-right corner mark"},
        {{60, 12}, kFrame, "top middle mark"},
        {{12, 50}, kFrame, "left middle mark"},
        {{60, 45}, kFrame, "centre cross, upright"},
        {{53, 50}, kFrame, "centre cross, across"},
        {{40, 14}, clear, "below the outline, between marks"},
    };
    for (const auto &point : expected)
        QVERIFY2(near(image.pixelColor(point.at), point.colour),
                 qPrintable(QStringLiteral("%1 at %2,%3: %4")
                                .arg(point.what)
                                .arg(point.at.x())
                                .arg(point.at.y())
                                .arg(image.pixelColor(point.at).name())));

    // The frame follows the rectangle.
    QTest::keyClick(crop.rect, Qt::Key_Right, Qt::ControlModifier);
    crop.rect->move(150, 100);
    const QImage moved = crop.parent.grab().toImage();
    QVERIFY(near(moved.pixelColor(40, 30), shaded));
    QVERIFY(near(moved.pixelColor(150, 130), kFrame));
    QVERIFY(near(moved.pixelColor(180, 130), clear));
}

void TestResizableWidget::container()
{
    QWidget host;
    host.resize(400, 300);
    auto *container = new ResizableWidgetContainer(&host);
    QVERIFY(show_at(&host, QPoint(50, 50)));
    auto *rect = container->findChild<ResizableWidget *>();
    QVERIFY(rect);
    QCOMPARE(rect->parentWidget(), container);
    QCOMPARE(container->getMinSize(), 20);

    // A resize of the container hands the rectangle the container's own geometry.
    container->setGeometry(20, 30, 300, 200);
    QCOMPARE(container->getResizeWidgetGeometry(), QRect(20, 30, 300, 200));
    container->setResizeWidgetGeometry(QRect(10, 10, 100, 80));
    QCOMPARE(container->getResizeWidgetGeometry(), QRect(10, 10, 100, 80));
    QCOMPARE(rect->geometry(), QRect(10, 10, 100, 80));

    QSignalSpy forwarded(container, &ResizableWidgetContainer::newGeometry);
    QTest::simulateEvent(rect, true, Qt::Key_Down, Qt::ShiftModifier, QString(), false);
    QCOMPARE(forwarded.count(), 1);
    QCOMPARE(forwarded.at(0).at(0).toRect(), QRect(10, 10, 100, 81));

    // Closed, the rectangle is gone and the container answers with an empty geometry.
    QPointer<ResizableWidget> guard(rect);
    rect->close();
    QTRY_VERIFY(!guard);
    QCOMPARE(container->getResizeWidgetGeometry(), QRect());
    container->setResizeWidgetGeometry(QRect(1, 1, 50, 50));
}

QTEST_MAIN(TestResizableWidget)
#include "tst_resizable_widget.moc"
