#pragma once

#include "media/abstract_job.h"
#include "pages/frame/tool_page_frame.h"

#include <QList>

#include <memory>

class AVConverterListWidgetItem;
class AVMergerListItemWidget;
class QListWidgetItem;

class AVConverterListWidget;

namespace Ui {
class AVMergerPage;
}

// The merger page: one row per clip in merge order, joined into one file by a single merge job
// that the page starts at once and whose state and progress every merged row shows.
class AVMergerPage : public ToolPageFrame
{
    Q_OBJECT

public:
    explicit AVMergerPage(WindowServices &services, QWidget *parent = nullptr);
    ~AVMergerPage() override;

    // The last merge job handed to JobManager, -1 before the first.
    int getMergeJobId() const { return mergeJobId; }
    bool isMerging() const { return merging; }

    void addItemToList(AVConverterListWidgetItem *item);
    void updateMoveUpDownStatus();
    void swapItemWidget(AVMergerListItemWidget *first, AVMergerListItemWidget *second);
    void resetUI();
    // Stops the merge job (if one runs) without a message; the clips stay.
    void cancelMerge();

public slots:
    void onFileAdded(const AVFileParseWorker::AVFileInfo &avFileInfo) override;
    void updateUI() override;
    void onBtnConvertAllClicked() override;
    void onItemRemove(QWidget *itemWidget);
    void onItemMoveUp(AVMergerListItemWidget *itemWidget);
    void onItemMoveDown(AVMergerListItemWidget *itemWidget);
    void onMergeStateChanged(int jobId, AbstractJob::JobState jobState);
    void onMergeProgressUpdated(int jobId, double progess);

protected:
    void beforeClearProcessingList() override;

private:
    // The list position of the row widget, or -1.
    int positionOf(QWidget *itemWidget) const;
    // The rows of the running merge, in list order.
    QList<AVMergerListItemWidget *> mergedRows() const;

    const std::unique_ptr<Ui::AVMergerPage> ui;
    AVConverterListWidget *m_list;
    bool cancelled = false;
    bool merging = false;
    int mergeJobId = -1;
    // The entries the running merge joins; rows added meanwhile are not among them.
    QList<QListWidgetItem *> mergedItems;
};
