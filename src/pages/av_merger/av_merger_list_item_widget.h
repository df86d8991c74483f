#pragma once

#include "media/abstract_job.h"
#include "pages/common/av_converter_list_row.h"

#include <QString>
#include <QWidget>
#include <memory>

class AVConverterListWidgetItem;

namespace Ui {
class AVMergerListItemWidget;
}

// One clip of the merger list: its thumbnail, name and source details, opening, removing and
// moving the clip. It runs no job of its own: the page shows the one merge job's state and
// progress on every row. Works on a record that the list owns.
class AVMergerListItemWidget : public QWidget, public IAVConverterListRow
{
    Q_OBJECT

public:
    explicit AVMergerListItemWidget(QWidget *parent = nullptr);
    ~AVMergerListItemWidget() override;

    Kind rowKind() const override { return Kind::Merger; }

    // Shows the record's clip; called again after the page swapped two records. Not owned.
    void setItem(AVConverterListWidgetItem *item);
    // Shows the merge job's state.
    void updateUI(AbstractJob::JobState state);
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
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Created before the form, so every form widget lies above it.
    QWidget *progressFill;
    const std::unique_ptr<Ui::AVMergerListItemWidget> ui;
    QString filePath;
};
