#pragma once

#include "pages/frame/tool_page_frame.h"

#include <memory>

class AVConverterListItemWidget;
class AVConverterListWidgetItem;

class AVConverterListWidget;

namespace Ui {
class AVTrimmerPage;
}

// The video trimmer page: a list of files, each with its own cut, converted into its own format
// with the cut applied; finished outputs are listed under the history type Trim.
class AVTrimmerPage : public ToolPageFrame
{
    Q_OBJECT

public:
    explicit AVTrimmerPage(WindowServices &services, QWidget *parent = nullptr);
    ~AVTrimmerPage() override;

    // Makes and wires the row of a record that is already in the list: its output format is the
    // source's own, its cut button says what it trims.
    void addItemToList(AVConverterListWidgetItem *item);

public slots:
    void onFileAdded(const AVFileParseWorker::AVFileInfo &avFileInfo) override;
    // The frame's, for a row of this page.
    void onItemConvertFinished(AVConverterListItemWidget *item);

private:
    const std::unique_ptr<Ui::AVTrimmerPage> ui;
    AVConverterListWidget *m_list;
};
