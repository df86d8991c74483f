#include "downloader/ui/av_downloader_page.h"

#include "base/storage_path.h"
#include "downloader/ui/downloader_wd.h"
#include "downloader/ui/engine_cookie_store.h"
#include "interfaces/window_services.h"

#include "ui_av_downloader_page.h"

#include <QFile>
#include <QTimer>

AVDownloaderPage::AVDownloaderPage(WindowServices &services, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::AVDownloaderPage)
{
    // Before the form is set up: its widgets open the downloader database.
    migrateOldData();
    // The login cookies of the download library's requests come from the engine's store.
    install_engine_cookie_store();
    ui->setupUi(this);
    ui->downloaderWd->setAppLogo(QPixmap(QStringLiteral(":/image/logo-64.png")));
    ui->downloaderWd->setStoragePath(StoragePath::storagePath());

    // Each side stores and signals only a folder that differs, so a change ends within two rounds.
    connect(StoragePath::instance(), &StoragePath::sStoragePathChanged, this,
            [this] { ui->downloaderWd->setStoragePath(StoragePath::storagePath()); });
    connect(ui->downloaderWd, &DownloaderWd::sStoragePathChanged, this,
            [](const QString &path) { StoragePath::setStoragePath(path); });
    connect(ui->downloaderWd, &DownloaderWd::sGotoDownloaderPage, this, [this, &services] {
        QTimer::singleShot(0, this, [&services] { services.showPage(WindowPage::Downloader); });
    });
}

AVDownloaderPage::~AVDownloaderPage() { }

bool AVDownloaderPage::isFilesDownloading()
{
    return ui->downloaderWd->isFilesDownloading();
}

DownloaderWd *AVDownloaderPage::downloaderWd() const
{
    return ui->downloaderWd;
}

void AVDownloaderPage::migrateOldData()
{
    const QString target = StoragePath::defaultDBPath() + QStringLiteral(".ormel_downloader.db");
    const QString source = StoragePath::defaultDBPathName();
    if (QFile::exists(source) && !QFile::exists(target))
        QFile::copy(source, target);
}
