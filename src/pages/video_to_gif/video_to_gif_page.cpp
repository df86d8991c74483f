#include "pages/video_to_gif/video_to_gif_page.h"

#include "main_window/main_window.h"
#include "media/file_filter.h"
#include "ui_video_to_gif_page.h"

VideoToGifPage::VideoToGifPage(QWidget *parent)
    : ToolPageFrame(parent)
    , ui(new Ui::VideoToGifPage)
{
    ui->setupUi(this);
    PageValues values;
    values.convertType = Database::ToGif;
    values.image = QStringLiteral(":/image/add_file_togif@2x.png");
    values.title = QT_TR_NOOP("Video to GIF");
    values.processingText = QT_TR_NOOP("Video to GIF");
    values.actionText = QT_TR_NOOP("Convert All");
    values.fileFilter = FileFilter::videoFilter();
    values.suffixes = FileFilter::videoSuffixList();
    values.videoFrameRequired = true;
    values.followsPageFormat = true;
    values.cutDialogAfterSingleAdd = true;
    initFrame(ui, ui->page_processing_stackWidget, ui->avconverterListWidget, nullptr, values);
}

VideoToGifPage::~VideoToGifPage()
{
    delete ui;
}

void VideoToGifPage::onFileAdded(const AVFileParseWorker::AVFileInfo &avFileInfo)
{
    Q_UNUSED(avFileInfo)
    MainWindow::instance()->onBtnVideoToGifClicked();
}
