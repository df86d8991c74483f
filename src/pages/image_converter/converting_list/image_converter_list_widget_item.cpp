#include "pages/image_converter/converting_list/image_converter_list_widget_item.h"

ImageConverterListWidgetItem::ImageConverterListWidgetItem()
    : QListWidgetItem(nullptr, QListWidgetItem::Type)
{
}

ImageConverterListWidgetItem::~ImageConverterListWidgetItem() = default;
