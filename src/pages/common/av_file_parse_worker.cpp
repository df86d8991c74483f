#include "pages/common/av_file_parse_worker.h"

#include "base/storage_path.h"
#include "common/child_process.h"
#include "common/external_program.h"
#include "common/utils_image.h"
#include "media/abstract_job.h"
#include "media/ffmpeg_command.h"
#include "network/ga_events.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

namespace {

const char *const kMusicIcon = ":/image/music.png";

QImage white_thumbnail()
{
    QImage white(AddFileParseWorker::ThumbnailWidth, AddFileParseWorker::ThumbnailHeight,
                 QImage::Format_ARGB32);
    white.fill(Qt::white);
    return white;
}

} // namespace

AVFileParseWorker::AVFileParseWorker(QObject *parent)
    : AddFileParseWorker(false, parent)
{
    qRegisterMetaType<AVFileParseWorker::AVFileInfo>("AVFileInfo");
    qRegisterMetaType<AVFileParseWorker::AVFileInfo>("AVFileParseWorker::AVFileInfo");
}

AVFileParseWorker::~AVFileParseWorker() = default;

void AVFileParseWorker::beforeParse()
{
    m_ffprobe = find_external_program(QStringLiteral("ffprobe"));
    m_ffmpeg = find_external_program(QStringLiteral("ffmpeg"));
    m_nice = AbstractJob::niceProgram();
    m_cacheDir = StoragePath::defaultCachePath();
}

AddFileParseWorker::Outcome AVFileParseWorker::probeFile(const QString &path)
{
    // ffprobe and ffmpeg read a relative name such as "concat:x" as a protocol, not as a file.
    const QString absolutePath = QFileInfo(path).absoluteFilePath();
    if (!QFileInfo(absolutePath).isReadable())
        return refuse(path, tr("The file cannot be opened."));

    FFProbe probe;
    probe.setProgram(m_ffprobe);
    const ProbeRead read = runProbe(probe, absolutePath);
    if (read == ProbeRead::TimedOut)
        return refuse(path, probeTimedOutReason());
    if (read != ProbeRead::Read) {
        qDebug() << "[add file] Probe Media Info failed" << path;
        return refuse(path, tr("No audio or video could be read from the file."));
    }
    if (m_videoFrameRequired && probe.videoWidth() == 0) {
        qDebug() << "[add file] Video but has not frame" << path;
        return refuse(path, tr("The file has no video."));
    }
    if (!(probe.mediaDuration() > 0)) {
        qDebug() << "[add file] Video has no duration" << path;
        return refuse(path, tr("The file has no duration."));
    }
    if (isCanceled())
        return {};

    const bool video = probe.hasVideo() && probe.videoWidth() > 0;
    const QImage thumbnail = video ? makeThumbnail(absolutePath) : QImage();
    const FFProbe::MediaInfo info = probe.getMediaInfo();
    return [this, path, info, thumbnail, video] {
        if (isCanceled())
            return;
        if (m_videoFrameRequired)
            ga_send_event_import_gif_file_resolution(info.video.width, info.video.height);
        else
            ga_send_event_import_file_resolution(info.video.width, info.video.height);
        AVFileInfo record;
        record.path = path;
        record.mediaInfo = info;
        if (video) {
            record.thumbnail = QPixmap::fromImage(thumbnail);
        } else {
            // Sound only: the music icon, where ffmpeg exists at all (else every file is plain
            // white).
            record.thumbnail = m_ffmpeg.isEmpty() ? QPixmap::fromImage(white_thumbnail())
                                                  : QPixmap(QString::fromLatin1(kMusicIcon));
        }
        emit sFileAdded(record);
    };
}

QImage AVFileParseWorker::makeThumbnail(const QString &absolutePath) const
{
    const QString picture =
        m_cacheDir + QUuid::createUuid().toString(QUuid::WithBraces) + "thumbnail.png";
    if (!m_ffmpeg.isEmpty()) {
        const QStringList arguments = FFmpegCommand::thumbnails(absolutePath, picture);
        ChildProcess run;
        run.setErrorChannel(ChildProcess::DiscardErrors);
        const bool started = m_nice.isEmpty()
                                 ? run.start(m_ffmpeg, arguments)
                                 : run.start(m_nice, QStringList {"-n", "3", m_ffmpeg} + arguments);
        // A run still going at the limit is killed with the process object.
        if (started)
            run.waitForFinished(ThumbnailTimeoutMs);
    }
    const QImage thumbnail = make_thumbnail(picture, ThumbnailWidth, ThumbnailHeight);
    // The picture is only a step on the way.
    QFile::remove(picture);
    return thumbnail;
}
