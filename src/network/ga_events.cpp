#include "network/ga_events.h"

#include <QStringList>

#include "network/ganalytics.h"

namespace {
const QStringList kSuffixes = {"mp4", "mkv", "mov", "wmv", "avi", "webm",
                               "ts",  "mp3", "wav", "aac", "m4a"};

QString suffix_event(const QString &prefix, const QString &suffix)
{
    const QString lower = suffix.toLower();
    return kSuffixes.contains(lower) ? prefix + lower.toUpper() : QString();
}

// Index into the frame-size ladder: 0 for 4096x2160 … 4 for 640x480, 5 for everything smaller.
int resolution_step(int width, int height)
{
    static const int ladder[][2] = {
        {4096, 2160}, {3840, 2160}, {1920, 1080}, {1280, 720}, {640, 480}};
    for (int i = 0; i < 5; ++i) {
        if (width >= ladder[i][0] && height >= ladder[i][1])
            return i;
    }
    return 5;
}

const char *const kResolutionNames[] = {"4096_2160", "3840_2160", "1920_1080", "1280_720",
                                        "960_640"};

QString resolution_event(const QString &prefix, int width, int height, const QString &smallest)
{
    const int step = resolution_step(width, height);
    return prefix + (step < 5 ? QString::fromLatin1(kResolutionNames[step]) : smallest);
}

void send(const QString &name)
{
    if (!name.isEmpty())
        GAnalytics::instance()->sendEvent(name);
}
} // namespace

QString ga_import_file_suffix_event(const QString &suffix)
{
    const QString name = suffix_event("import_files_", suffix);
    return name.isEmpty() ? QStringLiteral("import_files_0_0") : name;
}

QString ga_export_file_suffix_event(const QString &suffix)
{
    return suffix_event("export_files_", suffix);
}

QString ga_import_file_size_event(long long size)
{
    const long long mb = 1048576;
    if (size < 50 * mb)
        return QStringLiteral("import_filesize_0M_50M");
    if (size < 100 * mb)
        return QStringLiteral("import_filesize_50M_100M");
    if (size < 500 * mb)
        return QStringLiteral("import_filesize_100M_500M");
    return QStringLiteral("import_filesize_500M");
}

QString ga_import_file_resolution_event(int width, int height)
{
    return resolution_event("import_files_resolution_", width, height, "0_0");
}

QString ga_import_gif_file_resolution_event(int width, int height)
{
    return resolution_event("GIF_import_files_resolution_", width, height, "unusual");
}

QString ga_export_file_resolution_event(int width, int height)
{
    return resolution_event("export_files_resolution_", width, height, "Same_as_source");
}

void ga_send_event_import_file_suffix(const QString &suffix)
{
    send(ga_import_file_suffix_event(suffix));
}
void ga_send_event_export_file_suffix(const QString &suffix)
{
    send(ga_export_file_suffix_event(suffix));
}
void ga_send_event_import_file_size(long long size)
{
    send(ga_import_file_size_event(size));
}
void ga_send_event_import_file_resolution(int width, int height)
{
    send(ga_import_file_resolution_event(width, height));
}
void ga_send_event_import_gif_file_resolution(int width, int height)
{
    send(ga_import_gif_file_resolution_event(width, height));
}
void ga_send_event_export_file_resolution(int width, int height)
{
    send(ga_export_file_resolution_event(width, height));
}
