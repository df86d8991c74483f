#pragma once

#include <memory>

#include "widgets/base_dialog.h"

class QButtonGroup;

namespace Ui {
class audio_export_all_settingClass;
}

// The enhancer page's settings for the whole list: the enhancement mode and Auto Volume as
// stored, changed and saved back on Save (exec() gives 1), or left as they are on Cancel and the
// close button (0). It touches no row; the page has the rows reload the stored setting.
class AudioExportAllSetting : public BaseDialog
{
    Q_OBJECT

public:
    explicit AudioExportAllSetting(QWidget *parent = nullptr);
    ~AudioExportAllSetting() override;

signals:
    // On Save: whether Music is chosen, whether Auto Volume is ticked.
    void settingChange(bool music, bool autoVolume);

private:
    void onSave();

    const std::unique_ptr<Ui::audio_export_all_settingClass> ui;
    QButtonGroup *m_modeGroup;
};
