#include "main_window/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include "common/utils.h"
#include "dialogs/about_dialog.h"
#include "dialogs/output_format_dialog.h"
#include "dialogs/question_dialog.h"
#include "ipc_server.h"
#include "main_window/account_config.h"
#include "main_window/interface_languages.h"
#include "main_window/modal_waiter.h"
#include "media/job_manager.h"
#include "network/ganalytics.h"
#include "ormel_translator_manage.h"
#include "ormel_user/user_manager.h"
#include "pages/av_enhancer/av_enhancer_page.h"
#include "platform/dock_click_listener.h"
#include "platform/qcef_setting.h"
#include "storage_path.h"
#include "ui_main_window.h"
#include "upgrade_manage/std_upgrade_manager.h"
#include "url_config.h"
#include "widgets/cef_view_widget.h"

namespace {

MainWindow *g_instance = nullptr;

// Name of the local-socket server that the download companion connects to.
const char kCompanionServerName[] = "Corlith";
const char kNormalTextColor[] = "#797979";
// Custom page id of the Products page's view, passed on as the viewid of its web calls.
const int kProductViewId = 0x8001;
// The Downloader entry's wait for the companion: a tick every 100 ms, the last one after 50 more.
const int kDownloaderTickMs = 100;
const int kDownloaderLastTick = 50;
// A window shown at the companion's request is activated this much later.
const int kActivateDelayMs = 1000;

// Ticks of the Downloader entry's wait; one counter for all waits.
int g_downloaderTicks = 0;

QJsonObject typed_message(const char *type)
{
    return QJsonObject{{QStringLiteral("type"), QLatin1String(type)}};
}

// Whether a top-level window keeps the mask as it is: a visible window that must not dim the main
// window, or a file dialog (only a visible one, unless `anyFileDialog`).
bool mask_held_by_other_window(bool anyFileDialog)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QFileDialog") && (anyFileDialog || widget->isVisible()))
            return true;
        if (widget->property("DontEffectMaskLayer").toBool() && widget->isVisible())
            return true;
    }
    return false;
}

// The Products page's language script; it carries only a code the program has a translation for.
QString language_script(const QString &code)
{
    return QStringLiteral("window.languageChange ('%1');").arg(translation_code(code));
}

// What the Products page may open in the system browser: absolute http and https addresses.
bool is_outside_browser_url(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
           && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

} // namespace

MainWindow *MainWindow::instance()
{
    if (!g_instance)
        g_instance = new MainWindow();
    return g_instance;
}

bool MainWindow::hasInstance()
{
    return g_instance != nullptr;
}

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
    , m_quit([] { QCoreApplication::quit(); })
{
    ui->setupUi(this);
    userInfoWaiter = new ModalWaiter(this);
    startDockClickListener(&MainWindow::macDockClickApp, this);
    if (DockReopenListener *dock = DockReopenListener::instance()) {
        connect(dock, &DockReopenListener::sQuitRequested, this, [this] {
            hide();
            close();
        });
    }
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &MainWindow::onAboutToQuit);

    dimOverlay = new QWidget(this);
    dimOverlay->setObjectName(QStringLiteral("dimOverlay"));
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
    // Only the window's own waiting account report: others may watch the same dialog.
    userInfoWaiter->cancel();
    disconnect(UserManager::Instance(), &User::sUserInfoUpdate, nullptr, nullptr);
    if (auto *formats = findChild<OutputFormatDialog *>(QString(), Qt::FindDirectChildrenOnly))
        formats->deleteLater();
    const QString temp = StoragePath::defaultTempPath();
    QDir(temp).removeRecursively();
    qDebug().noquote() << "Clean Temp Dir:" << temp;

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
    productBadge = new QLabel(ui->btnProduct);
    productBadge->setScaledContents(true);
    productBadge->setPixmap(QPixmap(QStringLiteral(":/image/ai.png")));
    productBadge->setGeometry(106, 3, 36, 24);

    initProductPage();
    initUser();

    const UrlConfig *urls = UrlConfig::instance();
    StdUpgradeManager *upgrade = StdUpgradeManager::getInstance();
    upgrade->setClientFileName(QStringLiteral("corlith"));
    upgrade->setClientSingleAppName(QCoreApplication::applicationName());
    upgrade->setClientCurrentVersion(QCoreApplication::applicationVersion());
    upgrade->setServerVersionJsonUrl(urls->upgradeConfig());
    upgrade->setIntallerDownloadUrl(urls->downloadFileUrl());
    upgrade->setIntallerDownloadWebUrl(urls->downloadPage());
    upgrade->setIntallerDownloadDefaultCachePath(StoragePath::defaultCachePath());
    upgrade->setIntallerDownloadDefaultDownloadingPath(StoragePath::defaultCachePath());
    upgrade->setShowDialogParent(this);
    // The update's quit asks first while jobs wait or run; No keeps the program.
    upgrade->setQuitHandler([window = QPointer<MainWindow>(this)] {
        if (window)
            window->requestQuit();
        else
            QCoreApplication::quit();
    });
}

void MainWindow::initProductPage()
{
    UrlConfig::instance()->getCfg();
    const QString url = UrlConfig::instance()->productUrl();
    ui->line->hide();
    if (url.isEmpty()) {
        ui->btnProduct->hide();
        return;
    }
    ui->btnProduct->show();

    auto *layout = new QHBoxLayout(ui->productPage);
    QCefSetting setting;
    setting.setWindowlessFrameRate(60);
    productView = new CefViewWidget(url, &setting, kProductViewId, ui->productPage);
    connect(productView, &CefViewWidget::sLoadFinished, productView, [this](bool) { onProductLoadFinished(); },
            Qt::DirectConnection);
    connect(productView, &CefViewWidget::sWebCall, productView,
            [this](const QString &data, int, int) { onProductWebCall(data); }, Qt::DirectConnection);
    layout->addWidget(productView);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    ui->productPage->setLayout(layout);
}

void MainWindow::onProductLoadFinished()
{
    productView->show();
    productView->runJavaScript(language_script(StoragePath::lan(QString())));
}

void MainWindow::onProductWebCall(const QString &data)
{
    QJsonObject object;
    parse_json(data, &object);
    if (object.value(QStringLiteral("key")).toString() != QLatin1String("open-outside-browser"))
        return;
    const QString value = object.value(QStringLiteral("value")).toString();
    const QUrl url(value, QUrl::TolerantMode);
    if (!is_outside_browser_url(url)) {
        qDebug().noquote() << "[product] refused to open" << value.left(200);
        return;
    }
    QDesktopServices::openUrl(url);
}

void MainWindow::initUser()
{
    const QString styleJson = account_style_json();
    const QString urlsJson = account_urls_json(*UrlConfig::instance());

    UserManager *user = UserManager::Instance();
    connect(user, &User::sUserInfoUpdate, this, &MainWindow::onUserInfoUpdate);
    connect(ui->titleWd, &TitleBar::sBtnUserClicked, this, [] { UserManager::Instance()->showUserDetailsDlg(); });
    connect(ui->titleWd, &TitleBar::sLogin, this, [] { UserManager::Instance()->showLoginDlg(QString()); });
    user->setConfig(urlsJson, styleJson);
    user->setParentDlg(this);
    user->tryLogin();
}

void MainWindow::onUserInfoUpdate(int type, bool upgradeDlg)
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal) {
        applyUserInfo(type, upgradeDlg);
        return;
    }
    userInfoWaiter->waitFor(modal, [this, type, upgradeDlg] { applyUserInfo(type, upgradeDlg); });
}

void MainWindow::applyUserInfo(int type, bool upgradeDlg)
{
    userInfoWaiter->cancel();
    ui->titleWd->userInfoUpdate(type);
    if (upgradeDlg && !updateCheckStarted) {
        updateCheckStarted = true;
        StdUpgradeManager::getInstance()->checkForUpdatesSilently();
    }
    IPCServer::instance()->sendData(QJsonObject{{QStringLiteral("type"), QStringLiteral("active")},
                                                {QStringLiteral("isLogin"), UserManager::Instance()->isLogin()}});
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
    ui->btnHome->setChecked(true);
    ui->rightWd->setCurrentWidget(ui->homePage);
    repolishLeft();

    if (IPCServer::instance()->bConnected) {
        sendShowToCompanion();
    } else {
        g_downloaderTicks = 0;
        auto *timer = new QTimer(this);
        connect(timer, &QTimer::timeout, timer, [this, timer] { onDownloaderWaitTick(timer); });
        timer->start(kDownloaderTickMs);
    }

    dimOverlay->setGeometry(0, 0, width(), height());
    dimOverlay->show();
    mainWindowInFront = false;
}

void MainWindow::onDownloaderWaitTick(QTimer *timer)
{
    if (IPCServer::instance()->bConnected) {
        sendShowToCompanion();
        timer->stop();
        timer->deleteLater();
    } else if (g_downloaderTicks >= kDownloaderLastTick) {
        // The companion never came: the window is the one in front, and usable again.
        timer->stop();
        timer->deleteLater();
        dimOverlay->hide();
        mainWindowInFront = true;
    }
    ++g_downloaderTicks;
}

void MainWindow::sendShowToCompanion()
{
    IPCServer::instance()->sendData(typed_message("show"));
    GAnalytics::instance()->sendEvent(QStringLiteral("home_downloader"));
}

void MainWindow::showHomePage()
{
    ui->rightWd->setCurrentWidget(ui->homePage);
    ui->btnDownloader->setChecked(false);
    ui->btnHome->setChecked(true);
    repolishLeft();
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
    QDesktopServices::openUrl(QUrl(UrlConfig::instance()->emailClientUrl()));
}

// A new menu on every click; it goes with its submenu and actions once it has closed. The entries
// act once the menu has gone, so that nothing they open runs inside the menu's own handling.
void MainWindow::onBtnOptionClicked(const QPoint &menuPos)
{
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("option_menu"));
    connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);

    QString current = StoragePath::lan(QString());
    if (current.isEmpty())
        current = QStringLiteral("en");

    auto *languages = new QMenu(tr("Language"), menu);
    menu->addMenu(languages);
    menu->addSeparator();
    const QVector<InterfaceLanguage> &table = interface_languages();
    for (int i = 0; i < table.size(); ++i) {
        const InterfaceLanguage &language = table.at(i);
        auto *action = new QAction(QString::fromUtf8(language.displayName), languages);
        const QString code = QLatin1String(language.code);
        const QString value = QLatin1String(language.analyticsValue);
        if (code == current)
            action->setIcon(QIcon(QStringLiteral(":/image/opt_lang_checked@2x.png")));
        connect(action, &QAction::triggered, this, [this, code, value] {
            changeLang(code);
            GAnalytics::instance()->sendEvent(QStringLiteral("User"), QStringLiteral("set_language"),
                                              QStringLiteral("language_id"), value);
        }, Qt::QueuedConnection);
        languages->addAction(action);
        if (i + 1 < table.size())
            languages->addSeparator();
    }

    addMenuEntry(menu, tr("Help Center"), &MainWindow::onOptionOpenHelpCenter);
    menu->addSeparator();
    addMenuEntry(menu, tr("Check for Updates"), &MainWindow::onCheckUpdate);
    menu->addSeparator();
    addMenuEntry(menu, tr("Feedback"), &MainWindow::onBtnFeedbackClicked);
    menu->addSeparator();
    addMenuEntry(menu, tr("About Us"), &MainWindow::onOptionAbout);
    menu->popup(menuPos);
}

void MainWindow::addMenuEntry(QMenu *menu, const QString &text, void (MainWindow::*slot)())
{
    auto *action = new QAction(text, menu);
    connect(action, &QAction::triggered, this, slot, Qt::QueuedConnection);
    menu->addAction(action);
}

void MainWindow::changeLang(QString lan)
{
    if (lan.isEmpty())
        lan = QStringLiteral("en");
    lan = StoragePath::lan(lan);
    OrmelTranslatorManage::Instance()->changeLanguage(lan);
    if (productView)
        productView->runJavaScript(language_script(lan));
    IPCServer::instance()->sendData(QJsonObject{{QStringLiteral("type"), QStringLiteral("lan")},
                                                {QStringLiteral("value"), StoragePath::lan(QString())}});
}

void MainWindow::onOptionOpenHelpCenter()
{
    QDesktopServices::openUrl(QUrl(UrlConfig::instance()->helpUrl()));
}

void MainWindow::onCheckUpdate()
{
    StdUpgradeManager::getInstance()->checkForUpdates();
}

void MainWindow::onOptionAbout()
{
    AboutDialog dialog(window());
    dialog.setAppLogo(QPixmap(QStringLiteral(":/image/logo-72.png")));
    dialog.setAppName(QCoreApplication::applicationName());
    dialog.setAppVersion(QCoreApplication::applicationVersion());
    dialog.setUpdatedDate(QStringLiteral("2025/12/22"));
    dialog.exec();
    if (dialog.isCheckUpdate())
        StdUpgradeManager::getInstance()->checkForUpdates();
}

void MainWindow::onChangeLanguage()
{
}

void MainWindow::onAnalysisReply(QString data)
{
    qDebug().noquote() << "[corlith]:" << data;
    QJsonObject object;
    parse_json(data, &object);
    const QString type = object.value(QStringLiteral("type")).toString();

    if (type == QLatin1String("show")) {
        dimOverlay->hide();
        show();
        showHomePage();
        QTimer::singleShot(kActivateDelayMs, this, &QWidget::activateWindow);
        mainWindowInFront = true;
        return;
    }
    if (type == QLatin1String("connect_suc")) {
        IPCServer::instance()->bConnected = true;
        return;
    }
    if (type == QLatin1String("active")) {
        show();
        raise();
        activateWindow();
        UserManager::Instance()->showLoginDlg(QString());
        return;
    }

    using AddFile = void (MainWindow::*)(const QString &);
    const struct
    {
        const char *type;
        AddFile add;
    } routes[] = {
        {"video_converter", &MainWindow::addFileToConverter},
        {"video_compressor", &MainWindow::addFileToCompressor},
        {"video_trimmer", &MainWindow::addFileToTrimmer},
        {"video_merger", &MainWindow::addFileToMerger},
    };
    for (const auto &route : routes) {
        if (type != QLatin1String(route.type))
            continue;
        showHomePage();
        (this->*route.add)(IPCServer::messageFilePath(object));
        dimOverlay->hide();
        show();
        QTimer::singleShot(kActivateDelayMs, this, &QWidget::activateWindow);
        return;
    }
}

void MainWindow::macDockClickApp(void *userData)
{
    static_cast<MainWindow *>(userData)->macDockClickedApp();
}

void MainWindow::macDockClickedApp()
{
    if (!mainWindowInFront)
        IPCServer::instance()->sendData(typed_message("show"));
    show();
}

void MainWindow::setMaskLayer(bool show)
{
    if (!maskLayer) {
        maskLayer = new QWidget(this);
        maskLayer->setObjectName(QStringLiteral("maskLayer"));
        maskLayer->setStyleSheet(QStringLiteral("background-color: rgba(16, 20, 23, 0.5);"));
    }
    if (show) {
        maskLayer->move(0, 0);
        maskLayer->setFixedSize(width(), height());
    }
    maskLayer->setVisible(show);
}

void MainWindow::setQuitHandler(const std::function<void()> &quit)
{
    m_quit = quit;
}

bool MainWindow::canReopen()
{
    const DockReopenListener *dock = DockReopenListener::instance();
    return dock && dock->hasTray();
}

void MainWindow::sendCloseToCompanion()
{
    if (closeSent)
        return;
    closeSent = true;
    IPCServer::instance()->sendData(typed_message("close"));
}

void MainWindow::onAboutToQuit()
{
    // The jobs stop before their temporary folder goes with the window.
    JobManager::instance()->cleanup();
    sendCloseToCompanion();
    delete this;
}

void MainWindow::showInstance()
{
    showNormal();
    raise();
    activateWindow();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::ApplicationStateChange && watched == QCoreApplication::instance()) {
        const Qt::ApplicationState state = static_cast<QApplicationStateChangeEvent *>(event)->applicationState();
        // Reported active while active: the user asked the running program to come forward.
        if (lastAppState == Qt::ApplicationActive && state == Qt::ApplicationActive)
            showNormal();
        lastAppState = state;
    }
    if (type == QEvent::WindowBlocked) {
        if (!mask_held_by_other_window(false))
            setMaskLayer(true);
    } else if (type == QEvent::WindowUnblocked) {
        // A file dialog that has just closed still exists: the dialog below it keeps the mask.
        if (!mask_held_by_other_window(true))
            setMaskLayer(false);
    }
    return QMainWindow::eventFilter(watched, event);
}

// Closing the visible window hides it while the tray icon can bring it back; otherwise, and for
// the hidden window, it is the quit.
void MainWindow::closeEvent(QCloseEvent *event)
{
    mainWindowInFront = true;
    if (isVisible() && canReopen()) {
        hide();
        event->ignore();
        return;
    }
    if (!confirmQuit()) {
        event->ignore();
        return;
    }
    sendCloseToCompanion();
    event->accept();
    if (m_quit)
        m_quit();
}

bool MainWindow::requestQuit()
{
    if (!confirmQuit())
        return false;
    sendCloseToCompanion();
    if (m_quit)
        m_quit();
    return true;
}

bool MainWindow::confirmQuit()
{
    if (!JobManager::instance()->hasIncomplete())
        return true;
    QuestionDialog question(tr("Converting processing will be canceled after quit. Sure to quit?"),
                            this);
    if (question.exec() != 1)
        return false;
    JobManager::instance()->cleanup();
    return true;
}

void MainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        return;
    }
    QMainWindow::changeEvent(event);
}
