#include "downloader/ui/downloading_list_item_widget.h"

#include "base/url_config.h"
#include "common/utils_format.h"
#include "dialogs/report_an_issue.h"
#include "downloader/downloader_data_manage.h"
#include "downloader/ormelmobileutil.h"
#include "downloader/row_picture_fetch.h"
#include "downloader/ui/downloading_menu.h"
#include "downloader/ui/downloading_wd.h"
#include "network/ganalytics.h"
#include "ui_downloading_list_item_widget.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>

namespace {

const int kMenuWidth = 186;

const char kGreyStatusSheet[] =
    "QLabel#downloadingStatus \n{\ncolor: #9C9C9C;\nfont-size: 14px;\n}";
const char kRedStatusSheet[] = "QLabel#downloadingStatus \n{\ncolor: #FF5555;\nfont-size: 14px;\n}";

} // namespace

DownloadingListItemWidget::DownloadingListItemWidget(int fileId, AVDownloader::ProgressState state,
                                                     QListWidgetItem *item, QWidget *parent)
    : QWidget(parent)
    , ownerWidget(parent)
    , m_listItem(item)
    , ui(new Ui::DownloadingListItemWidget)
    , state(state)
    , fileId(fileId)
    , m_snapshot(new RowPictureFetch(RowPictureFetch::Thumbnail, this))
    , m_favicon(new RowPictureFetch(RowPictureFetch::Icon, this))
{
    ui->setupUi(this);
    ui->downloadingFavicon->setText(QString());
    ui->downloadingSubtitle->hide();
    ui->downloadingStatus->hide();
    ui->downloadingQuality->hide();
    showStatusText(true);
    setStatusText(tr("Stopped"));
    ui->ormel_progesstxt->hide();
    ui->ormel_progesstxt_2->show();
    ui->downloading_op_btn->setToolTip(format_tooltip_text(tr("Download")));
    ui->download_erase_btn->setToolTip(format_tooltip_text(tr("Delete")));
    connect(ui->download_end_btn, &QPushButton::clicked, this,
            &DownloadingListItemWidget::onEndDownloadClicked);
    connect(ui->downloading_op_btn, &QPushButton::clicked, this,
            &DownloadingListItemWidget::onOperateBtnClicked);
    connect(ui->download_erase_btn, &QPushButton::clicked, this,
            &DownloadingListItemWidget::onEraseBtnClicked);
    refreshOperateBtnStyleSheet();
    ui->download_end_btn->setToolTip(format_tooltip_text(tr("End Download")));
    ui->download_end_btn->hide();
    ui->downloading_live_lab->hide();

    connect(m_snapshot, &RowPictureFetch::sShow, this,
            [this](const QString &path) { ui->downloadingSnapshot->setPixmap(QPixmap(path)); });
    connect(m_favicon, &RowPictureFetch::sShow, this,
            [this](const QString &path) { ui->downloadingFavicon->setPixmap(QPixmap(path)); });
    connect(m_snapshot, &RowPictureFetch::sBegun, this, &DownloadingListItemWidget::onPictureBegun);
    connect(m_favicon, &RowPictureFetch::sBegun, this, &DownloadingListItemWidget::onPictureBegun);
    connect(ui->downloadingStatus, &StdLabel::sClicked, this,
            &DownloadingListItemWidget::onReportAnIssue);
}

DownloadingListItemWidget::~DownloadingListItemWidget() { }

void DownloadingListItemWidget::onPictureBegun(int, bool isHttpLive)
{
    qobject_cast<RowPictureFetch *>(sender())->retry();
    setHttpLive(isHttpLive);
}

void DownloadingListItemWidget::setTitle(const QString &text)
{
    title = text;
    setElidedTitle();
    // A page's title is text, also where the tooltip reads rich text.
    ui->downloadingTitle->setToolTip(format_tooltip_text(title.toHtmlEscaped()));
}

void DownloadingListItemWidget::setElidedTitle()
{
    int room = ui->downloading_progressbar->width() - 32;
    if (ui->downloadingQuality->isVisible())
        room -= ui->downloadingQuality->width();
    const QFontMetrics metrics(ui->downloadingTitle->font());
    ui->downloadingTitle->setText(metrics.elidedText(title, Qt::ElideRight, room));
}

void DownloadingListItemWidget::setDuration(const QString &duration)
{
    QString text = duration;
    text.remove(QRegularExpression(QStringLiteral("^0")));
    ui->downloadingDuration->setText(text);
    ui->downloadingDuration->setVisible(!text.isEmpty() && text != QLatin1String("0:00"));
}

void DownloadingListItemWidget::setQuality(const QString &quality)
{
    ui->downloadingQuality->setText(quality);
}

void DownloadingListItemWidget::showQuality(bool show)
{
    ui->downloadingQuality->setVisible(show);
}

void DownloadingListItemWidget::showCC(bool show)
{
    ui->downloadingSubtitle->setVisible(show);
}

void DownloadingListItemWidget::setFormat(const QString &format)
{
    ui->downloadingFormatLabel->setText(format.toUpper());
}

void DownloadingListItemWidget::setSpeed(const QString &speed)
{
    ui->downloadingSpeedLabel->setText(speed);
}

void DownloadingListItemWidget::setFileSize(const QString &size)
{
    ui->downloadingSizeLabel->setText(size);
}

void DownloadingListItemWidget::setProgress(int progress)
{
    ui->downloading_progressbar->setValue(progress);
    ui->ormel_progesstxt->setText(QStringLiteral("%1%2").arg(progress).arg(QStringLiteral("%")));
}

void DownloadingListItemWidget::setState(AVDownloader::ProgressState newState)
{
    if (newState != state) {
        state = newState;
        refreshOperateBtnStyleSheet();
    }
    if (newState == AVDownloader::Failed && !failureReported) {
        GAnalytics::instance()->sendEvent(QStringLiteral("DownloadFailed"));
        failureReported = true;
    }
}

void DownloadingListItemWidget::setSnapshot(const QString &url)
{
    m_snapshot->request(url);
}

void DownloadingListItemWidget::setFavicon(const QString &url)
{
    m_favicon->request(url);
}

void DownloadingListItemWidget::setHttpLive(bool live)
{
    if (live != ui->downloading_live_lab->isVisible()) {
        ui->downloading_live_lab->setVisible(live);
        setTitle(title);
    }
    ui->download_end_btn->setVisible(live);
    ui->downloading_op_btn->setVisible(!live);
}

void DownloadingListItemWidget::setStatusText(const QString &text)
{
    ui->downloadingStatus->show();
    ui->downloadingStatus->setText(text);
    ui->downloadingStatus->setStyleSheet(QString::fromLatin1(kGreyStatusSheet));
    ui->downloadingData->hide();
}

void DownloadingListItemWidget::showStatusText(bool show)
{
    ui->downloadingStatus->setVisible(show);
    ui->downloadingStatus->setCursor(Qt::ArrowCursor);
    ui->downloadingData->setVisible(!show);
}

void DownloadingListItemWidget::setErrorText(const QString &text)
{
    ui->downloadingStatus->show();
    ui->downloadingData->hide();
    ui->downloadingStatus->setTextFormat(Qt::RichText);
    ui->downloadingStatus->setText(text + QLatin1Char(' ') + tr("<u>Report</u> >"));
    ui->downloadingStatus->setCursor(Qt::PointingHandCursor);
    ui->downloadingStatus->setStyleSheet(QString::fromLatin1(kRedStatusSheet));
}

void DownloadingListItemWidget::refreshOperateBtnStyleSheet()
{
    const QString download = QStringLiteral(":/image/downloading_operate_download.png");
    const QString downloadHover = QStringLiteral(":/image/downloading_operate_download_active.png");
    const QString wait = QStringLiteral(":/image/downloading_operate_wait.png");
    const QString waitHover = QStringLiteral(":/image/downloading_operate_wait_active.png");
    switch (state) {
    case AVDownloader::Idle:
    case AVDownloader::Failed:
    case AVDownloader::Paused:
        ui->downloading_op_btn->setEnabled(true);
        ui->download_erase_btn->setEnabled(true);
        refreshOperateBtn(download, downloadHover);
        break;
    case AVDownloader::Downloading:
        ui->downloading_op_btn->setEnabled(true);
        ui->download_erase_btn->setEnabled(true);
        refreshOperateBtn(QStringLiteral(":/image/downloading_operate_pause.png"),
                          QStringLiteral(":/image/downloading_operate_pause_active.png"));
        break;
    case AVDownloader::Waiting:
        ui->downloading_op_btn->setEnabled(false);
        ui->download_erase_btn->setEnabled(true);
        refreshOperateBtn(wait, waitHover);
        setStatusText(tr("Waiting in queue"));
        break;
    case AVDownloader::ConvertingMusic:
    case AVDownloader::MergingVideo:
        ui->downloading_op_btn->setEnabled(false);
        refreshOperateBtn(wait, waitHover);
        ui->downloading_progressbar->setValue(0);
        ui->downloading_progressbar->show();
        ui->ormel_progesstxt->setText(QStringLiteral("0%"));
        break;
    case AVDownloader::Processing:
        // Being filed into the storage folder: nothing to start or pause.
        ui->downloading_op_btn->setEnabled(false);
        refreshOperateBtn(wait, waitHover);
        setStatusText(tr("Filing ..."));
        break;
    default:
        break;
    }
}

void DownloadingListItemWidget::refreshOperateBtn(const QString &normalImage,
                                                  const QString &hoverImage)
{
    ui->downloading_op_btn->setStyleSheet(
        QStringLiteral("QPushButton#downloading_op_btn\t{ border: 0; image: url(%1); }"
                       "QPushButton#downloading_op_btn:hover { image: url(%2); }"
                       "QToolTip {border: 1px solid gray;  border-radius: 0px; background: white}")
            .arg(normalImage, hoverImage));
    QString tip;
    switch (state) {
    case AVDownloader::Waiting:
        tip = tr("Waiting in queue");
        break;
    case AVDownloader::Downloading:
        tip = tr("Pause");
        break;
    case AVDownloader::ConvertingMusic:
        tip = tr("Converting music");
        break;
    case AVDownloader::MergingVideo:
        tip = tr("Mergeing video");
        break;
    case AVDownloader::Processing:
        tip = tr("Filing ...");
        break;
    default:
        tip = tr("Download");
        break;
    }
    ui->downloading_op_btn->setToolTip(format_tooltip_text(tip));
}

void DownloadingListItemWidget::onOperateBtnClicked()
{
    switch (int(state)) {
    case AVDownloader::Idle:
    case AVDownloader::Paused:
    case AVDownloader::Failed:
    case 128:
        state = AVDownloader::Waiting;
        break;
    case AVDownloader::Downloading:
        state = AVDownloader::Paused;
        break;
    default:
        return;
    }
    refreshOperateBtnStyleSheet();
    emit oprateBtnClicked(fileId, state);
}

void DownloadingListItemWidget::onEraseBtnClicked()
{
    onMenuClose();
    emit sRemoveItem(fileId);
}

void DownloadingListItemWidget::onCopyLink()
{
    DownloaderDataManage::instance()->copySourceLink(fileId);
    onMenuClose();
}

void DownloadingListItemWidget::onOpenLinkInBrowser()
{
    DownloaderDataManage::instance()->viewSourceLink(fileId);
    onMenuClose();
}

void DownloadingListItemWidget::onMenuClose()
{
    if (ownerWidget)
        ownerWidget->setStyleSheet(ownerWidget->styleSheet());
}

void DownloadingListItemWidget::onEndDownloadClicked()
{
    const LibraryItemPtr task = DownloaderDataManage::instance()->getLibraryItemPtr(fileId, false);
    if (task)
        Ormelmobileutil::StopDownload(task->getCallbackId());
}

void DownloadingListItemWidget::onReportAnIssue()
{
    if (state != AVDownloader::Failed)
        return;
    // Over the window that holds the row, centred on it.
    QWidget *window = this->window();
    ReportAnIssue report(window);
    report.setReportUrl(UrlConfig::instance()->addFeedback());
    report.setProductInfo(QCoreApplication::applicationName(),
                          QCoreApplication::applicationVersion(), QStringLiteral("mac"));
    report.setDownloadError(errorCode, sourceUrl, downloadFormat, downloadSpecQuality);
    if (window)
        report.move(window->mapToGlobal(QPoint((window->width() - report.width()) / 2,
                                               (window->height() - report.height()) / 2)));
    report.exec();
}

void DownloadingListItemWidget::keyPressEvent(QKeyEvent *event)
{
    QWidget::keyPressEvent(event);
    if (event->key() == Qt::Key_Delete)
        onEraseBtnClicked();
}

void DownloadingListItemWidget::enterEvent(QEvent *event)
{
    ui->ormel_progesstxt->show();
    ui->ormel_progesstxt_2->hide();
    QWidget::enterEvent(event);
}

void DownloadingListItemWidget::leaveEvent(QEvent *event)
{
    ui->ormel_progesstxt->hide();
    ui->ormel_progesstxt_2->show();
    QWidget::leaveEvent(event);
}

void DownloadingListItemWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    setElidedTitle();
}

void DownloadingListItemWidget::contextMenuEvent(QContextMenuEvent *event)
{
    QWidget::contextMenuEvent(event);
    auto *menu = new DownloadingMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    m_menu = menu;
    menu->showEndBtn(ui->downloading_live_lab->isVisible());

    QPoint at = event->globalPos();
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen && at.x() > screen->virtualGeometry().right() - kMenuWidth)
        at.rx() -= kMenuWidth;
    at -= QPoint(9, 9);

    connect(menu, &DownloadingMenu::sCopyLink, this, &DownloadingListItemWidget::onCopyLink);
    connect(menu, &DownloadingMenu::sOpenLink, this,
            &DownloadingListItemWidget::onOpenLinkInBrowser);
    connect(menu, &DownloadingMenu::sEndClicked, this,
            &DownloadingListItemWidget::onEndDownloadClicked);
    if (g_downloadingWd)
        connect(menu, &DownloadingMenu::sClearTasks, g_downloadingWd.data(),
                &DownloadingWd::onEmptyall);
    menu->popupAt(at);
}

DownloadingMenu *DownloadingListItemWidget::openMenu() const
{
    return m_menu.data();
}
