#pragma once

#include <QString>

class FfmpegJob;
struct AudioFormat;
struct AVCutInfo;
struct AVOutputFormat;

// The arguments of a conversion job, from the choices a row made (given as values).

// The audio options of a stream-copy stage as JSON: empty unless the choice differs from the
// source.
QString fast_conversion_audio_options(const AudioFormat &audio);
// Where a conversion job writes: the temporary folder, the job's pending name and `suffix` in
// lower case, "m4r" written as "m4a" (the post-job action files it as m4r).
QString conversion_temp_path(const FfmpegJob &job, const QString &suffix);
// The job's arguments for converting `source` into `output`: the ringtone builder for M4R, else
// the full conversion; with `fast` a stream-copy first stage comes first and the conversion is
// the second stage. GUI thread.
void set_conversion_arguments(FfmpegJob *job, const QString &source, const QString &output,
                              const AVOutputFormat &format, const AVCutInfo &cut, bool fast);
