#pragma once

#include <QJsonObject>
#include <QString>
#include <QTime>
#include <memory>

#include "media/av_cut_info.h"
#include "widgets/base_dialog.h"

class AVConverterListWidgetItem;
class AudioPreviewCopy;
class CefViewWidget;
class QSlider;
class Ui_audio_trimmer_pageClass;

// The modal "Trim Audio" dialog of one audio-only row: the range to keep, fades, reversal, speed
// and volume, over the waveform page that plays and previews them. Save reports the row's edit
// record with the new audio edits in videoCutInfoChanged, which the row stores; the dialog holds
// nothing of the row's, is kept by its row and keeps its state between openings.
//
// The page starts loading when the dialog is built. Save stays disabled until the page reported
// the audio ready; a source the page cannot load (also a WMA or AC3 source whose MP3 copy failed)
// is reported in the waveform band.
class AudioTrimmerPage : public BaseDialog
{
    Q_OBJECT

public:
    AudioTrimmerPage(QString filePath, QWidget *parent = nullptr);
    ~AudioTrimmerPage() override;

    // The row the dialog edits for; only compared, never read (null: none, and Save saves
    // nothing). Set before every exec(), with the row's edit record.
    void setEditingItem(AVConverterListWidgetItem *item);
    // The row's edit record: its source size and length stay in what Save reports.
    void setVideoCutInfo(const AVCutInfo &info);

    CefViewWidget *webView() const { return m_webView; }
    bool isAudioReady() const { return m_audioReady; }
    bool isPlaying() const { return m_isPlaying; }
    qint64 currentSeconds() const { return m_currentSeconds; }
    qint64 audioSeconds() const { return m_audioSeconds; }
    float speedFactor() const { return m_speedFactor; }

signals:
    void videoCutInfoChanged(AVCutInfo trimInfo);

public slots:
    void onFadeInSliderValueChanged(int value);
    void onFadeOutSliderValueChanged(int value);
    void onVolumeSliderValueChanged(int value);
    // Moves the slider to the nearest step above its minimum and applies it as the speed.
    void onSnapToStep(QSlider *slider, int step);
    void onStartTimeChanged(QTime time);
    void onEndTimeChanged(QTime time);
    void onSave();
    // A message of the waveform page (the JSON text of one object).
    void onWebCall(const QString &data, int viewId, int pageId);

    void loadAudio(const QString &path);
    void clickPlayBtn();
    void setFadeIn(bool on);
    void setFadeOut(bool on);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    // "Set to current time" of the button that sent the click.
    void setCurtimeCutPoint();

private:
    void loadView();
    void qtCallWeb(const QJsonObject &message);
    void sendHandleMove(qint64 left, qint64 right);
    void onPreviewCopyFinished(const QString &source, const QString &copy, bool ok);
    void onAudioReady(double duration);
    void showLoadFailure();
    QString loadFailureText() const;
    void updateTimeLabel();
    void pauseAndClose();

    CefViewWidget *m_webView = nullptr;
    const std::unique_ptr<Ui_audio_trimmer_pageClass> ui;
    qint64 m_currentSeconds = 0;
    qint64 m_audioSeconds = 0;
    QString m_durationText;
    QString m_filePath;
    AVConverterListWidgetItem *m_editingItem = nullptr; // compared only
    AVCutInfo m_editingCut;
    float m_speedFactor = 1.0f;
    bool m_isPlaying = false;
    bool m_audioReady = false;
    bool m_loadFailed = false;
    AudioPreviewCopy *m_previewCopy = nullptr;
};

// "HH:mm:ss" of `seconds`; empty when that is no time of one day (negative, or 24 hours or more).
QString secondsToTime(int seconds);
// Whole seconds of the time; -1 for an invalid time.
int qTimeToSeconds(const QTime &time);
