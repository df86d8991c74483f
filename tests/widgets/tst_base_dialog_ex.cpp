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
#include "widgets/base_dialog_ex.h"

using namespace widget_test;

namespace {

using Form = FormDialog<BaseDialogEx>;

} // namespace

class TestBaseDialogEx : public QObject
{
    Q_OBJECT

private slots:
    void chromeDifferences();
    void captionHeightKeepsCloseIcon();
    void centresOnParentWidget();
    void keyPolicy_data();
    void keyPolicy();
    void maximiseSignalsAndRestore();
    void noCloseOnShadowBand();
    void narrowLeftCursorBand_data();
    void narrowLeftCursorBand();
    void leftBandPressStillResizes();
    void dragWithoutMarginsDoesNothing();
    void maskLayer_data();
    void maskLayer();
    void borderRadiusShadowOnDialog();
    void shadowEffectOnWidget_data();
    void shadowEffectOnWidget();
};

void TestBaseDialogEx::chromeDifferences()
{
    Form dialog(nullptr, true);
    QCOMPARE(dialog.central()->styleSheet(),
             QStringLiteral("QWidget#mainCentralWidget{border-width: 20px; border-image: "
                            "url(:/image/main_window_shadow.png) 20; }"));
    QVERIFY(
        dialog.close()->styleSheet().contains(QStringLiteral("background-color: rgb(255, 0, 0);")));
    QVERIFY(!dialog.logo()->pixmap(Qt::ReturnByValue).isNull()); // logo@2x.png is supplied
    QVERIFY(!dialog.graphicsEffect());
    QVERIFY(!dialog.central()->graphicsEffect());
    QCOMPARE(dialog.size(), QSize(340, 270));
}

void TestBaseDialogEx::captionHeightKeepsCloseIcon()
{
    Form dialog(nullptr, true);
    dialog.setCaptionHeight(30);
    QCOMPARE(dialog.close()->icon().availableSizes(),
             QList<QSize> {QSize(32, 32)}); // close.png again
    QCOMPARE(dialog.close()->iconSize(), QSize(10, 10));
    QCOMPARE(dialog.close()->minimumSize(), QSize(20, 20));
    QCOMPARE(dialog.logo()->minimumSize(), QSize(20, 20));
    QVERIFY(dialog.caption()->styleSheet().isEmpty()); // no caption sheet is built
}

void TestBaseDialogEx::centresOnParentWidget()
{
    QWidget window;
    window.setGeometry(40, 30, 700, 500);
    auto *inner = new QWidget(&window);
    inner->setGeometry(300, 200, 201, 101);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    Form dialog(inner, true);
    const QPoint origin = inner->mapToGlobal(QPoint(0, 0));
    QCOMPARE(dialog.pos(), origin + QPoint((201 - 340) / 2, (101 - 270) / 2));
}

void TestBaseDialogEx::keyPolicy_data()
{
    QTest::addColumn<bool>("needEsc");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");

    QTest::newRow("Esc ignored") << false << int(Qt::Key_Escape) << -1;
    QTest::newRow("Return ignored") << false << int(Qt::Key_Return) << -1;
    QTest::newRow("Enter ignored") << false << int(Qt::Key_Enter) << -1;
    QTest::newRow("Esc rejects") << true << int(Qt::Key_Escape) << int(QDialog::Rejected);
    QTest::newRow("Return accepts") << true << int(Qt::Key_Return) << int(QDialog::Accepted);
}

void TestBaseDialogEx::keyPolicy()
{
    QFETCH(bool, needEsc);
    QFETCH(int, key);
    QFETCH(int, result);

    Form dialog(nullptr, true);
    dialog.setNeedESC(needEsc);
    const int got = exec_with(&dialog, [&] {
        key_click(&dialog, Qt::Key(key));
        QTest::qWait(0);
        if (dialog.isVisible())
            dialog.done(-1);
    });
    QCOMPARE(got, result);
}

void TestBaseDialogEx::maximiseSignalsAndRestore()
{
    Form dialog(nullptr, true);
    dialog.enableCaptionCanMove(true);
    dialog.enableCaptionCanDBClick(true);
    QVERIFY(show_at(&dialog, QPoint(100, 100)));
    const QPoint from = dialog.mapToGlobal(QPoint(150, 30));
    drag(&dialog, from, from + QPoint(0, -135));
    QTRY_COMPARE_WITH_TIMEOUT(dialog.pos(), QPoint(100, -35), 2000);

    QSignalSpy spy(&dialog, &BaseDialogEx::windowShowState);
    bool maximisedAtSignal = false;
    connect(&dialog, &BaseDialogEx::windowShowState, &dialog,
            [&](bool) { maximisedAtSignal = dialog.isMaximized(); });

    QTest::mouseDClick(window_of(&dialog), Qt::LeftButton, Qt::NoModifier, QPoint(150, 30));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), true);
    QVERIFY(maximisedAtSignal);
    QTRY_COMPARE_WITH_TIMEOUT(dialog.geometry(),
                              QGuiApplication::primaryScreen()->availableGeometry(), 2000);

    dialog.maximizedOrNormalWindow();
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toBool(), false);
    QVERIFY(!maximisedAtSignal);
    QCOMPARE(dialog.layoutOfCentral()->contentsMargins(), QMargins(20, 20, 20, 20));
    // No correction of a restored top above the screen.
    QTRY_COMPARE_WITH_TIMEOUT(dialog.pos(), QPoint(100, -35), 2000);
}

void TestBaseDialogEx::noCloseOnShadowBand()
{
    Form dialog(nullptr, true);
    QVERIFY(show_at(&dialog, QPoint(100, 100)));
    const QPoint at = dialog.mapToGlobal(QPoint(5, 130));
    press_at(&dialog, at);
    release_at(&dialog, at);
    QVERIFY(dialog.isVisible());
}

void TestBaseDialogEx::narrowLeftCursorBand_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("shape");

    QTest::newRow("left, 11 px in") << QPoint(11, 130) << int(Qt::SizeHorCursor);
    QTest::newRow("left, 13 px in") << QPoint(13, 130) << int(Qt::ArrowCursor);
    QTest::newRow("top, 11 px in") << QPoint(150, 11) << int(Qt::SizeVerCursor);
    QTest::newRow("top, 13 px in") << QPoint(150, 13) << int(Qt::ArrowCursor);
    QTest::newRow("corner still 20") << QPoint(18, 18) << int(Qt::SizeFDiagCursor);
    QTest::newRow("right band") << QPoint(326, 130) << int(Qt::SizeHorCursor);
}

void TestBaseDialogEx::narrowLeftCursorBand()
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

void TestBaseDialogEx::leftBandPressStillResizes()
{
    Form dialog(nullptr, true);
    dialog.enableStretch(true);
    QVERIFY(show_at(&dialog, QPoint(100, 100)));
    const QPoint from = dialog.mapToGlobal(QPoint(13, 130));
    drag(&dialog, from, from + QPoint(-30, 0));
    QTRY_COMPARE_WITH_TIMEOUT(dialog.geometry(), QRect(70, 100, 370, 270), 2000);
}

void TestBaseDialogEx::dragWithoutMarginsDoesNothing()
{
    Form dialog(nullptr, false);
    dialog.enableCaptionCanMove(true);
    dialog.enableStretch(true);
    QVERIFY(show_at(&dialog, QPoint(100, 100)));
    const QPoint from = dialog.mapToGlobal(QPoint(3, 10));
    drag(&dialog, from, from + QPoint(40, 40));
    QCOMPARE(dialog.geometry(), QRect(100, 100, 300, 230));
}

void TestBaseDialogEx::maskLayer_data()
{
    QTest::addColumn<bool>("margins");
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<QString>("sheet");

    QTest::newRow("dim, margins") << true << false
                                  << "background-color: rgba(16, 20, 23, 0.5); border-radius: 0px;";
    QTest::newRow("transparent, margins")
        << true << true << "background-color: rgba(16, 20, 23, 0); border-radius: 0px;";
    QTest::newRow("transparent, no margins")
        << false << true << "background-color: rgba(16, 20, 23, 0); border-radius: 0px;";
}

void TestBaseDialogEx::maskLayer()
{
    QFETCH(bool, margins);
    QFETCH(bool, transparent);
    QFETCH(QString, sheet);

    Form dialog(nullptr, margins);
    QVERIFY(show_at(&dialog, QPoint(100, 100)));
    dialog.setMaskLayer(true, transparent);
    QWidget *mask = dialog.maskLayerWidget();
    QVERIFY(mask && mask->isVisible());
    QCOMPARE(mask->geometry(), QRect(QPoint(0, 0), dialog.size()));
    QCOMPARE(mask->styleSheet(), sheet);

    // Even a transparent mask takes the clicks meant for the widgets below it.
    QSignalSpy clicked(dialog.okButton, &QPushButton::clicked);
    const QPoint ok = dialog.okButton->mapTo(&dialog, dialog.okButton->rect().center());
    QTest::mouseClick(window_of(&dialog), Qt::LeftButton, Qt::NoModifier, ok);
    QCOMPARE(clicked.count(), 0);
    dialog.setMaskLayer(false, transparent);
    QVERIFY(!mask->isVisible());
    QTest::mouseClick(window_of(&dialog), Qt::LeftButton, Qt::NoModifier, ok);
    QCOMPARE(clicked.count(), 1);
}

void TestBaseDialogEx::borderRadiusShadowOnDialog()
{
    Form dialog(nullptr, true, false);
    dialog.setBorderRadius(10);
    QVERIFY(dialog.central()->styleSheet().endsWith(
        QStringLiteral("QFrame#baseMainFrame{ border-radius: 10px;}")));
    QPointer<QGraphicsEffect> first = dialog.graphicsEffect();
    auto *shadow = qobject_cast<QGraphicsDropShadowEffect *>(first.data());
    QVERIFY(shadow);
    QCOMPARE(shadow->color(), QColor(200, 200, 200, 255));
    QCOMPARE(shadow->blurRadius(), 20.0);
    QCOMPARE(shadow->offset(), QPointF(0, 4));
    QVERIFY(!dialog.central()->graphicsEffect());

    dialog.setBorderRadius(10);
    QVERIFY(dialog.graphicsEffect());
    QTRY_VERIFY_WITH_TIMEOUT(first.isNull(), 2000); // the replaced effect is deleted

    Form plain(nullptr, false);
    plain.setBorderRadius(10);
    QVERIFY(!plain.graphicsEffect());
}

void TestBaseDialogEx::shadowEffectOnWidget_data()
{
    QTest::addColumn<double>("opacity");
    QTest::addColumn<int>("alpha");

    QTest::newRow("half") << 0.5 << 127;
    QTest::newRow("full") << 1.0 << 255;
    QTest::newRow("none") << 0.0 << 0;
}

void TestBaseDialogEx::shadowEffectOnWidget()
{
    QFETCH(double, opacity);
    QFETCH(int, alpha);

    Form dialog(nullptr, true);
    QWidget card(&dialog);
    dialog.setShadowEffect(&card, opacity);
    auto *shadow = qobject_cast<QGraphicsDropShadowEffect *>(card.graphicsEffect());
    QVERIFY(shadow);
    QCOMPARE(shadow->parent(), &card);
    QCOMPARE(shadow->color(), QColor(0, 0, 0, alpha));
    QCOMPARE(shadow->blurRadius(), 20.0);
    QCOMPARE(shadow->offset(), QPointF(0, 4));
}

QTEST_MAIN(TestBaseDialogEx)
#include "tst_base_dialog_ex.moc"
