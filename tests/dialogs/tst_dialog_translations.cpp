#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "app/ormel_translator_manage.h"
#include "dialogs/question_dialog.h"
#include "dialogs/std_delete_file_question_dialog.h"
#include "widget_test_helpers.h"
#include "widgets/menu_button.h"

using namespace widget_test;

// The boxes follow a language change made through the translator manager with the program's own
// translations.
class TestDialogTranslations : public QObject
{
    Q_OBJECT

private slots:
    void followTraditionalChinese();
};

void TestDialogTranslations::followTraditionalChinese()
{
    OrmelTranslatorManage *manager = OrmelTranslatorManage::Instance();
    manager->parseTsFile(QStringLiteral(":/ts/en.ts"));
    QCOMPARE(manager->translateKey(QStringLiteral("Are you sure to delete the selected item?")),
             QByteArray("StdDeleteFileQuestionDialog"));

    QuestionDialog question(QStringLiteral("Sure?"), nullptr);
    question.setYesButtonText(QStringLiteral("Quit"));
    StdDeleteFileQuestionDialog confirm(nullptr);
    question.show();
    confirm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&question));
    QVERIFY(QTest::qWaitForWindowExposed(&confirm));

    manager->changeLanguage(QStringLiteral("zh-tw"));
    const QString title = QCoreApplication::translate("StdDeleteFileQuestionDialog",
                                                      "Are you sure to delete the selected item?");
    QVERIFY2(title != QLatin1String("Are you sure to delete the selected item?"),
             "no zh-tw translation");
    QTRY_COMPARE_WITH_TIMEOUT(child<QLabel>(&confirm, "lblTitle")->text(), title, 2000);
    QTRY_COMPARE_WITH_TIMEOUT(child<QPushButton>(&question, "btnYes")->text(),
                              QCoreApplication::translate("QuestionDialog", "Yes"), 2000);
    QVERIFY(child<QPushButton>(&question, "btnYes")->text() != QLatin1String("Yes"));
    // Only the question of the delete box follows; its buttons keep their texts.
    QCOMPARE(child<QPushButton>(&confirm, "btnDelete")->text(), QStringLiteral("Delete"));
}

QTEST_MAIN(TestDialogTranslations)
#include "tst_dialog_translations.moc"
