#pragma once

#include "pages/av_compressor/av_compressor_item_settings_dialog.h"
#include "pages/rows/job_row_widget.h"

#include <QString>
#include <memory>

class AVConverterListWidgetItem;

namespace Ui {
class AVCompressorListItemWidget;
}

// One row of the compressor list: the source file beside the expected output (size estimate,
// duration, format, resolution or scaled audio bit rate), with renaming, playing the source, the
// row's compression settings, and starting, cancelling and removing its one compression job.
// Works on a row record that the list owns; setItem comes before any other operation.
class AVCompressorListItemWidget : public JobRowWidget
{
    Q_OBJECT

public:
    using CompressSetting = AVCompressorItemSettingsDialog::CompressSetting;

    explicit AVCompressorListItemWidget(QWidget *parent = nullptr);
    ~AVCompressorListItemWidget() override;

    // Stores the record (capping a 4K output size) and shows it. Not owned.
    void setItem(AVConverterListWidgetItem *item);
    AVConverterListWidgetItem *getItem() const { return item; }
    // Takes the setting with the source's bit rates and applies its output suffix when it is of
    // the source's kind (an empty suffix keeps the source's format).
    void setCompressSetting(const CompressSetting &setting);
    CompressSetting getCompressSetting() const { return compressSetting; }
    void updateUI() override;
    void updateOutputFileSize();

    // The analytics event of a compression that ran `elapsedMs` milliseconds.
    static QString timeEventName(qint64 elapsedMs);
    // The analytics event of a source of `bytes`.
    static QString sizeEventName(qint64 bytes);

signals:
    void sRemoveItem(AVCompressorListItemWidget *row);
    void sItemFinished(AVCompressorListItemWidget *row);
    void sListCompressSettingChanged(AVCompressorItemSettingsDialog::CompressSetting setting);

public slots:
    void onBtnCancelConvertClicked();
    void onBtnConvertClicked();
    void onBtnCompressSettingsClicked();
    void onBtnRemoveItemClicked();
    void onContactSupportTeamClicked();
    void onBtnPlayVideoClicked();

protected:
    void changeEvent(QEvent *event) override;
    void onJobStateTaken(AbstractJob::JobState state) override;
    void onFilingReported(const FilingOutcome &outcome) override;
    void onRenamed(const QString &name) override;

private:
    void sendEndEvents();

    const std::unique_ptr<Ui::AVCompressorListItemWidget> ui;
    AVConverterListWidgetItem *item = nullptr;
    CompressSetting compressSetting;
};
