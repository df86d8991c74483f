// Texts set at run time, translated through the lookup the application registers: the context the
// lookup knows comes first, then the caller's own; with no lookup registered, the caller's alone.
// The widget kit stands alone here: the lookup is the test's, not the program's translator manager.
#include "widget_test_helpers.h"
#include "widgets/run_time_translation.h"

#include <QCoreApplication>
#include <QTest>

namespace {

QByteArray known_context(const QString &source)
{
    return source == QLatin1String("Products") ? QByteArrayLiteral("ProductsPage") : QByteArray();
}

} // namespace

class RunTimeTranslationTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void translates_data();
    void translates();

private:
    widget_test::TableTranslator m_translator;
};

void RunTimeTranslationTest::initTestCase()
{
    m_translator.add("ProductsPage", QStringLiteral("Products"), QStringLiteral("Produkte"));
    m_translator.add("MainWindow", QStringLiteral("Products"), QStringLiteral("Waren"));
    m_translator.add("MainWindow", QStringLiteral("Home"), QStringLiteral("Start"));
    QVERIFY(QCoreApplication::installTranslator(&m_translator));
}

void RunTimeTranslationTest::cleanup()
{
    set_run_time_context_lookup(nullptr);
}

void RunTimeTranslationTest::translates_data()
{
    QTest::addColumn<bool>("registered");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("shown");
    QTest::newRow("the lookup's context before the caller's") << true << "Products"
                                                              << "Produkte";
    QTest::newRow("a text the lookup does not know") << true << "Home"
                                                     << "Start";
    QTest::newRow("no lookup registered") << false << "Products"
                                          << "Waren";
    QTest::newRow("known nowhere: untranslated") << true << "Nowhere"
                                                 << "Nowhere";
}

void RunTimeTranslationTest::translates()
{
    QFETCH(bool, registered);
    QFETCH(QString, source);
    QFETCH(QString, shown);
    if (registered)
        set_run_time_context_lookup(&known_context);
    QCOMPARE(translate_run_time_text(source, "MainWindow"), shown);
}

QTEST_MAIN(RunTimeTranslationTest)
#include "tst_run_time_translation.moc"
