#include "pages/video_to_gif/video_to_gif_page.h"

#include "main_window/main_window.h"
#include "media/file_filter.h"
#include "pages/common/page_add_files.h"

VideoToGifPage::VideoToGifPage(QWidget *parent)
    : QWidget(parent)
    , m_addFileRunner(new AddFileRunner(this))
{
}

void VideoToGifPage::doAddFileAsync(const QStringList &files)
{
    start_av_file_parse(m_addFileRunner, this, &VideoToGifPage::onFileAdded, files, FileFilter::videoSuffixList(), true);
}

void VideoToGifPage::onFileAdded(const AVFileParseWorker::AVFileInfo &avFileInfo)
{
    Q_UNUSED(avFileInfo)
    MainWindow::instance()->onBtnVideoToGifClicked();
}
