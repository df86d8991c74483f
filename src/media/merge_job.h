#pragma once

#include "common/av_output_format.h"

#include <QList>
#include <QPixmap>
#include <QString>

class FfmpegJob;
class MediaRowRecord;

// Sets up `job` to merge `clips` (in merge order, at least one) into one file of `format`: its
// output (tr("merged") + "__" + the first clip's base name in the output folder, made unique; an
// M4R merge writes a hidden M4A in the temporary folder), the filing of the result under the
// first clip's record (with `thumbnail`, the first clip's picture), the removal of a failed,
// stopped or deleted run's output, the summed duration and the arguments: a concat list with
// streams copied when the clips are of one format and they and the output share one suffix,
// re-encoded when they are of one format only, else (and for names a concat list cannot hold) the
// concat filter graph. The concat list is removed once the job has ended. The job is not started.
// Returns the path the job writes.
QString prepare_merge_job(FfmpegJob *job, const QList<MediaRowRecord *> &clips,
                          const AVOutputFormat &format, const QPixmap &thumbnail);
