#include "pages/add_files/page_add_files.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "base/storage_path.h"
#include "dialogs/utils_dialogs.h"

namespace {

void remember_folder_of(const QString &file)
{
    StoragePath::instance()->setLastAddFileDir(QFileInfo(file).absoluteDir().absolutePath());
}

} // namespace

QStringList choose_files_to_add(QWidget *page, const QString &caption, const QString &filter)
{
    const QStringList files =
        getOpenFileNames(page, caption, StoragePath::instance()->lastAddFileDir(), filter);
    if (!files.isEmpty())
        remember_folder_of(files.first());
    return files;
}

QString choose_file_to_add(QWidget *page, const QString &caption, const QString &filter)
{
    const QString file = QFileDialog::getOpenFileName(
        page, caption, StoragePath::instance()->lastAddFileDir(), filter);
    if (!file.isEmpty())
        remember_folder_of(file);
    return file;
}
