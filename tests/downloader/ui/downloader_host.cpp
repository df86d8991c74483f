// Test-only host of the downloader page, to look at it as a user does: it serves a real MP4 on
// 127.0.0.1 (slowly, so the running download can be seen), makes the download library bridge,
// then the page, and puts the clip's address on the clipboard.
//
//   downloader_host            the page stays open; press "+ Paste Link" and download
//   downloader_host --walk DIR pastes, downloads and checks the result by itself, saving
//                              screenshots of every step into DIR, then quits
//   downloader_host --rows     two rows to look at: a download whose title looks like markup,
//                              and a task being filed
#include "app/startup_services.h"
#include "base/url_config.h"
#include "client_configuration.h"
#include "downloader/downloader_data_manage.h"
#include "downloader/downloader_storage_path.h"
#include "downloader/ormelmobileutil.h"
#include "downloader/ui/av_downloader_page.h"
#include "downloader/ui/download_tip_with_check.h"
#include "downloader/ui/downloader_wd.h"
#include "downloader/ui/parse_url_dialog.h"
#include "media_factory.h"
#include "test_http_server.h"
#include "window_stand_in.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

namespace {

QByteArray read_file(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs `step` once `ready` holds, looking every 100 ms.
void when(const std::function<bool()> &ready, const std::function<void()> &step)
{
    auto *timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, qApp, [timer, ready, step] {
        if (!ready())
            return;
        timer->stop();
        timer->deleteLater();
        step();
    });
    timer->start(100);
}

class Walk
{
public:
    Walk(AVDownloaderPage *page, const QString &folder)
        : m_page(page)
        , m_folder(folder)
    {
    }

    void start()
    {
        QDir().mkpath(m_folder);
        when([] { return true; }, [this] { paste(); });
    }

private:
    void shot(const QString &name)
    {
        const QString file = QDir(m_folder).filePath(name + ".png");
        QGuiApplication::primaryScreen()->grabWindow(0).save(file);
        qInfo().noquote() << "[host] saved" << file;
    }

    void paste()
    {
        when(
            [] {
                return qobject_cast<ParseUrlDialog *>(QApplication::activeModalWidget()) != nullptr;
            },
            [this] {
                QTimer::singleShot(300, qApp, [this] {
                    shot("1_batch_dialog");
                    QApplication::activeModalWidget()
                        ->findChild<QPushButton *>("button_download")
                        ->click();
                    download();
                });
            });
        m_page->downloaderWd()->findChild<QPushButton *>("btnPasteLink")->click();
    }

    void download()
    {
        QObject::connect(DownloaderDataManage::instance(),
                         &DownloaderDataManage::sArchivesLibraryItem, qApp,
                         [this] { m_finished = true; });
        when([] { return DownloaderDataManage::instance()->isFilesDownloading(); },
             [this] { QTimer::singleShot(1500, qApp, [this] { shot("2_downloading"); }); });
        when([this] { return m_finished; },
             [this] {
                 QTimer::singleShot(500, qApp, [this] {
                     shot("3_completion_card");
                     DownloadTipWithCheck *card = m_page->downloaderWd()->completionCard();
                     card->findChild<QPushButton *>("downloadtips_checkBtn")->click();
                     QTimer::singleShot(500, qApp, [this] {
                         shot("4_finished");
                         qApp->quit();
                     });
                 });
             });
    }

    AVDownloaderPage *m_page;
    QString m_folder;
    bool m_finished = false;
};

// A running download titled like markup, and a task shown while it is filed.
void add_rows(const QString &address)
{
    DownloaderDataManage *manage = DownloaderDataManage::instance();
    LibraryItem record;
    record.title = QStringLiteral("<b>x</b> Sunset Walk, a title that looks like markup");
    record.source_url = address;
    record.download_url = address;
    record.filetype = LibraryItem::Video;
    record.format = QStringLiteral("mp4");
    record.quality = 360;
    record.downloading_path =
        DownloaderStoragePath::defaultDownloadingPath() + QStringLiteral("markup.mp4");
    record.filesize = 48 << 20;
    const LibraryItemPtr running = manage->insertLibrary(record);
    running->progressState = AVDownloader::Downloading;
    running->setDownloadedTotalSize(record.filesize);
    running->setDownloadedSize(record.filesize / 3);
    running->setDownloadSpeed(2 << 20);
    emit manage->sUpdateLibraryItem(running);

    record.title = QStringLiteral("Harbour at Night");
    record.downloading_path =
        DownloaderStoragePath::defaultDownloadingPath() + QStringLiteral("filing.mp4");
    record.download_url.clear();
    const LibraryItemPtr filing = manage->insertLibrary(record);
    filing->progressState = AVDownloader::Processing;
    emit manage->sUpdateLibraryItem(filing);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The program's look: its style sheet and fonts.
    QFile styleSheet(QStringLiteral(":/qss/default.qss"));
    if (styleSheet.open(QIODevice::ReadOnly))
        app.setStyleSheet(QString::fromUtf8(styleSheet.readAll()));
    register_fonts();
    QFont font;
    font.setFamilies({QStringLiteral("Poppins")});
    font.setPixelSize(12);
    QApplication::setFont(font);
    const int walkAt = args.indexOf("--walk");

    QTemporaryDir media;
    MediaFactory factory(media.path());
    const QByteArray clip = read_file(factory.video("clip.mp4", QSize(640, 360), 25, 6.0, true));
    if (clip.isEmpty()) {
        qCritical().noquote() << "[host] no clip:" << factory.lastError();
        return 1;
    }
    TestHttpServer server;
    if (!server.start())
        return 1;
    serve_client_configuration(server, {{"productUrl", ""}});
    UrlConfig::instance()->getCfg();
    TestHttpServer::FileOptions options;
    options.contentType = "video/mp4";
    server.setHandler(
        "GET", "/media/Sunset%20Walk.mp4", [clip, options](const TestHttpServer::Request &request) {
            TestHttpServer::Reply reply = TestHttpServer::fileReply(request, clip, options);
            reply.pieceSize = 16 * 1024;
            reply.pieceIntervalMs = 100;
            return reply;
        });
    const QString address = server.url("/media/Sunset%20Walk.mp4").toString(QUrl::FullyEncoded);

    auto *bridge = new Ormelmobileutil(&app);
    StandInWindow window;
    AVDownloaderPage page(window);
    page.resize(1000, 640);
    page.move(0, 0);
    page.show();
    QApplication::clipboard()->setText(address);
    qInfo().noquote() << "[host] clipboard:" << address;

    Walk walk(&page, walkAt >= 0 ? args.value(walkAt + 1, QStringLiteral("shots")) : QString());
    if (walkAt >= 0)
        walk.start();
    if (args.contains(QStringLiteral("--rows")))
        QTimer::singleShot(500, &app, [address] { add_rows(address); });
    const int code = app.exec();
    Q_UNUSED(bridge);
    return code;
}
