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
    void libraryWritesItsOwnStore();
    void hostStartupExitsCleanly();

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

// The probe's own Config and Database would record calls; the library must use its own over user.db.
void BindingTest::libraryWritesItsOwnStore()
{
    QProcess p;
    p.start(probe(), {QStringLiteral("store")});
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()).trimmed(),
             QStringLiteral("account_email=probe@example.com member_name=Probe login_emails=probe@example.com "
                            "loggedIn=1 programCalls=0"));
}

// The host's calls at start, then quitting: status 0 and not a single warning on the way out.
void BindingTest::hostStartupExitsCleanly()
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.debug=false"));
    p.setProcessEnvironment(env);
    p.start(probe(), {QStringLiteral("startup")});
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()).trimmed(), QStringLiteral("report type=0\nentry object destroyed, application alive"));
    QCOMPARE(QString::fromUtf8(p.readAllStandardError()), QString());
}

QTEST_GUILESS_MAIN(BindingTest)
#include "binding_test.moc"
