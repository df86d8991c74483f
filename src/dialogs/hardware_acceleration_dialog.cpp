#include "dialogs/hardware_acceleration_dialog.h"

#include <QCloseEvent>
#include <QFrame>

#include "base/config.h"
#include "network/ganalytics.h"
#include "ui_hardware_acceleration_dialog.h"

HardwareAccelerationDialog::HardwareAccelerationDialog(QWidget *parent)
    : BaseDialog(parent, true)
    , ui(new Ui_HardwareAccelerationDialog)
{
    // A popup window, not a dialog one: a click outside closes it.
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    showCaption(false);
    enableCaptionCanMove(false);
    setCaptionHeight(0);
    ui->setupUi(mainFrame);
    useFrameSize();
    setBorderRadius(4);
    setCloseOnClickShadowBorder(true);

    // The boxes take the stored values before their handlers listen: opening writes nothing.
    Config *config = Config::instance();
    m_hardwareAccelerationAtOpening = config->isHardwareAccelerationEnabled();
    ui->checkBox_hwacc->setChecked(m_hardwareAccelerationAtOpening);
    connect(ui->checkBox_hwacc, &QCheckBox::stateChanged, this, [this] {
        const bool on = ui->checkBox_hwacc->isChecked();
        Config::instance()->enableHardwareAcceleration(on);
        if (on)
            GAnalytics::instance()->sendEvent(QStringLiteral("high_speed_hardware_acceleration"));
    });

    m_ultrafastConversionAtOpening = config->isUltrafastConversionEnabled();
    ui->checkBox_urtalfastconversion->setChecked(m_ultrafastConversionAtOpening);
    connect(ui->checkBox_urtalfastconversion, &QCheckBox::stateChanged, this, [this] {
        const bool on = ui->checkBox_urtalfastconversion->isChecked();
        if (on)
            GAnalytics::instance()->sendEvent(QStringLiteral("high_speed_ultrafast_conversion"));
        Config::instance()->enableUltrafastConversion(on);
    });

    setFocus();
}

HardwareAccelerationDialog::~HardwareAccelerationDialog() { }

void HardwareAccelerationDialog::closeEvent(QCloseEvent *event)
{
    // A press outside the popup closes it twice (the popup handling and the shadow-band press):
    // the values reported become the new reference, so one change is reported once.
    Config *config = Config::instance();
    const bool hardwareAcceleration = config->isHardwareAccelerationEnabled();
    const bool ultrafastConversion = config->isUltrafastConversionEnabled();
    const bool changed = m_hardwareAccelerationAtOpening != hardwareAcceleration
                         || m_ultrafastConversionAtOpening != ultrafastConversion;
    m_hardwareAccelerationAtOpening = hardwareAcceleration;
    m_ultrafastConversionAtOpening = ultrafastConversion;
    if (changed)
        emit sHardwareAccelerationConfigChanged();
    BaseDialog::closeEvent(event);
}
