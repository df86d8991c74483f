#include "pages/av_compressor/av_compressor_item_settings_dialog.h"

#include "ui_av_compressor_item_settings_dialog.h"

#include "base/storage_path.h"
#include "common/utils_format.h"
#include "dialogs/video_preview_dialog.h"
#include "media/ffmpeg_command.h"
#include "network/ganalytics.h"
#include "pages/rows/av_converter_list_widget_item.h"
#include "pages/rows/job_row_parts.h"
#include "widgets/opaque_window_frame.h"
#include "widgets/style_sheets.h"

#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>

#include <cmath>

namespace {

// The first seconds of the source that a preview encodes.
constexpr double kPreviewSeconds = 20.0;
const char kPreviewStart[] = "00:00:00";
const char kPreviewEnd[] = "00:00:20";
const char kPreviewBaseName[] = "compress_preview";

// Set again after the corner radius: the drop-down rebuilds its sheet from its own then.
const char kFormatBoxSheet[] =
    "StdIconDropdown { background-color: #FFFFFF; border: 1px solid #C5C5C5; }";

// The size at `position` of the slider's `maximum`, truncated to whole bytes.
QString estimated_size_text(qint64 size, int position, int maximum)
{
    const double share = maximum != 0 ? double(position) / maximum : 0.0;
    return format_size_string(qint64(std::trunc(double(size) * share)), false);
}

// ffmpeg writes no ".m4r": ringtones are encoded as ".m4a".
QString preview_extension(const QString &suffix)
{
    return suffix.compare(QLatin1String("m4r"), Qt::CaseInsensitive) == 0 ? QStringLiteral("m4a")
                                                                          : suffix;
}

} // namespace

QStringList get_combobox_video_suffix_list()
{
    return {QObject::tr("Original"), "MP4", "MKV", "MOV", "WMV", "AVI", "WEBM", "3GP", "FLV"};
}

QStringList get_combobox_audio_suffix_list()
{
    return QStringList {QObject::tr("Original")} + get_audio_suffix_list();
}

QStringList get_audio_suffix_list()
{
    return {"MP3", "WMA"};
}

AVCompressorItemSettingsDialog::AVCompressorItemSettingsDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::AVCompressorItemSettingsDialog)
{
    qRegisterMetaType<CompressSetting>();
    ui->setupUi(this);

    ui->btnApplyTip->setNormalIcon(QPixmap(":/image/question_tip@2x.png"));
    ui->btnApplyTip->setHoverIcon(QPixmap(":/image/question_tip.hover@2x.png"));
    ui->btnApplyTip->setPressedIcon(QPixmap(":/image/question_tip@2x.png"));
    ui->btnApplyTip->setCustomToolTip(
        tr("All files in the list will apply the same as the settings you set just now."));

    ui->comboBox_outputformat->addItems(get_combobox_video_suffix_list());
    ui->radioButton_high->setChecked(true);

    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // Without a compositing manager: no clear margin, an opaque frame.
    new OpaqueWindowFrame(this, layout());

    connect(ui->btnClose, &QPushButton::clicked, this, &QDialog::close);
    connect(ui->btnOK, &QPushButton::clicked, this,
            &AVCompressorItemSettingsDialog::onBtnOKClicked);
    connect(ui->btnReset, &QPushButton::clicked, this,
            &AVCompressorItemSettingsDialog::onBtnResetClicked);
    connect(ui->btnPreview, &QPushButton::clicked, this,
            &AVCompressorItemSettingsDialog::onBtnPreviewClicked);

    ui->btnReset->setAutoDefault(true);
    ui->btnReset->setDefault(true);
    ui->btnReset->setFocus();

    ui->comboBox_outputformat->setBorderRadius(12);
    ui->comboBox_outputformat->setStyleSheet(kFormatBoxSheet);
    ui->btnPreviewProgress->hide();

    ui->horizontalSlider->showBubble(true);
    ui->horizontalSlider->setValue(70);
    connect(ui->horizontalSlider, &QSlider::valueChanged, this,
            &AVCompressorItemSettingsDialog::updateOutputFileSize);

    ui->btnClose->setStyleSheet(toolbutton_stylesheet());

    connect(&previewJob, &AbstractJob::progressUpdated, this,
            &AVCompressorItemSettingsDialog::onPreviewProgressUpdated);
    connect(&previewJob, &AbstractJob::jobStateChanged, this,
            &AVCompressorItemSettingsDialog::onCompressJobStateChanged);

    connect(ui->checkBox_applyAllToList, &QCheckBox::stateChanged, this, [](int state) {
        if (state == Qt::Checked)
            GAnalytics::instance()->sendEvent("Compressor_setting_apply_all");
    });
}

AVCompressorItemSettingsDialog::~AVCompressorItemSettingsDialog() { }

void AVCompressorItemSettingsDialog::initItem(const AVConverterListWidgetItem *item)
{
    this->item = item;
    if (!item)
        return;
    sourceFileSize = QFileInfo(item->getFileName()).size();
    updateOutputFileSize();
    const QSlider *slider = ui->horizontalSlider;
    ui->lblSizeMin->setText(
        estimated_size_text(sourceFileSize, slider->minimum(), slider->maximum()));
    ui->lblSizeMax->setText(format_size_string(sourceFileSize, false));

    ui->comboBox_outputformat->clear();
    ui->comboBox_outputformat->addItems(item->hasVideo() ? get_combobox_video_suffix_list()
                                                         : get_combobox_audio_suffix_list());
}

void AVCompressorItemSettingsDialog::showForList(AVListType type)
{
    ui->btnPreview->hide();
    ui->widget_apply_all->hide();
    ui->widget_file_size_2->hide();
    ui->lblOutputFileSize->hide();

    ui->comboBox_outputformat->clear();
    switch (type) {
    case AVListAllVideo:
        ui->comboBox_outputformat->addItems(get_combobox_video_suffix_list());
        break;
    case AVListNoVideo:
        ui->comboBox_outputformat->addItems(get_combobox_audio_suffix_list());
        break;
    default:
        ui->comboBox_outputformat->addItems(get_combobox_video_suffix_list()
                                            + get_audio_suffix_list());
        break;
    }
}

void AVCompressorItemSettingsDialog::setCompressSetting(const CompressSetting &setting)
{
    ui->horizontalSlider->setValue(int(std::lround(setting.ratio * 100)));

    const QStringList known = get_combobox_video_suffix_list() + get_combobox_audio_suffix_list();
    if (known.contains(setting.suffix))
        ui->comboBox_outputformat->setCurrentText(setting.suffix);
    else
        ui->comboBox_outputformat->setCurrentIndex(0);

    if (setting.quality == 20) {
        ui->radioButton_high->setChecked(true);
        GAnalytics::instance()->sendEvent("Compressor_setting_quality_high");
    } else if (setting.quality == 26) {
        ui->radioButton_medium->setChecked(true);
        GAnalytics::instance()->sendEvent("Compressor_setting_quality_medium");
    } else {
        ui->radioButton_low->setChecked(true);
        GAnalytics::instance()->sendEvent("Compressor_setting_quality_low");
    }
}

AVCompressorItemSettingsDialog::CompressSetting
AVCompressorItemSettingsDialog::getCompressSetting() const
{
    CompressSetting setting;
    setting.suffix = getOutputSuffix();
    setting.ratio = ui->horizontalSlider->value() / 100.0;
    if (ui->radioButton_low->isChecked())
        setting.quality = 28;
    else if (ui->radioButton_medium->isChecked())
        setting.quality = 26;
    else
        setting.quality = 20;
    if (item) {
        setting.videoBitrate = item->getVideoBitRate();
        setting.audioBitrate = item->getAudioBitRate();
    }
    return setting;
}

QString AVCompressorItemSettingsDialog::getOutputSuffix() const
{
    // "Original" leads every list; its text depends on the translation.
    if (ui->comboBox_outputformat->currentIndex() == 0)
        return item ? QFileInfo(item->getFileName()).suffix() : QString();
    return ui->comboBox_outputformat->currentText();
}

bool AVCompressorItemSettingsDialog::isApplyToList() const
{
    return ui->checkBox_applyAllToList->isChecked();
}

void AVCompressorItemSettingsDialog::onBtnOKClicked()
{
    if (!previewFile.isEmpty())
        QFile::remove(previewFile);
    accept();
}

void AVCompressorItemSettingsDialog::onBtnResetClicked()
{
    ui->horizontalSlider->setValue(70);
    ui->comboBox_outputformat->setCurrentIndex(0);
    ui->radioButton_high->setChecked(true);
}

void AVCompressorItemSettingsDialog::onBtnPreviewClicked()
{
    if (!item)
        return;
    showPreviewRunning(true);

    AVOutputFormat format = item->getOutputFormat();
    AVCutInfo cutInfo = item->getVideoCutInfo();
    cutInfo.startTime = kPreviewStart;
    cutInfo.endTime = kPreviewEnd;

    const CompressSetting setting = getCompressSetting();
    if (setting.suffix.toLower() == QLatin1String("3gp")) {
        const QSize size = AVConverterListWidgetItem::getOutputFormatFor3GP();
        format.videoFormat.width = size.width();
        format.videoFormat.height = size.height();
    }
    const CompressOptions options = setting;
    format.suffix = setting.suffix;

    if (!previewFile.isEmpty())
        QFile::remove(previewFile);
    previewFile =
        StoragePath::defaultTempPath() + kPreviewBaseName + "." + preview_extension(setting.suffix);

    previewJob.setArguments(
        FFmpegCommand::convertVideo(item->getFileName(), previewFile, format, cutInfo, &options));
    send_audio_quality_event(format);
    previewJob.start();
}

void AVCompressorItemSettingsDialog::onPreviewProgressUpdated(double percent)
{
    // The job measures against the whole source, the preview covers its first 20 seconds.
    const double duration = item ? item->getMediaInfo().meta.duration : 0.0;
    double shown = duration > kPreviewSeconds ? percent * duration / kPreviewSeconds : percent;
    if (shown > 99.99)
        shown = 99.99;
    ui->btnPreviewProgress->setText(QStringLiteral("%1%").arg(QString::number(shown, 'f', 0)));
}

void AVCompressorItemSettingsDialog::onCompressJobStateChanged(int jobId,
                                                               AbstractJob::JobState jobState)
{
    Q_UNUSED(jobId)
    switch (jobState) {
    case AbstractJob::Running:
        showPreviewRunning(true);
        break;
    case AbstractJob::Failed:
        showPreviewRunning(false);
        break;
    case AbstractJob::Finished:
        showPreviewRunning(false);
        // Played once the job has finished its own handling of the process's end.
        QMetaObject::invokeMethod(this, &AVCompressorItemSettingsDialog::showPreview,
                                  Qt::QueuedConnection);
        break;
    default:
        break;
    }
}

void AVCompressorItemSettingsDialog::showPreviewRunning(bool running)
{
    ui->btnPreview->setVisible(!running);
    ui->btnPreviewProgress->setVisible(running);
    if (running)
        ui->btnPreviewProgress->startLoading();
    else
        ui->btnPreviewProgress->stopLoading();
}

void AVCompressorItemSettingsDialog::showPreview()
{
    if (!item)
        return;
    VideoPreviewDialog dialog(window());
    dialog.playVideoFile(previewFile);
    const QFileInfo source(item->getFileName());
    dialog.setTitle(source.baseName() + "." + source.completeSuffix());
    dialog.setProperty("DontEffectMaskLayer", true);
    dialog.exec();
}

void AVCompressorItemSettingsDialog::updateOutputFileSize()
{
    const QSlider *slider = ui->horizontalSlider;
    ui->lblOutputFileSize->setText(
        estimated_size_text(sourceFileSize, slider->sliderPosition(), slider->maximum()));
}

void AVCompressorItemSettingsDialog::mousePressEvent(QMouseEvent *event)
{
    // The title bar and the transparent margin above the card.
    if (event->button() == Qt::LeftButton && !dragging
        && event->pos().y() < ui->widgetTitle->height() + 10)
        dragging = true;
    pressPos = event->pos();
}

void AVCompressorItemSettingsDialog::mouseReleaseEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    dragging = false;
}

void AVCompressorItemSettingsDialog::mouseMoveEvent(QMouseEvent *event)
{
    if (!dragging)
        return;
    const QPoint delta = event->pos() - pressPos;
    move(pos() + delta);
    // The bubble is a window of its own.
    ui->horizontalSlider->moveBubbleByDiff(delta);
}

void AVCompressorItemSettingsDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    QDialog::keyPressEvent(event);
}

void AVCompressorItemSettingsDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        return;
    }
    QDialog::changeEvent(event);
}
