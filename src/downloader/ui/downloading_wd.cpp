#include "downloader/ui/downloading_wd.h"

#include "common/utils_file.h"
#include "common/utils_format.h"
#include "dialogs/question_dialog.h"
#include "dialogs/utils_dialogs.h"
#include "downloader/downloader_config.h"
#include "downloader/downloader_data_manage.h"
#include "downloader/downloader_storage_path.h"
#include "downloader/ormelmobileutil.h"
#include "downloader/subtitle_downloader.h"
#include "downloader/ui/downloading_list_item_widget.h"
#include "network/ganalytics.h"
#include "ui_downloading_wd.h"

#include <QColor>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QListWidgetItem>
#include <QMutexLocker>
#include <QScrollBar>
#include <QTimer>

QPointer<DownloadingWd> g_downloadingWd;

DownloadingWd::DownloadingWd(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DownloadingWd)
{
    ui->setupUi(this);
    ui->downloading_changeBtn->setText(QString());
    ui->downloading_openfolderBtn->setText(QString());
    g_downloadingWd = this;
    initTheme();

    connect(ui->downloading_pauseallBtn, &QPushButton::clicked, this, &DownloadingWd::onPauseAll);
    connect(ui->downloading_startallBtn, &QPushButton::clicked, this, &DownloadingWd::onStartall);
    connect(ui->downloading_changeBtn, &QPushButton::clicked, this, &DownloadingWd::onSelectFolder);
    connect(ui->downloading_openfolderBtn, &QPushButton::clicked, this,
            &DownloadingWd::onOpenfolderClicked);

    ui->downloading_changeBtn->installEventFilter(this);
    ui->downloading_openfolderBtn->installEventFilter(this);
    ui->downloading_changeBtn->setToolTip(format_tooltip_text(tr("Change Folder")));
    ui->downloading_openfolderBtn->setToolTip(format_tooltip_text(tr("Open Folder")));

    setFileLocationText(DownloaderStoragePath::storagePath());

    DownloaderDataManage *manage = DownloaderDataManage::instance();
    connect(manage, &DownloaderDataManage::sInsertLibraryBatchItems, this,
            &DownloadingWd::onInsertLibraryBatchItems);
    connect(manage, &DownloaderDataManage::sInsertLibraryItem, this,
            &DownloadingWd::onInsertLibraryItem);
    connect(manage, &DownloaderDataManage::sUpdateLibraryItem, this,
            &DownloadingWd::onUpdateLibraryItem);
    connect(manage, &DownloaderDataManage::sArchivesLibraryItem, this,
            &DownloadingWd::onArchivesLibraryItem);
    connect(DownloaderStoragePath::Instance(), &DownloaderStoragePath::sStoragePathChanged, this,
            &DownloadingWd::onStoragePathChanged);
    connect(DownloaderConfig::Instance(), &DownloaderConfig::sSettingMaxDownloadTasksChange, this,
            &DownloadingWd::onSettingMaxDownloadTasksChange);

    DownloaderConfig::Instance()->setSettingMaxDownloadTasks(3);
    if (Ormelmobileutil::Instance())
        Ormelmobileutil::SetDownloadTask(
            DownloaderConfig::Instance()->getSettingMaxDownloadTasks());

    ui->downloading_tab->verticalScrollBar()->setMinimumHeight(40);
    ui->downloading_tab->setSpacing(8);
}

DownloadingWd::~DownloadingWd()
{
    if (dataLoaded)
        deleteDownloadingDirIfNoItem();
}

void DownloadingWd::initTheme()
{
    const QColor accent(QStringLiteral("#BD7DFF"));
    const QString sheet =
        QStringLiteral(
            "QPushButton { border-radius: 20px; font-size: 16px; line-height: 18px;"
            " color: rgba(%1,%2,%3, 1); border: 1px solid rgba(%1,%2,%3, 1); background: "
            "transparent; }"
            "QPushButton:hover { background: rgba(%1,%2,%3, 0.05); }"
            "QPushButton:pressed { background: rgba(%1,%2,%3, 0.2); color: rgba(%1,%2,%3, 0.95);"
            " border: 1px solid rgba(%1,%2,%3, 0.95); }"
            "QPushButton:disabled { color: rgba(%1,%2,%3, 0.2); border: 1px solid rgba(%1,%2,%3, "
            "0.2); }")
            .arg(accent.red())
            .arg(accent.green())
            .arg(accent.blue());
    ui->downloading_startallBtn->setStyleSheet(sheet);
    ui->downloading_pauseallBtn->setStyleSheet(sheet);
    const QString plain = QStringLiteral("QPushButton { border: none; } QToolTip {border: 1px "
                                         "solid gray; border-radius: 0px; background: white}");
    ui->downloading_changeBtn->setStyleSheet(plain);
    ui->downloading_openfolderBtn->setStyleSheet(plain);
}

void DownloadingWd::initData()
{
    if (dataLoaded)
        return;
    dataLoaded = true;
    // Rows of tasks inserted before the first fill go with their entries, or the entries would
    // outlive their widgets and block the tasks' new rows.
    {
        QMutexLocker locker(&itemsMutex);
        itemsInfo.clear();
    }
    ui->downloading_tab->clear();
    const QVector<LibraryItemPtr> tasks =
        DownloaderDataManage::instance()->allDownloadingLibrarys();
    for (int i = tasks.size() - 1; i >= 0; --i)
        addLibraryItem(tasks.at(i));
    updateUI();
}

void DownloadingWd::updateUI()
{
    const bool any = itemCount() > 0;
    ui->stackedWidget->setCurrentWidget(any ? ui->downloading_list_page
                                            : ui->downloading_guide_page);
    ui->downloading_startallBtn->setEnabled(any);
    ui->downloading_pauseallBtn->setEnabled(any);
}

int DownloadingWd::itemCount()
{
    return ui->downloading_tab->count();
}

bool DownloadingWd::addLibraryItem(const LibraryItemPtr &item)
{
    const bool added = newItem(item);
    if (added)
        updateUI();
    return added;
}

bool DownloadingWd::newItem(LibraryItemPtr task)
{
    if (!task || !task->isDownloading() || task->isDownloadingSubtitles())
        return false;
    {
        QMutexLocker locker(&itemsMutex);
        if (itemsInfo.contains(task->fileId))
            return false;
    }
    DownloaderDataManage::instance()->saveDownloadingLibraryItem(task);
    auto *entry = new QListWidgetItem(ui->downloading_tab);
    entry->setSizeHint(QSize(0, 90));
    auto *row = new DownloadingListItemWidget(task->fileId, task->getProgressState(), entry, this);
    row->setProgress(task->getDownloadProgress());
    row->setTitle(task->title);
    row->setFileSize(task->getFormatFileSize());
    row->setFormat(task->format);
    row->setDuration(task->duration);
    row->setSnapshot(task->snapshot);
    row->setFavicon(task->favicon);
    if (task->isVideo() && task->quality > 0) {
        row->showQuality(true);
        row->setQuality(QString::number(task->quality) + QLatin1Char('P'));
    }
    row->showCC(task->has_cc == 1);
    ui->downloading_tab->setItemWidget(entry, row);
    connect(row, &DownloadingListItemWidget::oprateBtnClicked, this,
            &DownloadingWd::onOprateBtnClicked);
    connect(row, &DownloadingListItemWidget::sRemoveItem, this,
            &DownloadingWd::onRemoveDowloadingItem);
    QMutexLocker locker(&itemsMutex);
    itemsInfo.insert(task->fileId,
                     QSharedPointer<DownloadingWdItemsInfo>::create(row, entry, task));
    return true;
}

QSharedPointer<DownloadingWdItemsInfo> DownloadingWd::getDownloadWdItemsInfo(int fileId)
{
    QMutexLocker locker(&itemsMutex);
    const QSharedPointer<DownloadingWdItemsInfo> info = itemsInfo.value(fileId);
    if (!info)
        return info;
    if (const LibraryItemPtr task =
            DownloaderDataManage::instance()->getLibraryItemPtr(fileId, false))
        info->libraryItem->setDownloadCallbackId(task->getCallbackId());
    return info;
}

DownloadingListItemWidget *DownloadingWd::rowOf(int fileId)
{
    QMutexLocker locker(&itemsMutex);
    const QSharedPointer<DownloadingWdItemsInfo> info = itemsInfo.value(fileId);
    return info ? info->itemWidget : nullptr;
}

void DownloadingWd::setFileLocationText(const QString &text)
{
    ui->path_edit->setText(text);
    ui->path_edit->setCursorPosition(0);
}

void DownloadingWd::deleteDownloadingDirIfNoItem()
{
    if (itemCount() > 0)
        return;
    // Subtitles still being fetched write into the downloading folder.
    if (SubtitleDownloader::Instance()->hasPendingDownloads())
        return;
    QDir folder(DownloaderStoragePath::defaultDownloadingPath());
    if (folder.exists()) {
        folder.removeRecursively();
        qDebug() << "deleteDownloadingDirIfNoItem()";
    }
}

void DownloadingWd::onUpdateLibraryItem(LibraryItemPtr task)
{
    const QSharedPointer<DownloadingWdItemsInfo> info = getDownloadWdItemsInfo(task->fileId);
    if (!info)
        return;
    info->libraryItem->progressState = task->progressState;
    if (!task->isDownloading())
        return;
    DownloadingListItemWidget *row = info->itemWidget;
    row->setHttpLive(task->isHttpLive());
    row->setDuration(task->duration);
    row->setTitle(task->title);
    if (task->isVideo()) {
        row->showQuality(true);
        row->setQuality(QString::number(task->quality) + QLatin1Char('P'));
    } else {
        row->showQuality(false);
    }
    row->showCC(task->has_cc != 0);
    row->setSpeed(task->getDownloadSpeedString());
    row->setFileSize(task->getFormatFileSize());
    row->setFormat(task->format);
    row->setProgress(task->getDownloadProgress());
    row->setSourceUrl(task->source_url);
    row->setState(task->getProgressState());
    row->setErrorCode(task->getHttpCode());
    row->setDownloadFormat(task->isVideo() ? QStringLiteral("MP4") : QStringLiteral("MP3"));
    row->setDownloadSpecQuality(task->spec_quality);
    if (task->show_snapshot == 1)
        row->setSnapshot(task->snapshot);
    row->setFavicon(task->favicon);
    switch (task->getProgressState()) {
    case AVDownloader::Paused:
        row->setStatusText(tr("Paused"));
        break;
    case AVDownloader::Waiting:
        row->setStatusText(tr("Waiting in queue"));
        break;
    case AVDownloader::ConvertingMusic:
        row->setStatusText(tr("Converting music ..."));
        break;
    case AVDownloader::MergingVideo:
        row->setStatusText(tr("Merging video ..."));
        break;
    case AVDownloader::Processing:
        row->setStatusText(tr("Filing ..."));
        break;
    default:
        if (task->isOk())
            row->showStatusText(false);
        else
            row->setErrorText(task->getDownloadErrorString());
        break;
    }
}

void DownloadingWd::onOprateBtnClicked(int fileId, AVDownloader::ProgressState type)
{
    const QSharedPointer<DownloadingWdItemsInfo> info = getDownloadWdItemsInfo(fileId);
    if (!info)
        return;
    if (type == AVDownloader::Paused)
        DownloaderDataManage::instance()->downloadPause(info->libraryItem);
    else if (type == AVDownloader::Waiting)
        DownloaderDataManage::instance()->download(info->libraryItem);
    updateUI();
}

void DownloadingWd::onStartall()
{
    const int count = itemCount();
    for (int i = 0; i < count; ++i) {
        QListWidgetItem *entry = ui->downloading_tab->item(i);
        if (!entry)
            break;
        auto *row =
            qobject_cast<DownloadingListItemWidget *>(ui->downloading_tab->itemWidget(entry));
        if (row && row->getState() != AVDownloader::Downloading)
            row->onOperateBtnClicked();
    }
    QTimer::singleShot(1000, this, &DownloadingWd::updateUI);
}

void DownloadingWd::onPauseAll()
{
    const int count = itemCount();
    if (count == 0)
        return;
    for (int i = 0; i < count; ++i) {
        QListWidgetItem *entry = ui->downloading_tab->item(i);
        if (!entry)
            break;
        if (auto *row =
                qobject_cast<DownloadingListItemWidget *>(ui->downloading_tab->itemWidget(entry)))
            onOprateBtnClicked(row->getFileId(), AVDownloader::Paused);
    }
    QTimer::singleShot(1000, this, &DownloadingWd::updateUI);
}

void DownloadingWd::dropRow(int fileId)
{
    QSharedPointer<DownloadingWdItemsInfo> info;
    {
        QMutexLocker locker(&itemsMutex);
        info = itemsInfo.value(fileId);
    }
    if (!info)
        return;
    QListWidget *list = ui->downloading_tab;
    if (QWidget *row = list->itemWidget(info->listItem)) {
        row->hide();
        row->deleteLater();
    }
    delete list->takeItem(list->row(info->listItem));
}

void DownloadingWd::onRemoveDowloadingItem(int fileId)
{
    if (!getDownloadWdItemsInfo(fileId))
        return;
    dropRow(fileId);
    DownloaderDataManage::instance()->removeLibrary(fileId, true);
    {
        QMutexLocker locker(&itemsMutex);
        itemsInfo.remove(fileId);
    }
    updateUI();
    deleteDownloadingDirIfNoItem();
    GAnalytics::instance()->sendEvent(QStringLiteral("Download_cancel"));
}

void DownloadingWd::onEmptyall()
{
    if (itemCount() == 0)
        return;
    QuestionDialog question(tr("Do you really want to delete the list?"), window());
    if (question.exec() != 1)
        return;
    for (int i = itemCount() - 1; i >= 0; --i) {
        QListWidgetItem *entry = ui->downloading_tab->item(i);
        if (!entry)
            break;
        if (auto *row =
                qobject_cast<DownloadingListItemWidget *>(ui->downloading_tab->itemWidget(entry)))
            onRemoveDowloadingItem(row->getFileId());
    }
    updateUI();
}

void DownloadingWd::onArchivesLibraryItem(LibraryItemPtr task)
{
    if (!getDownloadWdItemsInfo(task->fileId))
        return;
    dropRow(task->fileId);
    {
        QMutexLocker locker(&itemsMutex);
        itemsInfo.remove(task->fileId);
    }
    updateUI();
    deleteDownloadingDirIfNoItem();
}

void DownloadingWd::onInsertLibraryItem(LibraryItemPtr item)
{
    addLibraryItem(item);
    GAnalytics::instance()->sendEvent(QStringLiteral("Downloading"));
}

void DownloadingWd::onInsertLibraryBatchItems(QVector<LibraryItemPtr> items)
{
    ui->downloading_tab->hide();
    for (const LibraryItemPtr &item : items)
        newItem(item);
    ui->downloading_tab->show();
    updateUI();
}

void DownloadingWd::onStoragePathChanged(QString location)
{
    setFileLocationText(location);
}

void DownloadingWd::onSettingMaxDownloadTasksChange(int taskCount)
{
    if (Ormelmobileutil::Instance())
        Ormelmobileutil::SetDownloadTask(taskCount);
}

void DownloadingWd::onSelectFolder()
{
    const QString folder =
        getExistingDirectory(this, QString(), DownloaderStoragePath::storagePath());
    if (!folder.isEmpty())
        DownloaderStoragePath::setStoragePath(folder);
}

void DownloadingWd::onOpenfolderClicked()
{
    // Looked at before storagePath(), which would make the missing folder again.
    const QString stored = DownloaderConfig::Instance()->getSettingStoragePath();
    if (stored.isEmpty() || !QDir(stored).exists())
        DownloaderStoragePath::setStoragePath(DownloaderStoragePath::defaultStoragePath());
    open_file_folder(DownloaderStoragePath::storagePath());
}

bool DownloadingWd::eventFilter(QObject *watched, QEvent *event)
{
    const bool enter = event->type() == QEvent::Enter;
    const bool leave = event->type() == QEvent::Leave;
    if (enter || leave) {
        if (watched == ui->downloading_openfolderBtn)
            ui->downloading_openfolderBtn->setIcon(
                QIcon(enter ? QStringLiteral(":/image/folder_hover.png")
                            : QStringLiteral(":/image/folder.png")));
        else if (watched == ui->downloading_changeBtn)
            ui->downloading_changeBtn->setIcon(
                QIcon(enter ? QStringLiteral(":/image/select_folder_hover.png")
                            : QStringLiteral(":/image/select_folder.png")));
    }
    return QWidget::eventFilter(watched, event);
}

bool DownloadingWd::isInDownloadingList(const QString &sourceUrl)
{
    const auto entries = [this] {
        QMutexLocker locker(&itemsMutex);
        return itemsInfo.values();
    }();
    for (const auto &info : entries)
        if (info->libraryItem->source_url == sourceUrl)
            return true;
    return false;
}

void DownloadingWd::resumeDownload(const QString &sourceUrl)
{
    const auto entries = [this] {
        QMutexLocker locker(&itemsMutex);
        return itemsInfo.values();
    }();
    for (const auto &info : entries)
        if (info->libraryItem->source_url == sourceUrl && info->libraryItem->isPause())
            info->itemWidget->onOperateBtnClicked();
}

void DownloadingWd::focusItem(const QString &sourceUrl)
{
    const auto entries = [this] {
        QMutexLocker locker(&itemsMutex);
        return itemsInfo.values();
    }();
    for (const auto &info : entries) {
        if (info->libraryItem->source_url == sourceUrl) {
            ui->downloading_tab->setCurrentItem(info->listItem);
            return;
        }
    }
}
