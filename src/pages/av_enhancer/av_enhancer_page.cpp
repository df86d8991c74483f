#include "pages/av_enhancer/av_enhancer_page.h"

#include "ui_av_enhancer_page.h"

#include "common/utils.h"
#include "common/utils_dialogs.h"
#include "dialogs/message_dialog.h"
#include "dialogs/output_format_dialog.h"
#include "dialogs/question_dialog.h"
#include "media/file_filter.h"
#include "media/job_manager.h"
#include "pages/av_enhancer/audio_export_all_setting.h"
#include "pages/av_enhancer/av_enhancer_list_item_widget.h"
#include "pages/av_enhancer/av_enhancer_list_widget.h"
#include "pages/av_enhancer/av_enhancer_list_widget_item.h"
#include "pages/common/add_file_menu.h"
#include "pages/common/page_add_files.h"
#include "pages/common/window_services.h"
#include "storage_path.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDropEvent>
#include <QEvent>
#include <QFileDialog>
#include <QMimeData>
#include <QPointer>
#include <QScrollBar>
#include <QUrl>

namespace {

const char kRedPointColor[] = "#FF5555";
const QRect kRedPointRect(19, 4, 8, 8);

AVOutputFormat audio_output_format(const QString &suffix, const AudioFormat &audio = AudioFormat())
{
    AVOutputFormat format;
    format.mediaType = 0;
    format.suffix = suffix;
    format.audioFormat = audio;
    return format;
}

} // namespace

AVEnhancerPage::AVEnhancerPage(WindowServices &services, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::AVEnhancerPage)
    , m_services(services)
{
    ui->setupUi(this);
    initUI();
    initConnect();
    initData();
    m_addFileRunner = new AddFileRunner(this);
    m_outputFormat = audio_output_format(QStringLiteral("MP3"));
}

AVEnhancerPage::~AVEnhancerPage()
{
    // The rows go before the form: each cuts itself off its record first.
    ui->avconverterListWidget->removeAll();
    delete ui;
}

AVEnhancerListWidget *AVEnhancerPage::listWidget() const
{
    return ui->avconverterListWidget;
}

QString AVEnhancerPage::getFileFilter() const
{
    return FileFilter::audioFilter();
}

void AVEnhancerPage::initUI()
{
    ui->btnProcessing->setText(tr("Processsing"));
    ui->page_processing_add_file->show();
    ui->page_processing_list->hide();
    showProcessing();

    const QPixmap image(QStringLiteral(":/image/audio_enhancer/add_file_enhancer@2x.png"));
    ui->page_processing_add_file->setImage(image);
    ui->page_processing_add_file->setTitle(tr("Audio Enhancer"));
    ui->page_finished->setAddFileImage(image);
    ui->page_finished->setAddFileTitle(tr("Audio Enhancer"));

    ui->btnChangeFolder->installEventFilter(this);
    ui->btnOpenFolder->installEventFilter(this);
    ui->btnClearList->installEventFilter(this);

    m_tabGroup = new QButtonGroup(this);
    m_tabGroup->setExclusive(true);
    ui->btnProcessing->setCheckable(true);
    ui->btnFinished->setCheckable(true);
    m_tabGroup->addButton(ui->btnProcessing);
    m_tabGroup->addButton(ui->btnFinished);
    ui->btnProcessing->setChecked(true);

    ui->path_edit->setText(StoragePath::storagePath());
    ui->path_edit->setCursorPosition(0);
    ui->btnChangeFolder->setToolTip(format_tooltip_text(tr("Change Folder")));
    ui->btnOpenFolder->setToolTip(format_tooltip_text(tr("Open Folder")));
    ui->btnChangeFolder->setStyleSheet(toolbutton_stylesheet());
    ui->btnOpenFolder->setStyleSheet(toolbutton_stylesheet());

    ui->btnConvertAll->setText(tr("Export All"));
    ui->btnConvertAll->setEnabled(false);

    ui->outputformat_cBox->setBorderRadius(12);
    ui->outputformat_cBox->setStyleSheet(
        QStringLiteral("QComboBox{background:white;border:1px solid #C5C5C5;border-radius:12px;}"));
    for (const QString &suffix : FileFilter::audioEnhancerSuffixList())
        ui->outputformat_cBox->addItem(suffix.toUpper());
    ui->outputformat_cBox->setCurrentIndex(2);
}

void AVEnhancerPage::initConnect()
{
    connect(ui->btnAddFiles, &QPushButton::clicked, this, &AVEnhancerPage::onBtnAddFilesClicked);
    connect(ui->page_processing_add_file, &AddFileWd::sAddFileClicked, this, &AVEnhancerPage::onBtnAddFilesClicked);
    connect(ui->page_finished, &FinishedWd::sAddFileClicked, this, &AVEnhancerPage::onBtnAddFilesClicked);
    connect(ui->btnAddFilesMore, &QPushButton::clicked, this, &AVEnhancerPage::onPopupMenuAddFile);
    connect(ui->btnClearList, &QPushButton::clicked, this, &AVEnhancerPage::onBtnClearListClicked);
    connect(ui->btnConvertAll, &QPushButton::clicked, this, &AVEnhancerPage::onBtnConvertAllClicked);
    connect(ui->btnProcessing, &QPushButton::clicked, this, &AVEnhancerPage::onBtnProcessingClicked);
    connect(ui->btnFinished, &QPushButton::clicked, this, [this] {
        onBtnFinishedClicked();
        showRedPoint(false);
    });
    connect(ui->avconverterListWidget, &AVEnhancerListWidget::sFileDropped, this, &AVEnhancerPage::onFileDropped);
    connectOutputFormatDialog();
    connect(StoragePath::instance(), &StoragePath::sStoragePathChanged, this, [this](const QString &path) {
        ui->path_edit->setText(path);
        ui->path_edit->setCursorPosition(0);
    });
    connect(Database::instance(), &Database::sConvertHistoryItemAdded, this, &AVEnhancerPage::onHistoryItemAdded);
    connect(ui->btnChangeFolder, &QPushButton::clicked, this, &AVEnhancerPage::onChangeFolderClicked);
    connect(ui->btnOpenFolder, &QPushButton::clicked, this, [] { open_file_folder(StoragePath::storagePath()); });
    connect(JobManager::instance(), &JobManager::jobStateChanged, this, &AVEnhancerPage::updateUI);
    connect(ui->outputformat_cBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AVEnhancerPage::onOutputFormatSelected);
    connect(ui->allSettingBtn, &QPushButton::clicked, this, &AVEnhancerPage::onExportSetting);
}

void AVEnhancerPage::connectOutputFormatDialog()
{
    connect(m_services.outputFormatDialog(), &OutputFormatDialog::outputFormatChanged, this,
            &AVEnhancerPage::onOutputFormatChanged);
}

void AVEnhancerPage::initData()
{
    ui->page_finished->initData(Database::Enhancer);
}

// ---- status and tabs ------------------------------------------------------------------------

void AVEnhancerPage::updateUI()
{
    const bool hasRows = ui->avconverterListWidget->count() > 0;
    ui->page_processing_add_file->setVisible(!hasRows);
    ui->page_processing_list->setVisible(hasRows);
    const bool running = hasRunningItem();
    ui->btnConvertAll->setText(running ? tr("Cancel All") : tr("Export All"));
    ui->allSettingBtn->setEnabled(!running);
    ui->btnConvertAll->setEnabled(hasRows);
}

bool AVEnhancerPage::hasRunningItem()
{
    return ui->avconverterListWidget->hasRunningItem();
}

bool AVEnhancerPage::isAllFinishedOrFailed()
{
    return ui->avconverterListWidget->isAllFinishedOrFailed();
}

void AVEnhancerPage::showProcessing()
{
    ui->page_finished->hide();
    ui->page_processing->show();
}

void AVEnhancerPage::showFinished()
{
    ui->page_processing->hide();
    ui->page_finished->show();
}

void AVEnhancerPage::onBtnProcessingClicked()
{
    showProcessing();
}

void AVEnhancerPage::onBtnFinishedClicked()
{
    showFinished();
    ui->page_finished->clearSearch();
}

void AVEnhancerPage::onHistoryItemAdded(const Database::ConvertHistoryItem &item)
{
    if (item.convertType == ui->page_finished->getConvertType())
        showRedPoint(true);
}

void AVEnhancerPage::showRedPoint(bool show)
{
    if (show)
        ui->btnFinished->setRedPointRightMargin(20);
    ui->btnFinished->showRedPoint(show, QLatin1String(kRedPointColor), kRedPointRect);
}

// ---- list-wide commands ---------------------------------------------------------------------

void AVEnhancerPage::onOutputFormatSelected(int index)
{
    Q_UNUSED(index)
    m_outputFormat = audio_output_format(ui->outputformat_cBox->currentText(),
                                         AudioFormat(AudioFormat::SameAsSource, tr("Same as source")));
    emit sOutputFormatChanged(m_outputFormat);
}

void AVEnhancerPage::onOutputFormatChanged(AVOutputFormat fmt)
{
    if (!isVisible())
        return;
    ui->avconverterListWidget->setOutputformat(fmt);
    m_outputFormat = fmt;
}

void AVEnhancerPage::onBtnConvertAllClicked()
{
    if (hasRunningItem()) {
        QPointer<AVEnhancerPage> self(this);
        QuestionDialog question(tr("Are you sure you want to cancel conversion?"), window());
        question.setNoButtonText(tr("No"));
        if (question.exec() != 1 || !self)
            return;
        ui->avconverterListWidget->cancelAll();
        updateUI();
        return;
    }
    // Rows that are denoising count as running, so the button turns to Cancel All here.
    ui->avconverterListWidget->convertAll();
    updateUI();
}

void AVEnhancerPage::onBtnClearListClicked()
{
    if (ui->btnProcessing->isChecked()) {
        if (ui->avconverterListWidget->count() == 0)
            return;
        QuestionDialog question(tr("Do you really want to delete the list?"), window());
        if (question.exec() != 1)
            return;
        ui->avconverterListWidget->removeAll();
        updateUI();
        return;
    }
    ui->page_finished->clearHistoryAsking(tr("Do you really want to delete the list?"));
}

void AVEnhancerPage::onExportSetting()
{
    AudioExportAllSetting setting(this);
    setting.adjustSize();
    if (setting.exec() == QDialog::Accepted)
        ui->avconverterListWidget->updateAllSetting();
}

void AVEnhancerPage::onApplyAllAudioCodec(QString codec, QString sampleRate, QString channel, bool bResetCodec)
{
    for (int i = 0; i < ui->avconverterListWidget->count(); ++i) {
        if (AVEnhancerListItemWidget *row = ui->avconverterListWidget->rowAt(i))
            row->setAudioOutFmt(codec, sampleRate, channel, bResetCodec);
    }
}

void AVEnhancerPage::removeItemFromList(QWidget *itemWidget)
{
    ui->avconverterListWidget->deleteItemWidget(itemWidget);
    setFocus();
    updateUI();
}

void AVEnhancerPage::onItemConvertFinished(AVEnhancerListItemWidget *item)
{
    removeItemFromList(item);
    updateUI();
}

void AVEnhancerPage::onChangeFolderClicked()
{
    const QString folder = QFileDialog::getExistingDirectory(this, QString(), StoragePath::storagePath(),
                                                             QFileDialog::ShowDirsOnly);
    if (folder.isEmpty())
        return;
    if (warn_if_not_writable(folder, this, QApplication::applicationName()))
        return;
    StoragePath::setStoragePath(folder);
}

// ---- adding files ---------------------------------------------------------------------------

void AVEnhancerPage::onBtnAddFilesClicked()
{
    const QStringList files = choose_files_to_add(this, tr("Select files"), getFileFilter());
    if (!files.isEmpty())
        doAddFileAsync(files);
}

void AVEnhancerPage::onPopupMenuAddFile()
{
    auto *menu = new AddFileMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QPoint corner = mapToGlobal(ui->btnAddFiles->geometry().bottomLeft());
    connect(menu, &AddFileMenu::sMenuAddFile, this, &AVEnhancerPage::onBtnAddFilesClicked);
    connect(menu, &AddFileMenu::sMenuAddFolder, this, &AVEnhancerPage::onBtnAddFolderClicked);
    menu->move(corner + QPoint(-20, -10));
    menu->show();
    menu->setFocus();
}

void AVEnhancerPage::onBtnAddFolderClicked()
{
    StoragePath *paths = StoragePath::instance();
    const QString folder = QFileDialog::getExistingDirectory(this, QString(), paths->lastAddFileDir(),
                                                             QFileDialog::ShowDirsOnly);
    if (folder.isEmpty())
        return;
    if (is_directory_empty(folder)) {
        MessageDialog::information(tr("This folder has no supported audio or video."), window());
        return;
    }
    paths->setLastAddFileDir(folder);
    doAddFileAsync({folder});
}

void AVEnhancerPage::onFileDropped(QDropEvent *event)
{
    QStringList paths;
    for (const QUrl &url : event->mimeData()->urls())
        paths << url.toLocalFile();
    doAddFileAsync(paths);
}

void AVEnhancerPage::doAddFileAsync(QStringList fileOrFolderList)
{
    start_av_file_parse(m_addFileRunner, this, &AVEnhancerPage::onFileAdded, fileOrFolderList,
                        FileFilter::audioSuffixList());
}

void AVEnhancerPage::onFileAdded(const AVFileParseWorker::AVFileInfo &avFileInfo)
{
    // The page's add-file runner paces the rows: a few per turn of the event loop.
    addRow(avFileInfo);
}

void AVEnhancerPage::addRow(const AVFileParseWorker::AVFileInfo &avFileInfo)
{
    // The page comes to the front once per add action.
    if (m_addFileRunner->takePageSwitch())
        m_services.showPage(WindowPage::Enhancer);
    ui->btnProcessing->click();

    AVEnhancerListWidget *list = ui->avconverterListWidget;
    auto *record = new AVEnhancerListWidgetItem(Database::Enhancer);
    record->setSizeHint(QSize(600, 116));
    record->setFileName(avFileInfo.path);
    record->setThumbnail(avFileInfo.thumbnail);
    record->setMediaInfo(avFileInfo.mediaInfo);
    list->addItem(record);

    // Made in the list, so that it is styled once, not again when the list takes it.
    auto *row = new AVEnhancerListItemWidget(list->viewport());
    connect(this, &AVEnhancerPage::sOutputFormatChanged, row, &AVEnhancerListItemWidget::setOutputFormat);
    connect(row, &AVEnhancerListItemWidget::sUpdateAllSetting, list, &AVEnhancerListWidget::updateAllSetting);
    row->setItem(record);
    row->updateUI();
    list->setItemWidget(record, row);
    row->setOutputFormat(m_outputFormat);
    connect(row, &AVEnhancerListItemWidget::sRemoveItem, this, &AVEnhancerPage::removeItemFromList);
    connect(row, &AVEnhancerListItemWidget::sItemFinished, this, &AVEnhancerPage::onItemConvertFinished);
    connect(row, &AVEnhancerListItemWidget::sApplyAllAudioCodec, this, &AVEnhancerPage::onApplyAllAudioCodec);
    // A denoise run is no job: its start and end reach the status display from the row.
    connect(row, &AVEnhancerListItemWidget::sRunningChanged, this, &AVEnhancerPage::updateUI);

    list->scrollToBottom();
    updateUI();
}

// ---- events ---------------------------------------------------------------------------------

bool AVEnhancerPage::eventFilter(QObject *watched, QEvent *event)
{
    const bool enter = event->type() == QEvent::Enter;
    if (enter || event->type() == QEvent::Leave) {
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

void AVEnhancerPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        updateUI();
        return;
    }
    QWidget::changeEvent(event);
}
