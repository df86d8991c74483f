#pragma once

// The utility functions that show dialogs: they need QtWidgets.

#include <QString>
#include <QStringList>

class QUrl;
class QWidget;

// Shows a warning box and returns true when the path (or the folder holding it) is not writable.
bool warn_if_not_writable(const QString &path, QWidget *parent, const QString &title);
// The file dialogs start in `dir`, or in the nearest folder above it that exists (a missing folder
// would be taken for a file name to type).
QString getExistingDirectory(QWidget *parent, const QString &caption, const QString &dir);
QStringList getOpenFileNames(QWidget *parent, const QString &caption, const QString &dir,
                             const QString &filter, QString *selectedFilter = nullptr);

// What the user is told when nothing on the desktop could open `url`: which folder, file, web page
// or mail address could not be opened.
QString open_failure_text(const QUrl &url);
// Shows that text in a message box over `parent` without waiting for it to be closed.
void tell_open_failure(const QUrl &url, QWidget *parent);
