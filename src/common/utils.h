#pragma once

// Free functions shared by every page: text and time formatting, files and folders, addresses,
// clipboard, hashes, JSON, proxy, images and fonts, and the audio format tables.

#include <QDateTime>
#include <QFont>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>

// ---- Text and time formatting -------------------------------------------------------------------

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
QString tooltip_stylesheet();
QString toolbutton_stylesheet();

// ---- Files, folders and file dialogs ------------------------------------------------------------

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
void open_file_folder(const QString &path);
bool open_file(const QString &path);
// Opens the folder that holds the file (the file itself is not selected).
void open_file_folder_and_select_file(const QString &path);
void open_url(const QString &address);

// ---- URLs, clipboard, hashes, JSON and proxy ----------------------------------------------------

bool is_url(const QString &text);
bool contains_url(const QString &text);
QString favicon_url(const QString &address);
QString clipboard_text();
void clipboard_set_text(const QString &text);
QString md5(const QString &text);
QString md5_file(const QString &path);
// 0 and the object stored on success; -1 (target unchanged) when the text is no JSON object.
int parse_json(const QString &text, QJsonObject *out);
// The object of the text, empty when it does not parse or is no object.
void parse_json(const QString &text, QJsonObject &out);
int parse_json_array(const QString &text, QJsonArray *out);
QString json_to_string(const QJsonObject &object);
// The platform proxy as "host:port" ("socks5h://" first for SOCKS5) and "user:password".
bool system_proxy_server(QString &server, QString &credentials);
bool use_system_proxy_server();

// ---- Images, thumbnails and fonts ---------------------------------------------------------------

// The picture fitted into a white width x height canvas, saved over the same path and returned.
QImage make_thumbnail(const QString &path, int width, int height);
bool image_from_file(QImage &target, const QString &path, const QSize &limit);
bool pixmap_from_file(QPixmap &target, const QString &path, const QSize &limit);
QSize image_size(const QString &path);
QPixmap get_round_rect_pixmap(const QPixmap &picture, const QSize &size, int radius);
// Registers the font file (resource paths allowed); its first family name, or empty.
QString loadFontFamilyFromFiles(const QString &path);

// ---- Audio format tables ------------------------------------------------------------------------

// Upper-case output format name -> audio codecs allowed in it, in the order of choice.
extern const QMap<QString, QStringList> audioCodecMap;
// Upper-case audio codec (or audio-only format) name -> allowed sample rates in Hz, ascending.
extern const QMap<QString, QList<int>> m_audioSampleRates;
