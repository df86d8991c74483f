#pragma once

#include "common/av_output_format.h"
#include "enhancer/enhance_run.h"
#include "media/abstract_job.h"
#include "pages/rows/job_row_widget.h"

#include <QString>

#include <memory>

class AVEnhancerListWidgetItem;
class AudioEnhancerSetting;
class RowAudioSettings;

// One file of the enhancer's Processing list: what was added, what will be written, and the
// action area of its state (Enhance Settings and Enhance; progress and Cancel; Open, or the failure
// line, with Enhance to try again while the pointer is over the row).
//
// The row's work belongs to its EnhanceRun: Enhance starts an export run there without a dialog,
// and the enhanced WAV it commits is re-encoded into the row's output format by an export job that
// the run builds from the row's choices (doConverter hands them over) and follows. The row shows
// the run's state (EnhanceRun::jobState) and keeps none of its own: the job reports the row
// receives go to the run. The settings dialog is a view of the same run, made when the user opens
// it and deleted when it closes; a row that was never opened has no dialog. A row whose export
// finishes while its dialog is open stays in the list, finished, until the dialog is closed.
//
// The row is "running" (isRunning) while its run works: during the denoise run, which is no job,
// and while the export job waits or runs. A failure anywhere leaves the failed look, from which
// Enhance (or the dialog's Export) starts again.
//
// A row in the page's list has its form only while the list shows it near its view
// (JobRowWidget::FormBuild::InView); what the form shows comes from the record and the row's state
// whenever it is built. A row made anywhere else builds its form at once.
//
// The page owns the rows, connects its format signal to setOutputFormat and reacts to
// sRemoveItem, sItemFinished, sApplyAllAudioCodec and sUpdateAllSetting. Before the row's record
// goes, detachFromRecord() (removal and destruction call it) ends the row's work.
class AVEnhancerListItemWidget : public JobRowWidget, public IOutputFormatChangable
{
    Q_OBJECT

public:
    explicit AVEnhancerListItemWidget(QWidget *parent = nullptr);
    ~AVEnhancerListItemWidget() override;

    // Binds the record (not owned) and fills the labels.
    void setItem(AVEnhancerListWidgetItem *item);
    AVEnhancerListWidgetItem *item() const { return m_item; }
    // Shows the widgets of the current state.
    void updateUI() override;

    // From Enhance until the export job has ended (see above).
    bool isRunning() const;

    // The run reloads the stored enhancer setting (and an open dialog shows it).
    void updateSetting();
    // Applies a format, unless the row's export job is waiting, running, finished or failed.
    void setOutputFormat(const AVOutputFormat &format) override;
    // The run builds and queues the export job of the committed enhanced file from the row's
    // choices.
    void doConverter();

    // Stores an audio choice (codec as the dialog gave it, channels "1" or "2") in `format` and
    // the record.
    void updateAudioOutFmt(AVOutputFormat &format, QString codec, QString sampleRate,
                           QString channels, bool differsFromSource);
    // A list-wide audio choice: only in states New and Stopped, and only when the row's container
    // takes the codec.
    void setAudioOutFmt(QString codec, QString sampleRate, QString channel, bool differsFromSource);

    // Ends the row's work and forgets the record. Call before the record is deleted.
    void detachFromRecord();

    EnhanceRun *enhanceRun() const { return m_run.get(); }
    // The settings dialog while it is open, else null.
    AudioEnhancerSetting *enhancerSetting() const { return m_enhancerSetting; }
    RowAudioSettings *audioSettings() const { return m_audio; }

signals:
    void sRemoveItem(AVEnhancerListItemWidget *row);
    void sItemFinished(AVEnhancerListItemWidget *row);
    void sApplyAllAudioCodec(QString codec, QString sampleRate, QString channel, bool bResetCodec);
    void sUpdateAllSetting();
    // isRunning() changed.
    void sRunningChanged(AVEnhancerListItemWidget *row, bool running);

public slots:
    // Goes to the run, which follows its export job.
    void onJobStateChanged(int jobId, AbstractJob::JobState jobState) override;
    void onBtnCancelConvertClicked();
    void onBtnConvertClicked();
    void onBtnOutputFormatClicked();
    void onBtnRemoveItemClicked();
    void onContactSupportTeamClicked();
    void onCommitConverter(QString path);
    void onBtnPlayVideoClicked();
    void onOpenOutputFile();

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void onJobStateTaken(AbstractJob::JobState state) override;
    void onFilingReported(const FilingOutcome &outcome) override;
    void onRenamed(const QString &name) override;
    void onRecordedLater() override;
    void onFormBuilt() override;
    void onFormReleased() override;

private:
    // Narrows the name and the value columns when the row is too narrow for them at full width,
    // so that no column runs into the next one.
    void fitColumns();
    // The texts that are the enhancer's own on the shared form.
    void showOwnTexts();
    // What updateUI shows, once.
    void showState();
    // Shows the record on the form (when there is one): the source columns, then showOutput.
    void showRecord();
    // The output columns and the width of every column.
    void showOutput();
    // Makes the settings dialog over the run when there is none.
    void initEnhancerSetting();
    // The dialog was closed: it goes, and a row that finished meanwhile leaves the list now.
    void releaseEnhancerSetting();
    void onRunStageChanged(EnhanceRun::Stage stage);
    // The run's state as the shared row parts keep and show it.
    void onRunJobStateChanged(AbstractJob::JobState state);
    // What the row's controls chose for the export.
    EnhancerExportChoice exportChoice() const;
    // The run exports `source` with the row's choices, unless the row has finished.
    void exportResult(const QString &source);
    // A finished row with nothing to say leaves the list, once its dialog is closed.
    void leaveListWhenDone();
    // Emits sRunningChanged when isRunning() changed since the last call.
    void noteRunning();
    // What the failure line says in the look of `shown`: the reason a step of the run gave, or
    // the job's (JobRowWidget::failure).
    JobRowFailure shownFailure(AbstractJob::JobState shown) const;

    // The shared row form (JobRowWidget owns it) with the row's Open button, while it is built.
    JobRowUi *ui = nullptr;
    QPushButton *m_btnOpen = nullptr;
    const std::unique_ptr<EnhanceRun> m_run;
    AVEnhancerListWidgetItem *m_item = nullptr;
    // The least width the row needs with every column at full width.
    int m_fullWidth = 0;
    RowAudioSettings *m_audio;
    // The added file's size when it was added.
    qint64 m_sourceSize = 0;
    // setOutputFormat gave the output columns their format.
    bool m_outputFormatSet = false;
    AudioEnhancerSetting *m_enhancerSetting = nullptr;
    bool m_opening = false; // the dialog is about to be run
    bool m_finishWhenClosed = false;
    bool m_wasRunning = false;
    bool m_pointerOver = false;
    bool m_updating = false;
    bool m_updateAgain = false;
};
