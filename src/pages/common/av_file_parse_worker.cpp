#include "pages/common/av_file_parse_worker.h"

#include "common/utils.h"
#include "media/ffmpeg_command.h"
#include "media/ffmpeg_job.h"
#include "network/ga_events.h"
#include "network/ganalytics.h"
#include "storage_path.h"

#include <QDebug>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

namespace {

const char *const kMusicIcon = ":/image/music.png";

} // namespace

AVFileParseWorker::AVFileParseWorker(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<AVFileParseWorker::AVFileInfo>("AVFileInfo");
    qRegisterMetaType<AVFileParseWorker::AVFileInfo>("AVFileParseWorker::AVFileInfo");
    // The analytics client is made on first use; make sure that happens here, on the GUI thread,
    // and not on the worker's thread where its timer would never run.
    GAnalytics::instance();
}

AVFileParseWorker::~AVFileParseWorker() = default;

void AVFileParseWorker::setCanceled()
{
    m_canceled.store(true, std::memory_order_relaxed);
}

void AVFileParseWorker::process()
{
    countFiles();
    // A run canceled while counting parses nothing.
    if (!isCanceled())
        parseFiles();
    emit sFinished(m_unsupportedFileList, m_cantParseFileList);
}

template <class Visit>
void AVFileParseWorker::walkFolder(const QString &folder, Visit visit)
{
    QDirIterator it(folder, QDir::Files | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        if (isCanceled())
            return;
        visit(file);
    }
}

void AVFileParseWorker::countFiles()
{
    for (const QString &path : qAsConst(m_folderOrFileList)) {
        const QFileInfo info(path);
        if (info.isFile()) {
            ++m_totalCount;
        } else if (info.isDir()) {
            walkFolder(path, [this, &path](const QString &) {
                ++m_totalCount;
                emit sProgressUpdated(tr("Count the number of files for %1").arg(path), m_currentCount,
                                      m_totalCount);
            });
        }
        if (isCanceled())
            return;
    }
}

void AVFileParseWorker::parseFiles()
{
    for (const QString &path : qAsConst(m_folderOrFileList)) {
        const QFileInfo info(path);
        if (info.isFile())
            parseFile(path);
        else if (info.isDir())
            walkFolder(path, [this](const QString &file) { parseFile(file); });
        if (isCanceled())
            return;
    }
}

void AVFileParseWorker::parseFile(const QString &path)
{
    ++m_currentCount;
    emit sProgressUpdated(path, m_currentCount, m_totalCount);

    const QFileInfo info(path);
    // ffprobe and ffmpeg read a relative name such as "concat:x" as a protocol, not as a file.
    const QString absolutePath = info.absoluteFilePath();
    const QString suffix = info.suffix().toLower();
    ga_send_event_import_file_suffix(suffix);
    ga_send_event_import_file_size(info.size());

    if (!m_supportedFileSuffixList.contains(suffix)) {
        m_unsupportedFileList << absolutePath;
        return;
    }

    FFProbe probe;
    if (!probe.run(absolutePath, ProbeTimeoutMs)) {
        qDebug() << "[add file] Probe Media Info failed" << path;
        m_cantParseFileList << absolutePath;
        return;
    }
    if (m_videoFrameRequired && probe.videoWidth() == 0) {
        qDebug() << "[add file] Video but has not frame" << path;
        m_cantParseFileList << absolutePath;
        return;
    }
    if (!(probe.mediaDuration() > 0)) {
        qDebug() << "[add file] Video has no duration" << path;
        m_cantParseFileList << absolutePath;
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
