#include "pages/rows/av_media_list_widget_item.h"

AVMediaListWidgetItem::AVMediaListWidgetItem(Database::ConvertType type)
    : QListWidgetItem(nullptr, QListWidgetItem::Type)
    , m_record(type)
{
}

AVMediaListWidgetItem::~AVMediaListWidgetItem() = default;

AVMediaListWidgetItem &AVMediaListWidgetItem::operator=(const AVMediaListWidgetItem &other)
{
    if (this == &other)
        return *this;
    QListWidgetItem::operator=(other);
    m_record = other.m_record;
    m_thumbnail = other.m_thumbnail;
    // Lets a list that shows this item redraw it with the new data.
    setFlags(flags());
    return *this;
}
