#include "pages/image_converter/converting_list/image_converter_list_item_widget.h"

#include "base/storage_path.h"
#include "base/url_config.h"
#include "common/utils_file.h"
#include "common/utils_format.h"
#include "dialogs/message_dialog.h"
#include "interfaces/window_services.h"
#include "media/file_filter.h"
#include "media/image_convert_job.h"
#include "media/job_manager.h"
#include "media/post_job_action.h"
#include "network/ganalytics.h"
#include "pages/image_converter/converting_list/image_converter_list_widget_item.h"
#include "pages/image_converter/image_converter_post_job_action.h"
#include "pages/image_converter/output_format/image_output_format_dialog.h"
#include "pages/rows/job_row_parts.h"

#include "ui_image_converter_list_item_widget.h"

#include <QEvent>
#include <QFileInfo>

namespace {

QString size_text(const QSize &size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

bool is_queued_or_done(const AbstractJob *job)
{
    const AbstractJob::JobState state = job->getJobState();
    return state == AbstractJob::Waiting || state == AbstractJob::Running
           || state == AbstractJob::Finished;
}

} // namespace

ImageConverterListItemWidget::ImageConverterListItemWidget(int jobId, WindowServices &services,
                                                           QWidget *parent)
    : JobRowWidget(parent)
    , ui(new Ui::ImageConverterListItemWidget)
    , m_services(services)
{
    setJobId(jobId);
    ui->setupUi(this);
    setWindowFlags(Qt::WindowFlags());
    progressBackground.setObjectName(QStringLiteral("progressFill"));
    fillFollowsProgress = true;

    for (QWidget *hidden :
         QList<QWidget *> {ui->areaConverting, ui->areaFinished, ui->button_remove_item2,
                           ui->label_contact_support_team, ui->button_output_format})
        hidden->hide();

    connect(ui->button_convert, &QPushButton::clicked, this,
            &ImageConverterListItemWidget::onBtnConvertClicked);
    for (QPushButton *remove :
         {ui->button_remove_item, ui->button_remove_item1, ui->button_remove_item2})
        connect(remove, &QPushButton::clicked, this,
                &ImageConverterListItemWidget::onBtnRemoveItemClicked);
    connect(ui->btnCancelConvert, &QPushButton::clicked, this,
            &ImageConverterListItemWidget::onBtnCancelConvertClicked);
    connect(ui->button_open, &QPushButton::clicked, this,
            &ImageConverterListItemWidget::onOpenOutputFile);
    ui->thumbnail->setCursor(Qt::PointingHandCursor);
    connect(ui->thumbnail, &StdLabel::sClicked, this,
            &ImageConverterListItemWidget::onBtnPlayClicked);
    connect(ui->button_output_format, &QPushButton::clicked, this,
            &ImageConverterListItemWidget::onBtnOutputFormatClicked);

    ui->comboBox_outputformat->setStyleSheet(
        QStringLiteral("StdIconDropdown { background-color: #FFFFFF; border: 1px solid #C5C5C5; "
                       "border-radius: 12px; }"));
    for (const QString &suffix : FileFilter::imageSuffixList()) {
        const QString upper = suffix.toUpper();
        if (upper != QLatin1String("JPEG") && upper != QLatin1String("PSD"))
            ui->comboBox_outputformat->addItem(upper);
    }
    connect(ui->comboBox_outputformat, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ImageConverterListItemWidget::onOutputFormatSelected);

    connect(ui->label_contact_support_team, &StdLabel::sClicked, this,
            &ImageConverterListItemWidget::onContactSupportTeamClicked);
    RowControls controls;
    controls.thumbnail = ui->thumbnail;
    controls.progressText = ui->label_progress;
    controls.fileName = ui->label_filename;
    controls.lineEditRename = ui->lineEdit_rename;
    controls.btnRename = ui->button_rename;
    controls.hoverWidgets = {ui->button_remove_item, ui->button_remove_item1};
    setRowControls(controls);
    connect(m_services.imageOutputFormatDialog(), &ImageOutputFormatDialog::outputFormatChanged,
            this, &ImageConverterListItemWidget::setImageOutputFormat);
}

ImageConverterListItemWidget::~ImageConverterListItemWidget() { }

void ImageConverterListItemWidget::setItem(ImageConverterListWidgetItem *item)
{
    m_item = item;
    // A name typed before is what the output will be called.
    setFileBaseName(item->outputFileName().isEmpty()
                        ? QFileInfo(item->fileName()).completeBaseName()
                        : item->outputFileName());
    ui->label_format->setText(QFileInfo(item->fileName()).suffix().toUpper());
    ui->thumbnail->setPixmap(item->thumbnail());
    const QString suffix = item->imageOutputFormat().suffix().toUpper();
    ui->label_output_format->setText(suffix);
    ui->label_resolution->setText(item->imageSizeString());
    ui->label_output_resolution->setText(item->outputImageSizeString());
    if (ui->comboBox_outputformat->currentText() != suffix)
        ui->comboBox_outputformat->setCurrentText(suffix);
}

void ImageConverterListItemWidget::updateUI()
{
    ui->label_contact_support_team->hide();
    ui->button_rename->show();
    ui->button_open->setEnabled(true);

    const bool editable = jobState == AbstractJob::New || jobState == AbstractJob::Stopped;
    const bool converting = jobState == AbstractJob::Waiting || jobState == AbstractJob::Running;
    if (!converting)
        onProgressUpdated(jobId, 0);
    ui->button_rename->setVisible(editable);
    ui->areaConvert->setVisible(editable);
    ui->areaConverting->setVisible(converting);
    ui->areaFinished->setVisible(!editable && !converting);
    if (jobState == AbstractJob::Waiting)
        ui->label_progress->setText(tr("Waiting"));
    ui->button_open->setVisible(jobState != AbstractJob::Failed);
    // A finished row whose output was not recorded says so on the same line.
    const bool said = jobState == AbstractJob::Failed
                      || (jobState == AbstractJob::Finished && !failure().line.isEmpty());
    ui->label_contact_support_team->setVisible(said);
    if (said)
        show_job_row_failure(ui->label_contact_support_team, failure());
}

void ImageConverterListItemWidget::setImageOutputFormat(const ImageOutputFormat &format)
{
    if (const AbstractJob *job = JobManager::instance()->getJob(jobId);
        job && is_queued_or_done(job))
        return;
    m_item->setImageOutputFormat(format);
    const QString suffix = format.suffix().toUpper();
    ui->label_output_format->setStyleSheet(QStringLiteral("color: #7419E3;"));
    ui->label_output_format->setText(suffix);
    const QString resolution = format.getResolution();
    ui->label_output_resolution->setText(resolution.isEmpty() ? ui->label_resolution->text()
                                                              : resolution);
    // A change of the drop-down's entry applies that bare type again (see onOutputFormatSelected).
    ui->comboBox_outputformat->setCurrentText(suffix);
}

QStringList
ImageConverterListItemWidget::conversionArguments(const ImageConverterListWidgetItem &item,
                                                  const QString &outputPath)
{
    QStringList args;
    // First frame or layer only.
    if (item.isPsdToOtherFormat() || item.isGifToOtherFormat())
        args << item.fileName() + QStringLiteral("[0]");
    else
        args << item.fileName();
    const QString size = size_text(item.outputImageSize());
    args << QStringLiteral("-verbose") << QStringLiteral("-resize") << size;
    if (item.isToIconFormat()) {
        // Fitted into the size and centred on a transparent canvas of exactly that size.
        args << QStringLiteral("-background") << QStringLiteral("transparent")
             << QStringLiteral("-gravity") << QStringLiteral("center") << QStringLiteral("-extent")
             << size;
    } else if (item.isPngToOtherFormat()) {
        args << QStringLiteral("-background") << QStringLiteral(" white")
             << QStringLiteral("-flatten");
    }
    args << outputPath;
    return args;
}

void ImageConverterListItemWidget::onBtnConvertClicked(bool)
{
    // A queued or running job keeps its run: starting it again would start its process twice.
    if (isJobDone() || jobState == AbstractJob::Waiting || jobState == AbstractJob::Running)
        return;
    auto *job = qobject_cast<ImageConvertJob *>(JobManager::instance()->getJob(jobId));
    if (!job || !m_item) {
        updateUI();
        return;
    }
    const QString output = StoragePath::defaultTempPath() + job->getTempFileName()
                           + QLatin1Char('.') + m_item->imageOutputFormat().suffix().toLower();
    job->setObjectName(output);
    job->setPostJobAction(new ImageConverterPostJobAction(output, m_item, QString()));
    job->setPostJobFailedAction(new ConvertPostJobFailedAction(output));
    job->setArguments(conversionArguments(*m_item, output));
    queueJob(job);
}

void ImageConverterListItemWidget::onBtnCancelConvertClicked()
{
    if (isJobDone())
        return;
    jobState = AbstractJob::Stopped;
    updateUI();
    // The job stays the row's, to be queued again.
    JobManager *jobs = JobManager::instance();
    jobs->stopJob(jobId);
    jobs->startNewJob();
}

void ImageConverterListItemWidget::onBtnRemoveItemClicked()
{
    removeJob();
    emit sRemoveItem(this);
}

void ImageConverterListItemWidget::onRenamed(const QString &name)
{
    if (m_item)
        m_item->setOutputFileName(name);
}

void ImageConverterListItemWidget::onBtnPlayClicked()
{
    if (m_item && QFileInfo::exists(m_item->fileName()))
        open_file(m_item->fileName());
}

void ImageConverterListItemWidget::onOpenOutputFile()
{
    if (m_item && QFileInfo::exists(m_item->fileName()))
        open_file_folder_and_select_file(m_item->fileName());
    else
        MessageDialog::information(tr("File does not exist"), window());
}

void ImageConverterListItemWidget::onContactSupportTeamClicked()
{
    open_url(UrlConfig::instance()->helpUrl());
}

void ImageConverterListItemWidget::onOutputFormatSelected(int)
{
    ImageOutputFormat format;
    format.setSuffix(ui->comboBox_outputformat->currentText());
    if (format.suffix().toLower() == QLatin1String("ico")) {
        format.setWidth(128);
        format.setHeight(128);
    }
    setImageOutputFormat(format);
}

void ImageConverterListItemWidget::onBtnOutputFormatClicked()
{
    ImageOutputFormatDialog *dialog = m_services.imageOutputFormatDialog();
    const QPoint global = ui->button_output_format->mapToGlobal(QPoint(0, 0));
    const int bottom = m_services.dialogParent()->geometry().bottomLeft().y();
    const int x = global.x() - dialog->width() - 55;
    const int y = qMin(global.y() - 70, bottom - dialog->height() - 40);
    dialog->setItemToApplyOutput(this);
    dialog->move(x, y);
    dialog->show();
}

void ImageConverterListItemWidget::onJobStateTaken(AbstractJob::JobState state)
{
    if (state == AbstractJob::Finished) {
        GAnalytics::instance()->sendEvent(QStringLiteral("G_export_files"));
        // Last: the page removes the row when it hears of it.
        if (mayLeaveList())
            emit sItemFinished(this);
    } else if (state == AbstractJob::Failed) {
        GAnalytics::instance()->sendEvent(QStringLiteral("Export Failed"));
    }
}

void ImageConverterListItemWidget::onRecordedLater()
{
    if (mayLeaveList())
        emit sItemFinished(this);
}

void ImageConverterListItemWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // The form's texts include the name label's tooltip.
        if (m_item)
            setFileBaseName(getFileBaseName());
        if (jobState == AbstractJob::Waiting)
            ui->label_progress->setText(tr("Waiting"));
        updateUI();
        return;
    }
    QWidget::changeEvent(event);
}

void ImageConverterListItemWidget::onFilingReported(const FilingOutcome &outcome)
{
    if (m_item)
        m_item->record().storeFilingOutcome(outcome);
}
