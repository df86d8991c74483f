#pragma once

#include <QPointer>

class ImageOutputFormatDialog;
class OutputFormatDialog;
class QWidget;
class VideoCutDialog;

// The dialogs that every page shares, each made on first use as a child of the window given at
// construction, so it goes with that window.
class SharedDialogs
{
public:
    explicit SharedDialogs(QWidget *window);

    OutputFormatDialog *outputFormatDialog();
    VideoCutDialog *videoCutDialog();
    ImageOutputFormatDialog *imageOutputFormatDialog();

    // The format dialog if it has been made, else null.
    OutputFormatDialog *madeOutputFormatDialog() const;

private:
    QWidget *m_window;
    QPointer<OutputFormatDialog> m_outputFormat;
    QPointer<VideoCutDialog> m_videoCut;
    QPointer<ImageOutputFormatDialog> m_imageOutputFormat;
};
