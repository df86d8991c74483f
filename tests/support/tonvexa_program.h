#pragma once

// The Tonvexa program run by a test as a child process, and its windows on the X display (found
// with xwininfo and xprop).

#include <QDir>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

inline QString tonvexaPath()
{
    return qEnvironmentVariable("TONVEXA_BUILD_DIR") + QStringLiteral("/bin/Tonvexa");
}

inline QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(2000);
        return QString();
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

struct XWindow
{
    QString id;
    QRect geometry;
    bool viewable = false;
};

// Top-level windows of the display, top of the stack first.
inline QStringList stackedWindowIds()
{
    QStringList ids;
    static const QRegularExpression child(QStringLiteral("^\\s+(0x[0-9a-f]+) "));
    for (const QString &line :
         run(QStringLiteral("xwininfo"), {"-root", "-children"}).split('\n')) {
        const QRegularExpressionMatch m = child.match(line);
        if (m.hasMatch())
            ids << m.captured(1);
    }
    return ids;
}

// Whether window `upper` is above window `lower`, both on the display.
inline bool isAbove(const QString &upper, const QString &lower)
{
    const QStringList stack = stackedWindowIds();
    const int u = stack.indexOf(upper);
    const int l = stack.indexOf(lower);
    return u >= 0 && l >= 0 && u < l;
}

inline XWindow describe(const QString &id)
{
    XWindow window;
    window.id = id;
    const QString info = run(QStringLiteral("xwininfo"), {"-id", id});
    auto number = [&info](const char *label) {
        const QRegularExpression re(QStringLiteral("%1:\\s+(-?\\d+)").arg(QLatin1String(label)));
        return re.match(info).captured(1).toInt();
    };
    window.geometry = QRect(number("Absolute upper-left X"), number("Absolute upper-left Y"),
                            number("Width"), number("Height"));
    window.viewable = info.contains(QLatin1String("Map State: IsViewable"));
    return window;
}

// The viewable top-level windows of the process `pid` wider than 100 pixels, top of the stack
// first.
inline QList<XWindow> windowsOf(qint64 pid)
{
    QList<XWindow> windows;
    for (const QString &id : stackedWindowIds()) {
        const QString props = run(QStringLiteral("xprop"), {"-id", id, "_NET_WM_PID"});
        if (!props.contains(QStringLiteral("_NET_WM_PID(CARDINAL) = %1\n").arg(pid)))
            continue;
        const XWindow window = describe(id);
        if (window.viewable && window.geometry.width() > 100)
            windows << window;
    }
    return windows;
}

// The shown main window of the process `pid`: its largest viewable top-level window.
inline XWindow mainWindowOf(qint64 pid)
{
    XWindow best;
    const auto area = [](const QRect &r) { return qint64(r.width()) * r.height(); };
    for (const XWindow &window : windowsOf(pid)) {
        if (area(window.geometry) > area(best.geometry))
            best = window;
    }
    return best;
}

// A home of the program's own (its settings, data, caches and temporary files), with the places
// it keeps its data.
class ProgramHome
{
public:
    bool isValid() const { return m_dir.isValid(); }
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // The environment of a program living here; programs with homes of their own may run at once.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", m_dir.path());
        env.insert("XDG_CONFIG_HOME", path("config"));
        env.insert("XDG_DATA_HOME", path("data"));
        env.insert("XDG_CACHE_HOME", path("cache"));
        QDir().mkpath(path("runtime"));
        QFile::setPermissions(path("runtime"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env.insert("XDG_RUNTIME_DIR", path("runtime"));
        QDir().mkpath(path("tmp"));
        env.insert("TMPDIR", path("tmp"));
        return env;
    }

    QString dataFolder() const { return path("data/Tonvexa/"); }
    QString hiddenFolder() const { return dataFolder() + ".10c5d0172/"; }
    QString databaseFolder() const { return hiddenFolder() + "dd03a29b/257bd3/ef764b/"; }
    QString database() const { return databaseFolder() + ".ormel.db"; }
    QString tempFolder() const { return hiddenFolder() + "temp/"; }
    QString unfiledFolder() const { return dataFolder() + "unfiled/"; }

private:
    QTemporaryDir m_dir;
};

// The program as a child process; it is ended (terminated, else killed) with this object.
class Tonvexa
{
public:
    explicit Tonvexa(const QString &program = tonvexaPath())
        : m_program(program)
    {
    }
    ~Tonvexa() { stop(); }

    void setEnvironment(const QProcessEnvironment &env) { m_process.setProcessEnvironment(env); }

    bool start(const QStringList &arguments)
    {
        m_process.start(m_program, arguments);
        return m_process.waitForStarted(10000);
    }

    QString standardError()
    {
        m_stderr += QString::fromLocal8Bit(m_process.readAllStandardError());
        return m_stderr;
    }

    QProcess &process() { return m_process; }

    // Asks the program to end (SIGTERM), as a desktop does, and kills it if it does not.
    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(10000))
            kill();
    }
    // Ends it at once, as a test does after a failed check.
    void kill()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill();
        m_process.waitForFinished(5000);
    }

private:
    QString m_program;
    QProcess m_process;
    QString m_stderr;
};
