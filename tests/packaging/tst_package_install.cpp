// The Debian package installed with apt into a fresh minimal Debian 12 root made with debootstrap
// from Debian's mirror: apt pulls in every package the program needs, the programs it runs are
// there, the packages it recommends exist, and the installed program starts as an ordinary user
// (offscreen; OpenGL through the suite's display) and ends cleanly when told to.
// The root is made once and kept under the build tree (tests/debian-root/) with the packages apt
// fetched; every run installs into a fresh copy of it. Skipped, with the reason, where the machine
// cannot make or enter such a root (not root, no way to Debian's mirror, no mount).
// TONVEXA_TEST_NEEDS_DISPLAY
// TONVEXA_TEST_TIMEOUT 1800
#include "debian_package.h"
#include "installed_program.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <unistd.h>

namespace {

const char kMirror[] = "http://deb.debian.org/debian";
// The sources of a Debian 12 installation.
const char kSources[] = "deb http://deb.debian.org/debian bookworm main\n"
                        "deb http://deb.debian.org/debian bookworm-updates main\n"
                        "deb http://deb.debian.org/debian-security bookworm-security main\n";
const char kUser[] = "tonvexa";

struct Output
{
    int exitCode = -1; // -1: did not end, or crashed
    QString text;      // standard output and error
};

Output run(const QString &program, const QStringList &arguments, int timeoutMs = 120000)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    Output output;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(10000);
    } else if (process.exitStatus() == QProcess::NormalExit) {
        output.exitCode = process.exitCode();
    }
    output.text = QString::fromLocal8Bit(process.readAll());
    return output;
}

// apt's, wget's or debootstrap's words for a mirror that could not be reached.
bool mirror_unreachable(const QString &text)
{
    for (const char *words :
         {"Temporary failure resolving", "Could not resolve", "Could not connect",
          "Unable to connect", "Connection failed", "Connection timed out", "Connection refused",
          "Network is unreachable", "No route to host", "Failed to fetch", "Unable to fetch",
          "Couldn't download", "Failed getting release file"}) {
        if (text.contains(QLatin1String(words)))
            return true;
    }
    return false;
}

// The line that says what went wrong: the first "E: " line, else the last line.
QString error_line(const QString &text)
{
    const QStringList lines = text.split('\n', Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("E: ")))
            return line;
    }
    return lines.isEmpty() ? QStringLiteral("no output") : lines.last();
}

// The mount points at or under `path`, deepest first.
QStringList mounts_under(const QString &path)
{
    QFile mounts(QStringLiteral("/proc/mounts"));
    if (!mounts.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList points;
    for (const QByteArray &line : mounts.readAll().split('\n')) {
        const QString point =
            QString::fromLocal8Bit(line.split(' ').value(1)).replace(QLatin1String("\\040"), " ");
        if (point == path || point.startsWith(path + '/'))
            points.prepend(point);
    }
    return points;
}

// Removes a root made here: what is mounted in it first, then its files, on its own file system
// only (a mount that would not go keeps what is under it).
bool remove_root(const QString &path)
{
    for (const QString &point : mounts_under(path)) {
        if (run(QStringLiteral("umount"), {point}).exitCode != 0)
            run(QStringLiteral("umount"), {"-l", point});
    }
    if (!mounts_under(path).isEmpty())
        return false;
    run(QStringLiteral("rm"), {"-rf", "--one-file-system", path}, 600000);
    return !QFileInfo::exists(path);
}

QString find_system_program(const QString &name)
{
    QString path = QStandardPaths::findExecutable(name);
    if (path.isEmpty())
        path = QStandardPaths::findExecutable(name, {"/usr/sbin", "/sbin"});
    return path;
}

} // namespace

class TestPackageInstall : public QObject
{
    Q_OBJECT

public:
    ~TestPackageInstall() override { removeWorkRoot(); }

private slots:
    void initTestCase();
    void cleanupTestCase() { removeWorkRoot(); }
    void packageAndItsLibrariesResolved();
    void programsItRunsArePresent_data();
    void programsItRunsArePresent();
    void recommendedPackagesExist();
    void installedProgramStartsAndEnds();

private:
    Output inRoot(const QStringList &command, int timeoutMs = 120000) const
    {
        return run(QStringLiteral("chroot"), QStringList {m_root} + command, timeoutMs);
    }
    void removeWorkRoot()
    {
        if (!m_root.isEmpty() && QFileInfo::exists(m_root) && !remove_root(m_root))
            qWarning().noquote() << "[package test] could not remove" << m_root;
        m_root.clear();
    }
    void keepFetchedPackages(const QString &archives) const;

    QTemporaryDir m_out;
    QString m_deb;
    QString m_root; // the fresh copy the package is installed into
    std::unique_ptr<QLockFile> m_lock;
};

void TestPackageInstall::initTestCase()
{
    if (::geteuid() != 0)
        QSKIP("making and entering a Debian root (debootstrap, chroot, mount) needs root");
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QSKIP("the installed program needs a display for OpenGL: run under Xvfb, as scripts/test "
              "does");
    const QString debootstrap = find_system_program(QStringLiteral("debootstrap"));
    QVERIFY2(!debootstrap.isEmpty(), "debootstrap is needed: run scripts/setup");

    QVERIFY(m_out.isValid());
    QString log;
    m_deb = make_debian_package(qEnvironmentVariable("TONVEXA_BUILD_DIR"), m_out.path(), &log);
    QVERIFY2(!m_deb.isEmpty(), qPrintable(log));

    const QString cache = qEnvironmentVariable("TONVEXA_BUILD_DIR") + "/tests/debian-root";
    QVERIFY(QDir().mkpath(cache));
    m_lock = std::make_unique<QLockFile>(cache + "/lock");
    m_lock->setStaleLockTime(3600 * 1000);
    QVERIFY2(m_lock->tryLock(1800 * 1000), "another run of this test keeps the root locked");
    // What a run that was stopped left behind.
    for (const QString &left : QDir(cache).entryList({"work-*", "*.partial"}, QDir::Dirs))
        QVERIFY2(remove_root(cache + '/' + left), qPrintable(cache + '/' + left));

    // The minimal root, made once: in a folder of its own, renamed when complete.
    const QString pristine = cache + "/bookworm";
    if (!QFileInfo(pristine).isDir()) {
        const QString partial = pristine + ".partial";
        const Output made =
            run(debootstrap, {"--variant=minbase", "bookworm", partial, kMirror}, 1200000);
        if (made.exitCode != 0) {
            remove_root(partial);
            QSKIP(qPrintable("debootstrap cannot make a Debian 12 root here: "
                             + error_line(made.text)));
        }
        QFile sources(partial + "/etc/apt/sources.list");
        QVERIFY(sources.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(sources.write(kSources) > 0);
        sources.close();
        QVERIFY(QDir().rename(partial, pristine));
    }

    m_root = cache + "/work-" + QString::number(QCoreApplication::applicationPid());
    const Output copied = run(QStringLiteral("cp"), {"-a", pristine, m_root}, 600000);
    QVERIFY2(copied.exitCode == 0, qPrintable(copied.text));
    // What a running Debian system has mounted: /proc, and /dev/shm for everyone's shared memory.
    for (const QStringList &mount :
         {QStringList {"-t", "proc", "proc", m_root + "/proc"},
          QStringList {"-t", "tmpfs", "-o", "mode=1777", "tmpfs", m_root + "/dev/shm"}}) {
        const Output mounted = run(QStringLiteral("mount"), mount);
        if (mounted.exitCode != 0)
            QSKIP(qPrintable("cannot mount in a Debian root here: " + error_line(mounted.text)));
    }

    // The packages fetched by earlier runs, so that apt fetches only what changed.
    const QString archives = cache + "/archives";
    for (const QString &deb : QDir(archives).entryList({"*.deb"}, QDir::Files)) {
        const QString target = m_root + "/var/cache/apt/archives/" + deb;
        if (::link(qPrintable(archives + '/' + deb), qPrintable(target)) != 0)
            QFile::copy(archives + '/' + deb, target);
    }
    const QString debInRoot = "/tmp/" + QFileInfo(m_deb).fileName();
    QVERIFY(QFile::copy(m_deb, m_root + debInRoot));

    const Output update = inRoot({"apt-get", "update"}, 600000);
    if (update.text.contains(QLatin1String("cannot change root")))
        QSKIP(qPrintable("cannot enter a Debian root here: " + error_line(update.text)));
    // Fresh lists are kept with the root, so that a run without the mirror finds the packages it
    // kept under the versions they have.
    if (update.exitCode == 0 && !mirror_unreachable(update.text)) {
        const QString lists = QStringLiteral("/var/lib/apt/lists");
        QVERIFY(QDir(pristine + lists).removeRecursively());
        const Output kept = run(QStringLiteral("cp"), {"-a", m_root + lists, pristine + lists});
        QVERIFY2(kept.exitCode == 0, qPrintable(kept.text));
    }
    // Without the mirror the lists and packages kept from the last run may still do.
    const Output install = inRoot({"env", "DEBIAN_FRONTEND=noninteractive", "apt-get", "install",
                                   "-y", "--no-install-recommends", debInRoot},
                                  1500000);
    if (install.exitCode != 0 && mirror_unreachable(update.text + install.text))
        QSKIP(qPrintable("Debian's mirror cannot be reached: " + error_line(install.text)));
    QVERIFY2(install.exitCode == 0, qPrintable(install.text.right(6000)));
    keepFetchedPackages(archives);

    const Output user = inRoot({"useradd", "--create-home", "--user-group", kUser});
    QVERIFY2(user.exitCode == 0, qPrintable(user.text));
}

// The cache of fetched packages becomes what this install used.
void TestPackageInstall::keepFetchedPackages(const QString &archives) const
{
    QDir(archives).removeRecursively();
    QDir().mkpath(archives);
    const QString used = m_root + "/var/cache/apt/archives/";
    for (const QString &deb : QDir(used).entryList({"*.deb"}, QDir::Files)) {
        if (::link(qPrintable(used + deb), qPrintable(archives + '/' + deb)) != 0)
            QFile::copy(used + deb, archives + '/' + deb);
    }
}

void TestPackageInstall::packageAndItsLibrariesResolved()
{
    const Output status = inRoot({"dpkg-query", "-W", "-f=${Status}", "tonvexa"});
    QCOMPARE(status.text, QStringLiteral("install ok installed"));
    const Output libraries =
        inRoot({"ldd", "/usr/lib/tonvexa/bin/Tonvexa", "/usr/lib/tonvexa/lib/libormel_user.so",
                "/usr/lib/tonvexa/lib/libormelmobileutil.so"});
    QCOMPARE(libraries.exitCode, 0);
    QVERIFY2(!libraries.text.contains(QLatin1String("not found")), qPrintable(libraries.text));
}

void TestPackageInstall::programsItRunsArePresent_data()
{
    QTest::addColumn<QStringList>("command");
    QTest::newRow("ffmpeg") << QStringList {"ffmpeg", "-version"};
    QTest::newRow("ffprobe") << QStringList {"ffprobe", "-version"};
    // The image tools under Debian's names, which the program looks for first.
    QTest::newRow("convert") << QStringList {"convert-im6.q16", "-version"};
    QTest::newRow("identify") << QStringList {"identify-im6.q16", "-version"};
    // Folders, pages and mail open through it.
    QTest::newRow("xdg-open") << QStringList {"xdg-open", "--version"};
}

void TestPackageInstall::programsItRunsArePresent()
{
    QFETCH(QStringList, command);
    const Output output = inRoot(command);
    QVERIFY2(output.exitCode == 0, qPrintable(output.text));
}

// Every package named in Recommends (each alternative) is one apt can install on Debian 12.
void TestPackageInstall::recommendedPackagesExist()
{
    const QString recommends = debian_package_field(m_deb, QStringLiteral("Recommends"));
    QVERIFY(!recommends.isEmpty());
    for (const QString &group : recommends.split(',')) {
        for (const QString &alternative : group.split('|')) {
            const QString name = alternative.trimmed().section(' ', 0, 0);
            const Output simulated =
                inRoot({"apt-get", "install", "--simulate", "--no-install-recommends", name});
            QVERIFY2(simulated.exitCode == 0, qPrintable(name + ": " + simulated.text.right(2000)));
        }
    }
}

void TestPackageInstall::installedProgramStartsAndEnds()
{
    const QString uid = inRoot({"id", "-u", kUser}).text.trimmed();
    const QString gid = inRoot({"id", "-g", kUser}).text.trimmed();
    QVERIFY(!uid.isEmpty() && !gid.isEmpty());
    const QString home = QStringLiteral("/home/%1").arg(kUser);
    QStringList environment {"HOME=" + home,
                             QStringLiteral("USER=%1").arg(kUser),
                             "PATH=/usr/bin:/bin",
                             "LANG=C.UTF-8",
                             "QT_QPA_PLATFORM=offscreen",
                             "DISPLAY=" + qEnvironmentVariable("DISPLAY")};
    // The display's key, for the user in the root.
    const QString authority = qEnvironmentVariable("XAUTHORITY");
    if (!authority.isEmpty() && QFileInfo(authority).isFile()) {
        const QString copy = home + "/.Xauthority";
        QFile::remove(m_root + copy);
        QVERIFY(QFile::copy(authority, m_root + copy));
        QCOMPARE(inRoot({"chown", uid + ':' + gid, copy}).exitCode, 0);
        environment << "XAUTHORITY=" + copy;
    }

    InstalledProgram tonvexa;
    QVERIFY(
        tonvexa.start(QStringLiteral("chroot"),
                      QStringList {"--userspec=" + uid + ':' + gid, m_root, "/usr/bin/env", "-i"}
                          + environment + QStringList {"/usr/bin/tonvexa", "-t"}));
    QTRY_VERIFY2_WITH_TIMEOUT(tonvexa.started(), qPrintable(tonvexa.output), 120000);
    for (const char *missing : {"Cannot load library", "driver not loaded", "Could not load the Qt",
                                "cannot open shared object"}) {
        QVERIFY2(!tonvexa.output.contains(QLatin1String(missing)), qPrintable(tonvexa.output));
    }
    QVERIFY2(tonvexa.endsCleanlyWhenTold(60000), qPrintable(tonvexa.output));
}

int main(int argc, char **argv)
{
    // Making the root and installing into it may take longer than QtTest's usual five minutes.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(1800 * 1000));
    QCoreApplication app(argc, argv);
    TestPackageInstall test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_package_install.moc"
