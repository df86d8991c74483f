#pragma once

#include "pages/common/tool_page_frame.h"

class AVConverterListWidgetItem;

class AVConverterListWidget;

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

private:
    AVConverterListWidget *m_list;
};
