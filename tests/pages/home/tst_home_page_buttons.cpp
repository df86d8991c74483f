#include <QLabel>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QTest>

#include "key_file_context.h"
#include "pages/home/home_page_btn.h"
#include "pages/home/home_page_btn_2.h"
#include "pages/home/home_page_btn_3.h"
#include "widget_test_helpers.h"

using namespace widget_test;

namespace {

const QColor kIdleGrey(241, 244, 248);
const QColor kViolet(116, 25, 227);
const QColor kInk(0x10, 0x14, 0x17);

QColor icon_colour(QPushButton *button)
{
    const QPixmap pixmap = child<QLabel>(button, "lblIcon")->pixmap(Qt::ReturnByValue);
    return pixmap.isNull() ? QColor() : pixmap.toImage().pixelColor(8, 8);
}

// Adds a width of its own to every push button's size, to see when a button measures again.
class WideningStyle : public QProxyStyle
{
public:
    int extra = 0;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override
    {
        QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
        if (type == CT_PushButton)
            result.rwidth() += extra;
        return result;
    }
};

} // namespace

class TestHomePageButtons : public QObject
{
    Q_OBJECT

private slots:
    void formsAsBuilt();
    void tileBorderFollowsHover();
    void rowLooks_data();
    void rowLooks();
    void rowIdleStyleIsDeferred();
    void rowTextFollowsLanguage();
    void rowChangeEventsBeyondLanguage();
};

void TestHomePageButtons::formsAsBuilt()
{
    HomePageBtn tile(nullptr);
    HomePageBtn_2 row(nullptr);
    HomePageBtn_3 card(nullptr);
    const QList<QPair<QPushButton *, QSize>> buttons {
        {&tile, QSize(256, 207)}, {&row, QSize(256, 55)}, {&card, QSize(192, 145)}};
    for (const auto &entry : buttons) {
        QPushButton *button = entry.first;
        QCOMPARE(button->objectName(), QString::fromLatin1(button->metaObject()->className()));
        QCOMPARE(button->size(), entry.second);
        QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(button->windowTitle(), QStringLiteral("Form"));
        QCOMPARE(button->text(), QString());
        QVERIFY(child<QLabel>(button, "lblIcon")->hasScaledContents());
    }
    QCOMPARE(child<QLabel>(&tile, "lblTitle")->text(), QStringLiteral("Title"));
    QCOMPARE(child<QLabel>(&card, "lblTitle1")->text(), QStringLiteral("Title1"));
    QCOMPARE(child<QLabel>(&row, "lblText")->text(), QString());

    tile.setIcon(solid_pixmap(Qt::blue));
    tile.setTitle(QStringLiteral("Converter"));
    tile.setTitle1(QStringLiteral("Convert files to other formats"));
    QCOMPARE(icon_colour(&tile), QColor(Qt::blue));
    QCOMPARE(child<QLabel>(&tile, "lblTitle")->text(), QStringLiteral("Converter"));
    QCOMPARE(child<QLabel>(&tile, "lblTitle1")->text(),
             QStringLiteral("Convert files to other formats"));

    // The tile's parts stand where its form puts them: an 80 px icon 16 px from the top, the
    // title 2 px below the icon's row (which ends 12 px under the icon).
    tile.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tile));
    const QRect icon = child<QLabel>(&tile, "lblIcon")->geometry();
    QCOMPARE(icon.size(), QSize(80, 80));
    QCOMPARE(icon.top(), 16);
    QCOMPARE(icon.center().x(), tile.rect().center().x());
    QCOMPARE(child<QLabel>(&tile, "lblTitle")->geometry().top(), 16 + 80 + 12 + 2);
}

void TestHomePageButtons::tileBorderFollowsHover()
{
    QWidget window;
    window.resize(320, 260);
    auto *tile = new HomePageBtn(&window);
    tile->move(20, 20);
    tile->setBorder(QStringLiteral("#FF0000"), QStringLiteral("#00FF00"));
    tile->setBorder(QStringLiteral("#0000FF"), QStringLiteral("#FF00FF"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto border = [&] {
        return window.grab().toImage().pixelColor(tile->mapTo(&window, QPoint(0, 100)));
    };

    QTest::mouseMove(window_of(tile), QPoint(300, 250));
    QTRY_COMPARE_WITH_TIMEOUT(border(), QColor(Qt::blue), 2000);
    QTest::mouseMove(window_of(tile), tile->mapTo(&window, QPoint(128, 100)));
    QTRY_COMPARE_WITH_TIMEOUT(border(), QColor(Qt::magenta), 2000);
    QTest::mouseMove(window_of(tile), QPoint(300, 250));
    QTRY_COMPARE_WITH_TIMEOUT(border(), QColor(Qt::blue), 2000);
}

void TestHomePageButtons::rowLooks_data()
{
    QTest::addColumn<bool>("icons");
    QTest::addColumn<QString>("state"); // "idle", "hover" or "left"
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("border");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("icon");

    QTest::newRow("idle") << true << "idle" << kIdleGrey << kIdleGrey << kInk << QColor(Qt::gray);
    QTest::newRow("hovered") << true << "hover" << QColor(Qt::white) << kViolet << kViolet
                             << QColor(Qt::magenta);
    QTest::newRow("left again") << true << "left" << kIdleGrey << kIdleGrey << kInk
                                << QColor(Qt::gray);
    QTest::newRow("no icons, idle")
        << false << "idle" << kIdleGrey << kIdleGrey << kInk << QColor();
    QTest::newRow("no icons, hovered")
        << false << "hover" << QColor(Qt::white) << kViolet << kViolet << QColor();
}

void TestHomePageButtons::rowLooks()
{
    QFETCH(bool, icons);
    QFETCH(QString, state);
    QFETCH(QColor, background);
    QFETCH(QColor, border);
    QFETCH(QColor, text);
    QFETCH(QColor, icon);

    QWidget window;
    window.resize(300, 100);
    // As the home page builds it: fixed size, pointing hand and an empty sheet right away.
    auto *row = new HomePageBtn_2(&window);
    row->setFixedSize(255, 44);
    row->setCursor(Qt::PointingHandCursor);
    row->setStyleSheet(QString());
    row->move(20, 20);
    if (icons)
        row->setIcon(solid_pixmap(Qt::gray), solid_pixmap(Qt::magenta));
    row->setTexts(QStringLiteral("Video Trimmer"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY_WITH_TIMEOUT(!row->styleSheet().isEmpty(), 2000);

    if (state != QLatin1String("idle"))
        send_enter(row);
    if (state == QLatin1String("left"))
        send_leave(row);
    const QImage shown = row->grab().toImage();
    QCOMPARE(shown.pixelColor(0, 22), border);
    QCOMPARE(shown.pixelColor(6, 22), background);
    QCOMPARE(child<QLabel>(row, "lblText")->palette().color(QPalette::WindowText), text);
    QCOMPARE(child<QLabel>(row, "lblText")->font().pixelSize(), 14);
    QCOMPARE(icon_colour(row), icon);
}

void TestHomePageButtons::rowIdleStyleIsDeferred()
{
    QWidget window;
    window.resize(300, 200);
    auto *early = new HomePageBtn_2(&window);
    early->setStyleSheet(QStringLiteral("QPushButton { border: none; background: red; }"));
    early->setGeometry(10, 10, 255, 44);
    // A button deleted before the event loop runs again is left alone.
    delete new HomePageBtn_2(&window);
    auto *late = new HomePageBtn_2(&window);
    late->setGeometry(10, 80, 255, 44);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The sheet set while building gives way to the idle look; one set afterwards stays.
    QTRY_COMPARE_WITH_TIMEOUT(early->grab().toImage().pixelColor(6, 22), kIdleGrey, 2000);
    QTRY_COMPARE_WITH_TIMEOUT(late->grab().toImage().pixelColor(6, 22), kIdleGrey, 2000);
    late->setStyleSheet(QStringLiteral("QPushButton { border: none; background: red; }"));
    QCoreApplication::processEvents();
    QCOMPARE(late->grab().toImage().pixelColor(6, 22), QColor(Qt::red));
    send_enter(late);
    QCOMPARE(late->grab().toImage().pixelColor(6, 22), QColor(Qt::white));
}

void TestHomePageButtons::rowTextFollowsLanguage()
{
    HomePageBtn_2 known(nullptr);
    known.setTexts(QStringLiteral("Video Trimmer"));
    HomePageBtn_2 unknown(nullptr);
    unknown.setTexts(QStringLiteral("Nothing translates me"));
    HomePageBtn_2 empty(nullptr);
    KeyFileContext keys("HomePage", "Video Trimmer");
    QVERIFY(keys.isValid());

    TableTranslator translator;
    translator.add("HomePage", QStringLiteral("Video Trimmer"), QStringLiteral("Videoschnitt"));
    translator.add("HomePage", QStringLiteral("Nothing translates me"), QStringLiteral("wrong"));
    QCoreApplication::installTranslator(&translator);
    QTRY_COMPARE_WITH_TIMEOUT(child<QLabel>(&known, "lblText")->text(),
                              QStringLiteral("Videoschnitt"), 2000);
    QCOMPARE(child<QLabel>(&unknown, "lblText")->text(), QStringLiteral("Nothing translates me"));
    QCOMPARE(child<QLabel>(&empty, "lblText")->text(), QString());
    QCOMPARE(child<QLabel>(&known, "lblIcon")->text(), QString());

    // Every change translates from the stored source text again.
    QCoreApplication::removeTranslator(&translator);
    QTRY_COMPARE_WITH_TIMEOUT(child<QLabel>(&known, "lblText")->text(),
                              QStringLiteral("Video Trimmer"), 2000);
}

void TestHomePageButtons::rowChangeEventsBeyondLanguage()
{
    // Measured before the deferred idle sheet arrives, so the style below does the measuring.
    WideningStyle style;
    HomePageBtn_2 row(nullptr);
    row.setStyle(&style);
    const int width = row.sizeHint().width();
    style.extra = 10;

    QEvent language(QEvent::LanguageChange);
    QApplication::sendEvent(&row, &language);
    QCOMPARE(row.sizeHint().width(), width); // the button's own handling did not run

    QEvent font(QEvent::FontChange);
    QApplication::sendEvent(&row, &font);
    QCOMPARE(row.sizeHint().width(), width + 10);

    // Disabling a pressed button releases it, as every button does.
    QSignalSpy released(&row, &QAbstractButton::released);
    row.setDown(true);
    row.setEnabled(false);
    QCOMPARE(released.count(), 1);
    QVERIFY(!row.isDown());
}

QTEST_MAIN(TestHomePageButtons)
#include "tst_home_page_buttons.moc"
