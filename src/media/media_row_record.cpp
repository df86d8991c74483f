#include "media/media_row_record.h"

#include "media/file_filter.h"

#include <QFileInfo>
#include <QObject>

MediaRowRecord::MediaRowRecord(Database::ConvertType type)
    : m_convertType(type)
{
    m_mediaInfo.clear();
}

void MediaRowRecord::setMediaInfo(const FFProbe::MediaInfo &info)
{
    m_mediaInfo = info;
    m_cutInfo = AVCutInfo();
    m_cutInfo.sourceWidth = info.video.width;
    m_cutInfo.sourceHeight = info.video.height;
    m_cutInfo.sourceDuration = info.meta.duration;
}

void MediaRowRecord::storeFilingOutcome(const FilingOutcome &outcome)
{
    m_filingOutcome = outcome;
    if (outcome.isSaved())
        m_outputFileName = outcome.path;
}

qint64 MediaRowRecord::getDurationSeconds() const
{
    return qint64(m_mediaInfo.meta.duration);
}

static QString lower_suffix(const QString &path)
{
    return QFileInfo(path).suffix().toLower();
}

bool MediaRowRecord::hasVideo() const
{
    return m_mediaInfo.video.hasVideo
           && FileFilter::videoSuffixList().contains(lower_suffix(m_fileName));
}

bool MediaRowRecord::hasAudio() const
{
    return m_mediaInfo.audio.hasAudio
           && FileFilter::audioSuffixList().contains(lower_suffix(m_fileName));
}

QString MediaRowRecord::getResolutionText() const
{
    const int w = getVideoWidth();
    const int h = getVideoHeight();
    if (w != 0 && h != 0)
        return QStringLiteral("%1*%2").arg(w).arg(h);
    return QObject::tr("None");
}

QString MediaRowRecord::getOutputResolutionText() const
{
    if (m_outputFormat.mediaType == 0)
        return QObject::tr("None");
    int w = m_outputFormat.videoFormat.width;
    int h = m_outputFormat.videoFormat.height;
    if (w == 0 || h == 0) {
        w = getVideoWidth();
        h = getVideoHeight();
    }
    return QStringLiteral("%1*%2").arg(w).arg(h);
}

QString MediaRowRecord::getAudioText() const
{
    return QStringLiteral("%1 %2 %3")
        .arg(getAudioCodec(), audioBitToStr(getAudioBitRate()),
             QStringLiteral("%1Hz").arg(getAudioSampleRate()));
}

QString MediaRowRecord::audioBitToStr(int bitRate)
{
    return QStringLiteral("%1kbps").arg(bitRate / 1000);
}

QString MediaRowRecord::getAudioBitRateStr() const
{
    return audioBitToStr(getAudioBitRate());
}

void MediaRowRecord::adjustOutputFormatFor4K()
{
    const int srcW = getVideoWidth();
    const int srcH = getVideoHeight();
    int &w = m_outputFormat.videoFormat.width;
    int &h = m_outputFormat.videoFormat.height;
    if (m_convertType == Database::ToGif) {
        if (srcW > 3840 || srcH > 2160) {
            if (w == 0 || w > 1920)
                w = srcW / 10;
            if (h == 0 || h > 1080)
                h = srcH / 10;
        }
    } else if (srcW >= 3840 || srcH >= 2160) {
        if (w == 0 || w > 1920)
            w = 1920;
        if (h == 0 || h > 1080)
            h = 1080;
    }
}

bool MediaRowRecord::canFastConvert() const
{
    const int w = m_outputFormat.videoFormat.width;
    const int h = m_outputFormat.videoFormat.height;
    const QString source = lower_suffix(m_fileName);
    const QString output = m_outputFormat.suffix.toLower();
    if (w != 0 && w != getVideoWidth())
        return false;
    if (h != 0 && h != getVideoHeight())
        return false;
    if (m_outputFormat.mediaType == 0)
        return false;
    if (source == QLatin1String("ogv") && output == QLatin1String("mov"))
        return false;
    if (FileFilter::audioSuffixList().contains(source) && m_outputFormat.mediaType == 1)
        return false;
    if (source == QLatin1String("flv") && output == QLatin1String("f4v"))
        return false;
    return output != QLatin1String("mpg");
}
