#include "pages/av_enhancer/audio_export_all_setting.h"

#include "ui_audio_export_all_setting.h"

#include "base/config.h"

#include <QButtonGroup>
#include <QPixmap>

AudioExportAllSetting::AudioExportAllSetting(QWidget *parent)
    : BaseDialog(parent, true)
    , ui(new Ui::audio_export_all_settingClass)
    , m_modeGroup(nullptr)
{
    ui->setupUi(mainFrame);
    useFrameSize();
    setCaptionHeight(40);
    showCaption(false);
    enableCaptionCanMove(true);
    setBorderRadius(8);

    m_modeGroup = new QButtonGroup(this);
    m_modeGroup->setObjectName(QStringLiteral("buttonGroup"));
    m_modeGroup->setExclusive(true);
    m_modeGroup->addButton(ui->music_btn, 0);
    m_modeGroup->addButton(ui->voice_btn, 1);
    ui->voice_btn->setChecked(true);

    ui->help->setNormalIcon(QPixmap(QStringLiteral(":/image/question_tip@2x.png")));
    ui->help->setHoverIcon(QPixmap(QStringLiteral(":/image/question_tip.hover@2x.png")));
    ui->help->setPressedIcon(QPixmap(QStringLiteral(":/image/question_tip@2x.png")));
    ui->help->setCustomToolTip(tr(" Analyze audio loudness and balance the volume automatically."));

    bool music = false;
    bool autoVolume = false;
    Config::instance()->getEnhancerSetting(music, autoVolume);
    if (music)
        ui->music_btn->setChecked(true);
    ui->loudnorChecked->setChecked(autoVolume);

    ui->label_18->setFixedSize(14, 12);

    connect(ui->closeBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->cancel_btn, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->ok_btn, &QPushButton::clicked, this, &AudioExportAllSetting::onSave);
}

AudioExportAllSetting::~AudioExportAllSetting() { }

void AudioExportAllSetting::onSave()
{
    const bool music = ui->music_btn->isChecked();
    const bool autoVolume = ui->loudnorChecked->isChecked();
    Config::instance()->setEnhancerSetting(music, autoVolume);
    emit settingChange(music, autoVolume);
    accept();
}
