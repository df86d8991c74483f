#include "downloader/ui/parse_url_dialog.h"

#include "dialogs/utils_dialogs.h"
#include "downloader/download_helper.h"
#include "downloader/downloader_config.h"
#include "downloader/downloader_storage_path.h"
#include "downloader/ui/download_questions.h"

#include "ui_parse_url_dialog.h"

#include <QCoreApplication>

namespace {

const char *const kDropdownSheet =
    "background: #FFFFFF;\nborder: 1px solid #C5C5C5;\nborder-radius: 4px;";

} // namespace

ParseUrlDialog::ParseUrlDialog(QWidget *parent)
    : DownloadChoiceDialog(parent)
    , ui(new Ui::ParseUrlDialog)
{
    ui->setupUi(this);
    ui->btnClose->raise();
    ui->btnClose->move(0, 0);

    // Connected before the drop-downs are filled, so that filling and selecting run them.
    connect(ui->btnClose, &QPushButton::clicked, this, &ParseUrlDialog::onCloseClicked);
    connect(ui->button_download, &QPushButton::clicked, this, &ParseUrlDialog::onDownloadClicked);
    connect(ui->combobox_mediaFormat, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ParseUrlDialog::onComboBoxMediaFormatIndexChanged);
    connect(ui->textEdit_urls, &QTextEdit::textChanged, this,
            &ParseUrlDialog::onTextEditUrlsChanged);
    connect(ui->btnChangeFolder, &QPushButton::clicked, this,
            &ParseUrlDialog::onBtnChangeFolderClicked);
    ui->button_download->setEnabled(false);
    ui->widget_invalidUrl->hide();

    for (StdIconDropdown *box : {ui->combobox_mediaFormat, ui->combobox_videoQuality,
                                 ui->combobox_audioQuality, ui->comboboxSubtitlesLang})
        box->setStyleSheet(QLatin1String(kDropdownSheet));

    DownloaderConfig *config = DownloaderConfig::Instance();
    const QString format = config->getSettingMediaFormat();
    fill_media_format_dropdown(ui->combobox_mediaFormat, format);
    fill_video_quality_dropdown(ui->combobox_videoQuality,
                                config->getSettingVideoDownloadQuality());
    fill_audio_quality_dropdown(ui->combobox_audioQuality,
                                config->getSettingAudioDownloadQuality());

    ui->checkboxDownloadSubtitles->setChecked(config->isSettingDownloadSubtitle());
    connect(ui->checkboxDownloadSubtitles, &QCheckBox::stateChanged, this, [this] {
        ui->comboboxSubtitlesLang->setEnabled(ui->checkboxDownloadSubtitles->isChecked());
    });
    ui->comboboxSubtitlesLang->setEnabled(ui->checkboxDownloadSubtitles->isChecked());

    showQuality(format == QLatin1String("mp3") ? Audio : Video);
    showStoragePath(DownloaderStoragePath::storagePath());
    fill_subtitle_language_dropdown(ui->comboboxSubtitlesLang,
                                    config->getSettingSubtitleLanguage());
}

ParseUrlDialog::~ParseUrlDialog() { }

void ParseUrlDialog::setUrls(const QString &urls)
{
    ui->textEdit_urls->setPlainText(urls.trimmed());
}

void ParseUrlDialog::showQuality(ComboBoxQualityType type)
{
    ui->combobox_videoQuality->setVisible(type == Video);
    ui->combobox_audioQuality->setVisible(type == Audio);
}

void ParseUrlDialog::onDownloadClicked()
{
    const QString text = ui->textEdit_urls->toPlainText().trimmed();
    if (DownloadHelper::normalizeUrl(text).isEmpty()) {
        ui->widget_invalidUrl->show();
        return;
    }

    DownloaderConfig *config = DownloaderConfig::Instance();
    const QString format = ui->combobox_mediaFormat->currentData().toString();
    config->setSettingMediaFormat(format);
    const int video = ui->combobox_videoQuality->currentData().toInt();
    config->setSettingVideoDownloadQuality(video);
    const int audio = ui->combobox_audioQuality->currentData().toInt();
    config->setSettingAudioDownloadQuality(audio);
    const bool subtitles = ui->checkboxDownloadSubtitles->isChecked();
    config->setSettingDownloadSubtitle(subtitles);
    QString language = ui->comboboxSubtitlesLang->currentData().toString();
    config->setSettingSubtitleLanguage(language);
    // The stored language keeps the user's last choice; the request asks for none.
    if (!subtitles)
        language.clear();

    DownloadParam request;
    request.urls = text;
    request.quality = format == QLatin1String("mp3") ? audio : video;
    request.format = format;
    request.subtitleLanguage = language;

    accept();
    if (DownloadHelper::checkLoginUrlOrListAndShowDialog(text,
                                                         download_question_box(parentWidget()))) {
        reject();
        return;
    }
    DownloadHelper::startDownload(request);
}

void ParseUrlDialog::onCloseClicked()
{
    reject();
}

void ParseUrlDialog::onBtnChangeFolderClicked()
{
    const QString current = DownloaderStoragePath::storagePath();
    const QString folder = getExistingDirectory(this, QString(), current);
    if (folder.isEmpty())
        return;
    if (warn_if_not_writable(folder, this, QCoreApplication::applicationName()))
        return;
    DownloaderStoragePath::setStoragePath(folder);
    showStoragePath(folder);
}

void ParseUrlDialog::onTextEditUrlsChanged()
{
    const QString text = ui->textEdit_urls->toPlainText();
    const bool found = !DownloadHelper::normalizeUrl(text).isEmpty();
    ui->button_download->setEnabled(found);
    ui->widget_invalidUrl->setVisible(!found);
    if (text.isEmpty()) {
        ui->textEdit_urls->setStyleSheet(QStringLiteral("color: #787878"));
        ui->widget_invalidUrl->hide();
    } else {
        ui->textEdit_urls->setStyleSheet(QStringLiteral("color: #101417"));
    }
}

void ParseUrlDialog::onComboBoxMediaFormatIndexChanged(int index)
{
    showQuality(is_audio_format_at(index) ? Audio : Video);
}

void ParseUrlDialog::showStoragePath(const QString &path)
{
    ui->parseLocationEdit->setText(path);
    ui->parseLocationEdit->setCursorPosition(0);
}
