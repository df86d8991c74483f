#pragma once

// Shared by the tests of the SQLite stores.

#include <QDebug>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

// Runs statements with the sqlite3 command-line tool, a separate process with its own connection;
// returns what it prints (rows by line, columns by "|"), or "<sqlite3 failed>".
inline QString sqlite(const QString &file, const QString &sql)
{
    QProcess process;
    process.start(QStringLiteral("sqlite3"), {file, sql});
    if (!process.waitForFinished(10000) || process.exitCode() != 0) {
        qWarning() << "sqlite3 failed:" << process.readAllStandardError();
        return QStringLiteral("<sqlite3 failed>");
    }
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// Collects every message written while it lives.
class MessageCapture
{
public:
    MessageCapture()
    {
        messageList().clear();
        m_previous = qInstallMessageHandler(&MessageCapture::handler);
    }
    ~MessageCapture() { qInstallMessageHandler(m_previous); }
    QStringList messages() const { return messageList(); }

private:
    static QStringList &messageList()
    {
        static QStringList list;
        return list;
    }
    static void handler(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        messageList() << message;
    }
    QtMessageHandler m_previous;
};

// Keeps a database file from being written while it lives, as another program writing it does:
// another connection holds its write lock (BEGIN IMMEDIATE; readers may still read).
class SqliteLock
{
public:
    explicit SqliteLock(const QString &file, const QString &connection = QStringLiteral("lock"))
        : m_connection(connection)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
        db.setDatabaseName(file);
        m_held = db.open() && QSqlQuery(db).exec(QStringLiteral("BEGIN IMMEDIATE"));
    }
    ~SqliteLock() { release(); }
    bool isHeld() const { return m_held; }

    void release()
    {
        if (!QSqlDatabase::contains(m_connection))
            return;
        {
            QSqlDatabase db = QSqlDatabase::database(m_connection);
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            db.close();
        }
        QSqlDatabase::removeDatabase(m_connection);
        m_held = false;
    }

private:
    QString m_connection;
    bool m_held = false;
};
