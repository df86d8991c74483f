#pragma once

// Shared by the compressor tests: row records as the compressor page makes them.

#include "job_test_helpers.h"
#include "media/ffprobe.h"
#include "pages/common/av_converter_list_widget_item.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

// A probe result of a file that was never probed.
inline FFProbe::MediaInfo made_up_media(int width, int height, double seconds, int videoBitRate = 0,
                                        int audioBitRate = 0)
{
    FFProbe::MediaInfo info;
    info.video.hasVideo = width > 0;
    info.video.width = width;
    info.video.height = height;
    info.video.bitRate = videoBitRate;
    info.audio.hasAudio = true;
    info.audio.bitRate = audioBitRate;
    info.meta.duration = seconds;
    return info;
}

// A compressor row for `path` with `info`, its output format as the page sets it: the source's
// suffix in lower case, audio for a row without video.
inline std::unique_ptr<AVConverterListWidgetItem> compressor_row(const QString &path,
                                                                 const FFProbe::MediaInfo &info)
{
    auto row = std::make_unique<AVConverterListWidgetItem>(Database::Compressor);
    row->setFileName(path);
    row->setMediaInfo(info);
    AVOutputFormat format;
    if (!row->hasVideo())
        format.mediaType = 0;
    format.suffix = QFileInfo(path).suffix().toLower();
    row->setOutputFormat(format);
    return row;
}

// The same for a real file, probed with the real ffprobe; null when the probe fails.
inline std::unique_ptr<AVConverterListWidgetItem> probed_compressor_row(const QString &path)
{
    FFProbe probe;
    if (!probe.run(path, 3000))
        return nullptr;
    return compressor_row(path, probe.getMediaInfo());
}

// A stub ffmpeg in `dir` that records each call's arguments (one a line) in calls/<pid> and runs
// the real ffmpeg; setMode("fail") makes a conversion exit 1 at once instead, setMode("hang") makes
// it write its output file and sleep until it is killed (the encoder listing always runs). Place it
// with set_external_program_dir(dir).
class CompressorFfmpeg
{
public:
    CompressorFfmpeg(const QString &dir, const QString &realFfmpeg)
        : m_dir(dir)
    {
        QDir().mkpath(dir + "/calls");
        const QByteArray d = QFile::encodeName(dir);
        m_path =
            write_stub(dir, "ffmpeg",
                       "d='" + d
                           + "'\n"
                             "printf '%s\\n' \"$@\" > \"$d/calls/$$\"\n"
                             "mode=$(cat \"$d/mode\" 2>/dev/null)\n"
                             "case \"$*\" in *-encoders*) mode= ;; esac\n"
                             "case \"$mode\" in\n"
                             "fail) exit 1 ;;\n"
                             "partial) for last; do :; done; echo x > \"$last\"; exit 1 ;;\n"
                             "hang) for last; do :; done; echo x > \"$last\"; exec sleep 600 ;;\n"
                             "esac\n"
                             "exec '"
                           + QFile::encodeName(realFfmpeg) + "' \"$@\"\n");
    }
    bool isValid() const { return !m_path.isEmpty(); }
    // "fail", "partial" (writes a little of its output, then fails), "hang" or empty for the
    // real run.
    void setMode(const QByteArray &mode)
    {
        if (mode.isEmpty())
            QFile::remove(m_dir + "/mode");
        else
            touch_file(m_dir + "/mode", mode);
    }
    // The arguments of the call that wrote `output` (its last argument); empty when none did.
    QStringList callFor(const QString &output) const
    {
        const QList<QStringList> calls = callsFor(output);
        return calls.isEmpty() ? QStringList() : calls.first();
    }
    // Every call that wrote `output`, in the order they were made.
    QList<QStringList> callsFor(const QString &output) const
    {
        QDir calls(m_dir + "/calls");
        QList<QStringList> found;
        for (const QFileInfo &file :
             calls.entryInfoList(QDir::Files, QDir::Time | QDir::Reversed)) {
            QFile f(file.filePath());
            if (!f.open(QIODevice::ReadOnly))
                continue;
            QStringList args = QString::fromUtf8(f.readAll()).split('\n');
            if (!args.isEmpty() && args.last().isEmpty())
                args.removeLast();
            if (!args.isEmpty() && args.last() == output)
                found << args;
        }
        return found;
    }

private:
    QString m_dir;
    QString m_path;
};
