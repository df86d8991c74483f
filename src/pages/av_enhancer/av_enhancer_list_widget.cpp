#include "pages/av_enhancer/av_enhancer_list_widget.h"

#include "base/config.h"
#include "common/av_output_format.h"
#include "media/abstract_job.h"
#include "pages/av_enhancer/av_enhancer_list_item_widget.h"
#include "pages/av_enhancer/av_enhancer_list_widget_item.h"

#include <QPointer>

namespace {

AVEnhancerListItemWidget *as_row(QWidget *rowWidget)
{
    return qobject_cast<AVEnhancerListItemWidget *>(rowWidget);
}

} // namespace

AVEnhancerListWidget::AVEnhancerListWidget(QWidget *parent)
    : AVMediaListWidget(parent)
{
}

AVEnhancerListWidget::~AVEnhancerListWidget() = default;

AVEnhancerListItemWidget *AVEnhancerListWidget::rowAt(int index) const
{
    QListWidgetItem *record = item(index);
    return record ? as_row(itemWidget(record)) : nullptr;
}

void AVEnhancerListWidget::convertAll()
{
    // Read once for every row that would read it.
    bool music = false;
    bool autoVolume = false;
    Config::instance()->getEnhancerSetting(music, autoVolume);
    forEachRowWidget([music, autoVolume](QWidget *widget) {
        if (AVEnhancerListItemWidget *row = as_row(widget)) {
            row->enhanceRun()->offerStoredSetting(music, autoVolume);
            row->onBtnConvertClicked();
        }
    });
}

void AVEnhancerListWidget::cancelAll()
{
    forEachRowWidget([](QWidget *widget) {
        if (AVEnhancerListItemWidget *row = as_row(widget))
            row->onBtnCancelConvertClicked();
    });
}

void AVEnhancerListWidget::updateAllSetting()
{
    forEachRowWidget([](QWidget *widget) {
        if (AVEnhancerListItemWidget *row = as_row(widget))
            row->updateSetting();
    });
}

void AVEnhancerListWidget::setOutputformat(const AVOutputFormat &format)
{
    for (int i = 0; i < count(); ++i) {
        auto *record = dynamic_cast<AVEnhancerListWidgetItem *>(item(i));
        if (!record)
            continue;
        if (const AbstractJob *job = rowJob(itemWidget(record))) {
            const AbstractJob::JobState state = job->getJobState();
            if (state == AbstractJob::Waiting || state == AbstractJob::Running
                || state == AbstractJob::Finished)
                continue;
        }
        record->setOutputFormat(format);
    }
}

int AVEnhancerListWidget::rowJobId(QWidget *rowWidget) const
{
    const AVEnhancerListItemWidget *row = as_row(rowWidget);
    return row ? row->getJobId() : -1;
}

void AVEnhancerListWidget::removeRow(QWidget *rowWidget)
{
    if (AVEnhancerListItemWidget *row = as_row(rowWidget))
        row->onBtnRemoveItemClicked();
}

AbstractJob *AVEnhancerListWidget::logJob(QWidget *rowWidget) const
{
    return rowJob(rowWidget);
}

bool AVEnhancerListWidget::rowIsRunning(QWidget *rowWidget) const
{
    const AVEnhancerListItemWidget *row = as_row(rowWidget);
    return row && row->isRunning();
}

void AVEnhancerListWidget::detachRow(QWidget *rowWidget)
{
    if (AVEnhancerListItemWidget *row = as_row(rowWidget))
        row->detachFromRecord();
}
