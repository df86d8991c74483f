#include "pages/av_merger/av_merger_page.h"

#include "main_window/main_window.h"
#include "media/file_filter.h"
#include "pages/common/page_add_files.h"

AVMergerPage::AVMergerPage(QWidget *parent)
    : QWidget(parent)
    , m_addFileRunner(new AddFileRunner(this))
{
}

void AVMergerPage::doAddFileAsync(const QStringList &files)
{
    start_av_file_parse(m_addFileRunner, this, &AVMergerPage::onFileAdded, files, FileFilter::videoSuffixList(), true);
}

void AVMergerPage::onFileAdded(const AVFileParseWorker::AVFileInfo &avFileInfo)
{
    Q_UNUSED(avFileInfo)
    MainWindow::instance()->onBtnMergerClicked();
}
