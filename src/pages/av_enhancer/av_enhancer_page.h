#pragma once

#include "common/av_output_format.h"
#include "pages/common/tool_page_frame.h"

#include <QString>
#include <QStringList>

#include <memory>

class AVEnhancerListItemWidget;
class AVEnhancerListWidget;

namespace Ui {
class AVEnhancerPage;
class EnhancerFormatBar;
} // namespace Ui

// The Audio Enhancer page, on the tool page frame: the Processing tab with one row per added
// audio file, the list-wide output format and its export settings, the output folder and Export
// All / Cancel All; the Finished tab with the enhancer history.
class AVEnhancerPage : public ToolPageFrame
{
    Q_OBJECT

public:
    explicit AVEnhancerPage(WindowServices &services, QWidget *parent = nullptr);
    ~AVEnhancerPage() override;

    AVEnhancerListWidget *listWidget() const { return m_list; }
    AVOutputFormat outputFormat() const { return m_outputFormat; }
    using ToolPageFrame::addFileRunner;

signals:
    void sOutputFormatChanged(AVOutputFormat fmt);

public slots:
    void updateUI() override;
    void onOutputFormatSelected(int index);
    void onOutputFormatChanged(AVOutputFormat fmt);
    void onExportSetting();
    void onApplyAllAudioCodec(QString codec, QString sampleRate, QString channel, bool bResetCodec);
    void onItemConvertFinished(AVEnhancerListItemWidget *item);
    void onFileAdded(const AVFileParseWorker::AVFileInfo &avFileInfo) override;

protected:
    void retranslatePage() override;

private:
    // updateUI for a change of a row or job: at once, but during an action over every row, once
    // afterwards.
    void updateUISoon();

    const std::unique_ptr<Ui::AVEnhancerPage> ui;
    const std::unique_ptr<Ui::EnhancerFormatBar> m_bar;
    AVEnhancerListWidget *m_list = nullptr;
    AVOutputFormat m_outputFormat;
    bool m_updateAsked = false;
};
