#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class HomePage;
}

// The start page of the main window's page stack: the program's tools as cards and tiles. Its
// signal asks the main window for a tool page.
class HomePage : public QWidget
{
    Q_OBJECT

public:
    enum HomePageType {
        Converter = 1,
        Downloader = 2,
        Compressor = 3,
        VideoToGif = 4,
        Trimmer = 5,
        Merger = 6,
        ImageConverter = 7,
    };
    Q_ENUM(HomePageType)

    // Host of the web pages that the page opens.
    static const char kWebSite[];

    explicit HomePage(QWidget *parent = nullptr);
    ~HomePage() override;

signals:
    void sButtonClicked(HomePage::HomePageType nPageType, bool openFile = false,
                        bool openAudioSetting = false);

protected:
    void changeEvent(QEvent *event) override;

private:
    void loadDifProduct();
    void initAudioEnhancer();
    void initConnect();
    // Opens the web site's page at `path` in the default browser, then reports `eventName`.
    void openWebPage(const char *path, const char *eventName);

    const std::unique_ptr<Ui::HomePage> ui;
};
