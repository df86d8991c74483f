#pragma once

#include "pages/rows/av_media_list_widget.h"

struct AVOutputFormat;
class AVEnhancerListItemWidget;

// The Processing list of the enhancer page: AVEnhancerListWidgetItem records shown through
// AVEnhancerListItemWidget rows. A row counts as running from Enhance until its export job has
// ended, so a row that is still denoising is running too; removals cut each row off its record
// before the record goes.
class AVEnhancerListWidget : public AVMediaListWidget
{
    Q_OBJECT

public:
    explicit AVEnhancerListWidget(QWidget *parent = nullptr);
    ~AVEnhancerListWidget() override;

    AVEnhancerListItemWidget *rowAt(int index) const;

    // In list order, every row's Enhance without its settings dialog; started rows stay as they
    // are.
    void convertAll();
    // In list order, every row's cancel, also of rows that are still denoising.
    void cancelAll();
    // Every row's settings dialog reloads the stored enhancer setting.
    void updateAllSetting();
    // Every record takes the format, except those whose export job waits, runs or has finished.
    void setOutputformat(const AVOutputFormat &format);

protected:
    int rowJobId(QWidget *rowWidget) const override;
    void removeRow(QWidget *rowWidget) override;
    AbstractJob *logJob(QWidget *rowWidget) const override;
    bool rowIsRunning(QWidget *rowWidget) const override;
    void detachRow(QWidget *rowWidget) override;
};
