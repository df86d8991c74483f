#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// Built-in output choices of the output format dialog: the video and audio suffixes in list
// order, and the device and web-video size presets.

// Site names of the web-video presets.
extern const QString YouTube;
extern const QString TikTok;
extern const QString Facebook;
extern const QString Instagram;
extern const QString Twitter;
extern const QString Likee;
extern const QString Vimeo;
extern const QString Amazon;

struct OutputFormatPreset
{
    const char *name;
    int width;
    int height;
};

// A brand or site with its presets in display order.
struct OutputFormatPresetGroup
{
    QString key;
    QVector<OutputFormatPreset> presets;
};

const QStringList &output_video_suffixes();
const QStringList &output_audio_suffixes();
const QVector<OutputFormatPresetGroup> &output_device_presets();
const QVector<OutputFormatPresetGroup> &output_web_video_presets();
