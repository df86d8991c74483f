#include "common/audio_format_tables.h"

namespace {

QMap<QString, QStringList> build_audio_codec_map()
{
    // Later entries replace earlier ones of the same format.
    const QList<QPair<QString, QStringList>> entries = {
        {"MP4", {"AAC", "MP3"}},
        {"AVI", {"MP3", "WMA", "VORBIS"}},
        {"MKV", {"AAC", "MP3", "OPUS", "ALAC", "VORBIS"}},
        {"MOV", {"AAC", "ALAC", "MP3"}},
        {"WMV", {"WMA", "MP3"}},
        {"ASF", {"WMA", "MP3"}},
        {"FLV", {"AAC", "MP3"}},
        {"F4V", {"AAC", "MP3"}},
        {"WEBM", {"OPUS", "VORBIS"}},
        {"M4V", {"AAC", "ALAC"}},
        {"MPG", {"MP2"}},
        {"VOB", {"PCM", "AC3", "MP2"}},
        {"OGV", {"OPUS", "VORBIS"}},
        {"3GP", {"AAC"}},
        {"MP3", {"MP3"}},
        {"WAV", {"WAV"}},
        {"M4A", {"AAC", "ALAC"}},
        {"WMA", {"WMA"}},
        {"AAC", {"AAC"}},
        {"FLAC", {"FLAC"}},
        {"AC3", {"AC3"}},
        {"M4R", {"AAC"}},
        {"OGG", {"VORBIS", "OPUS"}},
        {"OGV", {"VORBIS", "OPUS"}},
    };
    QMap<QString, QStringList> map;
    for (const auto &entry : entries)
        map.insert(entry.first, entry.second);
    return map;
}

} // namespace

const QMap<QString, QStringList> audioCodecMap = build_audio_codec_map();

const QMap<QString, QList<int>> m_audioSampleRates = {
    {"MP3", {22050, 32000, 44100, 48000}},
    {"AAC", {22050, 32000, 44100, 48000}},
    {"WAV", {8000, 16000, 22050, 32000, 44100, 48000, 96000}},
    {"FLAC", {22050, 32000, 44100, 48000, 96000}},
    {"M4A", {22050, 32000, 44100, 48000}},
    {"M4R", {22050, 32000, 44100, 48000}},
    {"WMA", {22050, 32000, 44100, 48000}},
    {"AC3", {32000, 44100, 48000}},
    {"OGG", {22050, 32000, 44100, 48000}},
    {"OPUS", {8000, 12000, 16000, 24000, 48000}},
    {"ALAC", {22050, 32000, 44100, 48000, 96000}},
    {"MP2", {32000, 44100, 48000}},
    {"PCM", {32000, 44100, 48000, 96000}},
    {"VORBIS", {22050, 32000, 44100, 48000}},
};
