#include <QtTest>

#include <QTranslator>

#include "app/ormel_translator_manage.h"

namespace {
// Notes whether the application was told of a language change.
class LanguageChangeWatcher : public QObject
{
public:
    bool changed = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange)
            changed = true;
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

class TestOrmelTranslatorManage : public QObject
{
    Q_OBJECT

private slots:
    void everyTranslationIsBuiltAndLoads_data()
    {
        QTest::addColumn<QString>("code");
        for (const char *code :
             {"de", "en", "es", "fr", "it", "ja", "ko", "nl", "pl", "pt", "sv", "zh-cn", "zh-tw"})
            QTest::newRow(code) << QString(code);
    }

    void everyTranslationIsBuiltAndLoads()
    {
        QFETCH(QString, code);
        QTranslator translator;
        QVERIFY(translator.load(QString(":/ts/%1.qm").arg(code)));
        if (code != "en")
            QVERIFY(!translator.translate("QuestionDialog", "Cancel").isEmpty());
    }

    void changeLanguageSwitchesProgramAndLibrary()
    {
        OrmelTranslatorManage manager;
        manager.changeLanguage("de");
        QCOMPARE(manager.currentLanguage(), QString("de"));
        QCOMPARE(QCoreApplication::translate("QuestionDialog", "Yes"), QString("Ja"));
        QCOMPARE(QCoreApplication::translate("LoadingWd", "Loading"), QString("Wird geladen"));

        // One translator, loaded again: no German text is left behind.
        manager.changeLanguage("zh-tw");
        QCOMPARE(QCoreApplication::translate("QuestionDialog", "Yes"), QString::fromUtf8("是"));
        QCOMPARE(QCoreApplication::translate("StdDeleteFileQuestionDialog", "Delete"),
                 QString::fromUtf8("刪除"));

        // An empty code is English for the program and reaches the library empty.
        manager.changeLanguage("");
        QCOMPARE(manager.currentLanguage(), QString("en"));
        QCOMPARE(QCoreApplication::translate("QuestionDialog", "Yes"), QString("Yes"));
        QCOMPARE(QCoreApplication::translate("LoadingWd", "Loading"), QString("Loading"));

        // A code without a translation leaves the texts in English, and is still the current one.
        // The widgets are told, so German texts on screen go back to English.
        manager.changeLanguage("de");
        LanguageChangeWatcher watcher;
        qApp->installEventFilter(&watcher);
        manager.changeLanguage("xx");
        qApp->removeEventFilter(&watcher);
        QCOMPARE(manager.currentLanguage(), QString("xx"));
        QCOMPARE(QCoreApplication::translate("QuestionDialog", "Yes"), QString("Yes"));
        QVERIFY(watcher.changed);
    }

    void translateKeyGivesTheContext()
    {
        OrmelTranslatorManage manager;
        manager.parseTsFile(":/ts/en.ts");
        QCOMPARE(manager.translateKey("Also delete the converted file"),
                 QByteArray("StdDeleteFileQuestionDialog"));
        QCOMPARE(manager.translateKey("No such text anywhere"), QByteArray());

        manager.changeLanguage("fr");
        QCOMPARE(manager.translate("Also delete the converted file"),
                 QString("Supprimer aussi le fichier converti"));
        manager.changeLanguage("");
    }

    void laterContextWinsAndBrokenFilesStop()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("keys.ts");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(
            "<?xml version=\"1.0\" encoding=\"utf-8\"?><TS version=\"2.1\">"
            "<context><name>First</name><message><source>Shared</source><translation/></message>"
            "<message><source>Only first</source><translation/></message></context>"
            "<context><name>Second</name><message><source>Shared</source><translation/></message></"
            "context>"
            "<context><name>Third</name><message><source>Before the "
            "break</source></message><broken></context>");
        f.close();

        OrmelTranslatorManage manager;
        manager.parseTsFile(path);
        QCOMPARE(manager.translateKey("Shared"), QByteArray("Second"));
        QCOMPARE(manager.translateKey("Only first"), QByteArray("First"));
        QCOMPARE(manager.translateKey("Before the break"), QByteArray("Third"));

        manager.parseTsFile(dir.filePath("missing.ts"));
        QCOMPARE(manager.translateKey("Shared"), QByteArray());
    }
};

QTEST_MAIN(TestOrmelTranslatorManage)
#include "tst_ormel_translator_manage.moc"
