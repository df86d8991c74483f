#pragma once

// Files and folders: free names, folder checks, old files, and opening files, folders and
// addresses with the desktop.

#include <QDateTime>
#include <QString>
#include <QUrl>

#include <functional>

QString file_seperator();
QString file_dir(const QString &path);
bool file_exists(const QString &path);
// Creates the folder with all missing parents when nothing exists at the path; returns the path.
QString check_and_makedir(const QString &path);
// A free absolute path: "name(1).ext", "name(2).ext" ... while the wanted one exists. A name that
// would not fit the file system's 255 bytes with a count is first cut (see fit_file_base_name).
QString generate_not_duplication_filename(const QString &path);
// `base` cut at a character boundary so that base + "(n)" + "." + suffix fits `maxBytes` bytes of
// UTF-8 (a file name on common file systems); "(n)" is given room for up to six digits.
QString fit_file_base_name(const QString &base, const QString &suffix, int maxBytes = 255);
bool is_directory_empty(const QString &path);
// Deletes files older than 90 days before `now` (by birth time): in `folder` those with `suffix` or
// without a suffix, in its sub-folders those without a suffix. False when the folder is missing.
bool find_file_for_delete(const QString &folder, const QString &suffix,
                          const QDateTime &now = QDateTime::currentDateTime());
// The address the open functions hand to the desktop services for a local path.
QUrl local_file_url(const QString &path);
// Opens the address with the desktop services (the desktop's opener, xdg-open on Linux); when
// nothing can open it, the open-failure handler is told. Their answer: false when nothing opened.
// Every open function below goes through it. GUI thread.
bool open_with_desktop(const QUrl &url);
// Told of each address that nothing could open, on the GUI thread, while it is set (the widget
// side tells the user); an empty function removes it.
void set_open_failure_handler(std::function<void(const QUrl &url)> handler);
// Tells the open-failure handler, when one is set, that nothing could open `url`.
void report_open_failure(const QUrl &url);
void open_file_folder(const QString &path);
bool open_file(const QString &path);
// Opens the folder that holds the file (the file itself is not selected).
void open_file_folder_and_select_file(const QString &path);
void open_url(const QString &address);
