#pragma once

#include "pages/common/tool_page_frame.h"

namespace Ui {
class AVTrimmerPage;
}

// The video trimmer page: takes audio and video files and shows itself once one was accepted.
class AVTrimmerPage : public ToolPageFrame
{
    Q_OBJECT

public:
    explicit AVTrimmerPage(QWidget *parent = nullptr);
    ~AVTrimmerPage() override;


public slots:
    void onFileAdded(const AVFileParseWorker::AVFileInfo &avFileInfo) override;

private:
    Ui::AVTrimmerPage *ui;
};
