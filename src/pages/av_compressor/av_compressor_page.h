#pragma once

#include <memory>

#include "pages/av_compressor/av_compressor_item_settings_dialog.h"
#include "pages/frame/tool_page_frame.h"

class AVCompressorListItemWidget;
class AVCompressorListWidget;

namespace Ui {
class AVCompressorBar;
class AVCompressorPage;
} // namespace Ui

// The compressor page: a row per accepted file, compressed by a size ratio that the page slider
// and the page's settings dialog set for every row without a job (a row's own settings may hand
// theirs to the whole list).
class AVCompressorPage : public ToolPageFrame
{
    Q_OBJECT

public:
    using CompressSetting = AVCompressorItemSettingsDialog::CompressSetting;

    explicit AVCompressorPage(WindowServices &services, QWidget *parent = nullptr);
    ~AVCompressorPage() override;

    // Makes `setting` the page setting: the idle rows take it and the slider shows its ratio.
    void setCompressSettting(const CompressSetting &setting);
    CompressSetting getCompressSetting() const { return compressSetting; }

public slots:
    void onFileAdded(const AVFileParseWorker::AVFileInfo &avFileInfo) override;
    void onBtnCompressSettingClicked();
    // The frame's, for a row of this page.
    void onItemConvertFinished(AVCompressorListItemWidget *item);

protected:
    void retranslatePage() override;

private:
    void onSliderValueChanged(int value);

    const std::unique_ptr<Ui::AVCompressorPage> ui;
    // The settings bar's form.
    const std::unique_ptr<Ui::AVCompressorBar> m_bar;
    AVCompressorListWidget *m_list;
    CompressSetting compressSetting;
};
