// The application as "cmake --install" lays it out under a temporary prefix: the application
// folder, the link in bin/, the desktop entry (checked by desktop-file-validate) with its icon in
// the hicolor theme, and the installed program started from elsewhere, offscreen with -t, finding
// its libraries through its RPATH and ending cleanly when told to (SIGTERM).
#include "debian_package.h"
#include "installed_program.h"

#include <QtTest>

#include <QImage>

#include <algorithm>

namespace {

const char kAppDir[] = "lib/tonvexa";

QString build_dir()
{
    return qEnvironmentVariable("TONVEXA_BUILD_DIR");
}

// The files in the process's memory map whose names end with `name`.
QStringList mapped_files(qint64 pid, const QString &name)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    QStringList files;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const int slash = line.indexOf('/');
        const QString file = slash < 0 ? QString() : QString::fromLocal8Bit(line.mid(slash));
        if (file.endsWith(name) && !files.contains(file))
            files << file;
    }
    return files;
}

// The keys of a desktop entry file's "[Desktop Entry]" group.
QMap<QString, QString> desktop_entry(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QMap<QString, QString> keys;
    bool inGroup = false;
    for (const QString &line : QString::fromUtf8(file.readAll()).split('\n')) {
        if (line.startsWith('['))
            inGroup = line == QLatin1String("[Desktop Entry]");
        else if (inGroup && line.contains('='))
            keys.insert(line.section('=', 0, 0), line.section('=', 1));
    }
    return keys;
}

} // namespace

class TestInstallation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void applicationFolder_data();
    void applicationFolder();
    void desktopEntryAndIcon();
    void installedProgramStartsAndEndsCleanly();
    void debianPackage();

private:
    QString installed(const QString &path) const { return m_prefix.filePath(path); }

    QTemporaryDir m_prefix;
};

void TestInstallation::initTestCase()
{
    QVERIFY(m_prefix.isValid());
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral("cmake"), {"--install", build_dir(), "--prefix", m_prefix.path()});
    QVERIFY(install.waitForFinished(120000));
    QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0,
             install.readAll().constData());
}

void TestInstallation::applicationFolder_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("executable");
    const QString app = QLatin1String(kAppDir);
    QTest::newRow("program") << app + "/bin/Tonvexa" << true;
    QTest::newRow("accounts library") << app + "/lib/libormel_user.so" << false;
    QTest::newRow("download library") << app + "/lib/libormelmobileutil.so" << false;
    // Where the program looks for its pages: its folder + "/../Resources/web".
    for (const char *page : {"waveform.html", "waveform.js", "waveform_peaks.js", "waveform.css"})
        QTest::addRow("page %s", page) << app + "/bin/../Resources/web/" + page << false;
    QTest::newRow("link in bin") << QStringLiteral("bin/tonvexa") << true;
}

void TestInstallation::applicationFolder()
{
    QFETCH(QString, path);
    QFETCH(bool, executable);
    const QFileInfo file(installed(path));
    QVERIFY2(file.isFile(), qPrintable(file.filePath()));
    QCOMPARE(file.isExecutable(), executable);
    // Nothing installed points back into the build tree.
    QVERIFY(!file.canonicalFilePath().startsWith(QDir(build_dir()).canonicalPath()));
}

void TestInstallation::desktopEntryAndIcon()
{
    const QString entry = installed(QStringLiteral("share/applications/Tonvexa.desktop"));
    QProcess validate;
    validate.setProcessChannelMode(QProcess::MergedChannels);
    validate.start(QStringLiteral("desktop-file-validate"), {entry});
    QVERIFY2(validate.waitForStarted(10000), "desktop-file-validate is needed");
    QVERIFY(validate.waitForFinished(30000));
    const QByteArray complaints = validate.readAll();
    QVERIFY2(validate.exitCode() == 0 && complaints.isEmpty(), complaints.constData());

    const QMap<QString, QString> desktop = desktop_entry(entry);
    QCOMPARE(desktop.value("Categories"), QStringLiteral("AudioVideo;Audio;"));
    const QString command = desktop.value("Exec");
    QCOMPARE(QFileInfo(installed("bin/" + command)).canonicalFilePath(),
             QFileInfo(installed(QLatin1String(kAppDir) + "/bin/Tonvexa")).canonicalFilePath());

    const QString icon = desktop.value("Icon");
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        const QImage picture(
            installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(icon)));
        QCOMPARE(picture.size(), QSize(size, size));
    }
    QVERIFY(QFileInfo(installed("share/icons/hicolor/scalable/apps/" + icon + ".svg")).isFile());
}

void TestInstallation::installedProgramStartsAndEndsCleanly()
{
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("LD_LIBRARY_PATH"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    InstalledProgram tonvexa;
    tonvexa.process.setProcessEnvironment(env);
    tonvexa.process.setWorkingDirectory(elsewhere.path());
    QVERIFY(tonvexa.start(installed(QStringLiteral("bin/tonvexa")), {"-t"}));
    QTRY_VERIFY2_WITH_TIMEOUT(tonvexa.started(), qPrintable(tonvexa.output), 30000);
    QVERIFY2(!tonvexa.output.contains(QLatin1String("load app style sheet failed")),
             qPrintable(tonvexa.output));
    // The libraries are the installed ones, found through the program's RPATH.
    const QString libs = QFileInfo(installed(QLatin1String(kAppDir) + "/lib")).canonicalFilePath();
    for (const char *library : {"libormel_user.so", "libormelmobileutil.so"}) {
        QCOMPARE(mapped_files(tonvexa.process.processId(), QLatin1String(library)),
                 QStringList {libs + "/" + QLatin1String(library)});
    }
    QVERIFY2(tonvexa.endsCleanlyWhenTold(30000), qPrintable(tonvexa.output));
}

// "cpack -G DEB" (into a folder of its own) packs the same tree under /usr and names the packages
// the program needs: those of its libraries (dpkg-shlibdeps) and what it starts or loads.
void TestInstallation::debianPackage()
{
    QTemporaryDir out;
    QVERIFY(out.isValid());
    QString log;
    const QString deb = make_debian_package(build_dir(), out.path(), &log);
    QVERIFY2(deb.endsWith(QLatin1String("_amd64.deb")), qPrintable(log));

    const QStringList depends = debian_package_field(deb, "Depends").split(QStringLiteral(", "));
    for (const char *package :
         {"ffmpeg", "imagemagick", "libqt5sql5-sqlite", "libqt5webenginewidgets5", "libmpv2",
          "libspeexdsp1", "libqt5keychain1", "libqt5x11extras5", "xdg-utils"}) {
        const bool named = std::any_of(depends.begin(), depends.end(), [package](const QString &d) {
            return d == QLatin1String(package) || d.startsWith(QLatin1String(package) + " (");
        });
        QVERIFY2(named,
                 qPrintable(QStringLiteral("%1 not in %2").arg(package, depends.join(", "))));
    }
    QProcess dpkgDeb;
    dpkgDeb.start(QStringLiteral("dpkg-deb"), {"--contents", deb});
    QVERIFY(dpkgDeb.waitForFinished(30000));
    const QString contents = QString::fromUtf8(dpkgDeb.readAllStandardOutput());
    for (const char *file :
         {"./usr/bin/tonvexa -> ../lib/tonvexa/bin/Tonvexa", "./usr/lib/tonvexa/bin/Tonvexa",
          "./usr/lib/tonvexa/lib/libormel_user.so", "./usr/lib/tonvexa/Resources/web/waveform.html",
          "./usr/share/applications/Tonvexa.desktop",
          "./usr/share/icons/hicolor/48x48/apps/tonvexa.png"}) {
        QVERIFY2(contents.contains(QLatin1String(file)), file);
    }
}

QTEST_GUILESS_MAIN(TestInstallation)
#include "tst_installation.moc"
