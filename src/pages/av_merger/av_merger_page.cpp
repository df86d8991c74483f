#include "pages/av_merger/av_merger_page.h"

#include "main_window/main_window.h"
#include "media/file_filter.h"
#include "ui_av_merger_page.h"

AVMergerPage::AVMergerPage(QWidget *parent)
    : ToolPageFrame(parent)
    , ui(new Ui::AVMergerPage)
{
    ui->setupUi(this);
    PageValues values;
    values.convertType = Database::Merge;
    values.image = QStringLiteral(":/image/add_file_merger@2x.png");
    values.title = QT_TR_NOOP("Joiner");
    values.actionText = QT_TR_NOOP("Merge All");
    values.fileFilter = FileFilter::mediaFilter();
    values.suffixes = FileFilter::videoSuffixList();
    values.videoFrameRequired = true;
    values.followsPageFormat = true;
    values.updateOnJobStateChange = false;
    initFrame(ui, ui->page_processing_stackWidget, ui->avconverterListWidget, ui->btnSelectOutputFormat, values);
}

AVMergerPage::~AVMergerPage()
{
    delete ui;
}

void AVMergerPage::onFileAdded(const AVFileParseWorker::AVFileInfo &avFileInfo)
{
    Q_UNUSED(avFileInfo)
    MainWindow::instance()->onBtnMergerClicked();
}
