#include "pages/av_merger/av_merger_page.h"

#include "pages/frame/tool_page_form.h"
#include "pages/frame/ui_tool_page_frame.h"
#include "pages/rows/av_converter_list_widget.h"

#include "dialogs/question_dialog.h"
#include "interfaces/window_services.h"
#include "media/ffmpeg_job.h"
#include "media/file_filter.h"
#include "media/job_manager.h"
#include "media/merge_job.h"
#include "pages/av_merger/av_merger_list_item_widget.h"
#include "pages/rows/av_converter_list_widget_item.h"
#include "pages/rows/job_row_parts.h"

#include <utility>

AVMergerPage::AVMergerPage(WindowServices &services, QWidget *parent)
    : ToolPageFrame(services, parent)
    , ui(new Ui::AVMergerPage)
    , m_list(new AVConverterListWidget)
{
    m_list->setObjectName(QStringLiteral("avconverterListWidget"));
    PageValues values;
    values.convertType = Database::Merge;
    values.image = QStringLiteral(":/image/add_file_merger@2x.png");
    values.title = QT_TR_NOOP("Joiner");
    values.actionText = QT_TR_NOOP("Merge All");
    values.fileFilter = FileFilter::mediaFilter();
    values.suffixes = FileFilter::videoSuffixList();
    values.videoFrameRequired = true;
    values.followsPageFormat = true;
    values.updateOnJobStateChange = false;
    values.formatButton = true;
    initFrame(ui.get(), m_list, values);

    JobManager *jobs = JobManager::instance();
    connect(jobs, &JobManager::jobStateChanged, this, &AVMergerPage::onMergeStateChanged);
    connect(jobs, &JobManager::jobProgressUpdated, this, &AVMergerPage::onMergeProgressUpdated);
    // The merge is filed for its first clip, whose record keeps where it went.
    connect(jobs, &JobManager::sFilingReported, this,
            [this](int jobId, const FilingOutcome &outcome) {
                if (jobId != mergeJobId || mergedItems.isEmpty())
                    return;
                if (auto *first = dynamic_cast<AVConverterListWidgetItem *>(mergedItems.first()))
                    first->record().storeFilingOutcome(outcome);
            });
}

AVMergerPage::~AVMergerPage()
{
    // The job files its result under a record of this list.
    disconnect(JobManager::instance(), nullptr, this, nullptr);
    if (merging)
        JobManager::instance()->removeAndDeleteJob(mergeJobId);
}

void AVMergerPage::onFileAdded(const AVFileParseWorker::AVFileInfo &avFileInfo)
{
    showAddedFile(WindowPage::Merger);

    auto *item = new AVConverterListWidgetItem(Database::Merge);
    fillParsedRecord(item, avFileInfo);
    m_list->addItem(item);
    addItemToList(item);

    m_list->scrollToBottom();
    updateUI();
    // The rows of one add action show one by one.
    m_list->repaint();
}

void AVMergerPage::addItemToList(AVConverterListWidgetItem *item)
{
    auto *row = new AVMergerListItemWidget;
    m_list->setItemWidget(item, row);
    row->setItem(item);
    row->updateUI(AbstractJob::New);
    connect(row, &AVMergerListItemWidget::sRemoveItem, this, &AVMergerPage::onItemRemove);
    connect(row, &AVMergerListItemWidget::sMoveUpItem, this, &AVMergerPage::onItemMoveUp);
    connect(row, &AVMergerListItemWidget::sMoveDownItem, this, &AVMergerPage::onItemMoveDown);
    updateMoveUpDownStatus();
    updateUI();
}

int AVMergerPage::positionOf(QWidget *itemWidget) const
{
    QListWidget *list = m_list;
    for (int i = 0; i < list->count(); ++i)
        if (list->itemWidget(list->item(i)) == itemWidget)
            return i;
    return -1;
}

QList<AVMergerListItemWidget *> AVMergerPage::mergedRows() const
{
    QList<AVMergerListItemWidget *> rows;
    QListWidget *list = m_list;
    for (int i = 0; i < list->count(); ++i)
        if (mergedItems.contains(list->item(i)))
            if (auto *row = qobject_cast<AVMergerListItemWidget *>(list->itemWidget(list->item(i))))
                rows << row;
    return rows;
}

void AVMergerPage::updateMoveUpDownStatus()
{
    QListWidget *list = m_list;
    const int last = list->count() - 1;
    for (int i = 0; i <= last; ++i) {
        auto *row = qobject_cast<AVMergerListItemWidget *>(list->itemWidget(list->item(i)));
        if (!row)
            continue;
        row->setMoveUpButtonVisible(i != 0);
        row->setMoveDownButtonVisible(i != last);
    }
}

void AVMergerPage::onItemRemove(QWidget *itemWidget)
{
    if (merging)
        return;
    m_list->deleteItemWidget(itemWidget);
    setFocus();
    updateUI();
    updateMoveUpDownStatus();
}

void AVMergerPage::onItemMoveUp(AVMergerListItemWidget *itemWidget)
{
    // The running merge files its result under the first record it was given.
    if (merging)
        return;
    const int i = positionOf(itemWidget);
    if (i <= 0)
        return;
    QListWidget *list = m_list;
    swapItemWidget(itemWidget,
                   qobject_cast<AVMergerListItemWidget *>(list->itemWidget(list->item(i - 1))));
}

void AVMergerPage::onItemMoveDown(AVMergerListItemWidget *itemWidget)
{
    if (merging)
        return;
    const int i = positionOf(itemWidget);
    QListWidget *list = m_list;
    if (i < 0 || i + 1 >= list->count())
        return;
    swapItemWidget(itemWidget,
                   qobject_cast<AVMergerListItemWidget *>(list->itemWidget(list->item(i + 1))));
}

void AVMergerPage::swapItemWidget(AVMergerListItemWidget *first, AVMergerListItemWidget *second)
{
    QListWidget *list = m_list;
    AVConverterListWidgetItem *a = nullptr;
    AVConverterListWidgetItem *b = nullptr;
    for (int i = 0; i < list->count() && (!a || !b); ++i) {
        QWidget *w = list->itemWidget(list->item(i));
        if (w == first && !a)
            a = dynamic_cast<AVConverterListWidgetItem *>(list->item(i));
        else if (w == second && !b)
            b = dynamic_cast<AVConverterListWidgetItem *>(list->item(i));
    }
    if (!a || !b)
        return;
    AVConverterListWidgetItem::swapContent(*a, *b);
    first->setItem(a);
    second->setItem(b);
}

void AVMergerPage::updateUI()
{
    const int count = m_list->count();
    frame()->page_processing_stackWidget->setCurrentWidget(
        count > 0 ? frame()->page_processing_list : frame()->page_processing_add_file);
    frame()->btnConvertAll->setEnabled(count >= 2);
    frame()->btnConvertAll->setText(merging ? tr("Cancel") : tr("Start All"));
    for (QWidget *w :
         {formatButton(), frame()->btnAddFiles, frame()->btnAddFilesMore, frame()->btnChangeFolder})
        w->setEnabled(!merging);
}

void AVMergerPage::resetUI()
{
    QListWidget *list = m_list;
    for (int i = 0; i < list->count(); ++i)
        if (auto *row = qobject_cast<AVMergerListItemWidget *>(list->itemWidget(list->item(i))))
            row->reset();
}

void AVMergerPage::onBtnConvertAllClicked()
{
    cancelled = false;
    QListWidget *list = m_list;
    if (list->count() == 0)
        return;
    if (merging) {
        QuestionDialog question(tr("Are you sure to cancel merging?"), window());
        // The merge may have ended while the question was open.
        if (question.exec() == 1 && merging)
            cancelMerge();
        return;
    }
    merging = true;
    updateUI();

    auto *job = new FfmpegJob;
    JobManager::instance()->addJob(job);
    mergeJobId = job->getJobId();

    QList<MediaRowRecord *> clips;
    QPixmap firstThumbnail;
    mergedItems.clear();
    for (int i = 0; i < list->count(); ++i) {
        if (auto *record = dynamic_cast<AVConverterListWidgetItem *>(list->item(i))) {
            if (clips.isEmpty())
                firstThumbnail = record->getThumbnail();
            clips << &record->record();
            mergedItems << record;
        }
    }
    prepare_merge_job(job, clips, outputFormat, firstThumbnail);
    job->start();
}

void AVMergerPage::cancelMerge()
{
    merging = false;
    cancelled = true;
    updateUI();
    JobManager::instance()->removeAndDeleteJob(mergeJobId);
    mergedItems.clear();
}

void AVMergerPage::beforeClearProcessingList()
{
    cancelMerge();
}

void AVMergerPage::onMergeStateChanged(int jobId, AbstractJob::JobState jobState)
{
    if (jobId != mergeJobId)
        return;
    const QList<AVMergerListItemWidget *> rows = mergedRows();
    for (AVMergerListItemWidget *row : rows)
        row->updateUI(jobState);

    if (jobState == AbstractJob::Finished) {
        // Clips added while the merge ran stay.
        for (QListWidgetItem *item : std::exchange(mergedItems, {}))
            delete item;
        merging = false;
        updateMoveUpDownStatus();
    } else if (jobState == AbstractJob::Failed && !cancelled) {
        show_job_row_support_message(tr("Failed to merge. Please contact us via email ").trimmed(),
                                     window());
        resetUI();
        merging = false;
        mergedItems.clear();
    }
    updateUI();
}

void AVMergerPage::onMergeProgressUpdated(int jobId, double progess)
{
    if (jobId != mergeJobId)
        return;
    for (AVMergerListItemWidget *row : mergedRows())
        row->updateProgress(progess);
}
