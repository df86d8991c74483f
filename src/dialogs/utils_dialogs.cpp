// The utility functions that need widgets.
#include "dialogs/utils_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryFile>

namespace {

bool can_create_file_in(const QString &folder)
{
    QTemporaryFile probe(folder + QStringLiteral("/.tonvexa_write_check_XXXXXX"));
    return probe.open();
}

} // namespace

bool warn_if_not_writable(const QString &path, QWidget *parent, const QString &title)
{
    if (path.isEmpty() || path.contains(QLatin1String("://")))
        return false;

    const QFileInfo info(path);
    const QFileInfo tested = info.isDir() ? info : QFileInfo(info.absolutePath());
    // Permission bits do not stop root and say little on some mounts: a file must go in too.
    if (tested.isWritable() && can_create_file_in(tested.absoluteFilePath()))
        return false;

    QMessageBox::warning(
        parent, title,
        QObject::tr("Unable to write file %1\nPerhaps you do not have permission.\n"
                    "Try again with a different folder.")
            .arg(info.fileName()),
        QMessageBox::Ok);
    return true;
}

QString getExistingDirectory(QWidget *parent, const QString &caption, const QString &dir)
{
    return QFileDialog::getExistingDirectory(parent, caption, dir);
}

QStringList getOpenFileNames(QWidget *parent, const QString &caption, const QString &dir,
                             const QString &filter, QString *selectedFilter)
{
    return QFileDialog::getOpenFileNames(parent, caption, dir, filter, selectedFilter,
                                         QFileDialog::Options());
}
