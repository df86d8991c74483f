#pragma once

#include "common/av_output_format.h"
#include "media/av_cut_info.h"
#include "pages/rows/av_converter_list_row.h"
#include "pages/rows/job_row_widget.h"

#include <QPointer>
#include <QString>
#include <memory>

class AudioTrimmerPage;
class AVConverterListWidgetItem;
class OutputFormatDialog;
class RowAudioSettings;
class VideoCutDialog;
class WindowServices;

// One row of the converter and trimmer lists: the source beside what will be written (format,
// duration, resolution, audio), with renaming, the cut editor, the row's output format and audio
// settings, and starting, cancelling and removing its one conversion job. Works on a record that
// the list owns; setItem comes before any other operation.
class AVConverterListItemWidget : public JobRowWidget,
                                  public IAVConverterListRow,
                                  public IOutputFormatChangable
{
    Q_OBJECT

public:
    // The cut and format dialogs are the ones `services` share.
    explicit AVConverterListItemWidget(WindowServices &services, QWidget *parent = nullptr);
    ~AVConverterListItemWidget() override;

    // Binds the record (not owned) and fills the labels.
    void setItem(AVConverterListWidgetItem *item);
    AVConverterListWidgetItem *getItem() const { return item; }
    void updateUI() override;
    // Ignored while the job waits, runs, has finished or failed; otherwise the record takes the
    // format (4K sources capped) and the labels show it.
    void setOutputFormat(const AVOutputFormat &format) override;
    void setVideoCutTip(const QString &tip);
    // A list-wide audio choice: taken while the row is idle and its container offers the codec.
    void setAudioOutFmt(const QString &codec, const QString &sampleRate, const QString &channel,
                        bool differsFromSource);

    Kind rowKind() const override { return Kind::Converter; }
    int getJobId() const override { return JobRowWidget::getJobId(); }

    RowAudioSettings *audioSettings() const { return m_audio; }
    AudioTrimmerPage *audioTrimmer() const { return m_audioTrimmer; }

    // The milliseconds a conversion of the record lasts: its range, or the whole source.
    static qint64 outputDurationMs(const AVConverterListWidgetItem &item);

signals:
    void sRemoveItem(AVConverterListItemWidget *row);
    void sItemFinished(AVConverterListItemWidget *row);
    // The audio settings were asked for the whole list.
    void sApplyAllAudioCodec(QString codec, QString sampleRate, QString channel,
                             bool differsFromSource);

public slots:
    void onBtnConvertClicked() override;
    void onBtnCancelConvertClicked() override;
    void onBtnRemoveItemClicked() override;
    void onBtnCutClicked() override;
    void onBtnOutputFormatClicked();
    void onBtnPlayVideoClicked();
    void onContactSupportTeamClicked();
    // The audio trimmer saved the record's audio edits.
    void onAudioCutInfoChanged(const AVCutInfo &info);
    // The shared cut dialog saved; only this row's record counts.
    void onVideoCutInfoChanged(const AVCutInfo &info);

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void onJobStateTaken(AbstractJob::JobState state) override;
    void onFilingReported(const FilingOutcome &outcome) override;
    void onRenamed(const QString &name) override;
    void onRecordedLater() override;

private:
    // The output labels: format, media icon, resolution and duration.
    void showOutput();

    // The shared row form (JobRowWidget owns it).
    JobRowUi *const ui;
    WindowServices &m_services;
    AVConverterListWidgetItem *item = nullptr;
    RowAudioSettings *m_audio;
    AudioTrimmerPage *m_audioTrimmer = nullptr;
    bool m_outputChanged = false;
    // The shared dialogs this row has opened, which it lets go of when it goes.
    QPointer<VideoCutDialog> m_openedCutDialog;
    QPointer<OutputFormatDialog> m_openedFormatDialog;
};
