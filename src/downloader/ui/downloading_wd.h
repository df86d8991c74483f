#pragma once

#include "downloader/library_item.h"

#include <QMap>
#include <QMutex>
#include <QPointer>
#include <QSharedPointer>
#include <QVector>
#include <QWidget>
#include <memory>

namespace Ui {
class DownloadingWd;
}

class DownloadingListItemWidget;
class QListWidgetItem;

// One row of the running list: its widget and entry (owned by the list widget) and its task.
struct DownloadingWdItemsInfo
{
    DownloadingWdItemsInfo(DownloadingListItemWidget *widget, QListWidgetItem *item,
                           LibraryItemPtr libraryItem)
        : itemWidget(widget)
        , listItem(item)
        , libraryItem(libraryItem)
    {
    }

    DownloadingListItemWidget *itemWidget;
    QListWidgetItem *listItem;
    LibraryItemPtr libraryItem;
};

// The list of running downloads: one row per unfinished task, kept in step with the task manager;
// Start All, Pause All, the storage folder, removal and clearing. Shows the guide while empty and
// deletes the downloading folder when it runs empty.
class DownloadingWd : public QWidget
{
    Q_OBJECT
public:
    explicit DownloadingWd(QWidget *parent = nullptr);
    ~DownloadingWd() override;

    void initTheme();
    void initData();
    bool addLibraryItem(const LibraryItemPtr &item);
    bool newItem(LibraryItemPtr item);
    QSharedPointer<DownloadingWdItemsInfo> getDownloadWdItemsInfo(int fileId);
    void setFileLocationText(const QString &text);
    void deleteDownloadingDirIfNoItem();
    bool isInDownloadingList(const QString &sourceUrl);
    void resumeDownload(const QString &sourceUrl);
    void focusItem(const QString &sourceUrl);

    // The row of a task, or none.
    DownloadingListItemWidget *rowOf(int fileId);

public slots:
    void onStartall();
    void onPauseAll();
    int itemCount();
    void onEmptyall();
    void onOprateBtnClicked(int fileId, AVDownloader::ProgressState type);
    void onRemoveDowloadingItem(int fileId);
    void onOpenfolderClicked();
    void onSelectFolder();
    void onInsertLibraryBatchItems(QVector<LibraryItemPtr> items);
    void onInsertLibraryItem(LibraryItemPtr item);
    void onArchivesLibraryItem(LibraryItemPtr item);
    void onUpdateLibraryItem(LibraryItemPtr item);
    void onStoragePathChanged(QString location);
    void onSettingMaxDownloadTasksChange(int taskCount);
    void updateUI();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Takes the row of the task out of the list; its widget goes by deferred deletion, since the
    // request may come from one of the row's own handlers.
    void dropRow(int fileId);

    const std::unique_ptr<Ui::DownloadingWd> ui;
    QMutex itemsMutex;
    QMap<int, QSharedPointer<DownloadingWdItemsInfo>> itemsInfo;
    bool dataLoaded = false;
};

// The running list the rows' "Clear All Tasks" goes to: the one built last.
extern QPointer<DownloadingWd> g_downloadingWd;
