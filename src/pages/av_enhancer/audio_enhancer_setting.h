#pragma once

#include <QHash>
#include <QJsonObject>
#include <QSet>
#include <QString>

#include "widgets/base_dialog.h"
#include "widgets/loading_wd.h"

class AVEnhancerListWidgetItem;
class AudioPreviewCopy;
class CefViewWidget;
class LoudnorMmode;
class QButtonGroup;

namespace Ui {
class audio_enhancer_setting;
}

// The settings dialog of one enhancer row: compares the added file with its denoised version on
// the waveform page, chooses the mode (Music or Voice) and Auto Volume, and exports.
//
// It is also the row's run controller. Each run of a denoise worker writes the files of a fresh
// stem (temporary folder + ".music_"/".voice_" + UUID + ".pcm"): stem + ".out.wav", and with Auto
// Volume stem + "_loudnor.wav". A run remembers its own mode, stem, purpose and Auto Volume choice:
// a display run shows its result while its mode is selected and it is still the latest run of that
// mode; an export run commits its own result (sCommitConverter) unless a newer export run was
// started. The row starts export runs without showing the dialog (startEnhancer(false)).
//
// The waveform page's browser view is made when the dialog is first shown.
class AudioEnhancerSetting : public BaseDialog
{
    Q_OBJECT

public:
    enum Mode { Music = 0, Voice = 1 };

    // `fileName`: the file the user added to the row; `parent`: the row widget.
    AudioEnhancerSetting(QString fileName, QWidget *parent = nullptr);
    ~AudioEnhancerSetting() override;

    // The row record handed to every worker; not owned.
    void setEditingItem(AVEnhancerListWidgetItem *item);
    // Reloads Music/Voice and Auto Volume from the stored setting and unticks "Apply to entire
    // list"; with `run` the mode is then applied as a mode change would.
    void updateSetting(bool run);
    // Starts one denoise run in the selected mode, for display (`interactive`) or for export.
    void startEnhancer(bool interactive);

    int mode() const { return m_mode; }
    // Stem of the latest run of `mode`, empty before the first.
    QString stem(int mode) const;
    bool isBusy() const { return m_busy; }
    bool isEnhancedView() const { return m_enhanced; }
    bool isPlaying() const { return m_playing; }
    CefViewWidget *webView() const { return m_webView; }
    // Runs whose outcome (or loudness step) is still awaited.
    int runsUnderWay() const { return m_runs.size(); }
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
    // The latest export run failed (decoding, denoising, WAV or loudness step): nothing is
    // committed for it.
    void sExportFailed();

public slots:
    void onModeChanged(int mode);
    void onChangedFile(bool enhanced);
    void onLoudnorChange(int state);
    void onSave();
    // Outcome of run `runId`: 1 when its WAV is ready, anything else when it failed.
    void onSpeedxpState(int runId, int state);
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
    struct Run
    {
        int mode;
        QString stem;
        bool forExport;
        bool autoVolume;
    };
    struct LoudnessStep
    {
        LoudnorMmode *worker;
        int runId; // 0 when not part of a run
    };

    void initWebView();
    void qtCallWeb(const QJsonObject &message);
    void sendLoad(const QString &path);
    void onPreviewCopyFinished(const QString &source, const QString &copy, bool ok);

    void enterBusy();
    void endBusy();
    void placeLoading();
    void showFailure(const QString &text);
    void closeWithoutExport();

    QString newStem(int mode) const;
    bool runPending(const QString &stem) const;
    bool hasResult(const QString &stem) const;
    // A run, loudness step or MP3 copy for what the page is to show next is still going.
    bool waitingForResult() const;
    void onDisplayOrSaveFile(int runId, const Run &run);
    void startLoudnessStep(const QString &stem, int runId, bool busy);
    void onLoudnessFinished(const QString &stem, bool ok);
    void commit(const QString &path, int mode, bool autoVolume);
    void updateTimeLabel();

    CefViewWidget *m_webView = nullptr;
    Ui::audio_enhancer_setting *ui;
    qint64 m_currentPosition = 0;
    qint64 m_duration = 0;
    QString m_durationText;
    LoadingWd m_loading;
    QString m_sourcePath;
    AVEnhancerListWidgetItem *m_item = nullptr;
    bool m_playing = false;
    QString m_musicStem;
    QString m_voiceStem;
    bool m_enhanced = true;
    int m_mode = Voice;
    QButtonGroup *m_modeGroup = nullptr;
    bool m_interactive = false;
    QWidget *m_mask = nullptr;

    bool m_busy = true;
    QHash<int, Run> m_runs;
    int m_nextRunId = 1;
    int m_latestExportRun = 0;
    QSet<QString> m_failedStems;
    QHash<QString, LoudnessStep> m_loudness;
    QJsonObject m_pendingLoad;
    AudioPreviewCopy *m_previewCopy = nullptr;
    QString m_copyWaitingFor;
};
