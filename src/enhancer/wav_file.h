#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The WAV files of the enhancer: 16-bit PCM.

// The 44-byte header of a 16-bit PCM WAV of `dataBytes` bytes of samples. A length past what the
// header can hold is declared as unknown (0xFFFFFFFF, read to the end of the file).
QByteArray wav_header(qint64 dataBytes, int channels, int sampleRate);

// The length in seconds of the WAV at `path`, from its header (its "fmt " and "data" chunks); a
// length declared as unknown, or longer than the file holds, is taken from the file's size.
// Negative when the file is no WAV or cannot be read.
double wav_seconds(const QString &path);

// ffmpeg `arguments` whose input `path` (given with "-i") is read while it is written, up to its
// first `bytes` bytes: ffmpeg waits at its end for more until it has them all (or nothing came
// for a long while).
QStringList read_while_written(const QStringList &arguments, const QString &path, qint64 bytes);
