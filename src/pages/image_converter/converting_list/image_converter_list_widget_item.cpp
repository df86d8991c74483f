#include "pages/image_converter/converting_list/image_converter_list_widget_item.h"

namespace {

QString size_string(const QSize &size)
{
    return QStringLiteral("%1*%2").arg(size.width()).arg(size.height());
}

} // namespace

ImageConverterListWidgetItem::ImageConverterListWidgetItem()
    : QListWidgetItem(nullptr, QListWidgetItem::Type)
{
}

ImageConverterListWidgetItem::~ImageConverterListWidgetItem() = default;

QString ImageConverterListWidgetItem::imageSizeString() const
{
    return size_string(m_imageSize);
}

QSize ImageConverterListWidgetItem::outputImageSize() const
{
    if (m_imageOutputFormat.width() <= 0 || m_imageOutputFormat.height() <= 0)
        return m_imageSize;
    return QSize(m_imageOutputFormat.width(), m_imageOutputFormat.height());
}

QString ImageConverterListWidgetItem::outputImageSizeString() const
{
    return size_string(outputImageSize());
}

bool ImageConverterListWidgetItem::isPngToOtherFormat() const
{
    return isSourceToOtherFormat(QStringLiteral("png"));
}

bool ImageConverterListWidgetItem::isPsdToOtherFormat() const
{
    return isSourceToOtherFormat(QStringLiteral("psd"));
}

bool ImageConverterListWidgetItem::isGifToOtherFormat() const
{
    return isSourceToOtherFormat(QStringLiteral("gif"));
}

bool ImageConverterListWidgetItem::isToIconFormat() const
{
    return m_imageOutputFormat.suffix().toLower() == QLatin1String("ico");
}

bool ImageConverterListWidgetItem::isSourceToOtherFormat(const QString &type) const
{
    return m_fileName.endsWith(type, Qt::CaseInsensitive)
           && m_imageOutputFormat.suffix().toLower() != type;
}
