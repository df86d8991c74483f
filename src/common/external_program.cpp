#include "common/external_program.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QStandardPaths>

namespace {
QMutex g_dirMutex;
QString g_programDir;
} // namespace

QString external_program_dir()
{
    QMutexLocker lock(&g_dirMutex);
    if (!g_programDir.isEmpty())
        return g_programDir;
    return QCoreApplication::applicationDirPath();
}

void set_external_program_dir(const QString &dir)
{
    QMutexLocker lock(&g_dirMutex);
    g_programDir = dir;
}

QString find_bundled_program(const QString &name)
{
    const QString dir = external_program_dir();
    if (dir.isEmpty())
        return QString();
    const QFileInfo local(QDir(dir).filePath(name));
    return local.isFile() && local.isExecutable() ? local.absoluteFilePath() : QString();
}

QString find_external_program(const QString &name)
{
    const QString local = find_bundled_program(name);
    return local.isEmpty() ? QStandardPaths::findExecutable(name) : local;
}

QString find_image_program(const QString &bundledName, const QString &tool)
{
    QString program = find_bundled_program(bundledName);
    if (program.isEmpty())
        program = find_external_program(tool + QStringLiteral("-im6.q16"));
    if (program.isEmpty())
        program = find_external_program(tool);
    return program;
}
