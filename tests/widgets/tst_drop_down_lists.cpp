#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <memory>

#include "widget_test_helpers.h"
#include "widgets/custom_combos.h"
#include "widgets/std_icon_dropdown.h"

using namespace widget_test;

namespace {

QImage picture_of(const QLabel *label)
{
    return label->pixmap(Qt::ReturnByValue).toImage();
}

QImage resource(const char *path)
{
    return QPixmap(QString::fromLatin1(path)).toImage();
}

// Whether the area shows the green of the test's item icon (also as the list tints it for a
// selected row).
bool shows_green(const QImage &image, const QRect &area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.green() > 150 && c.red() < 100 && c.blue() < 100)
                return true;
        }
    return false;
}

// Distance from the bottom of the box to the first row of its open list.
int list_gap(QComboBox *box)
{
    return box->view()->viewport()->mapToGlobal(QPoint(0, 0)).y()
           - box->mapToGlobal(QPoint(0, box->height())).y();
}

} // namespace

class TestDropDownLists : public QObject
{
    Q_OBJECT

private slots:
    void sheetComposition();
    void layoutFollowsHeight_data();
    void layoutFollowsHeight();
    void popupMinimumHeight_data();
    void popupMinimumHeight();
    void arrowAndIcons();
    void wheelChangesNothing_data();
    void wheelChangesNothing();
    void customCombosPopup();
};

void TestDropDownLists::sheetComposition()
{
    QWidget window;
    auto *box = new StdIconDropdown(&window);
    box->setGeometry(10, 10, 160, 30);
    const QString builtIn = box->styleSheet();
    QVERIFY(builtIn.startsWith(QStringLiteral("StdIconDropdown { background-color: #FFF;")));
    QVERIFY(builtIn.contains(QStringLiteral("border-radius: 4px; padding-left: 12px;")));
    QVERIFY(builtIn.contains(QStringLiteral("margin: 6px 0 0 0;")));

    // The caller's rule comes after the built-in one and wins where both speak.
    const QString callerRule = QStringLiteral("StdIconDropdown { color: #123456; }");
    box->setStyleSheet(callerRule);
    QCOMPARE(box->styleSheet(), builtIn + callerRule);
    box->setStyleSheet(box->styleSheet());
    box->onToggled(true);
    QCOMPARE(box->styleSheet(), builtIn + callerRule);
    box->addItem(QStringLiteral("MP3"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(box->palette().color(QPalette::Text), QColor(0x12, 0x34, 0x56));

    // A new radius brings the built-in sheet alone back.
    box->setBorderRadius(8);
    QCOMPARE(box->styleSheet(),
             QString(builtIn).replace(QStringLiteral("border-radius: 4px; padding-left"),
                                      QStringLiteral("border-radius: 8px; padding-left")));
    QCOMPARE(box->palette().color(QPalette::Text), QColor(Qt::black));
}

void TestDropDownLists::layoutFollowsHeight_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("side"); // left and right margin
    QTest::addColumn<int>("iconSide");
    QTest::addColumn<QStringList>("popupMargins"); // in the order the sheet names them

    QTest::newRow("30 px") << 30 << 15 << 20 << QStringList {QStringLiteral("6")};
    QTest::newRow("40 px") << 40 << 20 << 26
                           << QStringList {QStringLiteral("8"), QStringLiteral("6")};
    QTest::newRow("24 px") << 24 << 12 << 16
                           << QStringList {QStringLiteral("4"), QStringLiteral("6")};
}

void TestDropDownLists::layoutFollowsHeight()
{
    QFETCH(int, height);
    QFETCH(int, side);
    QFETCH(int, iconSide);
    QFETCH(QStringList, popupMargins);

    QWidget window;
    auto *box = new StdIconDropdown(&window);
    box->addItems({QStringLiteral("MP3"), QStringLiteral("WAV")});
    QCOMPARE(box->boxLayout()->contentsMargins(), QMargins(15, 0, 7, 0));
    QCOMPARE(box->tailLabel()->size(), QSize(20, 20));
    QCOMPARE(box->iconLabel()->size(), QSize(20, 20));
    QVERIFY(box->iconLabel()->isHidden());
    QVERIFY(box->iconLabel()->hasScaledContents() && box->tailLabel()->hasScaledContents());
    QCOMPARE(box->maxVisibleItems(), 6);

    box->setGeometry(10, 10, 160, height);
    window.resize(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(box->boxLayout()->contentsMargins(), QMargins(side, 0, side, 0));
    QCOMPARE(box->tailLabel()->size(), QSize(8, 5));
    QCOMPARE(box->iconLabel()->size(), QSize(iconSide, iconSide));

    QStringList named;
    const QRegularExpression marginRule(
        QStringLiteral("QListView \\{[^}]*margin: (\\d+)px 0 0 0;"));
    for (auto it = marginRule.globalMatch(box->styleSheet()); it.hasNext();)
        named << it.next().captured(1);
    QCOMPARE(named, popupMargins);

    // The later rule decides: every box above leaves 6 px between itself and its list, a box
    // whose built-in sheet was applied alone at 40 px leaves 8.
    box->showPopup();
    QTRY_VERIFY_WITH_TIMEOUT(box->view()->isVisible(), 2000);
    const int gap = list_gap(box);
    box->hidePopup();
    box->setBorderRadius(4);
    box->showPopup();
    QTRY_VERIFY_WITH_TIMEOUT(box->view()->isVisible(), 2000);
    QCOMPARE(list_gap(box), gap - 6 + height / 5);
    QVERIFY(gap > 0);
    box->hidePopup();
}

void TestDropDownLists::popupMinimumHeight_data()
{
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("minimum");

    QTest::newRow("empty") << 0 << 28;
    QTest::newRow("3 items") << 3 << 112;
    QTest::newRow("8 items") << 8 << 252;
    QTest::newRow("20 items") << 20 << 252;
}

void TestDropDownLists::popupMinimumHeight()
{
    QFETCH(int, items);
    QFETCH(int, minimum);

    QWidget window;
    window.resize(300, 120);
    auto *box = new StdIconDropdown(&window);
    box->setGeometry(10, 10, 200, 30);
    for (int i = 0; i < items; ++i)
        box->addItem(QStringLiteral("Format %1").arg(i));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWidget *popup = box->view()->window();
    QCOMPARE(popup->minimumHeight(), minimum);
    box->showPopup();
    if (items == 0) {
        QVERIFY(!popup->isVisible()); // nothing to choose from
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(popup->isVisible(), 2000);
    QVERIFY2(popup->height() >= minimum, qPrintable(QString::number(popup->height())));
    QVERIFY(popup->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(popup->windowFlags().testFlag(Qt::NoDropShadowWindowHint));
    QVERIFY(popup->testAttribute(Qt::WA_TranslucentBackground));
    // The list drops below the box instead of covering it.
    QVERIFY(popup->geometry().top() >= box->mapToGlobal(QPoint(0, box->height() - 1)).y());
    box->hidePopup();
}

void TestDropDownLists::arrowAndIcons()
{
    QWidget window;
    window.resize(300, 300);
    auto *box = new StdIconDropdown(&window);
    box->setGeometry(10, 10, 200, 30);
    box->addItem(QIcon(solid_pixmap(Qt::green)), QStringLiteral("WAV"));
    box->addItem(QStringLiteral("MP3"));
    box->addItem(QStringLiteral("FLAC"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage down = resource(":/image/std_dropdown.png");
    const QImage up = resource(":/image/std_dropup.png");
    QCOMPARE(down.size(), QSize(8, 5));
    QCOMPARE(up.size(), QSize(8, 5));
    QCOMPARE(picture_of(box->tailLabel()), down);

    // The box shows the current text without the item's icon; the list shows it at the row's right
    // end.
    QVERIFY(!shows_green(box->grab().toImage(), box->rect()));

    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(100, 15));
    QTRY_VERIFY_WITH_TIMEOUT(box->view()->isVisible(), 2000);
    QCOMPARE(picture_of(box->tailLabel()), up);
    const QRect first = box->view()->visualRect(box->model()->index(0, 0));
    const QImage list = box->view()->viewport()->grab().toImage();
    QVERIFY(shows_green(list,
                        QRect(first.center().x(), first.top(), first.width() / 2, first.height())));
    QVERIFY(
        !shows_green(list, QRect(first.left(), first.top(), first.width() / 2, first.height())));

    // Choosing an item closes the list and puts the down arrow back.
    QTest::keyClick(box->view(), Qt::Key_Down);
    QTest::keyClick(box->view(), Qt::Key_Down);
    QTest::keyClick(box->view(), Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(!box->view()->isVisible(), 2000);
    QCOMPARE(box->currentText(), QStringLiteral("FLAC"));
    QCOMPARE(picture_of(box->tailLabel()), down);

    // A picture of the caller's own lasts until the next press.
    box->setTailIcon(solid_pixmap(Qt::blue));
    QCOMPARE(picture_of(box->tailLabel()), solid_pixmap(Qt::blue).toImage());
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(100, 15));
    QTRY_VERIFY_WITH_TIMEOUT(box->view()->isVisible(), 2000);
    QCOMPARE(picture_of(box->tailLabel()), up);
    box->hidePopup();
    QCOMPARE(picture_of(box->tailLabel()), down);

    box->setIcon(solid_pixmap(Qt::red));
    QVERIFY(box->iconLabel()->isVisible());
    QCOMPARE(picture_of(box->iconLabel()), solid_pixmap(Qt::red).toImage());
}

void TestDropDownLists::wheelChangesNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("moves");

    QTest::newRow("StdIconDropdown") << "std" << false;
    QTest::newRow("CustomCombos") << "custom" << false;
    QTest::newRow("plain box, for comparison") << "plain" << true;
}

void TestDropDownLists::wheelChangesNothing()
{
    QFETCH(QString, kind);
    QFETCH(bool, moves);

    QScrollArea area;
    area.resize(300, 200);
    auto *content = new QWidget;
    content->setFixedSize(280, 1000);
    QComboBox *box = kind == QLatin1String("std")      ? new StdIconDropdown(content)
                     : kind == QLatin1String("custom") ? new CustomCombos(content)
                                                       : new QComboBox(content);
    box->setGeometry(10, 500, 200, 30);
    box->addItems({QStringLiteral("44100"), QStringLiteral("48000"), QStringLiteral("96000")});
    box->setCurrentIndex(1);
    area.setWidget(content);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    area.ensureWidgetVisible(box);
    const int scrolled = area.verticalScrollBar()->value();
    QVERIFY(scrolled > 0);

    for (int delta : {-120, 120, -120}) {
        const QPoint at(100, 15);
        QWheelEvent wheel(at, box->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(box, &wheel);
    }
    QCOMPARE(box->currentIndex() != 1 || area.verticalScrollBar()->value() != scrolled, moves);
    QCOMPARE(area.verticalScrollBar()->value(), scrolled);
}

void TestDropDownLists::customCombosPopup()
{
    QWidget window;
    window.resize(500, 200);
    auto *box = new CustomCombos(&window);
    box->setGeometry(10, 10, 200, 28);
    box->addItems({QStringLiteral("44100 Hz"), QStringLiteral("48000 Hz")});

    // The same box without the shift, for the place Qt gives the list.
    auto *reference = new QComboBox(&window);
    std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("Windows")));
    reference->setStyle(windows.get());
    auto *referenceList = new QListView(reference);
    reference->setView(referenceList);
    referenceList->setStyleSheet(box->view()->styleSheet());
    referenceList->parentWidget()->setStyleSheet(QStringLiteral("background:white"));
    reference->setGeometry(250, 10, 200, 28);
    reference->addItems({QStringLiteral("44100 Hz"), QStringLiteral("48000 Hz")});

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(box->style()->objectName(), QStringLiteral("windows"));
    QWidget *popup = box->view()->window();
    QVERIFY(popup->windowFlags().testFlag(Qt::NoDropShadowWindowHint));
    QCOMPARE(popup->styleSheet(), QStringLiteral("background:white"));

    reference->showPopup();
    QTRY_VERIFY_WITH_TIMEOUT(reference->view()->isVisible(), 2000);
    const int referenceOffset =
        reference->view()->window()->y() - reference->mapToGlobal(QPoint()).y();
    reference->hidePopup();

    box->showPopup();
    QTRY_VERIFY_WITH_TIMEOUT(popup->isVisible(), 2000);
    QCOMPARE(popup->y() - box->mapToGlobal(QPoint()).y(), referenceOffset + 3);
    QCOMPARE(popup->x() - box->mapToGlobal(QPoint()).x(),
             reference->view()->window()->x() - reference->mapToGlobal(QPoint()).x());
    box->hidePopup();
    delete reference;
}

QTEST_MAIN(TestDropDownLists)
#include "tst_drop_down_lists.moc"
