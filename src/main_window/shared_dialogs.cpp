#include "main_window/shared_dialogs.h"

#include "dialogs/output_format_dialog.h"
#include "dialogs/video_cut_dialog.h"
#include "interfaces/window_services.h"
#include "pages/image_converter/output_format/image_output_format_dialog.h"

SharedDialogs::SharedDialogs(QWidget *window)
    : m_window(window)
    // Made while the window is: its services are whole already.
    , m_services(dynamic_cast<WindowServices *>(window))
{
    OutputFormatDialog::addSharedWindow(m_services);
}

SharedDialogs::~SharedDialogs()
{
    OutputFormatDialog::removeSharedWindow(m_services);
}

OutputFormatDialog *SharedDialogs::outputFormatDialog()
{
    if (!m_outputFormat)
        m_outputFormat = new OutputFormatDialog(m_window);
    return m_outputFormat;
}

OutputFormatDialog *SharedDialogs::madeOutputFormatDialog() const
{
    return m_outputFormat;
}

VideoCutDialog *SharedDialogs::videoCutDialog()
{
    if (!m_videoCut)
        m_videoCut = new VideoCutDialog(m_window);
    return m_videoCut;
}

ImageOutputFormatDialog *SharedDialogs::imageOutputFormatDialog()
{
    if (!m_imageOutputFormat)
        m_imageOutputFormat = new ImageOutputFormatDialog(m_window);
    return m_imageOutputFormat;
}
