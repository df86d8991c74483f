#include "downloader/download_filing.h"

#include "common/move_file.h"
#include "common/utils_file.h"
#include "downloader/library_item.h"
#include "downloader/ormelmobileutil.h"
#include "media/ffprobe.h"

#include <QFileInfo>

namespace {

constexpr int kProbeTimeoutMs = 3000;

} // namespace

QString move_into_storage(const QString &source, const QString &wanted, QString *error,
                          const std::atomic_bool *cancel)
{
    const QString target = generate_not_duplication_filename(wanted);
    check_and_makedir(QFileInfo(target).absolutePath());
    return move_file(source, target, error, cancel) ? target : QString();
}

DownloadFilingResult file_download(const DownloadFilingPlan &plan, const std::atomic_bool *cancel)
{
    DownloadFilingResult result;
    result.seconds = Ormelmobileutil::GetMediaDuration(plan.source);
    result.destination = move_into_storage(plan.source, plan.target, &result.error, cancel);
    result.filed = !result.destination.isEmpty();
    if (!result.filed) {
        result.destination = plan.target;
        return result;
    }
    result.size = QFileInfo(result.destination).size();
    FFProbe probe;
    probe.setProgram(plan.ffprobe);
    if (probe.run(result.destination, kProbeTimeoutMs)) {
        result.probed = true;
        result.height = probe.videoHeight();
        result.probedSeconds = probe.getMediaInfo().meta.duration;
    }
    return result;
}

QString file_title(const QString &title)
{
    QString out;
    for (const QChar c : title) {
        if (c.category() != QChar::Other_Control && c.category() != QChar::Other_Format)
            out += c;
    }
    int start = 0;
    while (start < out.size() && (out.at(start) == QLatin1Char('.') || out.at(start).isSpace()))
        ++start;
    out = out.mid(start);
    return out.isEmpty() ? QStringLiteral("unknown") : out;
}

QString archive_extension(quint32 filetype)
{
    if (filetype & LibraryItem::Music)
        return QStringLiteral("mp3");
    if (filetype & LibraryItem::Video)
        return QStringLiteral("mp4");
    if (filetype & LibraryItem::Subtitles)
        return QStringLiteral("vtt");
    if (filetype & LibraryItem::Photo)
        return QStringLiteral("png");
    return QString();
}
