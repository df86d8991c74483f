#include "media/output_format_recently.h"

#include <QSettings>
#include <QStandardPaths>

namespace {

AVOutputFormat read_entry(const QSettings &settings)
{
    AVOutputFormat format;
    format.mediaType = settings.value("mediaType").toInt();
    format.suffix = settings.value("suffix").toString();
    if (format.mediaType == 0) {
        format.audioFormat.quality = AudioFormat::AudioQuality(settings.value("quality").toInt());
        format.audioFormat.description = settings.value("description").toString();
    } else if (format.mediaType == 1) {
        format.videoFormat.width = settings.value("videoWidth").toInt();
        format.videoFormat.height = settings.value("videoHeight").toInt();
        format.videoFormat.description = settings.value("description").toString();
    }
    return format;
}

void write_entry(QSettings &settings, const AVOutputFormat &format)
{
    settings.setValue("mediaType", format.mediaType);
    settings.setValue("suffix", format.suffix);
    if (format.mediaType == 0) {
        settings.setValue("quality", int(format.audioFormat.quality));
        settings.setValue("description", format.audioFormat.description);
    } else if (format.mediaType == 1) {
        settings.setValue("videoWidth", format.videoFormat.width);
        settings.setValue("videoHeight", format.videoFormat.height);
        settings.setValue("description", format.videoFormat.description);
    }
}

} // namespace

OutputFormatRecently *OutputFormatRecently::instance()
{
    static OutputFormatRecently recently;
    return &recently;
}

OutputFormatRecently::OutputFormatRecently(QObject *parent)
    : QObject(parent)
    , m_list(&OutputFormatRecently::getConfigFilePath, QStringLiteral("HistoryList"), read_entry,
             write_entry)
{
}

QString OutputFormatRecently::getConfigFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
           + QStringLiteral("/data/output_format_recently.ini");
}

void OutputFormatRecently::readConfig()
{
    m_list.read();
}

void OutputFormatRecently::writeConfig()
{
    m_list.write();
    emit dataChanged();
}

void OutputFormatRecently::addItem(const AVOutputFormat &format)
{
    m_list.add(format);
}

void OutputFormatRecently::removeItem(int index)
{
    m_list.remove(index);
}

void OutputFormatRecently::clear()
{
    m_list.clear();
}

bool OutputFormatRecently::hasItem(const AVOutputFormat &format) const
{
    return m_list.contains(format);
}

QVector<AVOutputFormat> OutputFormatRecently::getItems() const
{
    return m_list.items();
}
