// A program that defines its own Config, Database and dir_exists still gets the accounts
// library's behaviour from the library, and its own from itself.

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class BindingTest : public QObject
{
    Q_OBJECT

private slots:
    void libraryBindsItsOwnSymbols();

private:
    QString probe() const { return QCoreApplication::applicationDirPath() + QStringLiteral("/ormel_user_binding_probe"); }
};

void BindingTest::libraryBindsItsOwnSymbols()
{
    QTemporaryDir dir;
    QProcess p;
    p.start(probe(), {QStringLiteral("folders"), dir.path()});
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
    // One call of the program's own Config::Instance and setMemberName; none from the library.
    QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()).trimmed(), QStringLiteral("made=1 isdir=1 programCalls=2"));
}

QTEST_GUILESS_MAIN(BindingTest)
#include "binding_test.moc"
