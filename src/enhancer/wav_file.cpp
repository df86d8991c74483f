#include "enhancer/wav_file.h"

#include <QFile>
#include <QtEndian>

namespace {

constexpr qint64 kHeaderBytes = 44;
constexpr quint32 kUnknown = 0xFFFFFFFFu;
// A reader of a growing file gives up when nothing came for this long (microseconds).
constexpr qint64 kGrowingTimeoutUs = 120LL * 1000 * 1000;

void put16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void put32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

} // namespace

QByteArray wav_header(qint64 dataBytes, int channels, int sampleRate)
{
    const bool fits = dataBytes >= 0 && dataBytes <= qint64(kUnknown) - (kHeaderBytes - 8);
    QByteArray header;
    header.reserve(int(kHeaderBytes));
    header.append("RIFF");
    put32(header, fits ? quint32(dataBytes + kHeaderBytes - 8) : kUnknown);
    header.append("WAVEfmt ");
    put32(header, 16);
    put16(header, 1); // PCM
    put16(header, quint16(channels));
    put32(header, quint32(sampleRate));
    put32(header, quint32(sampleRate * channels * 2));
    put16(header, quint16(channels * 2));
    put16(header, 16);
    header.append("data");
    put32(header, fits ? quint32(dataBytes) : kUnknown);
    return header;
}

double wav_seconds(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray riff = file.read(12);
    if (riff.size() < 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
        return -1;
    quint32 byteRate = 0;
    for (;;) {
        const QByteArray chunk = file.read(8);
        if (chunk.size() < 8)
            return -1;
        const quint32 size = qFromLittleEndian<quint32>(chunk.constData() + 4);
        const QByteArray id = chunk.left(4);
        if (id == "fmt ") {
            const QByteArray format = file.read(qMin<quint32>(size, 16));
            if (format.size() < 16)
                return -1;
            byteRate = qFromLittleEndian<quint32>(format.constData() + 8);
            if (size > 16 && !file.seek(file.pos() + (size - 16) + (size & 1)))
                return -1;
        } else if (id == "data") {
            if (byteRate == 0)
                return -1;
            const qint64 available = file.size() - file.pos();
            // What is there: a header may promise more than a cut file holds.
            const qint64 bytes = size == kUnknown ? available : qMin(available, qint64(size));
            return double(bytes) / double(byteRate);
        } else if (!file.seek(file.pos() + qint64(size) + (size & 1))) {
            return -1;
        }
    }
}

QStringList read_while_written(const QStringList &arguments, const QString &path, qint64 bytes)
{
    // A reader of the file as it grows; the byte range ends it exactly at the file's end.
    const QString growing =
        QStringLiteral("subfile,,start,0,end,%1,,:file:%2").arg(bytes).arg(path);
    QStringList result;
    for (int i = 0; i < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("-i") && i + 1 < arguments.size()
            && arguments.at(i + 1) == path) {
            result << QStringLiteral("-follow") << QStringLiteral("1")
                   << QStringLiteral("-rw_timeout") << QString::number(kGrowingTimeoutUs)
                   << QStringLiteral("-i") << growing;
            ++i;
            continue;
        }
        result << arguments.at(i);
    }
    return result;
}
