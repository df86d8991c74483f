#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "app/ormel_translator_manage.h"
#include "dialogs/std_delete_file_question_dialog.h"
#include "widget_test_helpers.h"

using namespace widget_test;

class TestStdDeleteFileQuestionDialog : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void formAsBuilt();
    void result_data();
    void result();
    void returnAndEnterDoNothing();
    void alsoDeleteFile();
    void checkBoxShowsItsState();
    void dragMovesWithAnyButton_data();
    void dragMovesWithAnyButton();
    void languageChange_data();
    void languageChange();
};

void TestStdDeleteFileQuestionDialog::cleanup()
{
    OrmelTranslatorManage::Instance()->parseTsFile(QString()); // empty source-text table
}

void TestStdDeleteFileQuestionDialog::formAsBuilt()
{
    StdDeleteFileQuestionDialog dialog(nullptr);
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(dialog.testAttribute(Qt::WA_TranslucentBackground));
    QCOMPARE(dialog.size(), QSize(420, 192));
    QCOMPARE(dialog.minimumSize(), QSize(420, 192));
    QCOMPARE(dialog.maximumWidth(), 420);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Dialog"));
    QCOMPARE(child<QLabel>(&dialog, "lblTitle")->text(),
             QStringLiteral("Are you sure to delete the selected item?"));
    QCOMPARE(child<QCheckBox>(&dialog, "checkBox_alsoDeleteFile")->text(),
             QStringLiteral("Also delete the converted file"));
    QCOMPARE(child<QPushButton>(&dialog, "btnCancel")->text(), QStringLiteral("Cancel"));
    QCOMPARE(child<QPushButton>(&dialog, "btnDelete")->text(), QStringLiteral("Delete"));
    QVERIFY(child<QPushButton>(&dialog, "btnDelete")->isDefault());
    QVERIFY(!child<QPushButton>(&dialog, "btnCancel")->autoDefault());
    QCOMPARE(dialog.closeButton()->geometry(), QRect(10, 10, 40, 40));
    QCOMPARE(dialog.closeButton()->toolTip(), QStringLiteral("Close"));
    QCOMPARE(dialog.closeButton()->iconSize(), QSize(20, 20));

    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(child<QFrame>(&dialog, "frame")->geometry(), QRect(10, 10, 400, dialog.height() - 20));
    QCOMPARE(dialog.closeButton()->geometry(), QRect(10, 10, 40, 40));
    QWidget *top = dialog.childAt(30, 30);
    QVERIFY(top == dialog.closeButton() || dialog.closeButton()->isAncestorOf(top));
    QCOMPARE(child<QPushButton>(&dialog, "btnDelete")->height(), 40);
}

void TestStdDeleteFileQuestionDialog::result_data()
{
    QTest::addColumn<QString>("ending");
    QTest::addColumn<int>("result");

    QTest::newRow("Delete") << "delete" << 1;
    QTest::newRow("Cancel") << "cancel" << 0;
    QTest::newRow("close button") << "close" << 0;
    QTest::newRow("Esc") << "esc" << 0;
}

void TestStdDeleteFileQuestionDialog::result()
{
    QFETCH(QString, ending);
    QFETCH(int, result);

    QWidget window;
    window.resize(900, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    StdDeleteFileQuestionDialog dialog(&window);
    QSignalSpy finished(&dialog, &QDialog::finished);
    const int got = exec_with(&dialog, [&] {
        if (ending == QLatin1String("delete"))
            QTest::mouseClick(child<QPushButton>(&dialog, "btnDelete"), Qt::LeftButton);
        else if (ending == QLatin1String("cancel"))
            QTest::mouseClick(child<QPushButton>(&dialog, "btnCancel"), Qt::LeftButton);
        else if (ending == QLatin1String("close"))
            QTest::mouseClick(dialog.closeButton(), Qt::LeftButton);
        else
            key_click(&dialog, Qt::Key_Escape);
    });
    QCOMPARE(got, result);
    QCOMPARE(finished.count(), 1); // one ending is reported once
}

void TestStdDeleteFileQuestionDialog::returnAndEnterDoNothing()
{
    StdDeleteFileQuestionDialog dialog(nullptr);
    bool stillOpen = false;
    const int got = exec_with(&dialog, [&] {
        key_click(&dialog, Qt::Key_Return);
        key_click(&dialog, Qt::Key_Enter);
        // Also with the focus on the Delete button.
        child<QPushButton>(&dialog, "btnDelete")->setFocus();
        key_click(&dialog, Qt::Key_Return);
        QTest::qWait(0);
        stillOpen = dialog.isVisible();
        dialog.done(7);
    });
    QVERIFY(stillOpen);
    QCOMPARE(got, 7);
}

void TestStdDeleteFileQuestionDialog::alsoDeleteFile()
{
    StdDeleteFileQuestionDialog untouched(nullptr);
    QCOMPARE(exec_with(&untouched,
                       [&] {
                           QTest::mouseClick(child<QPushButton>(&untouched, "btnDelete"),
                                             Qt::LeftButton);
                       }),
             1);
    QVERIFY(!untouched.isAlsoDeleteFile());

    StdDeleteFileQuestionDialog ticked(nullptr);
    const int got = exec_with(&ticked, [&] {
        QCheckBox *box = child<QCheckBox>(&ticked, "checkBox_alsoDeleteFile");
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, box->height() / 2));
        QTest::mouseClick(child<QPushButton>(&ticked, "btnDelete"), Qt::LeftButton);
    });
    QCOMPARE(got, 1);
    QVERIFY(ticked.isAlsoDeleteFile()); // kept after exec() returned

    StdDeleteFileQuestionDialog preset(nullptr);
    preset.setAlsoDeleteFile(true);
    QVERIFY(preset.isAlsoDeleteFile());
    preset.setAlsoDeleteFile(false);
    QVERIFY(!preset.isAlsoDeleteFile());
}

void TestStdDeleteFileQuestionDialog::checkBoxShowsItsState()
{
    for (const char *path : {":/image/checkbox_unchecked.png", ":/image/checkbox_checked.png"})
        QVERIFY2(!QPixmap(QString::fromLatin1(path)).isNull(), path);

    StdDeleteFileQuestionDialog dialog(nullptr);
    QCheckBox *box = child<QCheckBox>(&dialog, "checkBox_alsoDeleteFile");
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The indicator sits at the box's left, vertically centred.
    const auto indicator = [&] {
        return box->grab().toImage().copy(0, (box->height() - 16) / 2, 16, 16);
    };
    const auto hasColour = [](const QImage &image, const QColor &colour) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == colour)
                    return true;
        return false;
    };
    const QImage unchecked = indicator();
    QVERIFY(hasColour(unchecked, QColor(0xC5, 0xC5, 0xC5)));
    dialog.setAlsoDeleteFile(true);
    const QImage checked = indicator();
    QVERIFY(hasColour(checked, QColor(0x74, 0x19, 0xE3)));
    QVERIFY(!hasColour(unchecked, QColor(0x74, 0x19, 0xE3)));
}

void TestStdDeleteFileQuestionDialog::dragMovesWithAnyButton_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("pressAt");
    QTest::addColumn<bool>("moves");

    QTest::newRow("left on the card") << int(Qt::LeftButton) << QPoint(200, 50) << true;
    QTest::newRow("right on the card") << int(Qt::RightButton) << QPoint(200, 50) << true;
    QTest::newRow("left in the transparent band") << int(Qt::LeftButton) << QPoint(4, 100) << true;
    QTest::newRow("on the Delete button") << int(Qt::LeftButton) << QPoint(-1, -1) << false;
}

void TestStdDeleteFileQuestionDialog::dragMovesWithAnyButton()
{
    QFETCH(int, button);
    QFETCH(QPoint, pressAt);
    QFETCH(bool, moves);

    StdDeleteFileQuestionDialog dialog(nullptr);
    dialog.move(100, 100);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTRY_COMPARE_WITH_TIMEOUT(dialog.pos(), QPoint(100, 100), 2000);
    if (pressAt == QPoint(-1, -1)) {
        QPushButton *del = child<QPushButton>(&dialog, "btnDelete");
        pressAt = del->mapTo(&dialog, del->rect().center());
        connect(del, &QPushButton::clicked, &dialog,
                [&dialog] { dialog.setResult(0); }); // keep it shown
        disconnect(del, &QPushButton::clicked, &dialog, &QDialog::accept);
    }
    const QPoint from = dialog.mapToGlobal(pressAt);
    drag(&dialog, from, from + QPoint(70, -30), Qt::MouseButton(button));
    QTRY_COMPARE_WITH_TIMEOUT(dialog.pos(), moves ? QPoint(170, 70) : QPoint(100, 100), 2000);
}

void TestStdDeleteFileQuestionDialog::languageChange_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("expectedTitle");

    QTest::newRow("form's question") << QString() << "Êtes-vous sûr ?";
    QTest::newRow("question from setTitle") << "Are you sure to clear the list?"
                                            << "Vider la liste ?";
    QTest::newRow("unknown question") << "Never translated"
                                      << "Never translated";
}

void TestStdDeleteFileQuestionDialog::languageChange()
{
    QFETCH(QString, title);
    QFETCH(QString, expectedTitle);

    // The key file says a page's question belongs to the page's own context.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString keyFile = folder.filePath(QStringLiteral("en.ts"));
    QFile file(keyFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TS version=\"2.1\">\n"
               "<context><name>AvConverterPage</name>\n"
               "<message><source>Are you sure to clear the list?</source><translation/></message>\n"
               "</context>\n</TS>\n");
    file.close();
    OrmelTranslatorManage::Instance()->parseTsFile(keyFile);

    StdDeleteFileQuestionDialog dialog(nullptr);
    if (!title.isEmpty())
        dialog.setTitle(title);
    dialog.setDeleteFileCheckboxText(QStringLiteral("Also remove the enhanced file"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    TableTranslator translator;
    translator.add("StdDeleteFileQuestionDialog",
                   QStringLiteral("Are you sure to delete the selected item?"),
                   QStringLiteral("Êtes-vous sûr ?"));
    translator.add("AvConverterPage", QStringLiteral("Are you sure to clear the list?"),
                   QStringLiteral("Vider la liste ?"));
    translator.add("StdDeleteFileQuestionDialog", QStringLiteral("Cancel"),
                   QStringLiteral("Annuler"));
    translator.add("StdDeleteFileQuestionDialog", QStringLiteral("Delete"),
                   QStringLiteral("Supprimer"));
    QCoreApplication::installTranslator(&translator);
    QTRY_COMPARE_WITH_TIMEOUT(child<QLabel>(&dialog, "lblTitle")->text(), expectedTitle, 2000);
    // Only the question follows the language.
    QCOMPARE(child<QPushButton>(&dialog, "btnCancel")->text(), QStringLiteral("Cancel"));
    QCOMPARE(child<QPushButton>(&dialog, "btnDelete")->text(), QStringLiteral("Delete"));
    QCOMPARE(child<QCheckBox>(&dialog, "checkBox_alsoDeleteFile")->text(),
             QStringLiteral("Also remove the enhanced file"));
    QCoreApplication::removeTranslator(&translator);
}

QTEST_MAIN(TestStdDeleteFileQuestionDialog)
#include "tst_std_delete_file_question_dialog.moc"
