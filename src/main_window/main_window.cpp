#include "main_window/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

#include "app/ormel_translator_manage.h"
#include "app/qt_single_application.h"
#include "base/storage_path.h"
#include "base/url_config.h"
#include "common/utils_file.h"
#include "dialogs/about_dialog.h"
#include "dialogs/output_format_dialog.h"
#include "dialogs/question_dialog.h"
#include "dialogs/utils_dialogs.h"
#include "main_window/account_config.h"
#include "main_window/companion_link.h"
#include "main_window/modal_waiter.h"
#include "main_window/option_menu.h"
#include "main_window/products_page.h"
#include "main_window/tool_page_table.h"
#include "media/job_manager.h"
#include "network/ganalytics.h"
#include "ormel_user/user_manager.h"
#include "platform/dock_click_listener.h"
#include "ui_main_window.h"
#include "upgrade_manage/std_upgrade_manager.h"
#include "widgets/menu_button.h"
#include "widgets/pointer_hover.h"

namespace {

MainWindow *g_instance = nullptr;

const char kNormalTextColor[] = "#797979";
// A window shown at the companion's request is activated this much later.
const int kActivateDelayMs = 1000;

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

} // namespace

MainWindow *MainWindow::instance()
{
    if (!g_instance) {
        g_instance = new MainWindow();
        // The window ends with the event loop, once: the loop's last deferred deletions take it,
        // whether a close at quit asked for that (Qt::WA_DeleteOnClose) or the loop ended from
        // elsewhere (a signal, the end of the session).
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, g_instance,
                &QObject::deleteLater);
    }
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
    , m_dialogs(this)
{
    ui->setupUi(this);
    userInfoWaiter = new ModalWaiter(this);
    startDockClickListener(&MainWindow::macDockClickApp, this);
    if (DockReopenListener *dock = DockReopenListener::instance()) {
        // A second launch of the program is a reopen request too.
        if (auto *single = qobject_cast<QtSingleApplication *>(QCoreApplication::instance()))
            connect(single, &QtSingleApplication::messageReceived, dock,
                    &DockReopenListener::reopen, Qt::UniqueConnection);
        connect(dock, &DockReopenListener::sQuitRequested, this, [this] {
            hide();
            close();
        });
    }
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
            &MainWindow::onAboutToQuit);
    // What nothing on the desktop could open is told over the window.
    set_open_failure_handler([this](const QUrl &url) { tell_open_failure(url, this); });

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

    initPages();
    initMenu();
    products = new ProductsPage(button(WindowPage::Products), page(WindowPage::Products), this);

    installEventFilter(this);
    QCoreApplication::instance()->installEventFilter(this);

    companion = new CompanionLink(this);
    connect(companion, &CompanionLink::sShowRequested, this, &MainWindow::onCompanionShow);
    connect(companion, &CompanionLink::sFileRequested, this, &MainWindow::onCompanionFile);
    connect(companion, &CompanionLink::sActivateRequested, this, &MainWindow::onCompanionActivate);
    connect(companion, &CompanionLink::sDownloaderWaitEnded, this, [this] {
        // The companion never came: the window is the one in front, and usable again.
        dimOverlay->hide();
        mainWindowInFront = true;
    });
    companion->start();

    QTimer::singleShot(100, this, [this] { emit button(WindowPage::Enhancer)->clicked(false); });
    QTimer::singleShot(0, this, &MainWindow::deferredStartup);
}

MainWindow::~MainWindow()
{
    // Only the window's own waiting account report: others may watch the same dialog.
    userInfoWaiter->cancel();
    set_open_failure_handler(nullptr);
    disconnect(UserManager::Instance(), &User::sUserInfoUpdate, nullptr, nullptr);
    if (OutputFormatDialog *formats = m_dialogs.madeOutputFormatDialog())
        formats->deleteLater();
    const QString temp = StoragePath::defaultTempPath();
    QDir(temp).removeRecursively();
    qDebug().noquote() << "Clean Temp Dir:" << temp;

    // The pages go while the window they were handed is still whole, and without showing one
    // another: the stack shows the next page when its current one goes, and a page shown now (the
    // Products page's browser view) would need a drawing surface the quit may not have.
    ui->rightWd->hide();
    qDeleteAll(m_pages);
    m_pages.clear();
    if (g_instance == this)
        g_instance = nullptr;
}

void MainWindow::initPages()
{
    const QVector<ToolPageEntry> &table = tool_page_table();
    m_pages.resize(table.size());
    QVector<int> stackOrder(table.size());
    std::iota(stackOrder.begin(), stackOrder.end(), 0);
    std::sort(stackOrder.begin(), stackOrder.end(),
              [&table](int a, int b) { return table.at(a).stackIndex < table.at(b).stackIndex; });
    for (int i : stackOrder) {
        QWidget *page = table.at(i).create(*this);
        page->setObjectName(QLatin1String(table.at(i).pageName));
        ui->rightWd->addWidget(page);
        m_pages[i] = page;
    }
    connect(static_cast<HomePage *>(page(WindowPage::Home)), &HomePage::sButtonClicked, this,
            &MainWindow::onHomePageBtnClicked);
}

void MainWindow::initMenu()
{
    const QVector<ToolPageEntry> &table = tool_page_table();
    auto *column = static_cast<QVBoxLayout *>(ui->leftWd->layout());
    for (const ToolPageEntry &entry : table) {
        auto *button = new MenuButton(ui->leftWd);
        button->setObjectName(QLatin1String(entry.buttonName));
        button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
        button->setFixedHeight(30);
        // Above the divider, or below it before the closing spacer.
        column->insertWidget(entry.belowDivider ? column->count() - 1 : column->indexOf(ui->line),
                             button);
        button->setTitle(tr(entry.title));
        button->setIcon(QPixmap(QLatin1String(entry.icon)),
                        QPixmap(QLatin1String(entry.selectedIcon)));
        if (!entry.shownAtStart)
            button->hide();
        m_buttons << button;
    }

    button(WindowPage::Enhancer)->setChecked(true);
    ui->rightWd->setCurrentWidget(page(WindowPage::Enhancer));
    repolishLeft();

    for (const ToolPageEntry &entry : table)
        connect(button(entry.id), &QAbstractButton::clicked, this,
                [this, id = entry.id] { showPage(id); });
    for (MenuButton *button : qAsConst(m_buttons))
        button->setTextNormalColor(QLatin1String(kNormalTextColor));

    ui->line->hide();
}

MenuButton *MainWindow::button(WindowPage page) const
{
    return m_buttons.at(tool_page_index(page));
}

QWidget *MainWindow::page(WindowPage page) const
{
    return m_pages.at(tool_page_index(page));
}

void MainWindow::deferredStartup()
{
    products->addBadge();
    ui->line->hide();
    products->setUp();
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

void MainWindow::initUser()
{
    const QString styleJson = account_style_json();
    const QString urlsJson = account_urls_json(*UrlConfig::instance());

    UserManager *user = UserManager::Instance();
    connect(user, &User::sUserInfoUpdate, this, &MainWindow::onUserInfoUpdate);
    connect(ui->titleWd, &TitleBar::sBtnUserClicked, this,
            [] { UserManager::Instance()->showUserDetailsDlg(); });
    connect(ui->titleWd, &TitleBar::sLogin, this,
            [] { UserManager::Instance()->showLoginDlg(QString()); });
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
    companion->sendActive(UserManager::Instance()->isLogin());
}

void MainWindow::repolishLeft()
{
    ui->leftWd->setStyleSheet(ui->leftWd->styleSheet());
}

// Checks the entry's button, shows its page, re-polishes the column and reports its event. The
// home entry also takes the focus; the Downloader entry hands the user to the companion.
void MainWindow::showPage(WindowPage id)
{
    if (id == WindowPage::Downloader) {
        showDownloader();
        return;
    }
    const ToolPageEntry &entry = tool_page_entry(id);
    MenuButton *entryButton = button(id);
    entryButton->setChecked(true);
    if (id == WindowPage::Home)
        entryButton->setFocus();
    ui->rightWd->setCurrentWidget(page(id));
    repolishLeft();
    if (entry.analyticsEvent)
        GAnalytics::instance()->sendEvent(QLatin1String(entry.analyticsEvent));
}

void MainWindow::addFileToPage(WindowPage id, const QString &path)
{
    const ToolPageEntry &entry = tool_page_entry(id);
    if (entry.addFile)
        entry.addFile(page(id), path);
}

void MainWindow::onBtnHomeClicked()
{
    showPage(WindowPage::Home);
}

void MainWindow::onBtnConverterClicked()
{
    showPage(WindowPage::Converter);
}

void MainWindow::onBtnVideoToGifClicked()
{
    showPage(WindowPage::VideoToGif);
}

void MainWindow::onBtnTrimmerClicked()
{
    showPage(WindowPage::Trimmer);
}

void MainWindow::onBtnMergerClicked()
{
    showPage(WindowPage::Merger);
}

void MainWindow::onBtnImageConverterClicked()
{
    showPage(WindowPage::ImageConverter);
}

void MainWindow::onBtnCompressorClicked()
{
    showPage(WindowPage::Compressor);
}

void MainWindow::onBtnPorductClicked()
{
    showPage(WindowPage::Products);
}

void MainWindow::onBtnEnhancerClicked()
{
    showPage(WindowPage::Enhancer);
}

void MainWindow::onBtnDownloaderClicked()
{
    showPage(WindowPage::Downloader);
}

void MainWindow::showDownloader()
{
    button(WindowPage::Home)->setChecked(true);
    ui->rightWd->setCurrentWidget(page(WindowPage::Home));
    repolishLeft();

    companion->openDownloader();

    dimOverlay->setGeometry(0, 0, width(), height());
    dimOverlay->show();
    mainWindowInFront = false;
}

void MainWindow::showHomePage()
{
    ui->rightWd->setCurrentWidget(page(WindowPage::Home));
    button(WindowPage::Downloader)->setChecked(false);
    button(WindowPage::Home)->setChecked(true);
    repolishLeft();
}

// The entry the home page asks for comes to the front, as its button would bring it; the
// converter and the trimmer may go on into their add-file dialogs.
void MainWindow::onHomePageBtnClicked(HomePage::HomePageType nPageType, bool openFile,
                                      bool openAudioSetting)
{
    for (const ToolPageEntry &entry : tool_page_table()) {
        if (entry.homePageType == 0 || entry.homePageType != nPageType)
            continue;
        showPage(entry.id);
        if (entry.homeRequest)
            entry.homeRequest(page(entry.id), openFile, openAudioSetting);
        return;
    }
}

void MainWindow::addFileToConverter(const QString &fileName)
{
    addFileToPage(WindowPage::Converter, fileName);
}

void MainWindow::addFileToCompressor(const QString &fileName)
{
    addFileToPage(WindowPage::Compressor, fileName);
}

void MainWindow::addFileToTrimmer(const QString &fileName)
{
    addFileToPage(WindowPage::Trimmer, fileName);
}

void MainWindow::addFileToMerger(const QString &fileName)
{
    addFileToPage(WindowPage::Merger, fileName);
}

// The title bar keeps its minimise, maximise and restore buttons hidden; their signals change
// nothing.
void MainWindow::onBtnMinClicked() { }

void MainWindow::onBtnMaxRestoreClicked() { }

void MainWindow::onMaximizedChanged(bool maximized)
{
    if (maximized)
        ui->titleWd->showRestoreButton();
    else
        ui->titleWd->showMaxButton();
}

void MainWindow::onBtnFeedbackClicked()
{
    open_with_desktop(QUrl(UrlConfig::instance()->emailClientUrl()));
}

// A new menu on every click. The entries act once the menu has gone, so that nothing they open runs
// inside the menu's own handling.
void MainWindow::onBtnOptionClicked(const QPoint &menuPos)
{
    auto *menu = new OptionMenu(this);
    connect(
        menu, &OptionMenu::sLanguageChosen, this,
        [this](const QString &code, const QString &value) {
            changeLang(code);
            GAnalytics::instance()->sendEvent(QStringLiteral("User"),
                                              QStringLiteral("set_language"),
                                              QStringLiteral("language_id"), value);
        },
        Qt::QueuedConnection);
    connect(menu, &OptionMenu::sHelpCenterChosen, this, &MainWindow::onOptionOpenHelpCenter,
            Qt::QueuedConnection);
    connect(menu, &OptionMenu::sCheckForUpdatesChosen, this, &MainWindow::onCheckUpdate,
            Qt::QueuedConnection);
    connect(menu, &OptionMenu::sFeedbackChosen, this, &MainWindow::onBtnFeedbackClicked,
            Qt::QueuedConnection);
    connect(menu, &OptionMenu::sAboutChosen, this, &MainWindow::onOptionAbout,
            Qt::QueuedConnection);
    menu->popup(menuPos);
}

void MainWindow::changeLang(QString lan)
{
    if (lan.isEmpty())
        lan = QStringLiteral("en");
    lan = StoragePath::lan(lan);
    OrmelTranslatorManage::Instance()->changeLanguage(lan);
    products->setLanguage(lan);
    companion->sendLanguage(StoragePath::lan(QString()));
}

void MainWindow::onOptionOpenHelpCenter()
{
    open_with_desktop(QUrl(UrlConfig::instance()->helpUrl()));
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

// The language entries of the option menu change the language themselves (changeLang).
void MainWindow::onChangeLanguage() { }

void MainWindow::onAnalysisReply(QString data)
{
    companion->onMessage(data);
}

void MainWindow::onCompanionShow()
{
    dimOverlay->hide();
    show();
    showHomePage();
    QTimer::singleShot(kActivateDelayMs, this, &QWidget::activateWindow);
    mainWindowInFront = true;
}

void MainWindow::onCompanionActivate()
{
    show();
    raise();
    activateWindow();
    UserManager::Instance()->showLoginDlg(QString());
}

void MainWindow::onCompanionFile(WindowPage id, const QString &path)
{
    showHomePage();
    addFileToPage(id, path);
    dimOverlay->hide();
    show();
    QTimer::singleShot(kActivateDelayMs, this, &QWidget::activateWindow);
}

void MainWindow::macDockClickApp(void *userData)
{
    static_cast<MainWindow *>(userData)->macDockClickedApp();
}

void MainWindow::macDockClickedApp()
{
    if (!mainWindowInFront)
        companion->sendShow();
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
    companion->sendClose();
}

void MainWindow::onAboutToQuit()
{
    // The jobs stop before their temporary folder goes with the window (instance()).
    JobManager::instance()->cleanup();
    sendCloseToCompanion();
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
        const Qt::ApplicationState state =
            static_cast<QApplicationStateChangeEvent *>(event)->applicationState();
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
        // A row the pointer left while the dialog was up loses its hover look.
        if (watched == this)
            leave_widgets_left_by_pointer(this);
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
        // As the form did for the buttons it held: their titles are their own labels.
        for (MenuButton *button : qAsConst(m_buttons))
            button->setText(QString());
        return;
    }
    QMainWindow::changeEvent(event);
}
