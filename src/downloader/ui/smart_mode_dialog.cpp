#include "downloader/ui/smart_mode_dialog.h"

#include "downloader/downloader_config.h"

#include "ui_smart_mode_dialog.h"

SmartModeDialog::SmartModeDialog(QWidget *parent)
    : DownloadChoiceDialog(parent)
    , ui(new Ui::SmartModeDialog)
{
    ui->setupUi(this);

    connect(ui->btnClose, &QPushButton::clicked, this, &SmartModeDialog::onCancelClicked);
    connect(ui->btnCancel, &QPushButton::clicked, this, &SmartModeDialog::onCancelClicked);
    connect(ui->btnYes, &QPushButton::clicked, this, &SmartModeDialog::onYesClicked);
    connect(ui->checkBox_enableSmartMode, &QCheckBox::stateChanged, this,
            &SmartModeDialog::onSmartModeChanged);
    connect(ui->combobox_mediaFormat, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SmartModeDialog::onComboBoxMediaFormatIndexChanged);

    DownloaderConfig *config = DownloaderConfig::Instance();
    ui->checkBox_enableSmartMode->setChecked(config->isSmartModeEnabled());
    const QString format = config->getSmartModeMediaFormat();
    fill_media_format_dropdown(ui->combobox_mediaFormat, format);
    showAudioQuality(format == QLatin1String("mp3"));
    fill_video_quality_dropdown(ui->combobox_videoQuality, config->getSmartModeVideoQuality());
    fill_audio_quality_dropdown(ui->combobox_audioQuality, config->getSmartModeAudioQuality());
    fill_subtitle_language_dropdown(ui->combobox_subtitles, config->getSmartModeSubtitleLanguage());

    ui->checkbox_downloadSubtitles->setChecked(config->isSmartModeDownloadSubtitle());
    ui->combobox_subtitles->setEnabled(ui->checkbox_downloadSubtitles->isChecked());
    // Only the user's clicks are stored at once, not the program's own changes.
    connect(ui->checkbox_downloadSubtitles, &QCheckBox::clicked, this, [this](bool checked) {
        ui->combobox_subtitles->setEnabled(checked);
        DownloaderConfig::Instance()->setSmartModeDownloadSubtitle(checked);
    });

    enableControls();
    // The form's first size, grown where the texts in the program's font need more room.
    resize(size().expandedTo(sizeHint()));
}

SmartModeDialog::~SmartModeDialog() { }

void SmartModeDialog::enableControls()
{
    const bool on = ui->checkBox_enableSmartMode->isChecked();
    ui->widget_options->setEnabled(on);
    ui->checkbox_downloadSubtitles->setEnabled(on);
    ui->checkbox_downloadSubtitles->setStyleSheet(
        on ? QStringLiteral("font-size: 14px; color: #5C5C5C;")
           : QStringLiteral("font-size: 14px; color: #C5C5C5;;"));
}

void SmartModeDialog::onYesClicked()
{
    DownloaderConfig *config = DownloaderConfig::Instance();
    if (ui->checkBox_enableSmartMode->isChecked()) {
        config->enableSmartMode(true);
        config->setSmartModeMediaFormat(ui->combobox_mediaFormat->currentData().toString());
        config->setSmartModeVideoQuality(ui->combobox_videoQuality->currentData().toInt());
        config->setSmarModeAudioQuality(ui->combobox_audioQuality->currentData().toInt());
        QString language = ui->combobox_subtitles->currentData().toString();
        if (!ui->checkbox_downloadSubtitles->isChecked())
            language.clear();
        config->setSmartModeSubtitleLanguage(language);
    } else {
        config->enableSmartMode(false);
    }
    accept();
}

void SmartModeDialog::onCancelClicked()
{
    reject();
}

void SmartModeDialog::onSmartModeChanged(int)
{
    enableControls();
}

void SmartModeDialog::onComboBoxMediaFormatIndexChanged(int index)
{
    showAudioQuality(is_audio_format_at(index));
}

void SmartModeDialog::showAudioQuality(bool audio)
{
    ui->combobox_audioQuality->setVisible(audio);
    ui->combobox_videoQuality->setVisible(!audio);
}
