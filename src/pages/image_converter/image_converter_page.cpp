#include "pages/image_converter/image_converter_page.h"

#include "common/utils.h"
#include "common/utils_dialogs.h"
#include "config.h"
#include "database.h"
#include "dialogs/message_dialog.h"
#include "dialogs/question_dialog.h"
#include "media/file_filter.h"
#include "media/image_convert_job.h"
#include "media/job_manager.h"
#include "pages/common/add_file_menu.h"
#include "pages/common/page_add_files.h"
#include "pages/common/window_services.h"
#include "pages/image_converter/converting_list/image_converter_list_item_widget.h"
#include "pages/image_converter/converting_list/image_converter_list_widget_item.h"
#include "pages/image_converter/output_format/image_output_format_dialog.h"
#include "storage_path.h"

#include "ui_image_converter_page.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDropEvent>
#include <QIcon>
#include <QMimeData>
#include <QScrollBar>
#include <QUrl>

namespace {

const QRect kRedPointRect(19, 4, 8, 8);
const QString kRedPointColor = QStringLiteral("#FF5555");

} // namespace

ImageConverterPage::ImageConverterPage(WindowServices &services, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ImageConverterPage)
    , m_services(services)
{
    ui->setupUi(this);

    for (const QString &suffix : FileFilter::imageSuffixList()) {
        const QString upper = suffix.toUpper();
        if (upper != QLatin1String("JPEG") && upper != QLatin1String("PSD"))
            ui->comboBox_outputformat->addItem(upper);
    }

    ui->btnSelectOutputFormat->hide();
    ui->btnProcessing->setText(tr("Converting"));

    ui->page_processing_stackWidget->setCurrentIndex(0);
    showProcessing();

    const QPixmap addFileImage(QStringLiteral(":/image/add_file_image_converter@2x.png"));
    ui->page_processing_add_file->setImage(addFileImage);
    ui->page_processing_add_file->setTitle(tr("Image Converter"));
    ui->page_finished->setAddFileImage(addFileImage);
    ui->page_finished->setAddFileTitle(tr("Image Converter"));

    ui->btnSelectOutputFormat->setText(ImageOutputFormat().getDescription());

    for (QWidget *watched : {static_cast<QWidget *>(ui->btnChangeFolder), static_cast<QWidget *>(ui->btnOpenFolder),
                             static_cast<QWidget *>(ui->btnAddFiles), static_cast<QWidget *>(ui->btnClearList)})
        watched->installEventFilter(this);

    auto *tabs = new QButtonGroup(this);
    tabs->setExclusive(true);
    ui->btnProcessing->setCheckable(true);
    ui->btnFinished->setCheckable(true);
    tabs->addButton(ui->btnProcessing);
    tabs->addButton(ui->btnFinished);
    ui->btnProcessing->setChecked(true);

    ui->path_edit->setText(StoragePath::instance()->storagePath());
    ui->path_edit->setCursorPosition(0);

    ui->btnChangeFolder->setToolTip(format_tooltip_text(tr("Change Folder")));
    ui->btnOpenFolder->setToolTip(format_tooltip_text(tr("Open Folder")));
    ui->btnChangeFolder->setStyleSheet(toolbutton_stylesheet());
    ui->btnOpenFolder->setStyleSheet(toolbutton_stylesheet());

    ui->btnConvertAll->setText(tr("Convert All"));
    ui->btnConvertAll->setEnabled(false);
    ui->comboBox_outputformat->setBorderRadius(12);

    connect(ui->btnAddFiles, &QPushButton::clicked, this, &ImageConverterPage::onBtnAddFilesClicked);
    connect(ui->page_processing_add_file, &AddFileWd::sAddFileClicked, this,
            &ImageConverterPage::onBtnAddFilesClicked);
    connect(ui->page_finished, &FinishedWd::sAddFileClicked, this, &ImageConverterPage::onBtnAddFilesClicked);
    connect(ui->btnAddFilesMore, &QPushButton::clicked, this, &ImageConverterPage::onPopupMenuAddFile);
    connect(ui->btnClearList, &QPushButton::clicked, this, &ImageConverterPage::onBtnClearListClicked);
    connect(ui->btnConvertAll, &QPushButton::clicked, this, &ImageConverterPage::onBtnConvertAllClicked);
    connect(ui->btnSelectOutputFormat, &QPushButton::clicked, this,
            &ImageConverterPage::onBtnSelectOutputFormatClicked);
    connect(ui->btnProcessing, &QPushButton::clicked, this, &ImageConverterPage::onBtnProcessingClicked);
    connect(ui->btnFinished, &QPushButton::clicked, this, [this] {
        onBtnFinishedClicked();
        showRedPoint(false);
    });
    connect(ui->page_processing_add_file, &AddFileWd::sFileDropped, this, &ImageConverterPage::onFileDropped);
    connect(ui->page_finished, &FinishedWd::sFileDropped, this, &ImageConverterPage::onFileDropped);
    connect(ui->page_processing_list, &ImageConverterListWidget::sFileDropped, this,
            &ImageConverterPage::onFileDropped);
    connect(ui->comboBox_outputformat, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ImageConverterPage::onOutputFormatSelected);
    connect(StoragePath::instance(), &StoragePath::sStoragePathChanged, this, [this](const QString &path) {
        ui->path_edit->setText(path);
        ui->path_edit->setCursorPosition(0);
    });
    connect(Database::instance(), &Database::sConvertHistoryItemAdded, this,
            &ImageConverterPage::onHistoryItemAdded);
    connect(ui->btnChangeFolder, &QPushButton::clicked, this, &ImageConverterPage::onBtnChangeFolderClicked);
    connect(ui->btnOpenFolder, &QPushButton::clicked, this,
            [] { open_file_folder(StoragePath::instance()->storagePath()); });
    connect(m_services.imageOutputFormatDialog(), &ImageOutputFormatDialog::outputFormatChanged, this,
            &ImageConverterPage::onImageOutputFormatChanged);

    ui->page_finished->initData(Database::ImageConverter);

    ui->comboBox_outputformat->setCurrentText(Config::instance()->getImageConvertLastSelectedImageSuffix());

    m_addFileRunner = new AddFileRunner(this);
}

ImageConverterPage::~ImageConverterPage()
{
    delete ui;
}

AddFileDialog *ImageConverterPage::addFileDialog() const
{
    return m_addFileRunner->dialog();
}

QString ImageConverterPage::getFileFilter() const
{
    return FileFilter::imageFilter();
}

void ImageConverterPage::onBtnAddFilesClicked()
{
    const QStringList files = choose_files_to_add(this, tr("Select files"), getFileFilter());
    if (!files.isEmpty())
        doAddFileAsync(files);
}

void ImageConverterPage::onBtnAddFolderClicked()
{
    const QString folder = getExistingDirectory(this, QString(), StoragePath::instance()->lastAddFileDir());
    if (folder.isEmpty())
        return;
    if (is_directory_empty(folder)) {
        MessageDialog::information(tr("This folder has no supported image."), window());
        return;
    }
    StoragePath::instance()->setLastAddFileDir(folder);
    doAddFileAsync({folder});
}

void ImageConverterPage::onPopupMenuAddFile()
{
    const QPoint corner = ui->btnAddFiles->geometry().bottomLeft();
    const QPoint at = ui->btnAddFiles->parentWidget()->mapToGlobal(corner) + QPoint(-20, -10);
    auto *menu = new AddFileMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->move(at);
    menu->show();
    menu->setFocus();
    connect(menu, &AddFileMenu::sMenuAddFile, this, &ImageConverterPage::onBtnAddFilesClicked);
    connect(menu, &AddFileMenu::sMenuAddFolder, this, &ImageConverterPage::onBtnAddFolderClicked);
}

void ImageConverterPage::onFileDropped(QDropEvent *event)
{
    QStringList paths;
    // A web address becomes an empty path, which the worker passes over.
    for (const QUrl &url : event->mimeData()->urls())
        paths << url.toLocalFile();
    doAddFileAsync(paths);
}

void ImageConverterPage::doAddFileAsync(const QStringList &paths)
{
    start_file_parse(m_addFileRunner, new ImageFileParseWorker, this, &ImageConverterPage::onFileAdded, paths,
                     FileFilter::imageSuffixList());
}

void ImageConverterPage::onFileAdded(const ImageFileParseWorker::ImageFileInfo &fileInfo)
{
    if (m_addFileRunner->takePageSwitch())
        m_services.showPage(WindowPage::ImageConverter);
    ui->btnProcessing->click();

    auto *record = new ImageConverterListWidgetItem;
    record->setSizeHint(QSize(600, 116));
    record->setFileName(fileInfo.path);
    record->setThumbnail(fileInfo.thumbnail);
    record->setImageSize(fileInfo.metaInfo.size);
    ui->page_processing_list->addItem(record);

    auto *job = new ImageConvertJob;
    JobManager::instance()->addJob(job);
    connect(JobManager::instance(), &JobManager::jobStateChanged, this, &ImageConverterPage::updateUI,
            Qt::UniqueConnection);

    auto *row = new ImageConverterListItemWidget(job->getJobId(), m_services);
    row->setItem(record);
    row->updateUI();
    ui->page_processing_list->setItemWidget(record, row);
    row->setImageOutputFormat(m_pageOutputFormat);
    connect(row, &ImageConverterListItemWidget::sRemoveItem, this, &ImageConverterPage::removeItemFromList);
    connect(row, &ImageConverterListItemWidget::sItemFinished, this, &ImageConverterPage::onItemConvertFinished);

    ui->page_processing_list->scrollToBottom();
    updateUI();
}

void ImageConverterPage::updateUI()
{
    const bool hasRows = ui->page_processing_list->count() > 0;
    ui->page_processing_stackWidget->setCurrentIndex(hasRows ? 1 : 0);
    ui->btnConvertAll->setEnabled(hasRows);
    ui->btnConvertAll->setText(hasRunningItem() ? tr("Cancel All") : tr("Convert All"));
}

bool ImageConverterPage::hasRunningItem() const
{
    return ui->page_processing_list->hasRunningItem();
}

bool ImageConverterPage::isAllFinishedOrFailed() const
{
    return ui->page_processing_list->isAllFinishedOrFailed();
}

void ImageConverterPage::onBtnConvertAllClicked()
{
    if (hasRunningItem()) {
        QuestionDialog question(tr("Are you sure you want to cancel conversion?"), window());
        question.setNoButtonText(tr("No"));
        if (question.exec() != 1)
            return;
        ui->page_processing_list->cancelAll();
    } else {
        ui->page_processing_list->convertAll();
    }
    updateUI();
}

void ImageConverterPage::onItemConvertFinished(ImageConverterListItemWidget *item)
{
    removeItemFromList(item);
    updateUI();
}

void ImageConverterPage::removeItemFromList(QWidget *itemWidget)
{
    ui->page_processing_list->deleteItemWidget(itemWidget);
    setFocus();
    updateUI();
}

void ImageConverterPage::onBtnClearListClicked()
{
    if (ui->btnProcessing->isChecked()) {
        if (ui->page_processing_list->count() == 0)
            return;
        QuestionDialog question(tr("Do you really want to delete the list?"), window());
        if (question.exec() != 1)
            return;
        ui->page_processing_list->removeAll();
        updateUI();
        return;
    }
    ui->page_finished->clearHistoryAsking(tr("Do you really want to delete the list?"));
}

void ImageConverterPage::onBtnProcessingClicked()
{
    showProcessing();
}

void ImageConverterPage::onBtnFinishedClicked()
{
    showFinished();
    ui->page_finished->clearSearch();
}

void ImageConverterPage::showProcessing()
{
    ui->page_finished->hide();
    ui->page_processing->show();
}

void ImageConverterPage::showFinished()
{
    ui->page_processing->hide();
    ui->page_finished->show();
}

void ImageConverterPage::onBtnSelectOutputFormatClicked()
{
    ImageOutputFormatDialog *dialog = m_services.imageOutputFormatDialog();
    const QPoint at = ui->btnSelectOutputFormat->mapToGlobal(ui->btnSelectOutputFormat->pos()) + QPoint(-115, -475);
    dialog->move(at);
    dialog->setItemToApplyOutput(nullptr);
    dialog->show();
}

void ImageConverterPage::onOutputFormatSelected(int index)
{
    Q_UNUSED(index)
    const QString suffix = ui->comboBox_outputformat->currentText();
    Config::instance()->setImageConvertLastSelectedImageSuffix(suffix);
    ImageOutputFormat format;
    format.setSuffix(suffix);
    ui->page_processing_list->setImageOutputFormat(format);
    m_pageOutputFormat = format;
}

void ImageConverterPage::onImageOutputFormatChanged(const ImageOutputFormat &fmt)
{
    if (!isVisible())
        return;
    ui->page_processing_list->setImageOutputFormat(fmt);
    ui->btnSelectOutputFormat->setText(fmt.getDescription());
    m_pageOutputFormat = fmt;
}

void ImageConverterPage::onHistoryItemAdded(const Database::ConvertHistoryItem &item)
{
    if (item.convertType == ui->page_finished->getConvertType())
        showRedPoint(true);
}

void ImageConverterPage::showRedPoint(bool show)
{
    if (show)
        ui->btnFinished->setRedPointRightMargin(20);
    ui->btnFinished->showRedPoint(show, kRedPointColor, kRedPointRect);
}

void ImageConverterPage::onBtnChangeFolderClicked()
{
    const QString folder = getExistingDirectory(this, QString(), StoragePath::instance()->storagePath());
    if (folder.isEmpty())
        return;
    if (warn_if_not_writable(folder, this, QApplication::applicationName()))
        return;
    StoragePath::instance()->setStoragePath(folder);
}

bool ImageConverterPage::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Enter || type == QEvent::Leave) {
        const bool enter = type == QEvent::Enter;
        if (watched == ui->btnOpenFolder) {
            ui->btnOpenFolder->setIcon(QIcon(enter ? QStringLiteral(":/image/center.bottom.selectfolder.hover.png")
                                                   : QStringLiteral(":/image/center.bottom.selectfolder.png")));
        } else if (watched == ui->btnChangeFolder) {
            ui->btnChangeFolder->setIcon(QIcon(enter ? QStringLiteral(":/image/change_folder_hover.png")
                                                     : QStringLiteral(":/image/change_folder.png")));
        } else if (watched == ui->btnClearList && ui->btnClearList->isEnabled()) {
            ui->btnClearList->setIcon(QIcon(enter ? QStringLiteral(":/image/center.top.clearlist.hover.png")
                                                  : QStringLiteral(":/image/center.top.clearlist.png")));
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ImageConverterPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // The form's placeholder text would stand on the (hidden) format button otherwise.
        ui->btnSelectOutputFormat->setText(m_pageOutputFormat.getDescription());
        updateUI();
        return;
    }
    QWidget::changeEvent(event);
}
