#pragma once

// Free functions of the accounts library. The first group is the library's own copy of helpers the
// host also has; it stays inside the library, in its internal namespace. The second group is
// exported.

#include "ormel_user_global.h"

#include <QColor>
#include <QFont>
#include <QJsonObject>
#include <QPixmap>
#include <QString>
#include <QStringList>

class QWidget;

// ---- Library-internal helpers ---------------------------------------------------------------

namespace ormel_internal {

// 0 and the object stored when the text (up to its first NUL) is a JSON object; -1 otherwise,
// `out` unchanged.
int parse_json(const QString &text, QJsonObject *out);
QString format_middle_elide_text(const QString &text, const QFont &font, int width);
// Everything before the last "/", or "." for a bare file name.
QString file_dir(const QString &path);
// Prefix match of a web address after trimming; false for texts holding a blank or a line break.
bool is_url(const QString &text);

// The work of the exported dir_exists, mkpath_dir and format_text_width. The library's own code
// calls these, so that a host's functions of the exported names never take its calls over.
bool path_exists(const QString &path);
bool make_path(const QString &path);
int text_width(const QString &text, const QFont &font);

} // namespace ormel_internal

// ---- Exported helpers -----------------------------------------------------------------------

// True when anything (folder or file) exists at the path.
ORMEL_USER_EXPORT bool dir_exists(const QString &path);
// Creates the folder with all missing parents unless something exists there already.
ORMEL_USER_EXPORT bool mkpath_dir(QString path);

ORMEL_USER_EXPORT QString format_dir_path(QString path);
ORMEL_USER_EXPORT QString format_duration_string_use_hms(int seconds);
ORMEL_USER_EXPORT int format_text_width(QString text, QFont font);
ORMEL_USER_EXPORT void reset_widget_width(QString text, int minWidth, QWidget *widget, int margin);
ORMEL_USER_EXPORT QStringList format_urls_array(QString text);
ORMEL_USER_EXPORT QStringList format_urls_text_keepall(QString text);
ORMEL_USER_EXPORT QString removeSpacesBeforeSlashes(QString text);
ORMEL_USER_EXPORT void open_file(QString path);
ORMEL_USER_EXPORT void open_file_folder_and_select_file(QString path);
ORMEL_USER_EXPORT QString format_tooltip_text(QString text);
ORMEL_USER_EXPORT bool is_png_file(QString path);
ORMEL_USER_EXPORT QString check_and_makedir_with_subdir(const QString &base, const QString &sub);
ORMEL_USER_EXPORT QString system_picture_path();
ORMEL_USER_EXPORT bool is_url_v2(QString text);
ORMEL_USER_EXPORT QString country_code();
ORMEL_USER_EXPORT QPixmap rounded_pixmap(const QPixmap &pixmap, int radius);
ORMEL_USER_EXPORT QString hexToRgbaString(const QString &hex, float alpha);
ORMEL_USER_EXPORT void string_to_rgba(QString text, int &r, int &g, int &b, int &a);
ORMEL_USER_EXPORT QColor rgba_to_qcolor(const QString &text);
