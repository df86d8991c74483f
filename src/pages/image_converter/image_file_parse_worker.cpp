#include "pages/image_converter/image_file_parse_worker.h"

#include "common/utils.h"
#include "media/image_convert_job.h"
#include "network/ganalytics.h"
#include "storage_path.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

ImageFileParseWorker::ImageFileParseWorker(QObject *parent)
    : AddFileParseWorker(true, parent)
{
    qRegisterMetaType<ImageFileParseWorker::ImageFileInfo>("ImageFileInfo");
    qRegisterMetaType<ImageFileParseWorker::ImageFileInfo>("ImageFileParseWorker::ImageFileInfo");
}

ImageFileParseWorker::~ImageFileParseWorker() = default;

void ImageFileParseWorker::parseFile(const QString &path)
{
    if (!beginParseFile(path))
        return;
    // The tools would read a relative name such as "-x.png" or "gif:x.png" as an option or a format.
    const QString absolutePath = QFileInfo(path).absoluteFilePath();

    ImageProbe probe;
    if (!probe.run(absolutePath, ProbeTimeoutMs) || !probe.getMetaInfo().isValidImage()) {
        qDebug() << "[add image] Probe Image Info failed" << path;
        addCantParseFile(path);
        return;
    }
    if (isCanceled())
        return;

    GAnalytics::instance()->sendEvent(QStringLiteral("G_import_files"));

    ImageFileInfo record;
    record.path = path;
    record.thumbnail = makeThumbnail(absolutePath);
    record.metaInfo = probe.getMetaInfo();
    if (!isCanceled())
        emit sFileAdded(record);
}

QPixmap ImageFileParseWorker::makeThumbnail(const QString &absolutePath)
{
    const QString picture = StoragePath::defaultTempPath()
                            + QUuid::createUuid().toString(QUuid::WithBraces) + "_thumbnail.png";
    {
        // Outside the job manager; a process still running at the limit ends with the job.
        ImageConvertJob job;
        job.startThumbnail(absolutePath, picture);
        job.waitForFinished(ThumbnailTimeoutMs);
    }
    QPixmap thumbnail;
    if (!isCanceled())
        thumbnail = QPixmap::fromImage(make_thumbnail(picture, ThumbnailWidth, ThumbnailHeight));
    // The pixmap holds the picture; the file was only a step on the way.
    QFile::remove(picture);
    return thumbnail;
}
