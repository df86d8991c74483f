#pragma once

#include <QObject>

// The downloader's process-wide settings object; while it exists the high-speed switch is on.
class DownloaderSetting : public QObject
{
    Q_OBJECT
public:
    static DownloaderSetting *Instance();

    void enableHighSpeedDownload(bool on);

private:
    DownloaderSetting();
};
