#pragma once

#include <QDialog>
#include <QMetaType>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <memory>

#include "media/abstract_job.h"
#include "media/av_cut_info.h"
#include "media/ffmpeg_job.h"

class AVConverterListWidgetItem;

namespace Ui {
class AVCompressorItemSettingsDialog;
}

// Which kinds of files a compressor list holds.
enum AVListType : int {
    AVListAllVideo = 0, // every row has video
    AVListNoVideo = 1,  // no row has video
    AVListMixed = 2,    // both kinds, or empty
};

// The output formats offered: "Original" first, then the video (audio) formats.
QStringList get_combobox_video_suffix_list();
QStringList get_combobox_audio_suffix_list();
// The audio formats without "Original".
QStringList get_audio_suffix_list();

// The compression settings of one compressor row or of the whole page: size ratio, quality and
// output format. Opened for a row it also shows the source size with the estimated output size and
// encodes the row's first 20 seconds with the chosen settings as a preview to play. Created per
// use by its caller and run with exec().
class AVCompressorItemSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    // The compression options plus the output format as the list shows it ("MP4", "MP3", ...) or
    // the source's own suffix; an empty suffix keeps the source's format.
    struct CompressSetting : CompressOptions
    {
        QString suffix;
    };

    explicit AVCompressorItemSettingsDialog(QWidget *parent);
    ~AVCompressorItemSettingsDialog() override;

    // For one row: its sizes and the formats of its kind. Not owned; it must outlive the dialog.
    void initItem(const AVConverterListWidgetItem *item);
    // For the whole list: no sizes, no preview, no apply-to-list line.
    void showForList(AVListType type);
    void setCompressSetting(const CompressSetting &setting);
    CompressSetting getCompressSetting() const;
    // The chosen format; "Original" becomes the row's source suffix, or empty without a row.
    QString getOutputSuffix() const;
    bool isApplyToList() const;

    // The last preview output; empty before the first preview.
    QString getPreviewFile() const { return previewFile; }
    const FfmpegJob &getPreviewJob() const { return previewJob; }

public slots:
    void onBtnOKClicked();
    void onBtnResetClicked();
    void onBtnPreviewClicked();
    // `percent` is measured against the whole source.
    void onPreviewProgressUpdated(double percent);
    void onCompressJobStateChanged(int jobId, AbstractJob::JobState jobState);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void updateOutputFileSize();
    void showPreviewRunning(bool running);
    void showPreview();

    const std::unique_ptr<Ui::AVCompressorItemSettingsDialog> ui;
    QPoint pressPos;
    bool dragging = false;
    qint64 sourceFileSize = 0;
    QString previewFile;
    FfmpegJob previewJob;
    const AVConverterListWidgetItem *item = nullptr;
};

Q_DECLARE_METATYPE(AVCompressorItemSettingsDialog::CompressSetting)
