#include "common/external_program.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QStandardPaths>

namespace {
QMutex g_dirMutex;
QString g_programDir;
}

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

QString find_external_program(const QString &name)
{
    const QString dir = external_program_dir();
    if (!dir.isEmpty()) {
        const QFileInfo local(QDir(dir).filePath(name));
        if (local.isFile() && local.isExecutable())
            return local.absoluteFilePath();
    }
    return QStandardPaths::findExecutable(name);
}
