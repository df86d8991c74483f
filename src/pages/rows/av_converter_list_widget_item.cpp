#include "pages/rows/av_converter_list_widget_item.h"

AVConverterListWidgetItem::AVConverterListWidgetItem(Database::ConvertType type)
    : AVMediaListWidgetItem(type)
{
}

AVConverterListWidgetItem::~AVConverterListWidgetItem() = default;

void AVConverterListWidgetItem::swapContent(AVConverterListWidgetItem &a,
                                            AVConverterListWidgetItem &b)
{
    AVConverterListWidgetItem temporary(Database::Convert);
    temporary = a;
    a = b;
    b = temporary;
}

QSize AVConverterListWidgetItem::getOutputFormatFor3GP()
{
    return QSize(352, 288);
}
