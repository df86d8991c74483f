#pragma once

#include "pages/frame/tool_page_frame.h"

#include <memory>

class AVConverterListWidgetItem;
class VideoToGifListItemWidget;

class AVConverterListWidget;

namespace Ui {
class VideoToGifPage;
}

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
    // The frame's, for a row of this page.
    void onItemConvertFinished(VideoToGifListItemWidget *item);

private:
    const std::unique_ptr<Ui::VideoToGifPage> ui;
    AVConverterListWidget *m_list;
};
