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

// Another connection to the file holding it locked, as another program does: inside a write
// transaction (BEGIN EXCLUSIVE, which keeps readers out too) from hold() to release().
class SqliteLock
{
public:
    explicit SqliteLock(const QString &file, const QString &connection = QStringLiteral("lock"))
        : m_connection(connection)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
        db.setDatabaseName(file);
        db.open();
    }
    ~SqliteLock()
    {
        release();
        QSqlDatabase::database(m_connection).close();
        QSqlDatabase::removeDatabase(m_connection);
    }
    bool hold()
    {
        QSqlQuery query(QSqlDatabase::database(m_connection));
        m_held = query.exec(QStringLiteral("BEGIN EXCLUSIVE"));
        return m_held;
    }
    bool release()
    {
        if (!m_held)
            return true;
        QSqlQuery query(QSqlDatabase::database(m_connection));
        m_held = !query.exec(QStringLiteral("COMMIT"));
        return !m_held;
    }

private:
    QString m_connection;
    bool m_held = false;
};
