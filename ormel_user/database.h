#pragma once

// The library's own store, user.db in the application's local data folder: settings and the
// addresses that logged in on this machine. Every value goes into its statement as a bound value.

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>

namespace ormel_internal {

class Database
{
public:
    static Database *Instance();
    ~Database();

    void init();
    bool tableExists(const QString &name);
    void exec(const QString &sql);
    int sqlInsertAndGetLastId(const QString &sql);

    void upsertConfig(const QString &key, const QString &value);
    bool hasConfig(const QString &key);
    QString configValue(const QString &key);
    int getDbVersion();

    bool transaction();
    bool commit();

    void insertLoginEmail(QString email, QString pwd);
    QVector<QString> loginEmailList(const QString &text);
    QStringList allLoginEmailList();
    void deleteLoginEmail(QString email);

    // The folder and file the store lives in.
    static QString folderPath();
    static QString filePath();

    static Database *_database;

private:
    Database() = default;

    QSqlDatabase m_db;
};

} // namespace ormel_internal
