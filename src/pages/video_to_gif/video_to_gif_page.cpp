#include "pages/video_to_gif/video_to_gif_page.h"

#include "interfaces/window_services.h"
#include "media/file_filter.h"
#include "pages/frame/tool_page_form.h"
#include "pages/rows/av_converter_list_widget.h"
#include "pages/rows/av_converter_list_widget_item.h"
#include "pages/video_to_gif/video_to_gif_list_item_widget.h"

VideoToGifPage::VideoToGifPage(WindowServices &services, QWidget *parent)
    : ToolPageFrame(services, parent)
    , ui(new Ui::VideoToGifPage)
    , m_list(new AVConverterListWidget)
{
    m_list->setObjectName(QStringLiteral("avconverterListWidget"));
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
    values.addFilesPadding = 12;
    values.listBottomMargin = 44;
    initFrame(ui.get(), m_list, values);
}

VideoToGifPage::~VideoToGifPage() { }

void VideoToGifPage::onItemConvertFinished(VideoToGifListItemWidget *item)
{
    ToolPageFrame::onItemConvertFinished(item);
}

void VideoToGifPage::onFileAdded(const AVFileParseWorker::AVFileInfo &avFileInfo)
{
    ++addedFileCount;
    showAddedFile(WindowPage::VideoToGif);

    auto *record = new AVConverterListWidgetItem(Database::ToGif);
    fillParsedRecord(record, avFileInfo);
    m_list->addItem(record);
    addItemToList(record);

    m_list->scrollToBottom();
    updateUI();
}

void VideoToGifPage::addItemToList(AVConverterListWidgetItem *item)
{
    auto *row = new VideoToGifListItemWidget(item, windowServices());
    row->updateUI();
    m_list->setItemWidget(item, row);
    connect(row, &VideoToGifListItemWidget::removeClicked, this,
            &VideoToGifPage::removeItemFromList);
    connect(row, &VideoToGifListItemWidget::finished, this,
            qOverload<VideoToGifListItemWidget *>(&VideoToGifPage::onItemConvertFinished));
}
