// The utility functions that need widgets.
#include "dialogs/utils_dialogs.h"

#include "dialogs/message_dialog.h"
#include "widgets/std_label.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryFile>
#include <QUrl>

#include "ui_message_dialog.h"

namespace {

bool can_create_file_in(const QString &folder)
{
    QTemporaryFile probe(folder + QStringLiteral("/.tonvexa_write_check_XXXXXX"));
    return probe.open();
}

QString existing_folder_at_or_above(const QString &dir)
{
    if (dir.isEmpty())
        return dir;
    QFileInfo folder(QDir::cleanPath(QDir(dir).absolutePath()));
    while (!folder.isDir() && !folder.isRoot())
        folder = QFileInfo(folder.absolutePath());
    return folder.absoluteFilePath();
}

// A long path or address may break after its separators, as a line of the box cannot hold it.
QString breakable(QString text)
{
    for (const QChar separator : {QLatin1Char('/'), QLatin1Char('?'), QLatin1Char('&')})
        text.replace(separator, QString(separator) + QChar(0x200B));
    return text;
}

QString tr_open(const char *text)
{
    return QCoreApplication::translate("DesktopOpen", text);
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
    return QFileDialog::getExistingDirectory(parent, caption, existing_folder_at_or_above(dir));
}

QStringList getOpenFileNames(QWidget *parent, const QString &caption, const QString &dir,
                             const QString &filter, QString *selectedFilter)
{
    return QFileDialog::getOpenFileNames(parent, caption, existing_folder_at_or_above(dir), filter,
                                         selectedFilter, QFileDialog::Options());
}

QString open_failure_text(const QUrl &url)
{
    if (url.isLocalFile()) {
        const QString path = QDir::toNativeSeparators(url.toLocalFile());
        const char *text =
            QFileInfo(path).isDir()
                ? QT_TRANSLATE_NOOP("DesktopOpen", "The folder could not be opened, because no "
                                                   "program to open it was found:\n%1")
                : QT_TRANSLATE_NOOP("DesktopOpen", "The file could not be opened, because no "
                                                   "program to open it was found:\n%1");
        return tr_open(text).arg(breakable(path));
    }
    if (url.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) == 0) {
        return tr_open(QT_TRANSLATE_NOOP("DesktopOpen",
                                         "No e-mail program was found. Please write to %1."))
            .arg(url.path());
    }
    return tr_open(QT_TRANSLATE_NOOP("DesktopOpen", "The web page could not be opened, because no "
                                                    "web browser was found:\n%1"))
        .arg(breakable(url.toString()));
}

void tell_open_failure(const QUrl &url, QWidget *parent)
{
    auto *box = new MessageDialog(QString(), parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // A path or address is shown as it is, never read as markup.
    box->form()->lblMessage->setTextFormat(Qt::PlainText);
    box->setMessage(open_failure_text(url));
    box->open();
}
