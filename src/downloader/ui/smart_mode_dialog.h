#pragma once

#include <memory>

#include "downloader/ui/download_choice_dialog.h"

namespace Ui {
class SmartModeDialog;
}

// The "One-Click Download" settings: one-click download on or off, and the format, qualities
// and subtitle language that a one-click paste uses. OK stores them (only the off state while
// off); the subtitles box is stored at every click on it.
class SmartModeDialog : public DownloadChoiceDialog
{
    Q_OBJECT

public:
    explicit SmartModeDialog(QWidget *parent);
    ~SmartModeDialog() override;

    // Greys or enables the options after the one-click box.
    void enableControls();

public slots:
    void onYesClicked();
    void onCancelClicked();
    void onSmartModeChanged(int state);
    void onComboBoxMediaFormatIndexChanged(int index);

private:
    void showAudioQuality(bool audio);

    const std::unique_ptr<Ui::SmartModeDialog> ui;
};
