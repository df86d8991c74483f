#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "dialogs/question_dialog.h"
#include "widget_test_helpers.h"

using namespace widget_test;

class TestQuestionDialog : public QObject
{
    Q_OBJECT

private slots:
    void formAsBuilt();
    void result_data();
    void result();
    void yesNeverTakesFocusButAnswersReturn();
    void languageChangeRestoresButtonTexts();
};

void TestQuestionDialog::formAsBuilt()
{
    QWidget window;
    window.setGeometry(20, 20, 800, 560);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QuestionDialog box(
        QStringLiteral("Converting processing will be canceled after quit. Sure to quit?"),
        &window);
    QCOMPARE(box.windowType(), Qt::Tool);
    QCOMPARE(box.size(), QSize(360, 146));
    QCOMPARE(box.captionHeightValue(), 44);
    QCOMPARE(child<QPushButton>(&box, "btnYes")->text(), QStringLiteral("Yes"));
    QCOMPARE(child<QPushButton>(&box, "btnCancel")->text(), QStringLiteral("Cancel"));
    QCOMPARE(child<QLabel>(&box, "lblMessage")->text(),
             QStringLiteral("Converting processing will be canceled after quit. Sure to quit?"));
    QVERIFY(child<QPushButton>(&box, "btnYes")->isDefault());
    QVERIFY(!child<QPushButton>(&box, "btnCancel")->isDefault());
    QCOMPARE(child<QPushButton>(&box, "btnYes")->focusPolicy(), Qt::NoFocus);
    QCOMPARE(child<QPushButton>(&box, "btnClose")->focusPolicy(), Qt::NoFocus);
    QCOMPARE(box.pos(),
             window.mapToGlobal(QPoint(0, 0)) + QPoint((800 - 360) / 2, (560 - 146) / 2));

    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(child<QPushButton>(&box, "btnYes")->height(), 40);
    QVERIFY(child<QPushButton>(&box, "btnYes")->width() >= 120);
    QVERIFY(child<QLabel>(&box, "lblMessage")->height() >= 48);

    // All four corners are rounded: transparent outside, white inside.
    const QImage image = box.grab().toImage();
    for (const QPoint &corner : {QPoint(1, 1), QPoint(358, 1), QPoint(1, 144), QPoint(358, 144)})
        QCOMPARE(image.pixelColor(corner).alpha(), 0);
    QCOMPARE(image.pixelColor(8, 70), QColor(Qt::white));
}

void TestQuestionDialog::result_data()
{
    QTest::addColumn<QString>("ending");
    QTest::addColumn<bool>("hideClose");
    QTest::addColumn<int>("result");

    QTest::newRow("Yes clicked") << "yes" << false << 1;
    QTest::newRow("Return") << "return" << false << 1;
    QTest::newRow("Enter") << "enter" << false << 1;
    QTest::newRow("Cancel clicked") << "cancel" << false << 0;
    QTest::newRow("close button") << "close" << false << 0;
    QTest::newRow("Esc") << "esc" << false << 0;
    QTest::newRow("Esc, close button hidden") << "esc" << true << 0;
}

void TestQuestionDialog::result()
{
    QFETCH(QString, ending);
    QFETCH(bool, hideClose);
    QFETCH(int, result);

    QuestionDialog box(QStringLiteral("Delete all?"), nullptr);
    if (hideClose)
        box.hideCloseButton();
    const int got = exec_with(&box, [&] {
        QCOMPARE(child<QPushButton>(&box, "btnClose")->isVisible(), !hideClose);
        if (ending == QLatin1String("yes"))
            QTest::mouseClick(child<QPushButton>(&box, "btnYes"), Qt::LeftButton);
        else if (ending == QLatin1String("cancel"))
            QTest::mouseClick(child<QPushButton>(&box, "btnCancel"), Qt::LeftButton);
        else if (ending == QLatin1String("close"))
            QTest::mouseClick(child<QPushButton>(&box, "btnClose"), Qt::LeftButton);
        else if (ending == QLatin1String("return"))
            key_click(&box, Qt::Key_Return);
        else if (ending == QLatin1String("enter"))
            key_click(&box, Qt::Key_Enter);
        else
            key_click(&box, Qt::Key_Escape);
    });
    QCOMPARE(got, result);
}

void TestQuestionDialog::yesNeverTakesFocusButAnswersReturn()
{
    QuestionDialog box(QStringLiteral("Quit?"), nullptr);
    const int got = exec_with(&box, [&] {
        // Neither Tab nor a press gives Yes the focus, yet it stays the default button.
        for (int i = 0; i < 3; ++i) {
            key_click(&box, Qt::Key_Tab);
            QVERIFY(QApplication::focusWidget() != child<QPushButton>(&box, "btnYes"));
        }
        QTest::mousePress(child<QPushButton>(&box, "btnYes"), Qt::LeftButton);
        QVERIFY(QApplication::focusWidget() != child<QPushButton>(&box, "btnYes"));
        QTest::mouseRelease(child<QPushButton>(&box, "btnYes"), Qt::LeftButton);
    });
    QCOMPARE(got, 1);
}

void TestQuestionDialog::languageChangeRestoresButtonTexts()
{
    QuestionDialog box(QStringLiteral("Sure?"), nullptr);
    box.setYesButtonText(QStringLiteral("Quit"));
    box.setNoButtonText(QStringLiteral("Stay"));
    QCOMPARE(child<QPushButton>(&box, "btnYes")->text(), QStringLiteral("Quit"));
    QCOMPARE(child<QPushButton>(&box, "btnCancel")->text(), QStringLiteral("Stay"));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    TableTranslator translator;
    translator.add("QuestionDialog", QStringLiteral("Yes"), QStringLiteral("Ja"));
    translator.add("QuestionDialog", QStringLiteral("Cancel"), QStringLiteral("Abbrechen"));
    translator.add("QuestionDialog", QStringLiteral("Sure?"), QStringLiteral("Sicher?"));
    QCoreApplication::installTranslator(&translator);
    QTRY_COMPARE_WITH_TIMEOUT(child<QPushButton>(&box, "btnYes")->text(), QStringLiteral("Ja"),
                              2000);
    QCOMPARE(child<QPushButton>(&box, "btnCancel")->text(), QStringLiteral("Abbrechen"));
    QCOMPARE(child<QLabel>(&box, "lblMessage")->text(),
             QStringLiteral("Sure?")); // the question stays
    QCoreApplication::removeTranslator(&translator);
    QTRY_COMPARE_WITH_TIMEOUT(child<QPushButton>(&box, "btnYes")->text(), QStringLiteral("Yes"),
                              2000);
}

QTEST_MAIN(TestQuestionDialog)
#include "tst_question_dialog.moc"
