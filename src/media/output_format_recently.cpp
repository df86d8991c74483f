#include "media/output_format_recently.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {
const QString kArray = QStringLiteral("HistoryList");
}

OutputFormatRecently *OutputFormatRecently::instance()
{
    static OutputFormatRecently recently;
    return &recently;
}

OutputFormatRecently::OutputFormatRecently(QObject *parent) : QObject(parent)
{
}

QString OutputFormatRecently::getConfigFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
        + QStringLiteral("/data/output_format_recently.ini");
}

void OutputFormatRecently::readConfig()
{
    m_items.clear();
    m_loaded = true;
    QSettings settings(getConfigFilePath(), QSettings::IniFormat);
    const int size = settings.beginReadArray(kArray);
    for (int i = 0; i < size; ++i) {
        settings.setArrayIndex(i);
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
        m_items.append(format);
    }
    settings.endArray();
}

void OutputFormatRecently::writeConfig()
{
    ensureLoaded();
    const QString path = getConfigFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    {
        QSettings settings(path, QSettings::IniFormat);
        settings.clear();
        settings.beginWriteArray(kArray);
        for (int i = 0; i < m_items.size(); ++i) {
            const AVOutputFormat &format = m_items.at(i);
            settings.setArrayIndex(i);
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
        settings.endArray();
        settings.sync();
        if (settings.status() != QSettings::NoError)
            qWarning().noquote() << "[recently] cannot write" << path;
    }
    emit dataChanged();
}

void OutputFormatRecently::addItem(const AVOutputFormat &format)
{
    ensureLoaded();
    if (!m_items.contains(format))
        m_items.prepend(format);
}

void OutputFormatRecently::removeItem(int index)
{
    ensureLoaded();
    if (index >= 0 && index < m_items.size())
        m_items.remove(index);
}

void OutputFormatRecently::clear()
{
    m_items.clear();
    m_loaded = true;
}

bool OutputFormatRecently::hasItem(const AVOutputFormat &format) const
{
    ensureLoaded();
    return m_items.contains(format);
}

QVector<AVOutputFormat> OutputFormatRecently::getItems() const
{
    ensureLoaded();
    return m_items;
}

void OutputFormatRecently::ensureLoaded() const
{
    if (!m_loaded)
        const_cast<OutputFormatRecently *>(this)->readConfig();
}
