#include "media_factory.h"

#include "common/external_program.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>

namespace {

QString num(double value)
{
    return QString::number(value, 'g', 12);
}

// Copies a mono source into every channel at full level ("-ac" would lower it by 3 dB).
QString panFilter(int channels)
{
    QString pan = QString("pan=%1c").arg(channels);
    for (int c = 0; c < channels; ++c)
        pan += QString("|c%1=c0").arg(c);
    return pan;
}

QStringList channelArgs(int channels)
{
    return {"-af", panFilter(channels)};
}

} // namespace

MediaFactory::MediaFactory(const QString &dir)
    : m_dir(QDir(dir).absolutePath())
    , m_ffmpeg(find_external_program("ffmpeg"))
    , m_convert(find_image_program("image_converter/bin/convert", "convert"))
{
    QDir().mkpath(m_dir);
}

bool MediaFactory::isValid() const
{
    return !m_ffmpeg.isEmpty() && QFileInfo(m_dir).isDir();
}

QString MediaFactory::outputPath(const QString &name) const
{
    const QString path = QDir(m_dir).absoluteFilePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    return path;
}

QString MediaFactory::fail(const QString &message)
{
    m_lastError = message;
    qWarning().noquote() << "[media_factory]" << message;
    return QString();
}

QString MediaFactory::make(const QString &name, const QStringList &inputArgs,
                           const QStringList &outputArgs)
{
    QStringList args {"-hide_banner", "-nostdin", "-loglevel", "error", "-y"};
    args << inputArgs << outputArgs;
    return run(m_ffmpeg, "ffmpeg", name, args);
}

bool MediaFactory::makeIn(const QString &folder, const QStringList &args)
{
    MediaFactory media(folder);
    return !args.isEmpty() && media.isValid()
           && !media.make(args.last(), args.mid(0, args.size() - 1)).isEmpty();
}

QString MediaFactory::picture(const QString &name, const QStringList &args)
{
    return run(m_convert, "convert", name, args);
}

QString MediaFactory::run(const QString &program, const QString &tool, const QString &name,
                          QStringList args)
{
    m_lastError.clear();
    if (program.isEmpty())
        return fail(tool + " not found");
    const QString path = outputPath(name);
    QFile::remove(path);
    args << path;

    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // Files the output names beside it (a playlist's segments) land beside it.
    process.setWorkingDirectory(QFileInfo(path).absolutePath());
    process.start(program, args);
    if (!process.waitForStarted(10000))
        return fail(QString("cannot start %1: %2").arg(program, process.errorString()));
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished(5000);
        return fail(QString("%1 timed out making %2").arg(tool, name));
    }
    const QString output = QString::fromLocal8Bit(process.readAll()).trimmed();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return fail(QString("%1 failed making %2 (exit %3): %4")
                        .arg(tool, name)
                        .arg(process.exitCode())
                        .arg(output));
    if (QFileInfo(path).size() <= 0)
        return fail(QString("%1 wrote nothing for %2: %3").arg(tool, name, output));
    return path;
}

QString MediaFactory::tone(const QString &name, double frequency, double seconds, int sampleRate,
                           int channels, const QStringList &extraArgs)
{
    const QString src = QString("aevalsrc=0.5*sin(2*PI*%1*t):s=%2:d=%3")
                            .arg(num(frequency))
                            .arg(sampleRate)
                            .arg(num(seconds));
    return make(name, {"-f", "lavfi", "-i", src}, channelArgs(channels) + extraArgs);
}

QString MediaFactory::noise(const QString &name, NoiseColor color, double seconds, int sampleRate,
                            int channels, double amplitude, const QStringList &extraArgs)
{
    const QString src = QString("anoisesrc=c=%1:r=%2:d=%3:a=%4:s=7")
                            .arg(color == Pink ? "pink" : "white")
                            .arg(sampleRate)
                            .arg(num(seconds))
                            .arg(num(amplitude));
    return make(name, {"-f", "lavfi", "-i", src}, channelArgs(channels) + extraArgs);
}

QString MediaFactory::silence(const QString &name, double seconds, int sampleRate, int channels,
                              const QStringList &extraArgs)
{
    const QString src = QString("anullsrc=r=%1:cl=mono").arg(sampleRate);
    return make(name, {"-f", "lavfi", "-i", src, "-t", num(seconds)},
                channelArgs(channels) + extraArgs);
}

QString MediaFactory::toneInNoise(const QString &name, double frequency, double seconds,
                                  int sampleRate, int channels, double noiseAmplitude,
                                  const QStringList &extraArgs)
{
    // No commas in the expressions: they would split the filter graph.
    const QString f = num(frequency);
    const QString voice =
        QString("aevalsrc=(0.30*sin(2*PI*%1*t)+0.15*sin(4*PI*%1*t)+0.08*sin(6*PI*%1*t))"
                "*(0.5-0.5*cos(2*PI*4*t)):s=%2:d=%3[v]")
            .arg(f)
            .arg(sampleRate)
            .arg(num(seconds));
    const QString hiss = QString("anoisesrc=c=pink:r=%1:d=%2:a=%3:s=3[n]")
                             .arg(sampleRate)
                             .arg(num(seconds))
                             .arg(num(noiseAmplitude));
    const QString graph =
        voice + ";" + hiss + ";[v][n]amix=inputs=2:normalize=0," + panFilter(channels) + "[out]";
    return make(name, {"-filter_complex", graph, "-map", "[out]"}, extraArgs);
}

QString MediaFactory::song(const QString &name, double musicSeconds, double restSeconds,
                           int sampleRate, double noiseAmplitude, const QStringList &extraArgs)
{
    const QString rate = QString::number(sampleRate);
    const QString music = num(musicSeconds);
    const QString seconds = num(musicSeconds + 2 * restSeconds);
    const QString delayMs = num(restSeconds * 1000);
    const QString tones =
        QString("aevalsrc=(0.30*sin(2*PI*220*t)+0.15*sin(4*PI*220*t)+0.08*sin(6*PI*220*t))"
                "*(0.5-0.5*cos(2*PI*4*t))|(0.25*sin(2*PI*330*t)+0.12*sin(4*PI*330*t))"
                "*(0.5-0.5*cos(2*PI*3*t)):s=%1:d=%2[tones]")
            .arg(rate, music);
    const QString hat = QString("anoisesrc=c=white:r=%1:d=%2:a=0.5:s=5,highpass=f=9000,"
                                "highpass=f=9000,highpass=f=9000,lowpass=f=14000,lowpass=f=14000,"
                                "tremolo=f=8:d=0.8,pan=stereo|c1=c0[hat]")
                            .arg(rate, music);
    const QString hiss = QString("anoisesrc=c=white:r=%1:d=%2:a=%3:s=3[nl];"
                                 "anoisesrc=c=white:r=%1:d=%2:a=%3:s=4[nr];"
                                 "[nl][nr]amerge=inputs=2[noise]")
                             .arg(rate, seconds, num(noiseAmplitude));
    const QString graph = tones + ";" + hat + ";" + hiss
                          + QString(";[tones][hat]amix=inputs=2:normalize=0,adelay=%1|%1,"
                                    "apad=whole_dur=%2[music];")
                                .arg(delayMs, seconds)
                          + "[music][noise]amix=inputs=2:normalize=0[out]";
    return make(name, {"-filter_complex", graph, "-map", "[out]"}, extraArgs);
}

QString MediaFactory::video(const QString &name, const QSize &size, double fps, double seconds,
                            bool withAudio, const QStringList &extraArgs)
{
    QStringList input {"-f", "lavfi", "-i",
                       QString("testsrc2=size=%1x%2:rate=%3:duration=%4")
                           .arg(size.width())
                           .arg(size.height())
                           .arg(num(fps))
                           .arg(num(seconds))};
    QStringList output {"-pix_fmt", "yuv420p"};
    if (withAudio) {
        input << "-f"
              << "lavfi"
              << "-i"
              << QString("sine=frequency=440:sample_rate=44100:duration=%1").arg(num(seconds));
        output << "-ac"
               << "2"
               << "-shortest";
    } else {
        output << "-an";
    }
    return make(name, input, output + extraArgs);
}

QString MediaFactory::image(const QString &name, const QSize &size, const QStringList &extraArgs)
{
    const QString src = QString("testsrc2=size=%1x%2:rate=1").arg(size.width()).arg(size.height());
    return make(name, {"-f", "lavfi", "-i", src}, QStringList {"-frames:v", "1"} + extraArgs);
}

QString MediaFactory::corrupt(const QString &name, int bytes)
{
    m_lastError.clear();
    const QString path = outputPath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail(QString("cannot write %1: %2").arg(path, file.errorString()));
    QRandomGenerator random(0x5eed);
    QByteArray data(qMax(bytes, 0), '\0');
    for (char &c : data)
        c = char(random.bounded(256));
    if (file.write(data) != data.size())
        return fail(QString("cannot write %1: %2").arg(path, file.errorString()));
    return path;
}

QString MediaFactory::truncated(const QString &source, const QString &name, qint64 bytes)
{
    m_lastError.clear();
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return fail(QString("cannot read %1: %2").arg(source, in.errorString()));
    const QByteArray data = in.read(qMax<qint64>(bytes, 0));
    const QString path = outputPath(name);
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(data) != data.size())
        return fail(QString("cannot write %1: %2").arg(path, out.errorString()));
    return path;
}
