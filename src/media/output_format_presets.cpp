#include "media/output_format_presets.h"

const QString YouTube = QStringLiteral("YouTube");
const QString TikTok = QStringLiteral("TikTok");
const QString Facebook = QStringLiteral("Facebook");
const QString Instagram = QStringLiteral("Instagram");
const QString Twitter = QStringLiteral("Twitter");
const QString Likee = QStringLiteral("Likee");
const QString Vimeo = QStringLiteral("Vimeo");
const QString Amazon = QStringLiteral("Amazon");

const QStringList &output_video_suffixes()
{
    static const QStringList suffixes = {"MP4", "MKV",  "MOV", "WMV", "M4V", "AVI", "MPG",
                                         "VOB", "WEBM", "OGV", "3GP", "FLV", "F4V"};
    return suffixes;
}

const QStringList &output_audio_suffixes()
{
    static const QStringList suffixes = {"MP3",  "WAV", "M4A", "WMA", "AAC",
                                         "FLAC", "AC3", "M4R", "OGG"};
    return suffixes;
}

// Brands in list order ("Andriod" is the list's own spelling).
const QVector<OutputFormatPresetGroup> &output_device_presets()
{
    static const QVector<OutputFormatPresetGroup> groups = {
        {QStringLiteral("Apple"),
         {
             {"iPhone14", 2532, 1170},
             {"iPhone14 Plus", 2778, 1284},
             {"iPhone14 Pro", 2556, 1180},
             {"iPhone 14 Pro Max", 2796, 1290},
             {"iPhone 13 mini", 2340, 1080},
             {"iPhone 13", 2532, 1170},
             {"iPhone 13 Pro", 2532, 1170},
             {"iPhone 13 Pro Max", 2778, 1284},
             {"iPhone 12 Pro Max", 2778, 1284},
             {"iPhone 12", 2532, 1170},
             {"iPhone 12 mini", 2340, 1080},
             {"iPhone 11", 1792, 828},
             {"iPhone 11 Pro", 2436, 1124},
             {"iPhone 11 Pro Max", 2688, 1242},
             {"iPhone XR", 1792, 828},
             {"iPhoneX", 2436, 1125},
             {"iPhone8 Plus", 1920, 1080},
             {"iPhone8", 1334, 750},
             {"iPhone7 Plus", 1920, 1080},
             {"iPhone7", 1344, 750},
             {"iPhone6s Plus", 1920, 1080},
             {"iPhone6 Plus", 1344, 750},
             {"iPad mini4", 1136, 640},
             {"iPad pro", 768, 576},
             {"iPad mini2", 1136, 640},
             {"iPad Air", 768, 576},
             {"iPhone 5s", 1136, 640},
             {"iPhone 5c", 1136, 640},
             {"Apple TV", 768, 576},
             {"Apple TV 2", 768, 576},
             {"Apple New TV", 768, 576},
         }},
        {QStringLiteral("Samsung"),
         {
             {"Galaxy S22", 2340, 1080},       {"Galaxy S22+", 2340, 1080},
             {"Galaxy S22 Ultra", 3088, 1440}, {"Galaxy S21", 2400, 1080},
             {"Galaxy S21+", 2400, 1080},      {"Galaxy S21 Ultra", 3200, 1440},
             {"Galaxy S20 FE", 1080, 2400},    {"Galaxy S20", 3200, 1440},
             {"Note20", 3200, 1440},           {"Note20 Ultra", 3200, 1440},
             {"Galaxy Note9", 2960, 1440},     {"Galaxy Note8", 2960, 1440},
             {"Galaxy A60", 2400, 1080},       {"Galaxy A70", 2400, 1080},
             {"Galaxy A80", 2400, 1080},       {"Galaxy A90", 2400, 1080},
             {"Galaxy S9", 2960, 1440},        {"Galaxy s6", 854, 480},
             {"Galaxy s5", 854, 480},          {"Galaxy s4", 854, 480},
             {"Galaxy note", 854, 480},        {"Galaxy Captivate", 800, 480},
             {"Galaxy S III", 854, 480},
         }},
        {QStringLiteral("Huawei"),
         {
             {"Mate 50", 2700, 1224},     {"Mate 50 E", 2700, 1224},
             {"Mate 50 Pro", 2616, 1212}, {"P50 Pro", 2700, 1228},
             {"Mate 40", 2376, 1080},     {"Mate 40 Pro", 2772, 1344},
             {"P40 Pro+", 2640, 1200},    {"Nova 8/9 Pro", 2676, 1236},
             {"Mate 30 5G", 2340, 1080},  {"Mate 30", 2340, 1080},
             {"Mate 30 Pro", 2400, 1176}, {"P20/P20 Pro", 1920, 1080},
             {"P30/P30 Pro", 2340, 1080}, {"Honor 20/20 Pro", 2340, 1080},
             {"Mate 20/20X", 2244, 1080}, {"Mate 20 Pro", 3120, 1440},
             {"P10 /Plus", 1920, 1080},   {"P9 /Plus", 1920, 1080},
             {"P8 /Plus", 1920, 1080},    {"Mate S", 1920, 1080},
             {"Mate 10Pro", 1920, 1080},  {"Mate 9Pro", 1920, 1080},
             {"Mate 8Pro", 1920, 1080},   {"nove Plus", 1920, 1080},
         }},
        {QStringLiteral("Xiaomi"),
         {
             {"Xiaomi 12S", 2400, 1080},
             {"Xiaomi 12S Pro", 3200, 1440},
             {"Xiaomi 12S Ultra", 3200, 1440},
             {"Xiaomi MIX4", 2400, 1080},
             {"Xiaomi CIVI", 2400, 1080},
             {"Xiaomi 11 Ultra/Pro", 3200, 1440},
             {"Xiaomi 11 Young", 2400, 1080},
             {"Xiaomi 11", 3200, 1440},
             {"Xiaomi 10/10S", 2340, 1080},
         }},
        {QStringLiteral("Sony"),
         {
             {"Xperia Z,ZL,Z1", 1280, 720},
             {"Xperia S", 1280, 720},
             {"Xperia X10", 800, 480},
             {"Xperia X8", 480, 320},
             {"Vivaz", 480, 320},
             {"SONY Walkman", 320, 320},
         }},
        {QStringLiteral("Andriod"),
         {
             {"Android General", 0, 0},
             {"Android 1080P", 1920, 1080},
             {"Android 720P", 1280, 720},
             {"Android 480P", 720, 480},
         }},
    };
    return groups;
}

// Sites in list order; the portrait sites give width x height as they are.
const QVector<OutputFormatPresetGroup> &output_web_video_presets()
{
    static const QVector<OutputFormatPresetGroup> groups = {
        {YouTube,
         {
             {"HD 1080P", 1920, 1080},
             {"HD 720P", 1280, 720},
             {"SD 480P", 720, 480},
             {"SD 360P", 640, 360},
         }},
        {TikTok,
         {
             {"HD 1080P", 1080, 1920},
             {"HD 720P", 720, 1280},
             {"SD 540P", 540, 960},
             {"SD 360P", 360, 640},
         }},
        {Facebook,
         {
             {"HD 720P", 1280, 720},
             {"SD 480P", 854, 480},
             {"SD 360P", 640, 360},
         }},
        {Instagram,
         {
             {"HD 1080P", 1080, 1920},
             {"HD 720P", 720, 1280},
             {"SD 540P", 480, 854},
             {"SD 360P", 360, 640},
         }},
        {Twitter,
         {
             {"HD 1080P", 1920, 1080},
             {"HD 720P", 1280, 720},
             {"SD 480P", 854, 480},
             {"SD 360P", 640, 360},
         }},
        {Likee,
         {
             {"HD 1080P", 1080, 1920},
             {"HD 720P", 720, 1280},
             {"SD 540P", 540, 960},
             {"SD 360P", 360, 640},
         }},
        {Vimeo,
         {
             {"HD 1080P", 1920, 1080},
             {"HD 720P", 1280, 720},
             {"SD 480P", 640, 480},
             {"SD 360P", 640, 360},
         }},
        {Amazon,
         {
             {"HD 720P", 1280, 720},
             {"SD 480P", 854, 480},
             {"SD 360P", 640, 360},
         }},
    };
    return groups;
}
