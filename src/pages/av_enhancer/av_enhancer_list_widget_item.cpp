#include "pages/av_enhancer/av_enhancer_list_widget_item.h"

AVEnhancerListWidgetItem::AVEnhancerListWidgetItem(Database::ConvertType type)
    : AVMediaListWidgetItem(type)
{
}

AVEnhancerListWidgetItem::~AVEnhancerListWidgetItem() = default;
