#pragma once

#include <QPointer>

class ImageOutputFormatDialog;
class OutputFormatDialog;
class QWidget;
class VideoCutDialog;
class WindowServices;

// The dialogs that every page shares, each made on first use as a child of the window given at
// construction, so it goes with that window. While it exists, OutputFormatDialog::instance()
// answers the window's format dialog (of the latest such window).
class SharedDialogs
{
public:
    // `window` offers WindowServices.
    explicit SharedDialogs(QWidget *window);
    ~SharedDialogs();
    SharedDialogs(const SharedDialogs &) = delete;
    SharedDialogs &operator=(const SharedDialogs &) = delete;

    OutputFormatDialog *outputFormatDialog();
    VideoCutDialog *videoCutDialog();
    ImageOutputFormatDialog *imageOutputFormatDialog();

    // The format dialog if it has been made, else null.
    OutputFormatDialog *madeOutputFormatDialog() const;

private:
    QWidget *m_window;
    WindowServices *m_services;
    QPointer<OutputFormatDialog> m_outputFormat;
    QPointer<VideoCutDialog> m_videoCut;
    QPointer<ImageOutputFormatDialog> m_imageOutputFormat;
};
