#pragma once

#include "pages/common/tool_page_frame.h"

namespace Ui {
class AVMergerPage;
}

// The merger page: takes video files that have a picture and shows itself once one was accepted.
class AVMergerPage : public ToolPageFrame
{
    Q_OBJECT

public:
    explicit AVMergerPage(QWidget *parent = nullptr);
    ~AVMergerPage() override;


public slots:
    void onFileAdded(const AVFileParseWorker::AVFileInfo &avFileInfo) override;

private:
    Ui::AVMergerPage *ui;
};
