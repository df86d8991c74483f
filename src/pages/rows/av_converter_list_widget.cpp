#include "pages/rows/av_converter_list_widget.h"

#include "common/av_output_format.h"
#include "media/ffmpeg_job.h"
#include "pages/rows/av_converter_list_widget_item.h"

AVConverterListWidget::AVConverterListWidget(QWidget *parent)
    : AVMediaListWidget(parent)
{
}

AVConverterListWidget::~AVConverterListWidget() = default;

IAVConverterListRow *AVConverterListWidget::asRow(QWidget *rowWidget)
{
    return dynamic_cast<IAVConverterListRow *>(rowWidget);
}

bool AVConverterListWidget::hasJobs(const IAVConverterListRow *row)
{
    return row
           && (row->rowKind() == IAVConverterListRow::Kind::Converter
               || row->rowKind() == IAVConverterListRow::Kind::Gif);
}

IAVConverterListRow *AVConverterListWidget::rowOf(QListWidgetItem *item) const
{
    return item ? asRow(itemWidget(item)) : nullptr;
}

void AVConverterListWidget::convertAll()
{
    forEachRowWidget([](QWidget *widget) {
        IAVConverterListRow *r = asRow(widget);
        if (hasJobs(r))
            r->onBtnConvertClicked();
    });
}

void AVConverterListWidget::cancelAll()
{
    forEachRowWidget([](QWidget *widget) {
        IAVConverterListRow *r = asRow(widget);
        if (hasJobs(r))
            r->onBtnCancelConvertClicked();
    });
}

void AVConverterListWidget::showVideoCutDialogForLastItem()
{
    if (count() == 0)
        return;
    IAVConverterListRow *r = rowOf(item(count() - 1));
    if (hasJobs(r))
        r->onBtnCutClicked();
}

void AVConverterListWidget::setOutputformat(const AVOutputFormat &format)
{
    for (int i = 0; i < count(); ++i) {
        auto *record = dynamic_cast<AVConverterListWidgetItem *>(item(i));
        if (!record)
            continue;
        QWidget *widget = itemWidget(record);
        const IAVConverterListRow *r = asRow(widget);
        if (r && r->rowKind() == IAVConverterListRow::Kind::Converter) {
            // The row decides whether its job lets it take the format, and shows what it took.
            if (auto *row = dynamic_cast<IOutputFormatChangable *>(widget)) {
                row->setOutputFormat(format);
                continue;
            }
            const AbstractJob *job = rowJob(widget);
            if (job
                && (job->getJobState() == AbstractJob::Waiting
                    || job->getJobState() == AbstractJob::Running
                    || job->getJobState() == AbstractJob::Finished))
                continue;
        }
        record->setOutputFormat(format);
    }
}

int AVConverterListWidget::rowJobId(QWidget *rowWidget) const
{
    const IAVConverterListRow *r = asRow(rowWidget);
    return hasJobs(r) ? r->getJobId() : -1;
}

void AVConverterListWidget::removeRow(QWidget *rowWidget)
{
    if (IAVConverterListRow *r = asRow(rowWidget))
        r->onBtnRemoveItemClicked();
}

AbstractJob *AVConverterListWidget::logJob(QWidget *rowWidget) const
{
    const IAVConverterListRow *r = asRow(rowWidget);
    if (!r || r->rowKind() != IAVConverterListRow::Kind::Converter)
        return nullptr;
    return qobject_cast<FfmpegJob *>(rowJob(rowWidget));
}
