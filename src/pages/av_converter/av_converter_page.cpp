#include "pages/av_converter/av_converter_page.h"

#include "main_window/main_window.h"
#include "media/file_filter.h"
#include "pages/common/page_add_files.h"

AVConverterPage::AVConverterPage(QWidget *parent)
    : QWidget(parent)
    , m_addFileRunner(new AddFileRunner(this))
{
}

void AVConverterPage::addAudioFile()
{
    const QString file = choose_file_to_add(this, tr("Select file"), FileFilter::mediaFilter());
    if (!file.isEmpty())
        doAddFileAsync({file}, true);
}

void AVConverterPage::onBtnAddFilesClicked()
{
    const QStringList files = choose_files_to_add(this, tr("Select files"), FileFilter::mediaFilter());
    if (!files.isEmpty())
        doAddFileAsync(files, false);
}

void AVConverterPage::doAddFileAsync(const QStringList &files, bool openAudioSetting)
{
    // No rows yet, so no audio settings to open afterwards.
    Q_UNUSED(openAudioSetting)
    start_av_file_parse(m_addFileRunner, this, &AVConverterPage::onFileAdded, files, FileFilter::mediaSuffixList());
}

void AVConverterPage::onFileAdded(const AVFileParseWorker::AVFileInfo &avFileInfo)
{
    Q_UNUSED(avFileInfo)
    MainWindow::instance()->onBtnConverterClicked();
}
