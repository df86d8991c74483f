#include "startup_services.h"

#include <QDateTime>
#include <QUuid>

#include "app_log.h"
#include "common/utils.h"
#include "config.h"
#include "media/ffmpeg_encoder_list.h"
#include "media/hardware_encoder_check.h"
#include "network/ganalytics.h"
#include "ormel_translator_manage.h"
#include "storage_path.h"

void delete_old_logs()
{
    find_file_for_delete(AppLog::getLogPath(), QStringLiteral("log"));
}

void register_fonts()
{
    static const char *const fonts[] = {
        "OpenSans-Semibold",   "OpenSans-Regular",       "Poppins-Black",        "Poppins-BlackItalic",
        "Poppins-Bold",        "Poppins-BoldItalic",     "Poppins-ExtraBold",    "Poppins-ExtraBoldItalic",
        "Poppins-ExtraLight",  "Poppins-ExtraLightItalic", "Poppins-Italic",     "Poppins-Light",
        "Poppins-LightItalic", "Poppins-Medium",         "Poppins-MediumItalic", "Poppins-Regular",
        "Poppins-SemiBold",    "Poppins-SemiBoldItalic", "Poppins-Thin",         "Poppins-ThinItalic"};
    for (const char *font : fonts)
        loadFontFamilyFromFiles(QStringLiteral(":/font/%1.ttf").arg(QLatin1String(font)));
}

void make_data_folder()
{
    StoragePath::defaultOrmelPath();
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
