#include <QSignalSpy>
#include <QTest>
#include <QVariantAnimation>

#include "widget_test_helpers.h"
#include "widgets/custom_switch_button.h"

using namespace widget_test;

namespace {

const QColor kBody(QStringLiteral("#128CF1"));

// The body colour at this alpha over the switch's window background, as grab() paints it.
QColor body_over(const QColor &background, int alpha)
{
    const auto mix = [alpha](int front, int back) {
        return (front * alpha + back * (255 - alpha)) / 255;
    };
    return QColor(mix(kBody.red(), background.red()), mix(kBody.green(), background.green()),
                  mix(kBody.blue(), background.blue()));
}

bool near(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) <= 3 && qAbs(a.green() - b.green()) <= 3
           && qAbs(a.blue() - b.blue()) <= 3;
}

void release(custom_switch_button *button)
{
    QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
}

} // namespace

class TestCustomSwitchButton : public QObject
{
    Q_OBJECT

private slots:
    void knobAndBody_data();
    void knobAndBody();
    void releaseTogglesWithAnimation();
    void animationTurnsRoundMidway();
    void ownEnabledFlag();
};

void TestCustomSwitchButton::knobAndBody_data()
{
    QTest::addColumn<bool>("opened");
    QTest::addColumn<bool>("myEnabled");
    QTest::addColumn<QPoint>("knob");
    QTest::addColumn<QPoint>("bodySample");
    QTest::addColumn<int>("bodyAlpha");

    QTest::newRow("off") << false << true << QPoint(12, 10) << QPoint(30, 10) << 128;
    QTest::newRow("on") << true << true << QPoint(30, 10) << QPoint(12, 10) << 255;
    QTest::newRow("off, own flag cleared")
        << false << false << QPoint(12, 10) << QPoint(30, 10) << 64;
}

void TestCustomSwitchButton::knobAndBody()
{
    QFETCH(bool, opened);
    QFETCH(bool, myEnabled);
    QFETCH(QPoint, knob);
    QFETCH(QPoint, bodySample);
    QFETCH(int, bodyAlpha);

    custom_switch_button button;
    button.resize(40, 20);
    if (opened)
        button.initOpened();
    button.setMyEnabled(myEnabled);
    QCOMPARE(button.isOpened(), opened);

    const QImage image = button.grab().toImage();
    const QColor background = button.palette().color(QPalette::Window);
    // Knob of radius 8: white at its centre and 6 px out, body colour at the top edge.
    QCOMPARE(image.pixelColor(knob), QColor(Qt::white));
    QVERIFY(near(image.pixelColor(knob + QPoint(6, 0)), Qt::white));
    QVERIFY(near(image.pixelColor(knob - QPoint(6, 0)), Qt::white));
    QVERIFY(near(image.pixelColor(knob - QPoint(0, 6)), Qt::white));
    QVERIFY(image.pixelColor(knob - QPoint(0, 10)) != QColor(Qt::white));
    QVERIFY2(near(image.pixelColor(bodySample), body_over(background, bodyAlpha)),
             qPrintable(image.pixelColor(bodySample).name()));
}

void TestCustomSwitchButton::releaseTogglesWithAnimation()
{
    custom_switch_button button;
    button.resize(40, 20);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QSignalSpy clicked(&button, &custom_switch_button::clicked);

    QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    QVERIFY(!button.isOpened());
    release(&button);
    QVERIFY(button.isOpened());
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked.at(0).at(0).toBool(), true);
    QTRY_COMPARE_WITH_TIMEOUT(button.buttonPos(), 1.0f, 2000);

    release(&button);
    QVERIFY(!button.isOpened());
    QCOMPARE(clicked.at(1).at(0).toBool(), false);
    QTRY_COMPARE_WITH_TIMEOUT(button.buttonPos(), 0.1f, 2000);
    QCOMPARE(button.findChildren<QVariantAnimation *>().size(), 1);
}

void TestCustomSwitchButton::animationTurnsRoundMidway()
{
    custom_switch_button button;
    button.resize(40, 20);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));

    release(&button);
    auto *animation = button.findChild<QVariantAnimation *>();
    QVERIFY(animation);

    // The second release comes while the knob is on its way, as the first step past 0.3 arrives.
    float turnedAt = 0;
    QList<float> afterTurn;
    connect(animation, &QVariantAnimation::valueChanged, &button, [&](const QVariant &value) {
        const float pos = value.toFloat();
        if (turnedAt > 0) {
            afterTurn << pos;
        } else if (pos > 0.3f && pos < 0.9f) {
            turnedAt = pos;
            release(&button);
        }
    });
    QTRY_VERIFY_WITH_TIMEOUT(turnedAt > 0, 2000);
    QVERIFY(!button.isOpened());
    QCOMPARE(animation->direction(), QAbstractAnimation::Backward);
    QTRY_COMPARE_WITH_TIMEOUT(button.buttonPos(), 0.1f, 2000);

    // From where it was back to the start, never jumping to the end first.
    QVERIFY(!afterTurn.isEmpty());
    float previous = turnedAt;
    for (float pos : afterTurn) {
        QVERIFY2(pos <= previous + 0.001f, qPrintable(QString::number(pos)));
        previous = pos;
    }
}

void TestCustomSwitchButton::ownEnabledFlag()
{
    custom_switch_button button;
    button.resize(40, 20);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QSignalSpy clicked(&button, &custom_switch_button::clicked);
    QSignalSpy disClicked(&button, &custom_switch_button::disClicked);

    // Hovered: the hand and a light veil over the body.
    const QImage plain = button.grab().toImage();
    send_enter(&button);
    QCOMPARE(button.cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(button.grab().toImage() != plain);
    send_leave(&button);
    QCOMPARE(button.cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(button.grab().toImage(), plain);

    button.setMyEnabled(false);
    release(&button);
    QCOMPARE(disClicked.size(), 1);
    QVERIFY(clicked.isEmpty());
    QVERIFY(!button.isOpened());
    QCOMPARE(button.buttonPos(), 0.1f);

    // No veil and no hand while the own flag is cleared.
    const QImage faint = button.grab().toImage();
    QVERIFY(faint != plain);
    send_enter(&button);
    QCOMPARE(button.cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(button.grab().toImage(), faint);

    // initButton brings the flag back.
    button.initButton();
    QVERIFY(button.isMyEnabled());
    release(&button);
    QCOMPARE(clicked.size(), 1);
}

QTEST_MAIN(TestCustomSwitchButton)
#include "tst_custom_switch_button.moc"
