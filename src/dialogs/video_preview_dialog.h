#pragma once

#include <QString>
#include <memory>

#include "widgets/base_dialog.h"

class PlayerPanel;

namespace Ui {
class VideoPreviewDialog;
}

// Plays one file with play and pause, seek, volume and mute. Made per use; closing it stops and
// unloads the file, so that its creator may delete the file at once.
class VideoPreviewDialog : public BaseDialog
{
    Q_OBJECT

public:
    explicit VideoPreviewDialog(QWidget *parent);
    ~VideoPreviewDialog() override;

    // Shown elided in the middle to the width of the title label.
    void setTitle(const QString &title);
    QString title() const { return m_title; }

    // Probes the file (at most 3000 ms) and hands it to the player: at once when the dialog is
    // shown, else right after the event loop has shown it. A file without a picture hides the
    // picture area.
    void playVideoFile(const QString &path);

    PlayerPanel *playerPanel() const;

    void done(int result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void elideTitle();
    void fitToContent();

    const std::unique_ptr<Ui::VideoPreviewDialog> ui;
    QString m_title;
    int m_openRequest = 0; // counts playVideoFile calls, so that a late deferred open is dropped
};
