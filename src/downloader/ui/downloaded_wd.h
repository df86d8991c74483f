#pragma once

#include <QString>
#include <QWidget>
#include <memory>

#include "downloader/library_item.h"

class DownloadedListItemWidget;

namespace Ui {
class DownloadedWd;
}

// The downloader's Finished view: one row per finished download task, newest on top, a bottom
// bar with the number of rows and a search field over the tasks' titles, a page for a search
// without match, and the download guide while there is no row. It follows the task manager's
// archive and remove signals and carries out what the rows ask for.
class DownloadedWd : public QWidget
{
    Q_OBJECT

public:
    // Item data roles of a list entry.
    enum Role { TitleRole = 100, FileIdRole = 101, SourceUrlRole = 102 };

    explicit DownloadedWd(QWidget *parent = nullptr);
    ~DownloadedWd() override;

    // Fills the list from the database; only the first call does anything.
    void initData();
    DownloadedListItemWidget *addLibraryItem(LibraryItemPtr item);
    void clearSearch();
    void setSearchText(QString text);
    void focusFirstItem();
    bool isInDownloadedList(const QString &url) const;
    void focusItem(const QString &url);
    void searchText(QString text);
    void showCanNotSearchText(bool show, QString word);
    void showDownloadedPage(bool show);
    void onItemCountChanged();

    // The row of a task, or null.
    DownloadedListItemWidget *rowOf(int fileId) const;

public slots:
    void onArchiveLibraryItem(LibraryItemPtr item);
    void onRemoveLibraryItem(LibraryItemPtr item);
    void onSearchEditChanged(const QString &text);
    void onSearch();
    void onOperateWdRemoveItem(int fileId);
    void onPlayItem(int fileId);
    void onOpenFileLocation(int fileId);
    void onOpenLinkInBrowser(int fileId);
    void onCopyLink(int fileId);
    void onClickedItem(int fileId);
    void onRightClickedItem(int fileId);

private:
    // The task of a row request, marked seen; null when the task manager does not know it.
    LibraryItemPtr touchedTask(int fileId);
    // The file of a row request, marked seen; empty when the task is unknown or its file is gone
    // (the user is told).
    QString touchedExistingFile(int fileId);

    const std::unique_ptr<Ui::DownloadedWd> ui;
    QString currentSearchText;
    bool searchActive = false;
    bool dataLoaded = false;
};
