#include "pages/image_converter/image_converter_page.h"

#include "base/config.h"
#include "interfaces/window_services.h"
#include "media/file_filter.h"
#include "media/image_convert_job.h"
#include "media/job_manager.h"
#include "pages/add_files/page_add_files.h"
#include "pages/image_converter/converting_list/image_converter_list_item_widget.h"
#include "pages/image_converter/converting_list/image_converter_list_widget.h"
#include "pages/image_converter/converting_list/image_converter_list_widget_item.h"
#include "pages/image_converter/output_format/image_output_format_dialog.h"

#include "pages/frame/tool_page_form.h"
#include "pages/frame/ui_tool_page_frame.h"
#include "ui_image_format_bar.h"

ImageConverterPage::ImageConverterPage(WindowServices &services, QWidget *parent)
    : ToolPageFrame(services, parent)
    , ui(new Ui::ImageConverterPage)
    , m_bar(new Ui::ImageFormatBar)
{
    auto *bar = new QWidget;
    m_bar->setupUi(bar);
    for (const QString &suffix : FileFilter::imageSuffixList()) {
        const QString upper = suffix.toUpper();
        if (upper != QLatin1String("JPEG") && upper != QLatin1String("PSD"))
            m_bar->comboBox_outputformat->addItem(upper);
    }
    m_bar->btnSelectOutputFormat->hide();
    m_bar->comboBox_outputformat->setBorderRadius(12);

    m_list = new ImageConverterListWidget;
    m_list->setObjectName(QStringLiteral("page_processing_list"));
    PageValues values;
    values.convertType = Database::ImageConverter;
    values.image = QStringLiteral(":/image/add_file_image_converter@2x.png");
    values.title = QT_TRANSLATE_NOOP("ImageConverterPage", "Image Converter");
    values.processingText = QT_TRANSLATE_NOOP("ImageConverterPage", "Converting");
    values.actionText = QT_TRANSLATE_NOOP("ImageConverterPage", "Convert All");
    values.fileFilter = FileFilter::imageFilter();
    values.suffixes = FileFilter::imageSuffixList();
    values.emptyFolderText =
        QT_TRANSLATE_NOOP("ImageConverterPage", "This folder has no supported image.");
    values.styleSheet = QStringLiteral(":/qss/image_converter_page.qss");
    initFrame(ui.get(), m_list, values, bar);
    // The page's own measures where they differ from the frame's form.
    frame()->btnAddFilesMore->setIconSize(QSize(10, 6));
    frame()->btnConvertAll->setMinimumWidth(146);
    // The format and location rows: 10 px below the bar's top and 20 px apart.
    frame()->spacer_10->changeSize(0, 10, QSizePolicy::Minimum, QSizePolicy::Fixed);
    frame()->layout_10->setSpacing(0);
    frame()->layout_10->insertSpacing(frame()->layout_10->indexOf(frame()->widget2), 20);
    frame()->layout_7->setContentsMargins(10, 0, 0, 0);
    frame()->layout_7->setSpacing(4);

    connect(m_bar->comboBox_outputformat, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ImageConverterPage::onOutputFormatSelected);
    connect(services.imageOutputFormatDialog(), &ImageOutputFormatDialog::outputFormatChanged, this,
            &ImageConverterPage::onImageOutputFormatChanged);

    m_bar->comboBox_outputformat->setCurrentText(
        Config::instance()->getImageConvertLastSelectedImageSuffix());
}

ImageConverterPage::~ImageConverterPage() = default;

QPushButton *ImageConverterPage::formatButton() const
{
    return m_bar->btnSelectOutputFormat;
}

QString ImageConverterPage::formatDescription() const
{
    return ImageOutputFormat().getDescription();
}

void ImageConverterPage::doAddFileAsync(const QStringList &paths)
{
    start_file_parse(addFileRunner(), new ImageFileParseWorker, this,
                     &ImageConverterPage::onFileAdded, paths, FileFilter::imageSuffixList());
}

void ImageConverterPage::onFileAdded(const ImageFileParseWorker::ImageFileInfo &fileInfo)
{
    showAddedFile(WindowPage::ImageConverter);

    auto *record = new ImageConverterListWidgetItem;
    record->setSizeHint(QSize(600, 116));
    record->setFileName(fileInfo.path);
    record->setThumbnail(fileInfo.thumbnail);
    record->setImageSize(fileInfo.metaInfo.size);
    m_list->addItem(record);

    auto *job = new ImageConvertJob;
    JobManager::instance()->addJob(job);

    auto *row = new ImageConverterListItemWidget(job->getJobId(), windowServices());
    row->setItem(record);
    row->updateUI();
    m_list->setItemWidget(record, row);
    row->setImageOutputFormat(m_pageOutputFormat);
    connect(row, &ImageConverterListItemWidget::sRemoveItem, this,
            &ImageConverterPage::removeItemFromList);
    connect(row, &ImageConverterListItemWidget::sItemFinished, this,
            &ImageConverterPage::onItemConvertFinished);

    m_list->scrollToBottom();
    updateUI();
}

void ImageConverterPage::onItemConvertFinished(ImageConverterListItemWidget *item)
{
    ToolPageFrame::onItemConvertFinished(item);
}

void ImageConverterPage::onBtnSelectOutputFormatClicked()
{
    ImageOutputFormatDialog *dialog = windowServices().imageOutputFormatDialog();
    QPushButton *button = m_bar->btnSelectOutputFormat;
    dialog->move(button->mapToGlobal(button->pos()) + QPoint(-115, -475));
    dialog->setItemToApplyOutput(nullptr);
    dialog->show();
}

void ImageConverterPage::onOutputFormatSelected(int index)
{
    Q_UNUSED(index)
    const QString suffix = m_bar->comboBox_outputformat->currentText();
    Config::instance()->setImageConvertLastSelectedImageSuffix(suffix);
    ImageOutputFormat format;
    format.setSuffix(suffix);
    m_list->setImageOutputFormat(format);
    m_pageOutputFormat = format;
}

void ImageConverterPage::onImageOutputFormatChanged(const ImageOutputFormat &fmt)
{
    if (!isVisible())
        return;
    m_list->setImageOutputFormat(fmt);
    m_bar->btnSelectOutputFormat->setText(fmt.getDescription());
    m_pageOutputFormat = fmt;
}

void ImageConverterPage::retranslatePage()
{
    // The page's texts keep the page's own translation context.
    frame()->btnProcessing->setText(tr("Processing"));
    m_bar->retranslateUi(m_bar->btnSelectOutputFormat->parentWidget());
    m_bar->lblOutputFormat->setText(tr("Output Format:"));
    // The form's placeholder text would stand on the (hidden) format button otherwise.
    m_bar->btnSelectOutputFormat->setText(m_pageOutputFormat.getDescription());
}
