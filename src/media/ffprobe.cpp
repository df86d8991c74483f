#include "media/ffprobe.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "common/child_process.h"
#include "common/external_program.h"

namespace {
const int g_registered = [] {
    qRegisterMetaType<FFProbe::MediaInfo>("FFProbe::MediaInfo");
    return 0;
}();

int text_to_int(const QJsonValue &v)
{
    bool ok = false;
    const int n = v.toString().toInt(&ok, 10);
    return ok ? n : 0;
}

qint64 text_to_int64(const QJsonValue &v)
{
    bool ok = false;
    const qint64 n = v.toString().toLongLong(&ok, 10);
    return ok ? n : 0;
}

double text_to_double(const QJsonValue &v)
{
    bool ok = false;
    const double n = v.toString().toDouble(&ok);
    return ok ? n : 0.0;
}

// How long a killed probe may take to end.
constexpr int kStopWaitMs = 1000;
} // namespace

FFProbe::FFProbe(QObject *parent)
    : QObject(parent)
    , d(new Private)
{
    makeProcess();
}

void FFProbe::makeProcess()
{
    m_proc.reset(new ChildProcess);
    // What ffprobe says on standard error is not read.
    m_proc->setErrorChannel(ChildProcess::DiscardErrors);
    m_proc->setNiceness(m_niceness);
    connect(m_proc.get(), &ChildProcess::finished, this,
            [this](int exitCode, QProcess::ExitStatus) { m_proc_finished(exitCode); });
}

FFProbe::~FFProbe()
{
    stop();
}

bool FFProbe::start(const QString &file)
{
    if (m_proc->state() != QProcess::NotRunning)
        return false;
    const QStringList args = {
        "-v", "quiet", "-print_format", "json", "-show_format", "-show_streams", "-i", file};
    QString program = m_program.isEmpty() ? find_external_program("ffprobe") : m_program;
    if (program.isEmpty())
        program = external_program_dir() + "/ffprobe";
    if (!m_proc->start(program, args))
        return false;
    m_proc_started();
    return true;
}

void FFProbe::setNiceness(int increment)
{
    m_niceness = increment;
    m_proc->setNiceness(increment);
}

bool FFProbe::start(const char *file)
{
    return start(QString::fromUtf8(file));
}

bool FFProbe::wait(int ms)
{
    if (m_proc->state() != QProcess::Running)
        return false;
    return m_proc->waitForFinished(ms);
}

bool FFProbe::run(const QString &file, int ms)
{
    return start(file) && wait(ms) && !error();
}

bool FFProbe::error() const
{
    return d->exitCode != 0;
}

void FFProbe::stop()
{
    if (m_proc->state() == QProcess::NotRunning)
        return;
    m_proc->kill();
    if (m_proc->waitForFinished(kStopWaitMs))
        return;
    // Stuck in the kernel (a hung network file system): a new process object for the next start;
    // the old one gives the child up without waiting again.
    qWarning().noquote() << "[probe] ffprobe did not end within" << kStopWaitMs
                         << "ms of being killed; left to end on its own";
    ChildProcess *stuck = m_proc.release();
    stuck->disconnect(this);
    stuck->deleteLater();
    makeProcess();
}

bool FFProbe::available()
{
    FFProbe probe;
    return probe.start(QString());
}

void FFProbe::m_proc_started() { }

void FFProbe::m_proc_finished(int exitCode)
{
    const QString text = QString::fromUtf8(m_proc->readAllStandardOutput());
    qDebug().noquote() << "ffprobe output:" << text;
    d->clear();
    d->exitCode = exitCode;
    if (text.contains(QLatin1String("Invalid data found when processing input")))
        d->validMedia = false;
    if (exitCode == 0)
        parseReport(text, &d->info);
    emit process_finished();
}

void FFProbe::parseReport(const QString &text, MediaInfo *info)
{
    const QJsonObject root = QJsonDocument::fromJson(text.toUtf8()).object();
    const QJsonObject format = root.value("format").toObject();
    info->meta.size = text_to_int64(format.value("size"));
    info->meta.start = text_to_double(format.value("start"));
    info->meta.duration = text_to_double(format.value("duration"));
    const bool isFlac = format.value("format_name").toString() == QLatin1String("flac");

    const QJsonArray streams = root.value("streams").toArray();
    for (const QJsonValue &value : streams) {
        const QJsonObject stream = value.toObject();
        const QString type = stream.value("codec_type").toString();
        const int attachedPic =
            stream.value("disposition").toObject().value("attached_pic").toInt();
        if (type == QLatin1String("video") && attachedPic != 1) {
            info->video.hasVideo = true;
            info->video.width = stream.value("width").toInt();
            info->video.height = stream.value("height").toInt();
            info->video.codec = stream.value("codec_name").toString();
            info->video.streamIndex = stream.value("index").toInt();
            info->video.bitRate = text_to_int(stream.value("bit_rate"));
        }
        if (type == QLatin1String("audio")) {
            info->audio.hasAudio = true;
            info->audio.codec = stream.value("codec_name").toString();
            info->audio.bitRate = text_to_int(stream.value("bit_rate"));
            info->audio.channels = stream.value("channels").toInt();
            info->audio.sampleRate = text_to_int(stream.value("sample_rate"));
        }
    }

    const int formatBitRate = int(text_to_double(format.value("bit_rate")));
    if (info->video.hasVideo && info->video.bitRate == 0)
        info->video.bitRate = formatBitRate;
    if (isFlac) {
        info->audio.bitRate = formatBitRate;
        info->video.bitRate = 0;
    }
}

bool FFProbe::MediaInfo::isSameFormat(const MediaInfo &other) const
{
    const AudioInformation &a = audio;
    const AudioInformation &b = other.audio;
    const VideoInformation &v = video;
    const VideoInformation &w = other.video;
    return meta.bitRate == other.meta.bitRate && a.hasAudio == b.hasAudio
           && a.sampleRate == b.sampleRate && a.bitRate == b.bitRate && a.channels == b.channels
           && a.codec == b.codec && v.hasVideo == w.hasVideo && v.streamIndex == w.streamIndex
           && v.width == w.width && v.height == w.height && v.bitRate == w.bitRate
           && v.frameRate == w.frameRate && v.codec == w.codec
           && v.codecLongName == w.codecLongName;
}

FFProbe::MediaInfo FFProbe::getMediaInfo() const
{
    return d->info;
}
double FFProbe::mediaDuration() const
{
    return d->info.meta.duration;
}
int FFProbe::mediaBitRate() const
{
    return d->info.meta.bitRate;
}
bool FFProbe::hasAudio() const
{
    return d->info.audio.hasAudio;
}
int FFProbe::audioSampleRate() const
{
    return d->info.audio.sampleRate;
}
int FFProbe::audioBitRate() const
{
    return d->info.audio.bitRate;
}
int FFProbe::audioChannels() const
{
    return d->info.audio.channels;
}
QString FFProbe::audioCodec() const
{
    return d->info.audio.codec;
}
bool FFProbe::hasVideo() const
{
    return d->info.video.hasVideo;
}
int FFProbe::videoStreamIndex() const
{
    return d->info.video.streamIndex;
}
int FFProbe::videoWidth() const
{
    return d->info.video.width;
}
int FFProbe::videoHeight() const
{
    return d->info.video.height;
}
int FFProbe::videoBitRate() const
{
    return d->info.video.bitRate;
}
double FFProbe::videoFrameRate() const
{
    return d->info.video.frameRate;
}
QString FFProbe::videoCodec() const
{
    return d->info.video.codec;
}
bool FFProbe::isValidMedia() const
{
    return d->validMedia;
}
