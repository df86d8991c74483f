#include "pages/av_trimmer/av_trimmer_page.h"

#include "media/file_filter.h"
#include "pages/common/av_converter_list_item_widget.h"
#include "pages/common/av_converter_list_widget_item.h"
#include "pages/common/window_services.h"
#include "ui_av_trimmer_page.h"

#include <QFileInfo>

AVTrimmerPage::AVTrimmerPage(WindowServices &services, QWidget *parent)
    : ToolPageFrame(services, parent)
    , ui(new Ui::AVTrimmerPage)
{
    ui->setupUi(this);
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
    initFrame(ui, ui->page_processing_stackWidget, ui->avconverterListWidget, ui->btnSelectOutputFormat, values);
}

AVTrimmerPage::~AVTrimmerPage()
{
    delete ui;
}

void AVTrimmerPage::onFileAdded(const AVFileParseWorker::AVFileInfo &avFileInfo)
{
    ++addedFileCount;
    if (takePageSwitch())
        windowServices().showPage(WindowPage::Trimmer);
    ui->btnProcessing->click();

    auto *record = new AVConverterListWidgetItem(Database::Trim);
    record->setSizeHint(QSize(600, 116));
    record->setFileName(avFileInfo.path);
    record->setThumbnail(avFileInfo.thumbnail);
    record->setMediaInfo(avFileInfo.mediaInfo);
    ui->avconverterListWidget->addItem(record);
    addItemToList(record);

    ui->avconverterListWidget->scrollToBottom();
    updateUI();
}

void AVTrimmerPage::addItemToList(AVConverterListWidgetItem *item)
{
    AVConverterListItemWidget *row = install_converter_row(this, ui->avconverterListWidget, item);

    // A new row starts with its source's own format, whatever the page's format is.
    const bool hasVideo = item->getMediaInfo().video.hasVideo;
    AVOutputFormat format;
    format.suffix = QFileInfo(item->getFileName()).suffix().toUpper();
    format.mediaType = hasVideo ? 1 : 0;
    row->setOutputFormat(format);
    row->setVideoCutTip(hasVideo ? tr("Trim Video") : tr("Trim Audio"));
}
