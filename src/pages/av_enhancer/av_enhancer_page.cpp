#include "pages/av_enhancer/av_enhancer_page.h"

#include "main_window/main_window.h"
#include "media/file_filter.h"
#include "pages/common/page_add_files.h"

AVEnhancerPage::AVEnhancerPage(QWidget *parent)
    : QWidget(parent)
    , m_addFileRunner(new AddFileRunner(this))
{
}

void AVEnhancerPage::doAddFileAsync(const QStringList &files)
{
    start_av_file_parse(m_addFileRunner, this, &AVEnhancerPage::onFileAdded, files, FileFilter::audioSuffixList());
}

void AVEnhancerPage::onFileAdded(const AVFileParseWorker::AVFileInfo &avFileInfo)
{
    Q_UNUSED(avFileInfo)
    MainWindow::instance()->onBtnEnhancerClicked();
}
