#pragma once

#include <QMainWindow>
#include <QPoint>
#include <QString>
#include <QVector>
#include <functional>
#include <memory>

#include "interfaces/window_services.h"
#include "main_window/shared_dialogs.h"
#include "pages/home/home_page.h"

namespace Ui {
class MainWindow;
}

class CompanionLink;
class MenuButton;
class ModalWaiter;
class ProductsPage;

// The program's one main window, created on first use: the title bar across the top, the
// navigation column at the left and the stack of tool pages at the right, both built from the
// tool page table. It is the pages' WindowServices and owns the dialogs they share.
class MainWindow : public QMainWindow, public WindowServices
{
    Q_OBJECT

public:
    // The one window, made on the first call; it is deleted once, with the last deferred
    // deletions of the event loop that ends the program (or earlier by whoever deletes it).
    static MainWindow *instance();
    // The window has been made (instance() has returned it once).
    static bool hasInstance();
    ~MainWindow() override;

    // Given to the Dock listener with the window as user data.
    static void macDockClickApp(void *userData);
    // A reopen request: tells the companion "show" when it was sent to the front last, and shows
    // the window.
    void macDockClickedApp();

    // Dims the whole window (or stops dimming it) while another window is modal.
    void setMaskLayer(bool show);

    // What ends the program once the window has closed at quit; QCoreApplication::quit unless set.
    void setQuitHandler(const std::function<void()> &quit);
    // A quit asked for by the program itself (the update manager's): as a quit of the window, it
    // asks before waiting or running jobs are cancelled. False when the user keeps the program.
    bool requestQuit();

    // WindowServices: every page of the table, and the window itself as the dialogs' parent.
    void showPage(WindowPage page) override;
    void addFileToPage(WindowPage page, const QString &path) override;
    QWidget *dialogParent() override { return this; }
    OutputFormatDialog *outputFormatDialog() override { return m_dialogs.outputFormatDialog(); }
    VideoCutDialog *videoCutDialog() override { return m_dialogs.videoCutDialog(); }
    ImageOutputFormatDialog *imageOutputFormatDialog() override
    {
        return m_dialogs.imageOutputFormatDialog();
    }

public slots:
    // Shows the window in its normal state, raises and activates it.
    void showInstance();

    // Navigation: each shows its page, every time it is called (showPage).
    void onBtnHomeClicked();
    void onBtnConverterClicked();
    void onBtnVideoToGifClicked();
    void onBtnTrimmerClicked();
    void onBtnMergerClicked();
    void onBtnImageConverterClicked();
    void onBtnCompressorClicked();
    void onBtnPorductClicked();
    void onBtnEnhancerClicked();
    void onBtnDownloaderClicked();

    void onHomePageBtnClicked(HomePage::HomePageType nPageType, bool openFile,
                              bool openAudioSetting);

    // Hand one file to a tool page, which shows itself once it has accepted the file
    // (addFileToPage).
    void addFileToConverter(const QString &fileName);
    void addFileToCompressor(const QString &fileName);
    void addFileToTrimmer(const QString &fileName);
    void addFileToMerger(const QString &fileName);

    // The title bar's minimise, maximise and restore signals: they do nothing (the title bar keeps
    // those buttons hidden).
    void onBtnMinClicked();
    void onBtnMaxRestoreClicked();
    // Shows the title bar's restore button (true) or its maximise button; nothing connects it.
    void onMaximizedChanged(bool maximized);
    void onBtnFeedbackClicked();
    void onBtnOptionClicked(const QPoint &menuPos);
    void onOptionOpenHelpCenter();
    void onCheckUpdate();
    void onOptionAbout();
    // Does nothing: the option menu's language entries change the language (changeLang).
    void onChangeLanguage();
    // A message of the download companion.
    void onAnalysisReply(QString data);

public:
    // Stores, installs and announces the interface language; an empty code means English.
    void changeLang(QString lan);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    explicit MainWindow(QWidget *parent = nullptr);

    // The page stack and the navigation column, from the tool page table.
    void initPages();
    void initMenu();
    MenuButton *button(WindowPage page) const;
    QWidget *page(WindowPage page) const;
    // Remote configuration, Products page, accounts and update manager, once the loop runs.
    void deferredStartup();
    void initUser();
    // A report of the accounts library, applied now or once the modal dialog of the moment is gone.
    void onUserInfoUpdate(int type, bool upgradeDlg);
    void applyUserInfo(int type, bool upgradeDlg);
    // The home page in front, with no visible navigation entry checked.
    void showHomePage();
    // The Downloader entry: the home page, then "show" to the companion once it is connected.
    void showDownloader();
    // The companion's requests: back to the front with the home page, a file for a tool page, a
    // login.
    void onCompanionShow();
    void onCompanionFile(WindowPage id, const QString &path);
    void onCompanionActivate();
    // While jobs wait or run, asks whether to cancel them and does so on Yes; false on No.
    bool confirmQuit();
    // The window's part of a quit: the companion is told "close", once.
    void sendCloseToCompanion();
    // The event loop ends: the jobs stop and the companion is told "close" (once), also for a quit
    // that did not come through the window; the window itself goes after the loop (instance()).
    void onAboutToQuit();
    // Whether a closed window can be brought back (the desktop shows the program's tray icon).
    static bool canReopen();
    // Re-applies the navigation column's sheet, so checked and unchecked looks show at once.
    void repolishLeft();

    const std::unique_ptr<Ui::MainWindow> ui;
    QWidget *maskLayer = nullptr;
    // Not active at first, so the first state change never counts as a reopen.
    Qt::ApplicationState lastAppState = Qt::ApplicationInactive;
    bool mainWindowInFront = true;
    QWidget *dimOverlay = nullptr;
    ProductsPage *products = nullptr;
    CompanionLink *companion = nullptr;
    bool updateCheckStarted = false;
    // The account report waiting for a modal dialog, at most one.
    ModalWaiter *userInfoWaiter = nullptr;
    std::function<void()> m_quit;
    SharedDialogs m_dialogs;
    // By the index of their entry in the tool page table.
    QVector<MenuButton *> m_buttons;
    QVector<QWidget *> m_pages;
};
