#include <QDesktopServices>
#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QUrl>

#include "filing_test_helpers.h"
#include "pages/home/home_page.h"
#include "pages/home/home_page_btn_2.h"
#include "widget_test_helpers.h"
#include "widgets/hover_move_wd.h"

using namespace widget_test;

namespace {

// Takes the addresses the page asks the desktop to open, instead of a browser.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void openUrl(const QUrl &url) { urls << url; }
};

} // namespace

class TestHomePage : public QObject
{
    Q_OBJECT

    UrlCatcher m_catcher;

private slots:
    void initTestCase()
    {
        qRegisterMetaType<HomePage::HomePageType>();
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_catcher, "openUrl");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_catcher, "openUrl");
    }
    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    }
    void init() { m_catcher.urls.clear(); }

    void showsCardLayoutAlsoAfterLanguageChange()
    {
        HomePage page;
        auto *stack = child<QStackedWidget>(&page, "stackedWidget");
        QCOMPARE(stack->currentIndex(), 1);
        QCOMPARE(stack->currentWidget()->objectName(), QString("home_qx_new"));
        QCOMPARE(stack->widget(0)->objectName(), QString("home_qx"));
        QCOMPARE(child<QLabel>(&page, "label_4")->text(), QString("Converter"));

        // Something set a text on a tile: the re-translation empties it again.
        child<QAbstractButton>(&page, "trimmer_video_btn")->setText("stale");
        child<QAbstractButton>(&page, "btnConverter")->setText("stale");
        TableTranslator translator;
        translator.add("HomePage", "Converter", "Konverter");
        translator.add("HomePage", "Start Now", "Jetzt starten");
        translator.add("HomePage", "Video Tools", "Videowerkzeuge");
        translator.add("HomePage",
                       "Compress video/audio file size while keeping the original quality.",
                       "Kleiner.");
        QVERIFY(QCoreApplication::installTranslator(&translator));
        // The change reaches the widgets through the event loop.
        QTRY_COMPARE_WITH_TIMEOUT(child<QLabel>(&page, "label_4")->text(), QString("Konverter"),
                                  2000);
        QCOMPARE(stack->currentIndex(), 1);
        QCOMPARE(child<QLabel>(&page, "label_8")->text(), QString("Kleiner."));
        QCOMPARE(child<QLabel>(&page, "label_2")->text(), QString("Videowerkzeuge"));
        for (const char *name : {"converter_btn_2", "compressor_btn_2", "download_btn_2"})
            QCOMPARE(child<QAbstractButton>(&page, name)->text(), QString("Jetzt starten"));
        QCOMPARE(child<QAbstractButton>(&page, "trimmer_video_btn")->text(), QString());
        QCOMPARE(child<QAbstractButton>(&page, "btnConverter")->text(), QString());
        QCoreApplication::removeTranslator(&translator);
        QTRY_COMPARE_WITH_TIMEOUT(child<QLabel>(&page, "label_4")->text(), QString("Converter"),
                                  2000);
    }

    void visibleLayoutIsInert()
    {
        HomePage page;
        page.resize(921, 770);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QSignalSpy asked(&page, &HomePage::sButtonClicked);
        const int eventsBefore = queued_event_names().size();

        for (const char *name : {"converter_btn", "compressor_btn", "download_btn"}) {
            auto *card = child<HoverMoveWd>(&page, name);
            QSignalSpy pressed(card, &HoverMoveWd::sClicked);
            QTest::mouseClick(card, Qt::LeftButton, Qt::NoModifier, QPoint(100, 40));
            QCOMPARE(pressed.count(), 1); // the card did take the press
        }
        for (const char *name :
             {"converter_btn_2", "compressor_btn_2", "download_btn_2", "trimmer_video_btn",
              "crop_video_btn", "merge_video_btn", "video_to_gif_btn", "image_conver_btn"}) {
            auto *button = child<QAbstractButton>(&page, name);
            QSignalSpy clicked(button, &QAbstractButton::clicked);
            QTest::mouseClick(button, Qt::LeftButton);
            QCOMPARE(clicked.count(), 1);
        }
        QCOMPARE(asked.count(), 0);
        QCOMPARE(m_catcher.urls, QList<QUrl>());
        QCOMPARE(events_since(eventsBefore), QStringList());
    }

    void connectedButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("type"); // 0: the button opens a web page
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("event");
        QTest::newRow("converter") << "btnConverter" << 1 << ""
                                   << "";
        QTest::newRow("downloader") << "btnDownloader" << 2 << ""
                                    << "";
        QTest::newRow("compressor") << "btnCompressor" << 3 << ""
                                    << "";
        QTest::newRow("video to gif") << "btnVideoToGif" << 4 << ""
                                      << "";
        QTest::newRow("trimmer") << "btnTrimmer" << 5 << ""
                                 << "";
        QTest::newRow("merger") << "btnMerger" << 6 << ""
                                << "";
        QTest::newRow("image converter") << "btnImageConverter" << 7 << ""
                                         << "";
        QTest::newRow("video downloader")
            << "btnVideoDownloader" << 0 << "https://www.tonvexa.com/online-video-download-2/"
            << "click_Video_Downloader";
        QTest::newRow("mp3 downloader")
            << "btnMP3Downloader" << 0 << "https://www.tonvexa.com/free-mp3-finder-online-5/"
            << "click_MP3_Downloader";
        QTest::newRow("background remover")
            << "btnBackgroundRemover" << 0
            << "https://www.tonvexa.com/background-remover/remove-background-from-image/"
            << "click_Background_Remover";
        QTest::newRow("watermark remover")
            << "btnWatermarkRemover" << 0
            << "https://www.tonvexa.com/watermark-remover/remove-watermark-from-photo/"
            << "click_Watermark_Remover";
    }

    void connectedButtons()
    {
        QFETCH(QString, button);
        QFETCH(int, type);
        QFETCH(QString, url);
        QFETCH(QString, event);
        HomePage page;
        QSignalSpy asked(&page, &HomePage::sButtonClicked);
        const int eventsBefore = queued_event_names().size();

        // The buttons sit on the layout that is never shown; a programmatic click still reaches
        // them.
        child<QAbstractButton>(&page, qPrintable(button))->click();

        if (type) {
            QCOMPARE(asked.count(), 1);
            QCOMPARE(asked.at(0).at(0).value<HomePage::HomePageType>(),
                     HomePage::HomePageType(type));
            QCOMPARE(asked.at(0).at(1).toBool(), false);
            QCOMPARE(asked.at(0).at(2).toBool(), false);
            QCOMPARE(m_catcher.urls, QList<QUrl>());
            QCOMPARE(events_since(eventsBefore), QStringList());
        } else {
            QCOMPARE(asked.count(), 0);
            QCOMPARE(m_catcher.urls, QList<QUrl> {QUrl(url)});
            QCOMPARE(events_since(eventsBefore), QStringList {event});
        }
    }
};

QTEST_MAIN(TestHomePage)
#include "tst_home_page.moc"
