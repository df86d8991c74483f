#pragma once

// Shared by the enhancer tests: raw PCM files, an ffmpeg wrapper that records its calls, and a
// receiver of run outcomes on the GUI thread.

#include "job_test_helpers.h"

#include "base/storage_path.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QStringList>
#include <QVector>

#include <cmath>
#include <cstdio>
#include <unistd.h>

// Raw 16-bit PCM of `count` samples of a seeded noise at `amplitude` (0..1).
inline QVector<qint16> noise_samples(int count, double amplitude = 0.3, quint32 seed = 1)
{
    QVector<qint16> samples(count);
    quint32 x = seed;
    for (int i = 0; i < count; ++i) {
        x = x * 1664525u + 1013904223u;
        const double unit = double(x >> 8) / double(1 << 24) * 2.0 - 1.0;
        samples[i] = qint16(std::lround(unit * amplitude * 32767.0));
    }
    return samples;
}

inline bool write_pcm(const QString &path, const QVector<qint16> &samples)
{
    QFile f(path);
    const qint64 bytes = qint64(samples.size()) * 2;
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate)
           && f.write(reinterpret_cast<const char *>(samples.constData()), bytes) == bytes;
}

inline QVector<qint16> read_pcm(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = f.readAll();
    QVector<qint16> samples(data.size() / 2);
    memcpy(samples.data(), data.constData(), size_t(samples.size()) * 2);
    return samples;
}

// Root mean square of samples [from, to) of the signal, in full-scale units.
inline double rms(const QVector<qint16> &samples, int from, int to)
{
    double sum = 0.0;
    to = qMin(to, samples.size());
    for (int i = from; i < to; ++i)
        sum += double(samples[i]) * samples[i];
    return to > from ? std::sqrt(sum / (to - from)) / 32768.0 : 0.0;
}

// A folder holding an "ffmpeg" that cannot be started (its interpreter does not exist).
inline QString write_unstartable_ffmpeg(const QString &dir)
{
    QDir().mkpath(dir);
    const QString path = dir + "/ffmpeg";
    if (!touch_file(path, "#!/nonexistent/interpreter\n"))
        return QString();
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return dir;
}

// Every file that denoise runs, loudness steps and export jobs write in the temporary folder.
inline QStringList enhancer_run_files()
{
    return QDir(StoragePath::defaultTempPath())
        .entryList({".pending_*", ".voice_*", ".music_*"}, QDir::Files | QDir::Hidden);
}

// The process has ended (and was reaped, or waits to be).
inline bool process_ended(qint64 pid)
{
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray text = stat.readAll();
    const int close = text.lastIndexOf(')');
    return close >= 0 && text.mid(close + 2, 1) == "Z";
}

// Catches what the code under test writes to a C stream (stdout or stderr).
class StreamCapture
{
public:
    StreamCapture(FILE *stream, const QString &path)
        : m_stream(stream)
        , m_path(path)
    {
        fflush(m_stream);
        m_saved = dup(fileno(m_stream));
        FILE *target = fopen(QFile::encodeName(path).constData(), "w");
        dup2(fileno(target), fileno(m_stream));
        fclose(target);
    }
    ~StreamCapture() { text(); }
    // Ends the capture (once) and returns what was written.
    QByteArray text()
    {
        if (m_saved >= 0) {
            fflush(m_stream);
            dup2(m_saved, fileno(m_stream));
            close(m_saved);
            m_saved = -1;
            QFile f(m_path);
            if (f.open(QIODevice::ReadOnly))
                m_text = f.readAll();
        }
        return m_text;
    }

private:
    FILE *m_stream;
    QString m_path;
    int m_saved = -1;
    QByteArray m_text;
};

// An "ffmpeg" for the application folder that stores each call's arguments (one a line) in
// calls/<pid> and runs the real ffmpeg. A number in the file "wav_exit" makes the WAV conversion
// (the call that reads a denoised ".out.pcm") exit with it instead, without writing anything, or
// after writing the start of a WAV header to its output when the file "wav_partial" exists too; a
// number of seconds in "wav_delay" makes the WAV conversion wait that long first; the files
// "pcm_hang", "wav_hang" and "loudnorm_hang" make the decoding call (the one with "s16le" output),
// the WAV conversion and the loudness step sleep until they are killed; the file "export_hang"
// makes an export call (one that begins with "-hide_banner") write a byte to its output and then
// sleep until it is killed; the files "pcm_full", "loudnorm_full" and "export_full" make the
// decoding call, the loudness step and the export write their output to /dev/full, as if the disk
// were full.
class FfmpegRecorder
{
public:
    FfmpegRecorder(const QString &dir, const QString &realFfmpeg)
        : m_dir(dir)
    {
        QDir().mkpath(dir + "/calls");
        const QByteArray d = QFile::encodeName(dir);
        // clang-format off
        const QByteArray real = "'" + QFile::encodeName(realFfmpeg) + "'";
        m_path = write_stub(dir, "ffmpeg",
                            "d='" + d + "'\n"
                            "printf '%s\\n' \"$@\" > \"$d/calls/$$\"\n"
                            // The output, /dev/full, in the format its name gave.
                            "to_full() { n=$#; i=0; for a; do i=$((i+1)); shift; "
                            "if [ $i -lt $n ]; then set -- \"$@\" \"$a\"; continue; fi; "
                            "case \"$a\" in *.wav) set -- \"$@\" -f wav ;; *.mp3) set -- \"$@\" -f mp3 ;; esac; "
                            "set -- \"$@\" /dev/full; "
                            "done; exec " + real + " -y \"$@\"; }\n"
                            "case \"$*\" in *.out.pcm*)\n"
                            "  if [ -f \"$d/wav_hang\" ]; then exec sleep 600; fi\n"
                            "  if [ -f \"$d/wav_delay\" ]; then sleep \"$(cat \"$d/wav_delay\")\"; fi\n"
                            "  if [ -f \"$d/wav_partial\" ]; then for last; do :; done; printf RIFF > \"$last\"; fi\n"
                            "  if [ -f \"$d/wav_exit\" ]; then exit \"$(cat \"$d/wav_exit\")\"; fi ;;\n"
                            "-hide_banner*)\n"
                            "  if [ -f \"$d/export_hang\" ]; then for last; do :; done; printf x > \"$last\"; exec sleep 600; fi\n"
                            "  if [ -f \"$d/export_full\" ]; then to_full \"$@\"; fi ;;\n"
                            "*loudnorm=*)\n"
                            "  if [ -f \"$d/loudnorm_hang\" ]; then exec sleep 600; fi\n"
                            "  if [ -f \"$d/loudnorm_full\" ]; then to_full \"$@\"; fi ;;\n"
                            "*s16le*)\n"
                            "  if [ -f \"$d/pcm_hang\" ]; then exec sleep 600; fi\n"
                            "  if [ -f \"$d/pcm_full\" ]; then to_full \"$@\"; fi ;;\n"
                            "esac\n"
                            "exec " + real + " \"$@\"\n");
        // clang-format on
    }
    QString path() const { return m_path; }
    void setWavExit(int code, bool writePartial = false)
    {
        replace_file(m_dir + "/wav_exit", QByteArray::number(code));
        if (writePartial)
            touch_file(m_dir + "/wav_partial");
    }
    void setPcmHang() { touch_file(m_dir + "/pcm_hang"); }
    void setWavDelay(double seconds)
    {
        replace_file(m_dir + "/wav_delay", QByteArray::number(seconds));
    }
    void setExportHang() { touch_file(m_dir + "/export_hang"); }
    void setWavHang() { touch_file(m_dir + "/wav_hang"); }
    void setLoudnessHang() { touch_file(m_dir + "/loudnorm_hang"); }
    // "pcm", "loudnorm" or "export": that call writes to /dev/full.
    void setFull(const char *call) { touch_file(m_dir + "/" + call + "_full"); }
    void clear()
    {
        QFile::remove(m_dir + "/wav_hang");
        QFile::remove(m_dir + "/loudnorm_hang");
        QFile::remove(m_dir + "/wav_delay");
        QFile::remove(m_dir + "/wav_exit");
        QFile::remove(m_dir + "/wav_partial");
        QFile::remove(m_dir + "/pcm_hang");
        QFile::remove(m_dir + "/export_hang");
        for (const char *call : {"pcm", "loudnorm", "export"})
            QFile::remove(m_dir + "/" + call + "_full");
        QDir calls(m_dir + "/calls");
        for (const QString &name : calls.entryList(QDir::Files))
            calls.remove(name);
    }
    // Every recorded argument list.
    QList<QStringList> calls() const
    {
        QList<QStringList> result;
        QDir calls(m_dir + "/calls");
        for (const QString &name : calls.entryList(QDir::Files)) {
            QFile f(calls.filePath(name));
            if (!f.open(QIODevice::ReadOnly))
                continue;
            QString text = QString::fromUtf8(f.readAll());
            if (text.endsWith('\n'))
                text.chop(1);
            result << text.split('\n');
        }
        return result;
    }
    // The process ids of every recorded call (the stub runs as the process its caller started).
    QList<qint64> pids() const
    {
        QList<qint64> result;
        for (const QString &name : QDir(m_dir + "/calls").entryList(QDir::Files))
            result << name.toLongLong();
        return result;
    }
    // The recorded lists that contain `argument`.
    QList<QStringList> callsWith(const QString &argument) const
    {
        QList<QStringList> result;
        for (const QStringList &call : calls())
            if (call.contains(argument))
                result << call;
        return result;
    }

private:
    QString m_dir;
    QString m_path;
};
