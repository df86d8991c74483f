#include "pages/image_converter/image_file_parse_worker.h"

#include "base/storage_path.h"
#include "common/child_process.h"
#include "common/utils_image.h"
#include "media/image_convert_job.h"
#include "network/ganalytics.h"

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

void ImageFileParseWorker::beforeParse()
{
    m_tempDir = StoragePath::defaultTempPath();
    m_identify = ImageProbe::identifyProgram();
    m_convert = ImageConvertJob::convertProgram();
    m_nice = AbstractJob::niceProgram();
}

AddFileParseWorker::Outcome ImageFileParseWorker::probeFile(const QString &path)
{
    // The tools would read a relative name such as "-x.png" or "gif:x.png" as an option or a
    // format.
    const QString absolutePath = QFileInfo(path).absoluteFilePath();
    if (!QFileInfo(absolutePath).isReadable())
        return refuse(path, tr("The file cannot be opened."));

    ImageProbe probe;
    probe.setProgram(m_identify);
    if (!probe.run(absolutePath, ProbeTimeoutMs) || !probe.getMetaInfo().isValidImage()) {
        qDebug() << "[add image] Probe Image Info failed" << path;
        return refuse(path, tr("No picture could be read from the file."));
    }
    if (isCanceled())
        return {};

    const QImage thumbnail = makeThumbnail(absolutePath);
    const ImageProbe::MetaInfo metaInfo = probe.getMetaInfo();
    return [this, path, thumbnail, metaInfo] {
        if (isCanceled())
            return;
        GAnalytics::instance()->sendEvent(QStringLiteral("G_import_files"));
        ImageFileInfo record;
        record.path = path;
        record.thumbnail = QPixmap::fromImage(thumbnail);
        record.metaInfo = metaInfo;
        emit sFileAdded(record);
    };
}

QImage ImageFileParseWorker::makeThumbnail(const QString &absolutePath) const
{
    const QString picture =
        m_tempDir + QUuid::createUuid().toString(QUuid::WithBraces) + "_thumbnail.png";
    if (!m_convert.isEmpty()) {
        // As the image jobs run the tool; a run still going at the limit is killed with the process
        // object.
        const QStringList arguments = ImageConvertJob::thumbnailArguments(absolutePath, picture);
        ChildProcess run;
        run.setErrorChannel(ChildProcess::DiscardErrors);
        const bool started =
            m_nice.isEmpty() ? run.start(m_convert, arguments)
                             : run.start(m_nice, QStringList {"-n", "3", m_convert} + arguments);
        if (started)
            run.waitForFinished(ThumbnailTimeoutMs);
    }
    const QImage thumbnail = make_thumbnail(picture, ThumbnailWidth, ThumbnailHeight);
    // The image holds the picture; the file was only a step on the way.
    QFile::remove(picture);
    return thumbnail;
}
