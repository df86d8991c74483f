#include "pages/common/tool_page_frame.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QStackedWidget>
#include <QUrl>

#include "common/utils.h"
#include "common/utils_dialogs.h"
#include "dialogs/message_dialog.h"
#include "dialogs/output_format_dialog.h"
#include "dialogs/question_dialog.h"
#include "media/job_manager.h"
#include "pages/common/add_file_menu.h"
#include "pages/common/add_file_wd.h"
#include "pages/common/av_converter_list_widget.h"
#include "pages/common/av_media_list_widget.h"
#include "pages/common/finished_wd.h"
#include "pages/common/page_add_files.h"
#include "pages/common/window_services.h"
#include "storage_path.h"
#include "widgets/std_button.h"

namespace {

const char kBadgeColour[] = "#FF5555";
const QRect kBadgeRect(19, 4, 8, 8);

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

void ToolPageFrame::initFrame(const FrameWidgets &widgets, const PageValues &values, std::function<void()> retranslate)
{
    m_widgets = widgets;
    m_values = values;
    m_retranslate = std::move(retranslate);
    initUI();
    initConnect();
    m_widgets.pageFinished->initData(m_values.convertType);
    // Made with the page's window as parent: the page itself while it has no parent yet.
    m_addFileRunner = new AddFileRunner(this);
    connect(m_addFileRunner, &AddFileRunner::sActionFinished, this, &ToolPageFrame::onAddActionFinished);
}

bool ToolPageFrame::takePageSwitch()
{
    return m_addFileRunner->takePageSwitch();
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
    const FrameWidgets &w = m_widgets;
    if (m_values.processingText)
        w.btnProcessing->setText(pageText(m_values.processingText));

    if (w.stack) {
        w.stack->setCurrentWidget(w.addFileArea);
    } else {
        w.addFileArea->show();
        w.listPage->hide();
    }
    showProcessing();

    const QPixmap image(m_values.image);
    const QString title = pageText(m_values.title);
    w.addFileArea->setImage(image);
    w.addFileArea->setTitle(title);
    w.pageFinished->setAddFileImage(image);
    w.pageFinished->setAddFileTitle(title);

    for (QWidget *hovered : {static_cast<QWidget *>(w.btnChangeFolder), static_cast<QWidget *>(w.btnOpenFolder),
                             static_cast<QWidget *>(w.btnClearList)})
        hovered->installEventFilter(this);

    m_tabGroup = new QButtonGroup(this);
    m_tabGroup->setExclusive(true);
    m_tabGroup->addButton(w.btnProcessing);
    m_tabGroup->addButton(w.btnFinished);
    w.btnProcessing->setCheckable(true);
    w.btnFinished->setCheckable(true);
    w.btnProcessing->setChecked(true);

    if (w.btnSelectOutputFormat)
        w.btnSelectOutputFormat->setText(AVOutputFormat().getDescription());

    w.pathEdit->setText(StoragePath::storagePath());
    w.pathEdit->setCursorPosition(0);

    w.btnChangeFolder->setToolTip(format_tooltip_text(tr("Change Folder")));
    w.btnChangeFolder->setStyleSheet(toolbutton_stylesheet());
    w.btnOpenFolder->setToolTip(format_tooltip_text(tr("Open Folder")));
    w.btnOpenFolder->setStyleSheet(toolbutton_stylesheet());

    w.btnConvertAll->setText(pageText(m_values.actionText));
    w.btnConvertAll->setEnabled(false);
}

void ToolPageFrame::initConnect()
{
    const FrameWidgets &w = m_widgets;
    connect(w.btnAddFiles, &QPushButton::clicked, this, &ToolPageFrame::onBtnAddFilesClicked);
    connect(w.btnAddFilesMore, &QPushButton::clicked, this, &ToolPageFrame::onPopupMenuAddFile);
    connect(w.btnClearList, &QPushButton::clicked, this, &ToolPageFrame::onBtnClearListClicked);
    connect(w.btnConvertAll, &QPushButton::clicked, this, &ToolPageFrame::onBtnConvertAllClicked);
    if (w.btnSelectOutputFormat)
        connect(w.btnSelectOutputFormat, &QPushButton::clicked, this, &ToolPageFrame::onBtnSelectOutputFormatClicked);
    connect(w.btnProcessing, &QPushButton::clicked, this, &ToolPageFrame::onBtnProcessingClicked);
    // The tab switch runs before the badge goes.
    connect(w.btnFinished, &QPushButton::clicked, this, &ToolPageFrame::onBtnFinishedClicked);
    connect(w.addFileArea, &AddFileWd::sAddFileClicked, this, &ToolPageFrame::onBtnAddFilesClicked);
    connect(w.addFileArea, &AddFileWd::sFileDropped, this, &ToolPageFrame::onFileDropped);
    connect(w.pageFinished, &FinishedWd::sAddFileClicked, this, &ToolPageFrame::onBtnAddFilesClicked);
    connect(w.pageFinished, &FinishedWd::sFileDropped, this, &ToolPageFrame::onFileDropped);
    connect(w.list, &AVMediaListWidget::sFileDropped, this, &ToolPageFrame::onFileDropped);
    if (m_values.followsPageFormat)
        connect(m_services.outputFormatDialog(), &OutputFormatDialog::outputFormatChanged, this,
                &ToolPageFrame::onOutputFormatChanged);
    connect(StoragePath::instance(), &StoragePath::sStoragePathChanged, this, [this](const QString &path) {
        m_widgets.pathEdit->setText(path);
        m_widgets.pathEdit->setCursorPosition(0);
    });
    connect(Database::instance(), &Database::sConvertHistoryItemAdded, this,
            [this](const Database::ConvertHistoryItem &item) {
                if (item.convertType == m_widgets.pageFinished->getConvertType())
                    showFinishedBadge(true);
            });
    connect(w.btnFinished, &QPushButton::clicked, this, [this] { showFinishedBadge(false); });
    connect(w.btnChangeFolder, &QPushButton::clicked, this, &ToolPageFrame::onBtnChangeFolderClicked);
    connect(w.btnOpenFolder, &QPushButton::clicked, this, [] { open_file_folder(StoragePath::storagePath()); });
    if (m_values.updateOnJobStateChange)
        connect(JobManager::instance(), &JobManager::jobStateChanged, this, [this] { updateUI(); });
}

void ToolPageFrame::showFinishedBadge(bool show)
{
    if (show)
        m_widgets.btnFinished->setRedPointRightMargin(20);
    m_widgets.btnFinished->showRedPoint(show, QString::fromLatin1(kBadgeColour), kBadgeRect);
}

void ToolPageFrame::updateUI()
{
    const FrameWidgets &w = m_widgets;
    const bool empty = w.list->count() == 0;
    if (w.stack) {
        w.stack->setCurrentWidget(empty ? static_cast<QWidget *>(w.addFileArea) : w.listPage);
    } else {
        w.addFileArea->setVisible(empty);
        w.listPage->setVisible(!empty);
    }
    w.btnConvertAll->setEnabled(!empty);
    w.btnConvertAll->setText(hasRunningItem() ? tr("Cancel All") : pageText(m_values.actionText));
    if (isAllFinishedOrFailed())
        w.btnConvertAll->setText(pageText(m_values.actionText));
}

bool ToolPageFrame::hasRunningItem() const
{
    return m_widgets.list->hasRunningItem();
}

bool ToolPageFrame::isAllFinishedOrFailed() const
{
    return m_widgets.list->isAllFinishedOrFailed();
}

QString ToolPageFrame::getFileFilter() const
{
    return m_values.fileFilter;
}

void ToolPageFrame::onBtnConvertAllClicked()
{
    if (hasRunningItem()) {
        QuestionDialog question(tr("Are you sure you want to cancel conversion?"), window());
        question.setNoButtonText(tr("No"));
        if (question.exec() != 1)
            return;
        m_widgets.list->cancelAll();
    } else {
        m_widgets.list->convertAll();
    }
    updateUI();
}

void ToolPageFrame::removeItemFromList(QWidget *itemWidget)
{
    m_widgets.list->deleteItemWidget(itemWidget);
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
    m_widgets.pageProcessing->show();
    m_widgets.pageFinished->hide();
}

void ToolPageFrame::showFinished()
{
    m_widgets.pageProcessing->hide();
    m_widgets.pageFinished->show();
}

void ToolPageFrame::onBtnProcessingClicked()
{
    showProcessing();
}

void ToolPageFrame::onBtnFinishedClicked()
{
    showFinished();
    m_widgets.pageFinished->clearSearch();
}

void ToolPageFrame::onBtnAddFilesClicked()
{
    const QStringList files = choose_files_to_add(this, tr("Select files"), getFileFilter());
    if (!files.isEmpty())
        doAddFileAsync(files);
}

void ToolPageFrame::onPopupMenuAddFile()
{
    const QPoint point = mapToGlobal(m_widgets.btnAddFiles->geometry().bottomLeft());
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
    const QString folder = getExistingDirectory(this, QString(), StoragePath::instance()->lastAddFileDir());
    if (folder.isEmpty())
        return;
    if (is_directory_empty(folder)) {
        MessageDialog::information(tr("This folder has no supported audio or video."), window());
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
    start_av_file_parse(m_addFileRunner, this, &ToolPageFrame::onFileAdded, fileOrFolderList, m_values.suffixes,
                        m_values.videoFrameRequired);
}

void ToolPageFrame::onAddActionFinished()
{
    if (m_values.cutDialogAfterSingleAdd && addedFileCount == 1) {
        if (auto *list = qobject_cast<AVConverterListWidget *>(m_widgets.list))
            list->showVideoCutDialogForLastItem();
    }
    addedFileCount = 0;
    onAddActionEnded();
}

void ToolPageFrame::onBtnClearListClicked()
{
    if (!m_widgets.btnProcessing->isChecked()) {
        clearFinishedList();
        return;
    }
    if (m_widgets.list->count() == 0)
        return;
    QuestionDialog question(tr("Do you really want to delete the list?"), window());
    if (question.exec() != 1)
        return;
    beforeClearProcessingList();
    m_widgets.list->removeAll();
    updateUI();
}

void ToolPageFrame::clearFinishedList()
{
    m_widgets.pageFinished->clearHistoryAsking(tr("Do you really want to delete the list?"));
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
    QPoint point = m_widgets.btnSelectOutputFormat->mapToGlobal(m_widgets.btnSelectOutputFormat->pos());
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
    if (auto *list = qobject_cast<AVConverterListWidget *>(m_widgets.list))
        list->setOutputformat(fmt);
    if (m_widgets.btnSelectOutputFormat)
        m_widgets.btnSelectOutputFormat->setText(fmt.getDescription());
    outputFormat = fmt;
}

bool ToolPageFrame::eventFilter(QObject *watched, QEvent *event)
{
    const bool enter = event->type() == QEvent::Enter;
    if (enter || event->type() == QEvent::Leave) {
        if (watched == m_widgets.btnOpenFolder) {
            set_icon(m_widgets.btnOpenFolder, enter ? ":/image/center.bottom.selectfolder.hover.png"
                                                    : ":/image/center.bottom.selectfolder.png");
        } else if (watched == m_widgets.btnChangeFolder) {
            set_icon(m_widgets.btnChangeFolder, enter ? ":/image/change_folder_hover.png" : ":/image/change_folder.png");
        } else if (watched == m_widgets.btnClearList && m_widgets.btnClearList->isEnabled()) {
            set_icon(m_widgets.btnClearList, enter ? ":/image/center.top.clearlist.hover.png"
                                                   : ":/image/center.top.clearlist.png");
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ToolPageFrame::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && m_retranslate) {
        m_retranslate();
        updateUI();
    }
    QWidget::changeEvent(event);
}
