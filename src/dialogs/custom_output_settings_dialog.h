#pragma once

#include <QDialog>
#include <QPoint>
#include <QString>
#include <QVector>
#include <memory>

#include "common/av_output_format.h"

namespace Ui {
class CustomOutputSettingsDialog;
}

// The user-made video sizes of each container suffix, one array per suffix in the INI file
// "custom_outputformat.ini" of a "data" folder in the per-user data location. The path is fixed
// when the program starts, before it has a name, so the folder carries no program component.
// Each call opens the file afresh; failures leave the file as it was.
class CustomVideoOutputConfigManager
{
public:
    // Replaces the stored sizes of `suffix` by the custom entries of `formats`, in their order
    // (the list may hold the built-in sizes too; they are skipped).
    static void saveConfigurations(const QString &suffix, const QVector<VideoFormat> &formats);
    // The stored sizes of `suffix` in stored order; none when nothing is stored.
    static QVector<VideoFormat> loadConfigurations(const QString &suffix);

    static QString configFilePath();
};

// Small frameless box in which the user types a width and a height. Return and Enter do nothing,
// Esc cancels; the box can be dragged by its labels and empty areas.
class CustomOutputSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CustomOutputSettingsDialog(QWidget *parent = nullptr);
    ~CustomOutputSettingsDialog() override;

    // The typed size clamped to 176..7680 x 144..4320, as a custom format described "W*H".
    VideoFormat getVideoFormat() const;
    // The fields as typed (0 when empty), unclamped.
    int getOutputWidth() const;
    int getOutputHeight() const;

    void setFormatLabelText(const QString &text);
    void setTitle(const QString &title);

public slots:
    void onYesClicked();
    void onCancelClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    const std::unique_ptr<Ui::CustomOutputSettingsDialog> ui;
    QPoint m_pressPos;
    bool m_dragging = false;
};
