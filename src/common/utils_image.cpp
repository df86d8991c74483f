#include "common/utils_image.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>

QImage make_thumbnail(const QString &path, int width, int height)
{
    QImage canvas(width, height, QImage::Format_ARGB32);
    canvas.fill(Qt::white);

    QImage picture(path);
    if (!picture.isNull()) {
        if (picture.width() > width || picture.height() > height)
            picture = picture.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QPainter painter(&canvas);
        painter.drawImage((width - picture.width()) / 2, (height - picture.height()) / 2, picture);
    }
    canvas.save(path);
    return canvas;
}

namespace {

// Opens a reader on the file, scaled into `limit` when that is valid and the picture exceeds it.
bool open_scaled_reader(QImageReader &reader, const char *caller, const QString &path,
                        const QSize &limit)
{
    if (!QFileInfo::exists(path)) {
        qDebug() << caller << "[load_image_from_file] Image File not exist" << path;
        return false;
    }
    reader.setFileName(path);
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead())
        return false;
    const QSize size = reader.size();
    if (limit.width() > 0 && limit.height() > 0
        && (size.width() > limit.width() || size.height() > limit.height()))
        reader.setScaledSize(size.scaled(limit, Qt::KeepAspectRatio));
    return true;
}

} // namespace

bool image_from_file(QImage &target, const QString &path, const QSize &limit)
{
    QImageReader reader;
    if (!open_scaled_reader(reader, "image_from_file", path, limit))
        return false;
    reader.read(&target);
    return true;
}

bool pixmap_from_file(QPixmap &target, const QString &path, const QSize &limit)
{
    QImageReader reader;
    if (!open_scaled_reader(reader, "pixmap_from_file", path, limit))
        return false;
    target = QPixmap::fromImageReader(&reader, Qt::AutoColor);
    return true;
}

QSize image_size(const QString &path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.size();
}

QPixmap get_round_rect_pixmap(const QPixmap &picture, const QSize &size, int radius)
{
    if (picture.isNull())
        return picture;
    const QPixmap scaled = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (scaled.isNull())
        return QPixmap();

    QPixmap canvas(scaled.size());
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(canvas.rect()), radius, radius, Qt::AbsoluteSize);
    painter.setClipPath(clip);
    painter.drawPixmap(0, 0, scaled);
    painter.end();
    return canvas;
}

QString loadFontFamilyFromFiles(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "Open font file error";
        return QString();
    }
    const int id = QFontDatabase::addApplicationFontFromData(file.readAll());
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString() : families.first();
}
