#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include "widget_test_helpers.h"
#include "widgets/arrow_tip_widget.h"
#include "widgets/std_button.h"
#include "widgets/std_label.h"
#include "widgets/std_widget.h"

using namespace widget_test;

namespace {

// Colour of the icon the button shows now (invalid when it shows none).
QColor shown_colour(const StdButton &button)
{
    const QIcon icon = button.icon();
    if (icon.isNull())
        return QColor();
    const QImage image = icon.pixmap(QSize(16, 16)).toImage();
    return image.isNull() ? QColor() : image.pixelColor(8, 8);
}

} // namespace

class TestStdControls : public QObject
{
    Q_OBJECT

private slots:
    void buttonIconCycle();
    void buttonDisabledIcon();
    void buttonMissingIcons();
    void redPoint_data();
    void redPoint();
    void customToolTipPlacement();
    void customToolTipReused();
    void arrowTipLayout_data();
    void arrowTipLayout();
    void arrowTipBeforeText();
    void arrowTipPaintAndClick();
    void clicksOnEveryButton_data();
    void clicksOnEveryButton();
    void stdWidgetSignals();
    void stdWidgetPaintsSheetBackground();
};

void TestStdControls::buttonIconCycle()
{
    QWidget window;
    StdButton button(&window);
    button.setGeometry(10, 10, 60, 30);
    button.setIconSize(QSize(16, 16));
    button.setNormalIcon(solid_pixmap(Qt::red));
    button.setHoverIcon(solid_pixmap(Qt::green));
    button.setPressedIcon(solid_pixmap(Qt::blue));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(shown_colour(button), QColor(Qt::red));

    QSignalSpy entered(&button, &StdButton::sEnter);
    send_enter(&button);
    QCOMPARE(entered.count(), 1);
    QCOMPARE(shown_colour(button), QColor(Qt::green));
    QTest::mousePress(&button, Qt::LeftButton);
    QCOMPARE(shown_colour(button), QColor(Qt::blue));
    QTest::mouseRelease(&button, Qt::LeftButton);
    QCOMPARE(shown_colour(button), QColor(Qt::green)); // back to what showed before the press
    send_leave(&button);
    QCOMPARE(shown_colour(button), QColor(Qt::red));

    // Any mouse button presses the icon.
    send_enter(&button);
    QTest::mousePress(&button, Qt::RightButton);
    QCOMPARE(shown_colour(button), QColor(Qt::blue));
    QTest::mouseRelease(&button, Qt::RightButton);
    QCOMPARE(shown_colour(button), QColor(Qt::green));
}

void TestStdControls::buttonDisabledIcon()
{
    StdButton button(nullptr);
    button.setNormalIcon(solid_pixmap(Qt::red));
    button.setHoverIcon(solid_pixmap(Qt::green));
    button.setPressedIcon(solid_pixmap(Qt::blue));
    button.setDisabledIcon(solid_pixmap(Qt::gray));
    button.setEnabled(false);
    QCOMPARE(shown_colour(button), QColor(Qt::gray));

    QSignalSpy entered(&button, &StdButton::sEnter);
    send_enter(&button);
    QCOMPARE(entered.count(), 1); // also while disabled
    QCOMPARE(shown_colour(button), QColor(Qt::gray));
    send_leave(&button);
    QCOMPARE(shown_colour(button), QColor(Qt::gray));

    // Enabling shows the normal icon even with the pointer over the button.
    send_enter(&button);
    button.setEnabled(true);
    QCOMPARE(shown_colour(button), QColor(Qt::red));
}

void TestStdControls::buttonMissingIcons()
{
    StdButton button(nullptr);
    button.setNormalIcon(solid_pixmap(Qt::red));
    send_enter(&button);
    QVERIFY(!shown_colour(button).isValid()); // no hover icon: none shown
    send_leave(&button);
    QCOMPARE(shown_colour(button), QColor(Qt::red));
    button.setEnabled(false);
    QVERIFY(!shown_colour(button).isValid());
}

void TestStdControls::redPoint_data()
{
    QTest::addColumn<int>("margin");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QRect>("at100");
    QTest::addColumn<QRect>("at120");
    QTest::addColumn<int>("radius");

    QTest::newRow("finished-list badge")
        << 20 << QRect(19, 4, 8, 8) << "#FF5555" << QRect(80, 4, 8, 8) << QRect(100, 4, 8, 8) << 4;
    QTest::newRow("default margin, odd size")
        << -1 << QRect(0, 0, 7, 7) << "red" << QRect(88, 4, 7, 7) << QRect(108, 4, 7, 7) << 3;
}

void TestStdControls::redPoint()
{
    QFETCH(int, margin);
    QFETCH(QRect, rect);
    QFETCH(QString, colour);
    QFETCH(QRect, at100);
    QFETCH(QRect, at120);
    QFETCH(int, radius);

    QWidget window;
    StdButton button(&window);
    button.resize(100, 30);
    if (margin >= 0)
        button.setRedPointRightMargin(margin);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    button.showRedPoint(true, colour, rect);
    QWidget *badge = button.redPoint();
    QVERIFY(badge->isVisible());
    QCOMPARE(badge->geometry(), at100);
    QCOMPARE(badge->styleSheet(),
             QStringLiteral("background: %1;border-radius: %2px;").arg(colour).arg(radius));

    button.resize(120, 30);
    QCOMPARE(badge->geometry(), at120);

    // Hidden, it still follows the right edge.
    button.showRedPoint(false, colour, rect);
    QVERIFY(!badge->isVisible());
    button.resize(100, 30);
    QCOMPARE(badge->geometry(), at100);
}

void TestStdControls::customToolTipPlacement()
{
    QWidget window;
    window.setGeometry(100, 200, 300, 200);
    StdButton button(&window);
    button.setGeometry(50, 80, 16, 16);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    button.setCustomToolTip(QStringLiteral("Open folder"));
    ArrowTipWidget *tip = button.customTip();
    QVERIFY(tip);
    QVERIFY(!tip->isVisible());
    QCOMPARE(tip->parentWidget(), &button);
    QCOMPARE(tip->arrowStart(), tip->width() / 2 + 4);
    QCOMPARE(tip->color(), QColor(92, 92, 92, 255));

    send_enter(&button);
    QVERIFY(tip->isVisible());
    const QPoint buttonTopLeft = button.mapToGlobal(QPoint(0, 0));
    // The arrow's apex lies over the button's centre, the bubble ends 2 px above the button.
    const int apexX = tip->x() + tip->arrowStart() + tip->arrowWidth() / 2;
    QCOMPARE(apexX, buttonTopLeft.x() + 8);
    QCOMPARE(tip->y() + tip->height(), buttonTopLeft.y() - 2);

    send_leave(&button);
    QVERIFY(!tip->isVisible());
}

void TestStdControls::customToolTipReused()
{
    StdButton button(nullptr);
    button.setCustomToolTip(QStringLiteral("Short"));
    ArrowTipWidget *tip = button.customTip();
    const QSize shortSize = tip->size();
    button.setCustomToolTip(QStringLiteral("A much longer explanation"));
    QCOMPARE(button.customTip(), tip);
    QCOMPARE(tip->text(), QStringLiteral("A much longer explanation"));
    QVERIFY(tip->width() > shortSize.width());
    QCOMPARE(tip->arrowStart(), tip->width() / 2 + 4);
}

void TestStdControls::arrowTipLayout_data()
{
    QTest::addColumn<bool>("padTop");
    QTest::addColumn<int>("hp");
    QTest::addColumn<int>("vp");
    QTest::addColumn<int>("ah");

    QTest::newRow("button's arguments") << true << 4 << 4 << 4;
    QTest::newRow("no top padding") << false << 4 << 4 << 4;
    QTest::newRow("wide paddings") << true << 10 << 6 << 10;
}

void TestStdControls::arrowTipLayout()
{
    QFETCH(bool, padTop);
    QFETCH(int, hp);
    QFETCH(int, vp);
    QFETCH(int, ah);

    ArrowTipWidget tip(nullptr, true);
    QLabel probe;
    probe.setStyleSheet(QStringLiteral("font-size: 12px;color: #FFFFFF;"));
    probe.setText(QStringLiteral("Add files"));
    probe.setAlignment(Qt::AlignCenter);
    probe.adjustSize();
    const QSize label = probe.size();

    tip.setText(QStringLiteral("Add files"), true, 0, 8, ah, hp, vp, padTop);
    QCOMPARE(tip.size(), QSize(label.width() + 2 * hp, label.height() + 2 * vp + ah));
    QCOMPARE(tip.minimumSize(), tip.maximumSize());
    tip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tip));
    const QRect placed = tip.textLabel()->geometry();
    QCOMPARE(placed.left(), hp);
    // The text sits vp / 2 higher without the top padding (centred in the remaining space).
    const int bodyTop = padTop ? vp : 0;
    QCOMPARE(placed.top(), bodyTop);
    QVERIFY(tip.rect().contains(placed));
}

void TestStdControls::arrowTipBeforeText()
{
    ArrowTipWidget tip(nullptr, true);
    QCOMPARE(tip.size(), QSize(150, 200));
    QVERIFY(tip.text().isEmpty());
    QVERIFY(!tip.isArrowShown());
    QVERIFY(tip.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(tip.windowType(), Qt::Tool);
}

void TestStdControls::arrowTipPaintAndClick()
{
    ArrowTipWidget tip(nullptr, true);
    tip.setText(QStringLiteral("Tip"), true, 0, 8, 4, 4, 4, true);
    tip.setColor(QColor(10, 120, 200));
    tip.setStartPos(tip.width() / 2 + 4);

    QImage image(tip.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    tip.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    const int h = tip.height();
    const int apexX = tip.width() / 2 + 4 + 4;
    // Body filled, the arrow below it, transparent beside the arrow.
    QCOMPARE(image.pixelColor(tip.width() / 2, 2).rgb(), QColor(10, 120, 200).rgb());
    QCOMPARE(image.pixelColor(apexX, h - 3).alpha(), 255);
    QCOMPARE(image.pixelColor(2, h - 2).alpha(), 0);
    QCOMPARE(image.pixelColor(tip.width() - 2, h - 2).alpha(), 0);

    QSignalSpy clicked(&tip, &ArrowTipWidget::clicked);
    tip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tip));
    QTest::mousePress(&tip, Qt::RightButton, Qt::NoModifier, QPoint(3, 3));
    QCOMPARE(clicked.count(), 0);
    QTest::mousePress(&tip, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    QCOMPARE(clicked.count(), 1);
}

void TestStdControls::clicksOnEveryButton_data()
{
    QTest::addColumn<int>("button");
    QTest::newRow("left") << int(Qt::LeftButton);
    QTest::newRow("right") << int(Qt::RightButton);
    QTest::newRow("middle") << int(Qt::MiddleButton);
}

void TestStdControls::clicksOnEveryButton()
{
    QFETCH(int, button);
    StdLabel label;
    label.setText(QStringLiteral("click me"));
    StdWidget widget;
    widget.resize(50, 50);
    QSignalSpy labelClicks(&label, &StdLabel::sClicked);
    QSignalSpy widgetClicks(&widget, &StdWidget::sClicked);
    QTest::mouseClick(&label, Qt::MouseButton(button));
    QTest::mouseClick(&widget, Qt::MouseButton(button));
    QCOMPARE(labelClicks.count(), 1);
    QCOMPARE(widgetClicks.count(), 1);
}

void TestStdControls::stdWidgetSignals()
{
    StdWidget widget;
    QSignalSpy entered(&widget, &StdWidget::sEnter);
    QSignalSpy left(&widget, &StdWidget::sLeave);
    QSignalSpy focusOut(&widget, &StdWidget::sFocusOut);
    QSignalSpy resized(&widget, &StdWidget::resized);
    send_enter(&widget);
    send_leave(&widget);
    QFocusEvent lost(QEvent::FocusOut);
    QApplication::sendEvent(&widget, &lost);
    widget.resize(77, 33);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QCOMPARE(entered.count(), 1);
    QCOMPARE(left.count(), 1);
    QCOMPARE(focusOut.count(), 1);
    QVERIFY(resized.count() >= 1);
}

void TestStdControls::stdWidgetPaintsSheetBackground()
{
    QWidget back;
    back.resize(60, 60);
    back.setStyleSheet(QStringLiteral("background: #000000;"));
    auto *rounded = new StdWidget(&back);
    rounded->setObjectName(QStringLiteral("card"));
    rounded->setGeometry(10, 10, 40, 40);
    rounded->setStyleSheet(
        QStringLiteral("QWidget#card { background: #FFFFFF; border-radius: 8px; }"));
    back.show();
    QVERIFY(QTest::qWaitForWindowExposed(&back));

    const QImage image = back.grab().toImage();
    QCOMPARE(image.pixelColor(30, 30), QColor(Qt::white));
    QCOMPARE(image.pixelColor(11, 11), QColor(Qt::black)); // outside the rounded corner
    QCOMPARE(image.pixelColor(5, 5), QColor(Qt::black));
}

QTEST_MAIN(TestStdControls)
#include "tst_std_controls.moc"
