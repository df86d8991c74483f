#include "pages/av_compressor/av_compressor_page.h"

#include "main_window/main_window.h"
#include "media/file_filter.h"
#include "pages/common/page_add_files.h"

AVCompressorPage::AVCompressorPage(QWidget *parent)
    : QWidget(parent)
    , m_addFileRunner(new AddFileRunner(this))
{
}

void AVCompressorPage::doAddFileAsync(const QStringList &files)
{
    start_av_file_parse(m_addFileRunner, this, &AVCompressorPage::onFileAdded, files, FileFilter::mediaSuffixList());
}

void AVCompressorPage::onFileAdded(const AVFileParseWorker::AVFileInfo &avFileInfo)
{
    Q_UNUSED(avFileInfo)
    MainWindow::instance()->onBtnCompressorClicked();
}
