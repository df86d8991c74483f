#pragma once

#include <memory>

#include "widgets/base_dialog.h"

class QCloseEvent;
class Ui_HardwareAccelerationDialog;

// Popup with the two speed switches of the conversion road. Each click stores its setting at once;
// closing reports, once, whether either setting now differs from its value at opening.
class HardwareAccelerationDialog : public BaseDialog
{
    Q_OBJECT

public:
    explicit HardwareAccelerationDialog(QWidget *parent);
    ~HardwareAccelerationDialog() override;

signals:
    void sHardwareAccelerationConfigChanged();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    const std::unique_ptr<Ui_HardwareAccelerationDialog> ui;
    bool m_hardwareAccelerationAtOpening = false;
    bool m_ultrafastConversionAtOpening = false;
};
