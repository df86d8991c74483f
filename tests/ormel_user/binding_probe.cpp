// A program with classes and functions named like the accounts library's own, linked against the
// shared library. If the library bound to any of these, the probe would notice.
//   binding_probe folders <path>   creates <path>/a/b through the library and prints what it saw
//   binding_probe store            applies user information through the library, prints user.db
//   binding_probe startup [urls]   runs the host's start-up calls and quits after the start-up
//   report binding_probe login            opens the login window through the library, prints what
//   showed

#include "ormel_user/user_manager.h"
#include "ormel_user/utils.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QString>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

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

void Database::upsertConfig(const QString &, const QString &)
{
    ++g_programCalls;
}

Config *Config::Instance()
{
    ++g_programCalls;
    static Config c;
    return &c;
}

void Config::setAccountEmail(const QString &)
{
    ++g_programCalls;
}
void Config::setMemberName(const QString &)
{
    ++g_programCalls;
}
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

// The library's dialog base and login window have these names too.
class BaseDialog : public QDialog
{
    Q_OBJECT

public:
    BaseDialog(QWidget *parent, bool hasMargins);
    ~BaseDialog() override;
};

class LoginWindow : public BaseDialog
{
    Q_OBJECT

public:
    explicit LoginWindow(QWidget *parent);
    ~LoginWindow() override;
    void setEmail(QString email);
};

BaseDialog::BaseDialog(QWidget *parent, bool)
    : QDialog(parent)
{
    ++g_programCalls;
}

BaseDialog::~BaseDialog()
{
    ++g_programCalls;
}

LoginWindow::LoginWindow(QWidget *parent)
    : BaseDialog(parent, true)
{
    ++g_programCalls;
    resize(10, 10);
}

LoginWindow::~LoginWindow()
{
    ++g_programCalls;
}

void LoginWindow::setEmail(QString)
{
    ++g_programCalls;
}

// Prints the first modal dialog that shows (class, size, a few texts) and closes it.
class ShownDialogPrinter : public QObject
{
public:
    explicit ShownDialogPrinter(QTextStream &out)
        : out(out)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *dialog = qobject_cast<QDialog *>(watched);
        if (event->type() != QEvent::Show || !dialog || !dialog->isWindow() || printed)
            return false;
        printed = true;
        QPointer<QDialog> guard(dialog);
        QTimer::singleShot(0, dialog, [this, guard] {
            const auto text = [&](const char *name) -> QString {
                if (auto *label = guard->findChild<QLabel *>(QLatin1String(name)))
                    return label->text();
                if (auto *button = guard->findChild<QPushButton *>(QLatin1String(name)))
                    return button->text();
                return QStringLiteral("<none>");
            };
            out << "shown=" << guard->metaObject()->className() << " size=" << guard->width() << "x"
                << guard->height() << " title=" << text("parseTipsLabel")
                << " button=" << text("loginBtn") << " signup=" << text("loginSignupBtn") << "\n";
            guard->reject();
        });
        return false;
    }

private:
    QTextStream &out;
    bool printed = false;
};

static QString stored_value(QSqlDatabase &db, const QString &key)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT value FROM config WHERE param = ?"));
    q.addBindValue(key);
    return q.exec() && q.next() ? q.value(0).toString() : QStringLiteral("<none>");
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream out(stdout);
    if (args.value(1) == QLatin1String("store")) {
        UserManager *manager = UserManager::Instance();
        manager->updateData(
            QJsonObject {{QStringLiteral("email"), QStringLiteral("probe@example.com")},
                         {QStringLiteral("username"), QStringLiteral("Probe")},
                         {QStringLiteral("token"), QStringLiteral("probe-token")}});
        manager->updateData2(false);
        {
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("probe"));
            db.setDatabaseName(
                QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
                + QStringLiteral("/user.db"));
            db.open();
            QSqlQuery emails(db);
            emails.exec(QStringLiteral("SELECT email FROM login_emails"));
            QStringList list;
            while (emails.next())
                list << emails.value(0).toString();
            out << "account_email=" << stored_value(db, QStringLiteral("account_email"))
                << " member_name=" << stored_value(db, QStringLiteral("member_name"))
                << " login_emails=" << list.join(QLatin1Char(','))
                << " loggedIn=" << manager->isLogin() << " programCalls=" << g_programCalls << "\n";
        }
        QSqlDatabase::removeDatabase(QStringLiteral("probe"));
        return 0;
    }
    if (args.value(1) == QLatin1String("startup")) {
        QWidget mainWindow;
        UserManager *manager = UserManager::Instance();
        // The library's state must go while the application object still exists.
        QObject::connect(manager, &QObject::destroyed, [] {
            std::printf("entry object destroyed, application %s\n",
                        QCoreApplication::instance() ? "alive" : "gone");
            std::fflush(stdout);
        });
        manager->isLogin();
        manager->changeLanguage(QStringLiteral("de"));
        QObject::connect(manager, &User::sUserInfoUpdate, &app, [&](int type, bool startup) {
            if (startup) {
                out << "report type=" << type << "\n";
                out.flush();
                // One request through the channel, so that the network objects have worked.
                QObject::connect(manager, &User::sPerformRemoteUrl, &app, [&app] { app.quit(); });
                manager->performRemoteUrl(QStringLiteral("http://127.0.0.1:1/"),
                                          QStringLiteral("{}"), true, {});
            }
        });
        QTimer::singleShot(0, &app, [&] {
            manager->setConfig(
                args.value(2, QStringLiteral("{}")),
                QStringLiteral("{\"normal_color\":\"#7419e3\",\"pressed_color\":\"#5a0fb8\"}"));
            manager->setParentDlg(&mainWindow);
            manager->tryLogin();
        });
        const int status = app.exec();
        out.flush();
        return status;
    }
    if (args.value(1) == QLatin1String("login")) {
        QWidget mainWindow;
        mainWindow.resize(900, 700);
        mainWindow.show();
        UserManager *manager = UserManager::Instance();
        manager->setParentDlg(&mainWindow);
        ShownDialogPrinter printer(out);
        manager->showLoginDlg(QString());
        out << "returned programCalls=" << g_programCalls << "\n";
        return 0;
    }
    if (args.value(1) == QLatin1String("folders")) {
        const QString path = args.value(2) + QStringLiteral("/a/b");
        const bool made = mkpath_dir(path);
        // The program's own Config is still its own.
        Config::Instance()->setMemberName(QStringLiteral("program"));
        out << "made=" << made << " isdir=" << QFileInfo(path).isDir()
            << " programCalls=" << g_programCalls << "\n";
        return 0;
    }
    out << "unknown mode\n";
    return 2;
}

#include "binding_probe.moc"
