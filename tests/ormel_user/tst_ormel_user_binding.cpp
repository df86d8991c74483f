// A program that defines its own Config, Database and dir_exists still gets the accounts
// library's behaviour from the library, and its own from itself.

#include <QDir>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class BindingTest : public QObject
{
    Q_OBJECT

private slots:
    void libraryBindsItsOwnSymbols();
    void libraryWritesItsOwnStore();
    void hostStartupExitsCleanly();
    void loginWindowIsTheLibrarys();

private:
    QString probe() const
    {
        return QCoreApplication::applicationDirPath() + QStringLiteral("/ormel_user_binding_probe");
    }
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
    QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()).trimmed(),
             QStringLiteral("made=1 isdir=1 programCalls=2"));
}

// The probe's own Config and Database would record calls; the library must use its own over
// user.db. The store exists already, written by an older build with secrets in the clear: the
// tables are taken as they are and the secrets leave the file.
void BindingTest::libraryWritesItsOwnStore()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                           + QStringLiteral("/ormel_user_binding_probe");
    QVERIFY(QDir().mkpath(folder));
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("old"));
        db.setDatabaseName(folder + QStringLiteral("/user.db"));
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral(
            "CREATE TABLE config ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, param  "
            "TEXT NOT NULL, value  TEXT NOT NULL)")));
        QVERIFY(q.exec(QStringLiteral(
            "CREATE TABLE login_emails ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, "
            "email  TEXT NOT NULL, pwd  TEXT NOT NULL,createtm TIMESTAMP default "
            "(datetime('now', 'localtime')))")));
        QVERIFY(q.exec(
            QStringLiteral("INSERT INTO config(param, value) VALUES ('member_remember_login_pwd', "
                           "'clear-pw'), ('account_token', 'clear-token'), ('user_info', "
                           "'{\"email\":\"old@example.com\",\"token\":\"clear-token\"}')")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("old"));

    for (int run = 0; run < 2; ++run) {
        QProcess p;
        p.start(probe(), {QStringLiteral("store")});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(
            QString::fromUtf8(p.readAllStandardOutput()).trimmed(),
            QStringLiteral(
                "account_email=probe@example.com member_name=Probe login_emails=probe@example.com "
                "loggedIn=1 programCalls=0"));
        const QString log = QString::fromUtf8(p.readAllStandardError());
        QVERIFY2(!log.contains(QStringLiteral("failed")), qPrintable(log));
    }

    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
    db.setDatabaseName(folder + QStringLiteral("/user.db"));
    QVERIFY(db.open());
    QSqlQuery q(db);
    QVERIFY(q.exec(QStringLiteral("SELECT group_concat(param || '=' || value, ';') FROM config")));
    QVERIFY(q.next());
    const QString all = q.value(0).toString();
    QVERIFY2(!all.contains(QStringLiteral("clear-pw"))
                 && !all.contains(QStringLiteral("clear-token"))
                 && !all.contains(QStringLiteral("probe-token")),
             qPrintable(all));
    QVERIFY(all.contains(QStringLiteral("old@example.com")));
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
    QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()).trimmed(),
             QStringLiteral("report type=0\nentry object destroyed, application alive"));
    QCOMPARE(QString::fromUtf8(p.readAllStandardError()), QString());
}

// The probe has its own BaseDialog and LoginWindow: the window that opens is the library's form,
// and none of the probe's code of those names runs.
void BindingTest::loginWindowIsTheLibrarys()
{
    QProcess p;
    p.start(probe(), {QStringLiteral("login")});
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
    QCOMPARE(
        QString::fromUtf8(p.readAllStandardOutput()).trimmed(),
        QStringLiteral(
            "shown=LoginWindow size=465x426 title=Log in button=Login signup=New here? Sign up  >\n"
            "returned programCalls=0"));
}

QTEST_GUILESS_MAIN(BindingTest)
#include "tst_ormel_user_binding.moc"
