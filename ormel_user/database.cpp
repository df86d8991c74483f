#include "database.h"

#include "build_settings.h"
#include "utils.h"

#include <QDebug>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>

namespace ormel_internal {

Database *Database::_database = nullptr;

namespace {

const char kConnectionName[] = "userDB";

const char kCreateConfig[] =
    "CREATE TABLE config ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, param  TEXT "
    "NOT NULL, value  TEXT NOT NULL)";
const char kCreateLoginEmails[] =
    "CREATE TABLE login_emails ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, "
    "email  TEXT NOT NULL, pwd  TEXT NOT NULL,createtm TIMESTAMP default "
    "(datetime('now', 'localtime')))";

// A null text binds as NULL; the columns take the empty text instead.
QString text_value(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

// Wildcards of LIKE match themselves; "\" is the escape character of the pattern.
QString like_contains_pattern(QString text)
{
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    text.replace(QLatin1Char('%'), QLatin1String("\\%"));
    text.replace(QLatin1Char('_'), QLatin1String("\\_"));
    return QLatin1Char('%') + text + QLatin1Char('%');
}

const QFileDevice::Permissions kOwnerOnlyFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

} // namespace

Database *Database::Instance()
{
    if (!_database) {
        _database = new Database;
        _database->init();
    }
    return _database;
}

Database::~Database()
{
    m_db.close();
}

QString Database::folderPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

QString Database::filePath()
{
    return folderPath() + QStringLiteral("/user.db");
}

void Database::init()
{
    const QString folder = folderPath();
    const QString file = filePath();
    // The folder is the host's: its permissions stay the host's. Only the user may read the
    // store; SQLite gives its journal the permissions of the file.
    make_path(folder);
    if (!QFile::exists(file)) {
        QFile create(file);
        if (create.open(QIODevice::WriteOnly))
            create.close();
    }
    QFile::setPermissions(file, kOwnerOnlyFile);

    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(kConnectionName));
    m_db.setDatabaseName(file);
    m_db.setUserName(QStringLiteral("root"));
    m_db.setPassword(ormel_user_settings::databasePassword());
    m_db.open();

    if (!tableExists(QStringLiteral("config")))
        exec(QLatin1String(kCreateConfig));
    if (!tableExists(QStringLiteral("login_emails")))
        exec(QLatin1String(kCreateLoginEmails));
}

bool Database::tableExists(const QString &name)
{
    QSqlQuery query(m_db);
    query.prepare(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name=:name"));
    query.bindValue(QStringLiteral(":name"), name);
    if (!query.exec()) {
        qDebug() << "Check table exists failed:" << query.lastError().text();
        return false;
    }
    return query.next();
}

void Database::exec(const QString &sql)
{
    QSqlQuery query(m_db);
    if (!query.prepare(sql) || !query.exec())
        qDebug() << "Database::exec failed" << sql;
}

int Database::sqlInsertAndGetLastId(const QString &sql)
{
    QSqlQuery query(m_db);
    if (!query.prepare(sql) || !query.exec()) {
        qDebug() << "Database::sqlInsertAndGetLastId SQL exec Error:" << sql;
        qDebug() << query.lastError().text();
    }
    return query.lastInsertId().toInt();
}

void Database::upsertConfig(const QString &key, const QString &value)
{
    QSqlQuery query(m_db);
    if (hasConfig(key))
        query.prepare(QStringLiteral("UPDATE config SET value = :value WHERE param = :param"));
    else
        query.prepare(QStringLiteral("INSERT INTO config(param, value) VALUES(:param, :value)"));
    query.bindValue(QStringLiteral(":param"), text_value(key));
    query.bindValue(QStringLiteral(":value"), text_value(value));
    if (!query.exec())
        qDebug() << "Database::exec failed" << query.lastQuery() << query.lastError().text();
}

bool Database::hasConfig(const QString &key)
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT value FROM config WHERE param = :param;"));
    query.bindValue(QStringLiteral(":param"), text_value(key));
    return query.exec() && query.next();
}

QString Database::configValue(const QString &key)
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT value FROM config WHERE param = :param;"));
    query.bindValue(QStringLiteral(":param"), text_value(key));
    if (query.exec() && query.next())
        return query.value(0).toString();
    return QString();
}

int Database::getDbVersion()
{
    return configValue(QStringLiteral("dbversion")).toInt();
}

bool Database::transaction()
{
    return m_db.transaction();
}

bool Database::commit()
{
    return m_db.commit();
}

void Database::insertLoginEmail(QString email, QString pwd)
{
    QSqlQuery find(m_db);
    find.prepare(
        QStringLiteral("SELECT id, email, pwd, createtm FROM login_emails WHERE email = :email "));
    find.bindValue(QStringLiteral(":email"), text_value(email));
    const bool known = find.exec() && find.next();
    find.finish();

    QSqlQuery write(m_db);
    if (known)
        write.prepare(QStringLiteral(
            "UPDATE login_emails SET pwd = :pwd, createtm = datetime('now', 'localtime') "
            "WHERE email = :email"));
    else
        write.prepare(
            QStringLiteral("INSERT INTO login_emails (email, pwd, createtm) VALUES (:email, :pwd, "
                           "datetime('now', 'localtime'))"));
    write.bindValue(QStringLiteral(":email"), text_value(email));
    write.bindValue(QStringLiteral(":pwd"), text_value(pwd));
    if (!write.exec())
        qDebug() << "Database::exec failed" << write.lastQuery() << write.lastError().text();
}

QVector<QString> Database::loginEmailList(const QString &text)
{
    QVector<QString> list;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral(
        "SELECT id, email, pwd, createtm FROM login_emails WHERE email LIKE :pattern "
        "ESCAPE '\\' ORDER BY createtm DESC LIMIT 6"));
    query.bindValue(QStringLiteral(":pattern"), like_contains_pattern(text));
    if (query.exec()) {
        while (query.next())
            list << query.value(1).toString();
    }
    return list;
}

QStringList Database::allLoginEmailList()
{
    QStringList list;
    QSqlQuery query(m_db);
    if (query.exec(QStringLiteral(
            "SELECT id, email, pwd, createtm FROM login_emails ORDER BY createtm DESC"))) {
        while (query.next())
            list << query.value(1).toString();
    }
    return list;
}

void Database::deleteLoginEmail(QString email)
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("DELETE FROM login_emails WHERE email=:email"));
    query.bindValue(QStringLiteral(":email"), text_value(email));
    if (!query.exec())
        qDebug() << "Database::exec failed" << query.lastQuery() << query.lastError().text();
}

} // namespace ormel_internal
