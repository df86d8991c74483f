#include <QGraphicsOpacityEffect>
#include <QPointer>
#include <QTest>

#include "widgets/custom_shadow_effect.h"

namespace {

// A white 200 x 200 window with a red 80 x 80 square in its middle.
struct Scene
{
    Scene()
    {
        window.setAutoFillBackground(true);
        QPalette white;
        white.setColor(QPalette::Window, Qt::white);
        window.setPalette(white);
        window.resize(200, 200);
        square = new QWidget(&window);
        square->setAutoFillBackground(true);
        QPalette red;
        red.setColor(QPalette::Window, Qt::red);
        square->setPalette(red);
        square->setGeometry(60, 60, 80, 80);
    }
    QImage image() { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    QWidget window;
    QWidget *square;
};

} // namespace

class TestCustomShadowEffect : public QObject
{
    Q_OBJECT

private slots:
    void noBlurNoDistancePaintsUnchanged();
    void shadowAroundTheWidget();
    void showShadowReplacesTheEffect();
};

void TestCustomShadowEffect::noBlurNoDistancePaintsUnchanged()
{
    Scene scene;
    const QImage plain = scene.image();

    auto *effect = new CustomShadowEffect(scene.square);
    effect->setBlurRadius(0);
    effect->setDistance(0);
    scene.square->setGraphicsEffect(effect);
    QCOMPARE(effect->boundingRectFor(QRectF(0, 0, 80, 80)), QRectF(0, 0, 80, 80));
    QCOMPARE(scene.image(), plain);
}

void TestCustomShadowEffect::shadowAroundTheWidget()
{
    Scene scene;
    auto *effect = new CustomShadowEffect(scene.square);
    effect->setColor(QColor(0, 0, 255, 160));
    scene.square->setGraphicsEffect(effect);
    QCOMPARE(effect->blurRadius(), 10.0);
    QCOMPARE(effect->distance(), 4.0);
    QCOMPARE(effect->boundingRectFor(QRectF(0, 0, 80, 80)), QRectF(-14, -14, 108, 108));

    const QImage image = scene.image();
    // The widget itself, then a bluish fringe beside each edge that fades out further away.
    QCOMPARE(image.pixelColor(100, 100), QColor(Qt::red));
    for (const QPoint &beside :
         {QPoint(57, 100), QPoint(142, 100), QPoint(100, 57), QPoint(100, 142)}) {
        const QColor c = image.pixelColor(beside);
        QVERIFY2(c.blue() > c.red() + 20 && c.blue() > c.green() + 20, qPrintable(c.name()));
    }
    QCOMPARE(image.pixelColor(30, 100), QColor(Qt::white));
    QCOMPARE(image.pixelColor(100, 170), QColor(Qt::white));
}

void TestCustomShadowEffect::showShadowReplacesTheEffect()
{
    QWidget widget;
    QPointer<QGraphicsEffect> old = new QGraphicsOpacityEffect(&widget);
    widget.setGraphicsEffect(old);

    CustomShadowEffect::showShadow(&widget);
    QVERIFY(old.isNull());
    auto *effect = dynamic_cast<CustomShadowEffect *>(widget.graphicsEffect());
    QVERIFY(effect);
    QCOMPARE(effect->parent(), &widget);
    QCOMPARE(effect->blurRadius(), 20.0);
    QCOMPARE(effect->distance(), 6.0);
    QCOMPARE(effect->color(), QColor(200, 200, 200, 80));

    // Once more: the first shadow goes the same way.
    QPointer<QGraphicsEffect> first = effect;
    CustomShadowEffect::showShadow(&widget);
    QVERIFY(first.isNull());
    QVERIFY(dynamic_cast<CustomShadowEffect *>(widget.graphicsEffect()));
}

QTEST_MAIN(TestCustomShadowEffect)
#include "tst_custom_shadow_effect.moc"
