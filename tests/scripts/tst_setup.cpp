// scripts/setup run in a scratch copy of the checkout: its npm step against an npm registry on
// 127.0.0.1 (and against one that cannot be reached), its apt step against stub apt programs
// placed first on the search path (no apt, no root). A failing step says in one line what it was
// doing, what failed and what to do, ends with status 1 and leaves nothing half-unpacked; a
// finished step is not done again.
#include "test_http_server.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const char kUnreachable[] = "http://127.0.0.1:9/";
const char kAgain[] = "then run scripts/setup again";

// One pinned npm package, as scripts/setup lists it.
struct NpmPackage
{
    QString name;    // "@jitsi/rnnoise-wasm"
    QString version; // "0.2.1"
    QString folder;  // under .deps/npm/
    QString file;    // a file the package must hold, under package/
};

QString source_dir()
{
    return qEnvironmentVariable("TONVEXA_SOURCE_DIR");
}

// The script's own list, so that the test follows its pins.
QList<NpmPackage> script_packages()
{
    QFile script(source_dir() + "/scripts/setup");
    if (!script.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QString text = QString::fromUtf8(script.readAll());
    const int start = text.indexOf(QLatin1String("\nnpm_packages=("));
    const int end = text.indexOf(QLatin1String("\n)"), start);
    QList<NpmPackage> packages;
    static const QRegularExpression entry(QStringLiteral("^\\s*\"(\\S+) (\\S+) (\\S+) (\\S+)\"$"),
                                          QRegularExpression::MultilineOption);
    auto match = entry.globalMatch(text.mid(start, end - start));
    while (match.hasNext()) {
        const auto m = match.next();
        packages.append({m.captured(1), m.captured(2), m.captured(3), m.captured(4)});
    }
    return packages;
}

bool write_file(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QByteArray read_file(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file and folder under `root` (hidden ones too) with its modification time.
QStringList snapshot(const QString &root)
{
    QStringList entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        entries << it.filePath() + ' '
                       + QString::number(it.fileInfo().lastModified().toMSecsSinceEpoch());
    }
    entries.sort();
    return entries;
}

QByteArray gzip(const QByteArray &data)
{
    QProcess gzip;
    gzip.start(QStringLiteral("gzip"), {"-c", "-n"});
    gzip.write(data);
    gzip.closeWriteChannel();
    gzip.waitForFinished(30000);
    return gzip.readAllStandardOutput();
}

struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
    QStringList errLines() const { return err.split('\n', Qt::SkipEmptyParts); }
};

// An npm registry that serves the packages published to it; anything else gets 404.
class Registry
{
public:
    bool start() { return m_server.start(); }
    QString url() const { return m_server.url(QStringLiteral("/")).toString(); }
    int requests() const { return m_server.requestCount(); }

    enum Fault { Whole, WithoutItsFile, NotATarArchive };

    // Packs `package` (package/package.json and its file) with tar and publishes it.
    bool publish(const NpmPackage &package, Fault fault = Whole)
    {
        QTemporaryDir dir;
        const QString root = dir.filePath(QStringLiteral("package/"));
        const QJsonObject manifest {{"name", package.name}, {"version", package.version}};
        if (!write_file(root + "package.json", QJsonDocument(manifest).toJson()))
            return false;
        if (fault != WithoutItsFile
            && !write_file(root + package.file, "not a real " + package.file.toUtf8()))
            return false;
        if (fault == WithoutItsFile
            && !write_file(root + "README.md", "a package without its file"))
            return false;
        QProcess tar;
        tar.start(QStringLiteral("tar"),
                  {"-czf", dir.filePath("p.tgz"), "-C", dir.path(), "package"});
        if (!tar.waitForFinished(60000) || tar.exitCode() != 0)
            return false;
        QByteArray tarball = read_file(dir.filePath("p.tgz"));
        // Sound gzip, so that npm takes it, but no tar archive inside.
        if (fault == NotATarArchive)
            tarball = gzip(QByteArray(4096, 'x'));

        const QByteArray path =
            "/tarballs/" + QByteArray(package.folder.toUtf8()).replace('/', '-') + ".tgz";
        m_server.serveFile(path, tarball);
        const QJsonObject dist {
            {"tarball", m_server.url(QString::fromUtf8(path)).toString()},
            {"shasum", QString::fromLatin1(
                           QCryptographicHash::hash(tarball, QCryptographicHash::Sha1).toHex())},
            {"integrity",
             "sha512-"
                 + QString::fromLatin1(
                     QCryptographicHash::hash(tarball, QCryptographicHash::Sha512).toBase64())}};
        QJsonObject version = manifest;
        version.insert("dist", dist);
        const QJsonObject packument {{"name", package.name},
                                     {"dist-tags", QJsonObject {{"latest", package.version}}},
                                     {"versions", QJsonObject {{package.version, version}}}};
        TestHttpServer::Reply reply(200, QJsonDocument(packument).toJson(QJsonDocument::Compact));
        reply.header("Content-Type", "application/json");
        m_server.setReply("GET", packumentPath(package), reply);
        return true;
    }

    void withdraw(const NpmPackage &package)
    {
        m_server.removeRoute("GET", packumentPath(package));
    }

private:
    // npm asks for "@scope%2fname".
    static QByteArray packumentPath(const NpmPackage &package)
    {
        return "/" + package.name.toUtf8().replace("/", "%2f");
    }

    TestHttpServer m_server;
};

} // namespace

class TestSetup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void unreachableRegistry();
    void failingPackage_data();
    void failingPackage();
    void secondRunDoesNothing();
    void aptFailure_data();
    void aptFailure();

private:
    // Runs the scratch copy's scripts/setup with `arguments`, npm asking `registry`.
    Run runSetup(const QStringList &arguments, const QString &registry,
                 const QString &firstOnPath = QString());
    QString deps(const QString &path = QString()) const
    {
        return m_checkout->filePath(QStringLiteral(".deps/npm/") + path);
    }
    bool unpacked(const NpmPackage &package) const
    {
        return QFileInfo(deps(package.folder + "/package/" + package.file)).isFile();
    }
    // Temporary folders of the npm step left in .deps/npm/.
    QStringList leftovers() const
    {
        return QDir(deps()).entryList({".*"},
                                      QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QList<NpmPackage> m_packages;
    std::unique_ptr<QTemporaryDir> m_checkout;
};

void TestSetup::initTestCase()
{
    m_packages = script_packages();
    QVERIFY2(m_packages.size() >= 2, "the npm packages of scripts/setup could not be read");
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("npm")).isEmpty(),
             "npm is needed (scripts/setup installs it)");
}

// A scratch checkout holding only the script.
void TestSetup::init()
{
    m_checkout = std::make_unique<QTemporaryDir>();
    QVERIFY(m_checkout->isValid());
    QVERIFY(QDir().mkpath(m_checkout->filePath(QStringLiteral("scripts"))));
    QVERIFY(QFile::copy(source_dir() + "/scripts/setup", m_checkout->filePath("scripts/setup")));
}

Run TestSetup::runSetup(const QStringList &arguments, const QString &registry,
                        const QString &firstOnPath)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("npm_config_registry"), registry);
    // A cache of the run's own; one attempt per request, so that an unreachable registry fails at
    // once rather than after npm's retries.
    env.insert(QStringLiteral("npm_config_cache"),
               m_checkout->filePath(QStringLiteral("npm-cache")));
    env.insert(QStringLiteral("npm_config_fetch_retries"), QStringLiteral("0"));
    env.insert(QStringLiteral("npm_config_update_notifier"), QStringLiteral("false"));
    if (!firstOnPath.isEmpty())
        env.insert(QStringLiteral("PATH"), firstOnPath + ':' + env.value(QStringLiteral("PATH")));

    QProcess setup;
    setup.setProcessEnvironment(env);
    setup.setWorkingDirectory(QDir::tempPath());
    setup.start(m_checkout->filePath(QStringLiteral("scripts/setup")), arguments);
    Run run;
    if (!setup.waitForStarted(30000) || !setup.waitForFinished(300000)) {
        setup.kill();
        setup.waitForFinished(10000);
        run.err = QStringLiteral("scripts/setup did not end");
        return run;
    }
    run.exitCode = setup.exitStatus() == QProcess::NormalExit ? setup.exitCode() : -1;
    run.out = QString::fromUtf8(setup.readAllStandardOutput());
    run.err = QString::fromUtf8(setup.readAllStandardError());
    return run;
}

void TestSetup::unreachableRegistry()
{
    const Run run = runSetup({"npm"}, QLatin1String(kUnreachable));
    QCOMPARE(run.exitCode, 1);
    const NpmPackage &first = m_packages.first();
    QCOMPARE(run.err.trimmed(),
             QStringLiteral("setup: could not fetch %1 %2 from the npm registry: ECONNREFUSED; "
                            "check the network or the npm registry setting, %3")
                 .arg(first.name, first.version, kAgain));
    QCOMPARE(QDir(deps()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
}

void TestSetup::failingPackage_data()
{
    QTest::addColumn<int>("broken");
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("messageStart"); // %1 name, %2 version, %3 file
    QTest::addColumn<QString>("messageEnd");

    const QString notFound = QStringLiteral(
        "setup: could not fetch %1 %2 from the npm registry: E404; check the network or the npm "
        "registry setting, then run scripts/setup again");
    QTest::newRow("first package not on the registry") << 0 << -1 << notFound << QString();
    QTest::newRow("second package not on the registry") << 1 << -1 << notFound << QString();
    QTest::newRow("package without its file")
        << 0 << int(Registry::WithoutItsFile)
        << QStringLiteral("setup: could not unpack %1 %2: the package holds no %3; check the npm "
                          "registry setting, then run scripts/setup again")
        << QString();
    QTest::newRow("package that is no tar archive")
        << 2 << int(Registry::NotATarArchive) << QStringLiteral("setup: could not unpack %1 %2: ")
        << QStringLiteral("; check the npm registry setting, then run scripts/setup again");
}

// The step stops at the package that fails, says why, and leaves that package absent, so that
// the next run fetches it (and only what is still missing).
void TestSetup::failingPackage()
{
    QFETCH(int, broken);
    QFETCH(int, fault);
    QFETCH(QString, messageStart);
    QFETCH(QString, messageEnd);
    QVERIFY(broken < m_packages.size());
    const NpmPackage &failing = m_packages.at(broken);

    Registry registry;
    QVERIFY(registry.start());
    for (int i = 0; i < m_packages.size(); ++i)
        QVERIFY(registry.publish(m_packages.at(i), i == broken && fault >= 0
                                                       ? Registry::Fault(fault)
                                                       : Registry::Whole));
    if (fault < 0)
        registry.withdraw(failing);

    const Run failed = runSetup({"npm"}, registry.url());
    QCOMPARE(failed.exitCode, 1);
    QCOMPARE(failed.errLines().size(), 1);
    const QString message = failed.errLines().first();
    const QString start = QString(messageStart)
                              .replace(QLatin1String("%1"), failing.name)
                              .replace(QLatin1String("%2"), failing.version)
                              .replace(QLatin1String("%3"), failing.file);
    QVERIFY2(messageEnd.isEmpty() ? message == start
                                  : message.startsWith(start) && message.endsWith(messageEnd)
                                        && message.size() > start.size() + messageEnd.size(),
             qPrintable(message));
    for (int i = 0; i < m_packages.size(); ++i)
        QCOMPARE(unpacked(m_packages.at(i)), i < broken);
    QVERIFY(!QFileInfo::exists(deps(failing.folder)));
    QCOMPARE(leftovers(), QStringList());

    for (const NpmPackage &package : qAsConst(m_packages))
        QVERIFY(registry.publish(package));
    const Run mended = runSetup({"npm"}, registry.url());
    QVERIFY2(mended.exitCode == 0, qPrintable(mended.err));
    for (const NpmPackage &package : qAsConst(m_packages))
        QVERIFY(unpacked(package));
    QCOMPARE(mended.out.count(QLatin1String("setup: fetching ")), m_packages.size() - broken);
    QCOMPARE(leftovers(), QStringList());
}

void TestSetup::secondRunDoesNothing()
{
    Registry registry;
    QVERIFY(registry.start());
    for (const NpmPackage &package : qAsConst(m_packages))
        QVERIFY(registry.publish(package));

    const Run first = runSetup({"npm"}, registry.url());
    QVERIFY2(first.exitCode == 0, qPrintable(first.err));
    for (const NpmPackage &package : qAsConst(m_packages))
        QVERIFY(unpacked(package));
    const QStringList after = snapshot(deps());
    const int requests = registry.requests();

    // Not a request, not a word, not a file touched: it does not even ask the registry.
    const Run second = runSetup({"npm"}, QLatin1String(kUnreachable));
    QCOMPARE(second.exitCode, 0);
    QCOMPARE(second.out, QString());
    QCOMPARE(second.err, QString());
    QCOMPARE(snapshot(deps()), after);
    QCOMPARE(registry.requests(), requests);

    // A package left at another version than the pinned one is fetched again, alone.
    const NpmPackage &moved = m_packages.at(1);
    const QString manifest = deps(moved.folder + "/package/package.json");
    QVERIFY(write_file(manifest, read_file(manifest).replace(moved.version.toUtf8(), "0.0.1")));
    const Run third = runSetup({"npm"}, registry.url());
    QVERIFY2(third.exitCode == 0, qPrintable(third.err));
    QCOMPARE(third.out, QStringLiteral("setup: fetching %1 %2 from the npm registry\n")
                            .arg(moved.name, moved.version));
    QVERIFY(read_file(manifest).contains(moved.version.toUtf8()));
}

void TestSetup::aptFailure_data()
{
    QTest::addColumn<QString>("updateOutput");
    QTest::addColumn<int>("updateStatus");
    QTest::addColumn<QString>("installOutput");
    QTest::addColumn<int>("installStatus");
    QTest::addColumn<QString>("message");

    const QString notFound = QStringLiteral("E: Unable to locate package wabt\n");
    QTest::newRow("package not in the sources")
        << QStringLiteral("Hit:1 http://deb.debian.org/debian bookworm InRelease\n") << 0
        << notFound << 100
        << QStringLiteral("setup: could not install the missing packages with apt-get: Unable to "
                          "locate package wabt; check the network and the apt sources "
                          "(/etc/apt/sources.list*), then run scripts/setup again");
    // apt-get update only warns when no mirror answers; the install then finds nothing.
    QTest::newRow("mirror unreachable")
        << QStringLiteral("Err:1 http://deb.debian.org/debian bookworm InRelease\n"
                          "  Could not connect to deb.debian.org:80\n"
                          "W: Failed to fetch http://deb.debian.org/debian/dists/bookworm/InRelease"
                          "  Could not connect to deb.debian.org:80\n"
                          "W: Some index files failed to download.\n")
        << 0 << notFound << 100
        << QStringLiteral("setup: could not install the missing packages with apt-get: Unable to "
                          "locate package wabt (apt-get update: http://deb.debian.org/debian/dists/"
                          "bookworm/InRelease  Could not connect to deb.debian.org:80); check the "
                          "network and the apt sources (/etc/apt/sources.list*), then run "
                          "scripts/setup again");
    QTest::newRow("lists locked")
        << QStringLiteral("E: Could not get lock /var/lib/apt/lists/lock. It is held by process "
                          "4321 (apt-get)\n")
        << 100 << QString() << 0
        << QStringLiteral("setup: could not update the package lists with apt-get: Could not get "
                          "lock /var/lib/apt/lists/lock. It is held by process 4321 (apt-get); "
                          "wait until the other package manager has finished, then run "
                          "scripts/setup again");
}

// dpkg-query finds nothing installed; apt-get says what the row gives. The npm step does not run
// after the apt step failed.
void TestSetup::aptFailure()
{
    QFETCH(QString, updateOutput);
    QFETCH(int, updateStatus);
    QFETCH(QString, installOutput);
    QFETCH(int, installStatus);
    QFETCH(QString, message);

    const QString stubs = m_checkout->filePath(QStringLiteral("stubs/"));
    const auto stub = [&](const QString &name, const QByteArray &body) {
        return write_file(stubs + name, "#!/bin/sh\n" + body)
               && QFile::setPermissions(stubs + name,
                                        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    QVERIFY(stub(QStringLiteral("dpkg-query"), "exit 1\n"));
    QVERIFY(stub(QStringLiteral("sudo"), "exec \"$@\"\n"));
    QVERIFY(stub(QStringLiteral("apt-get"),
                 "dir=$(dirname \"$0\")\n"
                 "for a in \"$@\"; do case $a in update|install) step=$a;; esac; done\n"
                 "cat \"$dir/$step.out\"\nexit $(cat \"$dir/$step.status\")\n"));
    QVERIFY(write_file(stubs + "update.out", updateOutput.toUtf8()));
    QVERIFY(write_file(stubs + "update.status", QByteArray::number(updateStatus)));
    QVERIFY(write_file(stubs + "install.out", installOutput.toUtf8()));
    QVERIFY(write_file(stubs + "install.status", QByteArray::number(installStatus)));

    const Run run = runSetup({}, QLatin1String(kUnreachable), stubs);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.errLines(), QStringList {message});
    // apt's own output is shown as it came.
    QVERIFY2(run.out.contains(updateOutput), qPrintable(run.out));
    QVERIFY(!QFileInfo::exists(m_checkout->filePath(QStringLiteral(".deps"))));
}

QTEST_GUILESS_MAIN(TestSetup)
#include "tst_setup.moc"
