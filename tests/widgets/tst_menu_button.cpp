#include <QButtonGroup>
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include "widget_test_helpers.h"
#include "widgets/menu_button.h"
#include "widgets/run_time_translation.h"

using namespace widget_test;

namespace {

QColor head_colour(const MenuButton &button)
{
    const QPixmap pixmap = button.headLabel()->pixmap(Qt::ReturnByValue);
    return !pixmap.isNull() ? pixmap.toImage().pixelColor(8, 8) : QColor();
}

// The application's context lookup for this test: it places "Products" in "ProductsPage".
QByteArray products_page_context(const QString &source)
{
    return source == QLatin1String("Products") ? QByteArrayLiteral("ProductsPage") : QByteArray();
}

} // namespace

class TestMenuButton : public QObject
{
    Q_OBJECT

private slots:
    void formAsBuilt();
    void placement();
    void hoverLook();
    void selectionInGroup();
    void showNumber_data();
    void showNumber();
    void titleFollowsLanguage();
    void applicationSheetLook_data();
    void applicationSheetLook();
};

void TestMenuButton::formAsBuilt()
{
    MenuButton button(nullptr);
    QCOMPARE(button.objectName(), QStringLiteral("MenuButton"));
    QCOMPARE(button.size(), QSize(200, 30));
    QCOMPARE(button.cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(button.isCheckable());
    QVERIFY(button.autoExclusive());
    QCOMPARE(button.headLabel()->geometry(), QRect(12, 7, 16, 16));
    QCOMPARE(button.titleLabel()->geometry(), QRect(36, 0, 70, 30));
    QCOMPARE(button.numberLabel()->geometry(), QRect(100, 0, 24, 13));
    QCOMPARE(button.tailLabel()->geometry(), QRect(180, 8, 16, 16));
    QCOMPARE(button.numberLabel()->text(), QStringLiteral("99+"));
    QVERIFY(button.headLabel()->hasScaledContents());
    QVERIFY(button.tailLabel()->hasScaledContents());
    QVERIFY(button.titleLabel()->testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(button.tailLabel()->isHidden());
    QVERIFY(button.numberLabel()->isHidden());
}

void TestMenuButton::placement()
{
    MenuButton button(nullptr);
    button.resize(200, 44);
    button.setIcon(solid_pixmap(Qt::gray), solid_pixmap(Qt::magenta));
    QCOMPARE(button.headLabel()->geometry(), QRect(12, 14, 16, 16));
    QCOMPARE(head_colour(button), QColor(Qt::gray));
    button.setTitle(QStringLiteral("Audio Enhancer"));
    QCOMPARE(button.titleLabel()->geometry(), QRect(40, 0, 160, 44));
    QCOMPARE(button.titleLabel()->text(), QStringLiteral("Audio Enhancer"));
    button.setTailIcon(solid_pixmap(Qt::blue));
    QCOMPARE(button.tailLabel()->geometry(), QRect(181, 15, 14, 14));
    button.setNumberPosition(QRect(150, 2, 24, 13));
    QCOMPARE(button.numberLabel()->geometry(), QRect(150, 2, 24, 13));

    // Checked before the icons are set: the selected icon shows.
    MenuButton checkedFirst(nullptr);
    checkedFirst.setChecked(true);
    checkedFirst.setIcon(solid_pixmap(Qt::gray), solid_pixmap(Qt::magenta));
    QCOMPARE(head_colour(checkedFirst), QColor(Qt::magenta));
}

void TestMenuButton::hoverLook()
{
    MenuButton button(nullptr);
    button.setIcon(solid_pixmap(Qt::gray), solid_pixmap(Qt::magenta));
    button.setTextNormalColor(QStringLiteral("#797979"));
    send_enter(&button);
    QCOMPARE(button.titleLabel()->styleSheet(), QStringLiteral("color: #101417;"));
    QCOMPARE(head_colour(button), QColor(Qt::magenta));
    send_leave(&button);
    QCOMPARE(button.titleLabel()->styleSheet(), QStringLiteral("color: #797979;"));
    QCOMPARE(head_colour(button), QColor(Qt::gray));

    // A selected entry keeps its look when the pointer leaves.
    button.setChecked(true);
    send_enter(&button);
    send_leave(&button);
    QCOMPARE(button.titleLabel()->styleSheet(), QStringLiteral("color: #101417;"));
    QCOMPARE(head_colour(button), QColor(Qt::magenta));
}

void TestMenuButton::selectionInGroup()
{
    QWidget nav;
    auto *first = new MenuButton(&nav);
    auto *second = new MenuButton(&nav);
    second->move(0, 40);
    for (MenuButton *b : {first, second}) {
        b->setIcon(solid_pixmap(Qt::gray), solid_pixmap(Qt::magenta));
        b->setTailIcon(solid_pixmap(Qt::blue));
        b->setTextNormalColor(QStringLiteral("#797979"));
    }
    nav.show();
    QVERIFY(QTest::qWaitForWindowExposed(&nav));

    QTest::mouseClick(first, Qt::LeftButton);
    QVERIFY(first->isChecked());
    QVERIFY(first->tailLabel()->isVisible());
    QCOMPARE(head_colour(*first), QColor(Qt::magenta));

    QTest::mouseClick(second, Qt::LeftButton);
    QVERIFY(second->isChecked());
    QVERIFY(!first->isChecked());
    QVERIFY(!first->tailLabel()->isVisible());
    QVERIFY(second->tailLabel()->isVisible());
    QCOMPARE(head_colour(*first), QColor(Qt::gray));
    QCOMPARE(first->titleLabel()->styleSheet(), QStringLiteral("color: #797979;"));
}

void TestMenuButton::showNumber_data()
{
    QTest::addColumn<uint>("n");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("shown");

    QTest::newRow("150") << 150u << "99+" << 24 << true;
    QTest::newRow("100") << 100u << "99+" << 24 << true;
    QTest::newRow("99") << 99u << "99" << 20 << true;
    QTest::newRow("7") << 7u << "7" << 20 << true;
    QTest::newRow("0") << 0u << "0" << 20 << false;
}

void TestMenuButton::showNumber()
{
    QFETCH(uint, n);
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(bool, shown);

    MenuButton button(nullptr);
    button.setNumberPosition(QRect(150, 3, 24, 13));
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    button.showNumber(n);
    QCOMPARE(button.numberLabel()->text(), text);
    QCOMPARE(button.numberLabel()->geometry(), QRect(150, 3, width, 13));
    QCOMPARE(button.numberLabel()->alignment(), Qt::AlignCenter);
    QCOMPARE(button.numberLabel()->isVisible(), shown);
}

void TestMenuButton::titleFollowsLanguage()
{
    MenuButton known(nullptr);
    known.setTitle(QStringLiteral("Audio Enhancer"));
    MenuButton unknown(nullptr);
    unknown.setTitle(QStringLiteral("Nothing translates me"));
    // A title the application places in another context is translated there.
    MenuButton elsewhere(nullptr);
    elsewhere.setTitle(QStringLiteral("Products"));
    set_run_time_context_lookup(&products_page_context);

    TableTranslator translator;
    translator.add("MainWindow", QStringLiteral("Audio Enhancer"),
                   QStringLiteral("Audioverbesserer"));
    translator.add("MenuButton", QStringLiteral("99+"), QStringLiteral("99 +"));
    translator.add("ProductsPage", QStringLiteral("Products"), QStringLiteral("Produkte"));
    QCoreApplication::installTranslator(&translator);
    QTRY_COMPARE_WITH_TIMEOUT(known.titleLabel()->text(), QStringLiteral("Audioverbesserer"), 2000);
    QCOMPARE(known.numberLabel()->text(), QStringLiteral("99 +"));
    QCOMPARE(unknown.titleLabel()->text(), QStringLiteral("Nothing translates me"));
    QCOMPARE(elsewhere.titleLabel()->text(), QStringLiteral("Produkte"));
    QCOMPARE(known.titleSource(), QStringLiteral("Audio Enhancer"));

    QCoreApplication::removeTranslator(&translator);
    QTRY_COMPARE_WITH_TIMEOUT(known.titleLabel()->text(), QStringLiteral("Audio Enhancer"), 2000);
    set_run_time_context_lookup(nullptr);
}

void TestMenuButton::applicationSheetLook_data()
{
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QPoint>("pointer"); // on the first button; null: outside every button
    QTest::addColumn<QColor>("background");

    const QColor violet(0xE4, 0xD6, 0xFA);
    QTest::newRow("plain") << false << QPoint() << QColor(Qt::white);
    QTest::newRow("checked") << true << QPoint() << violet;
    QTest::newRow("hovered between icon and title") << false << QPoint(34, 15) << violet;
    QTest::newRow("hovered over the title") << false << QPoint(120, 15) << violet;
    QTest::newRow("hovered over the head icon") << false << QPoint(20, 15) << violet;
    QTest::newRow("checked and hovered") << true << QPoint(120, 15) << violet;
}

void TestMenuButton::applicationSheetLook()
{
    QFETCH(bool, checked);
    QFETCH(QPoint, pointer);
    QFETCH(QColor, background);

    QFile sheet(QStringLiteral(":/qss/default.qss"));
    QVERIFY(sheet.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));

    // The panel's own sheet names the panel, so the buttons keep the application sheet's look.
    QWidget nav;
    nav.setObjectName(QStringLiteral("nav"));
    nav.setStyleSheet(QStringLiteral("QWidget#nav { background: white; }"));
    nav.resize(220, 110);
    auto *first = new MenuButton(&nav);
    first->move(0, 40);
    auto *second = new MenuButton(&nav);
    second->move(0, 80);
    for (MenuButton *b : {first, second}) {
        b->setIcon(solid_pixmap(Qt::gray), solid_pixmap(Qt::magenta));
        b->setTitle(QStringLiteral("Audio Enhancer"));
    }
    second->setChecked(true);
    nav.show();
    QVERIFY(QTest::qWaitForWindowExposed(&nav));
    first->setChecked(checked);
    // The pointer comes down from above the list, as it does in the navigation panel.
    QTest::mouseMove(window_of(first), QPoint(210, 10));
    QTest::mouseMove(window_of(first), QPoint(120, 20));
    if (!pointer.isNull()) {
        QTest::mouseMove(window_of(first), first->mapTo(&nav, pointer));
        QTRY_VERIFY_WITH_TIMEOUT(first->underMouse(), 2000);
    }

    // What the window shows: a spot clear of the labels has the button's own background.
    const auto shown = [&](MenuButton *b) {
        return nav.grab().toImage().pixelColor(b->mapTo(&nav, QPoint(4, 4)));
    };
    QTRY_COMPARE_WITH_TIMEOUT(shown(first), background, 2000);
    QCOMPARE(shown(second), checked ? QColor(Qt::white) : QColor(0xE4, 0xD6, 0xFA));
    qApp->setStyleSheet(QString());
}

QTEST_MAIN(TestMenuButton)
#include "tst_menu_button.moc"
