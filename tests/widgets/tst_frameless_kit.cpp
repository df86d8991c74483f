#include <QDialog>
#include <QHoverEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "widget_test_helpers.h"
#include "widgets/qdraw_shadow_helper.h"
#include "widgets/qframeless_window.h"

using namespace widget_test;

namespace {

using Area = QFramelessHelper::Area;

void hover(QWidget *host, const QPoint &local)
{
    QHoverEvent event(QEvent::HoverMove, local, local);
    QApplication::sendEvent(host, &event);
}

void press(QWidget *host, const QPoint &local)
{
    send_mouse(host, QEvent::MouseButtonPress, local, Qt::LeftButton, Qt::LeftButton);
}

void release(QWidget *host, const QPoint &local)
{
    send_mouse(host, QEvent::MouseButtonRelease, local, Qt::LeftButton, Qt::NoButton);
}

QRect available_geometry()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// A frameless widget with a layout whose top item is a 40 px title bar.
struct Host
{
    explicit Host(bool shadow)
        : widget(nullptr, true, shadow, false)
        , title(new QWidget)
    {
        auto *layout = new QVBoxLayout(&widget);
        layout->setContentsMargins(0, 0, 0, 0);
        title->setFixedHeight(40);
        layout->addWidget(title);
        layout->addStretch();
        widget.setMinimumSize(200, 150);
        widget.setGeometry(100, 100, 300, 200);
    }
    QFramelessHelper *helper() { return widget.framelessHelper(); }

    QFramelessWidget widget;
    QWidget *title;
};

} // namespace

Q_DECLARE_METATYPE(QFramelessHelper::Area)

class TestFramelessKit : public QObject
{
    Q_OBJECT

private slots:
    void hostsBecomeFramelessWindows();
    void edgeRegionsAndCursors_data();
    void edgeRegionsAndCursors();
    void edgeDrags_data();
    void edgeDrags();
    void titleBarMovesAndMaximises();
    void dragOutOfMaximised_data();
    void dragOutOfMaximised();
    void minimiseDropsAndRestoresFrameless();
    void shadowRingAndMargins_data();
    void shadowRingAndMargins();
    void makeAlpha();
};

void TestFramelessKit::hostsBecomeFramelessWindows()
{
    QFramelessDialog dialog(nullptr, true, false, false);
    QFramelessMainWindow window(nullptr, true, false, false);
    QFramelessWidget widget(nullptr, true, false, false);
    for (QWidget *host : {static_cast<QWidget *>(&dialog), static_cast<QWidget *>(&window),
                          static_cast<QWidget *>(&widget)}) {
        QCOMPARE(host->windowType(), Qt::Window);
        QVERIFY(host->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(!(host->windowFlags() & Qt::WindowMinMaxButtonsHint));
        QVERIFY(host->testAttribute(Qt::WA_Hover));
        QVERIFY(!host->testAttribute(Qt::WA_TranslucentBackground));
    }
    QVERIFY(!dialog.framelessHelper()->shadowHelper());
    QVERIFY(!dialog.framelessHelper()->nativeEvent("xcb_generic_event_t", nullptr, nullptr));
}

void TestFramelessKit::edgeRegionsAndCursors_data()
{
    QTest::addColumn<bool>("shadow");
    QTest::addColumn<int>("padding");
    QTest::newRow("plain") << false << 8;
    QTest::newRow("with shadow") << true << 13;
}

void TestFramelessKit::edgeRegionsAndCursors()
{
    QFETCH(bool, shadow);
    QFETCH(int, padding);

    Host host(shadow);
    QVERIFY(show_at(&host.widget, QPoint(100, 100)));
    QCOMPARE(host.helper()->padding(), padding);
    QCOMPARE(host.widget.testAttribute(Qt::WA_TranslucentBackground), shadow);

    const int p = padding;
    const int w = 300;
    const int h = 200;
    const struct
    {
        Area area;
        QRect rect;
        Qt::CursorShape cursor;
    } regions[] = {
        {QFramelessHelper::Left, QRect(0, p, p, h - 2 * p), Qt::SizeHorCursor},
        {QFramelessHelper::Right, QRect(w - p, p, p, h - 2 * p), Qt::SizeHorCursor},
        {QFramelessHelper::Top, QRect(p, 0, w - 2 * p, p), Qt::SizeVerCursor},
        {QFramelessHelper::Bottom, QRect(p, h - p, w - 2 * p, p), Qt::SizeVerCursor},
        {QFramelessHelper::TopLeft, QRect(0, 0, p, p), Qt::SizeFDiagCursor},
        {QFramelessHelper::TopRight, QRect(w - p, 0, p, p), Qt::SizeBDiagCursor},
        {QFramelessHelper::BottomLeft, QRect(0, h - p, p, p), Qt::SizeBDiagCursor},
        {QFramelessHelper::BottomRight, QRect(w - p, h - p, p, p), Qt::SizeFDiagCursor},
    };
    for (const auto &region : regions) {
        QCOMPARE(host.helper()->areaRect(region.area), region.rect);
        hover(&host.widget, region.rect.topLeft());
        QCOMPARE(host.widget.cursor().shape(), region.cursor);
        hover(&host.widget, region.rect.bottomRight());
        QCOMPARE(host.widget.cursor().shape(), region.cursor);
    }
    // Just inside the regions.
    hover(&host.widget, QPoint(p, p));
    QCOMPARE(host.widget.cursor().shape(), Qt::ArrowCursor);

    // Without resizing the cursor stays as it is.
    host.helper()->setResizeEnable(false);
    hover(&host.widget, QPoint(1, 100));
    QCOMPARE(host.widget.cursor().shape(), Qt::ArrowCursor);
}

void TestFramelessKit::edgeDrags_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QRect>("geometry");

    // The host: (100, 100) 300 x 200, minimum 200 x 150; points in host coordinates.
    QTest::newRow("left wider") << QPoint(3, 100) << QPoint(-27, 100) << QRect(70, 100, 330, 200);
    QTest::newRow("left narrower")
        << QPoint(3, 100) << QPoint(53, 100) << QRect(150, 100, 250, 200);
    QTest::newRow("left below minimum width")
        << QPoint(3, 100) << QPoint(153, 100) << QRect(100, 100, 300, 200);
    QTest::newRow("right") << QPoint(296, 100) << QPoint(336, 100) << QRect(100, 100, 340, 200);
    QTest::newRow("top") << QPoint(150, 3) << QPoint(150, -17) << QRect(100, 80, 300, 220);
    QTest::newRow("top below minimum height")
        << QPoint(150, 3) << QPoint(150, 103) << QRect(100, 100, 300, 200);
    QTest::newRow("bottom") << QPoint(150, 197) << QPoint(150, 222) << QRect(100, 100, 300, 225);
    QTest::newRow("top-left") << QPoint(3, 3) << QPoint(-7, -7) << QRect(90, 90, 310, 210);
    QTest::newRow("top-right") << QPoint(297, 3) << QPoint(307, -7) << QRect(100, 90, 310, 210);
    QTest::newRow("bottom-left") << QPoint(3, 197) << QPoint(-7, 207) << QRect(90, 100, 310, 210);
    QTest::newRow("bottom-right") << QPoint(297, 197) << QPoint(307, 212)
                                  << QRect(100, 100, 310, 215);
    QTest::newRow("inside, no title bar")
        << QPoint(150, 100) << QPoint(200, 150) << QRect(100, 100, 300, 200);
}

void TestFramelessKit::edgeDrags()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QRect, geometry);

    QFramelessWidget host(nullptr, true, false, false);
    host.setMinimumSize(200, 150);
    host.setGeometry(100, 100, 300, 200);
    QVERIFY(show_at(&host, QPoint(100, 100)));

    press(&host, from);
    hover(&host, to);
    release(&host, to);
    QTRY_COMPARE_WITH_TIMEOUT(host.geometry(), geometry, 2000);
    QCOMPARE(host.cursor().shape(), Qt::ArrowCursor);

    // Released: further pointer moves change nothing.
    hover(&host, to + QPoint(20, 20));
    QCOMPARE(host.geometry(), geometry);
}

void TestFramelessKit::titleBarMovesAndMaximises()
{
    Host host(false);
    host.helper()->setTitleBar(host.title);
    QVERIFY(show_at(&host.widget, QPoint(100, 100)));
    QSignalSpy maximized(host.helper(), &QFramelessHelper::maximizedChanged);

    press(&host.widget, QPoint(150, 20));
    hover(&host.widget, QPoint(165, 30));
    QTRY_COMPARE_WITH_TIMEOUT(host.widget.pos(), QPoint(115, 110), 2000);
    release(&host.widget, QPoint(150, 20));
    QCOMPARE(host.widget.size(), QSize(300, 200));

    send_mouse(host.title, QEvent::MouseButtonDblClick, QPoint(150, 20), Qt::LeftButton,
               Qt::LeftButton);
    QVERIFY(host.widget.isMaximized());
    QCOMPARE(maximized.last().at(0).toBool(), true);
    QTRY_COMPARE_WITH_TIMEOUT(host.widget.geometry(), available_geometry(), 2000);
    QVERIFY(host.widget.isMaximized());
    QCOMPARE(host.widget.normalGeometry(), QRect(115, 110, 300, 200));

    send_mouse(host.title, QEvent::MouseButtonDblClick, QPoint(150, 20), Qt::LeftButton,
               Qt::LeftButton);
    QVERIFY(!host.widget.isMaximized());
    QCOMPARE(maximized.last().at(0).toBool(), false);
    QTRY_COMPARE_WITH_TIMEOUT(host.widget.geometry(), QRect(115, 110, 300, 200), 2000);

    // Without resizing a double click does nothing.
    host.helper()->setResizeEnable(false);
    send_mouse(host.title, QEvent::MouseButtonDblClick, QPoint(150, 20), Qt::LeftButton,
               Qt::LeftButton);
    QVERIFY(!host.widget.isMaximized());
}

void TestFramelessKit::dragOutOfMaximised_data()
{
    QTest::addColumn<bool>("shadow");
    QTest::addColumn<bool>("byTopEdge");
    QTest::addColumn<int>("top");

    QTest::newRow("title bar") << false << false << 0;
    QTest::newRow("top edge, with shadow") << true << true << -8 - 10;
}

void TestFramelessKit::dragOutOfMaximised()
{
    QFETCH(bool, shadow);
    QFETCH(bool, byTopEdge);
    QFETCH(int, top);

    Host host(shadow);
    host.helper()->setTitleBar(host.title);
    QVERIFY(show_at(&host.widget, QPoint(100, 100)));
    host.widget.showMaximized();
    QTRY_COMPARE_WITH_TIMEOUT(host.widget.geometry(), available_geometry(), 2000);
    QVERIFY(host.widget.isMaximized());

    const int width = host.widget.width();
    const QPoint pressAt(width / 2, byTopEdge ? 5 : 20);
    const QPoint moveTo = pressAt + QPoint(10, 2);
    press(&host.widget, pressAt);
    hover(&host.widget, moveTo);

    // Back to the normal size under the pointer, at the same relative x.
    const int left = moveTo.x() - int(double(moveTo.x()) / width * 300);
    QVERIFY(!host.widget.isMaximized());
    QTRY_COMPARE_WITH_TIMEOUT(host.widget.geometry(), QRect(left, top, 300, 200), 2000);

    // It goes on following the pointer as a title-bar move.
    hover(&host.widget, host.widget.mapFromGlobal(moveTo) + QPoint(10, 10));
    QTRY_COMPARE_WITH_TIMEOUT(host.widget.pos(), QPoint(left + 10, top + 10), 2000);
    release(&host.widget, QPoint(0, 0));
}

void TestFramelessKit::minimiseDropsAndRestoresFrameless()
{
    const Qt::WindowFlags saved = QDialog().windowFlags();
    QFramelessDialog host(nullptr, true, false, false);
    QVERIFY(show_at(&host, QPoint(100, 100)));
    QSignalSpy maximized(host.framelessHelper(), &QFramelessHelper::maximizedChanged);

    host.framelessHelper()->showMinimized();
    QVERIFY(host.isMinimized());
    QVERIFY(!(host.windowFlags() & Qt::FramelessWindowHint));
    QVERIFY(!maximized.isEmpty());
    QCOMPARE(maximized.last().at(0).toBool(), true);

    host.showNormal();
    QCOMPARE(host.windowFlags(), saved | Qt::FramelessWindowHint);
    QVERIFY(host.isVisible());
    QCOMPARE(maximized.last().at(0).toBool(), false);

    // Restored once: a later state change keeps the flags.
    host.showMaximized();
    QCOMPARE(host.windowFlags(), saved | Qt::FramelessWindowHint);
}

void TestFramelessKit::shadowRingAndMargins_data()
{
    QTest::addColumn<bool>("mainWindow");
    QTest::newRow("widget") << false;
    QTest::newRow("main window") << true;
}

void TestFramelessKit::shadowRingAndMargins()
{
    QFETCH(bool, mainWindow);

    QFramelessWidget widget(nullptr, true, true, false);
    QFramelessMainWindow window(nullptr, true, true, false);
    QWidget *host = &widget;
    QLayout *layout = new QVBoxLayout(&widget);
    if (mainWindow) {
        host = &window;
        window.setCentralWidget(new QWidget);
        layout = new QVBoxLayout(window.centralWidget());
    }
    host->setGeometry(100, 100, 200, 150);
    QVERIFY(show_at(host, QPoint(100, 100)));
    QCOMPARE(layout->contentsMargins(), QMargins(10, 10, 10, 10));

    // The ring darkens towards the inside; inside it nothing is painted.
    QImage image = host->grab().toImage();
    QCOMPARE(image.pixelColor(0, 75).alpha(), 0);
    QCOMPARE(image.pixelColor(9, 75).alpha(), 47);
    QCOMPARE(image.pixelColor(100, 9).alpha(), 47);
    QCOMPARE(image.pixelColor(199, 75).alpha(), 0);
    QCOMPARE(image.pixelColor(100, 75).alpha(), 0);

    // Maximised: no ring, no margins, the whole window in its palette's window colour.
    host->showMaximized();
    QTRY_VERIFY_WITH_TIMEOUT(host->isMaximized(), 2000);
    QCOMPARE(layout->contentsMargins(), QMargins(0, 0, 0, 0));
    image = host->grab().toImage();
    const QColor fill = host->palette().color(QPalette::Window);
    QCOMPARE(image.pixelColor(0, 0), fill);
    QCOMPARE(image.pixelColor(host->width() / 2, host->height() / 2), fill);

    host->showNormal();
    QTRY_VERIFY_WITH_TIMEOUT(!host->isMaximized(), 2000);
    QCOMPARE(layout->contentsMargins(), QMargins(10, 10, 10, 10));
}

void TestFramelessKit::makeAlpha()
{
    QCOMPARE(int(MakeAlpha(1, 4, 10)), 0);
    QCOMPARE(int(MakeAlpha(10, 4, 10)), 47);
    int previous = 0;
    for (int a = 1; a <= 10; ++a) {
        QVERIFY(MakeAlpha(a, 4, 10) >= previous);
        previous = MakeAlpha(a, 4, 10);
    }
}

QTEST_MAIN(TestFramelessKit)
#include "tst_frameless_kit.moc"
