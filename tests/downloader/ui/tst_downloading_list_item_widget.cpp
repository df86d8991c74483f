// The row of a running download and its menu, over the real download library, the task manager
// and a server on 127.0.0.1 for the pictures.
#include "downloader/downloader_data_manage.h"
#include "downloader/downloader_storage_path.h"
#include "downloader/ormelmobileutil.h"
#include "downloader/row_picture_fetch.h"
#include "downloader/ui/downloading_list_item_widget.h"
#include "downloader/ui/downloading_menu.h"
#include "filing_test_helpers.h"
#include "test_http_server.h"
#include "widget_test_helpers.h"

#include <QBuffer>
#include <QContextMenuEvent>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTextDocument>
#include <QtTest>

using namespace widget_test;

Q_DECLARE_METATYPE(AVDownloader::ProgressState)

namespace {

const int kWaitMs = 30000;

QByteArray png(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

class TestDownloadingListItemWidget : public QObject
{
    Q_OBJECT

    DownloadingListItemWidget *newRow(AVDownloader::ProgressState state, int fileId = 7)
    {
        auto *entry = new QListWidgetItem(m_list);
        auto *row = new DownloadingListItemWidget(fileId, state, entry, m_list);
        m_list->setItemWidget(entry, row);
        return row;
    }

    QPoint openMenuAt(DownloadingListItemWidget *row, const QPoint &global)
    {
        QContextMenuEvent event(QContextMenuEvent::Mouse, row->mapFromGlobal(global), global);
        QApplication::sendEvent(row, &event);
        return global;
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<AVDownloader::ProgressState>();
        QVERIFY(m_server.start());
        m_server.setReply("GET", "/thumb.png", TestHttpServer::Reply(200, png(QSize(1240, 1000))));
        m_server.setReply("GET", "/favicon.ico", TestHttpServer::Reply(200, png(QSize(16, 16))));
        m_bridge = new Ormelmobileutil();
        DownloaderDataManage::instance();
    }
    void cleanupTestCase() { delete m_bridge; }
    void init()
    {
        m_list = new QListWidget;
        m_list->resize(1000, 400);
    }
    void cleanup() { delete m_list; }

    void newRowShowsItsState_data()
    {
        QTest::addColumn<AVDownloader::ProgressState>("state");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("operable");
        QTest::addColumn<QString>("image");
        QTest::newRow("waiting") << AVDownloader::Waiting << "Waiting in queue" << false
                                 << "downloading_operate_wait";
        QTest::newRow("idle") << AVDownloader::Idle << "Stopped" << true
                              << "downloading_operate_download";
        QTest::newRow("filing") << AVDownloader::Processing << "Filing ..." << false
                                << "downloading_operate_wait";
    }
    void newRowShowsItsState()
    {
        QFETCH(AVDownloader::ProgressState, state);
        QFETCH(QString, status);
        QFETCH(bool, operable);
        QFETCH(QString, image);
        DownloadingListItemWidget *row = newRow(state);
        m_list->show();
        auto *op = child<QPushButton>(row, "downloading_op_btn");
        QCOMPARE(child<QLabel>(row, "downloadingStatus")->text(), status);
        QVERIFY(child<QLabel>(row, "downloadingStatus")->isVisible());
        QVERIFY(!child<QWidget>(row, "downloadingData")->isVisible());
        QCOMPARE(op->isEnabled(), operable);
        QVERIFY(op->styleSheet().contains(":/image/" + image + ".png"));
        QVERIFY(op->styleSheet().contains(":/image/" + image + "_active.png"));
        QVERIFY(!child<QWidget>(row, "download_end_btn")->isVisible());
        QVERIFY(!child<QWidget>(row, "downloading_live_lab")->isVisible());
    }

    void operateButtonAsksTheNextState_data()
    {
        QTest::addColumn<AVDownloader::ProgressState>("from");
        QTest::addColumn<int>("asked"); // -1: nothing
        QTest::newRow("downloading pauses")
            << AVDownloader::Downloading << int(AVDownloader::Paused);
        QTest::newRow("failed starts") << AVDownloader::Failed << int(AVDownloader::Waiting);
        QTest::newRow("paused starts") << AVDownloader::Paused << int(AVDownloader::Waiting);
        QTest::newRow("converting music") << AVDownloader::ConvertingMusic << -1;
        QTest::newRow("reparsing") << AVDownloader::Reparsing << -1;
    }
    void operateButtonAsksTheNextState()
    {
        QFETCH(AVDownloader::ProgressState, from);
        QFETCH(int, asked);
        DownloadingListItemWidget *row = newRow(from);
        QSignalSpy clicked(row, &DownloadingListItemWidget::oprateBtnClicked);
        row->onOperateBtnClicked();
        if (asked < 0) {
            QVERIFY(clicked.isEmpty());
            QCOMPARE(row->getState(), from);
            return;
        }
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.first().at(0).toInt(), 7);
        QCOMPARE(int(clicked.first().at(1).value<AVDownloader::ProgressState>()), asked);
        QCOMPARE(int(row->getState()), asked);
    }

    // A title that looks like markup shows as it is, in the label and in its tooltip.
    void titleShowsAsText()
    {
        DownloadingListItemWidget *row = newRow(AVDownloader::Downloading);
        m_list->show();
        row->setTitle("<b>x</b> & <i>y");
        auto *label = child<QLabel>(row, "downloadingTitle");
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->text(), QString("<b>x</b> & <i>y"));
        QTextDocument tooltip;
        tooltip.setHtml(label->toolTip());
        QCOMPARE(tooltip.toPlainText(), QString("<b>x</b> & <i>y"));
    }

    void failureIsReportedOncePerRow()
    {
        DownloadingListItemWidget *first = newRow(AVDownloader::Downloading, 1);
        DownloadingListItemWidget *second = newRow(AVDownloader::Failed, 2);
        const int before = queued_event_names().size();
        first->setState(AVDownloader::Failed);
        first->setState(AVDownloader::Failed);
        first->setState(AVDownloader::Idle);
        first->setState(AVDownloader::Failed);
        second->setState(AVDownloader::Failed);
        QCOMPARE(events_since(before), QStringList({"DownloadFailed", "DownloadFailed"}));
    }

    void durationBadge_data()
    {
        QTest::addColumn<QString>("duration");
        QTest::addColumn<QString>("shown"); // empty: hidden
        QTest::newRow("zero") << "00:00"
                              << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("minutes") << "03:25"
                                 << "3:25";
        QTest::newRow("hours") << "01:02:03"
                               << "1:02:03";
        QTest::newRow("ten minutes") << "10:00"
                                     << "10:00";
    }
    void durationBadge()
    {
        QFETCH(QString, duration);
        QFETCH(QString, shown);
        DownloadingListItemWidget *row = newRow(AVDownloader::Idle);
        m_list->show();
        row->setDuration(duration);
        auto *badge = child<QLabel>(row, "downloadingDuration");
        QCOMPARE(badge->isVisible(), !shown.isEmpty());
        if (!shown.isEmpty())
            QCOMPARE(badge->text(), shown);
    }

    void progressPercentShowsWhileHovered()
    {
        DownloadingListItemWidget *row = newRow(AVDownloader::Downloading);
        m_list->show();
        row->setProgress(42);
        auto *percent = child<QLabel>(row, "ormel_progesstxt");
        QCOMPARE(child<QProgressBar>(row, "downloading_progressbar")->value(), 42);
        QCOMPARE(percent->text(), QString("42%"));
        QVERIFY(!percent->isVisible());
        send_enter(row);
        QVERIFY(percent->isVisible());
        send_leave(row);
        QVERIFY(!percent->isVisible());
    }

    void thumbnailAndIconComeFromTheServer()
    {
        const QString thumb = m_server.url("/thumb.png").toString();
        const QString icon = m_server.url("/favicon.ico").toString();
        QFile::remove(DownloaderStoragePath::urlSnapshotPath(thumb));
        QFile::remove(DownloaderStoragePath::urlSnapshotPath(icon));
        DownloadingListItemWidget *row = newRow(AVDownloader::Downloading);
        row->setSnapshot(thumb);
        row->setFavicon(icon);
        auto *snapshot = child<QLabel>(row, "downloadingSnapshot");
        auto *favicon = child<QLabel>(row, "downloadingFavicon");
        QTRY_VERIFY_WITH_TIMEOUT(!snapshot->pixmap(Qt::ReturnByValue).isNull(), kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!favicon->pixmap(Qt::ReturnByValue).isNull(), kWaitMs);
        QCOMPARE(snapshot->pixmap(Qt::ReturnByValue).size(), QSize(1240, 700));
        QCOMPARE(QImage(DownloaderStoragePath::urlSnapshotPath(thumb)).size(), QSize(1240, 700));
    }

    // Every begin other than 200 asks again; a dead address was fetched for ever.
    void deadThumbnailIsAskedAtMostThreeTimes()
    {
        const QString dead = m_server.url("/dead-thumb.png").toString();
        DownloadingListItemWidget *row = newRow(AVDownloader::Downloading);
        m_server.clearRequests();
        row->setSnapshot(dead);
        QTRY_VERIFY_WITH_TIMEOUT(row->snapshotFetch()->fetchCount(dead) == 3
                                     && !row->snapshotFetch()->isRunning(),
                                 kWaitMs);
        QCOMPARE(m_server.requestCount("/dead-thumb.png"), 3);
        // A later report of the task names the picture again: still the placeholder.
        row->setSnapshot(dead);
        QCOMPARE(row->snapshotFetch()->fetchCount(dead), 3);
        QVERIFY(child<QLabel>(row, "downloadingSnapshot")->pixmap(Qt::ReturnByValue).isNull());
    }

    void liveTaskShowsLiveAndTheEndButton()
    {
        DownloadingListItemWidget *row = newRow(AVDownloader::Downloading);
        m_list->show();
        row->setHttpLive(true);
        QVERIFY(child<QWidget>(row, "downloading_live_lab")->isVisible());
        QVERIFY(child<QWidget>(row, "download_end_btn")->isVisible());
        QVERIFY(!child<QWidget>(row, "downloading_op_btn")->isVisible());
        row->setHttpLive(false);
        QVERIFY(!child<QWidget>(row, "downloading_live_lab")->isVisible());
        QVERIFY(child<QWidget>(row, "downloading_op_btn")->isVisible());
    }

    void menuSizeFollowsTheLiveMark_data()
    {
        QTest::addColumn<bool>("live");
        QTest::addColumn<QSize>("size");
        QTest::newRow("live") << true << QSize(186, 143);
        QTest::newRow("not live") << false << QSize(186, 96);
    }
    void menuSizeFollowsTheLiveMark()
    {
        QFETCH(bool, live);
        QFETCH(QSize, size);
        DownloadingListItemWidget *row = newRow(AVDownloader::Downloading);
        m_list->show();
        row->setHttpLive(live);
        openMenuAt(row, row->mapToGlobal(QPoint(100, 40)));
        DownloadingMenu *menu = row->openMenu();
        QVERIFY(menu);
        QCOMPARE(menu->contentFrame()->size(), size);
        auto *end = child<QPushButton>(menu, "btnEndDownload");
        QCOMPARE(end->isVisible(), live);
        QCOMPARE(end->text(), QString("End Download"));
        menu->close();
        QTRY_VERIFY(!row->openMenu());
    }

    void menuStaysOnTheAvailableScreen_data()
    {
        QTest::addColumn<QPoint>("fromBottomRight");
        QTest::newRow("right edge") << QPoint(5, 400);
        QTest::newRow("bottom right corner") << QPoint(5, 5);
        QTest::newRow("bottom edge") << QPoint(400, 5);
    }
    void menuStaysOnTheAvailableScreen()
    {
        QFETCH(QPoint, fromBottomRight);
        DownloadingListItemWidget *row = newRow(AVDownloader::Downloading);
        m_list->show();
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const QPoint at = area.bottomRight() - fromBottomRight;
        openMenuAt(row, at);
        DownloadingMenu *menu = row->openMenu();
        QVERIFY(menu);
        QVERIFY2(area.contains(menu->frameGeometry()), qPrintable(QString("%1,%2 %3x%4")
                                                                      .arg(menu->x())
                                                                      .arg(menu->y())
                                                                      .arg(menu->width())
                                                                      .arg(menu->height())));
        QVERIFY(area.contains(menu->geometry()));
        if (fromBottomRight.x() < 186)
            QVERIFY(menu->frameGeometry().right()
                    < at.x()); // the visible frame, left of the pointer
        menu->close();
    }

    void menuActionsReachTheRow()
    {
        DownloadingListItemWidget *row = newRow(AVDownloader::Downloading);
        m_list->show();
        openMenuAt(row, row->mapToGlobal(QPoint(100, 40)));
        QPointer<DownloadingMenu> menu = row->openMenu();
        QVERIFY(menu);
        QSignalSpy copied(menu.data(), &DownloadingMenu::sCopyLink);
        child<QPushButton>(menu, "btnCopyLink")->click();
        QCOMPARE(copied.count(), 1);
        QTRY_VERIFY(!menu);
    }

    void deleteKeyAsksForRemoval()
    {
        DownloadingListItemWidget *row = newRow(AVDownloader::Paused, 11);
        QSignalSpy removed(row, &DownloadingListItemWidget::sRemoveItem);
        QTest::keyClick(row, Qt::Key_Delete);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.first().first().toInt(), 11);
        child<QPushButton>(row, "download_erase_btn")->click();
        QCOMPARE(removed.count(), 2);
    }

private:
    TestHttpServer m_server;
    Ormelmobileutil *m_bridge = nullptr;
    QListWidget *m_list = nullptr;
};

QTEST_MAIN(TestDownloadingListItemWidget)
#include "tst_downloading_list_item_widget.moc"
