#pragma once

#include "pages/frame/tool_page_frame.h"

#include <QStringList>
#include <memory>

class AVConverterListWidget;

namespace Ui {
class AVConverterPage;
}

// The converter page: a list of files converted into the page's output format (or each row's
// own), with per-file cut, audio settings and format; finished outputs are listed under the
// history type Convert. The high-speed button opens the speed switches beside the page.
class AVConverterPage : public ToolPageFrame
{
    Q_OBJECT

public:
    explicit AVConverterPage(WindowServices &services, QWidget *parent = nullptr);
    ~AVConverterPage() override;

    using ToolPageFrame::doAddFileAsync;
    // Single-file dialog; the chosen file's audio settings open once it was added.
    void addAudioFile();
    // With `openAudioSetting`, the audio settings of the last added row open after the add action.
    void doAddFileAsync(const QStringList &files, bool openAudioSetting);

public slots:
    void onFileAdded(const AVFileParseWorker::AVFileInfo &avFileInfo) override;
    void onBtnHighSpeedClicked();
    // On while hardware acceleration or ultra-fast conversion is on.
    void updateHighSpeedIcon();

protected:
    void onAddActionEnded() override;
    void retranslatePage() override;

private:
    // The high-speed button's form.
    const std::unique_ptr<Ui::AVConverterPage> ui;
    AVConverterListWidget *m_list;
    bool m_openAudioSetting = false;
};
