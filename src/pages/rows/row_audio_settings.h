#pragma once

#include "common/av_output_format.h"

#include <QObject>
#include <QString>

class AudioSettingDlg;
class AVMediaListWidgetItem;
class QPushButton;

// The audio button of a converter-like row: its menu (the source's audio, "No Audio" for video
// outputs, "Audio Setting"), the row's one audio settings dialog, made on first use and kept with
// the row, and the choice it stores in the row's output format. GUI thread only.
class RowAudioSettings : public QObject
{
    Q_OBJECT

public:
    // `button` shows the audio text; the row is the parent of this object and of the dialog.
    RowAudioSettings(QPushButton *button, QWidget *row);

    // The button that shows the text from now on (null while the row's form is not built).
    void setButton(QPushButton *button);

    // The record whose output format takes the choice (not owned; null detaches).
    void setItem(AVMediaListWidgetItem *item);
    // For a row whose export reads another file than the added one (the enhancer's enhanced WAV):
    // the button names the audio the export writes, and without a choice of the user the export
    // keeps the added file's sample rate and channel count in the container's codec, which is
    // what the audio settings dialog preselects.
    void setFollowsOutput(bool follows);
    // The record's output format as the export is to write it: with the user's choice as stored;
    // for a row that follows its output, without one, with the preselected choice.
    AVOutputFormat exportFormat() const;
    AudioSettingDlg *dialog() const { return m_dialog; }

    // Shows `text` elided to the button, `toolTip` whole.
    void showText(const QString &text, const QString &toolTip);
    // What the button shows, unelided.
    QString text() const { return m_text; }
    QString toolTip() const { return m_toolTip; }
    // The audio the row starts with on the button: the source's; for a row that follows its
    // output, the audio its export writes without a choice of the user.
    void showSourceAudio();
    // The row's output format changed: the dialog, once made, offers that container's codecs. A
    // row that follows its output shows what the new format writes; the new format holds no
    // choice of the user.
    void formatChanged(const AVOutputFormat &format);

    // Stores an audio choice (codec as the dialog gives it, channels "1" or "2") in the record's
    // format and shows it.
    void applyChoice(const QString &codec, const QString &sampleRate, const QString &channels,
                     bool differsFromSource);
    // A list-wide choice: taken only when the record's container offers the codec.
    void applyListChoice(const QString &codec, const QString &sampleRate, const QString &channels,
                         bool differsFromSource);

signals:
    // The user asked for the choice to be applied to the entire list.
    void sApplyToAll(QString codec, QString sampleRate, QString channel, bool differsFromSource);

public slots:
    void popupMenu();
    // The modal dialog: made on first use, the last choice selected again.
    void showDialog();

private:
    struct Choice
    {
        QString codec; // as the dialog lists it
        QString sampleRate;
        QString channels; // "1" or "2"
    };
    // What the dialog preselects for `format`'s container from the record's source audio.
    Choice preselectedChoice(const AVOutputFormat &format) const;
    // A choice as the button shows it: the codec, the source's bit rate, the sample rate.
    QString choiceText(const QString &codec, const QString &sampleRate) const;
    // `format` with the choice in its audio part.
    void storeChoice(AVOutputFormat &format, const QString &codec, const QString &sampleRate,
                     const QString &channels, bool differsFromSource) const;

    QPushButton *m_button = nullptr;
    QWidget *m_row;
    AVMediaListWidgetItem *m_item = nullptr;
    AudioSettingDlg *m_dialog = nullptr;
    QString m_text;
    QString m_toolTip;
    QString m_lastCodec;
    QString m_lastSampleRate;
    QString m_lastChannel;
    bool m_followsOutput = false;
};
