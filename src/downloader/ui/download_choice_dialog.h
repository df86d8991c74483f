#pragma once

// What the two download-choice dialogs share: the drop-downs filled from the download tables,
// dragging by the free areas of a frameless dialog and the keys they swallow.

#include <QDialog>
#include <QPoint>
#include <QString>

class QComboBox;
class QKeyEvent;
class QMouseEvent;

// Each fills an empty drop-down (the value as item data: text for formats and languages, an
// integer for qualities) and makes current the item whose value equals `selected`; when none
// does, the first item stays current.
void fill_media_format_dropdown(QComboBox *box, const QString &selected);
void fill_video_quality_dropdown(QComboBox *box, int selected);
void fill_audio_quality_dropdown(QComboBox *box, int selected);
void fill_subtitle_language_dropdown(QComboBox *box, const QString &selected);

// Whether the format table's entry at `index` is the audio download ("mp3").
bool is_audio_format_at(int index);

// The frameless dialog with a translucent margin both download-choice dialogs are: dragged by
// the areas where no control takes the press; Return and Enter are swallowed, so they neither
// close it nor press a button, while Esc rejects it.
class DownloadChoiceDialog : public QDialog
{
public:
    explicit DownloadChoiceDialog(QWidget *parent);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPoint m_pressPos;
    bool m_pressed = false;
};
