#pragma once

// Images, thumbnails and fonts.

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

// The picture fitted into a white width x height canvas, saved over the same path and returned.
QImage make_thumbnail(const QString &path, int width, int height);
bool image_from_file(QImage &target, const QString &path, const QSize &limit);
bool pixmap_from_file(QPixmap &target, const QString &path, const QSize &limit);
QSize image_size(const QString &path);
QPixmap get_round_rect_pixmap(const QPixmap &picture, const QSize &size, int radius);
// Registers the font file (resource paths allowed); its first family name, or empty.
QString loadFontFamilyFromFiles(const QString &path);
