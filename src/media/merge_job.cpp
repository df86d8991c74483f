#include "media/merge_job.h"

#include "base/storage_path.h"
#include "common/utils_file.h"
#include "media/av_converter_post_job_action.h"
#include "media/ffmpeg_command.h"
#include "media/ffmpeg_job.h"
#include "media/media_row_record.h"
#include "media/post_job_action.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QVector>

#include <utility>

namespace {

// Removes what a merge job leaves behind. A child of the job, so it goes after the job has ended
// its process: the concat list goes when the run ends, and the output of a stopped run (whose job
// may be deleted before it reports its end) goes with the job.
class MergeLeftovers : public QObject
{
public:
    MergeLeftovers(FfmpegJob *job, const QString &listFile, const QString &output)
        : QObject(job)
        , m_listFile(listFile)
        , m_output(output)
    {
        connect(job, &AbstractJob::jobStateChanged, this, [this](int, AbstractJob::JobState state) {
            m_state = state;
            if (state == AbstractJob::Finished || state == AbstractJob::Failed)
                removeList();
        });
    }

    ~MergeLeftovers() override
    {
        removeList();
        if (m_state == AbstractJob::Stopped && QFile::exists(m_output)) {
            QFile::remove(m_output);
            qDebug().noquote() << "[merge] removed the output of a stopped merge:" << m_output;
        }
    }

private:
    void removeList()
    {
        if (!m_listFile.isEmpty())
            QFile::remove(std::exchange(m_listFile, QString()));
    }

    QString m_listFile;
    QString m_output;
    AbstractJob::JobState m_state = AbstractJob::New;
};

} // namespace

QString prepare_merge_job(FfmpegJob *job, const QList<MediaRowRecord *> &clips,
                          const AVOutputFormat &format, const QPixmap &thumbnail)
{
    MediaRowRecord *first = clips.first();
    const QString baseName = QFileInfo(first->getFileName()).completeBaseName();
    QString output = generate_not_duplication_filename(
        StoragePath::storagePath() + QCoreApplication::translate("AVMergerPage", "merged") + "__"
        + baseName + "." + format.suffix);
    if (format.suffix.toLower() == QLatin1String("m4r")) {
        output = StoragePath::defaultTempPath() + job->getTempFileName() + ".m4a";
        job->setPostJobAction(
            new AVConverterPostJobAction(output, *first, QStringLiteral("m4r"), true, thumbnail));
    } else {
        job->setPostJobAction(
            new AVConverterPostJobAction(output, *first, format.suffix, true, thumbnail));
    }
    job->setPostJobFailedAction(new ConvertPostJobFailedAction(output));
    job->setObjectName(output);

    QSet<QString> suffixes;
    qint64 durationMs = 0;
    QVector<FFmpegCommand::VideoToMerge> videos;
    QStringList paths;
    bool oneFormat = true;
    const FFProbe::MediaInfo reference = first->getMediaInfo();
    for (const MediaRowRecord *clip : clips) {
        suffixes.insert(QFileInfo(clip->getFileName()).suffix().toLower());
        durationMs += clip->getDurationSeconds() * 1000;
        videos.append({clip->getFileName(), clip->getMediaInfo()});
        paths << clip->getFileName();
        if (clip != first && !reference.isSameFormat(clip->getMediaInfo()))
            oneFormat = false;
    }
    suffixes.insert(format.suffix.toLower());
    const bool oneSuffix = suffixes.size() == 1;
    job->setDurationMS(durationMs);

    QString listFile;
    if (oneFormat) {
        QString error;
        listFile = FFmpegCommand::writeConcatList(paths, &error);
        if (listFile.isEmpty())
            qWarning().noquote() << "[merge] no concat list, merging through the filter graph:"
                                 << error;
    }
    if (!listFile.isEmpty())
        job->setArguments(FFmpegCommand::mergeVideoFast(listFile, output, oneSuffix, format));
    else
        job->setArguments(FFmpegCommand::mergeVideoByConcatVideoFilter(videos, output, format));
    new MergeLeftovers(job, listFile, output);
    return output;
}
