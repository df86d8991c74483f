#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleOptionFrame>
#include <QTest>

#include "widget_test_helpers.h"
#include "widgets/std_search_input.h"

using namespace widget_test;

namespace {

const QString kEmptyRule = QStringLiteral("StdSearchInput { color: #B7B7B7; }");
const QString kFilledRule = QStringLiteral("StdSearchInput { color: #707070; }");

// Where the field lays out its text, as the style computes it from the sheet.
QRect text_area(StdSearchInput *field)
{
    QStyleOptionFrame option;
    option.initFrom(field);
    option.rect = field->rect();
    option.lineWidth = 1;
    return field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
}

struct ShownField
{
    QWidget window;
    StdSearchInput *field = new StdSearchInput(&window);

    explicit ShownField(int height = 30)
    {
        window.resize(400, 100);
        field->setGeometry(10, 10, 300, height);
    }
    bool show()
    {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }
};

} // namespace

class TestStdSearchInput : public QObject
{
    Q_OBJECT

private slots:
    void sheetFollowsHeight_data();
    void sheetFollowsHeight();
    void colourFollowsText();
    void startsFilledForAMoment();
    void returnAndEnterReport_data();
    void returnAndEnterReport();
    void escapeDropsFocus();
    void cleanButtonAndIcons();
};

void TestStdSearchInput::sheetFollowsHeight_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<int>("radius");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");

    QTest::newRow("30 px") << 30 << 18 << 15 << 10 << 70;
    QTest::newRow("36 px") << 36 << 21 << 18 << 12 << 72;
}

void TestStdSearchInput::sheetFollowsHeight()
{
    QFETCH(int, height);
    QFETCH(int, fontSize);
    QFETCH(int, radius);
    QFETCH(int, left);
    QFETCH(int, right);

    ShownField shown(height);
    StdSearchInput *field = shown.field;
    const QString callerRule = QStringLiteral("StdSearchInput { background: white; }");
    field->setStyleSheet(callerRule);
    field->setStyleSheet(callerRule);
    QVERIFY(shown.show());
    QTRY_COMPARE_WITH_TIMEOUT(field->text(), QString(), 2000);

    const QString ruleA =
        QStringLiteral("StdSearchInput { border: 1px solid rgb(192, 192, 192); color: #B7B7B7; "
                       "font-size: %1px; }")
            .arg(fontSize);
    const QString ruleB =
        QStringLiteral("StdSearchInput { padding: 0 %1 0 %2; }").arg(right).arg(left);
    const QString ruleC = QStringLiteral("StdSearchInput { border-radius: %1px; } ").arg(radius);
    // The caller's rule is kept as often as it was given; the colour rule of the filled start
    // text was swapped in place for the empty one.
    QCOMPARE(field->styleSheet(), ruleA + kEmptyRule + callerRule + callerRule + ruleB + ruleC);

    QCOMPARE(field->font().pixelSize(), fontSize);
    const QRect area = text_area(field);
    QCOMPARE(area.left(), 1 + left);
    QCOMPARE(field->width() - 1 - area.right(), 1 + right);
    QCOMPARE(field->buttonLayout()->contentsMargins(), QMargins(height / 3, 0, height / 3, 0));
    QCOMPARE(field->enterButton()->size(), QSize(30, height));
    QVERIFY(field->enterButton()->isVisible());
    QVERIFY(!field->cleanButton()->isVisible());
}

void TestStdSearchInput::colourFollowsText()
{
    ShownField shown;
    StdSearchInput *field = shown.field;
    QVERIFY(shown.show());
    QTRY_COMPARE_WITH_TIMEOUT(field->text(), QString(), 2000);
    field->setFocus();
    const QString emptySheet = field->styleSheet();
    QCOMPARE(field->palette().color(QPalette::Text), QColor(0xB7, 0xB7, 0xB7));

    for (int round = 0; round < 3; ++round) {
        QTest::keyClick(field, Qt::Key_A);
        QVERIFY(field->cleanButton()->isVisible());
        QCOMPARE(field->palette().color(QPalette::Text), QColor(0x70, 0x70, 0x70));
        QCOMPARE(field->styleSheet().count(kFilledRule), 1);
        QTest::keyClick(field, Qt::Key_Backspace);
        QVERIFY(!field->cleanButton()->isVisible());
        QCOMPARE(field->palette().color(QPalette::Text), QColor(0xB7, 0xB7, 0xB7));
        QCOMPARE(field->styleSheet(),
                 emptySheet); // the colour rule is swapped, the sheet does not grow
    }
}

void TestStdSearchInput::startsFilledForAMoment()
{
    // The first field is typed into at once and keeps its text; the second, left alone, tells
    // when the start text has gone (both were started in the same moment).
    StdSearchInput typed(nullptr);
    StdSearchInput untouched(nullptr);
    QCOMPARE(untouched.text(), QStringLiteral("   "));
    QVERIFY(!untouched.cleanButton()->isHidden());
    QVERIFY(untouched.styleSheet().contains(kFilledRule));
    typed.setText(QStringLiteral("abc"));

    QTRY_COMPARE_WITH_TIMEOUT(untouched.text(), QString(), 2000);
    QVERIFY(untouched.cleanButton()->isHidden());
    QVERIFY(untouched.styleSheet().contains(kEmptyRule));
    QVERIFY(!untouched.styleSheet().contains(kFilledRule));
    QCOMPARE(typed.text(), QStringLiteral("abc"));
}

void TestStdSearchInput::returnAndEnterReport_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");

    QTest::newRow("Return") << int(Qt::Key_Return) << "voice memo";
    QTest::newRow("Enter") << int(Qt::Key_Enter) << "voice memo";
    QTest::newRow("Return on an empty field") << int(Qt::Key_Return) << "";
}

void TestStdSearchInput::returnAndEnterReport()
{
    QFETCH(int, key);
    QFETCH(QString, text);

    ShownField shown;
    StdSearchInput *field = shown.field;
    QVERIFY(shown.show());
    field->setFocus();
    field->setText(text);
    QSignalSpy reported(field, &StdSearchInput::sEnterIconClicked);
    QSignalSpy returnPressed(field, &QLineEdit::returnPressed);
    QTest::keyClick(field, Qt::Key(key));
    QCOMPARE(reported.count(), 1);
    QCOMPARE(reported.at(0).at(0).toString(), text);
    QCOMPARE(returnPressed.count(), 0);

    QTest::mouseClick(field->enterButton(), Qt::LeftButton);
    QCOMPARE(reported.count(), 2);
    QCOMPARE(reported.at(1).at(0).toString(), text);
}

void TestStdSearchInput::escapeDropsFocus()
{
    QDialog dialog;
    dialog.resize(300, 80);
    auto *field = new StdSearchInput(&dialog);
    auto *other = new QPushButton(QStringLiteral("OK"), &dialog);
    auto *layout = new QHBoxLayout(&dialog);
    layout->addWidget(field);
    layout->addWidget(other);
    QSignalSpy focusIn(field, &StdSearchInput::sFocusIn);
    QSignalSpy focusOut(field, &StdSearchInput::sFocusOut);
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    field->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(field->hasFocus(), 2000);
    QCOMPARE(focusIn.count(), 1);
    QCOMPARE(field->cleanButton()->focusPolicy(), Qt::NoFocus);
    QCOMPARE(field->enterButton()->focusPolicy(), Qt::NoFocus);

    QTest::keyClick(field, Qt::Key_Escape);
    QVERIFY(!field->hasFocus());
    QCOMPARE(focusOut.count(), 1);
    QCOMPARE(field->cleanButton()->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(field->enterButton()->focusPolicy(), Qt::StrongFocus);
    // The key went on to the dialog, which closes on it.
    QCOMPARE(rejected.count(), 1);
}

void TestStdSearchInput::cleanButtonAndIcons()
{
    ShownField shown;
    StdSearchInput *field = shown.field;
    QVERIFY(shown.show());
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("abc"));
    QSignalSpy cleaned(field, &StdSearchInput::sCleanIconClicked);
    QSignalSpy changed(field, &QLineEdit::textChanged);
    QTest::mouseClick(field->cleanButton(), Qt::LeftButton);
    QCOMPARE(field->text(), QString());
    QCOMPARE(cleaned.count(), 1);
    QCOMPARE(changed.count(), 1);
    QVERIFY(!field->cleanButton()->isVisible());
    QVERIFY(field->hasFocus()); // a click on a button leaves the focus in the field

    // Size 0 keeps the width and changes the picture only.
    field->setCleanIcon(QStringLiteral(":/image/other_x.png"), 0);
    QVERIFY(field->cleanButton()->styleSheet().endsWith(
        QStringLiteral("QPushButton {image: url(:/image/other_x.png);}")));
    QVERIFY(field->cleanButton()->styleSheet().contains(QStringLiteral("border-radius: 6px;")));
    field->resize(field->width(), 36);
    QCOMPARE(field->cleanButton()->size(), QSize(30, 36));

    // New widths show at the next resize, in the buttons and in the right padding.
    field->setCleanIcon(QStringLiteral(":/image/other_x.png"), 20);
    field->setEnterIcon(QStringLiteral(":/image/other_o.png"), 16);
    QCOMPARE(field->cleanButton()->size(), QSize(30, 36));
    field->resize(field->width(), 30);
    QCOMPARE(field->cleanButton()->size(), QSize(20, 30));
    QCOMPARE(field->enterButton()->size(), QSize(16, 30));
    QVERIFY(field->styleSheet().contains(QStringLiteral("StdSearchInput { padding: 0 46 0 10; }")));

    field->setEnterButtonVisible(false);
    QVERIFY(!field->enterButton()->isVisible());
    QVERIFY(field->styleSheet().contains(QStringLiteral("StdSearchInput { padding: 0 46 0 10; }")));
}

QTEST_MAIN(TestStdSearchInput)
#include "tst_std_search_input.moc"
