#include "common/image_output_format.h"

#include <QObject>

namespace {
const int g_registered = [] {
    qRegisterMetaType<ImageOutputFormat>("ImageOutputFormat");
    return 0;
}();
}

QString ImageOutputFormat::getResolution() const
{
    if (m_width != 0 && m_height != 0)
        return QStringLiteral("%1*%2").arg(m_width).arg(m_height);
    return QString();
}

QString ImageOutputFormat::getDescription() const
{
    if (!m_description.isEmpty())
        return m_description;
    if (m_width != 0 && m_height != 0)
        return m_suffix + QLatin1Char(' ') + getResolution();
    return m_suffix.toUpper() + QLatin1Char(' ') + QObject::tr("Same as Source");
}

bool ImageOutputFormat::operator==(const ImageOutputFormat &other) const
{
    return m_suffix == other.m_suffix && m_custom == other.m_custom
           && m_description == other.m_description && m_height == other.m_height
           && m_width == other.m_width;
}
