#pragma once

#include "pages/common/tool_page_frame.h"

class AVConverterListWidgetItem;

class AVConverterListWidget;

// The video-to-GIF page: one GIF row per accepted video (which brings the page to the front); the
// cut dialog opens on the row when an add action brought exactly one video.
class VideoToGifPage : public ToolPageFrame
{
    Q_OBJECT

public:
    explicit VideoToGifPage(WindowServices &services, QWidget *parent = nullptr);
    ~VideoToGifPage() override;

    // Makes, shows and wires the row of a record already in the list.
    void addItemToList(AVConverterListWidgetItem *item);

public slots:
    void onFileAdded(const AVFileParseWorker::AVFileInfo &avFileInfo) override;

private:
    AVConverterListWidget *m_list;
};
