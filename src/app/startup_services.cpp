#include "app/startup_services.h"

#include <QApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QTimer>
#include <QUuid>
#include <QWidget>

#include "app/ormel_translator_manage.h"
#include "base/app_log.h"
#include "base/config.h"
#include "base/database.h"
#include "base/storage_path.h"
#include "common/move_file.h"
#include "common/utils_file.h"
#include "common/utils_image.h"
#include "dialogs/message_dialog.h"
#include "media/ffmpeg_encoder_list.h"
#include "media/hardware_encoder_check.h"
#include "network/ganalytics.h"

void delete_old_logs()
{
    find_file_for_delete(AppLog::getLogPath(), QStringLiteral("log"));
}

bool load_application_style_sheet()
{
    QFile styleSheet(QStringLiteral(":/qss/default.qss"));
    if (!styleSheet.open(QIODevice::ReadOnly)) {
        qDebug() << "load app style sheet failed";
        return false;
    }
    qApp->setStyleSheet(QString::fromUtf8(styleSheet.readAll()));
    return true;
}

void set_application_font()
{
    QFont font;
    font.setFamilies({QStringLiteral("Poppins"), QStringLiteral("PingFangSC-Regular")});
    font.setPixelSize(12);
    font.setHintingPreference(QFont::PreferNoHinting);
    QApplication::setFont(font);
}

void register_fonts()
{
    static const char *const fonts[] = {"OpenSans-Semibold",    "OpenSans-Regular",
                                        "Poppins-Black",        "Poppins-BlackItalic",
                                        "Poppins-Bold",         "Poppins-BoldItalic",
                                        "Poppins-ExtraBold",    "Poppins-ExtraBoldItalic",
                                        "Poppins-ExtraLight",   "Poppins-ExtraLightItalic",
                                        "Poppins-Italic",       "Poppins-Light",
                                        "Poppins-LightItalic",  "Poppins-Medium",
                                        "Poppins-MediumItalic", "Poppins-Regular",
                                        "Poppins-SemiBold",     "Poppins-SemiBoldItalic",
                                        "Poppins-Thin",         "Poppins-ThinItalic"};
    for (const char *font : fonts)
        loadFontFamilyFromFiles(QStringLiteral(":/font/%1.ttf").arg(QLatin1String(font)));
}

void make_data_folder()
{
    StoragePath::defaultOrmelPath();
}

void remove_leftovers()
{
    // Of our own naming only, inside our own data folder; a link is removed, never followed.
    const QFileInfo temp(StoragePath::defaultTempPath());
    const bool removed = temp.isSymLink() ? QFile::remove(temp.filePath())
                                          : QDir(temp.absoluteFilePath()).removeRecursively();
    if (!removed)
        qWarning().noquote() << "[startup] the temporary folder of an earlier run stays:"
                             << temp.filePath();
    for (const QString &folder : {StoragePath::storagePath(), StoragePath::unfiledOutputPath()}) {
        const QFileInfoList hidden =
            QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QFileInfo &file : hidden) {
            if (!file.isSymLink() && is_move_file_part_name(file.fileName())
                && QFile::remove(file.filePath()))
                qDebug().noquote() << "[startup] removed a copy cut short:" << file.filePath();
        }
    }
}

void tell_about_damaged_database(QWidget *window)
{
    const QString movedTo = Database::instance()->damagedFileMovedTo();
    if (movedTo.isEmpty())
        return;
    QTimer::singleShot(0, window, [window, movedTo] {
        // Plain text (its first line holds no tag), so the path is shown as it is.
        MessageDialog::information(
            QCoreApplication::translate(
                "StartupServices",
                "Your settings and the list of finished files could not be read, "
                "because the file that keeps them is damaged. A new one has been "
                "made, so your settings are back to their defaults.\n\nThe damaged "
                "file is kept as %1.")
                .arg(QDir::toNativeSeparators(movedTo)),
            window);
    });
}

void start_hardware_encoder_check()
{
    if (Config::instance()->isHardwareAccelerationEnabled())
        HardwareEncoderCheck::instance()->start();
}

void start_encoder_list()
{
    FfmpegEncoderList::instance()->start();
}

void start_analytics()
{
    Config *config = Config::instance();
    QString clientId = config->getGaClientID();
    if (clientId.isEmpty()) {
        clientId = QUuid::createUuid().toString();
        config->setGaClientID(clientId);
    }

    GAnalytics *analytics = GAnalytics::instance();
    analytics->setClientID(clientId);
    analytics->setMeasurementId(config->getGaMeasurementId());
    analytics->setApiSecret(config->getGaApiSecret());
    analytics->enable(true);
    analytics->setLogLevel(GAnalytics::Debug);
    analytics->setSendInterval(3000);

    if (config->getFirstInstallTime().isEmpty()) {
        config->setFirstInstallTime(QDateTime::currentDateTime().toString("yyyy-MM-dd hh:mm:ss"));
        analytics->sendEvent("G_new_user");
    }
    analytics->sendEvent("G_total_user");
}

void install_remembered_language()
{
    const QString code = StoragePath::lan(QString());
    OrmelTranslatorManage *translator = OrmelTranslatorManage::Instance();
    translator->parseTsFile(QStringLiteral(":/ts/en.ts"));
    translator->changeLanguage(code);
}
