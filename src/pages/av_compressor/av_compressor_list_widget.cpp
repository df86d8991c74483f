#include "pages/av_compressor/av_compressor_list_widget.h"

#include "media/ffmpeg_job.h"
#include "media/job_manager.h"
#include "pages/av_compressor/av_compressor_list_item_widget.h"
#include "pages/rows/av_converter_list_widget_item.h"

#include <QEvent>

namespace {

AVCompressorListItemWidget *as_row(QWidget *widget)
{
    return qobject_cast<AVCompressorListItemWidget *>(widget);
}

} // namespace

AVCompressorListWidget::AVCompressorListWidget(QWidget *parent)
    : AVMediaListWidget(parent)
{
}

AVCompressorListWidget::~AVCompressorListWidget() = default;

AVCompressorListItemWidget *AVCompressorListWidget::rowOf(QListWidgetItem *item) const
{
    return item ? as_row(itemWidget(item)) : nullptr;
}

void AVCompressorListWidget::forEachRow(
    const std::function<void(AVCompressorListItemWidget *)> &action)
{
    forEachRowWidget([&action](QWidget *widget) {
        if (AVCompressorListItemWidget *row = as_row(widget))
            action(row);
    });
}

void AVCompressorListWidget::convertAll()
{
    forEachRow([](AVCompressorListItemWidget *row) { row->onBtnConvertClicked(); });
}

void AVCompressorListWidget::cancelAll()
{
    forEachRow([](AVCompressorListItemWidget *row) { row->onBtnCancelConvertClicked(); });
}

AVListType AVCompressorListWidget::getListType() const
{
    bool video = false;
    bool noVideo = false;
    for (int i = 0; i < count(); ++i) {
        const AVCompressorListItemWidget *row = rowOf(item(i));
        const auto *record = dynamic_cast<const AVConverterListWidgetItem *>(item(i));
        if (!row || !record)
            continue;
        if (record->hasVideo())
            video = true;
        else
            noVideo = true;
    }
    if (video && !noVideo)
        return AVListAllVideo;
    if (noVideo && !video)
        return AVListNoVideo;
    return AVListMixed;
}

void AVCompressorListWidget::setCompressSetting(
    const AVCompressorItemSettingsDialog::CompressSetting &setting)
{
    forEachRow([&setting](AVCompressorListItemWidget *row) {
        if (!JobManager::instance()->getJob(row->getJobId()))
            row->setCompressSetting(setting);
    });
}

int AVCompressorListWidget::rowJobId(QWidget *rowWidget) const
{
    const AVCompressorListItemWidget *row = as_row(rowWidget);
    return row ? row->getJobId() : -1;
}

void AVCompressorListWidget::removeRow(QWidget *rowWidget)
{
    if (AVCompressorListItemWidget *row = as_row(rowWidget))
        row->onBtnRemoveItemClicked();
}

AbstractJob *AVCompressorListWidget::logJob(QWidget *rowWidget) const
{
    return qobject_cast<FfmpegJob *>(rowJob(rowWidget));
}

void AVCompressorListWidget::itemWidgetDeleted(int index)
{
    if (index < 0)
        index = 0;
    if (index >= count())
        return;
    if (AVCompressorListItemWidget *row = rowOf(item(index)))
        row->setFocusStyle(true);
    setCurrentRow(index);
}

void AVCompressorListWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        return;
    QWidget::changeEvent(event);
}
