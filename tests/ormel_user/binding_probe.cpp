// A program with classes and functions named like the accounts library's own, linked against the
// shared library. If the library bound to any of these, the probe would notice.
//   binding_probe folders <path>   creates <path>/a/b through the library and prints what it saw

#include "ormel_user/utils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QTextStream>

#include <cstdio>

static int g_programCalls = 0;

// Same names and signatures as the library's internal and exported ones.
class Database
{
public:
    static Database *Instance();
    void upsertConfig(const QString &key, const QString &value);
};

class Config
{
public:
    static Config *Instance();
    void setAccountEmail(const QString &email);
    void setMemberName(const QString &name);
    QString getUserInfo();
};

Database *Database::Instance()
{
    ++g_programCalls;
    static Database db;
    return &db;
}

void Database::upsertConfig(const QString &, const QString &) { ++g_programCalls; }

Config *Config::Instance()
{
    ++g_programCalls;
    static Config c;
    return &c;
}

void Config::setAccountEmail(const QString &) { ++g_programCalls; }
void Config::setMemberName(const QString &) { ++g_programCalls; }
QString Config::getUserInfo()
{
    ++g_programCalls;
    return QStringLiteral("{\"program\":true}");
}

// The library calls its own dir_exists inside mkpath_dir; this one claims everything exists.
bool dir_exists(const QString &)
{
    ++g_programCalls;
    return true;
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream out(stdout);
    if (args.value(1) == QLatin1String("folders")) {
        const QString path = args.value(2) + QStringLiteral("/a/b");
        const bool made = mkpath_dir(path);
        // The program's own Config is still its own.
        Config::Instance()->setMemberName(QStringLiteral("program"));
        out << "made=" << made << " isdir=" << QFileInfo(path).isDir() << " programCalls=" << g_programCalls
            << "\n";
        return 0;
    }
    out << "unknown mode\n";
    return 2;
}
