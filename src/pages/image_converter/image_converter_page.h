#pragma once

#include "common/image_output_format.h"
#include "pages/frame/tool_page_frame.h"
#include "pages/image_converter/image_file_parse_worker.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace Ui {
class ImageConverterPage;
class ImageFormatBar;
} // namespace Ui

class ImageConverterListItemWidget;
class ImageConverterListWidget;

// The image converter's page of the main window: the Processing view (the list of images to
// convert, each row with its own ImageConvertJob in the job manager from the start) and the
// Finished view (this tool's history), on the tool page frame. Images are checked by a worker of
// their own. The settings bar chooses the output type of the whole list (remembered in the
// settings). GUI thread only.
class ImageConverterPage : public ToolPageFrame
{
    Q_OBJECT

public:
    explicit ImageConverterPage(WindowServices &services, QWidget *parent = nullptr);
    ~ImageConverterPage() override;

    // Adds the files and the images in the folders of `paths` in the background.
    void doAddFileAsync(const QStringList &paths) override;
    // The format new rows get.
    ImageOutputFormat pageOutputFormat() const { return m_pageOutputFormat; }

public slots:
    void onFileAdded(const ImageFileParseWorker::ImageFileInfo &fileInfo);
    void onItemConvertFinished(ImageConverterListItemWidget *item);
    void onBtnSelectOutputFormatClicked() override;
    void onOutputFormatSelected(int index);
    void onImageOutputFormatChanged(const ImageOutputFormat &fmt);

protected:
    QPushButton *formatButton() const override;
    QString formatDescription() const override;
    void retranslatePage() override;

private:
    const std::unique_ptr<Ui::ImageConverterPage> ui;
    const std::unique_ptr<Ui::ImageFormatBar> m_bar;
    ImageConverterListWidget *m_list = nullptr;
    ImageOutputFormat m_pageOutputFormat;
};
