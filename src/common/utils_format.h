#pragma once

// Text and time formatting: sizes, durations, file names, search and SQL texts, elided texts
// and tooltips.

#include <QFont>
#include <QString>

// "--" for size <= 0 with dash set; else "123B", "1.00KB", "1.00MB", "1.00GB" (2 decimals, ".").
QString format_size_string(qint64 size, bool dash = false);
// "mm:ss" below one hour, "hh:mm:ss" from then on; "00:00" for a negative value.
QString format_duration_string(int seconds);
QString seconds_to_hhmmss(qint64 seconds);
QString milliseconds_to_hhmmsszzz(qint64 milliseconds);
qint64 hhmmss_to_seconds(const QString &text);
// Rounded to the nearest millisecond.
qint64 hhmmss_to_miniseconds(const QString &text);
// Characters unfit for file names become spaces, bytes of a name that is not UTF-8 their Latin-1
// characters; at most 128 UTF-16 code units, cut between characters.
QString format_path_name_string(const QString &name);
// Single quotes doubled, for SQL literals.
QString format_sqlite_text(const QString &text);
QString format_search_text(const QString &text);
QString format_elide_text(const QString &text, const QFont &font, int width);
QString format_middle_elide_text(const QString &text, const QFont &font, int width);
QString format_tooltip_text(const QString &text);
