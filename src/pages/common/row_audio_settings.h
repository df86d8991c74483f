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
    AudioSettingDlg *dialog() const { return m_dialog; }

    // Shows `text` elided to the button, `toolTip` whole.
    void showText(const QString &text, const QString &toolTip);
    // What the button shows, unelided.
    QString text() const { return m_text; }
    QString toolTip() const { return m_toolTip; }
    // The source's audio text on the button.
    void showSourceAudio();
    // The row's output format changed: the dialog, once made, offers that container's codecs.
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
    QPushButton *m_button = nullptr;
    QWidget *m_row;
    AVMediaListWidgetItem *m_item = nullptr;
    AudioSettingDlg *m_dialog = nullptr;
    QString m_text;
    QString m_toolTip;
    QString m_lastCodec;
    QString m_lastSampleRate;
    QString m_lastChannel;
};
