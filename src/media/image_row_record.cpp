#include "media/image_row_record.h"

namespace {

QString size_string(const QSize &size)
{
    return QStringLiteral("%1*%2").arg(size.width()).arg(size.height());
}

} // namespace

void ImageRowRecord::storeFilingOutcome(const FilingOutcome &outcome)
{
    m_filingOutcome = outcome;
    if (outcome.isSaved())
        m_outputFileName = outcome.path;
}

QString ImageRowRecord::imageSizeString() const
{
    return size_string(m_imageSize);
}

QSize ImageRowRecord::outputImageSize() const
{
    if (m_imageOutputFormat.width() <= 0 || m_imageOutputFormat.height() <= 0)
        return m_imageSize;
    return QSize(m_imageOutputFormat.width(), m_imageOutputFormat.height());
}

QString ImageRowRecord::outputImageSizeString() const
{
    return size_string(outputImageSize());
}

bool ImageRowRecord::isPngToOtherFormat() const
{
    return isSourceToOtherFormat(QStringLiteral("png"));
}

bool ImageRowRecord::isPsdToOtherFormat() const
{
    return isSourceToOtherFormat(QStringLiteral("psd"));
}

bool ImageRowRecord::isGifToOtherFormat() const
{
    return isSourceToOtherFormat(QStringLiteral("gif"));
}

bool ImageRowRecord::isToIconFormat() const
{
    return m_imageOutputFormat.suffix().toLower() == QLatin1String("ico");
}

bool ImageRowRecord::isSourceToOtherFormat(const QString &type) const
{
    return m_fileName.endsWith(type, Qt::CaseInsensitive)
           && m_imageOutputFormat.suffix().toLower() != type;
}
