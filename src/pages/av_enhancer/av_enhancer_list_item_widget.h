#pragma once

#include "common/av_output_format.h"
#include "media/abstract_job.h"
#include "pages/common/job_row_parts.h"

#include <QString>
#include <QWidget>

class AVEnhancerListWidgetItem;
class AudioEnhancerSetting;
class RowAudioSettings;
class QLabel;

namespace Ui {
class AVEnhancerListItemWidget;
}

// One file of the enhancer's Processing list: what was added, what will be written, and the
// action area of its state (Enhance Settings and Enhance; progress and Cancel; Open, or the failure
// label). Enhance runs the noise suppression of the row's settings dialog without showing it; the
// enhanced WAV it hands back is re-encoded into the row's output format by an export job, which
// the row follows through the job manager by its id.
//
// The row is "running" (isRunning) from Enhance until its export job has ended: during the denoise
// run, which is no job, and while the export job waits or runs. A failed denoise run, WAV or
// loudness step, or a failed export job, leaves the failed look; Enhance starts the whole chain
// again from there.
//
// The page owns the rows, connects its format signal to setOutputFormat and reacts to
// sRemoveItem, sItemFinished, sApplyAllAudioCodec and sUpdateAllSetting. Before the row's record
// goes, detachFromRecord() (removal and destruction call it) cuts the row off its settings dialog
// and the job manager.
class AVEnhancerListItemWidget : public QWidget, public IOutputFormatChangable
{
    Q_OBJECT

public:
    explicit AVEnhancerListItemWidget(QWidget *parent = nullptr);
    ~AVEnhancerListItemWidget() override;

    // Binds the record (not owned) and fills the labels; creates the settings dialog.
    void setItem(AVEnhancerListWidgetItem *item);
    AVEnhancerListWidgetItem *item() const { return m_item; }
    // Shows the widgets of the current job state.
    void updateUI();

    // The current export job's id (-1 before the first); the job may be gone.
    int getJobId() const { return m_jobId; }
    // The row's own copy of its export job's state (AbstractJob::JobState).
    int jobState() const { return m_jobState; }
    // What the failure line says since the row last failed, or finished with its output saved
    // but not recorded (then the row stays in the list).
    const JobRowFailure &failure() const { return m_failure; }
    // From Enhance until the export job has ended (see above).
    bool isRunning() const;

    void setFileBaseName(const QString &name);
    QString getFileBaseName() const { return m_fileBaseName; }

    // The settings dialog reloads the stored enhancer setting.
    void updateSetting();
    // Applies a format, unless the row's export job is waiting, running, finished or failed.
    void setOutputFormat(const AVOutputFormat &format) override;
    // Builds and queues the export job of the committed enhanced file.
    void doConverter();

    // Stores an audio choice (codec as the dialog gave it, channels "1" or "2") in `format` and
    // the record.
    void updateAudioOutFmt(AVOutputFormat &format, QString codec, QString sampleRate, QString channels,
                           bool differsFromSource);
    // A list-wide audio choice: only in states New and Stopped, and only when the row's container
    // takes the codec.
    void setAudioOutFmt(QString codec, QString sampleRate, QString channel, bool differsFromSource);

    // Cuts the row off its settings dialog (whose late results are then dropped) and the job
    // manager, and forgets the record. Call before the record is deleted.
    void detachFromRecord();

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
    void onProgressUpdated(int jobId, double progress);
    void onJobStateChanged(int jobId, AbstractJob::JobState jobState);
    void onBtnCancelConvertClicked();
    void onBtnConvertClicked();
    void onBtnOutputFormatClicked();
    void onBtnRemoveItemClicked();
    void onContactSupportTeamClicked();
    void onCommitConverter(QString path);
    void onBtnPlayVideoClicked();
    void onRenameOutputFile();
    void onBtnRenameClicked();
    void onOpenOutputFile();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Narrows the name and the value columns when the row is too narrow for them at full width,
    // so that no column runs into the next one.
    void fitColumns();
    void initEnhancerSetting();
    // Disconnects the settings dialog from the row and deletes it later.
    void dropEnhancerSetting();
    void connectJobManager();
    // The latest export run of the settings dialog failed before its export job.
    void onExportRunFailed();
    // Emits sRunningChanged when isRunning() changed since the last call.
    void noteRunning();

    Ui::AVEnhancerListItemWidget *ui;
    AVEnhancerListWidgetItem *m_item = nullptr;
    QString m_fileBaseName;
    // The least width the row needs with every column at full width.
    int m_fullWidth = 0;
    QWidget *m_progressFill;
    int m_jobId = -1;
    int m_jobState = AbstractJob::New;
    JobRowFailure m_failure;
    RowAudioSettings *m_audio;
    AudioEnhancerSetting *m_enhancerSetting = nullptr;

    bool m_enhancing = false;  // a denoise run for export is under way
    bool m_wasRunning = false;
};
