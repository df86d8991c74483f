#include "main_window/tool_page_table.h"

#include <QWidget>

#include "pages/av_compressor/av_compressor_page.h"
#include "pages/av_converter/av_converter_page.h"
#include "pages/av_enhancer/av_enhancer_page.h"
#include "pages/av_merger/av_merger_page.h"
#include "pages/av_trimmer/av_trimmer_page.h"
#include "pages/home/home_page.h"
#include "pages/image_converter/image_converter_page.h"
#include "pages/video_to_gif/video_to_gif_page.h"

namespace {

template<class Page> QWidget *make_page(WindowServices &services)
{
    return new Page(services);
}

// A page of the stack that is an empty widget (the Products set-up fills its own).
QWidget *make_plain_page(WindowServices &)
{
    return new QWidget;
}

QWidget *make_home_page(WindowServices &)
{
    return new HomePage;
}

// The pages that take a file from outside: the list holding the one path goes to the add pipeline.
template<class Page> void add_file(QWidget *page, const QString &path)
{
    static_cast<Page *>(page)->doAddFileAsync({path});
}

void add_file_to_converter(QWidget *page, const QString &path)
{
    // No audio settings dialog afterwards.
    static_cast<AVConverterPage *>(page)->doAddFileAsync({path}, false);
}

void converter_home_request(QWidget *page, bool openFile, bool openAudioSetting)
{
    auto *converter = static_cast<AVConverterPage *>(page);
    if (openAudioSetting)
        converter->addAudioFile();
    else if (openFile)
        converter->onBtnAddFilesClicked();
}

void trimmer_home_request(QWidget *page, bool openFile, bool)
{
    if (openFile)
        static_cast<AVTrimmerPage *>(page)->onBtnAddFilesClicked();
}

} // namespace

const QVector<ToolPageEntry> &tool_page_table()
{
    static const QVector<ToolPageEntry> table = {
        {WindowPage::Home, "btnHome", "homePage", 0, QT_TRANSLATE_NOOP("MainWindow", "Home"),
         ":/image/home@2x.png", ":/image/home.hover@2x.png", nullptr, nullptr, 0, false, false,
         &make_home_page, nullptr, nullptr},
        {WindowPage::Converter, "btnConverter", "videoConvertPage", 3,
         QT_TRANSLATE_NOOP("MainWindow", "Converter"), ":/image/left.converter@2x.png",
         ":/image/left.converter.hover@2x.png", "home_Converter", "video_converter",
         HomePage::Converter, false, false, &make_page<AVConverterPage>, &add_file_to_converter,
         &converter_home_request},
        // Its entry hands the user to the download companion; its page stays empty.
        {WindowPage::Downloader, "btnDownloader", "downloaderPage", 6,
         QT_TRANSLATE_NOOP("MainWindow", "Downloader"), ":/image/left.downloader@2x.png",
         ":/image/left.downloader.hover@2x.png", "home_downloader", nullptr, HomePage::Downloader,
         false, false, &make_plain_page, nullptr, nullptr},
        {WindowPage::Compressor, "btnCompressor", "avCompressorPage", 1,
         QT_TRANSLATE_NOOP("MainWindow", "Compressor"), ":/image/compressor@2x.png",
         ":/image/compressor.hover@2x.png", "home_compressor", "video_compressor",
         HomePage::Compressor, false, false, &make_page<AVCompressorPage>,
         &add_file<AVCompressorPage>, nullptr},
        {WindowPage::Trimmer, "btnTrimmer", "videoTrimmerPage", 2,
         QT_TRANSLATE_NOOP("MainWindow", "Trimmer"), ":/image/left.trimmer@2x.png",
         ":/image/left.trimmer.hover@2x.png", "home_trimmer", "video_trimmer", HomePage::Trimmer,
         false, false, &make_page<AVTrimmerPage>, &add_file<AVTrimmerPage>, &trimmer_home_request},
        {WindowPage::Merger, "btnMerger", "videoMergerPage", 5,
         QT_TRANSLATE_NOOP("MainWindow", "Joiner"), ":/image/left.merger@2x.png",
         ":/image/left.merger.hover@2x.png", "home_merger", "video_merger", HomePage::Merger, false,
         false, &make_page<AVMergerPage>, &add_file<AVMergerPage>, nullptr},
        {WindowPage::ImageConverter, "btnImageConverter", "imageConverterPage", 7,
         QT_TRANSLATE_NOOP("MainWindow", "Image Converter"), ":/image/image_converter@2x.png",
         ":/image/image_converter.hover@2x.png", "home_image_converter", nullptr,
         HomePage::ImageConverter, false, false, &make_page<ImageConverterPage>, nullptr, nullptr},
        {WindowPage::VideoToGif, "btnVideoToGif", "videoToGifPage", 4,
         QT_TRANSLATE_NOOP("MainWindow", "Video to GIF"), ":/image/left.togif@2x.png",
         ":/image/left.togif.hover@2x.png", "home_GIF", nullptr, HomePage::VideoToGif, false, false,
         &make_page<VideoToGifPage>, nullptr, nullptr},
        {WindowPage::Enhancer, "btnEnhancer", "audioEnhancerPage", 9,
         QT_TRANSLATE_NOOP("MainWindow", "Audio Enhancer"), ":/image/home_menu/audio_enhancer.png",
         ":/image/home_menu/audio_enhancer_active.png", "home_enhancer", nullptr, 0, true, false,
         &make_page<AVEnhancerPage>, nullptr, nullptr},
        {WindowPage::Products, "btnProduct", "productPage", 8,
         QT_TRANSLATE_NOOP("MainWindow", "Products"), ":/image/products.png",
         ":/image/products_active.png", "home_products", nullptr, 0, false, true, &make_plain_page,
         nullptr, nullptr},
    };
    return table;
}

int tool_page_index(WindowPage page)
{
    const QVector<ToolPageEntry> &table = tool_page_table();
    for (int i = 0; i < table.size(); ++i) {
        if (table.at(i).id == page)
            return i;
    }
    Q_UNREACHABLE();
    return 0;
}

const ToolPageEntry &tool_page_entry(WindowPage page)
{
    return tool_page_table().at(tool_page_index(page));
}
