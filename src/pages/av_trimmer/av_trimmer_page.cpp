#include "pages/av_trimmer/av_trimmer_page.h"

#include "main_window/main_window.h"
#include "media/file_filter.h"
#include "ui_av_trimmer_page.h"

AVTrimmerPage::AVTrimmerPage(QWidget *parent)
    : ToolPageFrame(parent)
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
    Q_UNUSED(avFileInfo)
    MainWindow::instance()->onBtnTrimmerClicked();
}
