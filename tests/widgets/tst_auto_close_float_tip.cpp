#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include "widget_test_helpers.h"
#include "widgets/auto_close_float_tip.h"

using namespace widget_test;

namespace {

using TipFunction = void (*)(QWidget *, const QString &, bool, int);

QList<AutoCloseFloatTipImpl *> tips_of(QWidget *parent)
{
    return parent->findChildren<AutoCloseFloatTipImpl *>(QString(), Qt::FindDirectChildrenOnly);
}

QList<AutoCloseFloatTipImpl *> top_level_tips()
{
    QList<AutoCloseFloatTipImpl *> found;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *tip = dynamic_cast<AutoCloseFloatTipImpl *>(w))
            found << tip;
    return found;
}

} // namespace

Q_DECLARE_METATYPE(TipFunction)

class TestAutoCloseFloatTip : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void kinds_data();
    void kinds();
    void closesByItselfAndIsReleased_data();
    void closesByItselfAndIsReleased();
    void leftClickClosesAtOnce();
    void rightClickChangesNothing();
    void twoTipsStack();
    void parentlessTipCentredOnScreen();

private:
    QWidget *m_window = nullptr;
};

void TestAutoCloseFloatTip::init()
{
    delete m_window;
    m_window = new QWidget;
    m_window->setGeometry(50, 40, 641, 481);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestAutoCloseFloatTip::kinds_data()
{
    QTest::addColumn<TipFunction>("function");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<QColor>("border");
    QTest::addColumn<QString>("textColour");
    QTest::addColumn<bool>("icon");

    QTest::newRow("error") << TipFunction(&AutoCloseFloatTip::error) << QColor("#FEF0F0")
                           << QColor("#FDE2E2") << "#f85959" << true;
    QTest::newRow("success") << TipFunction(&AutoCloseFloatTip::success) << QColor("#F0F9EB")
                             << QColor("#E1F3D8") << "#42c546" << true;
    QTest::newRow("message") << TipFunction(&AutoCloseFloatTip::message) << QColor(0, 0, 0, 204)
                             << QColor(0, 0, 0, 204) << "#ffffff" << false;
}

void TestAutoCloseFloatTip::kinds()
{
    QFETCH(TipFunction, function);
    QFETCH(QColor, fill);
    QFETCH(QColor, border);
    QFETCH(QString, textColour);
    QFETCH(bool, icon);

    function(m_window, QStringLiteral("Thanks for your feedback."), false, 10000);
    const auto tips = tips_of(m_window);
    QCOMPARE(tips.size(), 1);
    AutoCloseFloatTipImpl *tip = tips.first();
    QVERIFY(tip->isVisible());
    QCOMPARE(tip->fillColor(), fill);
    QCOMPARE(tip->borderColor(), border);
    QCOMPARE(tip->windowFlags(), Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);

    QList<QLabel *> labels = tip->findChildren<QLabel *>();
    QCOMPARE(labels.size(), 2);
    QLabel *iconLabel = labels.at(0);
    QLabel *textLabel = labels.at(1);
    QCOMPARE(textLabel->text(), QStringLiteral("Thanks for your feedback."));
    QCOMPARE(textLabel->styleSheet(),
             QStringLiteral("font-size: 14px; color:%1;padding-left:2px;padding-right:2px;")
                 .arg(textColour));
    QCOMPARE(iconLabel->isVisible(), icon);
    QCOMPARE(textLabel->alignment(),
             icon ? (Qt::AlignLeft | Qt::AlignVCenter) : Qt::Alignment(Qt::AlignCenter));

    // 42 px high; as wide as its layout: margins 24, the icon, 6 px spacing, the text.
    QCOMPARE(tip->height(), 42);
    const int expectedWidth =
        icon ? 24 + iconLabel->sizeHint().width() + 6 + textLabel->sizeHint().width() + 24
             : 24 + textLabel->sizeHint().width() + 24;
    QCOMPARE(tip->width(), expectedWidth);
    QVERIFY(iconLabel->maximumSize() == QSize(32, 32));

    // Centred in the window.
    QCOMPARE(tip->pos(), QPoint((641 - tip->width()) / 2, (481 - 42) / 2));

    // Painted: the fill inside, the border on the edge, transparent outside the rounded corners.
    const QImage image = tip->grab().toImage();
    const QColor inside = image.pixelColor(4, 21);
    QCOMPARE(inside.rgb() & 0xFFFFFF, fill.rgb() & 0xFFFFFF);
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    // The 1 px border line straddles the edge: its pixel lies between fill and border colour.
    const QColor edge = image.pixelColor(tip->width() / 2, 0);
    if (fill != border) {
        const int low = qMin(fill.green(), border.green()),
                  high = qMax(fill.green(), border.green());
        QVERIFY2(edge.green() > low && edge.green() < high, qPrintable(edge.name()));
    }
}

void TestAutoCloseFloatTip::closesByItselfAndIsReleased_data()
{
    QTest::addColumn<bool>("modal");
    QTest::newRow("not modal") << false;
    QTest::newRow("modal") << true;
}

void TestAutoCloseFloatTip::closesByItselfAndIsReleased()
{
    QFETCH(bool, modal);
    const int duration = 300;
    const int earliest = duration * 95 / 100 - 1; // coarse timers may fire up to 5 % early
    QElapsedTimer clock;
    clock.start();
    AutoCloseFloatTip::success(m_window, QStringLiteral("Saved"), modal, duration);
    if (modal) {
        // The call returned only once the tip had closed.
        QVERIFY2(clock.elapsed() >= earliest, qPrintable(QString::number(clock.elapsed())));
    } else {
        QVERIFY(clock.elapsed() < duration);
        QCOMPARE(tips_of(m_window).size(), 1);
        QPointer<AutoCloseFloatTipImpl> tip = tips_of(m_window).first();
        QVERIFY(tip->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(tip.isNull(), 5000);
        QVERIFY(clock.elapsed() >= earliest);
    }
    // Closed tips do not pile up under their window.
    QTRY_COMPARE_WITH_TIMEOUT(tips_of(m_window).size(), 0, 2000);
}

void TestAutoCloseFloatTip::leftClickClosesAtOnce()
{
    AutoCloseFloatTip::error(m_window, QStringLiteral("Failed"), false, 60000);
    QPointer<AutoCloseFloatTipImpl> tip = tips_of(m_window).first();
    QTest::mouseClick(tip, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QVERIFY(!tip || !tip->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(tip.isNull(), 2000);

    // Modal: a click ends the nested loop at once.
    QElapsedTimer clock;
    clock.start();
    QTimer::singleShot(0, m_window, [this] {
        QTRY_COMPARE_WITH_TIMEOUT(tips_of(m_window).size(), 1, 2000);
        QTest::mouseClick(tips_of(m_window).first(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    });
    AutoCloseFloatTip::message(m_window, QStringLiteral("Copied"), true, 60000);
    QVERIFY(clock.elapsed() < 30000);
    QCOMPARE(tips_of(m_window).size(), 0);
}

void TestAutoCloseFloatTip::rightClickChangesNothing()
{
    AutoCloseFloatTip::message(m_window, QStringLiteral("Copied"), false, 60000);
    QPointer<AutoCloseFloatTipImpl> tip = tips_of(m_window).first();
    QTest::mouseClick(tip, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    QTest::qWait(0);
    QVERIFY(tip);
    QVERIFY(tip->isVisible());
}

void TestAutoCloseFloatTip::twoTipsStack()
{
    AutoCloseFloatTip::success(m_window, QStringLiteral("Same text"), false, 300);
    AutoCloseFloatTip::success(m_window, QStringLiteral("Same text"), false, 600);
    const auto tips = tips_of(m_window);
    QCOMPARE(tips.size(), 2);
    QCOMPARE(tips.at(0)->geometry(), tips.at(1)->geometry());
    // The newer one is on top.
    QWidget *top = m_window->childAt(tips.at(0)->geometry().center());
    QVERIFY(top == tips.at(1) || tips.at(1)->isAncestorOf(top));

    QPointer<AutoCloseFloatTipImpl> first = tips.at(0);
    QPointer<AutoCloseFloatTipImpl> second = tips.at(1);
    QTRY_VERIFY_WITH_TIMEOUT(first.isNull(), 5000);
    QVERIFY(second && second->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(second.isNull(), 5000);
}

void TestAutoCloseFloatTip::parentlessTipCentredOnScreen()
{
    QCursor::setPos(100, 100);
    AutoCloseFloatTip::message(nullptr, QStringLiteral("No window"), false, 60000);
    const auto tips = top_level_tips();
    QCOMPARE(tips.size(), 1);
    QPointer<AutoCloseFloatTipImpl> tip = tips.first();
    QVERIFY(tip->isWindow());
    QVERIFY(tip->isVisible());
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(tip->pos(), QPoint(area.x() + (area.width() - tip->width()) / 2,
                                area.y() + (area.height() - 42) / 2));
    QTest::mouseClick(tip, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTRY_VERIFY_WITH_TIMEOUT(tip.isNull(), 2000);
}

QTEST_MAIN(TestAutoCloseFloatTip)
#include "tst_auto_close_float_tip.moc"
