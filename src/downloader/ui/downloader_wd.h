#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>
#include <memory>

class DownloadTip;
class DownloadTipWithCheck;
class PasteTips;
class TipCard;

namespace Ui {
class DownloaderWd;
}

// The downloader's main widget: "+ Paste Link", the Downloading / Finished switch over the two
// lists and the one-click settings button. It marks the paste button while the clipboard begins
// with an address, queues pasted addresses at once in one-click mode or through the batch dialog,
// and shows the queue and completion cards.
class DownloaderWd : public QWidget
{
    Q_OBJECT

public:
    // Views of the two lists.
    enum PageId { DownloadingPage = 128, FinishedPage = 4096 };

    explicit DownloaderWd(QWidget *parent = nullptr);
    ~DownloaderWd() override;

    // Kept for the cards created after the call; a card that exists keeps its picture.
    void setAppLogo(const QPixmap &logo);
    void setStoragePath(const QString &path);
    void initData();
    void startAll();
    void pauseAll();
    void focusFirstDownloadedItem();
    bool isFilesDownloading();
    void showPasteTip();

    DownloadTip *queueCard() const { return m_queueTip; }
    DownloadTipWithCheck *completionCard() const { return m_completionTip; }
    PasteTips *pasteHint() const { return m_pasteTip; }

signals:
    void sGotoDownloaderPage();
    void sStoragePathChanged(QString path);

public slots:
    void onSwitchToDownloadView();
    void onToPage(int pageId);
    void onSwitchToPage(int pageId);
    void onSwitchBtnClicked();
    void onSmartModeBtnClicked();
    void onClipboardDataChanged();
    void onPasteLink();
    void onOneTaskFinished();
    void onOneTaskAddedInQueue();
    void onArchivesLibraryItem();

protected:
    void changeEvent(QEvent *event) override;

private:
    void showPasteRedPoint(bool show);
    void showFinishedRedPoint(bool show);
    // The one-click paste of `text`, an address.
    void pasteInOneClickMode(const QString &text);
    // A new card's window kind and logo.
    void prepareCard(TipCard *card);
    // Shows `card` with `text`; at most one card is visible, so `other` is hidden.
    void showCard(TipCard *card, const QString &text, TipCard *other);

    const std::unique_ptr<Ui::DownloaderWd> ui;
    QPixmap m_appLogo;
    DownloadTip *m_queueTip = nullptr;
    DownloadTipWithCheck *m_completionTip = nullptr;
    PasteTips *m_pasteTip = nullptr;
};
