#pragma once

// The utility functions that show dialogs: they need QtWidgets.

#include <QString>
#include <QStringList>

class QWidget;

// Shows a warning box and returns true when the path (or the folder holding it) is not writable.
bool warn_if_not_writable(const QString &path, QWidget *parent, const QString &title);
QString getExistingDirectory(QWidget *parent, const QString &caption, const QString &dir);
QStringList getOpenFileNames(QWidget *parent, const QString &caption, const QString &dir,
                             const QString &filter, QString *selectedFilter = nullptr);
