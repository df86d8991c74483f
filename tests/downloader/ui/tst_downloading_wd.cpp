// The list of running downloads over the real task manager, download library and database, with
// a server on 127.0.0.1 for the media; the issue report needs the main window as its parent.
#include "base/url_config.h"
#include "client_configuration.h"
#include "downloader/downloader_config.h"
#include "downloader/downloader_data_manage.h"
#include "downloader/downloader_storage_path.h"
#include "downloader/ormelmobileutil.h"
#include "downloader/subtitle_downloader.h"
#include "downloader/ui/download_guide_wd.h"
#include "downloader/ui/downloading_list_item_widget.h"
#include "downloader/ui/downloading_menu.h"
#include "downloader/ui/downloading_wd.h"
#include "filing_test_helpers.h"
#include "test_http_server.h"
#include "widget_test_helpers.h"

#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace widget_test;

namespace {

const int kWaitMs = 30000;

// Answers only after the test: a download of it stays running meanwhile.
TestHttpServer::Reply late_reply()
{
    TestHttpServer::Reply reply(200, "late");
    reply.delayMs = 20000;
    return reply;
}

} // namespace

class TestDownloadingWd : public QObject
{
    Q_OBJECT

public slots:
    void openedUrl(const QUrl &url) { m_opened << url; }

private:
    DownloaderDataManage *manage() { return DownloaderDataManage::instance(); }

    LibraryItemPtr addTask(const QString &title)
    {
        LibraryItem record;
        record.title = title;
        record.source_url = m_server.url("/late/" + title).toString();
        record.download_url = record.source_url;
        record.filetype = LibraryItem::Video;
        record.format = "mp4";
        record.quality = 720;
        record.duration = "01:02:03";
        record.downloading_path = DownloaderStoragePath::defaultDownloadingPath() + title + ".mp4";
        return manage()->insertLibrary(record);
    }

    // A filled list of three tasks, shown.
    void fill(DownloadingWd &list, QVector<LibraryItemPtr> *tasks = nullptr)
    {
        for (const char *title : {"A", "B", "C"}) {
            LibraryItemPtr task = addTask(title);
            if (tasks)
                *tasks << task;
        }
        list.initData();
        list.resize(1100, 600);
        list.show();
    }

    QListWidget *rows(DownloadingWd &list) { return child<QListWidget>(&list, "downloading_tab"); }

    DownloadingListItemWidget *rowAt(DownloadingWd &list, int index)
    {
        return qobject_cast<DownloadingListItemWidget *>(
            rows(list)->itemWidget(rows(list)->item(index)));
    }

    void answerQuestion(bool yes, const std::function<void()> &call)
    {
        with_modal(
            [yes](QWidget *box) { child<QPushButton>(box, yes ? "btnYes" : "btnCancel")->click(); },
            call);
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<AVDownloader::ProgressState>();
        QVERIFY(m_dir.isValid());
        QVERIFY(m_server.start());
        serve_client_configuration(m_server, {{"productUrl", ""}});
        UrlConfig::instance()->getCfg();
        m_bridge = new Ormelmobileutil();
        manage();
        DownloaderStoragePath::setStoragePath(m_dir.filePath("storage"));
        QDesktopServices::setUrlHandler("file", this, "openedUrl");
    }
    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler("file");
        Ormelmobileutil::TerminationAll();
        delete m_bridge;
    }
    void init() { m_opened.clear(); }
    void cleanup()
    {
        reject_visible_dialogs();
        Ormelmobileutil::TerminationAll();
        for (const LibraryItemPtr &task : manage()->allDownloadingLibrarys())
            manage()->removeLibrary(task->fileId, true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void constructionFixesThreeParallelDownloads()
    {
        DownloaderConfig::Instance()->setSettingMaxDownloadTasks(5);
        Ormelmobileutil::SetDownloadTask(1);
        DownloadingWd list;
        QCOMPARE(DownloaderConfig::Instance()->getSettingMaxDownloadTasks(), 3);
        // The library lets three run at once: all three requests reach the server.
        m_server.clearRequests();
        for (int i = 0; i < 3; ++i)
            m_server.setReply("GET", QString("/parallel%1").arg(i).toUtf8(), late_reply());
        for (int i = 0; i < 3; ++i)
            m_bridge->DownloadFile(m_server.url(QString("/parallel%1").arg(i)).toString(),
                                   m_dir.filePath(QString("parallel%1").arg(i)), QString(), false,
                                   0, 0);
        QTRY_COMPARE_WITH_TIMEOUT(m_server.requestCount("/parallel0")
                                      + m_server.requestCount("/parallel1")
                                      + m_server.requestCount("/parallel2"),
                                  3, 10000); // well before the first answer
    }

    void initDataFillsOnceNewestFirst()
    {
        for (const char *title : {"A", "B", "C"})
            addTask(title);
        const QVector<LibraryItemPtr> stored = manage()->allDownloadingLibrarys();
        QCOMPARE(stored.size(), 3);
        DownloadingWd list;
        auto *stack = child<QStackedWidget>(&list, "stackedWidget");
        list.initData();
        list.initData();
        QCOMPARE(list.itemCount(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(rowAt(list, i)->getFileId(), stored.at(2 - i)->fileId);
        QCOMPARE(stack->currentWidget()->objectName(), QString("downloading_list_page"));
        QVERIFY(child<QPushButton>(&list, "downloading_startallBtn")->isEnabled());
        auto *quality = child<QLabel>(rowAt(list, 0), "downloadingQuality");
        QCOMPARE(quality->text(), QString("720P"));
    }

    // A task inserted before the first fill: its row was cleared but its entry stayed, so the
    // task got no row again and its next report reached a deleted widget.
    void taskInsertedBeforeTheFillKeepsARow()
    {
        DownloadingWd list;
        LibraryItemPtr early = addTask("early");
        QCOMPARE(list.itemCount(), 1);
        list.initData();
        QCOMPARE(list.itemCount(), 1);
        QCOMPARE(rowAt(list, 0)->getFileId(), early->fileId);
        early->progressState = AVDownloader::Paused;
        emit manage()->sUpdateLibraryItem(early);
        QCOMPARE(child<QLabel>(rowAt(list, 0), "downloadingStatus")->text(), QString("Paused"));
    }

    void insertedTaskGetsOneRowAndTheEvent()
    {
        DownloadingWd list;
        list.initData();
        const int before = queued_event_names().size();
        LibraryItemPtr task = addTask("D");
        QCOMPARE(list.itemCount(), 1);
        emit manage()->sInsertLibraryItem(task); // the same task again: no second row
        LibraryItem subtitles = *task;
        subtitles.filetype = LibraryItem::Subtitles;
        manage()->insertLibrary(subtitles);
        QCOMPARE(list.itemCount(), 1);
        QCOMPARE(events_since(before), QStringList({"Downloading", "Downloading", "Downloading"}));
    }

    void startAllStartsPausedAndFailedRows()
    {
        DownloadingWd list;
        fill(list);
        addTask("D");
        QCOMPARE(list.itemCount(), 4);
        const AVDownloader::ProgressState states[] = {AVDownloader::Downloading,
                                                      AVDownloader::Paused, AVDownloader::Waiting,
                                                      AVDownloader::Failed};
        QList<QSharedPointer<QSignalSpy>> spies;
        for (int i = 0; i < 4; ++i) {
            rowAt(list, i)->setState(states[i]);
            spies << QSharedPointer<QSignalSpy>::create(
                rowAt(list, i), &DownloadingListItemWidget::oprateBtnClicked);
        }
        list.onStartall();
        QCOMPARE(spies.at(0)->count(), 0);
        QCOMPARE(spies.at(1)->count(), 1);
        QCOMPARE(spies.at(2)->count(), 0);
        QCOMPARE(spies.at(3)->count(), 1);
        QCOMPARE(spies.at(1)->first().at(1).value<AVDownloader::ProgressState>(),
                 AVDownloader::Waiting);
        QCOMPARE(spies.at(3)->first().at(1).value<AVDownloader::ProgressState>(),
                 AVDownloader::Waiting);
    }

    void pauseAllAsksEveryRowToPause()
    {
        DownloadingWd list;
        fill(list);
        rowAt(list, 0)->setState(AVDownloader::Waiting);
        QSignalSpy updates(manage(), &DownloaderDataManage::sUpdateLibraryItem);
        list.onPauseAll();
        QSet<int> paused;
        for (const QList<QVariant> &call : updates) {
            const LibraryItemPtr task = call.first().value<LibraryItemPtr>();
            if (task->getProgressState() == AVDownloader::Paused)
                paused << task->fileId;
        }
        QCOMPARE(paused.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QVERIFY(paused.contains(rowAt(list, i)->getFileId()));
            QCOMPARE(child<QLabel>(rowAt(list, i), "downloadingStatus")->text(), QString("Paused"));
        }
    }

    void clearAllTasksAsksFirst_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("confirmed") << true;
        QTest::newRow("declined") << false;
    }
    void clearAllTasksAsksFirst()
    {
        QFETCH(bool, yes);
        DownloadingWd list;
        fill(list);
        QList<int> order;
        for (int i = 2; i >= 0; --i)
            order << rowAt(list, i)->getFileId();
        QSignalSpy removed(manage(), &DownloaderDataManage::sRemoveLibraryItem);
        const int before = queued_event_names().size();
        answerQuestion(yes, [&] { list.onEmptyall(); });
        if (!yes) {
            QCOMPARE(list.itemCount(), 3);
            QVERIFY(removed.isEmpty());
            QVERIFY(events_since(before).filter("Download_cancel").isEmpty());
            return;
        }
        QCOMPARE(list.itemCount(), 0);
        QList<int> removedOrder;
        for (const QList<QVariant> &call : removed)
            removedOrder << call.first().value<LibraryItemPtr>()->fileId;
        QCOMPARE(removedOrder, order);
        QCOMPARE(events_since(before).filter("Download_cancel").size(), 3);
        QCOMPARE(child<QStackedWidget>(&list, "stackedWidget")->currentWidget()->objectName(),
                 QString("downloading_guide_page"));
    }

    // A row asks for its own removal from one of its handlers: it must outlive that handler.
    void rowLeavesByDeferredDeletion_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("erase button") << "erase";
        QTest::newRow("Delete key") << "key";
        QTest::newRow("Clear All Tasks of its menu") << "menu";
    }
    void rowLeavesByDeferredDeletion()
    {
        QFETCH(QString, how);
        DownloadingWd list;
        fill(list);
        QPointer<DownloadingListItemWidget> row = rowAt(list, 1);
        if (how == "erase") {
            child<QPushButton>(row, "download_erase_btn")->click();
        } else if (how == "key") {
            QTest::keyClick(row, Qt::Key_Delete);
        } else {
            const QPoint at = row->mapToGlobal(QPoint(200, 40));
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(200, 40), at);
            QApplication::sendEvent(row, &event);
            QPointer<DownloadingMenu> menu = row->openMenu();
            QVERIFY(menu);
            answerQuestion(true, [&] { child<QPushButton>(menu, "btnClearTask")->click(); });
        }
        QCOMPARE(list.itemCount(), how == "menu" ? 0 : 2);
        QVERIFY(row); // still there when its handler returned
        QVERIFY(!row->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!row);
    }

    void errorLineAndItsReportLink()
    {
        DownloadingWd list;
        list.initData();
        list.show();
        LibraryItemPtr task = addTask("E");
        DownloadingListItemWidget *row = list.rowOf(task->fileId);
        auto *status = child<QLabel>(row, "downloadingStatus");

        task->setHttpCode(403);
        task->progressState = AVDownloader::Idle;
        emit manage()->sUpdateLibraryItem(task);
        QVERIFY(status->isVisible());
        QCOMPARE(status->text(), QString("Error Code(403): HTTP ACCESS FORBIDDEN <u>Report</u> >"));
        QVERIFY(status->styleSheet().contains("#FF5555"));
        // Not failed: the link opens nothing (a modal form would block this call).
        QTest::mouseClick(status, Qt::LeftButton);
        QVERIFY(!QApplication::activeModalWidget());

        task->progressState = AVDownloader::Failed;
        emit manage()->sUpdateLibraryItem(task);
        QString shown;
        with_modal(
            [&shown](QWidget *form) {
                shown = form->metaObject()->className();
                qobject_cast<QDialog *>(form)->reject();
            },
            [&] { QTest::mouseClick(status, Qt::LeftButton); });
        QCOMPARE(shown, QString("ReportAnIssue"));

        task->setHttpCode(206);
        task->progressState = AVDownloader::Downloading;
        task->setDownloadSpeed(2048);
        emit manage()->sUpdateLibraryItem(task);
        QVERIFY(!status->isVisible());
        QVERIFY(child<QWidget>(row, "downloadingData")->isVisible());
        QCOMPARE(child<QLabel>(row, "downloadingFormatLabel")->text(), QString("MP4"));
        QCOMPARE(child<QLabel>(row, "downloadingSpeedLabel")->text(),
                 task->getDownloadSpeedString());
        QCOMPARE(child<QLabel>(row, "downloadingSizeLabel")->text(), task->getFormatFileSize());
    }

    void guideOfTheEmptyListAsksForThePaste()
    {
        DownloadingWd list;
        list.initData();
        list.resize(1100, 600);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QSignalSpy pasted(manage(), &DownloaderDataManage::sPasteLinkClicked);
        auto *guide = child<DownloadGuideWd>(&list, "downloading_guide_page");
        QTest::mouseClick(child<QWidget>(guide, "widget_guide"), Qt::LeftButton, Qt::NoModifier,
                          QPoint(20, 20));
        QTest::mouseClick(child<QWidget>(guide, "label_step2"), Qt::LeftButton);
        QCOMPARE(pasted.count(), 2);
    }

    void openFolderOpensTheStorageFolder()
    {
        DownloadingWd list;
        const QString storage = DownloaderStoragePath::storagePath();
        child<QPushButton>(&list, "downloading_openfolderBtn")->click();
        QCOMPARE(m_opened, QList<QUrl> {QUrl::fromLocalFile(storage)});

        // The stored folder was deleted: the default one takes its place.
        const QString gone = m_dir.filePath("gone");
        QVERIFY(QDir().mkpath(gone));
        DownloaderStoragePath::setStoragePath(gone);
        QVERIFY(QDir(gone).removeRecursively());
        m_opened.clear();
        child<QPushButton>(&list, "downloading_openfolderBtn")->click();
        QVERIFY(!QDir(gone).exists());
        const QString fallback = DownloaderStoragePath::storagePath();
        QCOMPARE(QDir(fallback).absolutePath(),
                 QDir(DownloaderStoragePath::defaultStoragePath()).absolutePath());
        QCOMPARE(m_opened, QList<QUrl> {QUrl::fromLocalFile(fallback)});
        QCOMPARE(QDir(child<QLineEdit>(&list, "path_edit")->text()).absolutePath(),
                 QDir(fallback).absolutePath());
        DownloaderStoragePath::setStoragePath(m_dir.filePath("storage"));
    }

    void lastFiledRowShowsTheGuide()
    {
        DownloadingWd list;
        list.initData();
        LibraryItemPtr first = addTask("F");
        LibraryItemPtr last = addTask("G");
        const QString folder = DownloaderStoragePath::defaultDownloadingPath();
        QVERIFY(write_all(folder + "partial.bin", "x"));
        emit manage()->sArchivesLibraryItem(first);
        QCOMPARE(list.itemCount(), 1);
        QVERIFY(QFile::exists(folder + "partial.bin"));
        emit manage()->sArchivesLibraryItem(last);
        QCOMPARE(list.itemCount(), 0);
        QCOMPARE(child<QStackedWidget>(&list, "stackedWidget")->currentWidget()->objectName(),
                 QString("downloading_guide_page"));
        QVERIFY(!child<QPushButton>(&list, "downloading_startallBtn")->isEnabled());
        QVERIFY(!child<QPushButton>(&list, "downloading_pauseallBtn")->isEnabled());
        QVERIFY(!QDir(folder).exists());
    }

    // Last: the subtitle download stays pending for the rest of the program.
    void downloadingFolderStaysWhileSubtitlesArrive()
    {
        DownloadingWd list;
        list.initData();
        LibraryItemPtr task = addTask("S");
        const QString folder = DownloaderStoragePath::defaultDownloadingPath();
        QVERIFY(write_all(folder + "partial.bin", "x"));
        m_server.setReply("GET", "/late/sub.vtt", late_reply());
        QVERIFY(SubtitleDownloader::Instance()->download(
                    task->fileId, m_server.url("/late/sub.vtt").toString(), folder + "sub.vtt")
                > 0);
        QVERIFY(SubtitleDownloader::Instance()->hasPendingDownloads());
        emit manage()->sArchivesLibraryItem(task);
        QCOMPARE(list.itemCount(), 0);
        QVERIFY(QFile::exists(folder + "partial.bin"));
    }

private:
    QTemporaryDir m_dir;
    TestHttpServer m_server;
    Ormelmobileutil *m_bridge = nullptr;
    QList<QUrl> m_opened;
};

QTEST_MAIN(TestDownloadingWd)
#include "tst_downloading_wd.moc"
