#pragma once

#include "pages/rows/av_media_list_widget_item.h"

#include <QSize>

// The file row of the converter, trimmer, merger, video-to-GIF and compressor pages.
class AVConverterListWidgetItem : public AVMediaListWidgetItem
{
public:
    explicit AVConverterListWidgetItem(Database::ConvertType type);
    ~AVConverterListWidgetItem() override;

    AVConverterListWidgetItem &operator=(const AVConverterListWidgetItem &other) = default;

    // Exchanges the whole content of two rows; both stay where they are in their lists.
    static void swapContent(AVConverterListWidgetItem &a, AVConverterListWidgetItem &b);
    // The output size of 3GP targets.
    static QSize getOutputFormatFor3GP();
};
