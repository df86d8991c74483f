#include "pages/image_converter/output_format/image_output_format_recently.h"

#include <QSettings>
#include <QStandardPaths>

namespace {

ImageOutputFormat read_entry(const QSettings &settings)
{
    ImageOutputFormat format;
    format.setHeight(settings.value("height", 0).toInt());
    format.setWidth(settings.value("width", 0).toInt());
    format.setSuffix(settings.value("suffix").toString());
    format.setCustom(settings.value("custom", false).toBool());
    return format;
}

void write_entry(QSettings &settings, const ImageOutputFormat &format)
{
    settings.setValue("width", format.width());
    settings.setValue("height", format.height());
    settings.setValue("suffix", format.suffix());
    settings.setValue("custom", format.isCustom());
}

} // namespace

ImageOutputFormatRecently *ImageOutputFormatRecently::instance()
{
    static ImageOutputFormatRecently recently;
    return &recently;
}

ImageOutputFormatRecently::ImageOutputFormatRecently(QObject *parent)
    : QObject(parent)
    , m_list(&ImageOutputFormatRecently::getConfigFilePath, QStringLiteral("ImageHistoryList"),
             read_entry, write_entry)
{
}

QString ImageOutputFormatRecently::getConfigFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
           + QStringLiteral("/data/image_output_format_recently.ini");
}

void ImageOutputFormatRecently::readConfig()
{
    m_list.read();
}

void ImageOutputFormatRecently::writeConfig()
{
    m_list.write();
    emit dataChanged();
}

QVector<ImageOutputFormat> ImageOutputFormatRecently::getItems() const
{
    return m_list.items();
}

void ImageOutputFormatRecently::addItem(const ImageOutputFormat &format)
{
    m_list.add(format);
}

void ImageOutputFormatRecently::removeItem(int index)
{
    m_list.remove(index);
}

void ImageOutputFormatRecently::clearItems()
{
    m_list.clear();
}

bool ImageOutputFormatRecently::hasItem(const ImageOutputFormat &format) const
{
    return m_list.contains(format);
}
