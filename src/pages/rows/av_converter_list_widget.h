#pragma once

#include "pages/rows/av_converter_list_row.h"
#include "pages/rows/av_media_list_widget.h"

struct AVOutputFormat;

// The file list of the converter, trimmer, merger and video-to-GIF pages. Its items are
// AVConverterListWidgetItem records whose item widgets implement IAVConverterListRow; the batch
// operations address converter and GIF rows, merger rows only take formats and removals.
class AVConverterListWidget : public AVMediaListWidget
{
    Q_OBJECT

public:
    explicit AVConverterListWidget(QWidget *parent = nullptr);
    ~AVConverterListWidget() override;

    // The row widget of the item, or null when it has none of the row kinds.
    IAVConverterListRow *rowOf(QListWidgetItem *item) const;

    // In list order, the convert operation of every converter and GIF row.
    void convertAll() override;
    // In list order, the cancel operation of every converter and GIF row.
    void cancelAll() override;
    // The last row's cut editor (converter and GIF rows).
    void showVideoCutDialogForLastItem();
    // Every row's record takes the format, except a converter row whose job is waiting, running
    // or finished. A converter row that takes formats itself (IOutputFormatChangable) gets the
    // format through it and shows it; the other rows show it only once they refresh.
    void setOutputformat(const AVOutputFormat &format);

protected:
    int rowJobId(QWidget *rowWidget) const override;
    void removeRow(QWidget *rowWidget) override;
    AbstractJob *logJob(QWidget *rowWidget) const override;

private:
    static IAVConverterListRow *asRow(QWidget *rowWidget);
    static bool hasJobs(const IAVConverterListRow *row);
};
