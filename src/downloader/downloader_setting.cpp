#include "downloader/downloader_setting.h"

#include "downloader/hight_speed_manage.h"

#include <mutex>

DownloaderSetting *DownloaderSetting::Instance()
{
    static DownloaderSetting *instance = nullptr;
    static std::once_flag once;
    std::call_once(once, [] { instance = new DownloaderSetting(); });
    return instance;
}

DownloaderSetting::DownloaderSetting()
    : QObject(nullptr)
{
    enableHighSpeedDownload(true);
}

void DownloaderSetting::enableHighSpeedDownload(bool on)
{
    HightSpeedManage *manage = HightSpeedManage::Instance();
    if (manage->isCurrentHighSpeedUp() != on)
        manage->highSpeedUp();
}
