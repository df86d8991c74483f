// The accounts library's settings store over a real user.db in the test's own home, with and
// without a secret service (see CMakeLists.txt: the same program runs in both set-ups).

#include "config.h"
#include "database.h"
#include "utils.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <qt5keychain/keychain.h>

#include <functional>

#include <sys/stat.h>

// The library's internal classes, reached by white-box tests.
using namespace ormel_internal;

namespace {

// A second, independent connection to the library's file.
class StoreFile
{
public:
    StoreFile()
    {
        const QString name = QStringLiteral("store_test_reader");
        if (QSqlDatabase::contains(name)) {
            m_db = QSqlDatabase::database(name);
        } else {
            m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            m_db.setDatabaseName(Database::filePath());
            m_db.open();
        }
    }

    QStringList values(const QString &key)
    {
        QSqlQuery q(m_db);
        q.prepare(QStringLiteral("SELECT value FROM config WHERE param = ?"));
        q.addBindValue(key);
        q.exec();
        QStringList out;
        while (q.next())
            out << q.value(0).toString();
        return out;
    }

    bool anyRowHolds(const QString &text)
    {
        QSqlQuery q(m_db);
        q.prepare(QStringLiteral("SELECT count(*) FROM config WHERE instr(value, ?) > 0"));
        q.addBindValue(text);
        q.exec();
        q.next();
        return q.value(0).toInt() > 0;
    }

    int count(const QString &table)
    {
        QSqlQuery q(m_db);
        q.exec(QStringLiteral("SELECT count(*) FROM ") + table);
        q.next();
        return q.value(0).toInt();
    }

    void run(const QString &sql, const QVariantList &values = {})
    {
        QSqlQuery q(m_db);
        QVERIFY(q.prepare(sql));
        for (const QVariant &v : values)
            q.addBindValue(v);
        QVERIFY(q.exec());
    }

private:
    QSqlDatabase m_db;
};

// Runs one job against the secret service directly, past the library; true when it succeeded.
bool run_keychain_job(QKeychain::Job &job, const QString &key)
{
    job.setAutoDelete(false);
    job.setKey(key);
    bool finished = false;
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
    return finished && job.error() == QKeychain::NoError;
}

QString keychain_service()
{
    return QCoreApplication::applicationName() + QStringLiteral(" accounts");
}

// As a run before this one would have stored it.
bool keychain_write(const QString &key, const QString &value)
{
    QKeychain::WritePasswordJob job(keychain_service());
    job.setTextData(value);
    return run_keychain_job(job, key);
}

QString keychain_value(const QString &key, bool *found)
{
    QKeychain::ReadPasswordJob job(keychain_service());
    *found = run_keychain_job(job, key);
    return job.textData();
}

using Getter = std::function<QString()>;
using Setter = std::function<void(const QString &)>;

} // namespace

Q_DECLARE_METATYPE(Getter)
Q_DECLARE_METATYPE(Setter)

class StoreTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void firstStartCreatesFolderFileAndTables();
    void plainKeys_data();
    void plainKeys();
    void rememberLoginEncoding_data();
    void rememberLoginEncoding();
    void quotesAreData_data();
    void quotesAreData();
    void userInfoKeepsNoToken();
    void secretsNeverInTheFile_data();
    void secretsNeverInTheFile();
    void secretsFollowTheRememberChoice();
    void loginEmailsNewestFirstOneRowEach();
    void loginEmailSearchEscapesWildcards_data();
    void loginEmailSearchEscapesWildcards();
    void loginEmailDeleteUnknownChangesNothing();
    void dbVersion_data();
    void dbVersion();
    void folderFunctions();
    void genericSlotsUseTheSameRules();

private:
    bool secretService() const { return qgetenv("ORMEL_TEST_SECRET_SERVICE") == "1"; }
};

void StoreTest::initTestCase()
{
    // New files and folders readable by all, as on most desktops: owner-only bits are then the
    // library's own doing.
    ::umask(022);
    // A password remembered in an earlier run.
    QCOMPARE(keychain_write(QStringLiteral("member_remember_login_pwd"),
                            QStringLiteral("from-last-run")),
             secretService());
}

// Every function but the first works on the store as a first start leaves it.
void StoreTest::init()
{
    if (QLatin1String(QTest::currentTestFunction())
        != QLatin1String("firstStartCreatesFolderFileAndTables"))
        Config::Instance();
}

void StoreTest::firstStartCreatesFolderFileAndTables()
{
    const QString folder = Database::folderPath();
    QVERIFY2(!QFileInfo::exists(folder), qPrintable(folder));

    Config *config = Config::Instance();
    QVERIFY(config);
    QCOMPARE(Config::Instance(), config);
    QCOMPARE(Database::Instance(), Database::_database);

    QVERIFY(QFileInfo(folder).isDir());
    QVERIFY(QFileInfo::exists(Database::filePath()));
    // Owner, group and other bits: only the owner may read the file and its journal; the folder
    // is the host's and keeps the bits of any new folder.
    const QString sibling = folder + QStringLiteral(" sibling");
    QVERIFY(QDir().mkpath(sibling));
    QCOMPARE(int(QFile::permissions(folder)), int(QFile::permissions(sibling)));
    QCOMPARE(int(QFile::permissions(folder)) & 0x7077, 0x7055);
    QCOMPARE(int(QFile::permissions(Database::filePath())) & 0x7077, 0x6000);
    Database *store = Database::Instance();
    QVERIFY(store->transaction());
    store->upsertConfig(QStringLiteral("journal_probe"), QStringLiteral("in a transaction"));
    const QString journal = Database::filePath() + QStringLiteral("-journal");
    QVERIFY(QFileInfo::exists(journal));
    QCOMPARE(int(QFile::permissions(journal)) & 0x7077, 0x6000);
    store->exec(QStringLiteral("DELETE FROM config WHERE param = 'journal_probe'"));
    QVERIFY(store->commit());
    QVERIFY(Database::Instance()->tableExists(QStringLiteral("config")));
    QVERIFY(Database::Instance()->tableExists(QStringLiteral("login_emails")));
    QVERIFY(!Database::Instance()->tableExists(QStringLiteral("convert_history")));
    QVERIFY(Database::Instance()->allLoginEmailList().isEmpty());
    QCOMPARE(config->getRememberUserPwd(),
             secretService() ? QStringLiteral("from-last-run") : QString());
    config->setRememberUserPwd(QString());
}

void StoreTest::plainKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<Getter>("get");
    QTest::addColumn<Setter>("set");
    Config *c = Config::Instance();
    const auto row = [](const char *key, Getter g, Setter s) {
        QTest::newRow(key) << QString(key) << g << s;
    };
    row(
        "member_name", [c] { return c->getMemberName(); },
        [c](const QString &v) { c->setMemberName(v); });
    row(
        "member_remember_login_account", [c] { return c->getRememberUserAccount(); },
        [c](const QString &v) { c->setRememberUserAccount(v); });
    row(
        "register_email", [c] { return c->getRegisterEmail(); },
        [c](const QString &v) { c->setRegisterEmail(v); });
    row(
        "register_pwd_notice", [c] { return c->getRegisterPwdNotice(); },
        [c](const QString &v) { c->setRegisterPwdNotice(v); });
    row(
        "account_email", [c] { return c->getAccountEmail(); },
        [c](const QString &v) { c->setAccountEmail(v); });
    row(
        "user_info", [c] { return c->getUserInfo(); },
        [c](const QString &v) { c->setUserInfo(v); });
}

// Each key: empty before it is written, one row holding the text after, updated in place.
void StoreTest::plainKeys()
{
    QFETCH(QString, key);
    QFETCH(Getter, get);
    QFETCH(Setter, set);
    StoreFile file;
    QCOMPARE(get(), QString());
    QVERIFY(file.values(key).isEmpty());

    set(QStringLiteral("o'neil@example.com"));
    QCOMPARE(get(), QStringLiteral("o'neil@example.com"));
    QCOMPARE(file.values(key), QStringList {QStringLiteral("o'neil@example.com")});

    set(QStringLiteral("second"));
    QCOMPARE(get(), QStringLiteral("second"));
    QCOMPARE(file.values(key), QStringList {QStringLiteral("second")});
}

void StoreTest::rememberLoginEncoding_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("expected");
    QTest::newRow("1") << "1" << true;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("word true") << "true" << false;
    QTest::newRow("1 and blank") << "1 " << false;
    QTest::newRow("empty") << "" << false;
}

void StoreTest::rememberLoginEncoding()
{
    QFETCH(QString, stored);
    QFETCH(bool, expected);
    StoreFile file;
    Database::Instance()->upsertConfig(QStringLiteral("member_remember_login"), stored);
    QCOMPARE(Config::Instance()->getRememberUserLogin(), expected);

    Config::Instance()->setRememberUserLogin(true);
    QCOMPARE(file.values(QStringLiteral("member_remember_login")),
             QStringList {QStringLiteral("1")});
    Config::Instance()->setRememberUserLogin(false);
    QCOMPARE(file.values(QStringLiteral("member_remember_login")),
             QStringList {QStringLiteral("0")});
}

void StoreTest::quotesAreData_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("quote in value") << "user_info"
                                    << "it's";
    QTest::newRow("statement in value") << "member_name"
                                        << "x'); DROP TABLE config; --";
    QTest::newRow("quote in key") << "o'neil"
                                  << "v";
    QTest::newRow("key matching every row") << "x' OR '1'='1"
                                            << "w";
}

void StoreTest::quotesAreData()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    StoreFile file;
    Database *db = Database::Instance();
    const int rowsBefore = file.count(QStringLiteral("config"));
    const bool existed = db->hasConfig(key);
    db->upsertConfig(key, value);
    QVERIFY(db->hasConfig(key));
    QCOMPARE(db->configValue(key), value);
    db->upsertConfig(key, value + QStringLiteral(" again"));
    QCOMPARE(db->configValue(key), value + QStringLiteral(" again"));
    QCOMPARE(file.values(key), QStringList {value + QStringLiteral(" again")});
    QVERIFY(db->tableExists(QStringLiteral("config")));
    QCOMPARE(file.count(QStringLiteral("config")), rowsBefore + (existed ? 0 : 1));
}

void StoreTest::userInfoKeepsNoToken()
{
    Config *c = Config::Instance();
    c->setRememberUserLogin(true);
    c->setAccountToken(QStringLiteral("tok-7788"));
    c->setUserInfo(QStringLiteral(
        "{\"email\":\"a@example.com\",\"token\":\"tok-7788\",\"username\":\"Ann\"}"));
    StoreFile file;
    QVERIFY(!file.anyRowHolds(QStringLiteral("tok-7788")));
    QJsonObject info;
    QCOMPARE(parse_json(c->getUserInfo(), &info), 0);
    QCOMPARE(info.value(QStringLiteral("username")).toString(), QStringLiteral("Ann"));
    QCOMPARE(info.value(QStringLiteral("token")).toString(), QStringLiteral("tok-7788"));

    c->setUserInfo(QString());
    QCOMPARE(c->getUserInfo(), QString());
    c->setAccountToken(QString());
    c->setRememberUserLogin(false);
}

void StoreTest::secretsNeverInTheFile_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<Getter>("get");
    QTest::addColumn<Setter>("set");
    Config *c = Config::Instance();
    QTest::newRow("member_remember_login_pwd")
        << "member_remember_login_pwd" << Getter([c] { return c->getRememberUserPwd(); })
        << Setter([c](const QString &v) { c->setRememberUserPwd(v); });
    QTest::newRow("account_token")
        << "account_token" << Getter([c] { return c->getAccountToken(); })
        << Setter([c](const QString &v) { c->setAccountToken(v); });
    QTest::newRow("account_pwd") << "account_pwd" << Getter([c] { return c->getAccountPwd(); })
                                 << Setter([c](const QString &v) { c->setAccountPwd(v); });
}

// Remembered or not, with a secret service or without, a secret reads back in this run and never
// lands in user.db; it reaches the secret service only while the login is remembered.
void StoreTest::secretsNeverInTheFile()
{
    QFETCH(QString, key);
    QFETCH(Getter, get);
    QFETCH(Setter, set);
    Config *c = Config::Instance();
    StoreFile file;

    for (bool remember : {false, true}) {
        c->setRememberUserLogin(remember);
        const QString secret = QStringLiteral("S3cr'et-%1-%2").arg(key).arg(remember);
        set(secret);
        QCOMPARE(get(), secret);
        QVERIFY(!file.anyRowHolds(secret));
        QVERIFY(file.values(key).isEmpty() || file.values(key) == QStringList {QString()});
        bool found = false;
        const QString stored = keychain_value(key, &found);
        QCOMPARE(found, secretService() && remember);
        if (found)
            QCOMPARE(stored, secret);
    }
    set(QString());
    bool found = true;
    keychain_value(key, &found);
    QVERIFY(!found);
    c->setRememberUserLogin(false);
}

void StoreTest::secretsFollowTheRememberChoice()
{
    if (!secretService())
        QSKIP("needs a secret service");
    Config *c = Config::Instance();
    c->setRememberUserLogin(false);
    c->setRememberUserPwd(QStringLiteral("pw-123456"));
    bool found = true;
    keychain_value(QStringLiteral("member_remember_login_pwd"), &found);
    QVERIFY(!found);

    c->setRememberUserLogin(true);
    QCOMPARE(keychain_value(QStringLiteral("member_remember_login_pwd"), &found),
             QStringLiteral("pw-123456"));
    QVERIFY(found);

    c->setRememberUserLogin(false);
    keychain_value(QStringLiteral("member_remember_login_pwd"), &found);
    QVERIFY(!found);
    QCOMPARE(c->getRememberUserPwd(), QStringLiteral("pw-123456"));
    c->setRememberUserPwd(QString());
}

void StoreTest::loginEmailsNewestFirstOneRowEach()
{
    Database *db = Database::Instance();
    StoreFile file;
    file.run(QStringLiteral("DELETE FROM login_emails"));
    const QStringList addresses {"a1@example.com",     "a2@example.com", "a3@example.com",
                                 "o'neil@example.com", "a5@example.com", "a6@example.com",
                                 "a7@example.com",     "a8@example.com"};
    for (const QString &a : addresses)
        db->insertLoginEmail(a, QString());
    // Spread the recording times so that the order is defined.
    for (int i = 0; i < addresses.size(); ++i)
        file.run(QStringLiteral("UPDATE login_emails SET createtm = datetime('now', 'localtime', "
                                "?) WHERE email = ?"),
                 {QStringLiteral("-%1 minutes").arg(100 - i), addresses.at(i)});

    QStringList newestFirst = addresses;
    std::reverse(newestFirst.begin(), newestFirst.end());
    QCOMPARE(db->allLoginEmailList(), newestFirst);
    QCOMPARE(db->loginEmailList(QString()).toList(), newestFirst.mid(0, 6));

    db->insertLoginEmail(QStringLiteral("o'neil@example.com"), QString());
    QCOMPARE(file.count(QStringLiteral("login_emails")), addresses.size());
    QCOMPARE(db->allLoginEmailList().first(), QStringLiteral("o'neil@example.com"));
    QCOMPARE(db->loginEmailList(QStringLiteral("NEIL")).toList(),
             QStringList {"o'neil@example.com"});

    db->deleteLoginEmail(QStringLiteral("o'neil@example.com"));
    QVERIFY(!db->allLoginEmailList().contains(QStringLiteral("o'neil@example.com")));
    QCOMPARE(file.count(QStringLiteral("login_emails")), addresses.size() - 1);
}

void StoreTest::loginEmailSearchEscapesWildcards_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("underscore") << "_" << QStringList {"a_b@example.com"};
    QTest::newRow("percent") << "%" << QStringList {"c%d@example.com"};
    QTest::newRow("backslash") << "\\" << QStringList {"e\\f@example.com"};
    QTest::newRow("quote") << "'" << QStringList {"g'h@example.com"};
    QTest::newRow("plain") << "xb@" << QStringList {"axb@example.com"};
}

void StoreTest::loginEmailSearchEscapesWildcards()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    Database *db = Database::Instance();
    StoreFile file;
    file.run(QStringLiteral("DELETE FROM login_emails"));
    for (const char *a : {"a_b@example.com", "axb@example.com", "c%d@example.com",
                          "e\\f@example.com", "g'h@example.com"})
        db->insertLoginEmail(QString::fromUtf8(a), QString());
    QCOMPARE(db->loginEmailList(text).toList(), expected);
}

void StoreTest::loginEmailDeleteUnknownChangesNothing()
{
    Database *db = Database::Instance();
    db->insertLoginEmail(QStringLiteral("kept@example.com"), QString());
    const QStringList before = db->allLoginEmailList();
    QVERIFY(before.contains(QStringLiteral("kept@example.com")));
    db->deleteLoginEmail(QStringLiteral("nobody@example.com"));
    db->deleteLoginEmail(QStringLiteral("' OR '1'='1"));
    QCOMPARE(db->allLoginEmailList(), before);
}

void StoreTest::dbVersion_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("expected");
    QTest::newRow("never written") << QString() << 0;
    QTest::newRow("number") << "2" << 2;
    QTest::newRow("not a number") << "two" << 0;
}

void StoreTest::dbVersion()
{
    QFETCH(QString, stored);
    QFETCH(int, expected);
    Database *db = Database::Instance();
    if (!stored.isNull())
        db->upsertConfig(QStringLiteral("dbversion"), stored);
    QCOMPARE(db->getDbVersion(), expected);
}

void StoreTest::folderFunctions()
{
    QTemporaryDir tmp;
    const QString file = tmp.filePath(QStringLiteral("plain.txt"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    QVERIFY(dir_exists(file));
    QVERIFY(mkpath_dir(file));
    QVERIFY(QFileInfo(file).isFile());

    const QString nested = tmp.filePath(QStringLiteral("a/b/c"));
    QVERIFY(!dir_exists(nested));
    QVERIFY(mkpath_dir(nested));
    QVERIFY(QFileInfo(nested).isDir());
    // A folder under a regular file cannot be made.
    QVERIFY(!mkpath_dir(file + QStringLiteral("/sub")));
}

void StoreTest::genericSlotsUseTheSameRules()
{
    Config *c = Config::Instance();
    QSignalSpy changed(c, &Config::configValueChanged);
    QVERIFY(QMetaObject::invokeMethod(c, "setConfigKeyValue",
                                      Q_ARG(QString, QStringLiteral("register_email")),
                                      Q_ARG(QString, QStringLiteral("r@example.com"))));
    QVERIFY(QMetaObject::invokeMethod(c, "setConfigKeyValue",
                                      Q_ARG(QString, QStringLiteral("account_token")),
                                      Q_ARG(QString, QStringLiteral("slot-token"))));
    QVERIFY(QMetaObject::invokeMethod(c, "readConfigKey",
                                      Q_ARG(QString, QStringLiteral("register_email"))));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(1).toString(), QStringLiteral("r@example.com"));
    QString value;
    QVERIFY(QMetaObject::invokeMethod(c, "getConfigValue", Q_RETURN_ARG(QString, value),
                                      Q_ARG(QString, QStringLiteral("account_token"))));
    QCOMPARE(value, QStringLiteral("slot-token"));
    StoreFile file;
    QVERIFY(!file.anyRowHolds(QStringLiteral("slot-token")));
    c->setAccountToken(QString());
}

QTEST_GUILESS_MAIN(StoreTest)
#include "tst_ormel_user_store.moc"
