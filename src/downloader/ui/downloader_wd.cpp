#include "downloader/ui/downloader_wd.h"

#include "common/utils_net.h"
#include "downloader/download_helper.h"
#include "downloader/downloader_config.h"
#include "downloader/downloader_data_manage.h"
#include "downloader/downloader_storage_path.h"
#include "downloader/ui/download_questions.h"
#include "downloader/ui/download_tip.h"
#include "downloader/ui/download_tip_with_check.h"
#include "downloader/ui/parse_url_dialog.h"
#include "downloader/ui/paste_tips.h"
#include "downloader/ui/smart_mode_dialog.h"
#include "network/ganalytics.h"
#include "widgets/style_sheets.h"

#include "ui_downloader_wd.h"

#include <QApplication>
#include <QClipboard>
#include <QDebug>
#include <QEvent>
#include <QTimer>

namespace {

const char *const kRedPointColour = "#FF5555";
const QRect kRedPointRect(19, 4, 8, 8);
const int kFinishedRedPointMargin = 20;

} // namespace

DownloaderWd::DownloaderWd(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DownloaderWd)
{
    qDebug() << "DownloaderWd::DownloaderWd begin";
    ui->setupUi(this);
    ui->btnProcessing->setCheckable(true);
    ui->btnFinished->setCheckable(true);

    connect(ui->btnProcessing, &QPushButton::clicked, this, &DownloaderWd::onSwitchBtnClicked);
    connect(ui->btnFinished, &QPushButton::clicked, this, &DownloaderWd::onSwitchBtnClicked);
    connect(ui->mid_smartmodebtn, &QPushButton::clicked, this,
            &DownloaderWd::onSmartModeBtnClicked);
    connect(DownloaderStoragePath::Instance(), &DownloaderStoragePath::sStoragePathChanged, this,
            &DownloaderWd::sStoragePathChanged);
    ui->mid_smartmodebtn->setStyleSheet(toolbutton_stylesheet());
    DownloaderDataManage *manage = DownloaderDataManage::instance();
    connect(manage, &DownloaderDataManage::sArchivesLibraryItem, this,
            &DownloaderWd::onArchivesLibraryItem);
    connect(manage, &DownloaderDataManage::sPasteLinkClicked, this, &DownloaderWd::onPasteLink);
    // Queued: the dot follows the clipboard text as it is once the change has settled.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this,
            &DownloaderWd::onClipboardDataChanged, Qt::QueuedConnection);

    onSwitchToPage(DownloadingPage);
    connect(ui->btnPasteLink, &QPushButton::clicked, this, &DownloaderWd::onPasteLink);
    QTimer::singleShot(0, this, &DownloaderWd::initData);
    qDebug() << "DownloaderWd::DownloaderWd end";
}

DownloaderWd::~DownloaderWd()
{
    // The two cards have no parent.
    delete m_queueTip;
    delete m_completionTip;
}

void DownloaderWd::setAppLogo(const QPixmap &logo)
{
    m_appLogo = logo;
}

void DownloaderWd::setStoragePath(const QString &path)
{
    DownloaderStoragePath::Instance()->setStoragePath(path);
}

void DownloaderWd::initData()
{
    ui->mid_downloadingwd->initData();
    ui->mid_downloadedwd->initData();
}

void DownloaderWd::startAll()
{
    ui->mid_downloadingwd->onStartall();
}

void DownloaderWd::pauseAll()
{
    ui->mid_downloadingwd->onPauseAll();
}

void DownloaderWd::focusFirstDownloadedItem()
{
    ui->mid_downloadedwd->focusFirstItem();
}

bool DownloaderWd::isFilesDownloading()
{
    return DownloaderDataManage::instance()->isFilesDownloading();
}

void DownloaderWd::showPasteTip()
{
    const QPoint at =
        ui->btnPasteLink->mapToGlobal(QPoint(0, 0)) + QPoint(-20, ui->btnPasteLink->height() - 10);
    if (!m_pasteTip)
        m_pasteTip = new PasteTips(this);
    m_pasteTip->move(at);
    m_pasteTip->show();
    // It closes when it loses the focus, so it must hold it first.
    m_pasteTip->activateWindow();
}

void DownloaderWd::onSwitchToDownloadView()
{
    onSwitchToPage(DownloadingPage);
}

void DownloaderWd::onToPage(int pageId)
{
    onSwitchToPage(pageId);
}

void DownloaderWd::onSwitchToPage(int pageId)
{
    ui->btnProcessing->setChecked(pageId == DownloadingPage);
    ui->btnFinished->setChecked(pageId == FinishedPage);
    ui->mid_downloadingwd->setVisible(pageId == DownloadingPage);
    ui->mid_downloadedwd->setVisible(pageId == FinishedPage);
}

void DownloaderWd::onSwitchBtnClicked()
{
    QObject *button = sender();
    if (button == ui->btnProcessing) {
        onSwitchToPage(DownloadingPage);
        ui->btnProcessing->setChecked(true);
        ui->btnFinished->setChecked(false);
    } else if (button == ui->btnFinished) {
        onSwitchToPage(FinishedPage);
        ui->mid_downloadedwd->clearSearch();
        ui->btnProcessing->setChecked(false);
        ui->btnFinished->setChecked(true);
        showFinishedRedPoint(false);
    }
}

void DownloaderWd::onSmartModeBtnClicked()
{
    SmartModeDialog dialog(window());
    dialog.exec();
}

void DownloaderWd::onClipboardDataChanged()
{
    showPasteRedPoint(contains_url(clipboard_text()));
}

void DownloaderWd::onPasteLink()
{
    const QString text = clipboard_text().trimmed();
    const bool isAddress = contains_url(text);
    showPasteRedPoint(false);

    if (!DownloaderConfig::Instance()->isSmartModeEnabled()) {
        ParseUrlDialog dialog(window());
        if (isAddress)
            dialog.setUrls(text);
        if (dialog.exec() == QDialog::Accepted) {
            onSwitchToPage(DownloadingPage);
            onOneTaskAddedInQueue();
        }
        return;
    }
    if (!isAddress) {
        showPasteTip();
        return;
    }
    pasteInOneClickMode(text);
}

void DownloaderWd::pasteInOneClickMode(const QString &text)
{
    if (DownloadHelper::checkLoginUrlOrListAndShowDialog(text, download_question_box(window())))
        return;
    DownloaderConfig *config = DownloaderConfig::Instance();
    DownloadParam param;
    param.urls = text;
    param.isSmartMode = true;
    param.format = config->getSmartModeMediaFormat();
    if (param.format.isEmpty())
        param.format = QStringLiteral("mp4");
    param.quality = param.format == QLatin1String("mp3") ? config->getSmartModeAudioQuality()
                                                         : config->getSmartModeVideoQuality();
    if (config->isSmartModeDownloadSubtitle())
        param.subtitleLanguage = config->getSmartModeSubtitleLanguage();

    const int result = DownloadHelper::startDownload(param);
    if (result == DownloadHelper::NoAddress) {
        showPasteTip();
    } else if (result == DownloadHelper::Started) {
        onSwitchToPage(DownloadingPage);
        onOneTaskAddedInQueue();
    }
}

void DownloaderWd::onOneTaskFinished()
{
    if (!m_completionTip) {
        m_completionTip = new DownloadTipWithCheck(nullptr);
        connect(m_completionTip, &DownloadTipWithCheck::sOpenDownloaded, this, [this] {
            ui->btnFinished->click();
            emit sGotoDownloaderPage();
        });
        prepareCard(m_completionTip);
    }
    showCard(m_completionTip, tr("File download completed."), m_queueTip);
}

void DownloaderWd::onOneTaskAddedInQueue()
{
    if (!m_queueTip) {
        m_queueTip = new DownloadTip(nullptr);
        prepareCard(m_queueTip);
    }
    showCard(m_queueTip, tr("Task added to download queue."), m_completionTip);
    ui->mid_downloadedwd->setSearchText(QString());
}

void DownloaderWd::prepareCard(TipCard *card)
{
    card->setWindowFlag(Qt::Tool);
    if (!m_appLogo.isNull())
        card->setAppLogo(m_appLogo);
}

void DownloaderWd::showCard(TipCard *card, const QString &text, TipCard *other)
{
    card->setTipText(text);
    card->show();
    if (other)
        other->hide();
}

void DownloaderWd::onArchivesLibraryItem()
{
    ui->btnFinished->setRedPointRightMargin(kFinishedRedPointMargin);
    showFinishedRedPoint(true);
    onOneTaskFinished();
    GAnalytics::instance()->sendEvent(QStringLiteral("DownloadSuccess"));
}

void DownloaderWd::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        return;
    }
    QWidget::changeEvent(event);
}

void DownloaderWd::showPasteRedPoint(bool show)
{
    ui->btnPasteLink->showRedPoint(show, QLatin1String(kRedPointColour), kRedPointRect);
}

void DownloaderWd::showFinishedRedPoint(bool show)
{
    ui->btnFinished->showRedPoint(show, QLatin1String(kRedPointColour), kRedPointRect);
}
