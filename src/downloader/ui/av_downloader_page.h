#pragma once

#include <QWidget>
#include <memory>

class DownloaderWd;
class WindowServices;

namespace Ui {
class AVDownloaderPage;
}

// The downloader's page: its main widget, filling it. Built only after the download library
// bridge; before anything opens the downloader database it takes over the main database file
// when the downloader has none yet. It keeps the downloader's folder and the program's output
// folder equal in both directions. Its requests to be shown go to the window's Downloader entry.
class AVDownloaderPage : public QWidget
{
    Q_OBJECT

public:
    explicit AVDownloaderPage(WindowServices &services, QWidget *parent = nullptr);
    ~AVDownloaderPage() override;

    bool isFilesDownloading();
    DownloaderWd *downloaderWd() const;

    // Copies the main database file to the downloader's database file while the latter is missing.
    static void migrateOldData();

private:
    const std::unique_ptr<Ui::AVDownloaderPage> ui;
};
