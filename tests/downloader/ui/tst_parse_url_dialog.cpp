// The batch download dialog over the real download engine: the stored "settings_" choices, the
// address box, the request that reaches the library (pages of the test server on 127.0.0.1) and
// the tasks it queues.
#include "base/url_config.h"
#include "client_configuration.h"
#include "common/utils_net.h"
#include "downloader/download_helper.h"
#include "downloader/downloader_config.h"
#include "downloader/downloader_data_manage.h"
#include "downloader/downloader_storage_path.h"
#include "downloader/ormelmobileutil.h"
#include "downloader/ui/parse_url_dialog.h"
#include "downloader_test_helpers.h"
#include "media_factory.h"
#include "test_http_server.h"
#include "widget_test_helpers.h"
#include "widgets/std_icon_dropdown.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

using namespace widget_test;

namespace {

const int kWaitMs = 30000;

struct Form
{
    explicit Form(ParseUrlDialog *d)
        : urls(child<QTextEdit>(d, "textEdit_urls"))
        , hint(child<QWidget>(d, "widget_invalidUrl"))
        , download(child<QPushButton>(d, "button_download"))
        , format(child<StdIconDropdown>(d, "combobox_mediaFormat"))
        , video(child<StdIconDropdown>(d, "combobox_videoQuality"))
        , audio(child<StdIconDropdown>(d, "combobox_audioQuality"))
        , subtitles(child<QCheckBox>(d, "checkboxDownloadSubtitles"))
        , language(child<StdIconDropdown>(d, "comboboxSubtitlesLang"))
        , folder(child<QLineEdit>(d, "parseLocationEdit"))
        , dialog(d)
    {
    }
    void select(QComboBox *box, const QVariant &value) const
    {
        box->setCurrentIndex(box->findData(value));
    }
    bool shown(QWidget *w) const { return w->isVisibleTo(dialog); }

    QTextEdit *urls;
    QWidget *hint;
    QPushButton *download;
    StdIconDropdown *format;
    StdIconDropdown *video;
    StdIconDropdown *audio;
    QCheckBox *subtitles;
    StdIconDropdown *language;
    QLineEdit *folder;
    ParseUrlDialog *dialog;
};

} // namespace

class TestParseUrlDialog : public QObject
{
    Q_OBJECT

private:
    DownloaderConfig *config() { return DownloaderConfig::Instance(); }

    QList<LibraryItemPtr> queued(const std::function<void()> &call)
    {
        return queued_tasks(call, m_tasks);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        serve_client_configuration(m_server, {{"productUrl", ""}});
        m_bridge = new Ormelmobileutil();
        DownloaderDataManage::instance();
        QVERIFY(m_storage.isValid());
        MediaFactory media(m_storage.filePath("media"));
        QFile clip(media.video("clip.mp4"));
        QVERIFY2(clip.open(QIODevice::ReadOnly), qPrintable(media.lastError()));
        TestHttpServer::FileOptions options;
        options.contentType = "video/mp4";
        m_server.serveFile("/clip.mp4", clip.readAll(), options);
    }
    void cleanupTestCase() { delete m_bridge; }

    void init()
    {
        config()->setSettingMediaFormat(QString());
        config()->setSettingVideoDownloadQuality(0);
        config()->setSettingAudioDownloadQuality(0);
        config()->setSettingDownloadSubtitle(false);
        config()->setSettingSubtitleLanguage(QString());
        DownloaderStoragePath::setStoragePath(m_storage.path() + "/");
    }
    void cleanup()
    {
        for (const LibraryItemPtr &task : qAsConst(m_tasks))
            DownloaderDataManage::instance()->removeLibrary(task->fileId, true);
        m_tasks.clear();
        reject_visible_dialogs();
    }

    void nothingStoredShowsTheDefaults()
    {
        ParseUrlDialog dialog(nullptr);
        const Form f(&dialog);
        QCOMPARE(dialog.objectName(), QString("ParseUrlDialog"));
        QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(dialog.testAttribute(Qt::WA_TranslucentBackground));
        QCOMPARE(child<QLabel>(&dialog, "label_3")->text(), QString("Download in Batches"));
        QCOMPARE(f.format->currentText(), QString("MP4"));
        QCOMPARE(f.format->currentData().toString(), QString("mp4"));
        QCOMPARE(f.video->currentData().toInt(), 8640);
        QCOMPARE(f.audio->currentData().toInt(), 512);
        QVERIFY(f.shown(f.video));
        QVERIFY(!f.shown(f.audio));
        QCOMPARE(f.language->count(), 184);
        QCOMPARE(f.language->currentData().toString(), QString("en"));
        QCOMPARE(f.language->currentText(), QString("English"));
        QVERIFY(!f.subtitles->isChecked());
        QVERIFY(!f.language->isEnabled());
        QVERIFY(!f.download->isEnabled());
        QVERIFY(!f.shown(f.hint));
        QCOMPARE(f.folder->text(), DownloaderStoragePath::storagePath());
        QCOMPARE(f.folder->cursorPosition(), 0);
        QVERIFY(is_url(child<QLabel>(&dialog, "label_tipUrlDemo")->text()));
        // The subtitles box enables the language list while checked.
        f.subtitles->click();
        QVERIFY(f.language->isEnabled());
    }

    void storedChoicesAreShown()
    {
        config()->setSettingMediaFormat("mp3");
        config()->setSettingVideoDownloadQuality(720);
        config()->setSettingAudioDownloadQuality(128);
        config()->setSettingDownloadSubtitle(true);
        config()->setSettingSubtitleLanguage("de");
        ParseUrlDialog dialog(nullptr);
        const Form f(&dialog);
        QCOMPARE(f.format->currentData().toString(), QString("mp3"));
        QVERIFY(f.shown(f.audio));
        QVERIFY(!f.shown(f.video));
        QCOMPARE(f.video->currentData().toInt(), 720);
        QCOMPARE(f.audio->currentData().toInt(), 128);
        QVERIFY(f.subtitles->isChecked());
        QVERIFY(f.language->isEnabled());
        QCOMPARE(f.language->currentData().toString(), QString("de"));

        // Each quality list keeps its own item across format changes.
        f.select(f.format, "mp4");
        QVERIFY(f.shown(f.video) && !f.shown(f.audio));
        f.select(f.video, 480);
        f.select(f.format, "mp3");
        f.select(f.format, "mp4");
        QCOMPARE(f.video->currentData().toInt(), 480);
        QCOMPARE(f.audio->currentData().toInt(), 128);
    }

    void addressBoxDecidesDownloadAndHint_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("hint");
        QTest::addColumn<QString>("colour");
        QTest::newRow("empty") << "" << false << false << "#787878";
        QTest::newRow("blanks only") << "   " << false << true << "#101417";
        QTest::newRow("only words") << "hello\nworld" << false << true << "#101417";
        QTest::newRow("address after words on a line")
            << "see https://a.example/v" << false << true << "#101417";
        QTest::newRow("mix") << "words\nhttps://a.example/v\nmore" << true << false << "#101417";
        QTest::newRow("one address") << "www.example.com/v" << true << false << "#101417";
    }
    void addressBoxDecidesDownloadAndHint()
    {
        QFETCH(QString, text);
        QFETCH(bool, enabled);
        QFETCH(bool, hint);
        QFETCH(QString, colour);
        ParseUrlDialog dialog(nullptr);
        const Form f(&dialog);
        f.urls->setPlainText("something");
        f.urls->setPlainText(text);
        QCOMPARE(f.download->isEnabled(), enabled);
        QCOMPARE(f.shown(f.hint), hint);
        QVERIFY(f.urls->styleSheet().contains(colour));
    }

    void setUrlsTrimsTheText()
    {
        ParseUrlDialog dialog(nullptr);
        const Form f(&dialog);
        dialog.setUrls("  \n https://a.example/v\nhttps://b.example/w \n\n");
        QCOMPARE(f.urls->toPlainText(), QString("https://a.example/v\nhttps://b.example/w"));
        QVERIFY(f.download->isEnabled());
    }

    // Download stores every choice and queues one task per distinct address with the quality of
    // the chosen format.
    void downloadStoresChoicesAndQueuesTasks_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("video");
        QTest::addColumn<int>("audio");
        QTest::addColumn<int>("quality");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("tasks");
        QTest::newRow("mp4 best") << "mp4" << 8640 << 512 << 8640 << QStringList {"/p/a"} << 1;
        QTest::newRow("mp3 best") << "mp3" << 8640 << 512 << 512 << QStringList {"/p/a"} << 1;
        QTest::newRow("mp4 720, audio low")
            << "mp4" << 720 << 128 << 720 << QStringList {"/p/a", "/p/b"} << 2;
        QTest::newRow("one address on two lines")
            << "mp3" << 480 << 192 << 192 << QStringList {"/p/a", "not an address", " /p/a "} << 1;
    }
    void downloadStoresChoicesAndQueuesTasks()
    {
        QFETCH(QString, format);
        QFETCH(int, video);
        QFETCH(int, audio);
        QFETCH(int, quality);
        QFETCH(QStringList, lines);
        QFETCH(int, tasks);
        // Lines that name a path of the test server become its addresses, blanks kept.
        QStringList text;
        for (QString line : lines) {
            const QString path = line.trimmed();
            text << (path.startsWith('/') ? line.replace(path, m_server.url(path).toString())
                                          : line);
        }

        ParseUrlDialog dialog(nullptr);
        const Form f(&dialog);
        dialog.setUrls(text.join('\n'));
        f.select(f.format, format);
        f.select(f.video, video);
        f.select(f.audio, audio);
        int result = -1;
        const QList<LibraryItemPtr> queued =
            this->queued([&] { result = exec_with(&dialog, [&] { f.download->click(); }); });
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(queued.size(), tasks);
        for (const LibraryItemPtr &task : queued) {
            QCOMPARE(task->quality, quality);
            QCOMPARE(task->format, format);
        }
        QCOMPARE(config()->getSettingMediaFormat(), format);
        QCOMPARE(config()->getSettingVideoDownloadQuality(), video);
        QCOMPARE(config()->getSettingAudioDownloadQuality(), audio);
    }

    // Unchecked subtitles keep the shown language stored, yet the library is asked for none: the
    // page's German track is not in its answer.
    void subtitlesLanguageReachesTheLibraryOnlyWhenChecked_data()
    {
        QTest::addColumn<bool>("checked");
        QTest::newRow("checked") << true;
        QTest::newRow("unchecked") << false;
    }
    void subtitlesLanguageReachesTheLibraryOnlyWhenChecked()
    {
        QFETCH(bool, checked);
        const QByteArray page = checked ? "/sub/on" : "/sub/off";
        serve_page_with_german_track(m_server, page, "/clip.mp4");
        ParseAnswers answers(m_bridge);

        ParseUrlDialog dialog(nullptr);
        const Form f(&dialog);
        dialog.setUrls(m_server.url(QString::fromLatin1(page)).toString());
        f.subtitles->setChecked(checked);
        f.select(f.language, "de");
        const QList<LibraryItemPtr> queued = this->queued([&] { dialog.onDownloadClicked(); });
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(queued.size(), 1);
        QCOMPARE(config()->isSettingDownloadSubtitle(), checked);
        QCOMPARE(config()->getSettingSubtitleLanguage(), QString("de"));
        QTRY_COMPARE_WITH_TIMEOUT(answers.count(), 1, kWaitMs);
        const QJsonObject answer = answers.json(0);
        QVERIFY2(!answer.isEmpty(), qPrintable(answers.text(0)));
        QCOMPARE(answer.value("name").toString(), QString("Clip"));
        QCOMPARE(answer.value("subtitles").toString(),
                 checked ? m_server.url("/de.vtt").toString() : QString());
    }

    void downloadWithoutAddressShowsHintAndStoresNothing()
    {
        ParseUrlDialog dialog(nullptr);
        const Form f(&dialog);
        dialog.setUrls("no address here");
        f.select(f.format, "mp3");
        const QList<LibraryItemPtr> queued = this->queued([&] { dialog.onDownloadClicked(); });
        QVERIFY(queued.isEmpty());
        QVERIFY(f.shown(f.hint));
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(config()->getSettingMediaFormat(), QString());
    }

    // The login question stops the download after the dialog closed: Rejected, no task, the
    // choices stored all the same.
    void loginCheckRejectsButKeepsTheChoices()
    {
        ParseUrlDialog dialog(nullptr);
        const Form f(&dialog);
        dialog.setUrls("https://www.instagram.com/p/abc/");
        f.select(f.format, "mp3");
        int result = -1;
        const QList<LibraryItemPtr> queued = this->queued([&] {
            result = exec_with(&dialog, [&] {
                QVERIFY(
                    with_modal([](QWidget *box) { child<QPushButton>(box, "btnCancel")->click(); },
                               [&] { f.download->click(); }));
            });
        });
        QCOMPARE(result, int(QDialog::Rejected));
        QVERIFY(queued.isEmpty());
        QCOMPARE(config()->getSettingMediaFormat(), QString("mp3"));
    }

    // Return and Enter neither close the dialog nor press a button, wherever the focus is but in
    // the address box; Esc rejects.
    void returnIsSwallowedEscRejects()
    {
        ParseUrlDialog dialog(nullptr);
        const Form f(&dialog);
        dialog.setUrls(m_server.url("/p/keys").toString());
        bool stayed = false;
        int result = -1;
        const QList<LibraryItemPtr> queued = this->queued([&] {
            result = exec_with(&dialog, [&] {
                for (QWidget *focus :
                     {static_cast<QWidget *>(f.download), static_cast<QWidget *>(f.subtitles),
                      static_cast<QWidget *>(f.format)}) {
                    focus->setFocus();
                    QTest::keyClick(focus, Qt::Key_Return);
                    QTest::keyClick(focus, Qt::Key_Enter);
                }
                stayed = dialog.isVisible();
                key_click(&dialog, Qt::Key_Escape);
            });
        });
        QVERIFY(stayed);
        QCOMPARE(result, int(QDialog::Rejected));
        QVERIFY(queued.isEmpty());
    }

    // The folder picked is stored at once and stays after Close; a cancelled picker changes
    // nothing.
    void chosenFolderIsStoredAtOnce()
    {
        const QString before = DownloaderStoragePath::storagePath();
        QTemporaryDir other;
        ParseUrlDialog dialog(nullptr);
        const Form f(&dialog);
        QSignalSpy changed(DownloaderStoragePath::Instance(),
                           &DownloaderStoragePath::sStoragePathChanged);

        QVERIFY(with_modal([](QWidget *picker) { static_cast<QDialog *>(picker)->reject(); },
                           [&] { dialog.onBtnChangeFolderClicked(); }));
        QCOMPARE(DownloaderStoragePath::storagePath(), before);
        QVERIFY(changed.isEmpty());

        QVERIFY(with_modal(
            [&](QWidget *picker) {
                auto *files = qobject_cast<QFileDialog *>(picker);
                QVERIFY(files);
                QCOMPARE(QDir(files->directory()).absolutePath(), QDir(before).absolutePath());
                files->setDirectory(other.path());
                static_cast<QDialog *>(files)->accept();
            },
            [&] { dialog.onBtnChangeFolderClicked(); }));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(QDir(f.folder->text()).absolutePath(), QDir(other.path()).absolutePath());
        QCOMPARE(f.folder->cursorPosition(), 0);

        exec_with(&dialog, [&] { child<QPushButton>(&dialog, "btnClose")->click(); });
        QCOMPARE(QDir(DownloaderStoragePath::storagePath()).absolutePath(),
                 QDir(other.path()).absolutePath());
    }

private:
    TestHttpServer m_server;
    Ormelmobileutil *m_bridge = nullptr;
    QTemporaryDir m_storage;
    QList<LibraryItemPtr> m_tasks;
};

QTEST_MAIN(TestParseUrlDialog)
#include "tst_parse_url_dialog.moc"
