#include "pages/image_converter/image_converter_page.h"

#include "main_window/main_window.h"

ImageConverterPage::ImageConverterPage(QWidget *parent)
    : QWidget(parent)
{
}

void ImageConverterPage::onFileAdded(const QString &imagePath)
{
    Q_UNUSED(imagePath)
    MainWindow::instance()->onBtnImageConverterClicked();
}
