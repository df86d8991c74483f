#pragma once

#include "media/abstract_job.h"
#include "pages/rows/av_converter_list_row.h"
#include "pages/rows/job_row_widget.h"

#include <QString>
#include <memory>

class AVConverterListWidgetItem;

namespace Ui {
class AVMergerListItemWidget;
}

// One clip of the merger list: its thumbnail, name and source details, opening, removing and
// moving the clip. It runs no job of its own: the page shows the one merge job's state and
// progress on every row (the row's own job id stays -1). Works on a record that the list owns.
class AVMergerListItemWidget : public JobRowWidget, public IAVConverterListRow
{
    Q_OBJECT

public:
    explicit AVMergerListItemWidget(QWidget *parent = nullptr);
    ~AVMergerListItemWidget() override;

    Kind rowKind() const override { return Kind::Merger; }
    int getJobId() const override { return JobRowWidget::getJobId(); }

    // Shows the record's clip; called again after the page swapped two records. Not owned.
    void setItem(AVConverterListWidgetItem *item);
    // Shows the merge job's state.
    void updateUI(AbstractJob::JobState state);
    // Shows the state last given.
    void updateUI() override;
    // Shows a percentage of the whole merge; a value that is not a number changes nothing.
    void updateProgress(double percent);
    // Hides the band and the percentage text.
    void reset();
    void setMoveUpButtonVisible(bool visible);
    void setMoveDownButtonVisible(bool visible);

signals:
    void sRemoveItem(AVMergerListItemWidget *row);
    void sMoveUpItem(AVMergerListItemWidget *row);
    void sMoveDownItem(AVMergerListItemWidget *row);

public slots:
    void onBtnRemoveItemClicked() override;
    void onBtnPlayVideoClicked();
    void onBtnMoveUpClicked();
    void onBtnMoveDownClicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    // The merge job is the page's: it reports to the page, never to the row.
    void onJobStateTaken(AbstractJob::JobState) override { }
    void onRenamed(const QString &) override { }

private:
    const std::unique_ptr<RowFormWithInfo<Ui::AVMergerListItemWidget>> ui;
    QString filePath;
};
