#include "pages/image_converter/converting_list/image_converter_list_item_widget.h"

#include "base/storage_path.h"
#include "base/url_config.h"
#include "common/utils_file.h"
#include "common/utils_format.h"
#include "dialogs/message_dialog.h"
#include "media/file_filter.h"
#include "media/image_convert_job.h"
#include "media/job_manager.h"
#include "media/post_job_action.h"
#include "network/ganalytics.h"
#include "pages/common/job_row_parts.h"
#include "pages/common/window_services.h"
#include "pages/image_converter/converting_list/image_converter_list_widget_item.h"
#include "pages/image_converter/image_converter_post_job_action.h"
#include "pages/image_converter/output_format/image_output_format_dialog.h"

#include "ui_image_converter_list_item_widget.h"

#include <QEvent>
#include <QFileInfo>
#include <QIcon>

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
    : QWidget(parent)
    , ui(new Ui::ImageConverterListItemWidget)
    , m_services(services)
    // The first child lies behind every widget of the form.
    , m_progressFill(new QWidget(this))
    , m_jobId(jobId)
{
    ui->setupUi(this);
    setWindowFlags(Qt::WindowFlags());
    m_progressFill->setObjectName(QStringLiteral("progressFill"));
    m_progressFill->setStyleSheet(QStringLiteral("background-color: #F2E5FF"));
    m_progressFill->hide();

    for (QWidget *hidden :
         QList<QWidget *> {ui->lineEdit_rename, ui->areaConverting, ui->areaFinished,
                           ui->button_remove_item, ui->button_remove_item1, ui->button_remove_item2,
                           ui->label_contact_support_team, ui->button_output_format})
        hidden->hide();

    connect(ui->button_convert, &QPushButton::clicked, this,
            &ImageConverterListItemWidget::onBtnConvertClicked);
    connect(ui->button_rename, &QPushButton::clicked, this,
            &ImageConverterListItemWidget::onBtnRenameClicked);
    connect(ui->lineEdit_rename, &QLineEdit::editingFinished, this,
            &ImageConverterListItemWidget::onRenameOutputFile);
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
    connect(JobManager::instance(), &JobManager::jobProgressUpdated, this,
            &ImageConverterListItemWidget::onProgressUpdated);
    connect(JobManager::instance(), &JobManager::jobStateChanged, this,
            &ImageConverterListItemWidget::onJobStateChanged);
    ui->button_rename->installEventFilter(this);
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

void ImageConverterListItemWidget::setFileBaseName(const QString &name)
{
    ui->label_filename->setText(
        format_elide_text(name, ui->label_filename->font(), ui->label_filename->width()));
    ui->label_filename->setToolTip(name);
    m_fileBaseName = name;
}

void ImageConverterListItemWidget::updateUI()
{
    ui->label_contact_support_team->hide();
    ui->button_rename->show();
    ui->button_open->setEnabled(true);

    const bool editable = m_jobState == AbstractJob::New || m_jobState == AbstractJob::Stopped;
    const bool converting =
        m_jobState == AbstractJob::Waiting || m_jobState == AbstractJob::Running;
    if (m_jobState != AbstractJob::Waiting && m_jobState != AbstractJob::Running)
        onProgressUpdated(m_jobId, 0);
    ui->button_rename->setVisible(editable);
    ui->areaConvert->setVisible(editable);
    ui->areaConverting->setVisible(converting);
    ui->areaFinished->setVisible(!editable && !converting);
    if (m_jobState == AbstractJob::Waiting)
        ui->label_progress->setText(tr("Waiting"));
    ui->button_open->setVisible(m_jobState != AbstractJob::Failed);
    // A finished row whose output was not recorded says so on the same line.
    const bool said = m_jobState == AbstractJob::Failed
                      || (m_jobState == AbstractJob::Finished && !m_failure.line.isEmpty());
    ui->label_contact_support_team->setVisible(said);
    if (said)
        show_job_row_failure(ui->label_contact_support_team, m_failure);
}

void ImageConverterListItemWidget::setImageOutputFormat(const ImageOutputFormat &format)
{
    if (const AbstractJob *job = JobManager::instance()->getJob(m_jobId);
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
    if (m_jobState == AbstractJob::Finished || m_jobState == AbstractJob::Failed
        || m_jobState == AbstractJob::Waiting || m_jobState == AbstractJob::Running)
        return;
    auto *job = qobject_cast<ImageConvertJob *>(JobManager::instance()->getJob(m_jobId));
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
    job->waitToStart();
    JobManager::instance()->startNewJob();
    updateUI();
}

void ImageConverterListItemWidget::onBtnCancelConvertClicked()
{
    if (m_jobState == AbstractJob::Finished || m_jobState == AbstractJob::Failed)
        return;
    m_jobState = AbstractJob::Stopped;
    updateUI();
    JobManager::instance()->stopJob(m_jobId);
    JobManager::instance()->startNewJob();
}

void ImageConverterListItemWidget::onBtnRemoveItemClicked()
{
    JobManager::instance()->removeAndDeleteJob(m_jobId);
    JobManager::instance()->startNewJob();
    emit sRemoveItem(this);
}

void ImageConverterListItemWidget::onBtnRenameClicked()
{
    begin_job_row_rename(ui->label_filename, ui->lineEdit_rename, m_fileBaseName);
}

void ImageConverterListItemWidget::onRenameOutputFile()
{
    const QString name = end_job_row_rename(ui->label_filename, ui->lineEdit_rename);
    if (!name.isEmpty() && m_item) {
        m_item->setOutputFileName(name);
        setFileBaseName(name);
    }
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

void ImageConverterListItemWidget::onProgressUpdated(int jobId, double progress)
{
    if (jobId != m_jobId)
        return;
    ui->label_progress->setText(job_row_progress_text(progress));
    if (progress <= 0) {
        m_progressFill->hide();
    } else {
        m_progressFill->setGeometry(
            job_row_progress_geometry(size(), ui->thumbnail->geometry(), progress));
        m_progressFill->show();
    }
    update();
}

void ImageConverterListItemWidget::onJobStateChanged(int jobId, AbstractJob::JobState state)
{
    if (jobId != m_jobId || state == m_jobState)
        return;
    m_jobState = state;
    const AbstractJob *job = JobManager::instance()->getJob(jobId);
    m_failure = job ? job_row_failure(*job) : JobRowFailure();
    if (state == AbstractJob::Finished) {
        GAnalytics::instance()->sendEvent(QStringLiteral("G_export_files"));
        if (!m_failure.line.isEmpty()) {
            updateUI();
            return;
        }
        emit sItemFinished(this);
    } else if (state == AbstractJob::Failed) {
        GAnalytics::instance()->sendEvent(QStringLiteral("Export Failed"));
        updateUI();
    }
}

bool ImageConverterListItemWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->button_rename) {
        if (event->type() == QEvent::Enter)
            ui->button_rename->setIcon(QIcon(QStringLiteral(":/image/rename.hover@2x.png")));
        else if (event->type() == QEvent::Leave)
            ui->button_rename->setIcon(QIcon(QStringLiteral(":/image/rename@2x.png")));
    }
    return QWidget::eventFilter(watched, event);
}

void ImageConverterListItemWidget::enterEvent(QEvent *event)
{
    ui->button_remove_item->show();
    ui->button_remove_item1->show();
    QWidget::enterEvent(event);
}

void ImageConverterListItemWidget::leaveEvent(QEvent *event)
{
    ui->button_remove_item->hide();
    ui->button_remove_item1->hide();
    QWidget::leaveEvent(event);
}

void ImageConverterListItemWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // The form's texts include the name label's tooltip.
        if (m_item)
            setFileBaseName(m_fileBaseName);
        if (m_jobState == AbstractJob::Waiting)
            ui->label_progress->setText(tr("Waiting"));
        updateUI();
        return;
    }
    QWidget::changeEvent(event);
}
