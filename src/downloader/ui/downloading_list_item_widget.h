#pragma once

#include "downloader/library_item.h"

#include <QPointer>
#include <QWidget>
#include <memory>

namespace Ui {
class DownloadingListItemWidget;
}

class DownloadingMenu;
class QListWidgetItem;
class RowPictureFetch;

// The row of one unfinished download in the list of running downloads: thumbnail with duration,
// site icon, title, LIVE, quality and CC marks, a status or data line, progress and the end,
// operate and erase buttons. It turns operate clicks into a new state for the list, reports erase
// requests, fetches its pictures, ends live downloads and opens its menu and the issue report.
class DownloadingListItemWidget : public QWidget
{
    Q_OBJECT
public:
    DownloadingListItemWidget(int fileId, AVDownloader::ProgressState state, QListWidgetItem *item,
                              QWidget *parent);
    ~DownloadingListItemWidget() override;

    void setTitle(const QString &title);
    void setElidedTitle();
    void setDuration(const QString &duration);
    void setQuality(const QString &quality);
    void showQuality(bool show);
    void showCC(bool show);
    void setFormat(const QString &format);
    void setSpeed(const QString &speed);
    void setFileSize(const QString &size);
    void setProgress(int progress);
    void setState(AVDownloader::ProgressState state);
    AVDownloader::ProgressState getState() const { return state; }
    int getFileId() const { return fileId; }
    void setSourceUrl(const QString &url) { sourceUrl = url; }
    void setErrorCode(int code) { errorCode = code; }
    void setDownloadFormat(const QString &format) { downloadFormat = format; }
    void setDownloadSpecQuality(int quality) { downloadSpecQuality = quality; }
    void setSnapshot(const QString &url);
    void setFavicon(const QString &url);
    void setHttpLive(bool live);
    void setStatusText(const QString &text);
    void showStatusText(bool show);
    void setErrorText(const QString &text);
    void refreshOperateBtnStyleSheet();
    void refreshOperateBtn(const QString &normalImage, const QString &hoverImage);

    QListWidgetItem *listItem() const { return m_listItem; }
    const RowPictureFetch *snapshotFetch() const { return m_snapshot; }
    const RowPictureFetch *faviconFetch() const { return m_favicon; }
    // The menu of the last right click while it is open.
    DownloadingMenu *openMenu() const;

signals:
    void oprateBtnClicked(int fileId, AVDownloader::ProgressState type);
    void sRemoveItem(int fileId);

public slots:
    void onOperateBtnClicked();
    void onEraseBtnClicked();
    void onCopyLink();
    void onOpenLinkInBrowser();
    void onMenuClose();
    void onEndDownloadClicked();
    void onReportAnIssue();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void onPictureBegun(int httpCode, bool isHttpLive);

    QWidget *ownerWidget;
    QListWidgetItem *m_listItem;
    const std::unique_ptr<Ui::DownloadingListItemWidget> ui;
    AVDownloader::ProgressState state;
    int fileId;
    QString title;
    QString sourceUrl;
    int errorCode = 0;
    QString downloadFormat;
    int downloadSpecQuality = 0;
    RowPictureFetch *m_snapshot;
    RowPictureFetch *m_favicon;
    bool failureReported = false;
    QPointer<DownloadingMenu> m_menu;
};
