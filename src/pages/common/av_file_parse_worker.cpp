#include "pages/common/av_file_parse_worker.h"

#include "common/utils.h"
#include "media/ffmpeg_command.h"
#include "media/ffmpeg_job.h"
#include "network/ga_events.h"
#include "storage_path.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

namespace {

const char *const kMusicIcon = ":/image/music.png";

} // namespace

AVFileParseWorker::AVFileParseWorker(QObject *parent)
    : AddFileParseWorker(false, parent)
{
    qRegisterMetaType<AVFileParseWorker::AVFileInfo>("AVFileInfo");
    qRegisterMetaType<AVFileParseWorker::AVFileInfo>("AVFileParseWorker::AVFileInfo");
}

AVFileParseWorker::~AVFileParseWorker() = default;

void AVFileParseWorker::parseFile(const QString &path)
{
    if (!beginParseFile(path))
        return;
    // ffprobe and ffmpeg read a relative name such as "concat:x" as a protocol, not as a file.
    const QString absolutePath = QFileInfo(path).absoluteFilePath();

    FFProbe probe;
    if (!probe.run(absolutePath, ProbeTimeoutMs)) {
        qDebug() << "[add file] Probe Media Info failed" << path;
        addCantParseFile(path);
        return;
    }
    if (m_videoFrameRequired && probe.videoWidth() == 0) {
        qDebug() << "[add file] Video but has not frame" << path;
        addCantParseFile(path);
        return;
    }
    if (!(probe.mediaDuration() > 0)) {
        qDebug() << "[add file] Video has no duration" << path;
        addCantParseFile(path);
        return;
    }
    if (isCanceled())
        return;

    if (m_videoFrameRequired)
        ga_send_event_import_gif_file_resolution(probe.videoWidth(), probe.videoHeight());
    else
        ga_send_event_import_file_resolution(probe.videoWidth(), probe.videoHeight());

    AVFileInfo record;
    record.path = path;
    record.thumbnail = makeThumbnail(absolutePath, probe);
    record.mediaInfo = probe.getMediaInfo();
    if (!isCanceled())
        emit sFileAdded(record);
}

QPixmap AVFileParseWorker::makeThumbnail(const QString &absolutePath, const FFProbe &probe)
{
    const QString picture = StoragePath::defaultCachePath()
                            + QUuid::createUuid().toString(QUuid::WithBraces) + "thumbnail.png";
    bool started = false;
    {
        FfmpegJob job;
        job.setArguments(FFmpegCommand::thumbnails(absolutePath, picture));
        QElapsedTimer clock;
        clock.start();
        job.start();
        started = job.waitForStarted(ThumbnailTimeoutMs);
        if (started)
            job.waitForFinished(qMax(0, ThumbnailTimeoutMs - int(clock.elapsed())));
    }
    make_thumbnail(picture, ThumbnailWidth, ThumbnailHeight);

    // Sound only: the music icon, once ffmpeg could run at all (else every file is plain white).
    const bool music = started && (!probe.hasVideo() || probe.videoWidth() == 0);
    QPixmap thumbnail;
    if (!isCanceled())
        thumbnail = QPixmap(music ? QString::fromLatin1(kMusicIcon) : picture);
    // The picture is only a step on the way, the white one behind the music icon too.
    QFile::remove(picture);
    return thumbnail;
}
