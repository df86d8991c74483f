#include "pages/video_to_gif/video_to_gif_page.h"

#include "media/file_filter.h"
#include "pages/common/av_converter_list_widget_item.h"
#include "pages/common/window_services.h"
#include "pages/video_to_gif/video_to_gif_list_item_widget.h"
#include "ui_video_to_gif_page.h"

VideoToGifPage::VideoToGifPage(WindowServices &services, QWidget *parent)
    : ToolPageFrame(services, parent)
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
    ++addedFileCount;
    if (takePageSwitch())
        windowServices().showPage(WindowPage::VideoToGif);
    ui->btnProcessing->click();

    auto *record = new AVConverterListWidgetItem(Database::ToGif);
    record->setSizeHint(QSize(600, 116));
    record->setFileName(avFileInfo.path);
    record->setThumbnail(avFileInfo.thumbnail);
    record->setMediaInfo(avFileInfo.mediaInfo);
    ui->avconverterListWidget->addItem(record);
    addItemToList(record);

    ui->avconverterListWidget->scrollToBottom();
    updateUI();
}

void VideoToGifPage::addItemToList(AVConverterListWidgetItem *item)
{
    auto *row = new VideoToGifListItemWidget(item, windowServices());
    row->updateUI();
    ui->avconverterListWidget->setItemWidget(item, row);
    connect(row, &VideoToGifListItemWidget::removeClicked, this, &VideoToGifPage::removeItemFromList);
    connect(row, &VideoToGifListItemWidget::finished, this, &VideoToGifPage::onItemConvertFinished);
}
