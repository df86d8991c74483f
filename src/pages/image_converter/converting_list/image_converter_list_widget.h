#pragma once

#include "pages/rows/av_media_list_widget.h"

class ImageConverterListItemWidget;
class ImageOutputFormat;

// The image converter page's list: ImageConverterListWidgetItem records, each with an
// ImageConverterListItemWidget as its item widget. It keeps no state of its own; the rows' job
// states are read from JobManager when asked. Wheel, drops, the Delete key and removals are the
// shared list's.
class ImageConverterListWidget : public AVMediaListWidget
{
    Q_OBJECT

public:
    explicit ImageConverterListWidget(QWidget *parent = nullptr);
    ~ImageConverterListWidget() override;

    // The row widget of the item, or null when it is no image row.
    ImageConverterListItemWidget *rowOf(QListWidgetItem *item) const;

    // In list order, every row's convert action (finished and failed rows refuse it).
    void convertAll();
    // In list order, every row's cancel action.
    void cancelAll();
    // Every row whose job is gone, new, failed or stopped takes the format and shows it.
    void setImageOutputFormat(const ImageOutputFormat &format);

protected:
    int rowJobId(QWidget *rowWidget) const override;
    void removeRow(QWidget *rowWidget) override;
    AbstractJob *logJob(QWidget *rowWidget) const override;

private:
    void forEachRow(const std::function<void(ImageConverterListItemWidget *)> &action);
};
