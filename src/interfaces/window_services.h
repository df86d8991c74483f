#pragma once

class ImageOutputFormatDialog;
class OutputFormatDialog;
class QString;
class QWidget;
class VideoCutDialog;

// The entries of the main window's navigation. The converter, compressor, trimmer and merger
// pages also take files handed over from outside (addFileToPage).
enum class WindowPage {
    Home,
    Converter,
    Downloader,
    Compressor,
    Trimmer,
    Merger,
    ImageConverter,
    VideoToGif,
    Enhancer,
    Products,
};

// What the pages and their dialogs need of the window that holds them. The main window implements
// it and hands it to every page it builds; a test hands a stand-in. GUI thread only.
class WindowServices
{
public:
    // Brings `page` to the front as its navigation entry does, analytics event included.
    virtual void showPage(WindowPage page) = 0;
    // Hands one file to a tool page's add pipeline; the page comes to the front once it has
    // accepted the file.
    virtual void addFileToPage(WindowPage page, const QString &path) = 0;
    // The window over which dialogs, message boxes and popups open.
    virtual QWidget *dialogParent() = 0;

    // The dialogs all pages share, made on first use over dialogParent().
    virtual OutputFormatDialog *outputFormatDialog() = 0;
    virtual VideoCutDialog *videoCutDialog() = 0;
    virtual ImageOutputFormatDialog *imageOutputFormatDialog() = 0;

    // The services of the window that holds `widget`: the first of the widget and its parents
    // that offers them, or null. For widgets that a page does not make itself (form widgets,
    // rows of lists that a form holds).
    static WindowServices *of(const QWidget *widget);

protected:
    ~WindowServices() = default;
};
