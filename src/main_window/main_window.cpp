#include "main_window/main_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QJsonObject>
#include <QPixmap>
#include <QTimer>

#include "ipc_server.h"
#include "network/ganalytics.h"
#include "pages/av_enhancer/av_enhancer_page.h"
#include "platform/dock_click_listener.h"
#include "ui_main_window.h"

namespace {

MainWindow *g_instance = nullptr;

// Name of the local-socket server that the download companion connects to.
const char kCompanionServerName[] = "Corlith";
const char kNormalTextColor[] = "#797979";

} // namespace

MainWindow *MainWindow::instance()
{
    if (!g_instance)
        g_instance = new MainWindow();
    return g_instance;
}

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
{
    ui->setupUi(this);
    startDockClickListener(&MainWindow::macDockClickApp, this);

    dimOverlay = new QWidget(this);
    dimOverlay->hide();
    dimOverlay->setStyleSheet(QStringLiteral("background:rgba(0,0,0,150)"));

    TitleBar *titleBar = ui->titleWd;
    connect(titleBar, &TitleBar::sBtnCloseClicked, this, &QWidget::close);
    connect(titleBar, &TitleBar::sBtnMinClicked, this, &MainWindow::onBtnMinClicked);
    connect(titleBar, &TitleBar::sBtnMaxClicked, this, &MainWindow::onBtnMaxRestoreClicked);
    connect(titleBar, &TitleBar::sBtnRestoreClicked, this, &MainWindow::onBtnMaxRestoreClicked);
    connect(titleBar, &TitleBar::sBtnFeedbackClicked, this, &MainWindow::onBtnFeedbackClicked);
    connect(titleBar, &TitleBar::sBtnOptionClicked, this, &MainWindow::onBtnOptionClicked);

    connect(ui->homePage, &HomePage::sButtonClicked, this, &MainWindow::onHomePageBtnClicked);

    audioEnhancerPage = new AVEnhancerPage();
    audioEnhancerPage->setObjectName(QStringLiteral("audioEnhancerPage"));
    ui->rightWd->addWidget(audioEnhancerPage);

    initMenu();

    installEventFilter(this);
    QCoreApplication::instance()->installEventFilter(this);

    IPCServer *ipc = IPCServer::instance();
    connect(ipc, &IPCServer::sReceived, this, &MainWindow::onAnalysisReply);
    ipc->startServer(QLatin1String(kCompanionServerName));
    ipc->startSubProcess();

    QTimer::singleShot(100, this, [this] { emit ui->btnEnhancer->clicked(false); });
    QTimer::singleShot(0, this, &MainWindow::deferredStartup);
}

MainWindow::~MainWindow()
{
    delete ui;
    if (g_instance == this)
        g_instance = nullptr;
}

void MainWindow::initMenu()
{
    using Slot = void (MainWindow::*)();
    const struct
    {
        MenuButton *button;
        const char *title;
        const char *icon;
        const char *selectedIcon;
        Slot slot;
    } entries[] = {
        {ui->btnHome, QT_TR_NOOP("Home"), ":/image/home@2x.png", ":/image/home.hover@2x.png",
         &MainWindow::onBtnHomeClicked},
        {ui->btnConverter, QT_TR_NOOP("Converter"), ":/image/left.converter@2x.png",
         ":/image/left.converter.hover@2x.png", &MainWindow::onBtnConverterClicked},
        {ui->btnDownloader, QT_TR_NOOP("Downloader"), ":/image/left.downloader@2x.png",
         ":/image/left.downloader.hover@2x.png", &MainWindow::onBtnDownloaderClicked},
        {ui->btnCompressor, QT_TR_NOOP("Compressor"), ":/image/compressor@2x.png",
         ":/image/compressor.hover@2x.png", &MainWindow::onBtnCompressorClicked},
        {ui->btnTrimmer, QT_TR_NOOP("Trimmer"), ":/image/left.trimmer@2x.png", ":/image/left.trimmer.hover@2x.png",
         &MainWindow::onBtnTrimmerClicked},
        {ui->btnMerger, QT_TR_NOOP("Joiner"), ":/image/left.merger@2x.png", ":/image/left.merger.hover@2x.png",
         &MainWindow::onBtnMergerClicked},
        {ui->btnImageConverter, QT_TR_NOOP("Image Converter"), ":/image/image_converter@2x.png",
         ":/image/image_converter.hover@2x.png", &MainWindow::onBtnImageConverterClicked},
        {ui->btnVideoToGif, QT_TR_NOOP("Video to GIF"), ":/image/left.togif@2x.png",
         ":/image/left.togif.hover@2x.png", &MainWindow::onBtnVideoToGifClicked},
        {ui->btnEnhancer, QT_TR_NOOP("Audio Enhancer"), ":/image/home_menu/audio_enhancer.png",
         ":/image/home_menu/audio_enhancer_active.png", &MainWindow::onBtnEnhancerClicked},
        {ui->btnProduct, QT_TR_NOOP("Products"), ":/image/products.png", ":/image/products_active.png",
         &MainWindow::onBtnPorductClicked},
    };

    for (const auto &e : entries) {
        e.button->setTitle(tr(e.title));
        e.button->setIcon(QPixmap(QLatin1String(e.icon)), QPixmap(QLatin1String(e.selectedIcon)));
    }

    for (MenuButton *hidden : {ui->btnImageConverter, ui->btnHome, ui->btnConverter, ui->btnVideoToGif, ui->btnMerger,
                               ui->btnDownloader, ui->btnTrimmer, ui->btnCompressor, ui->btnProduct})
        hidden->hide();

    ui->btnEnhancer->setChecked(true);
    ui->rightWd->setCurrentWidget(audioEnhancerPage);
    repolishLeft();

    for (const auto &e : entries)
        connect(e.button, &QAbstractButton::clicked, this, e.slot);
    for (const auto &e : entries)
        e.button->setTextNormalColor(QLatin1String(kNormalTextColor));

    ui->btnProduct->hide();
    ui->line->hide();
}

void MainWindow::deferredStartup()
{
}

void MainWindow::repolishLeft()
{
    ui->leftWd->setStyleSheet(ui->leftWd->styleSheet());
}

void MainWindow::showPage(MenuButton *button, QWidget *page, const char *eventName)
{
    button->setChecked(true);
    ui->rightWd->setCurrentWidget(page);
    repolishLeft();
    if (eventName)
        GAnalytics::instance()->sendEvent(QLatin1String(eventName));
}

void MainWindow::onBtnHomeClicked()
{
    ui->btnHome->setChecked(true);
    ui->btnHome->setFocus();
    showPage(ui->btnHome, ui->homePage, nullptr);
}

void MainWindow::onBtnConverterClicked()
{
    showPage(ui->btnConverter, ui->videoConvertPage, "home_Converter");
}

void MainWindow::onBtnVideoToGifClicked()
{
    showPage(ui->btnVideoToGif, ui->videoToGifPage, "home_GIF");
}

void MainWindow::onBtnTrimmerClicked()
{
    showPage(ui->btnTrimmer, ui->videoTrimmerPage, "home_trimmer");
}

void MainWindow::onBtnMergerClicked()
{
    showPage(ui->btnMerger, ui->videoMergerPage, "home_merger");
}

void MainWindow::onBtnImageConverterClicked()
{
    showPage(ui->btnImageConverter, ui->imageConverterPage, "home_image_converter");
}

void MainWindow::onBtnCompressorClicked()
{
    showPage(ui->btnCompressor, ui->avCompressorPage, "home_compressor");
}

void MainWindow::onBtnPorductClicked()
{
    showPage(ui->btnProduct, ui->productPage, "home_products");
}

void MainWindow::onBtnEnhancerClicked()
{
    showPage(ui->btnEnhancer, audioEnhancerPage, "home_enhancer");
}

void MainWindow::onBtnDownloaderClicked()
{
}

void MainWindow::onHomePageBtnClicked(HomePage::HomePageType nPageType, bool openFile, bool openAudioSetting)
{
    switch (nPageType) {
    case HomePage::Converter:
        ui->btnConverter->click();
        if (openAudioSetting)
            ui->videoConvertPage->addAudioFile();
        else if (openFile)
            ui->videoConvertPage->onBtnAddFilesClicked();
        break;
    case HomePage::Downloader:
        ui->btnDownloader->click();
        break;
    case HomePage::Compressor:
        ui->btnCompressor->click();
        break;
    case HomePage::VideoToGif:
        ui->btnVideoToGif->click();
        break;
    case HomePage::Trimmer:
        ui->btnTrimmer->click();
        if (openFile)
            ui->videoTrimmerPage->onBtnAddFilesClicked();
        break;
    case HomePage::Merger:
        ui->btnMerger->click();
        break;
    case HomePage::ImageConverter:
        ui->btnImageConverter->click();
        break;
    }
}

void MainWindow::addFileToConverter(const QString &fileName)
{
    ui->videoConvertPage->doAddFileAsync({fileName}, false);
}

void MainWindow::addFileToCompressor(const QString &fileName)
{
    ui->avCompressorPage->doAddFileAsync({fileName});
}

void MainWindow::addFileToTrimmer(const QString &fileName)
{
    ui->videoTrimmerPage->doAddFileAsync({fileName});
}

void MainWindow::addFileToMerger(const QString &fileName)
{
    ui->videoMergerPage->doAddFileAsync({fileName});
}

void MainWindow::onBtnMinClicked()
{
}

void MainWindow::onBtnMaxRestoreClicked()
{
}

void MainWindow::onMaximizedChanged(bool maximized)
{
    if (maximized)
        ui->titleWd->showRestoreButton();
    else
        ui->titleWd->showMaxButton();
}

void MainWindow::onBtnFeedbackClicked()
{
}

void MainWindow::onBtnOptionClicked(const QPoint &menuPos)
{
}

void MainWindow::onAnalysisReply(QString data)
{
}

void MainWindow::macDockClickApp(void *userData)
{
    static_cast<MainWindow *>(userData)->macDockClickedApp();
}

void MainWindow::macDockClickedApp()
{
    if (!mainWindowInFront)
        IPCServer::instance()->sendData(QJsonObject{{QStringLiteral("type"), QStringLiteral("show")}});
    show();
}

void MainWindow::showInstance()
{
    showNormal();
    raise();
    activateWindow();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    QMainWindow::closeEvent(event);
}

void MainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        return;
    }
    QMainWindow::changeEvent(event);
}
