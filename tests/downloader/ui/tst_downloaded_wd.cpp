// The downloader's Finished list over the real engine: finished tasks in the downloader database
// of the test's own home, real files, and a download through the download library from the test
// server on 127.0.0.1.
#include <QtTest>

#include "downloaded_test_helpers.h"
#include "media_factory.h"
#include "test_http_server.h"
#include "widget_test_helpers.h"

#include "downloader/download_helper.h"
#include "downloader/downloader_storage_path.h"
#include "downloader/ormelmobileutil.h"
#include "downloader/ui/downloaded_list_item_widget.h"
#include "downloader/ui/downloaded_menu.h"
#include "downloader/ui/downloaded_wd.h"
#include "widgets/auto_close_float_tip.h"
#include "widgets/std_search_input.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>

using namespace widget_test;
using namespace downloaded_test;

namespace {

const int kDownloadWaitMs = 60000;

QByteArray read_file(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The texts of the labels of a box.
QString texts_of(QWidget *box)
{
    QString texts;
    for (QLabel *label : box->findChildren<QLabel *>())
        texts += label->text();
    return texts;
}

// Runs `call`, which shows a modal tip over `window`; the tip's text, read while it shows, and
// the tip closed. Empty when no tip showed.
QString tip_shown_by(QWidget *window, const std::function<void()> &call)
{
    QString told;
    QObject pending;
    QTimer::singleShot(0, &pending, [&] {
        QDialog *tip = nullptr;
        const bool shown = QTest::qWaitFor(
            [&] {
                for (QDialog *dialog : window->findChildren<QDialog *>())
                    if (dynamic_cast<AutoCloseFloatTipImpl *>(dialog) && dialog->isVisible())
                        tip = dialog;
                return tip != nullptr;
            },
            5000);
        if (shown) {
            told = texts_of(tip);
            tip->close();
        }
    });
    call();
    return told;
}

} // namespace

class TestDownloadedWd : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    TestHttpServer m_server;
    Ormelmobileutil *m_bridge = nullptr;
    QString m_folder;
    QList<QUrl> m_opened;

    QString path(const QString &name) const { return QDir(m_folder).filePath(name); }

    static QListWidget *list(DownloadedWd &wd)
    {
        return child<QListWidget>(&wd, "downloadedTable");
    }
    static QList<int> listedIds(DownloadedWd &wd)
    {
        QList<int> ids;
        for (int i = 0; i < list(wd)->count(); ++i)
            ids << list(wd)->item(i)->data(DownloadedWd::FileIdRole).toInt();
        return ids;
    }
    static QStringList shownTitles(DownloadedWd &wd)
    {
        QStringList titles;
        for (int i = 0; i < list(wd)->count(); ++i)
            if (!list(wd)->item(i)->isHidden())
                titles << list(wd)->item(i)->data(DownloadedWd::TitleRole).toString();
        return titles;
    }
    static QString nameStyle(DownloadedWd &wd, int fileId)
    {
        return child<QLabel>(wd.rowOf(fileId), "lblFileName")->styleSheet();
    }
    static bool onNoMatchPage(DownloadedWd &wd)
    {
        return child<QStackedWidget>(&wd, "stackedWidget")->currentWidget()
               == child<QWidget>(&wd, "nofilesPage");
    }
    static bool showsGuide(DownloadedWd &wd)
    {
        return !child<QWidget>(&wd, "downloaded_guide_widget")->isHidden()
               && child<QWidget>(&wd, "downloaded_widget")->isHidden()
               && child<QWidget>(&wd, "downloaded_bottom")->isHidden();
    }
    bool show(DownloadedWd &wd)
    {
        wd.resize(1000, 600);
        wd.show();
        return QTest::qWaitForWindowExposed(&wd);
    }
    // Answers the delete question: ticks the box when asked, then Delete or Cancel.
    static void answerDelete(QWidget *box, bool tick, bool confirm)
    {
        auto *check = child<QCheckBox>(box, "checkBox_alsoDeleteFile");
        QVERIFY(!check->isChecked());
        QCOMPARE(check->text(), QString("Also delete the downloaded file"));
        if (tick)
            QTest::mouseClick(check, Qt::LeftButton, Qt::NoModifier,
                              QPoint(5, check->height() / 2));
        QTest::mouseClick(child<QPushButton>(box, confirm ? "btnDelete" : "btnCancel"),
                          Qt::LeftButton);
    }

public slots:
    void openedUrl(const QUrl &url) { m_opened << url; }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_server.start());
        m_bridge = new Ormelmobileutil();
        QVERIFY(DownloaderDataManage::instance());
        QDesktopServices::setUrlHandler("file", this, "openedUrl");
    }
    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler("file");
        delete m_bridge;
        m_server.stop();
    }
    void init()
    {
        clear_library();
        m_opened.clear();
        m_folder = m_dir.filePath(QUuid::createUuid().toString(QUuid::WithoutBraces));
        QVERIFY(QDir().mkpath(m_folder));
    }

    // Newest on top after initData, which fills once; a task the engine files later goes on top
    // in the "new" colour, which a click clears.
    void listsNewestFirstAndFiledTaskOnTop()
    {
        QList<int> ids;
        for (const QString &title : QStringList {"five", "seven", "nine"}) {
            QVERIFY(write_file(path(title + ".mp4")));
            ids << add_finished_task(FinishedTask {title, path(title + ".mp4")});
        }
        DownloadedWd wd;
        QVERIFY(showsGuide(wd));
        QVERIFY(show(wd));
        wd.initData();
        QCOMPARE(listedIds(wd), QList<int>({ids[2], ids[1], ids[0]}));
        QCOMPARE(child<QLabel>(&wd, "label_itemCount")->text(), QString("3"));
        QVERIFY(!showsGuide(wd));
        QCOMPARE(nameStyle(wd, ids[2]), QString("color: #101417;"));
        add_finished_task(FinishedTask {"later", path("nine.mp4")});
        wd.initData();
        QCOMPARE(list(wd)->count(), 3);

        MediaFactory media(m_dir.filePath("media"));
        QVERIFY2(media.isValid(), qPrintable(media.lastError()));
        TestHttpServer::FileOptions options;
        options.contentType = "video/mp4";
        m_server.serveFile("/media/ten.mp4",
                           read_file(media.video("ten.mp4", QSize(160, 120), 25, 1.0, true)),
                           options);
        DownloaderStoragePath::setStoragePath(m_folder);
        DownloadParam param;
        param.urls = m_server.url("/media/ten.mp4").toString();
        param.format = "mp4";
        param.quality = 720;
        QCOMPARE(DownloadHelper::startDownload(param), DownloadHelper::Started);
        QTRY_COMPARE_WITH_TIMEOUT(list(wd)->count(), 4, kDownloadWaitMs);

        const int ten = listedIds(wd).first();
        QVERIFY(ten > ids[2]);
        QCOMPARE(listedIds(wd).mid(1), QList<int>({ids[2], ids[1], ids[0]}));
        QCOMPARE(child<QLabel>(&wd, "label_itemCount")->text(), QString("4"));
        DownloadedListItemWidget *row = wd.rowOf(ten);
        QCOMPARE(nameStyle(wd, ten), QString("color: #7419E3;"));
        QVERIFY(QFile::exists(row->filePath()));
        QVERIFY(db()->libraryGetByFileId(ten)->isNewFile());
        QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, QPoint(300, 40));
        QCOMPARE(nameStyle(wd, ten), QString("color: #101417;"));
        QVERIFY(!db()->libraryGetByFileId(ten)->isNewFile());
    }

    // A task whose file is gone (its disk not mounted) is grey and stays grey; playing it or
    // opening its folder tells that the file was deleted, and marks it seen.
    void missingFileIsGreyAndTold()
    {
        FinishedTask gone {"gone", m_dir.filePath("unmounted/gone.mp4")};
        gone.displayState = 1;
        const int fileId = add_finished_task(gone);
        DownloadedWd wd;
        QVERIFY(show(wd));
        wd.initData();
        QCOMPARE(nameStyle(wd, fileId), QString("color: #9C9C9C;"));
        DownloadedListItemWidget *row = wd.rowOf(fileId);
        QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, QPoint(300, 40));
        QCOMPARE(nameStyle(wd, fileId), QString("color: #9C9C9C;"));
        QVERIFY(!db()->libraryGetByFileId(fileId)->isNewFile());

        // The play button shows while the pointer is over the row.
        send_enter(row);
        for (const char *button : {"btnPlay", "btnOpenFileLocation"}) {
            const QString told = tip_shown_by(
                &wd, [&] { QTest::mouseClick(child<QPushButton>(row, button), Qt::LeftButton); });
            QCOMPARE(told, QString("The file has been deleted!"));
        }
        QVERIFY(m_opened.isEmpty());
        QCOMPARE(nameStyle(wd, fileId), QString("color: #9C9C9C;"));
    }

    // Play hands the desktop a local file address, so "#", "?" and "%" stay part of the name.
    void playOpensTheFileItself()
    {
        const QString file = path("a #1? 100%.mp4");
        QVERIFY(write_file(file));
        const int fileId = add_finished_task(FinishedTask {"odd", file});
        DownloadedWd wd;
        QVERIFY(show(wd));
        wd.initData();
        QTest::mouseDClick(wd.rowOf(fileId), Qt::LeftButton, Qt::NoModifier, QPoint(300, 40));
        QCOMPARE(m_opened, QList<QUrl> {QUrl::fromLocalFile(file)});
        QCOMPARE(m_opened.first().toLocalFile(), file);
    }

    // The search takes the trimmed word without case over the titles only; the count counts every
    // row; a word without match shows on its own page, cut when long, as text.
    void search()
    {
        QMap<QString, int> ids;
        for (const QString &title : QStringList {"cat video", "Dog", "Wildcats"}) {
            QVERIFY(write_file(path(title + ".mp4")));
            ids[title] = add_finished_task(FinishedTask {title, path(title + ".mp4")});
        }
        DownloadedWd wd;
        QVERIFY(show(wd));
        wd.initData();
        StdSearchInput *field = child<StdSearchInput>(&wd, "downloadedSearchEdit");
        QTest::keyClicks(field, "  Cat ");
        QCOMPARE(shownTitles(wd), QStringList({"Wildcats", "cat video"}));
        QCOMPARE(child<QLabel>(&wd, "label_itemCount")->text(), QString("3"));
        QVERIFY(!onNoMatchPage(wd));
        QVERIFY(field->cleanButton()->isVisibleTo(field));
        QVERIFY(!field->enterButton()->isVisibleTo(field));

        // A renamed file is still found by its task's title, not by its new name.
        DownloadedListItemWidget *dog = wd.rowOf(ids["Dog"]);
        field->clear();
        QTest::mouseClick(child<QPushButton>(dog, "btnRename"), Qt::LeftButton);
        child<QLineEdit>(dog, "lineEditRename")->setText("Catnip");
        QTest::keyClick(child<QLineEdit>(dog, "lineEditRename"), Qt::Key_Return);
        QCOMPARE(QFileInfo(stored_path(ids["Dog"])).fileName(), QString("Catnip.mp4"));
        field->setText("catnip");
        QVERIFY(onNoMatchPage(wd));
        field->setText("dog");
        QCOMPARE(shownTitles(wd), QStringList {"Dog"});

        QLabel *noMatch = child<QLabel>(&wd, "could_not_find_label");
        field->setText("<b>zebra</b>");
        QVERIFY(onNoMatchPage(wd));
        QCOMPARE(noMatch->textFormat(), Qt::RichText);
        QCOMPARE(noMatch->text(),
                 QString("We couldn't find a match for \"<span style=\"color: #7419E3\">"
                         "&lt;b&gt;zebra&lt;/b&gt;</span>\""));
        const QString longWord = QString("zebra").repeated(40);
        field->setText(longWord);
        QVERIFY(noMatch->text().contains(QChar(0x2026)));
        QVERIFY(!noMatch->text().contains(longWord));

        field->clear();
        QCOMPARE(shownTitles(wd).size(), 3);
        QVERIFY(!onNoMatchPage(wd));
        QVERIFY(!field->cleanButton()->isVisibleTo(field));
        QVERIFY(field->enterButton()->isVisibleTo(field));
    }

    void deleteRow_data()
    {
        QTest::addColumn<bool>("tick");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<bool>("rowStays");
        QTest::addColumn<bool>("fileStays");
        QTest::newRow("box unticked") << false << true << false << true;
        QTest::newRow("box ticked") << true << true << false << false;
        QTest::newRow("cancel") << true << false << true << true;
    }
    // Delete in the row's own menu: the row leaves the list while its handler still runs (and is
    // deleted afterwards); the last row gone shows the guide.
    void deleteRow()
    {
        QFETCH(bool, tick);
        QFETCH(bool, confirm);
        QFETCH(bool, rowStays);
        QFETCH(bool, fileStays);
        QVERIFY(write_file(path("clip.mp4")));
        const int fileId = add_finished_task(FinishedTask {"clip", path("clip.mp4")});
        DownloadedWd wd;
        QVERIFY(show(wd));
        wd.initData();
        QPointer<DownloadedListItemWidget> row = wd.rowOf(fileId);
        QTest::mouseClick(child<QPushButton>(row, "btnShowMenu"), Qt::LeftButton);
        auto *menu = row->findChild<DownloadedMenu *>();
        QVERIFY(menu && menu->isVisible());
        QVERIFY(with_modal([&](QWidget *box) { answerDelete(box, tick, confirm); },
                           [&] {
                               QTest::mouseClick(
                                   child<QPushButton>(menu, "downloadedMenuDeleteBtn"),
                                   Qt::LeftButton);
                           }));

        QCOMPARE(QFile::exists(path("clip.mp4")), fileStays);
        QCOMPARE(bool(db()->libraryGetByFileId(fileId)), rowStays);
        QCOMPARE(list(wd)->count(), rowStays ? 1 : 0);
        QCOMPARE(showsGuide(wd), !rowStays);
        if (!rowStays)
            QTRY_VERIFY_WITH_TIMEOUT(row.isNull(), 2000);
        else
            QVERIFY(row);
    }

    // The Delete key on a focused row asks too; with two rows the other one stays.
    void deleteKeyAsks()
    {
        QList<int> ids;
        for (const QString &title : QStringList {"one", "two"}) {
            QVERIFY(write_file(path(title + ".mp4")));
            ids << add_finished_task(FinishedTask {title, path(title + ".mp4")});
        }
        DownloadedWd wd;
        QVERIFY(show(wd));
        wd.initData();
        DownloadedListItemWidget *row = wd.rowOf(ids[0]);
        row->setFocus();
        QVERIFY(with_modal([&](QWidget *box) { answerDelete(box, false, true); },
                           [&] { QTest::keyClick(row, Qt::Key_Delete); }));
        QCOMPARE(listedIds(wd), QList<int> {ids[1]});
        QVERIFY(!showsGuide(wd));
        QCOMPARE(child<QLabel>(&wd, "label_itemCount")->text(), QString("1"));
    }

    // A row shows its thumbnail, fetched from the server and cut to the row's ratio, and its site
    // icon.
    void rowFetchesItsPictures()
    {
        QImage picture(1240, 1000, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QByteArray png;
        QBuffer buffer(&png);
        QVERIFY(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "PNG"));
        const QByteArray thumbnailPath =
            "/pictures/" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces) + ".png";
        const QByteArray iconPath =
            "/pictures/" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces) + "/favicon.ico";
        m_server.serveFile(thumbnailPath, png);
        m_server.serveFile(iconPath, png);
        QVERIFY(write_file(path("clip.mp4")));
        FinishedTask task {"clip", path("clip.mp4")};
        task.snapshot = m_server.url(thumbnailPath).toString() + "?size=large";
        task.favicon = m_server.url(iconPath).toString();
        const int fileId = add_finished_task(task);
        DownloadedWd wd;
        QVERIFY(show(wd));
        wd.initData();
        QLabel *thumbnail = child<QLabel>(wd.rowOf(fileId), "lblSnapshot");
        QTRY_COMPARE_WITH_TIMEOUT(thumbnail->pixmap(Qt::ReturnByValue).size(), QSize(1240, 700),
                                  kDownloadWaitMs);
        QLabel *icon = child<QLabel>(wd.rowOf(fileId), "lblFavicon");
        QTRY_COMPARE_WITH_TIMEOUT(icon->pixmap(Qt::ReturnByValue).size(), QSize(1240, 1000),
                                  kDownloadWaitMs);
    }

    // Source addresses are matched whole and with their letter case.
    void findsBySourceAddress()
    {
        FinishedTask task {"clip", path("clip.mp4")};
        task.sourceUrl = "https://videos.example/watch?v=AbC";
        QVERIFY(write_file(task.path));
        add_finished_task(task);
        for (const QString &title : QStringList {"x", "y"}) {
            QVERIFY(write_file(path(title + ".mp4")));
            add_finished_task(FinishedTask {title, path(title + ".mp4")});
        }
        DownloadedWd wd;
        QVERIFY(show(wd));
        wd.initData();
        QVERIFY(wd.isInDownloadedList(task.sourceUrl));
        QVERIFY(!wd.isInDownloadedList("https://videos.example/watch?v=abc"));
        QVERIFY(!wd.isInDownloadedList("https://videos.example/watch"));
        wd.focusItem("https://videos.example/watch?v=abc");
        QVERIFY(list(wd)->selectedItems().isEmpty());
        wd.focusItem(task.sourceUrl);
        QCOMPARE(list(wd)->selectedItems().size(), 1);
        QCOMPARE(list(wd)->selectedItems().first()->data(DownloadedWd::TitleRole).toString(),
                 QString("clip"));
    }
};

QTEST_MAIN(TestDownloadedWd)
#include "tst_downloaded_wd.moc"
