#pragma once

#include "job_test_helpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>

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
            replace_file(m_dir + "/mode", mode);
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
