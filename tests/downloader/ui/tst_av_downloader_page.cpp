// The downloader page over the real engine: the database migration at its construction, the
// folder exchange with the program's output folder, the paste button's red dot after the offscreen
// clipboard, both ways of pasting, and a real download from the test server on 127.0.0.1 that ends
// in the completion card and the Finished view.
#include "base/storage_path.h"
#include "client_configuration.h"
#include "common/utils_net.h"
#include "downloader/downloader_config.h"
#include "downloader/downloader_data_manage.h"
#include "downloader/downloader_storage_path.h"
#include "downloader/ormelmobileutil.h"
#include "downloader/ui/av_downloader_page.h"
#include "downloader/ui/download_tip.h"
#include "downloader/ui/download_tip_with_check.h"
#include "downloader/ui/downloaded_wd.h"
#include "downloader/ui/downloader_wd.h"
#include "downloader/ui/downloading_wd.h"
#include "downloader/ui/parse_url_dialog.h"
#include "downloader/ui/paste_tips.h"
#include "downloader/ui/smart_mode_dialog.h"
#include "downloader_test_helpers.h"
#include "media_factory.h"
#include "sqlite_test_helpers.h"
#include "test_http_server.h"
#include "widget_test_helpers.h"
#include "widgets/std_button.h"
#include "window_stand_in.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

using namespace widget_test;

namespace {

const int kWaitMs = 60000;

QString downloader_db_file()
{
    return StoragePath::defaultDBPath() + ".ormel_downloader.db";
}

void set_clipboard(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

} // namespace

class TestAVDownloaderPage : public QObject
{
    Q_OBJECT

private:
    DownloaderWd *wd() { return m_page->downloaderWd(); }
    StdButton *button(const char *name) { return child<StdButton>(wd(), name); }
    StdButton *pasteButton() { return button("btnPasteLink"); }
    StdButton *finishedButton() { return button("btnFinished"); }
    DownloadingWd *downloadingList() { return child<DownloadingWd>(wd(), "mid_downloadingwd"); }
    DownloadedWd *downloadedList() { return child<DownloadedWd>(wd(), "mid_downloadedwd"); }
    DownloaderConfig *config() { return DownloaderConfig::Instance(); }
    bool pasteDot() { return pasteButton()->redPoint()->isVisibleTo(pasteButton()); }
    bool finishedDot() { return finishedButton()->redPoint()->isVisibleTo(finishedButton()); }
    bool showsView(int pageId)
    {
        const bool downloading = pageId == DownloaderWd::DownloadingPage;
        const bool finished = pageId == DownloaderWd::FinishedPage;
        return downloadingList()->isVisibleTo(wd()) == downloading
               && downloadedList()->isVisibleTo(wd()) == finished
               && button("btnProcessing")->isChecked() == downloading
               && finishedButton()->isChecked() == finished;
    }
    void hideCards()
    {
        if (wd()->queueCard())
            wd()->queueCard()->hide();
        if (wd()->completionCard())
            wd()->completionCard()->hide();
        if (wd()->pasteHint())
            wd()->pasteHint()->close();
    }
    void useOneClick(bool on, const QString &format = QString(), int video = 0, int audio = 0)
    {
        config()->enableSmartMode(on);
        config()->setSmartModeMediaFormat(format);
        config()->setSmartModeVideoQuality(video);
        config()->setSmarModeAudioQuality(audio);
        config()->setSmartModeDownloadSubtitle(false);
        config()->setSmartModeSubtitleLanguage(QString());
    }
    QList<LibraryItemPtr> queued(const std::function<void()> &call)
    {
        return queued_tasks(call, m_tasks);
    }
    QString address(const QString &path) { return m_server.url(path).toString(QUrl::FullyEncoded); }
    // The row's text with %1 and %2 standing for the given addresses.
    static QString filled(QString text, const QString &first, const QString &second = QString())
    {
        return text.replace("%1", first).replace("%2", second);
    }
    // Puts `text` on the clipboard once the dot has followed it, so that no queued update of the
    // dot arrives later.
    bool putOnClipboard(const QString &text)
    {
        const bool dot = contains_url(text);
        set_clipboard(dot ? "no address" : "https://other.example/");
        if (!QTest::qWaitFor([&] { return pasteDot() != dot; }, 2000))
            return false;
        set_clipboard(text);
        return QTest::qWaitFor([&] { return pasteDot() == dot; }, 2000);
    }

private slots:
    // Before anything opens the downloader database: the main database gets a mark of its own.
    void initTestCase()
    {
        QVERIFY(m_server.start());
        serve_client_configuration(m_server, {{"productUrl", ""}});
        QVERIFY(QFile::exists(StoragePath::defaultDBPathName()));
        QCOMPARE(sqlite(StoragePath::defaultDBPathName(),
                        "CREATE TABLE mark(who TEXT); INSERT INTO mark VALUES('main');"),
                 QString());
        QVERIFY(!QFile::exists(downloader_db_file()));

        MediaFactory media(m_dir.filePath("media"));
        QFile clip(media.video("clip.mp4"));
        QVERIFY2(clip.open(QIODevice::ReadOnly), qPrintable(media.lastError()));
        TestHttpServer::FileOptions options;
        options.contentType = "video/mp4";
        m_server.serveFile("/media/Evening%20Clip.mp4", clip.readAll(), options);
        const QString dash = m_dir.filePath("dash");
        QVERIFY(MediaFactory::makeIn(dash, {"-i", clip.fileName(), "-c", "copy", "-f", "dash",
                                            "-seg_duration", "1", "manifest.mpd"}));
        for (const QString &name : QDir(dash).entryList(QDir::Files)) {
            QFile part(QDir(dash).filePath(name));
            QVERIFY(part.open(QIODevice::ReadOnly));
            TestHttpServer::FileOptions kind;
            kind.contentType = name.endsWith(".mpd") ? "application/dash+xml" : "video/iso.segment";
            m_server.serveFile(("/dash/" + name).toUtf8(), part.readAll(), kind);
        }
        m_storage = m_dir.filePath("storage/");
        QVERIFY(QDir().mkpath(m_storage));
        StoragePath::setStoragePath(m_storage);

        m_bridge = new Ormelmobileutil();
        m_page = new AVDownloaderPage(m_window);
        m_page->resize(1000, 640);
    }
    void cleanupTestCase()
    {
        delete m_page;
        delete m_bridge;
    }
    void init()
    {
        useOneClick(false);
        hideCards();
        wd()->onSwitchToPage(DownloaderWd::DownloadingPage);
    }
    void cleanup()
    {
        reject_visible_dialogs();
        for (const LibraryItemPtr &task : qAsConst(m_tasks))
            DownloaderDataManage::instance()->removeLibrary(task->fileId, true);
        m_tasks.clear();
    }

    // The page took over the main database when the downloader had none; once the file exists it
    // is left as it is, whatever the main database holds then.
    void migrationCopiesTheMainDatabaseOnlyWhileMissing()
    {
        QVERIFY(QFile::exists(downloader_db_file()));
        QCOMPARE(sqlite(downloader_db_file(), "SELECT who FROM mark"), QString("main"));
        QCOMPARE(config()->isSmartModeEnabled(), false);
        QCOMPARE(sqlite(StoragePath::defaultDBPathName(), "INSERT INTO mark VALUES('later')"),
                 QString());
        const QByteArray before = [] {
            QFile file(downloader_db_file());
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        AVDownloaderPage::migrateOldData();
        QCOMPARE(sqlite(downloader_db_file(), "SELECT who FROM mark"), QString("main"));
        QFile after(downloader_db_file());
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), before);
    }

    // A change on either side leaves both holding the same folder after at most two rounds each.
    void folderExchangeEndsEqual_data()
    {
        QTest::addColumn<bool>("fromProgram");
        QTest::addColumn<bool>("trailingSlash");
        QTest::newRow("program's folder") << true << true;
        QTest::newRow("program's folder, normalised") << true << false;
        QTest::newRow("downloader's folder") << false << true;
        QTest::newRow("downloader's folder, normalised") << false << false;
    }
    void folderExchangeEndsEqual()
    {
        QFETCH(bool, fromProgram);
        QFETCH(bool, trailingSlash);
        QTemporaryDir folder;
        const QString path = folder.path() + (trailingSlash ? "/" : "");
        QSignalSpy program(StoragePath::instance(), &StoragePath::sStoragePathChanged);
        QSignalSpy downloader(DownloaderStoragePath::Instance(),
                              &DownloaderStoragePath::sStoragePathChanged);
        if (fromProgram)
            StoragePath::setStoragePath(path);
        else
            DownloaderStoragePath::setStoragePath(path);
        QCOMPARE(StoragePath::storagePath(), folder.path() + "/");
        QCOMPARE(DownloaderStoragePath::storagePath(), folder.path() + "/");
        QVERIFY(program.count() >= 1 && program.count() <= 2);
        QVERIFY(downloader.count() >= 1 && downloader.count() <= 2);
        StoragePath::setStoragePath(m_storage);
        QCOMPARE(DownloaderStoragePath::storagePath(), m_storage);
    }

    // The dot shows while the clipboard text, as it is, begins with an address.
    void pasteDotFollowsTheClipboard_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("dot");
        QTest::newRow("address") << "https://a.example/v" << true;
        QTest::newRow("capitals") << "HTTP://A.EXAMPLE/V" << true;
        QTest::newRow("www.") << "www.example.com/v" << true;
        QTest::newRow("address, then words") << "ftp://f.example/x and more" << true;
        QTest::newRow("blanks first") << "  https://a.example/v" << false;
        QTest::newRow("words first") << "see https://a.example/v" << false;
        QTest::newRow("www without its dot") << "wwwexample.com" << false;
        QTest::newRow("empty") << "" << false;
    }
    void pasteDotFollowsTheClipboard()
    {
        QFETCH(QString, text);
        QFETCH(bool, dot);
        QCOMPARE(contains_url(text), dot);
        QVERIFY(putOnClipboard(text));
        const QWidget *red = pasteButton()->redPoint();
        if (dot) {
            QCOMPARE(red->size(), QSize(8, 8));
            QVERIFY(red->styleSheet().contains("#FF5555"));
        }
    }

    // With one-click off the paste opens "Download in Batches" holding the trimmed address (or
    // nothing); Close changes nothing, Download queues and shows the queue card.
    void pasteWithOneClickOffOpensTheBatchDialog_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("download");
        QTest::addColumn<bool>("fromGuide"); // the empty list's guide asks for the paste
        QTest::newRow("address with blanks, closed") << "  %1 \n"
                                                     << "%1" << false << false;
        QTest::newRow("no address, closed") << "just words"
                                            << "" << false << false;
        QTest::newRow("address, downloaded") << "%1"
                                             << "%1" << true << false;
        QTest::newRow("from the guide") << "%1"
                                        << "%1" << false << true;
    }
    void pasteWithOneClickOffOpensTheBatchDialog()
    {
        QFETCH(QString, clipboard);
        QFETCH(QString, box);
        QFETCH(bool, download);
        QFETCH(bool, fromGuide);
        const QString url = address("/page/batch");
        QVERIFY(putOnClipboard(filled(clipboard, url)));
        wd()->onSwitchToPage(DownloaderWd::FinishedPage);
        const QList<LibraryItemPtr> tasks = queued([&] {
            QVERIFY(with_modal(
                [&](QWidget *modal) {
                    auto *dialog = qobject_cast<ParseUrlDialog *>(modal);
                    QVERIFY(dialog);
                    QCOMPARE(dialog->parentWidget(), wd()->window());
                    QCOMPARE(child<QTextEdit>(dialog, "textEdit_urls")->toPlainText(),
                             filled(box, url));
                    QVERIFY(!pasteDot());
                    child<QPushButton>(dialog, download ? "button_download" : "btnClose")->click();
                },
                [&] {
                    if (fromGuide)
                        emit DownloaderDataManage::instance()->sPasteLinkClicked();
                    else
                        pasteButton()->click();
                }));
        });
        QCOMPARE(tasks.size(), download ? 1 : 0);
        QCOMPARE(showsView(download ? DownloaderWd::DownloadingPage : DownloaderWd::FinishedPage),
                 true);
        QCOMPARE(wd()->queueCard() && wd()->queueCard()->isVisible(), download);
        if (download)
            QCOMPARE(child<QLabel>(wd()->queueCard(), "label_tipText")->text(),
                     QString("Task added to download queue."));
    }

    // One-click paste: the request from the one-click settings, or the hint under the button.
    void oneClickPaste_data()
    {
        QTest::addColumn<QString>("clipboard"); // %1: an address of the test server, %2: another
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("video");
        QTest::addColumn<int>("audio");
        QTest::addColumn<int>("tasks"); // 0: the paste hint shows
        QTest::addColumn<QString>("taskFormat");
        QTest::addColumn<int>("quality");
        QTest::newRow("nothing stored") << "%1"
                                        << "" << 0 << 0 << 1 << "mp4" << 8640;
        QTest::newRow("mp3, nothing else stored") << "%1"
                                                  << "mp3" << 0 << 0 << 1 << "mp3" << 512;
        QTest::newRow("mp4 720") << " %1 "
                                 << "mp4" << 720 << 128 << 1 << "mp4" << 720;
        QTest::newRow("mp3 192") << "%1"
                                 << "mp3" << 720 << 192 << 1 << "mp3" << 192;
        QTest::newRow("lines, first an address") << "%1\nwords\n%2\n%1"
                                                 << "" << 0 << 0 << 2 << "mp4" << 8640;
        QTest::newRow("no address") << "just words"
                                    << "" << 0 << 0 << 0 << "" << 0;
        QTest::newRow("address, then words") << "%1 and more"
                                             << "" << 0 << 0 << 0 << "" << 0;
    }
    void oneClickPaste()
    {
        QFETCH(QString, clipboard);
        QFETCH(QString, format);
        QFETCH(int, video);
        QFETCH(int, audio);
        QFETCH(int, tasks);
        QFETCH(QString, taskFormat);
        QFETCH(int, quality);
        useOneClick(true, format, video, audio);
        wd()->onSwitchToPage(DownloaderWd::FinishedPage);
        QVERIFY(putOnClipboard(filled(clipboard, address("/page/one"), address("/page/two"))));
        const QList<LibraryItemPtr> queued = this->queued([&] { pasteButton()->click(); });
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(!pasteDot());
        QCOMPARE(queued.size(), tasks);
        for (const LibraryItemPtr &task : queued) {
            QCOMPARE(task->format, taskFormat);
            QCOMPARE(task->quality, quality);
        }
        QCOMPARE(wd()->pasteHint() && wd()->pasteHint()->isVisible(), tasks == 0);
        QCOMPARE(wd()->queueCard() && wd()->queueCard()->isVisible(), tasks > 0);
        QCOMPARE(showsView(tasks > 0 ? DownloaderWd::DownloadingPage : DownloaderWd::FinishedPage),
                 true);
        if (tasks == 0) {
            // The hint's card starts at the button's left edge, 10 px under it.
            const QPoint button = pasteButton()->mapToGlobal(QPoint(0, pasteButton()->height()));
            QCOMPARE(wd()->pasteHint()->pos() + QPoint(20, 20), button + QPoint(0, 10));
        }
    }

    // One-click subtitles: the stored language reaches the library only while the switch is on
    // (the page's German track comes back in the parse answer or not).
    void oneClickSubtitlesFollowTheirSwitch_data()
    {
        QTest::addColumn<bool>("subtitles");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }
    void oneClickSubtitlesFollowTheirSwitch()
    {
        QFETCH(bool, subtitles);
        const QByteArray page = subtitles ? "/sub/on" : "/sub/off";
        serve_page_with_german_track(m_server, page, "/media/Evening%20Clip.mp4");
        useOneClick(true);
        config()->setSmartModeDownloadSubtitle(subtitles);
        config()->setSmartModeSubtitleLanguage("de");
        ParseAnswers answers(m_bridge);
        QVERIFY(putOnClipboard(address(QString::fromLatin1(page))));
        QCOMPARE(queued([&] { pasteButton()->click(); }).size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(answers.count(), 1, kWaitMs);
        QVERIFY2(!answers.json(0).isEmpty(), qPrintable(answers.text(0)));
        QCOMPARE(answers.json(0).value("subtitles").toString(),
                 subtitles ? address("/de.vtt") : QString());
    }

    void oneClickButtonOpensTheSettings()
    {
        QVERIFY(with_modal(
            [&](QWidget *modal) {
                QVERIFY(qobject_cast<SmartModeDialog *>(modal));
                QCOMPARE(modal->parentWidget(), wd()->window());
                child<QPushButton>(modal, "btnCancel")->click();
            },
            [&] { child<QPushButton>(wd(), "mid_smartmodebtn")->click(); }));
        QVERIFY(!QApplication::activeModalWidget());
    }

    void textsFollowTheLanguage()
    {
        TableTranslator translator;
        translator.add("DownloaderWd", "+ Paste Link", "+ Link einfügen");
        translator.add("DownloaderWd", "Finished", "Fertig");
        QCoreApplication::installTranslator(&translator);
        QTRY_COMPARE_WITH_TIMEOUT(pasteButton()->text(), QString("+ Link einfügen"), 2000);
        QCOMPARE(finishedButton()->text(), QString("Fertig"));
        QCOMPARE(button("btnProcessing")->text(), QString("Downloading"));
        QCoreApplication::removeTranslator(&translator);
        QTRY_COMPARE_WITH_TIMEOUT(pasteButton()->text(), QString("+ Paste Link"), 2000);
        QVERIFY(showsView(DownloaderWd::DownloadingPage));
    }

    // A download that finishes shows the completion card and the Finished dot, in either view;
    // "Click to check >" opens the Finished view and asks the window to show the downloader. A
    // pasted DASH address ends the same way.
    void finishedDownloadShowsTheCompletionCard_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("file");
        QTest::newRow("while downloading")
            << int(DownloaderWd::DownloadingPage) << "/media/Evening%20Clip.mp4"
            << "Evening Clip.mp4";
        QTest::newRow("while finished shown")
            << int(DownloaderWd::FinishedPage) << "/media/Evening%20Clip.mp4"
            << "Evening Clip.mp4";
        QTest::newRow("a DASH address")
            << int(DownloaderWd::DownloadingPage) << "/dash/manifest.mpd"
            << "manifest.mp4";
    }
    void finishedDownloadShowsTheCompletionCard()
    {
        QFETCH(int, view);
        QFETCH(QString, pasted);
        QFETCH(QString, file);
        QFile::remove(QDir(m_storage).filePath(file));
        m_window.shownPages.clear();
        useOneClick(true);
        QSignalSpy archived(DownloaderDataManage::instance(),
                            &DownloaderDataManage::sArchivesLibraryItem);
        QSignalSpy goTo(wd(), &DownloaderWd::sGotoDownloaderPage);
        QVERIFY(putOnClipboard(address(pasted)));
        const QList<LibraryItemPtr> tasks = queued([&] { pasteButton()->click(); });
        QCOMPARE(tasks.size(), 1);
        wd()->onSwitchToPage(view);
        QVERIFY(wd()->queueCard()->isVisible());

        QVERIFY(archived.wait(kWaitMs));
        QVERIFY(QFile::exists(QDir(m_storage).filePath(file)));
        QVERIFY(downloadedList()->rowOf(tasks.first()->fileId));
        DownloadTipWithCheck *card = wd()->completionCard();
        QVERIFY(card && card->isVisible());
        QCOMPARE(child<QLabel>(card, "label_tipText")->text(), QString("File download completed."));
        QVERIFY(!wd()->queueCard()->isVisible());
        QVERIFY(finishedDot());
        QCOMPARE(finishedButton()->redPoint()->x(), finishedButton()->width() - 20);
        QVERIFY(showsView(view));

        downloadedList()->setSearchText("nothing like it");
        QTest::mouseClick(child<QPushButton>(card, "downloadtips_checkBtn"), Qt::LeftButton);
        QVERIFY(!card->isVisible());
        QVERIFY(showsView(DownloaderWd::FinishedPage));
        QVERIFY(!finishedDot());
        QCOMPARE(goTo.count(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(m_window.shownPages, QList<WindowPage> {WindowPage::Downloader},
                                  2000);
    }

    void switchButtonsAndPageIds()
    {
        wd()->onSwitchToPage(7);
        QVERIFY(showsView(7));
        finishedButton()->click();
        QVERIFY(showsView(DownloaderWd::FinishedPage));
        // A click on Finished while shown clears the search again and hides the dot.
        finishedButton()->showRedPoint(true, "#FF5555", QRect(19, 4, 8, 8));
        downloadedList()->setSearchText("abc");
        finishedButton()->click();
        QVERIFY(showsView(DownloaderWd::FinishedPage));
        QVERIFY(!finishedDot());
        button("btnProcessing")->click();
        button("btnProcessing")->click();
        QVERIFY(showsView(DownloaderWd::DownloadingPage));
        wd()->onToPage(DownloaderWd::FinishedPage);
        QVERIFY(showsView(DownloaderWd::FinishedPage));
        wd()->onSwitchToDownloadView();
        QVERIFY(showsView(DownloaderWd::DownloadingPage));
    }

    // At most one card is visible; a logo set later goes to cards made later only.
    void cardsExcludeEachOtherAndTakeTheLogo()
    {
        DownloaderWd own;
        own.setAppLogo(solid_pixmap(Qt::red));
        own.onOneTaskAddedInQueue();
        own.setAppLogo(solid_pixmap(Qt::blue));
        own.onOneTaskFinished();
        QVERIFY(own.completionCard()->isVisible() && !own.queueCard()->isVisible());
        own.onOneTaskAddedInQueue();
        QVERIFY(own.queueCard()->isVisible() && !own.completionCard()->isVisible());
        const auto colour = [](QWidget *card) {
            return child<QLabel>(card, "icon")
                ->pixmap(Qt::ReturnByValue)
                .toImage()
                .pixelColor(0, 0);
        };
        QCOMPARE(colour(own.queueCard()), QColor(Qt::red));
        QCOMPARE(colour(own.completionCard()), QColor(Qt::blue));
        QVERIFY(own.queueCard()->windowFlags().testFlag(Qt::Tool));
        QVERIFY(!own.queueCard()->parent() && !own.completionCard()->parent());
    }

private:
    TestHttpServer m_server;
    QTemporaryDir m_dir;
    QString m_storage;
    Ormelmobileutil *m_bridge = nullptr;
    // The window the page asks to show the downloader.
    StandInWindow m_window;
    AVDownloaderPage *m_page = nullptr;
    QList<LibraryItemPtr> m_tasks;
};

QTEST_MAIN(TestAVDownloaderPage)
#include "tst_av_downloader_page.moc"
