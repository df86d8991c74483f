#include "pages/image_converter/converting_list/image_converter_list_widget.h"

#include "common/image_output_format.h"
#include "media/abstract_job.h"
#include "pages/image_converter/converting_list/image_converter_list_item_widget.h"
#include "pages/image_converter/converting_list/image_converter_list_widget_item.h"

namespace {

ImageConverterListItemWidget *as_row(QWidget *widget)
{
    return qobject_cast<ImageConverterListItemWidget *>(widget);
}

} // namespace

ImageConverterListWidget::ImageConverterListWidget(QWidget *parent)
    : AVMediaListWidget(parent)
{
}

ImageConverterListWidget::~ImageConverterListWidget() = default;

ImageConverterListItemWidget *ImageConverterListWidget::rowOf(QListWidgetItem *item) const
{
    return item ? as_row(itemWidget(item)) : nullptr;
}

void ImageConverterListWidget::forEachRow(
    const std::function<void(ImageConverterListItemWidget *)> &action)
{
    forEachRowWidget([&action](QWidget *widget) {
        if (ImageConverterListItemWidget *row = as_row(widget))
            action(row);
    });
}

void ImageConverterListWidget::convertAll()
{
    forEachRow([](ImageConverterListItemWidget *row) { row->onBtnConvertClicked(); });
}

void ImageConverterListWidget::cancelAll()
{
    forEachRow([](ImageConverterListItemWidget *row) { row->onBtnCancelConvertClicked(); });
}

void ImageConverterListWidget::setImageOutputFormat(const ImageOutputFormat &format)
{
    for (int i = 0; i < count(); ++i) {
        auto *record = dynamic_cast<ImageConverterListWidgetItem *>(item(i));
        ImageConverterListItemWidget *row = rowOf(item(i));
        if (!record || !row)
            continue;
        if (const AbstractJob *job = rowJob(row)) {
            const AbstractJob::JobState state = job->getJobState();
            if (state == AbstractJob::Waiting || state == AbstractJob::Running
                || state == AbstractJob::Finished)
                continue;
        }
        record->setImageOutputFormat(format);
        row->setItem(record);
    }
}

int ImageConverterListWidget::rowJobId(QWidget *rowWidget) const
{
    const ImageConverterListItemWidget *row = as_row(rowWidget);
    return row ? row->getJobId() : -1;
}

void ImageConverterListWidget::removeRow(QWidget *rowWidget)
{
    if (ImageConverterListItemWidget *row = as_row(rowWidget))
        row->onBtnRemoveItemClicked();
}

AbstractJob *ImageConverterListWidget::logJob(QWidget *rowWidget) const
{
    // Image rows offer no job log.
    Q_UNUSED(rowWidget)
    return nullptr;
}
