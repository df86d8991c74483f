#include "main_window/interface_languages.h"

#include <QStringList>

const QVector<InterfaceLanguage> &interface_languages()
{
    static const QVector<InterfaceLanguage> languages = {
        {"English", "en", "English"},        {"Italiano", "it", "Italian"},
        {"Deutsch", "de", "German"},         {"Français", "fr", "French"},
        {"Português", "pt", "Portuguese"},   {"Polski", "pl", "Polish"},
        {"Español", "es", "Spanish"},        {"日本語", "ja", "Japanese"},
        {"한국어", "ko", "Korean"},          {"中文简体", "zh-cn", "Chinese_CN"},
        {"中文繁體", "zh-tw", "Chinese_TC"},
    };
    return languages;
}

QString translation_code(const QString &code)
{
    static const QStringList codes = {"en", "it", "de",    "fr",    "pt", "pl", "es",
                                      "ja", "ko", "zh-cn", "zh-tw", "nl", "sv"};
    return codes.contains(code) ? code : QString(QLatin1String(""));
}
