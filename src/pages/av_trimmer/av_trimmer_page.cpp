#include "pages/av_trimmer/av_trimmer_page.h"

#include "interfaces/window_services.h"
#include "media/file_filter.h"
#include "pages/frame/tool_page_form.h"
#include "pages/rows/av_converter_list_item_widget.h"
#include "pages/rows/av_converter_list_widget.h"
#include "pages/rows/av_converter_list_widget_item.h"

#include <QFileInfo>

AVTrimmerPage::AVTrimmerPage(WindowServices &services, QWidget *parent)
    : ToolPageFrame(services, parent)
    , ui(new Ui::AVTrimmerPage)
    , m_list(new AVConverterListWidget)
{
    m_list->setObjectName(QStringLiteral("avconverterListWidget"));
    PageValues values;
    values.convertType = Database::Trim;
    values.image = QStringLiteral(":/image/add_file_trimmer@2x.png");
    values.title = QT_TR_NOOP("Trimmer");
    values.processingText = QT_TR_NOOP("Trimming");
    values.actionText = QT_TR_NOOP("Convert All");
    values.fileFilter = FileFilter::mediaFilter();
    values.suffixes = FileFilter::mediaSuffixList();
    values.followsPageFormat = true;
    values.cutDialogAfterSingleAdd = true;
    values.formatButton = true;
    values.listBottomMargin = 44;
    initFrame(ui.get(), m_list, values);
}

AVTrimmerPage::~AVTrimmerPage() { }

void AVTrimmerPage::onItemConvertFinished(AVConverterListItemWidget *item)
{
    ToolPageFrame::onItemConvertFinished(item);
}

void AVTrimmerPage::onFileAdded(const AVFileParseWorker::AVFileInfo &avFileInfo)
{
    ++addedFileCount;
    showAddedFile(WindowPage::Trimmer);

    auto *record = new AVConverterListWidgetItem(Database::Trim);
    fillParsedRecord(record, avFileInfo);
    m_list->addItem(record);
    addItemToList(record);

    m_list->scrollToBottom();
    updateUI();
}

void AVTrimmerPage::addItemToList(AVConverterListWidgetItem *item)
{
    AVConverterListItemWidget *row = install_converter_row(this, m_list, item);

    // A new row starts with its source's own format, whatever the page's format is.
    const bool hasVideo = item->getMediaInfo().video.hasVideo;
    AVOutputFormat format;
    format.suffix = QFileInfo(item->getFileName()).suffix().toUpper();
    format.mediaType = hasVideo ? 1 : 0;
    row->setOutputFormat(format);
    row->setVideoCutTip(hasVideo ? tr("Trim Video") : tr("Trim Audio"));
}
