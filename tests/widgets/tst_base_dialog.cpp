#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "form_dialog.h"
#include "widget_test_helpers.h"
#include "widgets/base_dialog.h"

using namespace widget_test;

namespace {

using Form = FormDialog<BaseDialog>;

QRect available_area()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

QColor average_colour(const QImage &image, const QRect &area)
{
    qint64 r = 0, g = 0, b = 0, n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            r += c.red();
            g += c.green();
            b += c.blue();
            ++n;
        }
    return QColor(int(r / n), int(g / n), int(b / n));
}

} // namespace

class TestBaseDialog : public QObject
{
    Q_OBJECT

private slots:
    void chromeAsBuilt();
    void captionHeight_data();
    void captionHeight();
    void captionColours();
    void sizes_data();
    void sizes();
    void centring();
    void keyPolicy_data();
    void keyPolicy();
    void dragByCaptionStrip_data();
    void dragByCaptionStrip();
    void dragLimits_data();
    void dragLimits();
    void edgeResize_data();
    void edgeResize();
    void edgeCursor_data();
    void edgeCursor();
    void closeOnShadowBand_data();
    void closeOnShadowBand();
    void doubleClickMaximisesAndRestores();
    void restoreAboveScreenTopMovesToZero();
    void maximiseWithPointerOffScreen();
    void maskLayer_data();
    void maskLayer();
    void borderRadiusAndShadow_data();
    void borderRadiusAndShadow();
    void marginsSwitchKeepsComputations();
};

void TestBaseDialog::chromeAsBuilt()
{
    Form dialog(nullptr, true);
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(dialog.testAttribute(Qt::WA_TranslucentBackground));
    QCOMPARE(dialog.central()->objectName(), QStringLiteral("mainCentralWidget"));
    QCOMPARE(dialog.caption()->objectName(), QStringLiteral("mainCaptionTitle"));
    QCOMPARE(dialog.close()->objectName(), QStringLiteral("mainCaptionCloseBtn"));
    QCOMPARE(dialog.contentFrame()->objectName(), QStringLiteral("baseMainFrame"));
    QCOMPARE(dialog.central()->styleSheet(),
             QStringLiteral("QWidget#mainCentralWidget{border-width: 20px; border-image: "
                            "url(:/image/main_window_shadow.png) 20;}"));
    QVERIFY(dialog.styleSheet().endsWith(
        QStringLiteral("QFrame#baseMainFrame{ background-color: #FFFFFF; border: 0; }")));
    QCOMPARE(dialog.caption()->indent(), 36);
    QCOMPARE(dialog.caption()->minimumHeight(), 30);
    QCOMPARE(dialog.caption()->maximumHeight(), 30);
    QCOMPARE(dialog.logo()->maximumSize(), QSize(20, 20));
    QCOMPARE(dialog.close()->maximumSize(), QSize(20, 20));
    QVERIFY(!dialog.logo()->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(dialog.close()->icon().availableSizes(), QList<QSize> {QSize(32, 32)}); // close.png
    QVERIFY(dialog.caption()->styleSheet().isEmpty());
    const int m = dialog.layoutOfCentral()->contentsMargins().left();
    QCOMPARE(m, 20);

    // The caption close button closes the dialog.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(dialog.close(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 2000);
}

void TestBaseDialog::captionHeight_data()
{
    QTest::addColumn<bool>("captionShown");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("indent");
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("iconSide");
    QTest::addColumn<QString>("fontRule");
    QTest::addColumn<QSize>("closeIconFile");

    QTest::newRow("30 shown") << true << 30 << 36 << 20 << 10 << "font-size: 15px;"
                              << QSize(20, 20);
    QTest::newRow("44 shown") << true << 44 << 45 << 29 << 14 << "font-size: 22px;"
                              << QSize(20, 20);
    QTest::newRow("25 shown, odd")
        << true << 25 << 32 << 16 << 8 << "font-size: 12px;" << QSize(20, 20);
    // Hidden caption: only the strip height changes, the caption widgets keep their sizes.
    QTest::newRow("44 hidden") << false << 44 << 36 << 20 << -1 << QString() << QSize(32, 32);
}

void TestBaseDialog::captionHeight()
{
    QFETCH(bool, captionShown);
    QFETCH(int, height);
    QFETCH(int, indent);
    QFETCH(int, side);
    QFETCH(int, iconSide);
    QFETCH(QString, fontRule);
    QFETCH(QSize, closeIconFile);

    Form dialog(nullptr, true, captionShown);
    dialog.setCaptionHeight(height);
    QCOMPARE(dialog.captionHeightValue(), height);
    QCOMPARE(dialog.caption()->indent(), indent);
    QCOMPARE(dialog.logo()->maximumSize(), QSize(side, side));
    QCOMPARE(dialog.close()->maximumSize(), QSize(side, side));
    QCOMPARE(dialog.close()->icon().availableSizes(), QList<QSize> {closeIconFile});
    if (captionShown) {
        QCOMPARE(dialog.caption()->minimumHeight(), height);
        QCOMPARE(dialog.caption()->maximumHeight(), height);
        QCOMPARE(dialog.logo()->minimumSize(), QSize(side, side));
        QCOMPARE(dialog.close()->minimumSize(), QSize(side, side));
        QCOMPARE(dialog.close()->iconSize(), QSize(iconSide, iconSide));
        QVERIFY2(dialog.caption()->styleSheet().contains(fontRule),
                 qPrintable(dialog.caption()->styleSheet()));
    } else {
        QCOMPARE(dialog.caption()->minimumHeight(), 30);
        QVERIFY(dialog.caption()->styleSheet().isEmpty());
    }
}

void TestBaseDialog::captionColours()
{
    Form dialog(nullptr, true);
    dialog.setBorderRadius(8);
    QVERIFY(dialog.caption()->styleSheet().contains(QStringLiteral("border-top-left-radius: 8px")));

    dialog.setTitleBarBackgroundColor(QStringLiteral("#112233"));
    // Colours never set are substituted as empty text; the corner rule is gone.
    QCOMPARE(
        dialog.caption()->styleSheet(),
        QStringLiteral("QLabel#mainCaptionTitle {color: ; background-color: "
                       "qlineargradient(spread:pad,x1:0,y1:0,x2:1,y2:0,stop:0 #112233,stop:1 ); "
                       "font-size: 15px; }"));
    dialog.setTitleBarBackgroundCloseColor(QStringLiteral("rgb(1, 2, 3)"));
    dialog.setTitleBarTextColor(QStringLiteral("white"));
    QCOMPARE(
        dialog.caption()->styleSheet(),
        QStringLiteral(
            "QLabel#mainCaptionTitle {color: white; background-color: "
            "qlineargradient(spread:pad,x1:0,y1:0,x2:1,y2:0,stop:0 #112233,stop:1 rgb(1, 2, 3)); "
            "font-size: 15px; }"));
    dialog.setCaptionText(QStringLiteral("Settings"));
    QCOMPARE(dialog.caption()->text(), QStringLiteral("Settings"));
}

void TestBaseDialog::sizes_data()
{
    QTest::addColumn<bool>("margins");
    QTest::addColumn<bool>("caption");
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<int>("frameOffset");

    QTest::newRow("margins, caption") << true << true << QSize(340, 270) << 20;
    QTest::newRow("margins, no caption") << true << false << QSize(340, 240) << 20;
    QTest::newRow("no margins, caption") << false << true << QSize(300, 230) << 0;
    QTest::newRow("no margins, no caption") << false << false << QSize(300, 200) << 0;
}

void TestBaseDialog::sizes()
{
    QFETCH(bool, margins);
    QFETCH(bool, caption);
    QFETCH(QSize, outer);
    QFETCH(int, frameOffset);

    Form dialog(nullptr, margins, caption);
    QCOMPARE(dialog.size(), outer);
    dialog.move(100, 60);
    QCOMPARE(dialog.frameGeometry(), QRect(100 + frameOffset, 60 + frameOffset, 300, 200));

    dialog.setWindowSize(200, 100);
    QCOMPARE(dialog.size(), outer - QSize(100, 100));

    // Shown, the layout keeps that size and gives the content frame the rest.
    dialog.setWindowSize(300, 200);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.size(), outer);
    QCOMPARE(dialog.contentFrame()->size(), QSize(300, 200));
}

void TestBaseDialog::centring()
{
    const QSize screen = QGuiApplication::primaryScreen()->virtualSize();
    {
        Form dialog(nullptr, true);
        QCOMPARE(dialog.pos(), QPoint((screen.width() - 340) / 2, (screen.height() - 270) / 2));
    }

    QWidget window;
    window.setGeometry(40, 30, 701, 501);
    auto *inner = new QWidget(&window);
    inner->setGeometry(10, 10, 100, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QPoint origin = window.mapToGlobal(QPoint(0, 0));

    // The reference is the parent's top-level window, also for a parent deep inside it.
    Form dialog(inner, true);
    QCOMPARE(dialog.pos(), origin + QPoint((701 - 340) / 2, (501 - 270) / 2));
    dialog.centerWindow(true);
    QCOMPARE(dialog.pos(), QPoint((screen.width() - 340) / 2, (screen.height() - 270) / 2));
}

void TestBaseDialog::keyPolicy_data()
{
    QTest::addColumn<bool>("needEsc");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("stillShown");
    QTest::addColumn<int>("result");

    for (bool margins : {true, false}) {
        const char *m = margins ? "margins" : "no margins";
        QTest::addRow("%s, Esc ignored", m) << false << int(Qt::Key_Escape) << true << -1;
        QTest::addRow("%s, Return ignored", m) << false << int(Qt::Key_Return) << true << -1;
        QTest::addRow("%s, Enter ignored", m) << false << int(Qt::Key_Enter) << true << -1;
        QTest::addRow("%s, Esc rejects", m)
            << true << int(Qt::Key_Escape) << false << int(QDialog::Rejected);
        QTest::addRow("%s, Return presses default", m)
            << true << int(Qt::Key_Return) << false << int(QDialog::Accepted);
        QTest::addRow("%s, Enter presses default", m)
            << true << int(Qt::Key_Enter) << false << int(QDialog::Accepted);
    }
}

void TestBaseDialog::keyPolicy()
{
    QFETCH(bool, needEsc);
    QFETCH(int, key);
    QFETCH(bool, stillShown);
    QFETCH(int, result);

    const bool margins = QByteArray(QTest::currentDataTag()).startsWith("margins");
    Form dialog(nullptr, margins);
    dialog.setNeedESC(needEsc);
    QSignalSpy clicked(dialog.okButton, &QPushButton::clicked);
    const int got = exec_with(&dialog, [&] {
        key_click(&dialog, Qt::Key(key));
        QTest::qWait(0);
        if (dialog.isVisible())
            dialog.done(-1); // the key did nothing: end the dialog ourselves
    });
    QCOMPARE(got, result);
    QCOMPARE(clicked.count(), stillShown ? 0 : (result == QDialog::Accepted ? 1 : 0));
}

void TestBaseDialog::dragByCaptionStrip_data()
{
    QTest::addColumn<bool>("margins");
    QTest::addColumn<bool>("caption");
    QTest::addColumn<int>("captionHeight");
    QTest::addColumn<int>("pressY");
    QTest::addColumn<bool>("moves");

    QTest::newRow("caption row") << true << true << 30 << 35 << true;
    QTest::newRow("top margin") << true << true << 30 << 5 << true;
    QTest::newRow("just below the strip") << true << true << 30 << 50 << false;
    QTest::newRow("hidden caption, 44 px strip") << true << false << 44 << 63 << true;
    QTest::newRow("hidden caption, below 64") << true << false << 44 << 64 << false;
    QTest::newRow("no margins") << false << true << 30 << 10 << false;
}

void TestBaseDialog::dragByCaptionStrip()
{
    QFETCH(bool, margins);
    QFETCH(bool, caption);
    QFETCH(int, captionHeight);
    QFETCH(int, pressY);
    QFETCH(bool, moves);

    Form dialog(nullptr, margins, caption);
    dialog.enableCaptionCanMove(true);
    dialog.setCaptionHeight(captionHeight);
    QVERIFY(show_at(&dialog, QPoint(100, 100)));

    const QPoint from = dialog.mapToGlobal(QPoint(150, pressY));
    drag(&dialog, from, from + QPoint(60, 45));
    QTRY_COMPARE_WITH_TIMEOUT(dialog.pos(), moves ? QPoint(160, 145) : QPoint(100, 100), 2000);
}

void TestBaseDialog::dragLimits_data()
{
    QTest::addColumn<QPoint>("by");
    QTest::addColumn<QPoint>("expected");

    const QRect a = available_area();
    const int summedWidth = QGuiApplication::primaryScreen()->geometry().width();
    QTest::newRow("up, stops at -40") << QPoint(0, -300) << QPoint(100, -40);
    QTest::newRow("up, a little") << QPoint(0, -140) << QPoint(100, -40);
    QTest::newRow("up, -49 allowed") << QPoint(0, -149) << QPoint(100, -49);
    QTest::newRow("down") << QPoint(0, 2000) << QPoint(100, a.bottom() - 50);
    QTest::newRow("right") << QPoint(2000, 0) << QPoint(summedWidth - 50, 100);
    QTest::newRow("left is free") << QPoint(-400, 0) << QPoint(-300, 100);
}

void TestBaseDialog::dragLimits()
{
    QFETCH(QPoint, by);
    QFETCH(QPoint, expected);

    Form dialog(nullptr, true);
    dialog.enableCaptionCanMove(true);
    QVERIFY(show_at(&dialog, QPoint(100, 100)));
    const QPoint from = dialog.mapToGlobal(QPoint(150, 30));
    drag(&dialog, from, from + by);
    QTRY_COMPARE_WITH_TIMEOUT(dialog.pos(), expected, 2000);
}

void TestBaseDialog::edgeResize_data()
{
    QTest::addColumn<bool>("margins");
    QTest::addColumn<QPoint>("pressAt"); // in dialog coordinates
    QTest::addColumn<QPoint>("by");
    QTest::addColumn<QRect>("expected");

    // The dialog sits at (100, 100), 340 x 270; the content frame's minimum is 120 x 80.
    QTest::newRow("right") << true << QPoint(335, 130) << QPoint(30, 0)
                           << QRect(100, 100, 370, 270);
    QTest::newRow("bottom") << true << QPoint(150, 265) << QPoint(0, 25)
                            << QRect(100, 100, 340, 295);
    QTest::newRow("bottom-right") << true << QPoint(335, 265) << QPoint(20, 10)
                                  << QRect(100, 100, 360, 280);
    QTest::newRow("left out") << true << QPoint(3, 130) << QPoint(-40, 0)
                              << QRect(60, 100, 380, 270);
    QTest::newRow("left in, past the minimum")
        << true << QPoint(3, 130) << QPoint(290, 0) << QRect(280, 100, 160, 270);
    QTest::newRow("top in") << true << QPoint(150, 3) << QPoint(0, 100)
                            << QRect(100, 200, 340, 170);
    // Inside the drag strip, the corner band wins: a resize, not a move.
    QTest::newRow("top-left corner")
        << true << QPoint(5, 5) << QPoint(-20, -30) << QRect(80, 70, 360, 300);
    QTest::newRow("no margins") << false << QPoint(297, 100) << QPoint(30, 0)
                                << QRect(100, 100, 300, 230);
}

void TestBaseDialog::edgeResize()
{
    QFETCH(bool, margins);
    QFETCH(QPoint, pressAt);
    QFETCH(QPoint, by);
    QFETCH(QRect, expected);

    Form dialog(nullptr, margins);
    dialog.enableStretch(true);
    dialog.enableCaptionCanMove(true);
    QVERIFY(show_at(&dialog, QPoint(100, 100)));
    const QPoint from = dialog.mapToGlobal(pressAt);
    drag(&dialog, from, from + by);
    QTRY_COMPARE_WITH_TIMEOUT(dialog.geometry(), expected, 2000);
}

void TestBaseDialog::edgeCursor_data()
{
    QTest::addColumn<QPoint>("at"); // in dialog coordinates, dialog 340 x 270
    QTest::addColumn<int>("shape");

    QTest::newRow("bottom-right corner") << QPoint(330, 260) << int(Qt::SizeFDiagCursor);
    QTest::newRow("top-left corner") << QPoint(10, 10) << int(Qt::SizeFDiagCursor);
    QTest::newRow("top-right corner") << QPoint(330, 10) << int(Qt::SizeBDiagCursor);
    QTest::newRow("bottom-left corner") << QPoint(10, 260) << int(Qt::SizeBDiagCursor);
    QTest::newRow("right band, 15 px") << QPoint(327, 130) << int(Qt::SizeHorCursor);
    QTest::newRow("right, 16 px in") << QPoint(323, 130) << int(Qt::ArrowCursor);
    QTest::newRow("bottom band") << QPoint(150, 257) << int(Qt::SizeVerCursor);
    QTest::newRow("left band, 20 px") << QPoint(19, 130) << int(Qt::SizeHorCursor);
    QTest::newRow("top band") << QPoint(150, 19) << int(Qt::SizeVerCursor);
    QTest::newRow("inside") << QPoint(150, 130) << int(Qt::ArrowCursor);
}

void TestBaseDialog::edgeCursor()
{
    QFETCH(QPoint, at);
    QFETCH(int, shape);

    Form dialog(nullptr, true);
    dialog.enableStretch(true);
    QVERIFY(show_at(&dialog, QPoint(100, 100)));
    move_to(&dialog, dialog.mapToGlobal(QPoint(150, 130)));
    move_to(&dialog, dialog.mapToGlobal(at));
    QCOMPARE(int(dialog.cursor().shape()), shape);
}

void TestBaseDialog::closeOnShadowBand_data()
{
    QTest::addColumn<bool>("margins");
    QTest::addColumn<bool>("stretch");
    QTest::addColumn<QPoint>("pressAt");
    QTest::addColumn<bool>("closes");

    QTest::newRow("left band") << true << false << QPoint(5, 130) << true;
    QTest::newRow("bottom band") << true << false << QPoint(150, 265) << true;
    QTest::newRow("corner, stretch on") << true << true << QPoint(335, 265) << true;
    QTest::newRow("inside") << true << false << QPoint(150, 130) << false;
    QTest::newRow("no margins") << false << false << QPoint(2, 100) << false;
}

void TestBaseDialog::closeOnShadowBand()
{
    QFETCH(bool, margins);
    QFETCH(bool, stretch);
    QFETCH(QPoint, pressAt);
    QFETCH(bool, closes);

    Form dialog(nullptr, margins);
    dialog.setCloseOnClickShadowBorder(true);
    dialog.enableStretch(stretch);
    QVERIFY(show_at(&dialog, QPoint(100, 100)));
    const QRect before = dialog.geometry();
    const QPoint at = dialog.mapToGlobal(pressAt);
    press_at(&dialog, at);
    if (dialog.isVisible()) {
        move_to(&dialog, at + QPoint(10, 10));
        release_at(&dialog, at + QPoint(10, 10));
    }
    QCOMPARE(!dialog.isVisible(), closes);
    if (!closes)
        QCOMPARE(dialog.geometry(), before);
}

void TestBaseDialog::doubleClickMaximisesAndRestores()
{
    Form dialog(nullptr, true);
    dialog.enableCaptionCanDBClick(true);
    QVERIFY(show_at(&dialog, QPoint(100, 100)));

    // Below the strip nothing happens.
    QTest::mouseDClick(window_of(&dialog), Qt::LeftButton, Qt::NoModifier, QPoint(150, 55));
    QVERIFY(!dialog.isMaximized());

    QTest::mouseDClick(window_of(&dialog), Qt::LeftButton, Qt::NoModifier, QPoint(150, 30));
    QTRY_VERIFY_WITH_TIMEOUT(dialog.isMaximized(), 2000);
    QTRY_COMPARE_WITH_TIMEOUT(dialog.geometry(), available_area(), 2000);
    QCOMPARE(dialog.layoutOfCentral()->contentsMargins(), QMargins(0, 0, 0, 0));

    // Maximised, the strip is the caption alone.
    QTest::mouseDClick(window_of(&dialog), Qt::LeftButton, Qt::NoModifier, QPoint(150, 35));
    QVERIFY(dialog.isMaximized());
    QTest::mouseDClick(window_of(&dialog), Qt::LeftButton, Qt::NoModifier, QPoint(150, 20));
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.isMaximized(), 2000);
    QCOMPARE(dialog.layoutOfCentral()->contentsMargins(), QMargins(20, 20, 20, 20));
    QTRY_COMPARE_WITH_TIMEOUT(dialog.geometry(), QRect(100, 100, 340, 270), 2000);

    // Without margins a double click does nothing.
    Form plain(nullptr, false);
    plain.enableCaptionCanDBClick(true);
    QVERIFY(show_at(&plain, QPoint(50, 50)));
    QTest::mouseDClick(window_of(&plain), Qt::LeftButton, Qt::NoModifier, QPoint(150, 10));
    QVERIFY(!plain.isMaximized());
}

void TestBaseDialog::restoreAboveScreenTopMovesToZero()
{
    Form dialog(nullptr, true);
    dialog.enableCaptionCanMove(true);
    QVERIFY(show_at(&dialog, QPoint(100, 100)));
    const QPoint from = dialog.mapToGlobal(QPoint(150, 30));
    drag(&dialog, from, from + QPoint(0, -140));
    QTRY_COMPARE_WITH_TIMEOUT(dialog.pos(), QPoint(100, -40), 2000);

    dialog.maximizedOrNormalWindow();
    QTRY_VERIFY_WITH_TIMEOUT(dialog.isMaximized(), 2000);
    dialog.maximizedOrNormalWindow();
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.isMaximized(), 2000);
    QTRY_COMPARE_WITH_TIMEOUT(dialog.pos(), QPoint(100, 0), 2000);
}

void TestBaseDialog::maximiseWithPointerOffScreen()
{
    Form dialog(nullptr, true);
    QVERIFY(show_at(&dialog, QPoint(100, 100)));
    QCursor::setPos(-5000, -5000);
    QVERIFY(!QGuiApplication::screenAt(QCursor::pos()));
    dialog.maximizedOrNormalWindow();
    QTRY_VERIFY_WITH_TIMEOUT(dialog.isMaximized(), 2000);
    QTRY_COMPARE_WITH_TIMEOUT(dialog.geometry(), available_area(), 2000);
    QCursor::setPos(400, 300);
}

void TestBaseDialog::maskLayer_data()
{
    QTest::addColumn<bool>("margins");
    QTest::addColumn<bool>("maximised");
    QTest::addColumn<QRect>("expected");

    QTest::newRow("margins") << true << false << QRect(20, 20, 300, 230);
    QTest::newRow("no margins, still 20 in") << false << false << QRect(20, 20, 260, 190);
    QTest::newRow("maximised") << true << true << QRect(QPoint(0, 0), available_area().size());
}

void TestBaseDialog::maskLayer()
{
    QFETCH(bool, margins);
    QFETCH(bool, maximised);
    QFETCH(QRect, expected);

    Form dialog(nullptr, margins);
    QVERIFY(show_at(&dialog, QPoint(100, 100)));
    if (maximised) {
        dialog.maximizedOrNormalWindow();
        QTRY_VERIFY_WITH_TIMEOUT(dialog.isMaximized(), 2000);
        QTRY_COMPARE_WITH_TIMEOUT(dialog.size(), available_area().size(), 2000);
    }
    const QImage before = dialog.grab().toImage();
    dialog.setMaskLayer(true);
    QWidget *mask = dialog.maskLayerWidget();
    QVERIFY(mask && mask->isVisible());
    QCOMPARE(mask->parentWidget(), dialog.central());
    QCOMPARE(mask->geometry(), expected);
    QCOMPARE(mask->styleSheet(), QStringLiteral("background-color: rgba(16, 20, 23, 0.5);"));

    // Half-transparent dark over the white content frame.
    const QImage after = dialog.grab().toImage();
    const QRect probe(expected.center() - QPoint(3, 3), QSize(6, 6));
    const QColor white = average_colour(before, probe);
    const QColor dimmed = average_colour(after, probe);
    QCOMPARE(white, QColor(255, 255, 255));
    QVERIFY2(qAbs(dimmed.red() - 135) <= 3 && qAbs(dimmed.green() - 137) <= 3
                 && qAbs(dimmed.blue() - 139) <= 3,
             qPrintable(dimmed.name()));

    // The size is taken at the call; hiding keeps the layer for the next call.
    dialog.setMaskLayer(false);
    QVERIFY(!mask->isVisible());
    dialog.setMaskLayer(true);
    QCOMPARE(dialog.maskLayerWidget(), mask);
}

void TestBaseDialog::borderRadiusAndShadow_data()
{
    QTest::addColumn<bool>("margins");
    QTest::addColumn<bool>("caption");
    QTest::addColumn<QString>("frameRule");

    QTest::newRow("margins, caption") << true << true
                                      << "QFrame#baseMainFrame{ border-bottom-left-radius: 12px; "
                                         "border-bottom-right-radius: 12px; } ";
    QTest::newRow("no margins, no caption")
        << false << false << "QFrame#baseMainFrame{ border-radius: 12px; }";
}

void TestBaseDialog::borderRadiusAndShadow()
{
    QFETCH(bool, margins);
    QFETCH(bool, caption);
    QFETCH(QString, frameRule);

    Form dialog(nullptr, margins, caption);
    const QString dialogSheet = dialog.styleSheet();
    dialog.setBorderRadius(12);
    QCOMPARE(dialog.styleSheet(), dialogSheet);
    QCOMPARE(dialog.central()->styleSheet(), dialogSheet + frameRule);
    QVERIFY(dialog.central()->testAttribute(Qt::WA_TranslucentBackground));

    auto *shadow = qobject_cast<QGraphicsDropShadowEffect *>(dialog.central()->graphicsEffect());
    if (!margins) {
        QVERIFY(!shadow);
        return;
    }
    QVERIFY(shadow);
    QCOMPARE(shadow->blurRadius(), 20.0);
    QCOMPARE(shadow->color(), QColor(200, 200, 200, 255));
    QCOMPARE(shadow->offset(), QPointF(0, 4));
    dialog.setBorderRadius(6);
    QCOMPARE(dialog.central()->graphicsEffect(), shadow);
    QVERIFY(dialog.central()->styleSheet().endsWith(
        QStringLiteral("border-bottom-right-radius: 6px; } ")));
}

void TestBaseDialog::marginsSwitchKeepsComputations()
{
    Form dialog(nullptr, true);
    dialog.setHasMargins(false);
    QCOMPARE(dialog.layoutOfCentral()->contentsMargins(), QMargins(0, 0, 0, 0));
    QVERIFY(dialog.hasShadowMargins());
    dialog.setWindowSize(300, 200);
    QCOMPARE(dialog.size(), QSize(340, 270));

    dialog.enableCaptionCanMove(true);
    QVERIFY(show_at(&dialog, QPoint(100, 100)));
    const QPoint from = dialog.mapToGlobal(QPoint(150, 30));
    drag(&dialog, from, from + QPoint(30, 30));
    QTRY_COMPARE_WITH_TIMEOUT(dialog.pos(), QPoint(130, 130), 2000);

    // enableStretch reaches every widget that exists at the call.
    dialog.enableStretch(true);
    for (QWidget *w : dialog.findChildren<QWidget *>())
        QVERIFY2(w->hasMouseTracking(), qPrintable(w->objectName()));
}

QTEST_MAIN(TestBaseDialog)
#include "tst_base_dialog.moc"
