#pragma once

#include "pages/common/tool_page_frame.h"

namespace Ui {
class VideoToGifPage;
}

// The video-to-GIF page: takes video files that have a picture and shows itself once one was accepted.
class VideoToGifPage : public ToolPageFrame
{
    Q_OBJECT

public:
    explicit VideoToGifPage(QWidget *parent = nullptr);
    ~VideoToGifPage() override;


public slots:
    void onFileAdded(const AVFileParseWorker::AVFileInfo &avFileInfo) override;

private:
    Ui::VideoToGifPage *ui;
};
