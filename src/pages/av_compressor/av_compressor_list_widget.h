#pragma once

#include "pages/av_compressor/av_compressor_item_settings_dialog.h"
#include "pages/rows/av_media_list_widget.h"

class AVCompressorListItemWidget;

// The compressor page's file list: AVConverterListWidgetItem records of kind Compressor, each with
// an AVCompressorListItemWidget as its item widget. It keeps no state of its own; questions about
// jobs are answered from JobManager at the time they are asked.
class AVCompressorListWidget : public AVMediaListWidget
{
    Q_OBJECT

public:
    explicit AVCompressorListWidget(QWidget *parent = nullptr);
    ~AVCompressorListWidget() override;

    // The row widget of the item, or null when it is no compressor row.
    AVCompressorListItemWidget *rowOf(QListWidgetItem *item) const;

    // In list order, every row's start (finished and failed rows refuse it).
    void convertAll() override;
    // In list order, every row's cancel.
    void cancelAll() override;
    // Which kinds of files the list holds.
    AVListType getListType() const;
    // Every row without a job takes the setting; rows with a job keep theirs.
    void setCompressSetting(const AVCompressorItemSettingsDialog::CompressSetting &setting);

protected:
    int rowJobId(QWidget *rowWidget) const override;
    void removeRow(QWidget *rowWidget) override;
    AbstractJob *logJob(QWidget *rowWidget) const override;
    // The row that took the removed one's place (or the first row) gets the focused look and
    // becomes current; nothing after removing the last row.
    void itemWidgetDeleted(int index) override;
    void changeEvent(QEvent *event) override;

private:
    void forEachRow(const std::function<void(AVCompressorListItemWidget *)> &action);
};
