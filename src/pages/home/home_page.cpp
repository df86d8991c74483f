#include "pages/home/home_page.h"

#include <QEvent>
#include <QUrl>

#include "common/utils_file.h"
#include "network/ganalytics.h"
#include "ui_home_page.h"

const char HomePage::kWebSite[] = "https://www.tonvexa.com";

HomePage::HomePage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::HomePage)
{
    ui->setupUi(this);
    loadDifProduct();
    initConnect();
}

HomePage::~HomePage() { }

void HomePage::loadDifProduct()
{
    initAudioEnhancer();
}

void HomePage::initAudioEnhancer() { }

void HomePage::initConnect()
{
    const auto asks = [this](QAbstractButton *button, HomePageType type) {
        connect(button, &QAbstractButton::clicked, this,
                [this, type] { emit sButtonClicked(type, false, false); });
    };
    const auto opens = [this](QAbstractButton *button, const char *path, const char *eventName) {
        connect(button, &QAbstractButton::clicked, this,
                [this, path, eventName] { openWebPage(path, eventName); });
    };
    asks(ui->btnConverter, Converter);
    asks(ui->btnCompressor, Compressor);
    asks(ui->btnVideoToGif, VideoToGif);
    asks(ui->btnTrimmer, Trimmer);
    asks(ui->btnMerger, Merger);
    asks(ui->btnImageConverter, ImageConverter);
    opens(ui->btnVideoDownloader, "/online-video-download-2/", "click_Video_Downloader");
    opens(ui->btnMP3Downloader, "/free-mp3-finder-online-5/", "click_MP3_Downloader");
    opens(ui->btnBackgroundRemover, "/background-remover/remove-background-from-image/",
          "click_Background_Remover");
    opens(ui->btnWatermarkRemover, "/watermark-remover/remove-watermark-from-photo/",
          "click_Watermark_Remover");
    asks(ui->btnDownloader, Downloader);
}

void HomePage::openWebPage(const char *path, const char *eventName)
{
    const QUrl url(QLatin1String(kWebSite) + QLatin1String(path), QUrl::TolerantMode);
    open_with_desktop(url);
    GAnalytics::instance()->sendEvent(QLatin1String(eventName));
}

void HomePage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        return;
    }
    QWidget::changeEvent(event);
}
