// The start-download routine: addresses of a pasted text, the two question boxes over the main
// window (answered here), the choice tables and the tasks startDownload asks the library to parse.
#include "base/url_config.h"
#include "client_configuration.h"
#include "dialogs/question_dialog.h"
#include "downloader/download_helper.h"
#include "downloader/downloader_data_manage.h"
#include "downloader/downloader_database.h"
#include "downloader/downloader_storage_path.h"
#include "downloader/ormelmobileutil.h"
#include "test_http_server.h"
#include "widget_test_helpers.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QWidget>
#include <QtTest>

using namespace widget_test;

namespace {

const QString kLoginText =
    "The link you paste requires login to download. (APP does not support downloading, if "
    "you need to download this video, please download other APP)";
const QString kPlaylistText = "This video is a part of a playlist. Would you like to download the "
                              "whole playlist or only the clip?";

} // namespace

class TestDownloadHelper : public QObject
{
    Q_OBJECT

public slots:
    void openedUrl(const QUrl &url) { m_opened << url; }

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        serve_client_configuration(
            m_server, {{"productUrl", ""}, {"downloadPageMac", "https://get.example/dl"}});
        UrlConfig::instance()->getCfg();
        QCOMPARE(UrlConfig::instance()->downloadPage(), QString("https://get.example/dl"));
        m_bridge = new Ormelmobileutil();
        DownloaderDataManage::instance();
        QDesktopServices::setUrlHandler("https", this, "openedUrl");
        QDesktopServices::setUrlHandler("http", this, "openedUrl");
    }
    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler("https");
        QDesktopServices::unsetUrlHandler("http");
        delete m_bridge;
    }
    void init() { m_opened.clear(); }

    void normalizeUrlFindsAddressLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("urls");
        QTest::newRow("same address twice and words")
            << "https://a.example/v\nsome words\n  https://a.example/v  "
            << QStringList {"https://a.example/v"};
        QTest::newRow("address with words after it")
            << "https://a.example/v and more" << QStringList {};
        QTest::newRow("www and ftp, empty lines")
            << "www.example.com/x\n\nftp://f.example/y\r\n"
            << QStringList {"ftp://f.example/y", "www.example.com/x"};
        QTest::newRow("scheme in capitals")
            << "HTTPS://A.example/v" << QStringList {"HTTPS://A.example/v"};
        QTest::newRow("other scheme") << "file:///etc/passwd\nmailto:a@b.example" << QStringList {};
        QTest::newRow("empty") << "" << QStringList {};
    }
    void normalizeUrlFindsAddressLines()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, urls);
        QStringList found = DownloadHelper::normalizeUrl(text).values();
        found.sort();
        QCOMPARE(found, urls);
        const bool tiktok = text.contains("tiktok.com");
        QCOMPARE(DownloadHelper::normalizeTiktokUrl(text).isEmpty(), !tiktok || urls.isEmpty());
    }

    void tiktokAddressesNeedTheServiceInTheText()
    {
        const QString text = "https://www.tiktok.com/@a/video/1\nhttps://b.example/x";
        QCOMPARE(DownloadHelper::normalizeTiktokUrl(text).size(), 2);
        QVERIFY(DownloadHelper::normalizeTiktokUrl("https://www.TIKTOK.com/@a/video/1").isEmpty());
    }

    // Which texts stop the download, the box each shows and what answering it does.
    void loginAndPlaylistQuestions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("question"); // empty: no box
        QTest::addColumn<QString>("yes");
        QTest::addColumn<QString>("no");
        QTest::addColumn<bool>("closable");
        QTest::addColumn<bool>("answerYes");
        QTest::addColumn<bool>("stop");
        QTest::addColumn<bool>("pageOpened");
        const QString login = "https://www.instagram.com/p/abc/";
        const QString list = "https://v.example/watch?v=1&list=PL2";
        QTest::newRow("login site, Download") << login << kLoginText << "Download"
                                              << "OK" << true << true << true << true;
        QTest::newRow("login site, OK") << login << kLoginText << "Download"
                                        << "OK" << true << false << true << false;
        QTest::newRow("playlist, Clip") << list << kPlaylistText << "Clip"
                                        << "Playlist" << false << true << false << false;
        QTest::newRow("playlist, Playlist") << list << kPlaylistText << "Clip"
                                            << "Playlist" << false << false << true << true;
        QTest::newRow("two addresses with a playlist") << list + "\nhttps://b.example/x"
                                                       << ""
                                                       << ""
                                                       << "" << false << false << false << false;
        QTest::newRow("login site in capitals") << "https://www.INSTAGRAM.com/p/abc/"
                                                << ""
                                                << ""
                                                << "" << false << false << false << false;
        QTest::newRow("plain address") << "https://b.example/x"
                                       << ""
                                       << ""
                                       << "" << false << false << false << false;
        QTest::newRow("no address") << "instagram.com &list=1"
                                    << ""
                                    << ""
                                    << "" << false << false << false << false;
    }
    void loginAndPlaylistQuestions()
    {
        QFETCH(QString, text);
        QFETCH(QString, question);
        QFETCH(QString, yes);
        QFETCH(QString, no);
        QFETCH(bool, closable);
        QFETCH(bool, answerYes);
        QFETCH(bool, stop);
        QFETCH(bool, pageOpened);
        bool result = !stop;
        if (question.isEmpty()) {
            result = DownloadHelper::checkLoginUrlOrListAndShowDialog(text, &m_window);
            QVERIFY(!QApplication::activeModalWidget());
        } else {
            QVERIFY(with_modal(
                [&](QWidget *modal) {
                    auto *box = dynamic_cast<QuestionDialog *>(modal);
                    QVERIFY(box);
                    QCOMPARE(box->parentWidget(), &m_window);
                    auto *message = child<QLabel>(box, "lblMessage");
                    QCOMPARE(message->text(), question);
                    QCOMPARE(child<QPushButton>(box, "btnYes")->text(), yes);
                    QCOMPARE(child<QPushButton>(box, "btnCancel")->text(), no);
                    QCOMPARE(child<QPushButton>(box, "btnClose")->isVisibleTo(box), closable);
                    QVERIFY(message->mapTo(box, QPoint(0, message->height())).y() <= box->height());
                    child<QPushButton>(box, answerYes ? "btnYes" : "btnCancel")->click();
                },
                [&] {
                    result = DownloadHelper::checkLoginUrlOrListAndShowDialog(text, &m_window);
                }));
        }
        QCOMPARE(result, stop);
        QCOMPARE(m_opened,
                 pageOpened ? QList<QUrl> {QUrl("https://get.example/dl")} : QList<QUrl> {});
    }

    void closingThePlaylistBoxOpensThePage()
    {
        bool result = false;
        QVERIFY(with_modal([](QWidget *modal) { static_cast<QDialog *>(modal)->reject(); },
                           [&] {
                               result = DownloadHelper::checkLoginUrlOrListAndShowDialog(
                                   "https://v.example/w?v=1&list=2", &m_window);
                           }));
        QVERIFY(result);
        QCOMPARE(m_opened.size(), 1);
    }

    void choiceTables()
    {
        QCOMPARE(DownloadHelper::downloaderMediaFormatList(), QStringList({"MP4", "MP3"}));
        QCOMPARE(DownloadHelper::downloaderMediaFormatValueList(), QStringList({"mp4", "mp3"}));
        QCOMPARE(DownloadHelper::downloaderVideoQualityList(),
                 QStringList({"Best", "8K", "4K", "2K", "1080p (HD)", "720p (HD)", "480p", "360p",
                              "240p"}));
        QCOMPARE(DownloadHelper::downloaderVideoQualityValueList(),
                 QList<int>({8640, 4320, 2160, 1440, 1080, 720, 480, 360, 240}));
        QCOMPARE(DownloadHelper::downloaderAudioQualityValueList(),
                 QList<int>({512, 256, 192, 128}));
        TableTranslator translator;
        translator.add("QObject", "High", "Hoch");
        QCoreApplication::installTranslator(&translator);
        QCOMPARE(DownloadHelper::downloaderAudioQualityList(),
                 QStringList({"Best", "Hoch", "Medium", "Low"}));
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(DownloadHelper::downloaderAudioQualityList(),
                 QStringList({"Best", "High", "Medium", "Low"}));
    }

    // The task of each format and the parse it asks for (the parse fails at the server: 404).
    void startDownloadMakesOneTaskPerAddress_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("quality");
        QTest::addColumn<int>("filetype");
        QTest::addColumn<QString>("taskFormat");
        QTest::newRow("mp4") << "mp4" << 720 << int(LibraryItem::Video) << "mp4";
        QTest::newRow("mp3") << "mp3" << 256 << int(LibraryItem::Music) << "mp3";
        QTest::newRow("photo") << "photo" << 240 << int(LibraryItem::Photo) << "photo";
        QTest::newRow("other") << "avi" << 240 << 0 << "";
    }
    void startDownloadMakesOneTaskPerAddress()
    {
        QFETCH(QString, format);
        QFETCH(int, quality);
        QFETCH(int, filetype);
        QFETCH(QString, taskFormat);
        const QString url = m_server.url("/page/" + format).toString();
        QSignalSpy inserted(DownloaderDataManage::instance(),
                            &DownloaderDataManage::sInsertLibraryItem);
        DownloadParam param;
        param.urls = url + "\nwords only\n" + url;
        param.format = format;
        param.quality = quality;
        QCOMPARE(DownloadHelper::startDownload(param), int(DownloadHelper::Started));
        QCOMPARE(inserted.count(), 1);
        const LibraryItemPtr task = inserted.first().first().value<LibraryItemPtr>();
        const LibraryItemPtr row = DownloaderDatabase::Instance()->libraryGetByFileId(task->fileId);
        QVERIFY(row);
        QCOMPARE(int(row->filetype), filetype);
        QCOMPARE(row->format, taskFormat);
        QCOMPARE(row->quality, quality);
        QCOMPARE(row->title, url);
        QCOMPARE(row->source_url, url);
        QVERIFY(row->download_url.isEmpty());
        QVERIFY(row->downloading_path.startsWith(DownloaderStoragePath::defaultDownloadingPath()
                                                 + "{"));
        QVERIFY(row->downloading_path.endsWith("}." + format));
        QCOMPARE(task->progressState, AVDownloader::Waiting);
        // The library parses it with the task's id: the 404 comes back to that task.
        QTRY_COMPARE_WITH_TIMEOUT(task->progressState, AVDownloader::Failed, 20000);
        QCOMPARE(task->httpCode, 404);
        QCOMPARE(m_server.requestCount(("/page/" + format).toUtf8()) >= 1, true);
        DownloaderDataManage::instance()->removeLibrary(task->fileId, true);
    }

    void startDownloadWithoutAddressDoesNothing()
    {
        QSignalSpy inserted(DownloaderDataManage::instance(),
                            &DownloaderDataManage::sInsertLibraryItem);
        DownloadParam param;
        param.urls = "no address here\nhttps://a.example/x plus words";
        QCOMPARE(DownloadHelper::startDownload(param), int(DownloadHelper::NoAddress));
        QVERIFY(inserted.isEmpty());
    }

private:
    TestHttpServer m_server;
    Ormelmobileutil *m_bridge = nullptr;
    QList<QUrl> m_opened;
    // The window the questions open over.
    QWidget m_window;
};

QTEST_MAIN(TestDownloadHelper)
#include "tst_download_helper.moc"
