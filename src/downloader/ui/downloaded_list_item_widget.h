#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>
#include <memory>

class QListWidget;
class QListWidgetItem;
class RowPictureFetch;

namespace Ui {
class DownloadedListItemWidget;
}

// One finished download in the downloader's Finished list: thumbnail with its length and a play
// button, site icon, the file's name (renamed in place here), quality and CC marks, format, date
// and size, and the buttons to add the file to another tool, open its folder and open the menu.
// The name is purple while the task is new and grey once its file was found missing.
//
// Everything but renaming and the add-to-another-list popup goes to the list as a signal with the
// task's file id; the list may take this row out while one of its handlers still runs, and the
// row is then deleted later, never inside that handler.
class DownloadedListItemWidget : public QWidget
{
    Q_OBJECT

public:
    DownloadedListItemWidget(int fileId, QListWidgetItem *item, QWidget *parent);
    ~DownloadedListItemWidget() override;

    int getFileId() const { return fileId; }
    QString filePath() const { return fileName; }
    void setFileName(const QString &path);
    void setElidedTitle();
    void setIsNew(bool isNew);
    void setIsDeleted(bool deleted);
    bool getIsDeleted() const { return isDeleted; }
    void setDate(const QString &date);
    void setSize(const QString &size);
    void setFormat(const QString &format);
    void setIsMusic(bool music);
    void setQuality(const QString &quality);
    void showQuality(bool show);
    void showCC(bool show);
    void setDuration(const QString &duration);
    void setSnapshot(const QString &url);
    void setFavicon(const QString &url);

    QListWidget *listWidget() const;
    void show(bool show);
    bool isShow() const;

    // The path a rename of `path` to the typed `name` moves the file to, or empty when the name
    // changes nothing or is refused. The folder and the last suffix are kept.
    static QString renameTarget(const QString &path, const QString &name);

signals:
    void sPlayItem(int fileId);
    void sOpenFileLocation(int fileId);
    void sCopyLink(int fileId);
    void sOpenLinkInBrowser(int fileId);
    void sRemoveItem(int fileId);
    void sClickedItem(int fileId);
    void sRightClickedItem(int fileId);

public slots:
    void onMoreBtnClicked();
    void onPlay();
    void onFileLocation();
    void onCopyLink();
    void onOpenLinkInBrowser();
    void onDelete();
    void onMenuClose();
    void onShowAddToOtherMenu();
    void onMenu(QPoint pt);
    void onBtnRenameClicked();
    void onRenameDone();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // The "new" look goes on any touch of the row, except on a row whose file is missing.
    void markSeen();
    // A picture fetch that began with a redirect or another status short of an error is asked
    // again.
    void onPictureBegun(int httpCode);

    QListWidgetItem *listItem;
    const std::unique_ptr<Ui::DownloadedListItemWidget> ui;
    int fileId;
    QString fileName;
    bool renameConcluded = false;
    // Thumbnail and site icon, each from the snapshot cache or fetched through the bridge.
    RowPictureFetch *snapshot;
    RowPictureFetch *favicon;
    bool isDeleted = false;
};
