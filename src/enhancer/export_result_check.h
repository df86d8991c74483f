#pragma once

#include <QString>

// The sound an export wrote, as ffprobe reads it back.
struct ExportResultSound
{
    bool read = false;    // ffprobe read the file
    int audioPackets = 0; // audio frames of the first audio stream (0 without one)
    double seconds = 0.0; // their length, the container's when the stream has none
};

// An export result may be shorter than its input by this much: the larger of the two. The Voice
// mode drops up to 20 ms, encoders round to their frames; a real loss is far more.
constexpr double kExportShortfallSeconds = 0.25;
constexpr double kExportShortfallShare = 0.05;

// Any thread: reads the first audio stream of `path` with `ffprobe` (its frames counted), within
// `timeoutMs`.
ExportResultSound read_export_result_sound(const QString &ffprobe, const QString &path,
                                           int timeoutMs = 30000);

// Why `sound` is no result of an export that read `inputSeconds` of sound (0 when unknown: only
// the frames are looked at), in the user's words; empty when it is one.
QString export_result_problem(const ExportResultSound &sound, double inputSeconds);

// Any thread: the problem of the export of `input` (the file the export read) into `result`.
QString check_export_result(const QString &ffprobe, const QString &input, const QString &result);
