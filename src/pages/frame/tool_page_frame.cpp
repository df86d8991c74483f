#include "pages/frame/tool_page_frame.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QUrl>

#include <algorithm>

#include "base/storage_path.h"
#include "common/utils_file.h"
#include "common/utils_format.h"
#include "dialogs/message_dialog.h"
#include "dialogs/output_format_dialog.h"
#include "dialogs/question_dialog.h"
#include "dialogs/utils_dialogs.h"
#include "interfaces/window_services.h"
#include "media/job_manager.h"
#include "pages/add_files/add_file_menu.h"
#include "pages/add_files/add_file_wd.h"
#include "pages/add_files/page_add_files.h"
#include "pages/finished/finished_wd.h"
#include "pages/frame/tool_page_form.h"
#include "pages/rows/av_converter_list_item_widget.h"
#include "pages/rows/av_converter_list_widget.h"
#include "pages/rows/av_converter_list_widget_item.h"
#include "pages/rows/av_media_list_widget.h"
#include "pages/rows/av_media_list_widget_item.h"
#include "ui_output_format_bar.h"
#include "ui_tool_page_frame.h"
#include "widgets/std_button.h"
#include "widgets/style_sheets.h"

namespace {

const char kBadgeColour[] = "#FF5555";
const QRect kBadgeRect(19, 4, 8, 8);
// The Add Files padding the form sets.
const int kFormAddFilesPadding = 10;

void set_icon(QPushButton *button, const char *resource)
{
    button->setIcon(QIcon(QPixmap(QString::fromLatin1(resource))));
}

} // namespace

ToolPageFrame::ToolPageFrame(WindowServices &services, QWidget *parent)
    : QWidget(parent)
    , m_services(services)
{
}

ToolPageFrame::~ToolPageFrame() = default;

void ToolPageFrame::initFrame(AVMediaListWidget *list, const PageValues &values,
                              QWidget *settingsBar)
{
    // An unnamed page is named after its class.
    m_ownForm = std::make_unique<ToolPageForm>(metaObject()->className());
    initFrame(m_ownForm.get(), list, values, settingsBar);
}

void ToolPageFrame::initFrame(ToolPageForm *form, AVMediaListWidget *list, const PageValues &values,
                              QWidget *settingsBar)
{
    m_values = values;
    m_list = list;
    form->setupUi(this);
    m_ui = form->shared();
    if (!m_values.styleSheet.isEmpty())
        replaceStyleSheet(m_values.styleSheet);
    m_ui->layout_5->addWidget(list);
    m_ui->layout_5->setContentsMargins(0, 0, 0, m_values.listBottomMargin);
    if (m_values.formatButton) {
        auto *bar = new QWidget(m_ui->widget1);
        m_formatBar = std::make_unique<Ui::OutputFormatBar>();
        m_formatBar->setupUi(bar);
        m_ui->layout_6->insertWidget(0, bar);
    }
    if (settingsBar)
        m_ui->layout_6->insertWidget(0, settingsBar);
    if (m_values.addFilesPadding != kFormAddFilesPadding) {
        const QString padding = QStringLiteral("padding-%1: %2px;");
        QString sheet = m_ui->btnAddFiles->styleSheet();
        for (const char *side : {"left", "right"})
            sheet.replace(padding.arg(QLatin1String(side)).arg(kFormAddFilesPadding),
                          padding.arg(QLatin1String(side)).arg(m_values.addFilesPadding));
        m_ui->btnAddFiles->setStyleSheet(sheet);
    }

    initUI();
    initConnect();
    initData();
    // Made with the page's window as parent: the page itself while it has no parent yet.
    m_addFileRunner = new AddFileRunner(this);
    connect(m_addFileRunner, &AddFileRunner::sActionFinished, this,
            &ToolPageFrame::onAddActionFinished);
    form->nameWidgets(this);
}

void ToolPageFrame::replaceStyleSheet(const QString &sheetFile)
{
    QFile file(sheetFile);
    file.open(QIODevice::ReadOnly);
    // The drop area and the Finished view keep the sheets of their own forms.
    const QList<QWidget *> own = {m_ui->page_processing_add_file, m_ui->page_finished};
    for (QWidget *child : findChildren<QWidget *>()) {
        const bool inside = std::any_of(own.begin(), own.end(),
                                        [child](QWidget *w) { return w->isAncestorOf(child); });
        if (!inside)
            child->setStyleSheet(QString());
    }
    setStyleSheet(QString::fromUtf8(file.readAll()));
}

void ToolPageFrame::addToolBarWidget(QWidget *widget)
{
    m_ui->layout_3->insertWidget(m_ui->layout_3->indexOf(m_ui->btnClearList), widget);
}

QPushButton *ToolPageFrame::formatButton() const
{
    return m_formatBar ? m_formatBar->btnSelectOutputFormat : nullptr;
}

QString ToolPageFrame::formatDescription() const
{
    return AVOutputFormat().getDescription();
}

bool ToolPageFrame::takePageSwitch()
{
    return m_addFileRunner->takePageSwitch();
}

void ToolPageFrame::showAddedFile(WindowPage page)
{
    if (takePageSwitch())
        windowServices().showPage(page);
    frame()->btnProcessing->click();
}

void ToolPageFrame::fillParsedRecord(AVMediaListWidgetItem *record,
                                     const AVFileParseWorker::AVFileInfo &avFileInfo)
{
    record->setSizeHint(QSize(600, 116));
    record->setFileName(avFileInfo.path);
    record->setThumbnail(avFileInfo.thumbnail);
    record->setMediaInfo(avFileInfo.mediaInfo);
}

QString ToolPageFrame::pageText(const char *source) const
{
    return QCoreApplication::translate(metaObject()->className(), source);
}

AddFileDialog *ToolPageFrame::addFileDialog() const
{
    return m_addFileRunner ? m_addFileRunner->dialog() : nullptr;
}

void ToolPageFrame::initUI()
{
    if (m_values.processingText)
        m_ui->btnProcessing->setText(pageText(m_values.processingText));

    m_ui->page_processing_stackWidget->setCurrentWidget(m_ui->page_processing_add_file);
    showProcessing();

    const QPixmap image(m_values.image);
    const QString title = pageText(m_values.title);
    m_ui->page_processing_add_file->setImage(image);
    m_ui->page_processing_add_file->setTitle(title);
    m_ui->page_finished->setAddFileImage(image);
    m_ui->page_finished->setAddFileTitle(title);

    for (QWidget *hovered :
         {static_cast<QWidget *>(m_ui->btnChangeFolder),
          static_cast<QWidget *>(m_ui->btnOpenFolder), static_cast<QWidget *>(m_ui->btnClearList)})
        hovered->installEventFilter(this);

    m_tabGroup = new QButtonGroup(this);
    m_tabGroup->setExclusive(true);
    m_tabGroup->addButton(m_ui->btnProcessing);
    m_tabGroup->addButton(m_ui->btnFinished);
    m_ui->btnProcessing->setCheckable(true);
    m_ui->btnFinished->setCheckable(true);
    m_ui->btnProcessing->setChecked(true);

    if (formatButton())
        formatButton()->setText(formatDescription());

    m_ui->path_edit->setText(StoragePath::storagePath());
    m_ui->path_edit->setCursorPosition(0);

    m_ui->btnChangeFolder->setToolTip(format_tooltip_text(tr("Change Folder")));
    m_ui->btnChangeFolder->setStyleSheet(toolbutton_stylesheet());
    m_ui->btnOpenFolder->setToolTip(format_tooltip_text(tr("Open Folder")));
    m_ui->btnOpenFolder->setStyleSheet(toolbutton_stylesheet());

    m_ui->btnConvertAll->setText(pageText(m_values.actionText));
    m_ui->btnConvertAll->setEnabled(false);
}

void ToolPageFrame::initConnect()
{
    connect(m_ui->btnAddFiles, &QPushButton::clicked, this, &ToolPageFrame::onBtnAddFilesClicked);
    connect(m_ui->btnAddFilesMore, &QPushButton::clicked, this, &ToolPageFrame::onPopupMenuAddFile);
    connect(m_ui->btnClearList, &QPushButton::clicked, this, &ToolPageFrame::onBtnClearListClicked);
    connect(m_ui->btnConvertAll, &QPushButton::clicked, this,
            &ToolPageFrame::onBtnConvertAllClicked);
    if (formatButton())
        connect(formatButton(), &QPushButton::clicked, this,
                &ToolPageFrame::onBtnSelectOutputFormatClicked);
    connect(m_ui->btnProcessing, &QPushButton::clicked, this,
            &ToolPageFrame::onBtnProcessingClicked);
    // The tab switch runs before the badge goes.
    connect(m_ui->btnFinished, &QPushButton::clicked, this, &ToolPageFrame::onBtnFinishedClicked);
    connect(m_ui->page_processing_add_file, &AddFileWd::sAddFileClicked, this,
            &ToolPageFrame::onBtnAddFilesClicked);
    connect(m_ui->page_processing_add_file, &AddFileWd::sFileDropped, this,
            &ToolPageFrame::onFileDropped);
    connect(m_ui->page_finished, &FinishedWd::sAddFileClicked, this,
            &ToolPageFrame::onBtnAddFilesClicked);
    connect(m_ui->page_finished, &FinishedWd::sFileDropped, this, &ToolPageFrame::onFileDropped);
    connect(m_list, &AVMediaListWidget::sFileDropped, this, &ToolPageFrame::onFileDropped);
    if (m_values.followsPageFormat)
        connect(m_services.outputFormatDialog(), &OutputFormatDialog::outputFormatChanged, this,
                &ToolPageFrame::onOutputFormatChanged);
    connect(StoragePath::instance(), &StoragePath::sStoragePathChanged, this,
            [this](const QString &path) {
                m_ui->path_edit->setText(path);
                m_ui->path_edit->setCursorPosition(0);
            });
    connect(Database::instance(), &Database::sConvertHistoryItemAdded, this,
            [this](const Database::ConvertHistoryItem &item) {
                if (item.convertType == m_ui->page_finished->getConvertType())
                    showFinishedBadge(true);
            });
    connect(m_ui->btnFinished, &QPushButton::clicked, this, [this] { showFinishedBadge(false); });
    connect(m_ui->btnChangeFolder, &QPushButton::clicked, this,
            &ToolPageFrame::onBtnChangeFolderClicked);
    connect(m_ui->btnOpenFolder, &QPushButton::clicked, this,
            [] { open_file_folder(StoragePath::storagePath()); });
    if (m_values.updateOnJobStateChange)
        connect(JobManager::instance(), &JobManager::jobStateChanged, this, [this] { updateUI(); });
}

void ToolPageFrame::initData()
{
    m_ui->page_finished->initData(m_values.convertType);
}

void ToolPageFrame::showFinishedBadge(bool show)
{
    if (show)
        m_ui->btnFinished->setRedPointRightMargin(20);
    m_ui->btnFinished->showRedPoint(show, QString::fromLatin1(kBadgeColour), kBadgeRect);
}

void ToolPageFrame::updateUI()
{
    const bool empty = m_list->count() == 0;
    m_ui->page_processing_stackWidget->setCurrentWidget(
        empty ? static_cast<QWidget *>(m_ui->page_processing_add_file)
              : m_ui->page_processing_list);
    m_ui->btnConvertAll->setEnabled(!empty);
    m_ui->btnConvertAll->setText(hasRunningItem() ? tr("Cancel All")
                                                  : pageText(m_values.actionText));
    if (isAllFinishedOrFailed())
        m_ui->btnConvertAll->setText(pageText(m_values.actionText));
}

bool ToolPageFrame::hasRunningItem() const
{
    return m_list->hasRunningItem();
}

bool ToolPageFrame::isAllFinishedOrFailed() const
{
    return m_list->isAllFinishedOrFailed();
}

QString ToolPageFrame::getFileFilter() const
{
    return m_values.fileFilter;
}

void ToolPageFrame::onBtnConvertAllClicked()
{
    if (hasRunningItem()) {
        QPointer<ToolPageFrame> self(this);
        QuestionDialog question(tr("Are you sure you want to cancel conversion?"), window());
        question.setNoButtonText(tr("No"));
        if (question.exec() != 1 || !self)
            return;
        m_list->cancelAll();
    } else {
        m_list->convertAll();
    }
    updateUI();
}

void ToolPageFrame::removeItemFromList(QWidget *itemWidget)
{
    m_list->deleteItemWidget(itemWidget);
    setFocus();
    updateUI();
}

void ToolPageFrame::onItemConvertFinished(QWidget *itemWidget)
{
    removeItemFromList(itemWidget);
    updateUI();
}

void ToolPageFrame::showProcessing()
{
    m_ui->page_processing->show();
    m_ui->page_finished->hide();
}

void ToolPageFrame::showFinished()
{
    m_ui->page_processing->hide();
    m_ui->page_finished->show();
}

void ToolPageFrame::onBtnProcessingClicked()
{
    showProcessing();
}

void ToolPageFrame::onBtnFinishedClicked()
{
    showFinished();
    m_ui->page_finished->clearSearch();
}

void ToolPageFrame::onBtnAddFilesClicked()
{
    const QStringList files = choose_files_to_add(this, tr("Select files"), getFileFilter());
    if (!files.isEmpty())
        doAddFileAsync(files);
}

void ToolPageFrame::onPopupMenuAddFile()
{
    const QPoint point = mapToGlobal(m_ui->btnAddFiles->geometry().bottomLeft());
    auto *menu = new AddFileMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->move(point + QPoint(-20, -10));
    menu->show();
    menu->setFocus();
    connect(menu, &AddFileMenu::sMenuAddFile, this, &ToolPageFrame::onBtnAddFilesClicked);
    connect(menu, &AddFileMenu::sMenuAddFolder, this, &ToolPageFrame::onBtnAddFolderClicked);
}

void ToolPageFrame::onBtnAddFolderClicked()
{
    const QString folder =
        getExistingDirectory(this, QString(), StoragePath::instance()->lastAddFileDir());
    if (folder.isEmpty())
        return;
    if (is_directory_empty(folder)) {
        MessageDialog::information(m_values.emptyFolderText
                                       ? pageText(m_values.emptyFolderText)
                                       : tr("This folder has no supported audio or video."),
                                   window());
        return;
    }
    StoragePath::instance()->setLastAddFileDir(folder);
    doAddFileAsync({folder});
}

void ToolPageFrame::onFileDropped(QDropEvent *event)
{
    QStringList paths;
    for (const QUrl &url : event->mimeData()->urls())
        paths << url.toLocalFile();
    doAddFileAsync(paths);
}

void ToolPageFrame::doAddFileAsync(const QStringList &fileOrFolderList)
{
    start_av_file_parse(m_addFileRunner, this, &ToolPageFrame::onFileAdded, fileOrFolderList,
                        m_values.suffixes, m_values.videoFrameRequired);
}

void ToolPageFrame::onAddActionFinished()
{
    if (m_values.cutDialogAfterSingleAdd && addedFileCount == 1) {
        if (auto *list = qobject_cast<AVConverterListWidget *>(m_list))
            list->showVideoCutDialogForLastItem();
    }
    addedFileCount = 0;
    onAddActionEnded();
}

void ToolPageFrame::onBtnClearListClicked()
{
    if (!m_ui->btnProcessing->isChecked()) {
        clearFinishedList();
        return;
    }
    if (m_list->count() == 0)
        return;
    QuestionDialog question(tr("Do you really want to delete the list?"), window());
    if (question.exec() != 1)
        return;
    beforeClearProcessingList();
    m_list->removeAll();
    updateUI();
}

void ToolPageFrame::clearFinishedList()
{
    m_ui->page_finished->clearHistoryAsking(tr("Do you really want to delete the list?"));
}

void ToolPageFrame::onBtnChangeFolderClicked()
{
    const QString folder = getExistingDirectory(this, QString(), StoragePath::storagePath());
    if (!folder.isEmpty())
        changeOutputFolder(folder);
}

void ToolPageFrame::changeOutputFolder(const QString &folder)
{
    if (warn_if_not_writable(folder, this, QCoreApplication::applicationName()))
        return;
    StoragePath::setStoragePath(folder);
}

void ToolPageFrame::onBtnSelectOutputFormatClicked()
{
    OutputFormatDialog *dialog = m_services.outputFormatDialog();
    QPoint point = formatButton()->mapToGlobal(formatButton()->pos());
    point.rx() -= 120;
    point.ry() -= dialog->height() + 10;
    dialog->move(point);
    dialog->setItemToApplyOutput(nullptr);
    dialog->show();
}

void ToolPageFrame::onOutputFormatChanged(const AVOutputFormat &fmt)
{
    // The one shared dialog serves every page: the visible page is the one that opened it.
    if (!isVisible())
        return;
    if (auto *list = qobject_cast<AVConverterListWidget *>(m_list))
        list->setOutputformat(fmt);
    if (formatButton())
        formatButton()->setText(fmt.getDescription());
    outputFormat = fmt;
}

bool ToolPageFrame::eventFilter(QObject *watched, QEvent *event)
{
    const bool enter = event->type() == QEvent::Enter;
    if (enter || event->type() == QEvent::Leave) {
        if (watched == m_ui->btnOpenFolder) {
            set_icon(m_ui->btnOpenFolder, enter ? ":/image/center.bottom.selectfolder.hover.png"
                                                : ":/image/center.bottom.selectfolder.png");
        } else if (watched == m_ui->btnChangeFolder) {
            set_icon(m_ui->btnChangeFolder,
                     enter ? ":/image/change_folder_hover.png" : ":/image/change_folder.png");
        } else if (watched == m_ui->btnClearList && m_ui->btnClearList->isEnabled()) {
            set_icon(m_ui->btnClearList, enter ? ":/image/center.top.clearlist.hover.png"
                                               : ":/image/center.top.clearlist.png");
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ToolPageFrame::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && m_ui) {
        m_ui->retranslateUi(this);
        if (m_formatBar)
            m_formatBar->retranslateUi(m_formatBar->btnSelectOutputFormat->parentWidget());
        retranslatePage();
        updateUI();
    }
    QWidget::changeEvent(event);
}

AVConverterListItemWidget *install_converter_row(ToolPageFrame *page, AVConverterListWidget *list,
                                                 AVConverterListWidgetItem *record)
{
    auto *row = new AVConverterListItemWidget(page->windowServices());
    row->setItem(record);
    row->updateUI();
    list->setItemWidget(record, row);
    QObject::connect(row, &AVConverterListItemWidget::sRemoveItem, page,
                     &ToolPageFrame::removeItemFromList);
    QObject::connect(row, &AVConverterListItemWidget::sItemFinished, page,
                     &ToolPageFrame::onItemConvertFinished);
    QObject::connect(row, &AVConverterListItemWidget::sApplyAllAudioCodec, list,
                     [list](QString codec, QString sampleRate, QString channel, bool differs) {
                         for (int i = 0; i < list->count(); ++i) {
                             auto *other = dynamic_cast<AVConverterListItemWidget *>(
                                 list->itemWidget(list->item(i)));
                             if (other)
                                 other->setAudioOutFmt(codec, sampleRate, channel, differs);
                         }
                     });
    return row;
}
