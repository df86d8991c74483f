#pragma once

#include "enhancer/enhancer_failure.h"

#include <QString>

// The sound an export wrote, as ffprobe reads it back.
struct ExportResultSound
{
    bool read = false;    // ffprobe read the file
    int audioPackets = 0; // audio frames of the first audio stream (0 without one)
    double seconds = 0.0; // their length, the container's when the stream has none
};

// What an export read: the enhanced WAV, and the file the user added as it was when added (its
// length as the row showed it, its size then).
struct ExportSource
{
    QString wav;
    QString addedFile;
    double addedSeconds = 0.0; // 0 when unknown
    qint64 addedSize = -1;     // -1 when unknown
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
// the frames are looked at), in the user's words; unknown (empty) when it is one.
EnhancerFailure export_result_problem(const ExportResultSound &sound, double inputSeconds);

// Any thread: the problem of the export of `source` into `result`. The WAV's length comes from its
// header. A WAV shorter than the length the row showed, of an added file that has changed on
// disk since (or is gone), means the file changed while it was decoded; otherwise the result is
// checked against the WAV.
EnhancerFailure check_export_result(const QString &ffprobe, const ExportSource &source,
                                    const QString &result);
