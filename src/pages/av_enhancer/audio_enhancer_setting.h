#pragma once

#include "widgets/base_dialog.h"
#include "widgets/loading_wd.h"

#include <QJsonObject>
#include <QPointer>
#include <QString>

#include <memory>

class AVEnhancerListWidgetItem;
class AudioPreviewCopy;
class CefViewWidget;
class EnhanceRun;
class QButtonGroup;

namespace Ui {
class audio_enhancer_setting;
}

// The settings dialog of one enhancer row: compares the added file with its denoised version on
// the waveform page, chooses the mode (Music or Voice) and Auto Volume, and exports.
//
// A view of the row's work (EnhanceRun), which runs the denoise runs and loudness steps, keeps the
// result of each mode and decides what an export commits: the dialog may be made when it is
// opened and deleted when it is closed without losing any of it. The selection and the results
// live in the run; the dialog holds only what it shows (the view pair, playback, the busy state).
// Built from a file name alone it keeps a run of its own.
//
// The waveform page's browser view is made when the dialog is first shown.
class AudioEnhancerSetting : public BaseDialog
{
    Q_OBJECT

public:
    enum Mode { Music = 0, Voice = 1 };

    // A dialog with a run of its own for `fileName`, the file the user added to the row.
    AudioEnhancerSetting(QString fileName, QWidget *parent = nullptr);
    // A view of `run` (not owned; it outlives the dialog) for the file it decodes.
    AudioEnhancerSetting(EnhanceRun *run, QWidget *parent = nullptr);
    ~AudioEnhancerSetting() override;

    EnhanceRun *enhanceRun() const;

    // The row record whose file and length later runs read; not owned.
    void setEditingItem(AVEnhancerListWidgetItem *item);
    // Reloads Music/Voice and Auto Volume from the stored setting and unticks "Apply to entire
    // list"; with `run` the mode is then applied as a mode change would.
    void updateSetting(bool run);
    // Starts one denoise run in the selected mode, for display (`interactive`) or for export.
    void startEnhancer(bool interactive);

    int mode() const;
    // Stem of the latest run of `mode`, empty before the first.
    QString stem(int mode) const;
    bool isBusy() const { return m_busy; }
    bool isEnhancedView() const { return m_enhanced; }
    bool isPlaying() const { return m_playing; }
    CefViewWidget *webView() const { return m_webView; }
    // Runs whose outcome (or loudness step) is still awaited.
    int runsUnderWay() const;
    // The enhanced WAV and the loudness-levelled WAV of the selected mode's latest stem.
    void getLoudnorInAndOutPath(QString &in, QString &out) const;

    // "HH:mm:ss"; empty for 24 hours or more.
    static QString secondsToTime(int seconds);

signals:
    // Export this file (the enhanced WAV, or the loudness-levelled WAV with Auto Volume).
    void sCommitConverter(QString path);
    // "Apply to entire list" was ticked on export: the stored setting was written.
    void sUpdateAllSetting();
    // A run ended: false when its denoise run or loudness step failed, true when its loudness step
    // succeeded.
    void sEnhancerFinish(bool suc);

public slots:
    void onModeChanged(int mode);
    void onChangedFile(bool enhanced);
    void onLoudnorChange(int state);
    void onSave();
    // The run's: the latest denoise run reports `state` (1: ready), or its ready result is shown
    // and, for an export run, committed.
    void onSpeedxpState(int state);
    void onDisplayOrSaveFile();
    void openEnhancer(bool enhanced);
    void enableUse(bool on);
    // Loudness step for the selected mode's latest result unless its output exists; `busy`
    // enters the busy state while it runs.
    void audioLoudnorm(bool busy);
    // Shows the selected mode's result (starting its run or loudness step when it has none).
    void loadView();

    // Waveform page.
    void loadAudio(const QString &path);
    void clickPlayBtn();
    void resetPlayBtn();
    void onWebCall(const QString &data, int viewId, int pageId);
    void onWebFinished(bool ok);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void initWebView();
    void qtCallWeb(const QJsonObject &message);
    void sendLoad(const QString &path);
    void onPreviewCopyFinished(const QString &source, const QString &copy, bool ok);

    void enterBusy();
    void endBusy();
    void placeLoading();
    void showFailure(const QString &text);
    void closeWithoutExport();
    // The run's reports.
    void onRunEnded(int mode, const QString &stem, bool ok);
    void onLoudnessEnded(const QString &stem, bool ok);
    // Export is offered until the row's work has finished.
    void showExportable();

    // A run, loudness step or MP3 copy for what the page is to show next is still going.
    bool waitingForResult() const;
    void updateTimeLabel();

    CefViewWidget *m_webView = nullptr;
    const std::unique_ptr<Ui::audio_enhancer_setting> ui;
    // Null once the run has gone (a row's teardown may end the run before its dialogs).
    QPointer<EnhanceRun> m_run;
    qint64 m_currentPosition = 0;
    qint64 m_duration = 0;
    QString m_durationText;
    LoadingWd m_loading;
    QString m_sourcePath;
    bool m_playing = false;
    bool m_enhanced = true;
    QButtonGroup *m_modeGroup = nullptr;
    QWidget *m_mask = nullptr;

    bool m_busy = true;
    QJsonObject m_pendingLoad;
    AudioPreviewCopy *m_previewCopy = nullptr;
    QString m_copyWaitingFor;
};
