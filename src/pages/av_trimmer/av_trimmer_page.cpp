#include "pages/av_trimmer/av_trimmer_page.h"

#include "main_window/main_window.h"
#include "media/file_filter.h"
#include "pages/common/page_add_files.h"

AVTrimmerPage::AVTrimmerPage(QWidget *parent)
    : QWidget(parent)
    , m_addFileRunner(new AddFileRunner(this))
{
}

void AVTrimmerPage::onBtnAddFilesClicked()
{
    const QStringList files = choose_files_to_add(this, tr("Select files"), FileFilter::mediaFilter());
    if (!files.isEmpty())
        doAddFileAsync(files);
}

void AVTrimmerPage::doAddFileAsync(const QStringList &files)
{
    start_av_file_parse(m_addFileRunner, this, &AVTrimmerPage::onFileAdded, files, FileFilter::mediaSuffixList());
}

void AVTrimmerPage::onFileAdded(const AVFileParseWorker::AVFileInfo &avFileInfo)
{
    Q_UNUSED(avFileInfo)
    MainWindow::instance()->onBtnTrimmerClicked();
}
