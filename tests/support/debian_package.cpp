#include "debian_package.h"

#include <QDir>
#include <QProcess>

QString make_debian_package(const QString &buildDir, const QString &folder, QString *log)
{
    QProcess cpack;
    cpack.setProcessChannelMode(QProcess::MergedChannels);
    cpack.setWorkingDirectory(buildDir);
    cpack.start(QStringLiteral("cpack"), {"-G", "DEB", "-B", folder});
    const bool ended = cpack.waitForFinished(300000);
    if (log)
        *log = QString::fromLocal8Bit(cpack.readAll());
    if (!ended || cpack.exitStatus() != QProcess::NormalExit || cpack.exitCode() != 0)
        return QString();
    const QStringList packages = QDir(folder).entryList({"tonvexa_*.deb"}, QDir::Files);
    return packages.size() == 1 ? QDir(folder).filePath(packages.first()) : QString();
}

QString debian_package_field(const QString &deb, const QString &field)
{
    QProcess dpkgDeb;
    dpkgDeb.start(QStringLiteral("dpkg-deb"), {"--field", deb, field});
    dpkgDeb.waitForFinished(30000);
    return QString::fromUtf8(dpkgDeb.readAllStandardOutput()).trimmed();
}
